-- Operators' passwords are kept as libsodium's Argon2id string (up to 127 characters, its
-- parameters and salt included) instead of a 32-character MD5 digest. Old digests stay
-- readable and are replaced at the operator's next login.
ALTER TABLE tarvusers MODIFY password VARCHAR(255) NULL;
