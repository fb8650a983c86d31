/*
 * Builds and runs the invoice entry window for one FaturaTuru. The lines live only in the
 * in-memory RxMemoryData1. Its before-post hook resolves each line's reference id and total, and
 * refuses a line whose invoice totals cannot be computed. Its after-post hook refreshes the four
 * amount boxes. lineMoved and lineChanged keep the read-only reference table ZTable1 on the row of
 * the current line's name, sharing shownName_ and dropDownUsed_. Saving writes one row per line,
 * then the ticked tax rows, the header and the customer's debit posting, and stops at the first
 * failure; printing reads the saved invoice back by its number.
 */
#include "invoicing/faturakesmetemel.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/tarvglobals.h"
#include "frame/dialogs.h"
#include "frame/errors.h"
#include "invoicing/faturaortak.h"

using namespace frame;

namespace {

// The items of the tax choice.
constexpr int kKdv = 0;
constexpr int kOiv = 1;

// Reads an amount cell: a null cell and text that Amount::parse rejects both give a default
// Amount, so lineTotals never fails on a blank toplam.
Amount amountAt(DataSet &ds, int row, int col) {
  const QVariant v = ds.rowValue(row, col);
  if (v.isNull())
    return {};
  const auto a = Amount::parse(v.toString());
  return a ? *a : Amount();
}

CurrencyEdit *amountBox(QWidget *parent, const QString &name) {
  auto *e = new CurrencyEdit(parent, name);
  // Read-only: only showTotals writes these boxes.
  e->setReadOnly(true);
  // The box keeps two decimals, a half going away from zero, and shows a bare "0" for zero.
  e->setRounding(Amount::Rounding::HalfAwayFromZero);
  e->setZeroText(QStringLiteral("0"));
  e->setValue(Amount());
  return e;
}

} // namespace

