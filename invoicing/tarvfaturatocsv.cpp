/*
 * Writes the current-account movements dated between two chosen dates to a comma-separated file,
 * with a header row, in a chosen folder. The movements are read in pages of kPageSize rows,
 * ordered by date and id. The exporter writes each page's rows, and the next page starts after the
 * last row of the one before. If anything fails after the file is begun, the file is ended and the
 * error is passed on.
 */
#include "invoicing/tarvfaturatocsv.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/tarvglobals.h"
#include "frame/dialogs.h"

using namespace frame;

Tfaturahareketlericsvaktar::Tfaturahareketlericsvaktar(QWidget *parent) : Window(parent) {
  setObjectName("faturahareketlericsvaktar");
  setWindowTitle("Fatura Hareketlerini Dışa Aktarma");
  setDialogBorder(520, 200);

  connection = new Connection(this, "connection");
  movements = new ReadOnlyQuery(this, connection, "movements");
  exporter = new CsvExporter(this, "exporter");
  exporter->setDataSet(movements);
  // The id is read for paging only and is not among the exported fields.
  exporter->setExportFields({"borcalacak", "carihesapid", "faturano", "hareketturu", "tarih", "tutar"});
  exporter->setFieldDelimiter(",");
  exporter->setHeaderRow(true);

  fromDateLabel = new QLabel("Başlangıç Tarihi", this);
  fromDateLabel->setObjectName("fromDateLabel");
  fromDateBox = new DateEdit(this, "fromDateBox");
  fromDateBox->setDirectInput(false);
  fromDateBox->clearDate();
  toDateLabel = new QLabel("Bitiş Tarihi", this);
  toDateLabel->setObjectName("toDateLabel");
  toDateBox = new DateEdit(this, "toDateBox");
  toDateBox->setDirectInput(false);
  toDateBox->clearDate();
  folderLabel = new QLabel("Hangi Dizine Kayıt Edilecek", this);
  folderLabel->setObjectName("folderLabel");
  folderBox = new DirectoryEdit(this, "folderBox");

  exportButton = makeBitBtn(this, "exportButton", BitBtnKind::Custom, "Aktar");
  closeButton = makeBitBtn(this, "closeButton", BitBtnKind::Close);
  connect(exportButton, &QPushButton::clicked, this, [this] { exportMovements(); });

  auto *grid = new QGridLayout;
  grid->addWidget(fromDateLabel, 0, 0);
  grid->addWidget(fromDateBox, 0, 1);
  grid->addWidget(toDateLabel, 1, 0);
  grid->addWidget(toDateBox, 1, 1);
  grid->addWidget(folderLabel, 2, 0);
  grid->addWidget(folderBox, 2, 1);
  grid->setColumnStretch(1, 1);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(exportButton);
  buttons->addStretch();
  buttons->addWidget(closeButton);
  auto *lay = new QVBoxLayout(this);
  lay->addLayout(grid);
  lay->addStretch();
  lay->addLayout(buttons);
  fromDateBox->setFocus();
}

// Later pages continue strictly after the last row read, in the same date-then-id order, so rows
// that share a date are neither skipped nor repeated: a page ending on date D at id 42 is followed
// by D's rows with id above 42, then by later dates.
QString Tfaturahareketlericsvaktar::pageStatement(bool first) {
  return QStringLiteral("select id, carihesapid, faturano, tarih, hareketturu, borcalacak, tutar from "
                        "tarvcarihareket where tarih between ? and ?%1 order by tarih, id limit %2")
      .arg(first ? QString() : QStringLiteral(" and (tarih > ? or (tarih = ? and id > ?))"))
      .arg(kPageSize);
}

void Tfaturahareketlericsvaktar::exportMovements() {
  // Any error of the export goes to the default error box.
  guarded([this] { writeFile(); });
}

void Tfaturahareketlericsvaktar::writeFile() {
  ApplyConnectionSettings(*connection);
  const QString from = tarvglobals::SqlDateText(fromDateBox->dateValue());
  const QString to = tarvglobals::SqlDateText(toDateBox->dateValue());
  // The range is read in pages, so that no statement returns an unbounded number of rows
  // however long the range is and each page starts where the one before ended.
  const QString firstPage = pageStatement(true);
  const QString nextPage = pageStatement(false);
  // A null date selects the first page; later pages bind the last date twice, once for each half
  // of the condition.
  auto readPage = [&](const QVariant &afterDate, qint64 afterId) {
    movements->close();
    if (afterDate.isNull()) {
      movements->setSql(firstPage);
      movements->setParams({from, to});
    } else {
      movements->setSql(nextPage);
      movements->setParams({from, to, afterDate, afterDate, afterId});
    }
    movements->open();
  };
  // The movements are read before the file is created: a statement that fails leaves a file of
  // an earlier export as it was.
  readPage(QVariant(), 0);
  exporter->setFileName(folderBox->filePath(QString::fromLatin1(kFileName)));
  exporter->begin();
  try {
    for (;;) {
      exporter->writeRows();
      const int rows = movements->rowCount();
      // A short page is the last one; when the row count is an exact multiple of the page size,
      // one more empty page is read, which ends the loop.
      if (rows < kPageSize)
        break;
      readPage(movements->rowValue(rows - 1, movements->fieldIndex("tarih")),
               movements->rowValue(rows - 1, movements->fieldIndex("id")).toLongLong());
    }
  } catch (...) {
    // The file keeps what was written before the failure.
    try {
      // An error from ending the file is dropped, so the original error is the one rethrown.
      exporter->end();
    } catch (...) {
    }
    throw;
  }
  exporter->end();
  showMessage("Dosya belirtilen dizin içine oluşturulmuştur.");
}
