#include "frame/dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace frame {
namespace {

class MessageBoxDialogs final : public Dialogs {
public:
  BoxAnswer show(const Box &box) override {
    QWidget *parent = QApplication::activeWindow();
    const QString caption = box.caption.isEmpty() ? QApplication::applicationName() : box.caption;
    switch (box.kind) {
    case BoxKind::Information:
      QMessageBox::information(parent, caption, box.text);
      return {true, {}};
    case BoxKind::Error:
      QMessageBox::critical(parent, caption, box.text);
      return {true, {}};
    case BoxKind::YesNo:
      return {QMessageBox::warning(parent, caption, box.text, QMessageBox::Yes | QMessageBox::No,
                                   QMessageBox::No) == QMessageBox::Yes,
              {}};
    case BoxKind::OkCancel:
      return {QMessageBox::question(parent, caption, box.text, QMessageBox::Ok | QMessageBox::Cancel,
                                    QMessageBox::Cancel) == QMessageBox::Ok,
              {}};
    case BoxKind::Input: {
      bool ok = false;
      QString v = QInputDialog::getText(parent, caption, box.text, QLineEdit::Normal, box.value, &ok);
      return {ok, v};
    }
    }
    return {true, {}};
  }
};

MessageBoxDialogs messageBoxDialogs;
Dialogs *current = nullptr;

} // namespace

Dialogs &dialogs() { return current ? *current : messageBoxDialogs; }
void setDialogs(Dialogs *d) { current = d; }

void showMessage(const QString &text) { dialogs().show({BoxKind::Information, {}, text, {}}); }
bool askYesNo(const QString &caption, const QString &text) {
  return dialogs().show({BoxKind::YesNo, caption, text, {}}).accepted;
}
bool confirm(const QString &text) { return dialogs().show({BoxKind::OkCancel, {}, text, {}}).accepted; }
void showError(const QString &text) { dialogs().show({BoxKind::Error, {}, text, {}}); }
BoxAnswer inputBox(const QString &caption, const QString &prompt, const QString &value) {
  return dialogs().show({BoxKind::Input, caption, prompt, value});
}

} // namespace frame
