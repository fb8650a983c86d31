#pragma once
// Every message box of the program goes through this one interface. The program installs
// the QMessageBox implementation; tests install a recorder that keeps what was shown and
// answers from a script.
#include <QString>

namespace frame {

enum class BoxKind {
  Information,   // a plain message with an OK button
  YesNo,         // a warning with Yes and No
  OkCancel,      // a confirmation with OK and Cancel
  Error,         // the default error box: the error's text and OK
  Input          // an input box: a caption, a prompt and an editable text
};

struct Box {
  BoxKind kind = BoxKind::Information;
  QString caption;
  QString text;    // the message, or the prompt of an input box
  QString value;   // the initial text of an input box
};

struct BoxAnswer {
  bool accepted = true;   // OK / Yes
  QString value;          // the text of an input box when accepted
};

class Dialogs {
public:
  virtual ~Dialogs() = default;
  virtual BoxAnswer show(const Box &box) = 0;
};

// The interface in use; the QMessageBox implementation until another is installed.
Dialogs &dialogs();
// Installs an implementation (not owned); nullptr restores the QMessageBox one.
void setDialogs(Dialogs *d);

// Short forms used by windows and the frame.
void showMessage(const QString &text);
bool askYesNo(const QString &caption, const QString &text);
bool confirm(const QString &text);
void showError(const QString &text);
BoxAnswer inputBox(const QString &caption, const QString &prompt, const QString &value);

// The width a box needs for its caption to show whole in its title bar: the caption in bold
// and kTitleBarRoom for the window's icon and title-bar buttons. The program's boxes are at
// least this wide.
inline constexpr int kTitleBarRoom = 128;
int titleWidth(const QString &caption);

} // namespace frame
