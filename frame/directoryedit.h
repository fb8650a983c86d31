#pragma once
// A folder box: a line that takes a typed folder and a browse button that picks one with the
// folder dialog (hidden folders are not offered).
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

namespace frame {

class DirectoryEdit : public QWidget {
  Q_OBJECT
public:
  DirectoryEdit(QWidget *parent, const QString &objectName);

  QString text() const { return edit_->text(); }
  void setText(const QString &folder) { edit_->setText(folder); }

  // The path of `fileName` in the folder: the folder text and `fileName` joined by "/", with no
  // separator added where the folder text is empty or already ends with one.
  QString filePath(const QString &fileName) const;

  // Opens the folder dialog on the folder typed; a folder chosen there replaces the text.
  void browse();

  QLineEdit *lineEdit() const { return edit_; }           // object name "<name>_edit"
  QToolButton *browseButton() const { return button_; }   // object name "<name>_browse"

private:
  QLineEdit *edit_;
  QToolButton *button_;
};

} // namespace frame
