#include "invoicing/invoiceentryform.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include <optional>

#include "core/tarvglobals.h"
#include "frame/dialogs.h"
#include "frame/errors.h"
#include "frame/lostcommit.h"
#include "invoicing/invoicecommon.h"

using namespace frame;

namespace {

// The items of the tax choice.
constexpr int kKdv = 0;
constexpr int kOiv = 1;

// The sentence of a failed save before the tax rows: the start and the line rows.
const QString kLineRowsSentence = QStringLiteral("Fatura Bilgleri yazılamadı!!!");

Amount amountAt(DataSet &ds, int row, int col) {
  const QVariant v = ds.rowValue(row, col);
  if (v.isNull())
    return {};
  const auto a = Amount::parse(v.toString());
  return a ? *a : Amount();
}

CurrencyEdit *amountBox(QWidget *parent, const QString &name) {
  auto *e = new CurrencyEdit(parent, name);
  e->setReadOnly(true);
  // The box keeps two decimals, a half going away from zero, and shows a bare "0" for zero.
  e->setRounding(Amount::Rounding::HalfAwayFromZero);
  e->setZeroText(QStringLiteral("0"));
  e->setValue(Amount());
  return e;
}

} // namespace

InvoiceEntryForm::InvoiceEntryForm(const InvoiceKind &t, QWidget *parent) : CustomerWindow(parent), kind(t) {
  setObjectName(kind.objectName);
  setWindowTitle(kind.caption);
  setDialogBorder(kind.size.width(), kind.size.height());

  // The controls are created in the order Tab walks them.
  createDataSets();
  createInvoiceHeader();
  createInvoiceDetail();
  createButtons();
  layOut();

  // The name column's drop-down keeps the reference table on the row of the name it shows.
  connect(invoiceLines, &DataSet::currentChanged, this, [this] { lineMoved(); });
  connect(invoiceLines, &DataSet::rowsReset, this, [this] { lineMoved(); });
  connect(invoiceLines, &DataSet::rowChanged, this, [this] { lineChanged(); });

  focusFirstSearchMode();
}

void InvoiceEntryForm::createDataSets() {
  connection = new Connection(this, "connection");
  createCustomerSearch(connection);

  references = new Table(this, connection, "references");
  references->setTableName(kind.referenceTable);
  references->setReadOnly(true);
  saveStatement = new Query(this, connection, "saveStatement");

  createInvoiceLines();

  printStatement = new ReadOnlyQuery(this, connection, "printStatement");
  printTotals = invoicecommon::createTotalsDataSet(this, true);
  report = new Report(this, "report");
  report->setTitle("Rapor");
}

void InvoiceEntryForm::createInvoiceLines() {
  invoiceLines = new MemDataSet(this, "invoiceLines");
  for (const QString &f : kind.fieldOrder) {
    if (f == kind.lineIdField)
      invoiceLines->addField(f, FieldKind::Integer);
    else if (f == QLatin1String("adet"))
      invoiceLines->addIntegerField(f, 32); // tarvfaturalar.adet is an INT
    else if (f == kind.lineNameField)
      invoiceLines->addField(f, FieldKind::Text, 30);
    else
      invoiceLines->addField(f, FieldKind::Amount);
  }
  invoiceLines->beforePost = [this](DataSet &ds) { completeLine(ds); };
  invoiceLines->afterPost = [this](DataSet &ds) { linePosted(ds); };
  invoiceLines->open();
}

void InvoiceEntryForm::createInvoiceHeader() {
  dateLabel = makeLabel(this, "dateLabel", "Fatura Tarihi :");
  dateBox = new DateEdit(this, "dateBox");
  dateBox->setDisplayFormat("dd/MM/yyyy");
  numberLabel = makeLabel(this, "numberLabel", "Fatura No :");
  numberBox = new QLineEdit(this);
  numberBox->setObjectName("numberBox");
  taxes = new CheckGroup(this, "taxes", "Vergiler");
  taxes->setItems({"KDV", "ÖİV"});
  taxes->setColumns(2);
  lineNavigator = new DBNavigator(this, "lineNavigator");
  lineNavigator->setDataSet(invoiceLines);
  lineNavigator->setVisibleButtons({NavButton::Insert, NavButton::Delete, NavButton::Post, NavButton::Refresh});
}

