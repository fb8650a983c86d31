-- Tarvolo business database, first version.
--
-- Conventions of every table:
--   * InnoDB, utf8mb4 with the Turkish collation, so that searches treat İ/i and I/ı the way
--     Turkish users expect;
--   * a key `id` assigned by the database (the stock card's id may also be typed);
--   * money, prices and quantities are DECIMAL(19,4), the program's four-decimal amount;
--   * every column but `id` may be empty: the windows check no field before a post;
--   * rows never refer to each other through foreign keys: deleting a tariff, customer,
--     server or bank account leaves the rows that name it as they are.
-- One statement per ";" at the end of a line; comments stand on lines of their own.

-- ---------------------------------------------------------------------------------------
-- Reference data
-- ---------------------------------------------------------------------------------------

-- Tariffs: name, number, the RADIUS rate limits, price and quota.
CREATE TABLE tarvtarife (
  id BIGINT NOT NULL AUTO_INCREMENT,
  tarifeadi VARCHAR(30) NULL,
  tarifeno VARCHAR(10) NULL,
  uploadlimit VARCHAR(10) NULL,
  downloadlimit VARCHAR(10) NULL,
  fiyat DECIMAL(19,4) NULL,
  kotagigabyte SMALLINT NULL,
  aciklama VARCHAR(200) NULL,
  PRIMARY KEY (id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci
  COMMENT='Tariffs: rate limits sent to the RADIUS server, price, quota';

-- Tax rates in whole percent; the program uses the first row only.
CREATE TABLE tarvvergiler (
  id BIGINT NOT NULL AUTO_INCREMENT,
  kdvorani INT NULL,
  oivorani INT NULL,
  PRIMARY KEY (id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci
  COMMENT='Tax rates (VAT, special communication tax) in whole percent';

-- Service types named on the lines of service invoices.
CREATE TABLE tarvhizmetturleri (
  id BIGINT NOT NULL AUTO_INCREMENT,
  hizmetadi VARCHAR(100) NULL,
  hizmetbedeli DECIMAL(19,4) NULL,
  PRIMARY KEY (id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci
  COMMENT='Service types for service invoices';

-- RADIUS servers and how to reach the MySQL database that holds their accounts.
CREATE TABLE tarvradiusservers (
  id BIGINT NOT NULL AUTO_INCREMENT,
  servername VARCHAR(100) NULL,
  hostname VARCHAR(100) NULL,
  mysqldbname VARCHAR(100) NULL,
  mysqlserver VARCHAR(100) NULL,
  mysqlusername VARCHAR(100) NULL,
  mysqlpassword VARCHAR(100) NULL,
  radiusecretkey VARCHAR(100) NULL,
  PRIMARY KEY (id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci
  COMMENT='RADIUS servers with the connection data of their SQL databases';

-- Discount types of a tariff (kept only; nothing applies them).
CREATE TABLE tarvindirimturleri (
  id BIGINT NOT NULL AUTO_INCREMENT,
  indirimadi VARCHAR(40) NULL,
  aciklama VARCHAR(50) NULL,
  tutar DECIMAL(19,4) NULL,
  kacay SMALLINT NULL,
  tarifeid BIGINT NULL,
  PRIMARY KEY (id),
  KEY ix_tarvindirimturleri_tarifeid (tarifeid)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci
  COMMENT='Discount types per tariff';

-- Addition (extra charge) types of a tariff (kept only; nothing applies them).
CREATE TABLE tarvilaveturleri (
  id BIGINT NOT NULL AUTO_INCREMENT,
  ilaveadi VARCHAR(40) NULL,
  aciklama VARCHAR(50) NULL,
  tutar DECIMAL(19,4) NULL,
  kacay SMALLINT NULL,
  tarifeid BIGINT NULL,
  PRIMARY KEY (id),
  KEY ix_tarvilaveturleri_tarifeid (tarifeid)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci
  COMMENT='Addition (extra charge) types per tariff';

-- Operators: login name, MD5 digest of the password, full name and the eight menu rights.
-- A right denies only when it is exactly "N"; a new user starts with every right denied.
CREATE TABLE tarvusers (
  id BIGINT NOT NULL AUTO_INCREMENT,
  username VARCHAR(100) NULL,
  password VARCHAR(32) NULL,
  fullname VARCHAR(100) NULL,
  ayarlar VARCHAR(10) NULL DEFAULT 'N',
  cari VARCHAR(10) NULL DEFAULT 'N',
  kasa VARCHAR(10) NULL DEFAULT 'N',
  stok VARCHAR(10) NULL DEFAULT 'N',
  banka VARCHAR(10) NULL DEFAULT 'N',
  fatura VARCHAR(10) NULL DEFAULT 'N',
  sorun VARCHAR(10) NULL DEFAULT 'N',
  erisim VARCHAR(10) NULL DEFAULT 'N',
  PRIMARY KEY (id),
  UNIQUE KEY ux_tarvusers_username (username)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci
  COMMENT='Operators with password digest and menu rights';

-- ---------------------------------------------------------------------------------------
-- Customers, subscriptions and network access
-- ---------------------------------------------------------------------------------------

-- Customers (current-account holders): persons, companies, suppliers, staff.
CREATE TABLE tarvcustomers (
  id BIGINT NOT NULL AUTO_INCREMENT,
  musteritipi VARCHAR(100) NULL,
  adi VARCHAR(50) NULL,
  soyadi VARCHAR(50) NULL,
  unvani VARCHAR(100) NULL,
  adres VARCHAR(250) NULL,
  tcno VARCHAR(50) NULL,
  vergidairesi VARCHAR(50) NULL,
  verginumarasi VARCHAR(50) NULL,
  telefon VARCHAR(30) NULL,
  eposta VARCHAR(100) NULL,
  PRIMARY KEY (id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci
  COMMENT='Customers: the current-account holders';

-- Persons who may act for a customer.
CREATE TABLE tarvmusteriyetkili (
  id BIGINT NOT NULL AUTO_INCREMENT,
  carihesapid BIGINT NULL,
  yetkisi VARCHAR(100) NULL,
  adi VARCHAR(100) NULL,
  soyadi VARCHAR(100) NULL,
  tcno VARCHAR(100) NULL,
  telefon VARCHAR(100) NULL,
  PRIMARY KEY (id),
  KEY ix_tarvmusteriyetkili_carihesapid (carihesapid)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci
  COMMENT='Authorised persons of a customer';

-- Subscriptions: a customer on a tariff from a start date.
CREATE TABLE tarvaboneler (
  id BIGINT NOT NULL AUTO_INCREMENT,
  carihesapid BIGINT NULL,
  tarifeid BIGINT NULL,
  baslangictarihi DATE NULL,
  sonhesapbitis DATE NULL,
  baslatankullanici VARCHAR(100) NULL,
  PRIMARY KEY (id),
  KEY ix_tarvaboneler_carihesapid (carihesapid),
  KEY ix_tarvaboneler_tarifeid (tarifeid)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci
  COMMENT='Subscriptions of customers to tariffs';

-- Internet access accounts; the same user name is written to the RADIUS server's
-- radcheck/radreply, whose username column holds 64 characters. A user name is unique.
CREATE TABLE tarvradiususers (
  id BIGINT NOT NULL AUTO_INCREMENT,
  musteriid BIGINT NULL,
  username VARCHAR(64) NULL,
  password VARCHAR(100) NULL,
  tarifeid BIGINT NULL,
  radiusserverid BIGINT NULL,
  tarih DATETIME NULL,
  islemkullaniciadi VARCHAR(100) NULL,
  islemkullaniciid BIGINT NULL,
  PRIMARY KEY (id),
  UNIQUE KEY ux_tarvradiususers_username (username),
  KEY ix_tarvradiususers_musteriid (musteriid),
  KEY ix_tarvradiususers_tarifeid (tarifeid),
  KEY ix_tarvradiususers_radiusserverid (radiusserverid)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci
  COMMENT='Internet access accounts on the RADIUS servers';

-- ---------------------------------------------------------------------------------------
-- Invoicing
-- ---------------------------------------------------------------------------------------

-- Invoice rows: one per line ("hizmet", "emtia"), the tax rows ("kdv", "oiv") and the
-- header ("fatura"), all carrying the invoice's date, customer and number.
-- A line row keeps the unit price in tutar; the tax and header rows keep their totals.
CREATE TABLE tarvfaturalar (
  id BIGINT NOT NULL AUTO_INCREMENT,
  tarih DATE NULL,
  carihesapid BIGINT NULL,
  faturano BIGINT NULL,
  hizmetid BIGINT NULL,
  stokid BIGINT NULL,
  adet INT NULL,
  tutar DECIMAL(19,4) NULL,
  aciklama TEXT NULL,
  turu VARCHAR(10) NULL,
  PRIMARY KEY (id),
  KEY ix_tarvfaturalar_faturano (faturano, turu),
  KEY ix_tarvfaturalar_turu_tarih (turu, tarih),
  KEY ix_tarvfaturalar_carihesapid (carihesapid),
  KEY ix_tarvfaturalar_tarih (tarih),
  KEY ix_tarvfaturalar_hizmetid (hizmetid),
  KEY ix_tarvfaturalar_stokid (stokid)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci
  COMMENT='Invoices: line, tax and header rows sharing date, customer and number';

-- ---------------------------------------------------------------------------------------
-- Current accounts, cash and bank
-- ---------------------------------------------------------------------------------------

-- The provider's bank accounts; sondurum is a balance typed by hand.
CREATE TABLE tarvbankalar (
  id BIGINT NOT NULL AUTO_INCREMENT,
  bankaadi VARCHAR(100) NULL,
  subeadi VARCHAR(100) NULL,
  hesapno VARCHAR(100) NULL,
  aciklama VARCHAR(100) NULL,
  sondurum DECIMAL(19,4) NULL,
  PRIMARY KEY (id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci
  COMMENT='Bank accounts of the provider';

-- Customers' current-account movements: invoices, cash and bank receipts and payments.
-- faturano is text here (the invoice number of a "Fatura" row).
CREATE TABLE tarvcarihareket (
  id BIGINT NOT NULL AUTO_INCREMENT,
  tarih DATE NULL,
  carihesapid BIGINT NULL,
  hareketturu VARCHAR(10) NULL,
  aciklama VARCHAR(30) NULL,
  borcalacak VARCHAR(10) NULL,
  tutar DECIMAL(19,4) NULL,
  faturano VARCHAR(20) NULL,
  evrakno VARCHAR(20) NULL,
  bankaid BIGINT NULL,
  PRIMARY KEY (id),
  KEY ix_tarvcarihareket_carihesapid (carihesapid),
  KEY ix_tarvcarihareket_tarih (tarih),
  KEY ix_tarvcarihareket_faturano (faturano),
  KEY ix_tarvcarihareket_bankaid (bankaid)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci
  COMMENT='Current-account movements of customers';

-- Cash book: receipts and payments that belong to no customer.
CREATE TABLE tarvkasahareket (
  id BIGINT NOT NULL AUTO_INCREMENT,
  tarih DATE NULL,
  hareketturu VARCHAR(100) NULL,
  borcalacak VARCHAR(10) NULL,
  evrakno VARCHAR(20) NULL,
  aciklama TEXT NULL,
  tutar DECIMAL(19,4) NULL,
  PRIMARY KEY (id),
  KEY ix_tarvkasahareket_tarih (tarih)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci
  COMMENT='Cash book movements without a customer';

-- Deposits into and withdrawals from the provider's bank accounts.
CREATE TABLE tarvbankahareket (
  id BIGINT NOT NULL AUTO_INCREMENT,
  bankaid BIGINT NULL,
  tarih DATE NULL,
  hareketturu VARCHAR(10) NULL,
  borcalacak VARCHAR(10) NULL,
  evrakno VARCHAR(20) NULL,
  aciklama TEXT NULL,
  tutar DECIMAL(19,4) NULL,
  PRIMARY KEY (id),
  KEY ix_tarvbankahareket_bankaid (bankaid),
  KEY ix_tarvbankahareket_tarih (tarih)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci
  COMMENT='Movements of the provider''s bank accounts';

-- ---------------------------------------------------------------------------------------
-- Support tracking
-- ---------------------------------------------------------------------------------------

-- Support-call types.
CREATE TABLE tarvhataturleri (
  id BIGINT NOT NULL AUTO_INCREMENT,
  hataturuadi VARCHAR(100) NULL,
  PRIMARY KEY (id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci
  COMMENT='Support-call types';

-- Support records of customers; durum is "Aktif" while open, "Pasif" once closed.
CREATE TABLE tarvhatalistesi (
  id BIGINT NOT NULL AUTO_INCREMENT,
  carihesapid BIGINT NULL,
  tarih DATE NULL,
  hataturuid BIGINT NULL,
  kimsorumlu VARCHAR(100) NULL,
  aciklama TEXT NULL,
  musterinotu TEXT NULL,
  durum VARCHAR(100) NULL,
  PRIMARY KEY (id),
  KEY ix_tarvhatalistesi_carihesapid (carihesapid),
  KEY ix_tarvhatalistesi_durum (durum),
  KEY ix_tarvhatalistesi_hataturuid (hataturuid)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci
  COMMENT='Support records with their open/closed state';

-- ---------------------------------------------------------------------------------------
-- Stock
-- ---------------------------------------------------------------------------------------

-- Stock cards, one per product; the id is typed on the card or, left empty, generated.
-- sondurum is the quantity on hand, typed by hand.
CREATE TABLE tarvstokkart (
  id BIGINT NOT NULL AUTO_INCREMENT,
  urunadi VARCHAR(30) NULL,
  aciklama VARCHAR(20) NULL,
  barkod VARCHAR(30) NULL,
  birim VARCHAR(100) NULL,
  sondurum DECIMAL(19,4) NULL,
  PRIMARY KEY (id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci
  COMMENT='Stock cards';

-- Stock movements in ("Gelen") and out ("Giden") with the counterparty customer.
CREATE TABLE tarvstokhareket (
  id BIGINT NOT NULL AUTO_INCREMENT,
  urunid BIGINT NULL,
  tarih DATE NULL,
  gelengiden VARCHAR(100) NULL,
  aciklama TEXT NULL,
  miktar DECIMAL(19,4) NULL,
  kimekimdenid BIGINT NULL,
  PRIMARY KEY (id),
  KEY ix_tarvstokhareket_urunid (urunid),
  KEY ix_tarvstokhareket_tarih (tarih),
  KEY ix_tarvstokhareket_kimekimdenid (kimekimdenid)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci
  COMMENT='Stock movements';
