#pragma once
// "Kesilen Faturalar Listesi": the issued invoices with their customers (one row per invoice
// header), found by number or date; reprints or deletes the selected invoice. An invoice is
// known by its number alone: reprint and delete act on every row that carries it.
#include <QLineEdit>
#include <QPushButton>

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/query.h"
#include "frame/memdataset.h"
#include "frame/dbgrid.h"
#include "frame/radiogroup.h"
#include "frame/report.h"
#include "frame/window.h"

class Tfaturalistesi : public frame::Window {
  Q_OBJECT
public:
  explicit Tfaturalistesi(QWidget *parent = nullptr);
  ~Tfaturalistesi() override;

  frame::Connection *ZConnection1;
  QLineEdit *Edit1;                 // the search text
  frame::RadioGroup *RadioGroup1;   // "Arama türü": "Filtre yok", "Fatura no", "Tarih"
  frame::DBGrid *DBGrid1;
  frame::Query *ZQuery1;            // the list
  frame::Query *ZQuery2;            // the delete's statements
  QPushButton *BitBtn2;             // "Seçilen Faturayı Yazdır"
  QPushButton *BitBtn4;             // "Seçili Faturayı Sil"
  QPushButton *BitBtn1;             // "&Close"
  // The reprint's datasets and report.
  frame::ReadOnlyQuery *ZReadOnlyQuery1;
  frame::MemDataSet *RxMemoryData2;
  frame::Report *frReport1;

  // The list's statement: the invoice headers with their customers, at most 100, with
  // `condition` (one further "?" at most) added. Takes the kind "fatura" as its first value.
  static QString baseStatement(const QString &condition = QString());

  void Edit1Click();
  // Enter runs the search (errors go to the default error box); gives true when the key was
  // taken. Any other key is ordinary typing.
  bool Edit1KeyPress(int key);
  void BitBtn2Click();
  void BitBtn4Click();

protected:
  void FormShow() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void search();
  void openBase();
  void faturayazdir();
  void faturasil();
  bool hasInvoice() const;
};

// The instance while it exists.
extern Tfaturalistesi *faturalistesi;