void InvoiceEntryForm::createInvoiceDetail() {
  invoiceDetail = new QGroupBox("Fatura Detayı", this);
  invoiceDetail->setObjectName("invoiceDetail");
  lineGrid = new DBGrid(invoiceDetail, "lineGrid");
  lineGrid->setDataSet(invoiceLines);
  lineGrid->setColumns(lineColumns({}));
  lineGrid->setAlternateSilver(true);
  lineGrid->setColumnChooserAndFind(true);
  lineGrid->setDropUntouchedRowOnExit(true);
  lineGrid->horizontalHeader()->setSectionsMovable(true);
  lineGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  lineGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  QPalette p = lineGrid->palette();
  p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
  p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
  lineGrid->setPalette(p);

  descriptionLabel = makeLabel(invoiceDetail, "descriptionLabel", "Açıklama :");
  descriptionBox = new QLineEdit(invoiceDetail);
  descriptionBox->setObjectName("descriptionBox");
  oivLabel = makeLabel(invoiceDetail, "oivLabel", "Ö.İ.V.  :");
  oivBox = amountBox(invoiceDetail, "oivBox");
  kdvLabel = makeLabel(invoiceDetail, "kdvLabel", "K.D.V.   :");
  kdvBox = amountBox(invoiceDetail, "kdvBox");
  linesTotalLabel = makeLabel(invoiceDetail, "linesTotalLabel", "Genel Toplam:");
  linesTotalBox = amountBox(invoiceDetail, "linesTotalBox");
  invoiceTotalLabel = makeLabel(invoiceDetail, "invoiceTotalLabel", "Fatura Tutarı :");
  invoiceTotalBox = amountBox(invoiceDetail, "invoiceTotalBox");
}

void InvoiceEntryForm::createButtons() {
  printButton = makeBitBtn(this, "printButton", BitBtnKind::Custom, "Faturayı Yazdır");
  saveButton = makeBitBtn(this, "saveButton", BitBtnKind::Custom, "Faturayı Kaydet");
  closeButton = makeBitBtn(this, "closeButton", BitBtnKind::Close);
  connect(printButton, &QPushButton::clicked, this, [this] { printInvoice(); });
  connect(saveButton, &QPushButton::clicked, this, [this] { saveInvoice(); });
}

void InvoiceEntryForm::layOut() {
  auto *head = new QHBoxLayout;
  head->addWidget(dateLabel);
  head->addWidget(dateBox);
  head->addSpacing(12);
  head->addWidget(numberLabel);
  head->addWidget(numberBox);
  head->addSpacing(12);
  head->addWidget(taxes);
  head->addStretch();
  head->addWidget(lineNavigator);

  auto *amounts = new QFormLayout;
  amounts->addRow(oivLabel, oivBox);
  amounts->addRow(kdvLabel, kdvBox);
  amounts->addRow(linesTotalLabel, linesTotalBox);
  amounts->addRow(invoiceTotalLabel, invoiceTotalBox);
  auto *description = new QHBoxLayout;
  description->addWidget(descriptionLabel, 0, Qt::AlignTop);
  description->addWidget(descriptionBox, 1, Qt::AlignTop);
  auto *under = new QHBoxLayout;
  under->addLayout(description, 1);
  under->addSpacing(24);
  under->addLayout(amounts);
  auto *detailLay = new QVBoxLayout(invoiceDetail);
  detailLay->addWidget(lineGrid, 1);
  detailLay->addLayout(under);

  auto *buttons = new QHBoxLayout;
  buttons->addWidget(printButton);
  buttons->addWidget(saveButton);
  buttons->addStretch();
  buttons->addWidget(closeButton);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(customerSearch, 2);
  lay->addLayout(head);
  lay->addWidget(invoiceDetail, 3);
  lay->addLayout(buttons);
}

QVector<GridColumn> InvoiceEntryForm::lineColumns(const QStringList &names) const {
  return {
      GridColumn(kind.lineNameField, kind.titles.value(0), 200, names),
      GridColumn("adet", kind.titles.value(1), 80),
      GridColumn("fiyat", kind.titles.value(2), 120),
      GridColumn("toplam", kind.titles.value(3), 120),
  };
}

