#include "invoicing/tarvfaturalistesi.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

#include <optional>

#include "core/tarvglobals.h"
#include "frame/dialogs.h"
#include "frame/lostcommit.h"
#include "frame/regional.h"
#include "invoicing/invoicecommon.h"

using namespace frame;

namespace {

constexpr int kNoFilter = 0;
constexpr int kByNumber = 1;
constexpr int kByDate = 2;

} // namespace

Tfaturalistesi::Tfaturalistesi(QWidget *parent) : Window(parent) {
  setObjectName("faturalistesi");
  setWindowTitle("Kesilen Faturalar Listesi");
  setDialogBorder(980, 540);

  connection = new Connection(this, "connection");
  invoices = new Query(this, connection, "invoices");
  deleteStatement = new Query(this, connection, "deleteStatement");
  printStatement = new ReadOnlyQuery(this, connection, "printStatement");
  printTotals = invoicecommon::createTotalsDataSet(this, false);
  report = new Report(this, "report");
  report->setTitle("Rapor");

  searchBox = new QLineEdit(this);
  searchBox->setObjectName("searchBox");
  searchBox->setText("Ara...");
  searchBox->installEventFilter(this);
  searchModes = new RadioGroup(this, "searchModes", "Arama türü");
  searchModes->setItems({"Filtre yok", "Fatura no", "Tarih"});
  searchModes->setColumns(3);
  searchModes->setItemIndex(kNoFilter);

  invoiceGrid = new DBGrid(this, "invoiceGrid");
  invoiceGrid->setDataSet(invoices);
  invoiceGrid->setColumns({
      GridColumn("adi", "Adı", 150),
      GridColumn("soyadi", "Soyadı", 150),
      GridColumn("unvani", "Ünvanı", 300),
      GridColumn("tarih", "Tarih"),
      GridColumn("tutar", "Tutar", 120),
      GridColumn("faturano", "Fatura No", 70),
  });
  invoiceGrid->setReadOnly(true);
  invoiceGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  invoiceGrid->setAlternateSilver(true);

  printButton = makeBitBtn(this, "printButton", BitBtnKind::Custom, "Seçilen Faturayı Yazdır");
  deleteButton = makeBitBtn(this, "deleteButton", BitBtnKind::Custom, "Seçili Faturayı Sil");
  closeButton = makeBitBtn(this, "closeButton", BitBtnKind::Close);
  connect(printButton, &QPushButton::clicked, this, [this] { printInvoice(); });
  connect(deleteButton, &QPushButton::clicked, this, [this] { deleteInvoice(); });

  auto *searchRow = new QHBoxLayout;
  searchRow->addWidget(searchBox, 0, Qt::AlignVCenter);
  searchRow->addWidget(searchModes, 1);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(printButton);
  buttons->addWidget(deleteButton);
  buttons->addStretch();
  buttons->addWidget(closeButton);
  auto *lay = new QVBoxLayout(this);
  lay->addLayout(searchRow);
  lay->addWidget(invoiceGrid, 1);
  lay->addLayout(buttons);

  if (QRadioButton *first = searchModes->button(kNoFilter))
    first->setFocus();
}

QString Tfaturalistesi::baseStatement(const QString &condition) {
  return QStringLiteral("select tarvfaturalar.id, tarvfaturalar.tarih, tarvfaturalar.carihesapid, "
                        "tarvfaturalar.faturano, tarvfaturalar.tutar, tarvfaturalar.turu, tarvcustomers.adi, "
                        "tarvcustomers.soyadi, tarvcustomers.unvani from tarvfaturalar, tarvcustomers "
                        "where tarvcustomers.id = tarvfaturalar.carihesapid and tarvfaturalar.turu = ?%1 limit 0,100")
      .arg(condition);
}

void Tfaturalistesi::openBase() {
  invoices->close();
  invoices->setSql(baseStatement());
  invoices->setParams({QStringLiteral("fatura")});
  invoices->open();
}

void Tfaturalistesi::FormShow() {
  ApplyConnectionSettings(*connection);
  openBase();
}

// ---------------------------------------------------------------- search

void Tfaturalistesi::clearSearchText() { searchBox->clear(); }

