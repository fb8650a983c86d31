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

  ZConnection1 = new Connection(this, "ZConnection1");
  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName("tarvkasahareket");
  ZTable1->setReadOnly(true);

  // The box starts empty, so that picking any day, today's too, narrows the list.
  DateEdit1 = new DateEdit(this, "DateEdit1");
  DateEdit1->clearDate();
  connect(DateEdit1, &QDateEdit::dateChanged, this, [this] { DateEdit1Change(); });
  // A text being typed that is not (yet) a whole date changes no date but counts as a change
  // too, to today; so does its becoming whole again on the date it held before.
  if (QLineEdit *text = dateText())
    connect(text, &QLineEdit::textChanged, this, [this] {
      if (!typedDateIsWhole() || incomplete_)
        DateEdit1Change();
    });

  DBGrid1 = new DBGrid(this, "DBGrid1");
  DBGrid1->setDataSet(ZTable1);
  DBGrid1->setColumns({
      GridColumn("tarih", "Tarih", 90),
      GridColumn("aciklama", "Açıklama", 350),
      GridColumn("evrakno", "Evrak no", 120),
      GridColumn("borcalacak", "Borc/Alacak", 90),
      GridColumn("tutar", "Tutar", 120),
  });
  DBGrid1->setReadOnly(true);
  DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  DBGrid1->setAlternateSilver(true);

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);

  auto *top = new QHBoxLayout;
  top->addWidget(DateEdit1);
  top->addStretch();
  auto *lay = new QVBoxLayout(this);
  lay->addLayout(top);
  lay->addWidget(DBGrid1, 1);
  lay->addWidget(BitBtn1, 0, Qt::AlignRight);
  DateEdit1->setFocus();
}

Ttarvkasa::~Ttarvkasa() { tarvkasa = nullptr; }

void Ttarvkasa::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  ZTable1->open();
}

void Ttarvkasa::DateEdit1Change() {
  guarded([this] {
    ZTable1->close();
    // While the text is empty, incomplete or not a date, the day is today.
    incomplete_ = !typedDateIsWhole();
    const QDate day = incomplete_ ? today() : DateEdit1->dateValue();
    // The day as "yyyy-mm-dd", bound and read as a date by the server.
    ZTable1->setFilter("tarih = CAST(? AS DATE)", {tarvglobals::SqlDateText(day)});
    ZTable1->open();
  });
}

QLineEdit *Ttarvkasa::dateText() const {
  return DateEdit1->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
}

bool Ttarvkasa::typedDateIsWhole() const {
  const QLineEdit *text = dateText();
  return !text || QDate::fromString(text->text(), DateEdit1->displayFormat()).isValid();
}
