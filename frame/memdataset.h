#pragma once
// The in-memory dataset.
#include "frame/dataset.h"

namespace frame {

// Rows held in memory; fields are declared by the window.
class MemDataSet : public DataSet {
  Q_OBJECT
public:
  MemDataSet(QObject *parent, const QString &objectName);
  void addField(const QString &name, FieldKind kind, int length = 0);
  // A whole-number field as wide as the column it is written to (64 bits by default).
  void addIntegerField(const QString &name, int bits, bool isUnsigned = false);
  // The rows are their own source: a refresh posts a row in editing and keeps every row.
  void refresh() override;

protected:
  void doOpen() override;

private:
  QVector<FieldDef> declared_;
};

} // namespace frame
