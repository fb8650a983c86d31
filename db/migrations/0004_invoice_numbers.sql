-- One invoice per number. Each invoice saved holds its number here, written in the save's own
-- transaction: the unique key refuses a number that another invoice already holds, also when
-- two operators save the same number at the same moment (the second waits for the first one's
-- commit and is then refused). Deleting an invoice frees its number.
CREATE TABLE tarvfaturanolari (
  id BIGINT NOT NULL AUTO_INCREMENT,
  faturano BIGINT NOT NULL,
  PRIMARY KEY (id),
  UNIQUE KEY ux_tarvfaturanolari_faturano (faturano)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci
  COMMENT='Numbers held by the invoices, one row per number';

-- The numbers of the invoices saved so far. A number that two older invoices share is held
-- once: those invoices stay as they are, and no further one gets it. A number held only by
-- rows without a header (left by a save that stopped halfway) is held too, so that a new
-- invoice under it never prints or deletes those rows as its own.
INSERT IGNORE INTO tarvfaturanolari (faturano)
  SELECT DISTINCT faturano FROM tarvfaturalar WHERE faturano IS NOT NULL;
