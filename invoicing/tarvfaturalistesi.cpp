#include "invoicing/tarvfaturalistesi.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/dialogs.h"
#include "invoicing/faturaortak.h"

using namespace frame;

Tfaturalistesi *faturalistesi = nullptr;

namespace {

constexpr int kNoFilter = 0;
constexpr int kByNumber = 1;
constexpr int kByDate = 2;

} // namespace

Tfaturalistesi::Tfaturalistesi(QWidget *parent) : Window(parent) {
  faturalistesi = this;
  setObjectName("faturalistesi");
  setWindowTitle("Kesilen Faturalar Listesi");
  setDialogBorder(980, 540);

  ZConnection1 = new Connection(this, "ZConnection1");
  ZQuery1 = new Query(this, ZConnection1, "ZQuery1");
  ZQuery2 = new Query(this, ZConnection1, "ZQuery2");
  ZReadOnlyQuery1 = new ReadOnlyQuery(this, ZConnection1, "ZReadOnlyQuery1");
  RxMemoryData2 = faturaortak::createTotalsDataSet(this, false);
  frReport1 = new Report(this, "frReport1");
  frReport1->setTitle("Rapor");

  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit1->setText("Ara...");
  Edit1->installEventFilter(this);
  RadioGroup1 = new RadioGroup(this, "RadioGroup1", "Arama türü");
  RadioGroup1->setItems({"Filtre yok", "Fatura no", "Tarih"});
  RadioGroup1->setColumns(3);
  RadioGroup1->setItemIndex(kNoFilter);

  DBGrid1 = new DBGrid(this, "DBGrid1");
  DBGrid1->setDataSet(ZQuery1);
  DBGrid1->setColumns({
      GridColumn("adi", "Adı", 150),
      GridColumn("soyadi", "Soyadı", 150),
      GridColumn("unvani", "Ünvanı", 300),
      GridColumn("tarih", "Tarih"),
      GridColumn("tutar", "Tutar", 120),
      GridColumn("faturano", "Fatura No", 70),
  });
  DBGrid1->setReadOnly(true);
  DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  DBGrid1->setAlternateSilver(true);

  BitBtn2 = makeBitBtn(this, "BitBtn2", BitBtnKind::Custom, "Seçilen Faturayı Yazdır");
  BitBtn4 = makeBitBtn(this, "BitBtn4", BitBtnKind::Custom, "Seçili Faturayı Sil");
  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });

  auto *searchRow = new QHBoxLayout;
  searchRow->addWidget(Edit1, 0, Qt::AlignVCenter);
  searchRow->addWidget(RadioGroup1, 1);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(BitBtn2);
  buttons->addWidget(BitBtn4);
  buttons->addStretch();
  buttons->addWidget(BitBtn1);
  auto *lay = new QVBoxLayout(this);
  lay->addLayout(searchRow);
  lay->addWidget(DBGrid1, 1);
  lay->addLayout(buttons);

  if (QRadioButton *first = RadioGroup1->button(kNoFilter))
    first->setFocus();
}

Tfaturalistesi::~Tfaturalistesi() { faturalistesi = nullptr; }

QString Tfaturalistesi::baseStatement(const QString &condition) {
  return QStringLiteral("select tarvfaturalar.id, tarvfaturalar.tarih, tarvfaturalar.carihesapid, "
                        "tarvfaturalar.faturano, tarvfaturalar.tutar, tarvfaturalar.turu, tarvcustomers.adi, "
                        "tarvcustomers.soyadi, tarvcustomers.unvani from tarvfaturalar, tarvcustomers "
                        "where tarvcustomers.id = tarvfaturalar.carihesapid and tarvfaturalar.turu = ?%1 limit 0,100")
      .arg(condition);
}

void Tfaturalistesi::openBase() {
  ZQuery1->close();
  ZQuery1->setSql(baseStatement());
  ZQuery1->setParams({QStringLiteral("fatura")});
  ZQuery1->open();
}

void Tfaturalistesi::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  openBase();
}

// ---------------------------------------------------------------- search

void Tfaturalistesi::Edit1Click() { Edit1->clear(); }

