#pragma once
// "Diğer Tahsilat Tediye İşlemleri": books a cash receipt or payment that belongs to no
// customer into the cash book (tarvkasahareket). The window opens on a new, empty movement.
#include <QLabel>
#include <QPushButton>

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/dbcontrols.h"
#include "frame/dbnavigator.h"
#include "frame/window.h"

class Tdigertahsilattediye : public frame::Window {
  Q_OBJECT
public:
  explicit Tdigertahsilattediye(QWidget *parent = nullptr);
  ~Tdigertahsilattediye() override;

  frame::Connection *ZConnection1;
  frame::Table *ZTable1;            // tarvkasahareket: the movement being entered
  frame::DBNavigator *DBNavigator1; // Insert, Post, Cancel
  QLabel *Label1;                   // "Cari İlişkisi Olmayan Tahsilat / Tediye İşlemleri"
  frame::DateEdit *DateEdit1;       // the movement's date, bound to nothing
  frame::DBComboBox *DBComboBox1;   // hareketturu
  frame::DBEdit *DBEdit1;           // evrakno
  frame::DBMemo *DBMemo1;           // aciklama
  frame::DBEdit *DBEdit2;           // tutar
  QPushButton *BitBtn1;             // "&Close"

  // Fills the columns nobody types: the date and the side.
  void ZTable1BeforePost(frame::DataSet &ds);

protected:
  void FormShow() override;
};

// The instance while it exists.
extern Tdigertahsilattediye *digertahsilattediye;
