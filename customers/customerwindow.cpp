#include "customers/customerwindow.h"

#include <QRadioButton>

CustomerWindow::CustomerWindow(QWidget *parent) : frame::Window(parent) {}

void CustomerWindow::createCustomerSearch(frame::Connection *connection, Qt::Orientation modes,
                                          Cariarama::ListKind kind) {
  customerSearch = new Cariarama(this, connection, modes, QStringLiteral("customers"), kind);
}

void CustomerWindow::focusFirstSearchMode() {
  if (QRadioButton *first = customerSearch->searchModes->button(0))
    first->setFocus();
}
