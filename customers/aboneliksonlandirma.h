#pragma once
// "Abonelik Sonlandırma": lists the subscriptions of the customer last clicked in the customer
// search and ends (deletes) the chosen one, and only that one.
#include <QPushButton>

#include "customers/customerwindow.h"
#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/query.h"
#include "frame/dbgrid.h"
#include "frame/rowmatch.h"

class Taboneliksonlandirmaform : public CustomerWindow {
  Q_OBJECT
public:
  explicit Taboneliksonlandirmaform(QWidget *parent = nullptr);

  frame::Connection *connection;
  frame::ReadOnlyQuery *subscriptions; // the clicked customer's subscriptions
  frame::DBGrid *subscriptionGrid;
  QPushButton *endButton;              // "Abonelik Sonladır"
  QPushButton *closeButton;            // "&Close"

  void showCustomerSubscriptions();
  // Ends (deletes) the subscription the list shows, named by its id and the values shown; one
  // another operator deleted or changed meanwhile is refused, and the list is read again.
  void endSubscription();

  // What the end says when nothing is listed, when the subscription was already deleted, and
  // when its row no longer holds what the list shows.
  static const char *const kNoSubscription;
  static const char *const kAlreadyEnded;
  static const char *const kChangedMeanwhile;

protected:
  void FormShow() override;

private:
  // Lists the subscriptions of one customer; a null id lists none.
  void loadSubscriptions(const QVariant &customerId);
  qint64 currentSubscriptionId() const;
  frame::ReadRow currentSubscription() const;
};
