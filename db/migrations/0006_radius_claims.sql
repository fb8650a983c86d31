-- Operations on an access account's name that are not settled yet. A creation or a removal
-- writes its row here, committed, before it writes or deletes anything on the RADIUS server,
-- records in it the ids of the RADIUS rows it wrote (or is deleting) before it commits them,
-- and takes the row back once both databases hold one state. A row that stays belongs to an
-- operation whose outcome the program could not learn (its connection was lost as it
-- committed): the next creation or removal of a name the RADIUS database takes for the same
-- one finds it, reads what stands and brings the two databases to one state.
--
-- The name is kept as the RADIUS database's username column compares it (the SHA-256 of its
-- WEIGHT_STRING in that column's collation), one row per RADIUS database (server row): the
-- unique key refuses a second operation on a name that database holds as the same one, also
-- where two operators' sessions reach different servers of a replicated database.
CREATE TABLE tarvradiusclaims (
  id BIGINT NOT NULL AUTO_INCREMENT,
  radiusserverid BIGINT NOT NULL,
  foldedname BINARY(32) NOT NULL,
  username VARCHAR(64) NOT NULL,
  islem VARCHAR(16) NOT NULL,
  localid BIGINT NULL,
  radcheckids TEXT NULL,
  radreplyids TEXT NULL,
  tarih DATETIME NOT NULL,
  islemkullaniciadi VARCHAR(100) NULL,
  PRIMARY KEY (id),
  UNIQUE KEY ux_tarvradiusclaims_name (radiusserverid, foldedname)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci
  COMMENT='Unsettled creations and removals of access accounts, one per name and RADIUS database';
