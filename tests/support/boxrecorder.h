#pragma once
// Stands in for the message boxes while a test runs: keeps each box that was shown and answers
// from a script (OK / Yes by default).
#include <QList>
#include <QStringList>
#include <functional>

#include "frame/dialogs.h"

namespace testsupport {

class BoxRecorder : public frame::Dialogs {
public:
  BoxRecorder() { frame::setDialogs(this); }
  ~BoxRecorder() override { frame::setDialogs(nullptr); }

  frame::BoxAnswer show(const frame::Box &box) override {
    boxes.append(box);
    if (whileShown)
      whileShown(box);
    if (!answers.isEmpty())
      return answers.takeFirst();
    return {true, box.value};
  }

  // The texts of the boxes shown, in order.
  QStringList texts() const {
    QStringList t;
    for (const frame::Box &b : boxes)
      t << b.text;
    return t;
  }
  QStringList textsOf(frame::BoxKind kind) const {
    QStringList t;
    for (const frame::Box &b : boxes)
      if (b.kind == kind)
        t << b.text;
    return t;
  }
  void clear() { boxes.clear(); }
  // Queues the answer for the next box: OK/Yes (true) or Cancel/No (false).
  void answer(bool accepted, const QString &value = {}) { answers.append({accepted, value}); }

  QList<frame::Box> boxes;
  QList<frame::BoxAnswer> answers;
  // Runs while each box is shown, as if the operator had left it open meanwhile.
  std::function<void(const frame::Box &)> whileShown;
};

} // namespace testsupport
