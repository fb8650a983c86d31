/*
 * Holds rows in memory. doOpen copies the declared fields into the live list, so fields declared
 * after opening take effect at the next open.
 */
#include "frame/memdataset.h"

namespace frame {

MemDataSet::MemDataSet(QObject *parent, const QString &objectName) : DataSet(parent, objectName) {}

void MemDataSet::addField(const QString &name, FieldKind kind, int length) {
  declared_.append(FieldDef{name, kind, length});
}

void MemDataSet::addIntegerField(const QString &name, int bits, bool isUnsigned) {
  FieldDef d{name, FieldKind::Integer, 0};
  d.integerBits = bits;
  d.isUnsigned = isUnsigned;
  declared_.append(d);
}

void MemDataSet::doOpen() { fields_ = declared_; }

void MemDataSet::refresh() {
  if (!active())
    return;
  checkBrowseMode();
  // Nothing is reread: views are told to redraw the rows and to show the same current row.
  Q_EMIT rowsReset();
  Q_EMIT currentChanged(current_);
}

} // namespace frame