Tfaturakesmetemel::Tfaturakesmetemel(const FaturaTuru &t, QWidget *parent) : Window(parent), tur(t) {
  setObjectName(tur.objectName);
  setWindowTitle(tur.caption);
  setDialogBorder(tur.size.width(), tur.size.height());

  // Every dataset of the window is built on this one connection, which FormShow configures before
  // anything opens.
  ZConnection1 = new Connection(this, "ZConnection1");
  // The customer search panel; its controls and list are taken over under the window's own field
  // names so the rest of the code reaches them directly.
  cariarama = new Cariarama(this, ZConnection1, Qt::Horizontal, "ZReadOnlyQuery2");
  Edit1 = cariarama->Edit1;
  RadioGroup1 = cariarama->RadioGroup1;
  DBGrid1 = cariarama->DBGrid1;
  ZReadOnlyQuery2 = cariarama->dataSet();

  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName(tur.referenceTable);
  ZTable1->setReadOnly(true);
  ZQuery1 = new Query(this, ZConnection1, "ZQuery1");

  RxMemoryData1 = new MemDataSet(this, "RxMemoryData1");
  // Declares the line fields in the order of tur.fieldOrder: the id field as an integer, adet as a
  // 32-bit integer, the name field as text of 30, and every other field (fiyat and toplam among
  // them) as an amount.
  for (const QString &f : tur.fieldOrder) {
    if (f == tur.lineIdField)
      RxMemoryData1->addField(f, FieldKind::Integer);
    else if (f == QLatin1String("adet"))
      RxMemoryData1->addIntegerField(f, 32); // tarvfaturalar.adet is an INT
    else if (f == tur.lineNameField)
      RxMemoryData1->addField(f, FieldKind::Text, 30);
    else
      RxMemoryData1->addField(f, FieldKind::Amount);
  }
  // The hooks run on every post of a line: before it to check and complete the line, after it to
  // refresh the totals.
  RxMemoryData1->beforePost = [this](DataSet &ds) { RxMemoryData1BeforePost(ds); };
  RxMemoryData1->afterPost = [this](DataSet &ds) { RxMemoryData1AfterPost(ds); };
  RxMemoryData1->open();

  ZReadOnlyQuery1 = new ReadOnlyQuery(this, ZConnection1, "ZReadOnlyQuery1");
  // The totals dataset and the report serve printing only.
  RxMemoryData2 = faturaortak::createTotalsDataSet(this, true);
  frReport1 = new Report(this, "frReport1");
  frReport1->setTitle("Rapor");

  Label1 = makeLabel(this, "Label1", "Fatura Tarihi :");
  DateEdit1 = new DateEdit(this, "DateEdit1");
  DateEdit1->setDisplayFormat("dd/MM/yyyy");
  Label2 = makeLabel(this, "Label2", "Fatura No :");
  Edit2 = new QLineEdit(this);
  Edit2->setObjectName("Edit2");
  CheckGroup1 = new CheckGroup(this, "CheckGroup1", "Vergiler");
  CheckGroup1->setItems({"KDV", "ÖİV"});
  CheckGroup1->setColumns(2);
  DBNavigator1 = new DBNavigator(this, "DBNavigator1");
  DBNavigator1->setDataSet(RxMemoryData1);
  DBNavigator1->setVisibleButtons({NavButton::Insert, NavButton::Delete, NavButton::Post, NavButton::Refresh});

  auto *detail = new QGroupBox("Fatura Detayı", this);
  detail->setObjectName("GroupBox1");
  RxDBGrid1 = new DBGrid(detail, "RxDBGrid1");
  RxDBGrid1->setDataSet(RxMemoryData1);
  // The name column starts without choices; FormShow replaces the columns once the reference names
  // have been read.
  RxDBGrid1->setColumns(lineColumns({}));
  RxDBGrid1->setAlternateSilver(true);
  RxDBGrid1->setColumnChooserAndFind(true);
  RxDBGrid1->setDropUntouchedRowOnExit(true);
  RxDBGrid1->horizontalHeader()->setSectionsMovable(true);
  RxDBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  RxDBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  QPalette p = RxDBGrid1->palette();
  // The inactive highlight colours copy the active ones, so the current line stays marked while
  // the focus is in another control.
  p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
  p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
  RxDBGrid1->setPalette(p);

  Label3 = makeLabel(detail, "Label3", "Açıklama :");
  Edit3 = new QLineEdit(detail);
  Edit3->setObjectName("Edit3");
  Label4 = makeLabel(detail, "Label4", "Ö.İ.V.  :");
  CurrencyEdit1 = amountBox(detail, "CurrencyEdit1");
  Label5 = makeLabel(detail, "Label5", "K.D.V.   :");
  CurrencyEdit3 = amountBox(detail, "CurrencyEdit3");
  Label6 = makeLabel(detail, "Label6", "Genel Toplam:");
  CurrencyEdit2 = amountBox(detail, "CurrencyEdit2");
  Label7 = makeLabel(detail, "Label7", "Fatura Tutarı :");
  CurrencyEdit4 = amountBox(detail, "CurrencyEdit4");

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Custom, "Faturayı Yazdır");
  BitBtn3 = makeBitBtn(this, "BitBtn3", BitBtnKind::Custom, "Faturayı Kaydet");
  // The Close kind closes the window on its own; only the two custom buttons need handlers.
  BitBtn2 = makeBitBtn(this, "BitBtn2", BitBtnKind::Close);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });

  auto *head = new QHBoxLayout;
  head->addWidget(Label1);
  head->addWidget(DateEdit1);
  head->addSpacing(12);
  head->addWidget(Label2);
  head->addWidget(Edit2);
  head->addSpacing(12);
  head->addWidget(CheckGroup1);
  head->addStretch();
  head->addWidget(DBNavigator1);

  auto *amounts = new QFormLayout;
  amounts->addRow(Label4, CurrencyEdit1);
  amounts->addRow(Label5, CurrencyEdit3);
  amounts->addRow(Label6, CurrencyEdit2);
  amounts->addRow(Label7, CurrencyEdit4);
  auto *description = new QHBoxLayout;
  description->addWidget(Label3, 0, Qt::AlignTop);
  description->addWidget(Edit3, 1, Qt::AlignTop);
  auto *under = new QHBoxLayout;
  under->addLayout(description, 1);
  under->addSpacing(24);
  under->addLayout(amounts);
  auto *detailLay = new QVBoxLayout(detail);
  detailLay->addWidget(RxDBGrid1, 1);
  detailLay->addLayout(under);

  auto *buttons = new QHBoxLayout;
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn3);
  buttons->addStretch();
  buttons->addWidget(BitBtn2);

  auto *lay = new QVBoxLayout(this);
  // The search panel and the lines group share the spare height two to three.
  lay->addWidget(cariarama, 2);
  lay->addLayout(head);
  lay->addWidget(detail, 3);
  lay->addLayout(buttons);

  // The name column's drop-down keeps the reference table on the row of the name it shows.
  connect(RxMemoryData1, &DataSet::currentChanged, this, [this] { lineMoved(); });
  // A reset of the rows counts as a move, so shownName_ is refreshed after a reload as well.
  connect(RxMemoryData1, &DataSet::rowsReset, this, [this] { lineMoved(); });
  // A change to the current row's values is compared with shownName_ to tell a picked name from a
  // move.
  connect(RxMemoryData1, &DataSet::rowChanged, this, [this] { lineChanged(); });

  // The focus starts on the search panel's first option.
  if (QRadioButton *first = RadioGroup1->button(0))
    first->setFocus();
}

