#pragma once
// Operators' passwords as tarvusers.password keeps them: libsodium's Argon2id string (salted,
// slow, with its parameters inside, "$argon2id$v=19$m=...,t=...,p=1$salt$digest"), made and
// checked in the program, so that a password never travels to the database server. Rows
// written before this form hold the 32-character lower-case hex MD5 of the password; they are
// still accepted and rewritten at the next successful login.
#include <QString>

namespace core::password {

// The stored form of `password`: a new random salt each time, libsodium's interactive limits.
// Throws frame::Error when libsodium cannot run (out of memory).
QString hash(const QString &password);

enum class Check {
  Wrong,      // not this password, or a stored value of no known form
  Right,      // the password, stored in the current form
  RightOld    // the password, stored as an old MD5 digest: store hash(password) instead
};

// Compares a typed password with a stored value of either form. Every call costs one Argon2id
// verification of the current parameters, whatever `stored` holds (an old MD5 digest, an empty
// or malformed value): how long a refusal takes tells nothing about the row it came from.
Check verify(const QString &stored, const QString &password);

// The time of verify() spent on no operator: `password` is checked against a fixed Argon2id
// string, made with the same parameters as hash() from a password nobody knows, and the
// result dropped. For a typed name that matches no row, so that it is refused after as long
// as a known name with a wrong password.
void verifyAgainstNoOne(const QString &password);

// The fixed string verifyAgainstNoOne() checks against.
QString noOnesHash();

} // namespace core::password