void InvoiceEntryForm::FormShow() {
  ApplyConnectionSettings(*connection);
  customerSearch->open();
  references->open();
  // The drop-down offers the reference table's names in its own order.
  QStringList names;
  const int col = references->fieldIndex(kind.referenceName);
  for (int r = 0; col >= 0 && r < references->rowCount(); ++r)
    names << references->rowValue(r, col).toString();
  lineGrid->setColumns(lineColumns(names));
  taxes->setChecked(kKdv, true);
  taxes->setChecked(kOiv, true);
  invoiceLines->insert();
  // The description box holds what its column holds, in whole characters.
  limitText(descriptionBox, connection->textColumnLimits("tarvfaturalar").value("aciklama"));
}

// ---------------------------------------------------------------- the name drop-down

QString InvoiceEntryForm::lineName() const {
  if (!invoiceLines->active() || invoiceLines->recNo() < 0)
    return {};
  const int col = invoiceLines->fieldIndex(kind.lineNameField);
  const QVariant v = invoiceLines->rowValue(invoiceLines->recNo(), col);
  return v.isNull() ? QString() : v.toString();
}

void InvoiceEntryForm::locateReference(const QString &name) {
  if (!references->active() || name.isEmpty())
    return;
  // One bounded statement finds the row by its name wherever it stands in the table, instead
  // of reading page after page up to it (or through all of them for a name that is not there).
  const int row = references->findRow({kind.referenceName}, name, true, -1);
  if (row >= 0)
    references->setRecNo(row);
}

void InvoiceEntryForm::lineMoved() {
  shownName_ = lineName();
  if (dropDownUsed_)
    guarded([this] { locateReference(shownName_); });
}

void InvoiceEntryForm::lineChanged() {
  const QString name = lineName();
  if (name == shownName_)
    return;
  // A name written into the line: picked in the name column.
  shownName_ = name;
  dropDownUsed_ = true;
  guarded([this] { locateReference(shownName_); });
}

qint64 InvoiceEntryForm::referenceId() const {
  if (!references->active() || references->isEmpty() || references->recNo() < 0)
    return 0;
  return references->fieldByName("id").asLargeInt();
}

// The id a line is saved with. A nameless line takes the reference row the name column's
// drop-down made current (the first row before any pick); a named line takes the row of that
// name. A line that would name nothing real is refused: it would be saved with an id no row
// has, and print with neither its name nor the invoice's heading.
qint64 InvoiceEntryForm::lineReferenceId(const QString &name) {
  const int col = references->fieldIndex(kind.referenceName);
  const auto currentName = [&] { return references->rowValue(references->recNo(), col).toString(); };
  if (referenceId() == 0)
    throw EConvertError(QStringLiteral("Tanımlı %1 yok! Fatura satırı ancak tanımlı bir %1 için girilebilir; önce "
                                       "%1 tanımlayınız.")
                            .arg(kind.referenceNoun));
  if (!name.isEmpty() && currentName() != name) {
    locateReference(name);
    if (currentName() != name)
      throw EConvertError(QStringLiteral("\"%1\" adlı bir %2 yok! Satırın adını listeden seçiniz.")
                              .arg(name, kind.referenceNoun));
  }
  return referenceId();
}

// ---------------------------------------------------------------- lines and totals

// The line totals held, leaving out row `skipRow` (the one being typed, new or changed).
QVector<Amount> InvoiceEntryForm::lineTotals(int skipRow) {
  const int col = invoiceLines->fieldIndex("toplam");
  QVector<Amount> totals;
  for (int r = 0; r < invoiceLines->rowCount(); ++r)
    if (r != skipRow)
      totals << amountAt(*invoiceLines, r, col);
  return totals;
}

// The four amounts of these lines with the taxes ticked now. Each line's tax is rounded to four
// decimals before it is added; the invoice total adds the three amounts at two decimals, as
// their boxes will hold them. Throws EConvertError when an amount does not fit.
InvoiceEntryForm::Totals InvoiceEntryForm::totalsOf(const QVector<Amount> &lines) const {
  const bool kdv = taxes->checked(kKdv), oiv = taxes->checked(kOiv);
  const qint32 kdvrate = tarvglobals::kdvrate, oivrate = tarvglobals::oivrate;
  Totals t;
  try {
    for (const Amount &line : lines) {
      if (kdv)
        t.kdv += line.percent(kdvrate);
      if (oiv)
        t.oiv += line.percent(oivrate);
      t.sum += line;
    }
    t.invoice = invoicecommon::boxedAmount(t.oiv) + invoicecommon::boxedAmount(t.sum) + invoicecommon::boxedAmount(t.kdv);
  } catch (const EConvertError &) {
    throw EConvertError(QStringLiteral("Tutar çok büyük: bu satırla faturanın toplamları hesaplanamıyor. Adet ya "
                                       "da fiyatı küçültünüz."));
  }
  return t;
}

