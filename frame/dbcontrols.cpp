#include "frame/dbcontrols.h"

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <QCollator>
#include <QKeyEvent>
#include <QTextCursor>
#include <QRegularExpressionValidator>
#include <limits>

#include "frame/calendardialog.h"
#include "frame/characters.h"
#include "frame/clock.h"
#include "frame/dataset.h"
#include "frame/errors.h"
#include "frame/operation.h"
#include "frame/regional.h"

namespace frame {

namespace {

// A line box's length limit counts UTF-16 units and may cut a pasted text in the middle of a
// character, leaving half of it, which the database stores as "?". This drops such a half,
// so that the text ends at the whole character before it, and cuts the text to a column's
// limit in whole characters and bytes.
class WholeCharacters : public QValidator {
public:
  WholeCharacters(QObject *parent, const TextColumnLimit &limit = {}) : QValidator(parent), limit_(limit) {}
  State validate(QString &input, int &pos) const override {
    for (qsizetype i = 0; i < input.size();) {
      if (pairAt(input, i)) {
        i += 2;
      } else if (input.at(i).isSurrogate()) {
        input.remove(i, 1);
        if (pos > i)
          --pos;
      } else {
        ++i;
      }
    }
    pos = int(cutToLimit(input, pos, limit_.characters, limit_.bytes));
    return Acceptable;
  }
  TextColumnLimit limit() const { return limit_; }

private:
  TextColumnLimit limit_;
};

} // namespace

void keepWholeCharacters(QLineEdit *box) { box->setValidator(new WholeCharacters(box)); }

void limitText(QLineEdit *box, const TextColumnLimit &limit) {
  const auto *held = dynamic_cast<const WholeCharacters *>(box->validator());
  if (held && held->limit().characters == limit.characters && held->limit().bytes == limit.bytes)
    return;
  if (held && held->parent() == box)
    delete held;
  box->setValidator(new WholeCharacters(box, limit));
  // The box's own limit counts UTF-16 units: a character takes at most two of them, and never
  // more than its bytes of UTF-8. It only has to leave room for what the validator cuts.
  qint64 units = std::numeric_limits<int>::max();
  if (limit.characters > 0)
    units = 2 * qint64(limit.characters);
  if (limit.bytes > 0)
    units = qMin<qint64>(units, limit.bytes);
  if (limit.characters > 0 || limit.bytes > 0)
    box->setMaxLength(int(qMin<qint64>(units, std::numeric_limits<int>::max())));
}

// ---------------------------------------------------------------- FieldLink

FieldLink::FieldLink(QObject *parent, std::function<void(const QVariant &)> show)
    : QObject(parent), show_(std::move(show)) {}

void FieldLink::bind(DataSet *ds, const QString &fieldName) {
  ds_ = ds;
  field_ = fieldName;
  if (!caption_.isEmpty())
    ds_->setFieldCaption(field_, caption_);
  connect(ds_, &DataSet::currentChanged, this, &FieldLink::refresh);
  connect(ds_, &DataSet::rowChanged, this, &FieldLink::refresh);
  connect(ds_, &DataSet::rowsReset, this, &FieldLink::refresh);
  connect(ds_, &DataSet::stateChanged, this, &FieldLink::refresh);
  refresh();
}

void FieldLink::setCaption(const QString &caption) {
  caption_ = caption;
  if (ds_)
    ds_->setFieldCaption(field_, caption_);
}

void setCaptionLabel(QLabel *label, QWidget *control) {
  label->setBuddy(control);
  if (auto *link = control->findChild<FieldLink *>(QString(), Qt::FindDirectChildrenOnly)) {
    QString caption = label->text().trimmed();
    while (caption.endsWith(u':'))
      caption = caption.chopped(1).trimmed();
    link->setCaption(caption.remove(u'&'));
  }
}

void FieldLink::refresh() {
  if (updating_)
    return;
  QVariant v;
  if (ds_ && ds_->active() && ds_->recNo() >= 0) {
    const int i = ds_->fieldIndex(field_);
    if (i >= 0 && fieldKnown_)
      fieldKnown_(ds_->fields().at(i));
    if (i >= 0) {
      try {
        v = ds_->rowValue(ds_->recNo(), i);
        // Amounts and dates are shown in the regional form, which is also read back.
        if (const FieldKind kind = ds_->fields().at(i).kind;
            !v.isNull() && (kind == FieldKind::Amount || kind == FieldKind::Date || kind == FieldKind::DateTime))
          v = displayText(v, kind);
      } catch (...) {
      }
    }
  }
  updating_ = true;
  show_(v);
  updating_ = false;
}

void FieldLink::write(const QVariant &v) {
  if (!ds_ || updating_)
    return;
  updating_ = true;
  const bool ok = guarded([&] {
    Field f = ds_->fieldByName(field_);
    QVariant value = v;
    // Typed text is written as the value it reads as; text that does not read as an amount or
    // a date yet (half typed) is kept as it stands, and the post refuses it if it stays so.
    if (v.metaType().id() == QMetaType::QString) {
      try {
        value = typedValue(v.toString(), f.kind());
      } catch (const EConvertError &) {
      }
    }
    f.setValue(value);
  });
  updating_ = false;
  if (!ok)
    refresh();
}

// ---------------------------------------------------------------- bound controls

void takeLongColumnLimit(QLineEdit *box, const FieldDef &f) {
  if (f.kind == FieldKind::Text && f.columnBytes > 0)
    limitText(box, {f.columnCharacters, f.columnBytes});
}

DBEdit::DBEdit(QWidget *parent, const QString &objectName) : QLineEdit(parent) {
  setObjectName(objectName);
  keepWholeCharacters(this);
  link_ = new FieldLink(this, [this](const QVariant &v) { setText(v.isNull() ? QString() : v.toString()); });
  link_->onFieldKnown([this](const FieldDef &f) { takeLongColumnLimit(this, f); });
  connect(this, &QLineEdit::textEdited, this, [this](const QString &t) { link_->write(t); });
}

DBMemo::DBMemo(QWidget *parent, const QString &objectName) : QPlainTextEdit(parent) {
  setObjectName(objectName);
  setTabChangesFocus(true); // Tab moves to the next control; Enter starts a new line
  link_ = new FieldLink(this, [this](const QVariant &v) { setPlainText(v.isNull() ? QString() : v.toString()); });
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (link_->updating())
      return;
    if (cutToMaxLength())
      return; // the cut changed the text again, and that change was written
    link_->write(toPlainText());
  });
}

