-- Indexes that let the windows find current-account movements without walking the table.

-- The whole number a movement's invoice number stands for: the text without the spaces
-- around it, where that is a whole number with an optional sign ("7", "007", "+7", " 7 " all
-- stand for 7); NULL for an empty text or any other text. Deleting an invoice finds its
-- movements through the index on it. The column is computed and invisible: SELECT * and an
-- INSERT without a column list do not see it, and nothing writes it.
ALTER TABLE tarvcarihareket
  ADD COLUMN faturanosayi DECIMAL(20,0) AS (CASE WHEN TRIM(faturano) REGEXP '^[-+]?[0-9]+$'
    THEN CAST(TRIM(faturano) AS DECIMAL(20,0)) END) VIRTUAL INVISIBLE,
  ADD KEY ix_tarvcarihareket_faturanosayi (faturanosayi);

-- The movements of a date range in date order, then key order: the CSV export reads its pages
-- along it.
ALTER TABLE tarvcarihareket
  ADD KEY ix_tarvcarihareket_tarih_id (tarih, id);
