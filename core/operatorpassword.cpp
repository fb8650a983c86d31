#include "core/operatorpassword.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <algorithm>
#include <iterator>

#include <sodium.h>

#include "frame/errors.h"

namespace core::password {

namespace {

void initSodium() {
  // Safe to call again and from several threads; fails only when no random source exists.
  if (sodium_init() < 0)
    throw frame::Error(QStringLiteral("Şifre kitaplığı (libsodium) başlatılamadı"));
}

bool isOldDigest(const QString &stored) {
  if (stored.size() != 32)
    return false;
  for (const QChar c : stored)
    if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
      return false;
  return true;
}

// An Argon2id string of libsodium's interactive limits (m=65536 KiB, t=2, p=1) of 32 random
// bytes that were thrown away; no password typed at the dialog gives it.
constexpr char kNoOnesHash[] =
    "$argon2id$v=19$m=65536,t=2,p=1$T/By5O31ZtjsxNC3t17SkQ$fg6VfXaxVF11AfSGBiGnBJPhHw8Oa30REB6JIr+YvW0";

// A stored value copied into the buffer libsodium reads it from; false when it cannot be one
// of its strings (empty, not ASCII, too long).
bool toSodiumString(const QString &stored, char (&out)[crypto_pwhash_STRBYTES]) {
  if (stored.isEmpty() || stored.size() >= qsizetype(crypto_pwhash_STRBYTES))
    return false;
  for (const QChar c : stored)
    if (c.unicode() == 0 || c.unicode() > 0x7F)
      return false;
  std::fill(std::begin(out), std::end(out), '\0');
  const QByteArray latin = stored.toLatin1();
  std::copy(latin.begin(), latin.end(), out);
  return true;
}

// The fixed string in libsodium's buffer: the constant above while its parameters are still
// libsodium's interactive limits, else a string of the current limits made once per process.
const char *noOnesSodiumString() {
  static const auto fixed = [] {
    struct {
      char text[crypto_pwhash_STRBYTES];
    } s{};
    toSodiumString(QString::fromLatin1(kNoOnesHash), s.text);
    if (crypto_pwhash_str_needs_rehash(s.text, crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                       crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
      QByteArray unknown(32, Qt::Uninitialized);
      randombytes_buf(unknown.data(), size_t(unknown.size()));
      toSodiumString(hash(QString::fromLatin1(unknown.toBase64())), s.text);
    }
    return s;
  }();
  return fixed.text;
}

void spendOneVerification(const QByteArray &bytes) {
  [[maybe_unused]] const int dropped = crypto_pwhash_str_verify(
      noOnesSodiumString(), bytes.constData(), static_cast<unsigned long long>(bytes.size()));
}

} // namespace

QString noOnesHash() {
  initSodium();
  return QString::fromLatin1(noOnesSodiumString());
}

void verifyAgainstNoOne(const QString &password) {
  initSodium();
  spendOneVerification(password.toUtf8());
}

QString hash(const QString &password) {
  initSodium();
  const QByteArray bytes = password.toUtf8();
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                        crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw frame::Error(QStringLiteral("Şifre saklanacak biçime getirilemedi (bellek yetersiz)"));
  return QString::fromLatin1(out);
}

Check verify(const QString &stored, const QString &password) {
  initSodium();
  const QByteArray bytes = password.toUtf8();
  if (isOldDigest(stored)) {
    // What the server's md5() made of the password's UTF-8 bytes, compared in constant time,
    // after as long as a check of the current form takes.
    spendOneVerification(bytes);
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
    const QByteArray kept = stored.toLatin1().toLower();
    return sodium_memcmp(digest.constData(), kept.constData(), 32) == 0 ? Check::RightOld : Check::Wrong;
  }
  // The current form is plain ASCII that libsodium can decode (Argon2id; libsodium's older
  // Argon2i strings are still checked); anything else (NULL read as empty, a stray or cut
  // value) matches no password, after the same time.
  char kept[crypto_pwhash_STRBYTES];
  if (!toSodiumString(stored, kept) ||
      (!stored.startsWith(QLatin1String(crypto_pwhash_argon2i_STRPREFIX)) &&
       crypto_pwhash_str_needs_rehash(kept, crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) < 0)) {
    spendOneVerification(bytes);
    return Check::Wrong;
  }
  return crypto_pwhash_str_verify(kept, bytes.constData(), static_cast<unsigned long long>(bytes.size())) == 0
             ? Check::Right
             : Check::Wrong;
}

} // namespace core::password
