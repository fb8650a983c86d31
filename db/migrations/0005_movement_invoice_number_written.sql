-- The whole number a movement's invoice number stands for becomes a column that the program
-- writes with the movement, in place of the computed column of 0003. To remove an entry of an
-- index on a virtual column, InnoDB's purge opens the table and computes the column again; on a
-- Galera node, while other statements change the schema (a database or table created or
-- dropped), that purge grew the server's memory without bound under a steady load of inserts,
-- updates and deletes of movements. A plain column is purged like any other.
--
-- The column keeps its name, type, meaning, index and invisibility: the text without the spaces
-- around it where that is a whole number with an optional sign ("7", "007", "+7", " 7 " all
-- stand for 7), NULL for an empty text or any other text; SELECT * and an INSERT without a
-- column list do not see it.
ALTER TABLE tarvcarihareket
  DROP KEY ix_tarvcarihareket_faturanosayi,
  DROP COLUMN faturanosayi;

ALTER TABLE tarvcarihareket
  ADD COLUMN faturanosayi DECIMAL(20,0) NULL INVISIBLE;

-- The movements saved so far get the value the computed column gave them.
UPDATE tarvcarihareket
  SET faturanosayi = CAST(TRIM(faturano) AS DECIMAL(20,0))
  WHERE TRIM(faturano) REGEXP '^[-+]?[0-9]+$';

ALTER TABLE tarvcarihareket
  ADD KEY ix_tarvcarihareket_faturanosayi (faturanosayi);
