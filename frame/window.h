#pragma once
// The frame every window of the program is built on: a modal dialog that owns its controls,
// its datasets and its own connection; its show step; its Close button. The two ways a failure
// reaches the operator (the default error box, and the step-failure report) are in
// frame/operation.h, which every window takes with this header.
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "frame/operation.h"

namespace frame {

class Connection;

class Window : public QDialog {
  Q_OBJECT
public:
  explicit Window(QWidget *parent = nullptr);
  ~Window() override;

  // A dialog border of this client size: not resizable, only the system menu and the close
  // box among the title-bar buttons.
  void setDialogBorder(int width, int height);

protected:
  // The window's show step; runs once, when the window is first shown. An error in it is
  // shown in the default error box and the window stays open with what was opened before;
  // where the error is that its connection could not be made (EConnectError), the window has
  // nothing to show or act on, and closes once the operator has read the box, unless
  // staysOpenWithoutConnection() says otherwise.
  virtual void FormShow() {}
  // Whether the window stays open after its show step failed to connect: a window whose own
  // buttons connect again (the login) does.
  virtual bool staysOpenWithoutConnection() const { return false; }
  void showEvent(QShowEvent *e) override;
  // Escape closes no window: none has a cancel button, and a second Escape meant to cancel an
  // edit would otherwise drop the row being typed together with the window.
  void keyPressEvent(QKeyEvent *e) override;

private:
  bool shown_ = false;
};

// Buttons with a glyph. The Close kind closes its window; the OK kind is the default button.
enum class BitBtnKind { Custom, Close, Ok, Cancel };
QPushButton *makeBitBtn(QWidget *parent, const QString &objectName, BitBtnKind kind,
                        const QString &caption = QString());

// A label of the window's with its object name, in bold where asked.
QLabel *makeLabel(QWidget *parent, const QString &objectName, const QString &text, bool bold = false);

// Gives every label below `root` that stands where the window placed it (in no layout) at
// least the size its text needs: it grows to the right and down, or, where that would leave
// its parent, keeps its right (bottom) edge and grows to the left (up). Windows run it after
// their show step, when the labels hold their texts.
void fitLabels(QWidget *root);

// Creates a window, shows it modally and releases it when it closes.
template <class W, class... Args> void openModal(Args &&...args) {
  W w(std::forward<Args>(args)...);
  w.exec();
}

} // namespace frame
