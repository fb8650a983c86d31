#include "customers/yenimusteri.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace frame;

Tyenimusteri *yenimusteri = nullptr;

namespace {
DBEdit *edit(QWidget *parent, const QString &name, DataSet *ds, const QString &field, int maxLength) {
  auto *e = new DBEdit(parent, name);
  e->bind(ds, field);
  e->setMaxLength(maxLength);
  return e;
}

} // namespace

Tyenimusteri::Tyenimusteri(QWidget *parent) : Window(parent) {
  yenimusteri = this;
  setObjectName("yenimusteri");
  setWindowTitle("Yeni Cari Kartı");
  resize(760, 400);

  ZConnection1 = new Connection(this, "ZConnection1");
  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName("tarvcustomers");

  DBNavigator1 = new DBNavigator(this, "DBNavigator1");
  DBNavigator1->setDataSet(ZTable1);
  DBNavigator1->setVisibleButtons(
      {NavButton::Insert, NavButton::Edit, NavButton::Post, NavButton::Cancel, NavButton::Refresh});

  Label1 = makeLabel(this, "Label1", "Müşteri ve Satıcı Bilgileri");
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);

  Label2 = makeLabel(this, "Label2", "Hizmet No :");
  DBText1 = new DBText(this, "DBText1");
  DBText1->bind(ZTable1, "id");
  DBText1->setFont(bold);
  QPalette red = DBText1->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  DBText1->setPalette(red);

  Label3 = makeLabel(this, "Label3", "Cari Türü : ");
  DBComboBox1 = new DBComboBox(this, "DBComboBox1");
  DBComboBox1->addItems({"Bireysel", "Kurumsal", "Satıcı", "Personel"});
  DBComboBox1->bind(ZTable1, "musteritipi");

  Label4 = makeLabel(this, "Label4", "Adı:");
  DBEdit1 = edit(this, "DBEdit1", ZTable1, "adi", 50);
  Label5 = makeLabel(this, "Label5", "Soyadı:");
  DBEdit2 = edit(this, "DBEdit2", ZTable1, "soyadi", 50);
  Label6 = makeLabel(this, "Label6", "Ünvan:");
  DBEdit3 = edit(this, "DBEdit3", ZTable1, "unvani", 100);
  Label7 = makeLabel(this, "Label7", "Adres:");
  DBMemo1 = new DBMemo(this, "DBMemo1");
  DBMemo1->bind(ZTable1, "adres");
  DBMemo1->setMaxLength(250);
  Label8 = makeLabel(this, "Label8", "T.C Kimlik No:");
  DBEdit4 = edit(this, "DBEdit4", ZTable1, "tcno", 50);
  Label9 = makeLabel(this, "Label9", "Vergi Dairesi:");
  DBEdit5 = edit(this, "DBEdit5", ZTable1, "vergidairesi", 50);
  Label10 = makeLabel(this, "Label10", "Vergi Numarası:");
  DBEdit6 = edit(this, "DBEdit6", ZTable1, "verginumarasi", 50);
  Label11 = makeLabel(this, "Label11", "Telefon Numarası:");
  DBEdit7 = edit(this, "DBEdit7", ZTable1, "telefon", 30);
  Label12 = makeLabel(this, "Label12", "E-Posta:");
  DBEdit8 = edit(this, "DBEdit8", ZTable1, "eposta", 100);

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);

  auto *left = new QFormLayout;
  left->addRow(Label3, DBComboBox1);
  left->addRow(Label4, DBEdit1);
  left->addRow(Label5, DBEdit2);
  left->addRow(Label6, DBEdit3);
  left->addRow(Label7, DBMemo1);
  auto *right = new QFormLayout;
  right->addRow(Label8, DBEdit4);
  right->addRow(Label9, DBEdit5);
  right->addRow(Label10, DBEdit6);
  right->addRow(Label11, DBEdit7);
  right->addRow(Label12, DBEdit8);
  auto *columns = new QHBoxLayout;
  columns->addLayout(left, 1);
  columns->addSpacing(16);
  columns->addLayout(right, 1);

  auto *heading = new QHBoxLayout;
  heading->addWidget(Label1);
  heading->addStretch();
  heading->addWidget(Label2);
  heading->addWidget(DBText1);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(DBNavigator1);
  lay->addLayout(heading);
  lay->addLayout(columns, 1);
  lay->addWidget(BitBtn1, 0, Qt::AlignRight);
  DBNavigator1->setFocus();
}

Tyenimusteri::~Tyenimusteri() { yenimusteri = nullptr; }

void Tyenimusteri::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  ZTable1->open();
  ZTable1->insert();
}