bool DBMemo::cutToMaxLength() {
  if (maxLength_ <= 0)
    return false;
  const QString text = toPlainText();
  const int excess = characterCount(text) - maxLength_;
  if (excess <= 0)
    return false;
  // The characters just typed or pasted stand before the cursor; drop the excess of them,
  // whole characters only.
  QTextCursor c = textCursor();
  const int pos = c.position();
  const qsizetype from = charactersBefore(text, pos, excess);
  if (characterCount(text.mid(from, pos - from)) == excess) {
    c.setPosition(int(from));
    c.setPosition(pos, QTextCursor::KeepAnchor);
  } else {
    c.setPosition(int(afterCharacters(text, maxLength_)));
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  }
  c.removeSelectedText();
  setTextCursor(c);
  return true;
}

DBComboBox::DBComboBox(QWidget *parent, const QString &objectName) : QComboBox(parent) {
  setObjectName(objectName);
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  keepWholeCharacters(lineEdit());
  link_ = new FieldLink(this, [this](const QVariant &v) { setEditText(v.isNull() ? QString() : v.toString()); });
  link_->onFieldKnown([this](const FieldDef &f) { takeLongColumnLimit(lineEdit(), f); });
  connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString &t) { link_->write(t); });
  connect(this, qOverload<int>(&QComboBox::activated), this, [this](int i) { link_->write(itemText(i)); });
}

void DBComboBox::setMaxLength(int n) { lineEdit()->setMaxLength(n); }

DBLookupComboBox::DBLookupComboBox(QWidget *parent, const QString &objectName) : QComboBox(parent) {
  setObjectName(objectName);
  link_ = new FieldLink(this, [this](const QVariant &v) { showKey(v); });
  connect(this, qOverload<int>(&QComboBox::activated), this, &DBLookupComboBox::chooseIndex);
}

