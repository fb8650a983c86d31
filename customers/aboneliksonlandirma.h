#pragma once
// "Abonelik Sonlandırma": lists the subscriptions of the customer last clicked in the customer
// search and ends (deletes) the chosen one.
#include <QPushButton>

#include "customers/cariarama.h"
#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/query.h"
#include "frame/dbgrid.h"
#include "frame/window.h"

class Taboneliksonlandirmaform : public frame::Window {
  Q_OBJECT
public:
  explicit Taboneliksonlandirmaform(QWidget *parent = nullptr);
  ~Taboneliksonlandirmaform() override;

  frame::Connection *ZConnection1;
  Cariarama *cariarama;
  QLineEdit *Edit1;                 // the panel's controls
  frame::RadioGroup *RadioGroup1;
  frame::DBGrid *DBGrid1;
  frame::Query *ZReadOnlyQuery2;    // the customer list
  frame::ReadOnlyQuery *ZReadOnlyQuery1; // the clicked customer's subscriptions
  frame::DBGrid *DBGrid2;
  frame::Query *ZQuery1;            // runs the delete
  QPushButton *BitBtn2;             // "Abonelik Sonladır"
  QPushButton *BitBtn1;             // "&Close"

  void DBGrid1CellClick();
  void BitBtn2Click();

protected:
  void FormShow() override;

private:
  // Lists the subscriptions of one customer; a null id lists none.
  void loadSubscriptions(const QVariant &customerId);
  qint64 currentSubscriptionId() const;
};

// The instance while it exists.
extern Taboneliksonlandirmaform *aboneliksonlandirmaform;