// The four line columns, titled from tur.titles (a missing title reads as the empty text); names
// are the choices of the name column's drop-down.
QVector<GridColumn> Tfaturakesmetemel::lineColumns(const QStringList &names) const {
  return {
      GridColumn(tur.lineNameField, tur.titles.value(0), 200, names),
      GridColumn("adet", tur.titles.value(1), 80),
      GridColumn("fiyat", tur.titles.value(2), 120),
      GridColumn("toplam", tur.titles.value(3), 120),
  };
}

void Tfaturakesmetemel::FormShow() {
  // The connection settings must be applied before any dataset opens; an EConnectError here makes
  // the window close once its box has been read.
  ApplyConnectionSettings(*ZConnection1);
  cariarama->open();
  ZTable1->open();
  // The drop-down offers the reference table's names in its own order.
  QStringList names;
  const int col = ZTable1->fieldIndex(tur.referenceName);
  // A missing name column (col < 0) leaves the drop-down without choices instead of failing.
  for (int r = 0; col >= 0 && r < ZTable1->rowCount(); ++r)
    names << ZTable1->rowValue(r, col).toString();
  RxDBGrid1->setColumns(lineColumns(names));
  // Both taxes start ticked.
  CheckGroup1->setChecked(kKdv, true);
  CheckGroup1->setChecked(kOiv, true);
  // Starts a first line so that the operator can type at once.
  RxMemoryData1->insert();
}

// ---------------------------------------------------------------- the name drop-down

QString Tfaturakesmetemel::lineName() const {
  // An inactive dataset, no current row or a null cell each give the empty name.
  if (!RxMemoryData1->active() || RxMemoryData1->recNo() < 0)
    return {};
  const int col = RxMemoryData1->fieldIndex(tur.lineNameField);
  const QVariant v = RxMemoryData1->rowValue(RxMemoryData1->recNo(), col);
  return v.isNull() ? QString() : v.toString();
}

// Makes the first reference row whose name equals name exactly the current one; an unknown or
// empty name, or a closed table, leaves the current row where it was.
void Tfaturakesmetemel::locateReference(const QString &name) {
  if (!ZTable1->active() || name.isEmpty())
    return;
  const int col = ZTable1->fieldIndex(tur.referenceName);
  for (int r = 0; col >= 0 && r < ZTable1->rowCount(); ++r)
    if (ZTable1->rowValue(r, col).toString() == name) {
      ZTable1->setRecNo(r);
      return;
    }
}

void Tfaturakesmetemel::lineMoved() {
  // A move only records the new line's name; the reference table follows it only once a name has
  // been picked, so before that the first reference row stays current.
  shownName_ = lineName();
  if (dropDownUsed_)
    guarded([this] { locateReference(shownName_); });
}

void Tfaturakesmetemel::lineChanged() {
  const QString name = lineName();
  // Same name as last seen: the change touched another field, so the reference row is left alone.
  if (name == shownName_)
    return;
  // A name written into the line: picked in the name column.
  shownName_ = name;
  dropDownUsed_ = true;
  guarded([this] { locateReference(shownName_); });
}

