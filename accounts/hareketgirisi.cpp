/*
 * Maps a movement's kind to its side, and keeps a list of data controls enabled only while a data
 * set shows a row.
 */
#include "accounts/hareketgirisi.h"

#include <QPointer>

#include "frame/dataset.h"

namespace hareketgirisi {

QString sideOf(const QString &kind, const QString &creditKind) { return kind == creditKind ? kAlacak : kBorc; }

void enableWhileRowShown(frame::DataSet *ds, const QList<QWidget *> &controls) {
  // The QPointer guards let the lambda, which lives as long as ds, skip any control already
  // destroyed.
  QList<QPointer<QWidget>> guarded;
  for (QWidget *w : controls)
    guarded << QPointer<QWidget>(w);
  auto update = [ds, guarded] {
    const bool rowShown = ds->active() && !ds->isEmpty() && ds->recNo() >= 0;
    for (const QPointer<QWidget> &w : guarded)
      if (w)
        w->setEnabled(rowShown);
  };
  QObject::connect(ds, &frame::DataSet::stateChanged, ds, update);
  QObject::connect(ds, &frame::DataSet::rowsReset, ds, update);
  QObject::connect(ds, &frame::DataSet::currentChanged, ds, update);
  // This first call matches the controls to the current state before any signal arrives.
  update();
}

} // namespace hareketgirisi