bool Tfaturalistesi::searchOnEnter(int key) {
  if (key != Qt::Key_Return && key != Qt::Key_Enter)
    return false;
  guarded([this] { search(); });
  return true;
}

void Tfaturalistesi::search() {
  const int mode = searchModes->itemIndex();
  // The list is closed first: a search that fails leaves it empty.
  invoices->close();
  if (mode == kByNumber) {
    invoices->setSql(baseStatement(QStringLiteral(" and tarvfaturalar.faturano = ?")));
    invoices->setParams({QStringLiteral("fatura"), invoicecommon::invoiceNumber(searchBox->text())});
  } else if (mode == kByDate) {
    invoices->setSql(baseStatement(QStringLiteral(" and tarvfaturalar.tarih = ?")));
    // The date as the grid shows it (16.12.2026) or as 2026-12-16, bound as a date; a text that
    // is neither binds no date, which no invoice's date equals.
    const QDate day = readDate(searchBox->text());
    invoices->setParams({QStringLiteral("fatura"), day.isValid() ? QVariant(day) : QVariant(QMetaType::fromType<QDate>())});
  } else {
    invoices->setSql(baseStatement());
    invoices->setParams({QStringLiteral("fatura")});
  }
  invoices->open();
}

bool Tfaturalistesi::eventFilter(QObject *watched, QEvent *event) {
  if (watched == searchBox) {
    if (event->type() == QEvent::MouseButtonPress) {
      clearSearchText();
    } else if (event->type() == QEvent::KeyPress) {
      // Taken here, Enter never reaches a button of the window.
      if (searchOnEnter(static_cast<QKeyEvent *>(event)->key()))
        return true;
    }
  }
  return Window::eventFilter(watched, event);
}

// ---------------------------------------------------------------- reprint and delete

bool Tfaturalistesi::hasInvoice() const {
  return invoices->active() && !invoices->isEmpty() && invoices->recNo() >= 0;
}

void Tfaturalistesi::printInvoice() {
  guarded([this] {
    if (!hasInvoice())
      return;
    const qint64 number = invoices->fieldByName("faturano").asLargeInt();
    invoicecommon::InvoicePrint how;
    how.lineKinds = QStringList{"hizmet", "emtia"};
    how.withDescription = false;
    // Service and goods lines alike, each with its name; a goods line carries its stock card's
    // id in hizmetid and the product's name in hizmetadi, and turu tells the two apart.
    how.detailSql = invoicecommon::detailStatement("hizmetid", "tarvhizmetturleri", "hizmetadi", {}, {}, true) +
                    QStringLiteral(" union all ") +
                    invoicecommon::detailStatement("stokid", "tarvstokkart", "urunadi", "hizmetid", "hizmetadi", true);
    how.detailKinds = QStringList{"hizmet", "emtia"};
    how.templateName = "/reports/faturageneldokum.lrf";
    invoicecommon::printInvoice(how, number, printStatement, printTotals, report);
  });
}

Tfaturalistesi::ShownInvoice Tfaturalistesi::shownInvoice() const {
  return {invoices->fieldByName("id").asLargeInt(), invoices->fieldByName("carihesapid").asLargeInt(),
          invoices->fieldByName("faturano").asLargeInt()};
}

void Tfaturalistesi::deleteInvoice() {
  guarded([this] {
    if (!hasInvoice())
      return;
    if (!askYesNo(QString(), "Seçili olan faturayı silmek istiyormusunuz"))
      return;
    const ShownInvoice shown = shownInvoice();
    // A refusal is shown once the transaction has been rolled back; the list is read again
    // after a delete and after a refusal alike. A delete whose outcome is unknown leaves the
    // list as it is: the server cannot be reached to read it. A delete that meets another
    // operator's write of the same rows at the same moment is rolled back whole by the server,
    // and runs once more.
    runOperation([&] {
      std::optional<QString> refusal;
      runAgainOnConflict([&] { refusal = removeInvoice(shown); });
      if (refusal)
        showMessage(*refusal);
      runStep(sentenceAlone("Tablo eski haline getirilemedi."), [&] { openBase(); });
    });
  });
}

