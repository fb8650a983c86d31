/*
 * Quotes a table or column name for statements; a`b becomes `a``b`.
 */
#include "frame/rowwriter.h"

namespace frame {

QString quotedIdentifier(const QString &identifier) {
  QString s = identifier;
  s.replace(QLatin1Char('`'), QLatin1String("``"));
  return QLatin1Char('`') + s + QLatin1Char('`');
}

} // namespace frame
