#include "invoicing/tarvfaturatocsv.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/tarvglobals.h"
#include "frame/dialogs.h"

using namespace frame;

Tfaturahareketlericsvaktar *faturahareketlericsvaktar = nullptr;

Tfaturahareketlericsvaktar::Tfaturahareketlericsvaktar(QWidget *parent) : Window(parent) {
  faturahareketlericsvaktar = this;
  setObjectName("faturahareketlericsvaktar");
  setWindowTitle("Fatura Hareketlerini Dışa Aktarma");
  setDialogBorder(520, 200);

  ZConnection1 = new Connection(this, "ZConnection1");
  ZReadOnlyQuery1 = new ReadOnlyQuery(this, ZConnection1, "ZReadOnlyQuery1");
  CSVExporter1 = new CsvExporter(this, "CSVExporter1");
  CSVExporter1->setDataSet(ZReadOnlyQuery1);
  CSVExporter1->setExportFields({"borcalacak", "carihesapid", "faturano", "hareketturu", "tarih", "tutar"});
  CSVExporter1->setFieldDelimiter(",");
  CSVExporter1->setHeaderRow(true);

  Label1 = new QLabel("Başlangıç Tarihi", this);
  Label1->setObjectName("Label1");
  DateEdit1 = new DateEdit(this, "DateEdit1");
  DateEdit1->setDirectInput(false);
  DateEdit1->clearDate();
  Label2 = new QLabel("Bitiş Tarihi", this);
  Label2->setObjectName("Label2");
  DateEdit2 = new DateEdit(this, "DateEdit2");
  DateEdit2->setDirectInput(false);
  DateEdit2->clearDate();
  Label3 = new QLabel("Hangi Dizine Kayıt Edilecek", this);
  Label3->setObjectName("Label3");
  DirectoryEdit1 = new DirectoryEdit(this, "DirectoryEdit1");

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Custom, "Aktar");
  BitBtn2 = makeBitBtn(this, "BitBtn2", BitBtnKind::Close);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

  auto *grid = new QGridLayout;
  grid->addWidget(Label1, 0, 0);
  grid->addWidget(DateEdit1, 0, 1);
  grid->addWidget(Label2, 1, 0);
  grid->addWidget(DateEdit2, 1, 1);
  grid->addWidget(Label3, 2, 0);
  grid->addWidget(DirectoryEdit1, 2, 1);
  grid->setColumnStretch(1, 1);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(BitBtn1);
  buttons->addStretch();
  buttons->addWidget(BitBtn2);
  auto *lay = new QVBoxLayout(this);
  lay->addLayout(grid);
  lay->addStretch();
  lay->addLayout(buttons);
  DateEdit1->setFocus();
}

Tfaturahareketlericsvaktar::~Tfaturahareketlericsvaktar() { faturahareketlericsvaktar = nullptr; }

QString Tfaturahareketlericsvaktar::pageStatement(bool first) {
  return QStringLiteral("select id, carihesapid, faturano, tarih, hareketturu, borcalacak, tutar from "
                        "tarvcarihareket where tarih between ? and ?%1 order by tarih, id limit %2")
      .arg(first ? QString() : QStringLiteral(" and (tarih > ? or (tarih = ? and id > ?))"))
      .arg(kPageSize);
}

void Tfaturahareketlericsvaktar::BitBtn1Click() {
  guarded([this] { aktar(); });
}

void Tfaturahareketlericsvaktar::aktar() {
  ApplyConnectionSettings(*ZConnection1);
  const QString from = tarvglobals::SqlDateText(DateEdit1->dateValue());
  const QString to = tarvglobals::SqlDateText(DateEdit2->dateValue());
  // The range is read in pages, so that no statement returns an unbounded number of rows
  // however long the range is and each page starts where the one before ended.
  const QString firstPage = pageStatement(true);
  const QString nextPage = pageStatement(false);
  auto readPage = [&](const QVariant &afterDate, qint64 afterId) {
    ZReadOnlyQuery1->close();
    if (afterDate.isNull()) {
      ZReadOnlyQuery1->setSql(firstPage);
      ZReadOnlyQuery1->setParams({from, to});
    } else {
      ZReadOnlyQuery1->setSql(nextPage);
      ZReadOnlyQuery1->setParams({from, to, afterDate, afterDate, afterId});
    }
    ZReadOnlyQuery1->open();
  };
  // The movements are read before the file is created: a statement that fails leaves a file of
  // an earlier export as it was.
  readPage(QVariant(), 0);
  CSVExporter1->setFileName(DirectoryEdit1->filePath(QString::fromLatin1(kFileName)));
  CSVExporter1->begin();
  try {
    for (;;) {
      CSVExporter1->writeRows();
      const int rows = ZReadOnlyQuery1->rowCount();
      if (rows < kPageSize)
        break;
      readPage(ZReadOnlyQuery1->rowValue(rows - 1, ZReadOnlyQuery1->fieldIndex("tarih")),
               ZReadOnlyQuery1->rowValue(rows - 1, ZReadOnlyQuery1->fieldIndex("id")).toLongLong());
    }
  } catch (...) {
    // The file keeps what was written before the failure.
    try {
      CSVExporter1->end();
    } catch (...) {
    }
    throw;
  }
  CSVExporter1->end();
  showMessage("Dosya belirtilen dizin içine oluşturulmuştur.");
}