void InvoiceEntryForm::showTotals(const Totals &t) {
  kdvBox->setValue(t.kdv);
  oivBox->setValue(t.oiv);
  linesTotalBox->setValue(t.sum);
  // The invoice total adds the amounts as the boxes hold them (totalsOf rounds them so).
  invoiceTotalBox->setValue(t.invoice);
}

void InvoiceEntryForm::completeLine(DataSet &ds) {
  const qint64 id = lineReferenceId(ds.fieldByName(kind.lineNameField).asString());
  const Amount price = ds.fieldByName("fiyat").asAmount();
  const qint32 quantity = ds.fieldByName("adet").asInteger();
  Amount total;
  try {
    total = price.mulInt(quantity);
  } catch (const EConvertError &) {
    throw EConvertError(QStringLiteral("Tutar çok büyük: adet ile fiyatın çarpımı hesaplanamıyor. Adet ya da fiyatı "
                                       "küçültünüz."));
  }
  // The line is only taken when the invoice's totals with it can be computed, so that the
  // boxes always hold the totals of the lines held.
  QVector<Amount> lines = lineTotals(ds.recNo());
  lines << total;
  totalsOf(lines);
  ds.fieldByName(kind.lineIdField).setInteger(id);
  ds.fieldByName("toplam").setAmount(total);
}

void InvoiceEntryForm::linePosted(DataSet &ds) {
  showTotals(totalsOf(lineTotals()));
  ds.last();
}

// ---------------------------------------------------------------- save

void InvoiceEntryForm::saveInvoice() {
  guarded([this] {
    if (!readyToSave())
      return;
    // The totals written are those of the lines held and the taxes ticked now, whatever was
    // deleted or ticked since the last line was posted.
    showTotals(totalsOf(lineTotals()));
    const QString tarih = tarvglobals::SqlDateText(dateBox->dateValue());

    // The rows of the invoice (lines, taxes, header) and its posting commit together or not at
    // all: a step that fails leaves nothing of the invoice, and pressing the button again
    // writes it once, whole. The transaction is rolled back on every way out before its
    // commit, and before a box is shown, so that no row stays locked while the operator reads
    // it. A save that meets another operator's write of the same rows at the same moment (a
    // deadlock, or a cluster's failed certification) is rolled back whole by the server, and
    // runs once more: where the other save took the number, that run refuses it as taken.
    std::optional<qint64> numberHeld;
    bool committed = false;
    const bool saved = runOperation([&] {
      runAgainOnConflict([&] { writeInvoice(tarih, numberHeld, committed); }, [&] {
        // Met again: where another invoice holds the number now (waiting for a save that
        // holds it uncommitted), the number is refused as taken.
        const qint64 number = invoicecommon::invoiceNumber(numberBox->text());
        if (connection->scalar(QStringLiteral("select id from tarvfaturanolari where faturano = ? lock in share mode"),
                               {number})
                .isNull())
          return false;
        numberHeld = number;
        return true;
      });
    });
    if (numberHeld) {
      // The number of the save whose outcome was not known: where its rows stand, it is that
      // save which holds the number, and the operator is told so.
      bool heldBySave = false;
      if (uncertainSave_ && uncertainSave_->number == *numberHeld) {
        heldBySave = savedRowsStand(*uncertainSave_);
        uncertainSave_.reset();
      }
      if (heldBySave)
        showMessage(QStringLiteral("%1 numaralı fatura zaten kayıtlı: bağlantının kesildiği kayıtta eksiksiz "
                                   "yazılmış. Fatura yeniden kaydedilmedi.")
                        .arg(*numberHeld));
      else
        showMessage(QStringLiteral("%1 numaralı bir fatura zaten kayıtlı! Fatura kaydedilmedi; başka bir fatura no "
                                   "giriniz.")
                        .arg(*numberHeld));
    } else if (saved && committed) {
      showMessage("Fatura kayıt edilmiştir");
    } else if (saved) {
      showMessage(QStringLiteral("Fatura kaydedilmedi: veritabanı sunucusuyla bağlantı kayıt onaylanırken kesildi ve "
                                 "faturanın hiçbir satırı yazılmamış. Faturayı yeniden kaydedebilirsiniz."));
    }
  });
}