void DBLookupComboBox::setListSource(DataSet *list, const QString &keyField, const QString &listField) {
  list_ = list;
  keyField_ = keyField;
  listField_ = listField;
  connect(list_, &DataSet::rowsReset, this, &DBLookupComboBox::reloadList);
  connect(list_, &DataSet::rowChanged, this, &DBLookupComboBox::reloadList);
  reloadList();
}

void DBLookupComboBox::reloadList() {
  clear();
  keys_.clear();
  if (list_ && list_->active()) {
    const int k = list_->fieldIndex(keyField_), l = list_->fieldIndex(listField_);
    QList<QPair<QString, QVariant>> items;
    for (int r = 0; k >= 0 && l >= 0 && r < list_->rowCount(); ++r)
      items.append({list_->rowValue(r, l).toString(), list_->rowValue(r, k)});
    if (sorted_) {
      QCollator collator{QLocale(QLocale::Turkish, QLocale::Turkey)};
      std::stable_sort(items.begin(), items.end(),
                       [&](const auto &a, const auto &b) { return collator.compare(a.first, b.first) < 0; });
    }
    for (const auto &item : std::as_const(items)) {
      keys_ << item.second;
      addItem(item.first);
    }
  }
  // A bound box shows its field's value, whose row the list may hold only now that it has
  // been read (a list opened after the dataset it serves).
  if (link_->dataSet())
    link_->refresh();
  else
    showKey(unboundKey_);
}

void DBLookupComboBox::showKey(const QVariant &key) {
  int found = -1;
  for (int i = 0; !key.isNull() && i < keys_.size(); ++i)
    if (keys_[i].toString() == key.toString()) {
      found = i;
      break;
    }
  setCurrentIndex(found);
}

void DBLookupComboBox::setSorted(bool v) {
  sorted_ = v;
  reloadList();
}

QVariant DBLookupComboBox::keyValue() const {
  const int i = currentIndex();
  return i >= 0 && i < keys_.size() ? keys_[i] : QVariant();
}

void DBLookupComboBox::chooseIndex(int i) {
  setCurrentIndex(i);
  unboundKey_ = keyValue();
  if (link_->dataSet())
    link_->write(unboundKey_);
}

DBText::DBText(QWidget *parent, const QString &objectName) : QLabel(parent) {
  setObjectName(objectName);
  link_ = new FieldLink(this, [this](const QVariant &v) { setText(v.isNull() ? QString() : v.toString()); });
}

// ---------------------------------------------------------------- unbound boxes

namespace {

// The drop-down arrow of the style, as a combo box shows it.
QIcon dropDownArrow(const QWidget *w) {
  QPixmap arrow(12, 12);
  arrow.fill(Qt::transparent);
  QPainter painter(&arrow);
  QStyleOption option;
  option.initFrom(w);
  option.rect = arrow.rect();
  w->style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, w);
  return QIcon(arrow);
}

} // namespace

DateEdit::DateEdit(QWidget *parent, const QString &objectName) : QLineEdit(parent) {
  setObjectName(objectName);
  setDisplayFormat(regionalDateFormat());
  // The drop-down button; the calendar it opens is the dialog's.
  calendarAction_ = addAction(dropDownArrow(this), QLineEdit::TrailingPosition);
  calendarAction_->setObjectName(objectName + QStringLiteral("_calendar"));
  connect(calendarAction_, &QAction::triggered, this, [this] { openCalendar(); });
  // As wide as its pattern and the button, growing only where a layout gives room.
  setMinimumWidth(fontMetrics().horizontalAdvance(QString(format_.size() + 1, u'0')) + 2 * QLineEdit::sizeHint().height());
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setDate(today());
}

QSize DateEdit::sizeHint() const { return {minimumWidth(), QLineEdit::sizeHint().height()}; }

void DateEdit::setDisplayFormat(const QString &format) {
  const QDate held = date();
  format_ = format;
  setInputMask(dateInputMask(format));
  setDate(held);
}

QDate DateEdit::date() const { return patternDate(displayText(), format_); }

void DateEdit::setDate(const QDate &d) {
  if (!d.isValid()) {
    clearDate();
    return;
  }
  setText(d.toString(format_));
}

QDate DateEdit::dateValue() const {
  const QDate d = date();
  return d.isValid() ? d : today();
}

void DateEdit::clearDate() {
  setText(QString());
  setCursorPosition(0);
}

