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
  // The rows are their own source: a refresh posts a row in editing and keeps every row.
  void refresh() override;

protected:
  void doOpen() override;

private:
  QVector<FieldDef> declared_;
};

} // namespace frame