qint64 Tfaturakesmetemel::referenceId() const {
  if (!ZTable1->active() || ZTable1->isEmpty() || ZTable1->recNo() < 0)
    return 0;
  // The id column of the current reference row; 0 means there is no usable row.
  return ZTable1->fieldByName("id").asLargeInt();
}

// The id a line is saved with. A nameless line takes the reference row the name column's
// drop-down made current (the first row before any pick); a named line takes the row of that
// name. A line that would name nothing real is refused: it would be saved with an id no row
// has, and print with neither its name nor the invoice's heading.
qint64 Tfaturakesmetemel::lineReferenceId(const QString &name) {
  const int col = ZTable1->fieldIndex(tur.referenceName);
  const auto currentName = [&] { return ZTable1->rowValue(ZTable1->recNo(), col).toString(); };
  // Checked first, so an empty reference table refuses every line, named or not.
  if (referenceId() == 0)
    throw EConvertError(QStringLiteral("Tanımlı %1 yok! Fatura satırı ancak tanımlı bir %1 için girilebilir; önce "
                                       "%1 tanımlayınız.")
                            .arg(tur.referenceNoun));
  // Example: the current reference row is named A and the line names B; locateReference moves to
  // B's row if there is one, otherwise the line is refused and the reference row stays on A.
  if (!name.isEmpty() && currentName() != name) {
    locateReference(name);
    if (currentName() != name)
      throw EConvertError(QStringLiteral("\"%1\" adlı bir %2 yok! Satırın adını listeden seçiniz.")
                              .arg(name, tur.referenceNoun));
  }
  // The id of the row now current, which for a named line is the row of its name.
  return referenceId();
}

// ---------------------------------------------------------------- lines and totals

// The line totals held, leaving out row `skipRow` (the one being typed, new or changed).
QVector<Amount> Tfaturakesmetemel::lineTotals(int skipRow) {
  // Reads each stored row's toplam; with skipRow = -1 (the default) no row is left out.
  const int col = RxMemoryData1->fieldIndex("toplam");
  QVector<Amount> totals;
  for (int r = 0; r < RxMemoryData1->rowCount(); ++r)
    if (r != skipRow)
      totals << amountAt(*RxMemoryData1, r, col);
  return totals;
}

// The four amounts of these lines with the taxes ticked now. Each line's tax is rounded to four
// decimals before it is added; the invoice total adds the three amounts at two decimals, as
// their boxes will hold them. Throws EConvertError when an amount does not fit.
Tfaturakesmetemel::Totals Tfaturakesmetemel::totalsOf(const QVector<Amount> &lines) const {
  // The ticks are read at each call, so unticking a tax changes the totals only when they are next
  // computed.
  const bool kdv = CheckGroup1->checked(kKdv), oiv = CheckGroup1->checked(kOiv);
  // The rates are read anew from tarvglobals on every call.
  const qint32 kdvrate = tarvglobals::kdvrate, oivrate = tarvglobals::oivrate;
  Totals t;
  try {
    for (const Amount &line : lines) {
      if (kdv)
        t.kdv += line.percent(kdvrate);
      if (oiv)
        t.oiv += line.percent(oivrate);
      // The sum of the lines keeps its full precision; only the invoice total rounds.
      t.sum += line;
    }
    // Rounds each amount to two decimals, a half going away from zero, as the boxes do; for
    // example 0.125 becomes 0.13 and -0.125 becomes -0.13.
    const auto boxed = [](Amount a) { return a.rounded(2, Amount::Rounding::HalfAwayFromZero); };
    t.invoice = boxed(t.oiv) + boxed(t.sum) + boxed(t.kdv);
  } catch (const EConvertError &) {
    throw EConvertError(QStringLiteral("Tutar çok büyük: bu satırla faturanın toplamları hesaplanamıyor. Adet ya "
                                       "da fiyatı küçültünüz."));
  }
  return t;
}

