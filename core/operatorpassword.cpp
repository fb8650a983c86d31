#include "core/operatorpassword.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <sodium.h>

#include "frame/errors.h"

namespace app::password {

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

} // namespace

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
    // What the server's md5() made of the password's UTF-8 bytes, compared in constant time.
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
    const QByteArray kept = stored.toLatin1().toLower();
    return sodium_memcmp(digest.constData(), kept.constData(), 32) == 0 ? Check::RightOld : Check::Wrong;
  }
  // The current form is plain ASCII and shorter than libsodium's buffer; anything else
  // (NULL read as empty, a stray value) matches no password.
  if (stored.isEmpty() || stored.size() >= qsizetype(crypto_pwhash_STRBYTES))
    return Check::Wrong;
  for (const QChar c : stored)
    if (c.unicode() > 0x7F)
      return Check::Wrong;
  const QByteArray kept = stored.toLatin1();
  return crypto_pwhash_str_verify(kept.constData(), bytes.constData(),
                                  static_cast<unsigned long long>(bytes.size())) == 0
             ? Check::Right
             : Check::Wrong;
}

} // namespace app::password