std::optional<QString> Tfaturalistesi::removeInvoice(const ShownInvoice &shown) {
  std::optional<Transaction> transaction;
  std::optional<QString> refusal;
  runStep(sentenceAlone("Carihareket tablsundan silinemedi."), [&] {
    transaction.emplace(*connection);
    refusal = lockShownInvoice(shown);
    if (refusal)
      return;
    // The customer's postings of this number. The movements carry the number as text; they
    // match it as a number (so "007" is invoice 7), and only where the text is a whole number:
    // a movement without an invoice number (NULL, empty or any other text) never matches, not
    // even invoice 0. The database keeps that number of each movement in faturanosayi, with an
    // index, so the movements are found through it.
    deleteStatement->setSql(QStringLiteral("delete from tarvcarihareket where faturanosayi = ? and carihesapid = ?"));
    deleteStatement->setParams({shown.number, shown.customer});
    deleteStatement->execSql();
  });
  if (refusal)
    return refusal;
  // The invoice's rows (lines, taxes, header), then its number, which another invoice may
  // take from then on. An older invoice of another customer under the same number keeps its
  // rows, and the number stays held while it does.
  runStep(sentenceAlone("Faturalar tablsoundan silinemedi"), [&] {
    deleteStatement->setSql(QStringLiteral("delete from tarvfaturalar where faturano = ? and carihesapid = ?"));
    deleteStatement->setParams({shown.number, shown.customer});
    deleteStatement->execSql();
    deleteStatement->setSql(QStringLiteral("delete from tarvfaturanolari where faturano = ? and not exists "
                                           "(select 1 from tarvfaturalar where faturano = ?)"));
    deleteStatement->setParams({shown.number, shown.number});
    deleteStatement->execSql();
  });
  // Where the commit's answer is lost, a new session reads whether the header row went: the
  // rows went together with it, or none of them did.
  const bool deleted = commitOrReadBack(
      *transaction, sentenceAlone("Faturalar tablsoundan silinemedi"),
      sentenceAlone(QStringLiteral("%1 numaralı faturanın silinip silinmediği bilinmiyor: veritabanı sunucusuyla "
                                   "bağlantı silme onaylanırken kesildi ve sunucuya yeniden ulaşılamadı. Sunucuya "
                                   "ulaşılınca faturayı yeniden siliniz: silinmişse \"zaten silinmiş\" denir, "
                                   "silinmemişse bütün kayıtlarıyla silinir.")
                        .arg(shown.number)),
      [&] { return !headerStands(shown.header); });
  if (!deleted)
    return QStringLiteral("Fatura silinmedi: veritabanı sunucusuyla bağlantı silme onaylanırken kesildi ve %1 "
                          "numaralı fatura bütün kayıtlarıyla yerinde duruyor. Silmek için yeniden deneyiniz.")
        .arg(shown.number);
  return std::nullopt;
}

std::optional<QString> Tfaturalistesi::lockShownInvoice(const ShownInvoice &shown) {
  const QVariant locked = connection->scalar(QStringLiteral("select id from tarvfaturalar where id = ? and "
                                                            "carihesapid = ? and faturano = ? and turu = ? for update"),
                                             {shown.header, shown.customer, shown.number, QStringLiteral("fatura")});
  if (!locked.isNull())
    return std::nullopt;
  const QVariant another = connection->scalar(
      QStringLiteral("select id from tarvfaturalar where faturano = ? and turu = ? limit 1"),
      {shown.number, QStringLiteral("fatura")});
  if (another.isNull())
    return QStringLiteral("%1 numaralı fatura zaten silinmiş! Hiçbir kayıt silinmedi; liste yeniden okunuyor.")
        .arg(shown.number);
  return QStringLiteral("Listede gösterilen %1 numaralı fatura silinmiş; bu numarada artık başka bir fatura "
                        "kayıtlı. Hiçbir kayıt silinmedi; liste yeniden okunuyor.")
      .arg(shown.number);
}

bool Tfaturalistesi::headerStands(qint64 header) {
  return !connection->scalar(QStringLiteral("select id from tarvfaturalar where id = ? lock in share mode"), {header})
              .isNull();
}
