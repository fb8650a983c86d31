/*
 * Gives the refusal texts RowWriter throws in an EStaleRow when an update or delete matches no
 * row.
 */
#include "frame/stalerow.h"

namespace frame {

// Update refused while a row with the key still exists.
QString changedWhileEditedMessage() {
  return QStringLiteral("Kayıt, siz düzenlerken başka bir kullanıcı tarafından değiştirilmiş; değişikliğiniz "
                        "yazılmadı. Düzenlemeyi iptal ettiğinizde kayıtlar yeniden okunur ve diğer değişiklik görünür.");
}

// Update refused because no row with the key remains.
QString deletedWhileEditedMessage() {
  return QStringLiteral("Kayıt, siz düzenlerken başka bir kullanıcı tarafından silinmiş; değişikliğiniz yazılmadı. "
                        "Düzenlemeyi iptal ettiğinizde kayıtlar yeniden okunur.");
}

// Delete refused because a column differs from what was read, or the server took the delete back.
QString changedBeforeDeleteMessage() {
  return QStringLiteral("Kayıt, siz okuduktan sonra başka bir kullanıcı tarafından değiştirilmiş; silinmedi. Kayıtlar "
                        "yeniden okundu: kaydın şimdiki hâlini görüp gerekirse yeniden silin.");
}

} // namespace frame