bool Tfaturalistesi::Edit1KeyPress(int key) {
  if (key != Qt::Key_Return && key != Qt::Key_Enter)
    return false;
  guarded([this] { search(); });
  return true;
}

void Tfaturalistesi::search() {
  const int mode = RadioGroup1->itemIndex();
  // The list is closed first: a search that fails leaves it empty.
  ZQuery1->close();
  if (mode == kByNumber) {
    ZQuery1->setSql(baseStatement(QStringLiteral(" and tarvfaturalar.faturano = ?")));
    ZQuery1->setParams({QStringLiteral("fatura"), faturaortak::invoiceNumber(Edit1->text())});
  } else if (mode == kByDate) {
    ZQuery1->setSql(baseStatement(QStringLiteral(" and tarvfaturalar.tarih = ?")));
    ZQuery1->setParams({QStringLiteral("fatura"), Edit1->text()});
  } else {
    ZQuery1->setSql(baseStatement());
    ZQuery1->setParams({QStringLiteral("fatura")});
  }
  ZQuery1->open();
}

bool Tfaturalistesi::eventFilter(QObject *watched, QEvent *event) {
  if (watched == Edit1) {
    if (event->type() == QEvent::MouseButtonPress) {
      Edit1Click();
    } else if (event->type() == QEvent::KeyPress) {
      // Taken here, Enter never reaches a button of the window.
      if (Edit1KeyPress(static_cast<QKeyEvent *>(event)->key()))
        return true;
    }
  }
  return Window::eventFilter(watched, event);
}

// ---------------------------------------------------------------- reprint and delete

bool Tfaturalistesi::hasInvoice() const {
  return ZQuery1->active() && !ZQuery1->isEmpty() && ZQuery1->recNo() >= 0;
}

void Tfaturalistesi::BitBtn2Click() {
  guarded([this] { faturayazdir(); });
}

void Tfaturalistesi::faturayazdir() {
  if (!hasInvoice())
    return;
  const qint64 number = ZQuery1->fieldByName("faturano").asLargeInt();
  faturaortak::InvoicePrint how;
  how.lineKinds = QStringList{"hizmet", "emtia"};
  how.withDescription = false;
  // Service and goods lines alike, each with its name; a goods line carries its stock card's
  // id in hizmetid and the product's name in hizmetadi, and turu tells the two apart.
  how.detailSql = faturaortak::detailStatement("hizmetid", "tarvhizmetturleri", "hizmetadi", {}, {}, true) +
                  QStringLiteral(" union all ") +
                  faturaortak::detailStatement("stokid", "tarvstokkart", "urunadi", "hizmetid", "hizmetadi", true);
  how.detailKinds = QStringList{"hizmet", "emtia"};
  how.templateName = "/reports/faturageneldokum.lrf";
  faturaortak::printInvoice(how, number, ZReadOnlyQuery1, RxMemoryData2, frReport1);
}

void Tfaturalistesi::BitBtn4Click() {
  guarded([this] { faturasil(); });
}

void Tfaturalistesi::faturasil() {
  if (!hasInvoice())
    return;
  if (!askYesNo(QString(), "Seçili olan faturayı silmek istiyormusunuz"))
    return;
  const qint64 number = ZQuery1->fieldByName("faturano").asLargeInt();

  // The movements carry the number as text; they match it as a number (so "007" is invoice
  // 7), and only where the text is a whole number: a movement without an invoice number (NULL,
  // empty or any other text) never matches, not even invoice 0. The database keeps that number
  // of each movement in faturanosayi, with an index, so the movements are found through it.
  try {
    ZQuery2->setSql(QStringLiteral("delete from tarvcarihareket where faturanosayi = ?"));
    ZQuery2->setParams({number});
    ZQuery2->execSql();
  } catch (...) {
    showMessage("Carihareket tablsundan silinemedi.");
    return;
  }
  try {
    ZQuery2->setSql(QStringLiteral("delete from tarvfaturalar where faturano = ?"));
    ZQuery2->setParams({number});
    ZQuery2->execSql();
  } catch (...) {
    showMessage("Faturalar tablsoundan silinemedi");
    return;
  }
  try {
    openBase();
  } catch (...) {
    showMessage("Tablo eski haline getirilemedi.");
  }
}
