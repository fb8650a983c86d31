#pragma once
// "Abonelik Sonlandırma": lists the subscriptions of the customer last clicked in the customer
// search and ends (deletes) the chosen one.
#include <QPushButton>

#include "customers/customerwindow.h"
#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/query.h"
#include "frame/dbgrid.h"

class Taboneliksonlandirmaform : public CustomerWindow {
  Q_OBJECT
public:
  explicit Taboneliksonlandirmaform(QWidget *parent = nullptr);

  frame::Connection *connection;
  frame::ReadOnlyQuery *subscriptions; // the clicked customer's subscriptions
  frame::DBGrid *subscriptionGrid;
  frame::Query *deleteStatement;
  QPushButton *endButton;              // "Abonelik Sonladır"
  QPushButton *closeButton;            // "&Close"

  void showCustomerSubscriptions();
  void endSubscription();

protected:
  void FormShow() override;

private:
  // Lists the subscriptions of one customer; a null id lists none.
  void loadSubscriptions(const QVariant &customerId);
  qint64 currentSubscriptionId() const;
};