bool DateEdit::hasDate() const { return date().isValid(); }

bool DateEdit::isBlank() const {
  const QString shown = displayText();
  return std::none_of(shown.cbegin(), shown.cend(), [](QChar c) { return c.isDigit(); });
}

void DateEdit::setDirectInput(bool v) {
  directInput_ = v;
  setReadOnly(!v);
}

void DateEdit::openCalendar() {
  if (!isEnabled())
    return;
  // The range of the database's DATE column.
  auto *dialog = new CalendarDialog(this, date(), QDate(1000, 1, 1), QDate(9999, 12, 31), format_);
  calendar_ = dialog;
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::accepted, this, [this, dialog] {
    setDate(dialog->selectedDate());
    setFocus();
  });
  dialog->open();
}

CalendarDialog *DateEdit::calendarDialog() const { return calendar_; }

QToolButton *DateEdit::calendarButton() const {
  // The line box shows its action as a tool button of its own.
  for (QObject *shown : calendarAction_->associatedObjects())
    if (auto *button = qobject_cast<QToolButton *>(shown))
      return button;
  return nullptr;
}

bool DateEdit::allSelected() const { return hasSelectedText() && selectedText() == text(); }

void DateEdit::mousePressEvent(QMouseEvent *e) {
  // The button's end of the box, its margin included.
  if (e->button() == Qt::LeftButton && e->position().x() >= width() - height()) {
    e->accept();
    openCalendar();
    return;
  }
  QLineEdit::mousePressEvent(e);
}

void DateEdit::keyPressEvent(QKeyEvent *e) {
  if (e->key() == Qt::Key_F4 || (e->key() == Qt::Key_Down && (e->modifiers() & Qt::AltModifier))) {
    openCalendar();
    return;
  }
  if ((e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace) && allSelected()) {
    clearDate();
    return;
  }
  const QString typed = e->text();
  if (directInput_ && typed.size() == 1 && typed.at(0).isDigit() && !hasSelectedText() &&
      cursorPosition() >= displayText().size()) {
    QApplication::beep();
    Q_EMIT digitRefused();
    return;
  }
  QLineEdit::keyPressEvent(e);
}

CurrencyEdit::CurrencyEdit(QWidget *parent, const QString &objectName) : QLineEdit(parent) {
  setObjectName(objectName);
  setAlignment(Qt::AlignRight);
  // Digits, the regional minus sign, group and decimal separators, and a plain point or comma.
  const QLocale locale = regionalLocale();
  const QString signs = QRegularExpression::escape(locale.negativeSign() + QStringLiteral("-"));
  const QString separators = QRegularExpression::escape(locale.groupSeparator() + locale.decimalPoint() + QStringLiteral(".,"));
  setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("^[%1]?[\\d%2]{0,24}$").arg(signs, separators)), this));
  zeroText_ = Amount().format(locale, 2);
  setText(zeroText_);
  connect(this, &QLineEdit::textChanged, this, &CurrencyEdit::valueChanged);
}

Amount CurrencyEdit::value() const {
  const auto a = Amount::parse(text(), regionalLocale());
  return a ? a->rounded(2, rounding_) : Amount();
}

void CurrencyEdit::setValue(const Amount &a) {
  const Amount r = a.rounded(2, rounding_);
  setText(r.isZero() ? zeroText_ : r.format(regionalLocale(), 2));
}

SpinEdit::SpinEdit(QWidget *parent, const QString &objectName, int minimum, int maximum, int value)
    : QSpinBox(parent) {
  setObjectName(objectName);
  setRange(minimum, maximum);
  setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  setValue(value);
}

QValidator::State SpinEdit::validate(QString &input, int &pos) const {
  Q_UNUSED(pos);
  const QString t = input.trimmed();
  if (t.isEmpty() || t == QLatin1String("-"))
    return QValidator::Intermediate;
  bool ok = false;
  const qlonglong v = t.toLongLong(&ok);
  if (!ok)
    return QValidator::Invalid;
  return v >= minimum() && v <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void SpinEdit::fixup(QString &input) const {
  bool ok = false;
  const qlonglong v = input.trimmed().toLongLong(&ok);
  input = QString::number(ok ? qBound(qlonglong(minimum()), v, qlonglong(maximum())) : value());
}

} // namespace frame