void Tfaturakesmetemel::showTotals(const Totals &t) {
  CurrencyEdit3->setValue(t.kdv);
  CurrencyEdit1->setValue(t.oiv);
  CurrencyEdit2->setValue(t.sum);
  // The invoice total adds the amounts as the boxes hold them.
  CurrencyEdit4->setValue(CurrencyEdit1->value() + CurrencyEdit2->value() + CurrencyEdit3->value());
}

void Tfaturakesmetemel::RxMemoryData1BeforePost(DataSet &ds) {
  // The reference id is resolved first, so an unknown or missing reference refuses the line before
  // anything else is computed.
  const qint64 id = lineReferenceId(ds.fieldByName(tur.lineNameField).asString());
  const Amount price = ds.fieldByName("fiyat").asAmount();
  const qint32 quantity = ds.fieldByName("adet").asInteger();
  Amount total;
  try {
    // Example: fiyat 12.50 and adet 3 give toplam 37.50; a product too large for Amount is refused
    // with its own message.
    total = price.mulInt(quantity);
  } catch (const EConvertError &) {
    throw EConvertError(QStringLiteral("Tutar çok büyük: adet ile fiyatın çarpımı hesaplanamıyor. Adet ya da fiyatı "
                                       "küçültünüz."));
  }
  // The line is only taken when the invoice's totals with it can be computed, so that the
  // boxes always hold the totals of the lines held.
  QVector<Amount> lines = lineTotals(ds.recNo());
  // lineTotals left out this row's stored toplam, which for a changed line is its old one; the new
  // total takes its place, so the line is not counted twice.
  lines << total;
  // Called only so that it throws when the totals would overflow; the result is discarded, and the
  // boxes change after the post.
  totalsOf(lines);
  // The fields are set only after every check has passed, so a refused line gets neither of them.
  ds.fieldByName(tur.lineIdField).setInteger(id);
  ds.fieldByName("toplam").setAmount(total);
}

void Tfaturakesmetemel::RxMemoryData1AfterPost(DataSet &ds) {
  // Totals over every stored line, the one just posted included.
  showTotals(totalsOf(lineTotals()));
  // Moves to the last line after each post.
  ds.last();
}

// ---------------------------------------------------------------- save

void Tfaturakesmetemel::BitBtn3Click() {
  // Errors that escape the save go to guarded, which shows them in the default error box.
  guarded([this] { faturakaydet(); });
}

