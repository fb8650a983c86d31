/*
 * Opens the shared table editor on tarvradiusservers, one row per RADIUS server. Each row holds
 * the server's name, hostname and secret key, plus the MySQL database, server, user and password
 * of its accounts.
 */
#include "refdata/tarvradiusserversunit.h"

using namespace frame;

// Only the two secret columns are masked. The server name takes GridColumn's default width; the
// other columns are 100 or 150 wide.
Tradiuservers::Tradiuservers(QWidget *parent)
    : TableEditorForm(parent, {"radiuservers",
                               "Radius Servers",
                               1096,
                               338,
                               "tarvradiusservers",
                               // The MySQL password is stored as typed (the access windows connect with it); both
                               // secrets are shown as placeholders only.
                               {
                                   GridColumn("servername", "Sunucu Adı"),
                                   GridColumn("hostname", "Hostname", 150),
                                   GridColumn("mysqldbname", "MySQL DB Name", 150),
                                   GridColumn("mysqlserver", "MySQL Server", 150),
                                   GridColumn("mysqlusername", "MySQl User", 150),
                                   GridColumn("mysqlpassword", "MySQL Password", 150).mask(),
                                   GridColumn("radiusecretkey", "Secret Key", 100).mask(),
                               },
                               {},
                               true}) {
}
