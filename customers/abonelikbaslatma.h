#pragma once
// "Abonelik Başlatma İşlemleri": starts a subscription (a row of tarvaboneler) of the customer
// chosen with the customer search to the chosen tariff, from the picked date.
#include <QLabel>
#include <QPushButton>

#include "customers/customerwindow.h"
#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/query.h"
#include "frame/dbcontrols.h"
#include "frame/dbgrid.h"

class Tabonelikbaslatmaform : public CustomerWindow {
  Q_OBJECT
public:
  explicit Tabonelikbaslatmaform(QWidget *parent = nullptr);

  frame::Connection *connection;
  frame::Table *newSubscription;    // tarvaboneler, for the new row only
  frame::Table *tariffs;            // read-only
  frame::DBGrid *tariffGrid;
  QLabel *startDateLabel;           // "Abonelik Başlangıç Tarihi :"
  frame::DateEdit *startDate;
  QPushButton *startButton;         // "Abonelik Başlat"
  QPushButton *closeButton;         // "&Close"

  void startSubscription();
  // Before every post of the new row: the signed-in user, the current tariff and customer.
  void fillNewSubscription(frame::DataSet &ds);
  // Inside the write of the new row: refuses it where the customer or the tariff it names has
  // been deleted by another operator since the lists were read.
  void requireCustomerAndTariff(frame::DataSet &ds);
  static const char *const kTariffGone;
  // Closing drops a new row that was not posted.
  void cancelNewSubscription();

protected:
  void FormShow() override;
  void closeEvent(QCloseEvent *e) override;

private:
  qint64 currentTariffId() const;
};
