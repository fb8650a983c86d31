/*
 * Builds the shared customer search panel for windows derived from CustomerWindow, focuses its
 * first mode, and lets a write check that the listed customer's row still exists before it saves.
 */
#include "customers/customerwindow.h"

#include <QRadioButton>

#include "frame/rowmatch.h"

CustomerWindow::CustomerWindow(QWidget *parent) : frame::Window(parent) {}

void CustomerWindow::createCustomerSearch(frame::Connection *connection, Qt::Orientation modes,
                                          Cariarama::ListKind kind) {
  customerSearch = new Cariarama(this, connection, modes, QStringLiteral("customers"), kind);
}

void CustomerWindow::focusFirstSearchMode() {
  // button(0) gives null where the mode group has no button with id 0; the focus then stays where
  // it is.
  if (QRadioButton *first = customerSearch->searchModes->button(0))
    first->setFocus();
}

void CustomerWindow::requireCustomer(frame::Connection &connection, qint64 customerId, const QString &what,
                                     const QString &after) {
  if (customerId == 0)
    return;
  const QString gone = QStringLiteral("Seçili müşteri, liste okunduktan sonra başka bir kullanıcı tarafından silinmiş; "
                                      "%1 kaydedilmedi. %2")
                           .arg(what, after);
  // The same text goes to both messages requireRow takes.
  frame::requireRow(connection, frame::ReadRow{QStringLiteral("tarvcustomers"), QStringLiteral("id"), customerId, {}}, gone,
                    gone);
}
