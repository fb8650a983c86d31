#include "accounts/tarvkasaunit.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/tarvglobals.h"
#include "frame/clock.h"

using namespace frame;

Ttarvkasa *tarvkasa = nullptr;

Ttarvkasa::Ttarvkasa(QWidget *parent) : Window(parent) {
  tarvkasa = this;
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
  connect(dateBox, &QDateEdit::dateChanged, this, [this] { showDay(); });
  // A text being typed that is not (yet) a whole date changes no date but counts as a change
  // too, to today; so does its becoming whole again on the date it held before.
  if (QLineEdit *text = dateText())
    connect(text, &QLineEdit::textChanged, this, [this] {
      if (!typedDateIsWhole() || incomplete_)
        showDay();
    });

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

Ttarvkasa::~Ttarvkasa() { tarvkasa = nullptr; }

void Ttarvkasa::FormShow() {
  ApplyConnectionSettings(*connection);
  movements->open();
}

void Ttarvkasa::showDay() {
  guarded([this] {
    movements->close();
    // While the text is empty, incomplete or not a date, the day is today.
    incomplete_ = !typedDateIsWhole();
    const QDate day = incomplete_ ? today() : dateBox->dateValue();
    // The day as "yyyy-mm-dd", bound and read as a date by the server.
    movements->setFilter("tarih = CAST(? AS DATE)", {tarvglobals::SqlDateText(day)});
    movements->open();
  });
}

QLineEdit *Ttarvkasa::dateText() const {
  return dateBox->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
}

bool Ttarvkasa::typedDateIsWhole() const {
  const QLineEdit *text = dateText();
  return !text || QDate::fromString(text->text(), dateBox->displayFormat()).isValid();
}