void InvoiceEntryForm::writeInvoice(const QString &tarih, std::optional<qint64> &numberHeld, bool &committed) {
  std::optional<Transaction> transaction;
  runStep(kLineRowsSentence, [&] { transaction.emplace(*connection); });
  writeLineRows(tarih);
  writeTaxRows(tarih);
  const std::optional<SavedRows> headerWritten = writeHeaderRow(tarih);
  if (!headerWritten) {
    numberHeld = invoicecommon::invoiceNumber(numberBox->text());
    return;
  }
  const SavedRows &written = *headerWritten;
  runStep("Fatura Cari Hesaba Geçirilemedi!", [&] { writeDebitPosting(tarih); });
  // Where the commit's answer is lost, a new session reads whether the header and the
  // number stand: the whole invoice stands with them, or none of it. Where the server
  // cannot be reached for that, the invoice is remembered for the next save.
  committed = commitOrReadBack(
      *transaction, StepFailure{.sentence = QStringLiteral("Fatura Cari Hesaba Geçirilemedi! Fatura kaydedilmedi.")},
      StepFailure{.sentence = QStringLiteral("%1 numaralı faturanın kaydedilip kaydedilmediği bilinmiyor: veritabanı "
                                             "sunucusuyla bağlantı kayıt onaylanırken kesildi ve sunucuya yeniden "
                                             "ulaşılamadı. Sunucuya ulaşılınca faturayı yeniden kaydediniz: "
                                             "kaydedilmişse \"zaten kayıtlı\" denir ve bir daha yazılmaz, "
                                             "kaydedilmemişse bir kez, eksiksiz yazılır.")
                                  .arg(written.number)},
      [&] {
        uncertainSave_ = written;
        const bool stands = savedRowsStand(written);
        uncertainSave_.reset();
        return stands;
      });
}

bool InvoiceEntryForm::readyToSave() {
  if (numberBox->text().isEmpty()) {
    showMessage("Fatura no alanı boş olmaz!");
    return false;
  }
  if (dateBox->isBlank()) {
    showMessage("Tarih alanı boş olmaz!");
    return false;
  }
  // A date typed but not whole, or naming no day (31/02/2026), is the operator's to correct:
  // no other day is put on the invoice in its place.
  if (!dateBox->hasDate()) {
    showMessage(QStringLiteral("%1 geçerli bir tarih değil! Fatura tarihini düzeltiniz.").arg(dateBox->displayText()));
    return false;
  }
  // A line still being typed is posted (an untouched new one is dropped); a line refused there
  // stops the save.
  invoiceLines->first();
  if (invoiceLines->rowCount() == 0) {
    showMessage("Faturada satır yok! Kaydetmeden önce en az bir satır giriniz.");
    return false;
  }
  return true;
}

int InvoiceEntryForm::runSaveStatement(const QString &sql, const QVariantList &params) {
  saveStatement->setSql(sql);
  saveStatement->setParams(params);
  return saveStatement->execSql();
}

qint64 InvoiceEntryForm::runSaveInsert(const QString &sql, const QVariantList &params) {
  saveStatement->setSql(sql);
  saveStatement->setParams(params);
  return saveStatement->execInsert();
}

void InvoiceEntryForm::writeLineRows(const QString &tarih) {
  // Each line's unit price and quantity.
  const QString lineSql = QStringLiteral("insert into tarvfaturalar (tarih, carihesapid, faturano, %1, adet, tutar, "
                                         "turu) values (?, ?, ?, ?, ?, ?, ?)")
                              .arg(kind.lineIdField);
  for (int r = 0; r < invoiceLines->rowCount(); ++r)
    runStep(kLineRowsSentence, [&] {
      invoiceLines->setRecNo(r);
      runSaveStatement(lineSql, {tarih, customerSearch->currentCustomerId(), invoicecommon::invoiceNumber(numberBox->text()),
                                 invoiceLines->fieldByName(kind.lineIdField).asLargeInt(),
                                 invoiceLines->fieldByName("adet").asInteger(),
                                 invoiceLines->fieldByName("fiyat").asAmount().toString(4), kind.lineKind});
    });
}

