#pragma once
// The frame every window of the program is built on: a modal dialog that owns its controls,
// its datasets and its own connection; its show step; its Close button; and the two ways a
// failure reaches the operator (the default error box, and the step-failure report).
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <functional>

namespace frame {

class Connection;
class Error;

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
  // shown in the default error box and the window stays open with what was opened before.
  virtual void FormShow() {}
  void showEvent(QShowEvent *e) override;
  // Escape closes no window: none has a cancel button, and a second Escape meant to cancel an
  // edit would otherwise drop the row being typed together with the window.
  void keyPressEvent(QKeyEvent *e) override;

private:
  bool shown_ = false;
};

// Runs `f`; any error is shown in the default error box with its message and the rest of `f`
// is skipped. Gives false when an error was shown. Every event handler runs inside it.
bool guarded(const std::function<void()> &f);
// The text the default error box shows for the error being handled.
QString currentErrorText(std::exception_ptr e);

// The step-failure report: a box with the error's class name, `middle` and its message, then,
// where `sentence` is not empty, a box with the Turkish sentence naming the failed step.
inline constexpr const char *kErrorRaised = " error raised, with message : ";
void ReportOperationError(const Error &e, const QString &sentence, const QString &middle = QString::fromUtf8(kErrorRaised));
// The same for an error of any type (a std::exception's class is reported as "Exception").
void ReportOperationError(std::exception_ptr e, const QString &sentence,
                          const QString &middle = QString::fromUtf8(kErrorRaised));

// Buttons with a glyph. The Close kind closes its window; the OK kind is the default button.
enum class BitBtnKind { Custom, Close, Ok, Cancel };
QPushButton *makeBitBtn(QWidget *parent, const QString &objectName, BitBtnKind kind,
                        const QString &caption = QString());

// A label of the window's with its designer name, in bold where asked.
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
