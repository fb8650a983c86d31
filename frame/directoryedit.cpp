/*
 * Lays a line edit and a browse button side by side and makes the line the focus target; browse
 * and filePath both work from the line's current text.
 */
#include "frame/directoryedit.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QStyle>

namespace frame {

DirectoryEdit::DirectoryEdit(QWidget *parent, const QString &objectName) : QWidget(parent) {
  setObjectName(objectName);
  edit_ = new QLineEdit(this);
  edit_->setObjectName(objectName + QStringLiteral("_edit"));
  button_ = new QToolButton(this);
  button_->setObjectName(objectName + QStringLiteral("_browse"));
  button_->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  button_->setText(QStringLiteral("..."));
  auto *lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(2);
  lay->addWidget(edit_, 1);
  lay->addWidget(button_);
  // Focus given to the folder box goes on to its line.
  setFocusProxy(edit_);
  connect(button_, &QToolButton::clicked, this, &DirectoryEdit::browse);
}

QString DirectoryEdit::filePath(const QString &fileName) const {
  const QString folder = text();
  // Example: "data" and "x.csv" give "data/x.csv"; "data/" gives the same result with no second
  // slash.
  if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator()))
    return folder + fileName;
  return folder + QLatin1Char('/') + fileName;
}

void DirectoryEdit::browse() {
  // An empty result, as from a cancelled dialog, leaves the text as it was; a chosen folder is
  // stored with the platform's separators.
  const QString chosen = QFileDialog::getExistingDirectory(this, QString(), text(), QFileDialog::ShowDirsOnly);
  if (!chosen.isEmpty())
    edit_->setText(QDir::toNativeSeparators(chosen));
}

} // namespace frame