void InvoiceEntryForm::writeTaxRows(const QString &tarih) {
  const QString taxSql =
      QStringLiteral("insert into tarvfaturalar (tarih, carihesapid, faturano, tutar, turu) values (?, ?, ?, ?, ?)");
  if (taxes->checked(kKdv))
    runStep("Fatura KDV degeri yazılamadı!!!", [&] {
      runSaveStatement(taxSql, {tarih, customerSearch->currentCustomerId(), invoicecommon::invoiceNumber(numberBox->text()),
                                kdvBox->value().toString(4), QStringLiteral("kdv")});
    });
  if (taxes->checked(kOiv))
    runStep(QString(), [&] {
      runSaveStatement(taxSql, {tarih, customerSearch->currentCustomerId(), invoicecommon::invoiceNumber(numberBox->text()),
                                oivBox->value().toString(4), QStringLiteral("oiv")});
    });
}

std::optional<InvoiceEntryForm::SavedRows> InvoiceEntryForm::writeHeaderRow(const QString &tarih) {
  // The number's row has a unique key: a number that another invoice holds adds no row (and
  // one that another operator's save is writing at this moment waits for that save's end), so
  // the invoice is refused.
  return runStep(QString(), [&]() -> std::optional<SavedRows> {
    SavedRows rows;
    rows.number = invoicecommon::invoiceNumber(numberBox->text());
    rows.numberRow = runSaveInsert(QStringLiteral("insert ignore into tarvfaturanolari (faturano) values (?)"), {rows.number});
    if (rows.numberRow == 0)
      return std::nullopt;
    QString description = descriptionBox->text();
    if (description.isNull())
      description = QStringLiteral("");
    rows.header = runSaveInsert(QStringLiteral("insert into tarvfaturalar (tarih, carihesapid, faturano, tutar, aciklama, "
                                               "turu) values (?, ?, ?, ?, ?, ?)"),
                                {tarih, customerSearch->currentCustomerId(), rows.number,
                                 invoiceTotalBox->value().toString(4), description, QStringLiteral("fatura")});
    return rows;
  });
}

// The posting carries the invoice's number twice: as the text the movement windows show and as
// the number that deleting the invoice finds its postings by (faturanosayi, indexed).
void InvoiceEntryForm::writeDebitPosting(const QString &tarih) {
  const qint64 number = invoicecommon::invoiceNumber(numberBox->text());
  runSaveStatement(QStringLiteral("insert into tarvcarihareket (carihesapid, faturano, faturanosayi, tarih, hareketturu, "
                                  "borcalacak, tutar) values (?, ?, ?, ?, ?, ?, ?)"),
                   {customerSearch->currentCustomerId(), number, number, tarih,
                    QStringLiteral("Fatura"), QStringLiteral("borc"), invoiceTotalBox->value().toString(4)});
}

bool InvoiceEntryForm::savedRowsStand(const SavedRows &rows) {
  const bool header = !connection
                           ->scalar(QStringLiteral("select id from tarvfaturalar where id = ? lock in share mode"),
                                    {rows.header})
                           .isNull();
  const bool number = !connection
                           ->scalar(QStringLiteral("select id from tarvfaturanolari where id = ? lock in share mode"),
                                    {rows.numberRow})
                           .isNull();
  return header && number;
}

// ---------------------------------------------------------------- print

void InvoiceEntryForm::printInvoice() {
  guarded([this] {
    if (numberBox->text().isEmpty()) {
      showMessage("Fatura no alanı boş olmaz!");
      return;
    }
    invoicecommon::InvoicePrint how;
    how.lineKinds = QStringList{kind.lineKind};
    how.withDescription = true;
    how.detailSql = invoicecommon::detailStatement(kind.lineIdField, kind.referenceTable, kind.referenceName);
    how.detailKinds = QStringList{kind.lineKind};
    how.templateName = kind.templateName;
    invoicecommon::printInvoice(how, invoicecommon::invoiceNumber(numberBox->text()), printStatement, printTotals, report);
  });
}
