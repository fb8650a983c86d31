#include "frame/dialogs.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <QSpacerItem>

namespace frame {

int titleWidth(const QString &caption) {
  // Title bars draw their caption in bold, beside the window's icon and its buttons.
  QFont font = QApplication::font();
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(caption) + kTitleBarRoom;
}

namespace {

// Makes a box at least as wide as its caption's title bar. The boxes lay themselves out from
// their texts alone, so the width goes into their layouts as a spacer.
void widenForCaption(QDialog &box) {
  auto *spacer = new QSpacerItem(titleWidth(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
  if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
    grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
  else if (box.layout())
    box.layout()->addItem(spacer);
  else
    delete spacer;
}

// The buttons keep the captions the windows name them by (OK, Cancel, Yes, No), also where Qt's
// own dialogs are in Turkish.
void nameButtons(QMessageBox &box) {
  const std::pair<QMessageBox::StandardButton, const char *> names[] = {
      {QMessageBox::Ok, "OK"}, {QMessageBox::Cancel, "Cancel"}, {QMessageBox::Yes, "&Yes"}, {QMessageBox::No, "&No"}};
  for (const auto &[button, name] : names)
    if (QAbstractButton *b = box.button(button))
      b->setText(QString::fromLatin1(name));
}

QMessageBox::StandardButton ask(QMessageBox::Icon icon, const QString &caption, const QString &text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton byDefault) {
  QMessageBox box(icon, caption, text, buttons, QApplication::activeWindow());
  nameButtons(box);
  box.setDefaultButton(byDefault);
  widenForCaption(box);
  return QMessageBox::StandardButton(box.exec());
}

class MessageBoxDialogs final : public Dialogs {
public:
  BoxAnswer show(const Box &box) override {
    const QString caption = box.caption.isEmpty() ? QApplication::applicationName() : box.caption;
    switch (box.kind) {
    case BoxKind::Information:
      ask(QMessageBox::Information, caption, box.text, QMessageBox::Ok, QMessageBox::Ok);
      return {true, {}};
    case BoxKind::Error:
      ask(QMessageBox::Critical, caption, box.text, QMessageBox::Ok, QMessageBox::Ok);
      return {true, {}};
    case BoxKind::YesNo:
      return {ask(QMessageBox::Warning, caption, box.text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
                  QMessageBox::Yes,
              {}};
    case BoxKind::OkCancel:
      return {ask(QMessageBox::Question, caption, box.text, QMessageBox::Ok | QMessageBox::Cancel,
                  QMessageBox::Cancel) == QMessageBox::Ok,
              {}};
    case BoxKind::Input: {
      QInputDialog input(QApplication::activeWindow());
      input.setWindowTitle(caption);
      input.setLabelText(box.text);
      input.setTextValue(box.value);
      input.setOkButtonText(QStringLiteral("OK"));
      input.setCancelButtonText(QStringLiteral("Cancel"));
      input.sizeHint(); // lays the dialog out
      widenForCaption(input);
      const bool ok = input.exec() == QDialog::Accepted;
      return {ok, ok ? input.textValue() : QString()};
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
