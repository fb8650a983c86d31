#include "accounts/tarvkasaunit.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/tarvglobals.h"
#include "frame/clock.h"

using namespace frame;

Ttarvkasa::Ttarvkasa(QWidget *parent) : Window(parent) {
  setObjectName("tarvkasa");
  setWindowTitle("Günlük Kasa Hareketleri");
  setDialogBorder(900, 454);

  connection = new Connection(this, "connection");
  movements = new Table(this, connection, "movements");
  movements->setTableName("tarvkasahareket");
  movements->setReadOnly(true);

  // The box starts empty, so that picking any day, today's too, narrows the list.
  dateBox = new DateEdit(this, "dateBox");
  dateBox->clearDate();
  // Every change of the text, typed or picked, reads the day anew.
  connect(dateBox, &QLineEdit::textChanged, this, [this] { showDay(); });

  movementGrid = new DBGrid(this, "movementGrid");
  movementGrid->setDataSet(movements);
  movementGrid->setColumns({
      GridColumn("tarih", "Tarih", 90),
      GridColumn("aciklama", "Açıklama", 350),
      GridColumn("evrakno", "Evrak no", 120),
      GridColumn("borcalacak", "Borc/Alacak", 90),
      GridColumn("tutar", "Tutar", 120),
  });
  movementGrid->setReadOnly(true);
  movementGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  movementGrid->setAlternateSilver(true);

  closeButton = makeBitBtn(this, "closeButton", BitBtnKind::Close);

  auto *top = new QHBoxLayout;
  top->addWidget(dateBox);
  top->addStretch();
  auto *lay = new QVBoxLayout(this);
  lay->addLayout(top);
  lay->addWidget(movementGrid, 1);
  lay->addWidget(closeButton, 0, Qt::AlignRight);
  dateBox->setFocus();
}

void Ttarvkasa::FormShow() {
  ApplyConnectionSettings(*connection);
  movements->open();
}

void Ttarvkasa::showDay() {
  guarded([this] {
    movements->close();
    // While the text is empty, incomplete or not a date, the day is today.
    const QDate day = dateBox->dateValue();
    // The day as "yyyy-mm-dd", bound and read as a date by the server.
    movements->setFilter("tarih = CAST(? AS DATE)", {tarvglobals::SqlDateText(day)});
    movements->open();
  });
}
