#pragma once
// What the entry windows of cash and bank movements share: the side rule and the data
// controls that take typing only where there is a row to type into.
#include <QList>
#include <QString>
#include <QWidget>

namespace frame {
class DataSet;
}

namespace hareketgirisi {

inline const QString kBorc = QStringLiteral("borc");
inline const QString kAlacak = QStringLiteral("alacak");

// The side of a movement of kind `kind`: "alacak" when it is exactly `creditKind` (the whole
// text, letter case counting), "borc" for any other text, the empty one included.
QString sideOf(const QString &kind, const QString &creditKind);

// Keeps `controls` enabled only while `ds` shows a row (a stored one or a new one); while
// the table is closed, or empty with no new row started, they take no typing and the
// operator starts a row with the navigator first.
void enableWhileRowShown(frame::DataSet *ds, const QList<QWidget *> &controls);

} // namespace hareketgirisi
