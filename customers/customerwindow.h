#pragma once
// The frame of every window that acts on one customer chosen with the customer search panel.
// The window creates the panel in its constructor, at the place of its tab order where the
// panel stands, on its own connection, places customerSearch in its layout and opens it in its
// show step:
//
//   createCustomerSearch(connection);
//   lay->addWidget(customerSearch, 1);
//   ...
//   void FormShow() { ApplyConnectionSettings(*connection); customerSearch->open(); }
//
// The window and its tests reach the panel's controls through customerSearch: searchBox,
// searchModes, customerGrid, and the customer list, list, whose current row is the customer
// (currentCustomerId()).
#include "customers/cariarama.h"
#include "frame/connection.h"
#include "frame/window.h"

class CustomerWindow : public frame::Window {
  Q_OBJECT
public:
  explicit CustomerWindow(QWidget *parent = nullptr);

  // The customer search panel; nullptr until the window has created it (a window whose
  // design has no customer never does).
  Cariarama *customerSearch = nullptr;

protected:
  // Creates the panel on `connection`: its six modes in one row or one column, its list a
  // read-only query or one whose rows the window may make editable. The list is named
  // "customers".
  void createCustomerSearch(frame::Connection *connection, Qt::Orientation modes = Qt::Horizontal,
                            Cariarama::ListKind kind = Cariarama::ListKind::ReadOnlyQuery);
  // Gives the focus to the first search mode, "Filtre yok", where the window starts.
  void focusFirstSearchMode();
  // For a write that names the customer `customerId` the list showed: refuses it (EStaleRow)
  // where another operator has deleted that customer meanwhile, saying that `what` ("abonelik")
  // was not saved, then `after`. No customer listed (id 0) is not checked. Run inside the write's
  // transaction (a beforeWrite handler), it holds the customer's row until the write is done.
  static void requireCustomer(frame::Connection &connection, qint64 customerId, const QString &what,
                              const QString &after);
};
