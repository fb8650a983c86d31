-- When the operation that holds a claim last wrote it, by the business database's clock: set
-- to now() when the claim is written and on every change the operation makes to it. A claim
-- touched within the longest time an operation can take between two such writes belongs to an
-- operation still under way (on a replicated database, possibly on another server, where the
-- RADIUS server's name lock does not reach): it is refused, never settled. Only an older one is
-- left by an operation whose outcome was not learnt.
ALTER TABLE tarvradiusclaims
  ADD COLUMN guncellemetarihi DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP AFTER tarih;

-- The claims left so far were last written when they were made.
UPDATE tarvradiusclaims SET guncellemetarihi = tarih;
