#include "accounts/tarvkasaunit.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/tarvglobals.h"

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
  DateEdit1->calendarWidget()->setWindowTitle("Bir Tarih Seçiniz");
  connect(DateEdit1, &QDateEdit::dateChanged, this, [this] { DateEdit1Change(); });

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
    // The day as "yyyy-mm-dd", bound and read as a date by the server.
    ZTable1->setFilter("tarih = CAST(? AS DATE)", {tarvglobals::SqlDateText(DateEdit1->dateValue())});
    ZTable1->open();
  });
}