void Tfaturakesmetemel::faturakaydet() {
  using faturaortak::invoiceNumber;
  // The checks run before anything is written: the number, the date, then at least one line.
  if (Edit2->text().isEmpty()) {
    showMessage("Fatura no alanı boş olmaz!");
    return;
  }
  if (!DateEdit1->hasDate()) {
    showMessage("Tarih alanı boş olmaz!");
    return;
  }
  // A line still being typed is posted (an untouched new one is dropped); a line refused there
  // stops the save.
  RxMemoryData1->first();
  // Counted after first(), so an untouched new line dropped there does not count.
  if (RxMemoryData1->rowCount() == 0) {
    showMessage("Faturada satır yok! Kaydetmeden önce en az bir satır giriniz.");
    return;
  }
  // The totals written are those of the lines held and the taxes ticked now, whatever was
  // deleted or ticked since the last line was posted.
  showTotals(totalsOf(lineTotals()));

  // The date is bound as the SQL date text that tarvglobals::SqlDateText gives.
  const QString tarih = tarvglobals::SqlDateText(DateEdit1->dateValue());
  // Reuses ZQuery1 for every statement, replacing its SQL and its parameters each time.
  auto run = [this](const QString &sql, const QVariantList &params) {
    ZQuery1->setSql(sql);
    ZQuery1->setParams(params);
    ZQuery1->execSql();
  };

  // The line rows: unit price and quantity.
  const QString lineSql = QStringLiteral("insert into tarvfaturalar (tarih, carihesapid, faturano, %1, adet, tutar, "
                                         "turu) values (?, ?, ?, ?, ?, ?, ?)")
                              .arg(tur.lineIdField);
  // One row per line, keyed by date, customer, invoice number and the line's reference id, with
  // the unit price written as tutar at four decimals; the first failure is reported and ends the
  // save.
  for (int r = 0; r < RxMemoryData1->rowCount(); ++r) {
    try {
      RxMemoryData1->setRecNo(r);
      run(lineSql, {tarih, cariarama->currentCustomerId(), invoiceNumber(Edit2->text()),
                    RxMemoryData1->fieldByName(tur.lineIdField).asLargeInt(),
                    RxMemoryData1->fieldByName("adet").asInteger(),
                    RxMemoryData1->fieldByName("fiyat").asAmount().toString(4), tur.lineKind});
    } catch (...) {
      ReportOperationError(std::current_exception(), "Fatura Bilgleri yazılamadı!!!");
      return;
    }
  }

  const QString taxSql =
      QStringLiteral("insert into tarvfaturalar (tarih, carihesapid, faturano, tutar, turu) values (?, ?, ?, ?, ?)");
  // A tax row is written only for a ticked tax, with the amount its box holds.
  if (CheckGroup1->checked(kKdv)) {
    try {
      run(taxSql, {tarih, cariarama->currentCustomerId(), invoiceNumber(Edit2->text()),
                   CurrencyEdit3->value().toString(4), QStringLiteral("kdv")});
    } catch (...) {
      ReportOperationError(std::current_exception(), "Fatura KDV degeri yazılamadı!!!");
      return;
    }
  }
  if (CheckGroup1->checked(kOiv)) {
    try {
      run(taxSql, {tarih, cariarama->currentCustomerId(), invoiceNumber(Edit2->text()),
                   CurrencyEdit1->value().toString(4), QStringLiteral("oiv")});
    } catch (...) {
      ReportOperationError(std::current_exception(), QString());
      return;
    }
  }

  // The header row.
  try {
    QString description = Edit3->text();
    // A null text is replaced by an empty one, so the bound description is a text value and not a
    // null one.
    if (description.isNull())
      description = QStringLiteral("");
    // The header row carries the invoice total from CurrencyEdit4 and the description.
    run(QStringLiteral("insert into tarvfaturalar (tarih, carihesapid, faturano, tutar, aciklama, turu) "
                       "values (?, ?, ?, ?, ?, ?)"),
        {tarih, cariarama->currentCustomerId(), invoiceNumber(Edit2->text()), CurrencyEdit4->value().toString(4),
         description, QStringLiteral("fatura")});
  } catch (...) {
    ReportOperationError(std::current_exception(), QString());
    return;
  }

  // The debit posting in the customer's current account.
  try {
    // The debit posting uses the same invoice total as the header row.
    run(QStringLiteral("insert into tarvcarihareket (carihesapid, faturano, tarih, hareketturu, borcalacak, tutar) "
                       "values (?, ?, ?, ?, ?, ?)"),
        {cariarama->currentCustomerId(), invoiceNumber(Edit2->text()), tarih, QStringLiteral("Fatura"),
         QStringLiteral("borc"), CurrencyEdit4->value().toString(4)});
  } catch (...) {
    ReportOperationError(std::current_exception(), "Fatura Cari Hesaba Geçirilemedi!");
    return;
  }

  // Reached only when every insert has succeeded.
  showMessage("Fatura kayıt edilmiştir");
}

// ---------------------------------------------------------------- print

void Tfaturakesmetemel::BitBtn1Click() {
  guarded([this] { faturayazdir(); });
}

void Tfaturakesmetemel::faturayazdir() {
  // Only the number is needed: the invoice is read back from the database by it, not taken from
  // the window's lines.
  if (Edit2->text().isEmpty()) {
    showMessage("Fatura no alanı boş olmaz!");
    return;
  }
  // Prints the rows of this FaturaTuru's line kind, with their names from tur.referenceTable and
  // the description, on the template tur.templateName.
  faturaortak::InvoicePrint how;
  how.lineKinds = QStringList{tur.lineKind};
  how.withDescription = true;
  how.detailSql = faturaortak::detailStatement(tur.lineIdField, tur.referenceTable, tur.referenceName);
  how.detailKinds = QStringList{tur.lineKind};
  how.templateName = tur.templateName;
  faturaortak::printInvoice(how, faturaortak::invoiceNumber(Edit2->text()), ZReadOnlyQuery1, RxMemoryData2, frReport1);
}
