// The main window and the start-up: configuration and login from the creation step, the show
// steps (chart, rights, tax rates), the chart timer, the menu commands and the end of the program.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/mainform.h"
#include "app/passwordsorgulaunit.h"
#include "core/tarvglobals.h"
#include "customers/tarverisimradiusayarlari.h"
#include "boxrecorder.h"
#include "drive.h"
#include "frame/application.h"
#include "frame/dbgrid.h"
#include "invoicing/invoiceentryform.h"
#include "refdata/tarvvergioranlariunit.h"
#include "suitefixture.h"
#include "testdb.h"

using namespace Qt::StringLiterals;
using testsupport::typeIntoCell;

namespace {

const QString kCaption = u"Tarvolo ISP Automatization Software  1.2beta"_s;

// Watches for a modal window while a step runs; hands it to `f` (which must close it) from
// inside that window's event loop.
class ModalWatcher {
public:
  explicit ModalWatcher(std::function<void(QWidget *)> f) : f_(std::move(f)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (QWidget *w = QApplication::activeModalWidget()) {
        ++seen;
        f_(w);
      }
    });
    timer_.start(10);
  }
  int seen = 0;

private:
  std::function<void(QWidget *)> f_;
  QTimer timer_;
};

QStringList barsOf(const Tmainscreen &w) {
  QStringList r;
  for (const frame::ChartBar &b : w.callChart->bars())
    r << QStringLiteral("%1=%2=%3").arg(b.name).arg(b.value).arg(b.color.name());
  return r;
}

QString bar(const QString &name, int value, const QString &color) {
  return QStringLiteral("%1=%2=%3").arg(name).arg(value).arg(color);
}
// A row of the index of menu commands in docs/architecture.md.
struct IndexRow {
  QString menuTitle, caption, cls, header;
};

// | menu | command | `Tclass` (on `Base`) | folder/file.h |
QList<IndexRow> menuIndex() {
  QFile note(QStringLiteral(TARVOLO_SOURCE_DIR "/docs/architecture.md"));
  if (!note.open(QIODevice::ReadOnly))
    return {};
  const QString text = QString::fromUtf8(note.readAll());
  const qsizetype from = text.indexOf(u"## Menu commands and their windows"_s);
  const qsizetype to = text.indexOf(u"\n## "_s, from + 1);
  static const QRegularExpression row(u"^\\| ([^|]+?) \\| ([^|]+?) \\| `(T\\w+)`[^|]* \\| ([\\w/]+\\.h) \\|$"_s,
                                      QRegularExpression::MultilineOption);
  QList<IndexRow> rows;
  auto it = row.globalMatch(text.mid(from, to - from));
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    rows << IndexRow{m.captured(1), m.captured(2), m.captured(3), m.captured(4)};
  }
  return rows;
}

// A command's or menu's text as the index writes it: without its mnemonic's "&" and the blanks
// around it.
QString shownText(const QAction *a) {
  QString t = a->text();
  t.remove(QRegularExpression(u"&(?!&)"_s));
  return t.trimmed();
}

// The first command of the menu titled `menuTitle` whose text is `caption`, as the index writes
// both; null where there is none.
QAction *indexedCommand(const Tmainscreen &w, const QString &menuTitle, const QString &caption) {
  for (QAction *menuAction : w.mainMenu->actions())
    if (menuAction->menu() && shownText(menuAction) == menuTitle)
      for (QAction *c : menuAction->menu()->actions())
        if (!c->isSeparator() && shownText(c) == caption)
          return c;
  return nullptr;
}

const QString kSilver = u"#c0c0c0"_s;
const QString kRed = u"#ff0000"_s;

// "1" for each of the eight rights menus that is shown, "0" for each hidden one.
QString visibleRightsMenus(const Tmainscreen &w) {
  QString r;
  for (QMenu *m : w.rightsMenus())
    r += m->menuAction()->isVisible() ? '1' : '0';
  return r;
}

bool alwaysShownMenusVisible(const Tmainscreen &w) {
  return w.menu(u"aboutMenu")->menuAction()->isVisible() && w.command(u"exitCommand")->isVisible();
}

// What a window shows cut: a grid column narrower than its title (headers measure their
// titles in bold) or than a typical value of its first rows, a label smaller than its text
// needs or reaching outside its parent. One line per fault.
QStringList clipped(QWidget *window) {
  QStringList faults;
  for (frame::DBGrid *g : window->findChildren<frame::DBGrid *>()) {
    QHeaderView *header = g->horizontalHeader();
    QFont bold = header->font();
    bold.setBold(true);
    const int headerMargin = g->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int cellMargin = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
    for (int c = 0; c < g->model()->columnCount(); ++c) {
      const QString title = g->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
      if (g->columnWidth(c) < QFontMetrics(bold).horizontalAdvance(title) + 2 * headerMargin)
        faults << QStringLiteral("%1 title \"%2\": %3 px").arg(g->objectName(), title).arg(g->columnWidth(c));
      for (int r = 0; r < qMin(g->model()->rowCount(), 10); ++r) {
        const QString text = g->model()->index(r, c).data().toString();
        const int needed = g->fontMetrics().horizontalAdvance(text) + 2 * cellMargin;
        if (needed <= 250 && g->columnWidth(c) < needed)
          faults << QStringLiteral("%1 cell \"%2\": %3 px").arg(g->objectName(), text).arg(g->columnWidth(c));
      }
    }
  }
  for (QLabel *l : window->findChildren<QLabel *>()) {
    if (!l->isVisibleTo(window) || l->text().isEmpty())
      continue;
    const QSize needed = l->sizeHint();
    if (l->width() < needed.width() || l->height() < needed.height() ||
        !l->parentWidget()->rect().contains(l->geometry()))
      faults << QStringLiteral("label %1 \"%2\"").arg(l->objectName(), l->text().section(u'\n', 0, 0));
  }
  return faults;
}

QByteArray utf16le(const QString &text) {
  QByteArray bytes;
  for (const QChar c : text)
    bytes.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
  return bytes;
}

// A configuration file's contents with "%1" to "%4" replaced by the server, user, password and
// database: in UTF-8, and in UTF-16 (little-endian) where the contents are in it.
QByteArray filledIn(QByteArray contents, const testsupport::ServerParams &p, const QString &database) {
  const QStringList values = {p.host, p.user, p.password, database};
  for (int i = 0; i < values.size(); ++i) {
    const QString marker = QStringLiteral("%%1").arg(i + 1);
    contents.replace(marker.toUtf8(), values[i].toUtf8());
    contents.replace(utf16le(marker), utf16le(values[i]));
  }
  return contents;
}

void writeConfiguration(const QString &path, const QByteArray &contents) {
  QFile f(path);
  QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(f.errorString()));
  QCOMPARE(f.write(contents), contents.size());
}

// A MySQL account without a password, allowed into one database, made by the test server's
// administrator through its socket and dropped again.
struct AccountWithoutPassword {
  explicit AccountWithoutPassword(const QString &database) : user(database + u"_nopw"_s) {
    made = admin(QStringLiteral("CREATE USER '%1'@'127.0.0.1'; GRANT ALL PRIVILEGES ON `%2`.* TO '%1'@'127.0.0.1'")
                     .arg(user, database));
  }
  ~AccountWithoutPassword() {
    if (made)
      admin(QStringLiteral("DROP USER IF EXISTS '%1'@'127.0.0.1'").arg(user));
  }
  bool created() const { return made; }
  static bool admin(const QString &sql) {
    const QString socket = qEnvironmentVariable("TARVOLO_TEST_ADMIN_SOCKET");
    if (socket.isEmpty())
      return false;
    QProcess p;
    p.start(u"mariadb"_s, {u"--no-defaults"_s, u"--socket="_s + socket,
                           u"--user="_s + qEnvironmentVariable("TARVOLO_TEST_ADMIN_USER"), u"-e"_s, sql});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  }
  QString user;
  bool made = false;
};

} // namespace

class TestMainForm : public QObject, private testsupport::SuiteFixture {
  Q_OBJECT

  void addCalls(const QString &durum, int n) {
    for (int i = 0; i < n; ++i)
      db->exec("INSERT INTO tarvhatalistesi (durum, aciklama) VALUES (?, 'deneme')", {durum});
  }

private Q_SLOTS:
  void init() {
    setUp();
    frame::resetTerminated();
    tarvglobals::currentuser = "ayse";
  }
  void cleanup() { tearDown(); }

  void layout() {
    Tmainscreen w;
    QCOMPARE(w.windowTitle(), u"mainscreen"_s);
    QCOMPARE(w.size(), QSize(1238, 431));
    QVERIFY(w.chartTimer->isActive());
    QCOMPARE(w.chartTimer->interval(), 100000);
    QCOMPARE(w.callChart->objectName(), u"callChart"_s);
    QCOMPARE(w.callChart->geometry(), QRect(50, 44, 800, 220));
    QCOMPARE(w.callChart->caption(), u"Call Center Status"_s);
    QCOMPARE(w.callChart->depth(), 5);
    QVERIFY(w.callChart->bars().isEmpty());
    QCOMPARE(w.statusLine->height(), 23);
    QCOMPARE(w.edgeSplitter->width(), 7);

    QStringList top;
    for (QAction *a : w.mainMenu->actions())
      top << a->text();
    QCOMPARE(top, (QStringList{u"Cari İşlemler"_s, u"Hizmetler"_s, u"Faturalar"_s, u"Kasa"_s, u"Bankalar"_s,
                               u"Stok"_s, u"De&stek Takip"_s, u"Ayarlar"_s, u"Hakkında"_s, u"Çıkış"_s}));
    QVERIFY(!w.command(u"exitCommand")->menu());
    // Until the rights are applied the eight menus count as denied.
    QCOMPARE(visibleRightsMenus(w), u"00000000"_s);
    QVERIFY(alwaysShownMenusVisible(w));
    const QStringList rightsMenuNames = {u"customersMenu"_s, u"servicesMenu"_s, u"invoicesMenu"_s, u"cashMenu"_s,
                                         u"banksMenu"_s,     u"stockMenu"_s,    u"supportMenu"_s,  u"settingsMenu"_s};
    QStringList names;
    for (QMenu *m : w.rightsMenus())
      names << m->objectName();
    QCOMPARE(names, rightsMenuNames);
    QCOMPARE(w.command(u"exitCommand")->objectName(), u"exitCommand"_s);
  }

  // Every menu as the operator sees it: each entry's caption and object name ("-" for a
  // separator) in order, and the colour of its group's icon (the icon's inside, away from
  // its white bar); the top-level command without an icon.
  void menus() {
    Tmainscreen w;
    const QStringList groups = {u"customersMenu #3c82c8"_s, u"servicesMenu #28a05a"_s, u"invoicesMenu #c8781e"_s,
                                u"cashMenu #965a28"_s, u"banksMenu #1e5aa0"_s, u"stockMenu #787878"_s,
                                u"supportMenu #be3232"_s, u"settingsMenu #6e46aa"_s, u"aboutMenu #5aa0aa"_s};
    const QList<QStringList> entries = {
        {u"Cari Hesapları customerAccountsCommand"_s, u"Cari Listesi customerListCommand"_s,
         u"Cari Hesap Hareketleri customerMovementsCommand"_s, u"-"_s,
         u"Borç Alacak Raporu debitCreditReportCommand"_s,
         u"Detaylı Müşteri Hareketleri detailedCustomerMovementsCommand"_s},
        {u"Abonelik Başlat startSubscriptionCommand"_s, u"Abonelik Sonlandır endSubscriptionCommand"_s,
         u"İnternete Erişim Başlat startAccessCommand"_s, u"İnternete Erişim Sonlandır endAccessCommand"_s, u"-"_s,
         u"Hizmet Hareketleri Raporu serviceMovementsReportCommand"_s},
        {u"Abonelik Hesaplamaları subscriptionCalculationsCommand"_s, u"Bekleyen Faturalar pendingInvoicesCommand"_s,
         u"Hizmet Faturası Kesme serviceInvoiceCommand"_s, u"Emtia Faturası Kesme goodsInvoiceCommand"_s,
         u"Kesilmiş Faturalar issuedInvoicesCommand"_s, u"-"_s,
         u"Kesilen Faturalar Raporu issuedInvoicesReportCommand"_s},
        {u"Cari Tahsilat/Tediye  customerCashCommand"_s, u"Diğer Tahsilat/Tediye otherCashCommand"_s,
         u"Kasa Hareketleri cashMovementsCommand"_s, u"-"_s, u"Günlük Kasa Raporu dailyCashReportCommand"_s,
         u"İki Tarih Arası Kasa Hareketleri cashMovementsBetweenDatesCommand"_s},
        {u"Cari Gelen/Giden Havale customerTransferCommand"_s, u"Bankaya Para Yatırma bankDepositCommand"_s,
         u"Bankadan Para Çekme bankWithdrawalCommand"_s, u"Banka Hesapları bankAccountsCommand"_s,
         u"Banka Hesap Hareketleri bankMovementsCommand"_s, u"-"_s,
         u"Banka Hesap Hareketleri Raporu bankMovementsReportCommand"_s},
        {u"Yeni Stok Hareketi newStockMovementCommand"_s, u"Stok Hareketleri stockMovementsCommand"_s,
         u"Stok Kartı stockCardCommand"_s, u"-"_s, u"Envanter Listesi inventoryListCommand"_s,
         u"Stok Hareketleri stockMovementsReportCommand"_s, u"Stok Kartı Ekstresi stockCardStatementCommand"_s},
        {u"Yeni Destek Kaydı newSupportRecordCommand"_s, u"Aktif D&estek Listesi activeSupportListCommand"_s,
         u"Destek Kayıtları supportRecordsCommand"_s, u"Destek Türleri supportTypesCommand"_s, u"-"_s,
         u"Müşteri Yetkilisi Tanımla customerContactCommand"_s, u"-"_s,
         u"Müşteri Çağrı Hareketleri Raporu customerCallsReportCommand"_s,
         u"Kullanıcı Çağrı Hareketleri userCallsCommand"_s},
        {u"Tarifeler tariffsCommand"_s, u"İndirim Türleri discountTypesCommand"_s,
         u"İlave Türleri additionTypesCommand"_s, u"-"_s, u"Radius Sunucuları radiusServersCommand"_s,
         u"Vergi Oranları taxRatesCommand"_s, u"Hizmet Türleri serviceTypesCommand"_s, u"-"_s,
         u"Yeni Kullanıcı newUserCommand"_s, u"Kullanıcılar usersCommand"_s,
         u"Kullanıcı Hakları userRightsCommand"_s, u"-"_s,
         u"Fatura Hareketlerini CSV Transfer invoiceCsvCommand"_s,
         u"Cari Hareketlerini CSV Transfer customerCsvCommand"_s,
         u"Bankadan Cari Hareket Girişi bankCustomerMovementCommand"_s},
        {u"Yazılım Hakkında aboutCommand"_s}};

    const QList<QAction *> bar = w.mainMenu->actions();
    QCOMPARE(bar.size(), groups.size() + 1);
    for (int g = 0; g < groups.size(); ++g) {
      QMenu *menu = bar[g]->menu();
      QVERIFY(menu);
      QString colour;
      QStringList seen;
      for (QAction *a : menu->actions()) {
        if (a->isSeparator()) {
          seen << u"-"_s;
          continue;
        }
        seen << a->text() + u' ' + a->objectName();
        QVERIFY2(!a->menu(), qPrintable(a->objectName()));
        QVERIFY2(!a->icon().isNull(), qPrintable(a->objectName()));
        const QString inside = a->icon().pixmap(16, 16).toImage().pixelColor(8, 4).name();
        if (colour.isEmpty())
          colour = inside;
        QCOMPARE(inside, colour);
      }
      QCOMPARE(menu->objectName() + u' ' + colour, groups[g]);
      QCOMPARE(bar[g]->objectName(), menu->objectName() + u"Action"_s);
      QCOMPARE(seen, entries[g]);
    }
    QCOMPARE(bar.last()->text() + u' ' + bar.last()->objectName(), u"Çıkış exitCommand"_s);
    QVERIFY(bar.last()->icon().isNull());
  }

  void rights_data() {
    QTest::addColumn<bool>("row");
    QTest::addColumn<QVariantList>("rights"); // cari, erisim, fatura, kasa, banka, stok, sorun, ayarlar
    QTest::addColumn<QString>("visible");

    const QVariant N("N");
    QTest::newRow("all Y") << true << QVariantList{"Y", "Y", "Y", "Y", "Y", "Y", "Y", "Y"} << "11111111";
    QTest::newRow("all N") << true << QVariantList{N, N, N, N, N, N, N, N} << "00000000";
    QTest::newRow("y") << true << QVariantList{"y", N, N, N, N, N, N, N} << "10000000";
    QTest::newRow("n") << true << QVariantList{N, "n", N, N, N, N, N, N} << "01000000";
    QTest::newRow("blank N") << true << QVariantList{N, N, " N", N, N, N, N, N} << "00100000";
    QTest::newRow("N blank") << true << QVariantList{N, N, N, "N ", N, N, N, N} << "00010000";
    QTest::newRow("empty") << true << QVariantList{N, N, N, N, "", N, N, N} << "00001000";
    QTest::newRow("NULL") << true << QVariantList{N, N, N, N, N, QVariant(), N, N} << "00000100";
    QTest::newRow("NN") << true << QVariantList{N, N, N, N, N, N, "NN", N} << "00000010";
    QTest::newRow("mixed") << true << QVariantList{"Y", N, "Y", N, "E", N, "1", "Y"} << "10101011";
    QTest::newRow("no row") << false << QVariantList{} << "11111111";
  }

  void rights() {
    QFETCH(bool, row);
    QFETCH(QVariantList, rights);
    QFETCH(QString, visible);
    if (row) {
      db->exec("INSERT INTO tarvusers (username, password, cari, erisim, fatura, kasa, banka, stok, sorun, ayarlar) "
               "VALUES ('ayse', md5('gizli1'), ?, ?, ?, ?, ?, ?, ?, ?)",
               rights);
      for (int i = 0; i < rights.size(); ++i) {
        static const char *cols[] = {"cari", "erisim", "fatura", "kasa", "banka", "stok", "sorun", "ayarlar"};
        const QVariant stored = db->scalar(QStringLiteral("SELECT %1 FROM tarvusers").arg(cols[i]));
        QCOMPARE(stored.isNull(), rights[i].isNull());
      }
    }
    db->exec("INSERT INTO tarvusers (username, password) VALUES ('mehmet', md5('x'))"); // all N by default
    db->exec("INSERT INTO tarvvergiler (kdvorani, oivorani) VALUES (18, 15)");
    addCalls("Aktif", 1);

    Tmainscreen w;
    QCOMPARE(visibleRightsMenus(w), u"00000000"_s);
    w.show();
    QVERIFY(boxes->boxes.isEmpty());
    QCOMPARE(visibleRightsMenus(w), visible);
    QVERIFY(alwaysShownMenusVisible(w));
    // Whatever the rights, the chart and the rates are loaded.
    QCOMPARE(w.callChart->bars().size(), 2);
    QCOMPARE(tarvglobals::kdvrate, 18);
    QCOMPARE(w.windowTitle(), kCaption);
  }

  void rightsOfNameInOtherCase() {
    db->exec("INSERT INTO tarvusers (username, password, cari, erisim, fatura, kasa, banka, stok, sorun, ayarlar) "
             "VALUES ('ayse', md5('x'), 'Y', 'N', 'Y', 'N', 'Y', 'N', 'Y', 'N')");
    tarvglobals::currentuser = "AYSE";
    Tmainscreen w;
    w.show();
    QCOMPARE(visibleRightsMenus(w), u"10101010"_s);
  }

  void failingShowStep_data() {
    QTest::addColumn<bool>("unreachable");
    QTest::addColumn<QString>("caption");
    QTest::newRow("no support table") << false << kCaption;
    QTest::newRow("unreachable server") << true << u"mainscreen"_s;
  }

  void failingShowStep() {
    QFETCH(bool, unreachable);
    QFETCH(QString, caption);
    db->exec("INSERT INTO tarvusers (username, password, cari, erisim, fatura, kasa, banka, stok, sorun, ayarlar) "
             "VALUES ('ayse', md5('x'), 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y')");
    db->exec("INSERT INTO tarvvergiler (kdvorani, oivorani) VALUES (18, 15)");
    if (unreachable)
      tarvglobals::dbhost = "127.0.0.2"; // the test server listens on 127.0.0.1 only
    else
      db->exec("DROP TABLE tarvhatalistesi");
    tarvglobals::kdvrate = 7;
    tarvglobals::oivrate = 7;

    Tmainscreen w;
    w.show();
    QCOMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes[0].kind, frame::BoxKind::Error);
    QVERIFY(w.isVisible());
    QCOMPARE(w.windowTitle(), caption);
    QCOMPARE(visibleRightsMenus(w), u"00000000"_s);
    QVERIFY(alwaysShownMenusVisible(w));
    QVERIFY(w.callChart->bars().isEmpty());
    // The rates were never read.
    QCOMPARE(tarvglobals::kdvrate, 7);
    QCOMPARE(tarvglobals::oivrate, 7);
  }

  void chart() {
    Tmainscreen w;
    w.show();
    QVERIFY(boxes->boxes.isEmpty());
    QCOMPARE(barsOf(w), (QStringList{bar(u"Çözülen Çağrılar"_s, 0, kSilver), bar(u"Bekleyen Çağrılar"_s, 0, kRed)}));

    addCalls("Aktif", 3);
    addCalls("Pasif", 5);
    addCalls("Kapalı", 2);
    addCalls("", 1);
    addCalls("Aktif değil", 1);
    db->exec("INSERT INTO tarvhatalistesi (aciklama) VALUES ('durumsuz')");

    Tmainscreen w2;
    w2.show();
    QVERIFY(boxes->boxes.isEmpty());
    const QStringList afterShow{bar(u"Çözülen Çağrılar"_s, 5, kSilver), bar(u"Bekleyen Çağrılar"_s, 3, kRed)};
    QCOMPARE(barsOf(w2), afterShow);
    QVERIFY(w2.connection->connected());

    // A record closed meanwhile shows at the next tick, not at once.
    db->exec("UPDATE tarvhatalistesi SET durum = 'Pasif' WHERE durum = 'Aktif' LIMIT 1");
    QCOMPARE(barsOf(w2), afterShow);
    w2.refreshChart();
    QVERIFY(boxes->boxes.isEmpty());
    QCOMPARE(barsOf(w2), (QStringList{bar(u"Bekleyen Çağrılar"_s, 2, kRed), bar(u"Çözülen Çağrılar"_s, 6, kSilver)}));
    // Between ticks the connection is disconnected; the next tick connects again.
    QVERIFY(!w2.connection->connected());
    addCalls("Aktif", 4);
    w2.refreshChart();
    QCOMPARE(barsOf(w2), (QStringList{bar(u"Bekleyen Çağrılar"_s, 6, kRed), bar(u"Çözülen Çağrılar"_s, 6, kSilver)}));
    QVERIFY(!w2.connection->connected());
    QVERIFY(boxes->boxes.isEmpty());
  }

  void tickBeforeShowDoesNothing() {
    // The login dialog may stay open for minutes, even with settings that cannot connect.
    tarvglobals::dbhost = "127.0.0.2";
    Tmainscreen w;
    w.refreshChart();
    w.refreshChart();
    QVERIFY(boxes->boxes.isEmpty());
    QVERIFY(w.callChart->bars().isEmpty());
    QVERIFY(!w.connection->connected());
  }

  void failingTickKeepsBars() {
    addCalls("Aktif", 2);
    Tmainscreen w;
    w.show();
    const QStringList shown = barsOf(w);
    QCOMPARE(shown.size(), 2);
    db->exec("DROP TABLE tarvhatalistesi");
    w.refreshChart();
    QCOMPARE(boxes->textsOf(frame::BoxKind::Error).size(), 1);
    QCOMPARE(boxes->boxes.size(), 1);
    QCOMPARE(barsOf(w), shown);
  }

  void taxRates_data() {
    QTest::addColumn<QList<QVariantList>>("rows");
    QTest::addColumn<int>("kdv");
    QTest::addColumn<int>("oiv");
    QTest::newRow("empty table") << QList<QVariantList>{} << 0 << 0;
    QTest::newRow("one row") << QList<QVariantList>{{18, 15}} << 18 << 15;
    QTest::newRow("NULL rates") << QList<QVariantList>{{QVariant(), QVariant()}} << 0 << 0;
    QTest::newRow("first row counts") << QList<QVariantList>{{18, 15}, {20, 25}} << 18 << 15;
  }

  void taxRates() {
    QFETCH(QList<QVariantList>, rows);
    QFETCH(int, kdv);
    QFETCH(int, oiv);
    for (const QVariantList &r : rows)
      db->exec("INSERT INTO tarvvergiler (kdvorani, oivorani) VALUES (?, ?)", r);
    tarvglobals::kdvrate = 99;
    tarvglobals::oivrate = 99;
    Tmainscreen w;
    w.show();
    QVERIFY(boxes->boxes.isEmpty());
    QCOMPARE(tarvglobals::kdvrate, kdv);
    QCOMPARE(tarvglobals::oivrate, oiv);
    // The connection stays connected after the show steps.
    QVERIFY(w.connection->connected());
  }

  // An operator sets the rates under "Vergi Oranları" and writes invoices in the same run: each
  // invoice carries the rates as last posted, not the ones the main window read at start.
  void postedTaxRatesApplyToTheNextInvoice_data() {
    QTest::addColumn<QString>("invoiceCommand");
    QTest::addColumn<QString>("lineName");
    QTest::newRow("service invoice") << "serviceInvoiceCommand" << "Internet";
    QTest::newRow("goods invoice") << "goodsInvoiceCommand" << "Modem";
  }

  void postedTaxRatesApplyToTheNextInvoice() {
    QFETCH(QString, invoiceCommand);
    QFETCH(QString, lineName);
    // The tax row as the set-up tool makes it.
    db->exec("INSERT INTO tarvvergiler (kdvorani, oivorani) VALUES (0, 0)");
    db->exec("INSERT INTO tarvcustomers (adi, soyadi) VALUES ('Ahmet', 'Kaya')");
    db->exec("INSERT INTO tarvhizmetturleri (hizmetadi, hizmetbedeli) VALUES ('Internet', 99)");
    db->exec("INSERT INTO tarvstokkart (urunadi) VALUES ('Modem')");
    Tmainscreen w;
    w.show();
    QCOMPARE(tarvglobals::kdvrate, 0);
    QCOMPARE(tarvglobals::oivrate, 0);

    auto setRates = [&](const QString &kdv, const QString &oiv) {
      ModalWatcher watcher([&](QWidget *m) {
        if (auto *editor = qobject_cast<Tvergioranlari *>(m)) {
          editor->navigator->click(frame::NavButton::Edit);
          typeIntoCell(editor->grid, 0, 0, kdv);
          typeIntoCell(editor->grid, 0, 1, oiv);
          editor->navigator->click(frame::NavButton::Post);
        }
        m->close();
      });
      w.command(u"taxRatesCommand")->trigger();
    };
    auto writeInvoice = [&](const QString &number) {
      ModalWatcher watcher([&](QWidget *m) {
        if (auto *invoice = qobject_cast<InvoiceEntryForm *>(m)) {
          typeIntoCell(invoice->lineGrid, 0, 0, lineName);
          typeIntoCell(invoice->lineGrid, 0, 1, "1");
          typeIntoCell(invoice->lineGrid, 0, 2, "10.25");
          invoice->lineNavigator->click(frame::NavButton::Post);
          invoice->numberBox->setText(number);
          invoice->saveButton->click();
        }
        m->close();
      });
      w.command(invoiceCommand)->trigger();
    };
    auto taxRows = [&](const QString &number) {
      QStringList r;
      for (const QVariantList &row : db->rows("SELECT turu, tutar FROM tarvfaturalar WHERE faturano = ? AND "
                                              "turu IN ('kdv', 'oiv', 'fatura') ORDER BY id",
                                              {number}))
        r << row[0].toString() + u'=' + row[1].toString();
      return r;
    };

    setRates("18", "5");
    QCOMPARE(db->rows("SELECT kdvorani, oivorani FROM tarvvergiler"), (QList<QVariantList>{{18, 5}}));
    writeInvoice("1");
    // 10.25 at 18 % is 1.845, at 5 % 0.5125; the boxes keep two decimals.
    QCOMPARE(taxRows("1"), (QStringList{u"kdv=1.8500"_s, u"oiv=0.5100"_s, u"fatura=12.6100"_s}));

    setRates("20", "10");
    writeInvoice("2");
    QCOMPARE(taxRows("2"), (QStringList{u"kdv=2.0500"_s, u"oiv=1.0300"_s, u"fatura=13.3300"_s}));
    QCOMPARE(boxes->texts(), (QStringList{u"Fatura kayıt edilmiştir"_s, u"Fatura kayıt edilmiştir"_s}));
  }

  void exitCommand() {
    Tmainscreen w;
    w.show();
    QVERIFY(!frame::terminated());
    w.command(u"exitCommand")->trigger();
    QVERIFY(frame::terminated());
    QVERIFY(boxes->boxes.isEmpty());
  }

  void closingEndsProgram() {
    Tmainscreen w;
    w.show();
    QVERIFY(w.connection->connected());
    QVERIFY(!frame::terminated());
    QVERIFY(w.close());
    QVERIFY(!w.isVisible());
    QVERIFY(!w.connection->connected());
    QVERIFY(frame::terminated());
    QVERIFY(boxes->boxes.isEmpty());
  }

  void destroyingEndsProgram() {
    {
      Tmainscreen w;
      w.show();
    }
    QVERIFY(frame::terminated());
  }

  void commandsThatDoNothing() {
    Tmainscreen w;
    w.show();
    boxes->clear();
    ModalWatcher watcher([](QWidget *m) { m->close(); });
    const char *idle[] = {"debitCreditReportCommand",     "detailedCustomerMovementsCommand",
                          "serviceMovementsReportCommand", "subscriptionCalculationsCommand",
                          "pendingInvoicesCommand",        "issuedInvoicesReportCommand",
                          "dailyCashReportCommand",        "cashMovementsBetweenDatesCommand",
                          "bankMovementsReportCommand",    "inventoryListCommand",
                          "stockMovementsReportCommand",   "stockCardStatementCommand",
                          "customerCallsReportCommand",    "userCallsCommand",
                          "customerCsvCommand",            "bankCustomerMovementCommand"};
    for (const char *name : idle) {
      QAction *a = w.command(QString::fromLatin1(name));
      QVERIFY2(a, name);
      QVERIFY(a->isEnabled());
      a->trigger();
    }
    QVERIFY(boxes->boxes.isEmpty());
    QCOMPARE(watcher.seen, 0);
    QVERIFY(!frame::terminated());
  }

  // The rows of the index of menu commands in docs/architecture.md: each names the menu, the
  // command's caption, the window class it opens and the file that declares it. The commands
  // are found in the menus as the window built them from its table, so that the index and the
  // table are checked against each other.
  void windowCommands_data() {
    QTest::addColumn<QString>("menuTitle");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("header");
    const QList<IndexRow> rows = menuIndex();
    QVERIFY(rows.size() > 30);
    for (const IndexRow &r : rows)
      QTest::newRow(qPrintable(r.caption)) << r.menuTitle << r.caption << r.cls << r.header;
  }

  // Every command of the menus either opens the window its row of the index names or, without
  // a row, opens nothing.
  void everyCommandIsInTheIndexOrOpensNothing() {
    QSet<QString> indexed;
    for (const IndexRow &r : menuIndex())
      indexed << r.menuTitle + u'/' + r.caption;
    Tmainscreen w;
    w.show();
    boxes->clear();
    ModalWatcher watcher([](QWidget *m) { m->close(); });
    int commands = 0;
    for (QAction *menuAction : w.mainMenu->actions()) {
      if (!menuAction->menu())
        continue;
      for (QAction *a : menuAction->menu()->actions()) {
        if (a->isSeparator())
          continue;
        ++commands;
        if (indexed.remove(shownText(menuAction) + u'/' + shownText(a)))
          continue;
        const int before = watcher.seen;
        a->trigger();
        QVERIFY2(watcher.seen == before, qPrintable(a->text() + u" opens a window the index does not name"_s));
      }
    }
    QVERIFY(commands > 40);
    QVERIFY2(indexed.isEmpty(), qPrintable(u"in the index, not in the menus: "_s + QStringList(indexed.values()).join(u", ")));
    QVERIFY(boxes->boxes.isEmpty());
  }

  void windowCommands() {
    QFETCH(QString, menuTitle);
    QFETCH(QString, caption);
    QFETCH(QString, cls);
    QFETCH(QString, header);
    QFile declaring(QStringLiteral(TARVOLO_SOURCE_DIR "/") + header);
    QVERIFY2(declaring.open(QIODevice::ReadOnly), qPrintable(header));
    QVERIFY2(QString::fromUtf8(declaring.readAll()).contains(QRegularExpression(u"\\bclass "_s + cls + u"\\b"_s)),
             qPrintable(header + u" declares no class "_s + cls));
    Tmainscreen w;
    QAction *a = indexedCommand(w, menuTitle, caption);
    QVERIFY2(a, qPrintable(menuTitle + u" has no command "_s + caption));
    QStringList opened;
    {
      ModalWatcher watcher([&](QWidget *m) {
        opened << QString::fromLatin1(m->metaObject()->className());
        m->close();
      });
      a->trigger();
    }
    QCOMPARE(opened, QStringList{cls});
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(boxes->textsOf(frame::BoxKind::Error).isEmpty());
  }

  // The server cannot be reached (a node of the cluster went, the server is down): a window
  // opened from the menu says so once and closes; no refusal that follows from its empty lists
  // comes after. A window that stays open has its buttons pressed, as the operator would.
  void aWindowThatCannotConnectSaysSoOnce_data() { windowCommands_data(); }
  void aWindowThatCannotConnectSaysSoOnce() {
    QFETCH(QString, menuTitle);
    QFETCH(QString, caption);
    QFETCH(QString, cls);
    Tmainscreen w;
    QAction *a = indexedCommand(w, menuTitle, caption);
    QVERIFY(a);
    tarvglobals::dbhost = "127.0.0.2"; // the test server listens on 127.0.0.1 only
    QStringList stayedOpen;
    {
      ModalWatcher watcher([&](QWidget *m) {
        if (QString::fromLatin1(m->metaObject()->className()) == cls && !stayedOpen.contains(cls)) {
          stayedOpen << cls;
          for (QPushButton *b : m->findChildren<QPushButton *>())
            if (b->isVisible() && b->isEnabled() && b->text() != u"&Close"_s)
              b->click();
        }
        m->close();
      });
      a->trigger();
    }
    QVERIFY(!QApplication::activeModalWidget());
    if (cls == u"Tabout"_s) {
      // It reads no database.
      QVERIFY(boxes->boxes.isEmpty());
      return;
    }
    QCOMPARE(boxes->texts().size(), 1);
    QCOMPARE(boxes->boxes[0].kind, frame::BoxKind::Error);
    QVERIFY2(boxes->boxes[0].text.contains(u"127.0.0.2"_s), qPrintable(boxes->boxes[0].text));
    // Only the window that connects at its button, not at its show step, stays open for it.
    QCOMPARE(stayedOpen, cls == u"Tfaturahareketlericsvaktar"_s ? QStringList{cls} : QStringList{});
  }

  // A window opened from the menu and closed with the focus in one of its grids (or in the
  // drop-down of a cell it edits) goes whole: its grids are not reached once destroyed (the
  // sanitizer build reports a call on a destroyed grid), and the main window takes its keys.
  void aWindowClosedFromItsGrid_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("grid");       // the member of the window opened
    QTest::addColumn<bool>("dropDown");  // F4 opens the current cell's drop-down before the close
    QTest::newRow("İnternete Erişim Başlat, customers") << "startAccessCommand" << "customerGrid" << false;
    QTest::newRow("İnternete Erişim Başlat, subscriptions") << "startAccessCommand" << "subscriptionGrid" << false;
    QTest::newRow("Hizmet Faturası Kesme, lines") << "serviceInvoiceCommand" << "lineGrid" << false;
    QTest::newRow("Hizmet Faturası Kesme, name drop-down") << "serviceInvoiceCommand" << "lineGrid" << true;
  }
  void aWindowClosedFromItsGrid() {
    QFETCH(QString, action);
    QFETCH(QString, grid);
    QFETCH(bool, dropDown);
    db->exec("INSERT INTO tarvcustomers (adi, soyadi) VALUES ('Ahmet', 'Kaya')");
    db->exec("INSERT INTO tarvhizmetturleri (hizmetadi) VALUES ('Kurulum Ücreti')");
    Tmainscreen w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QStringList seen;
    bool handled = false;
    {
      // Once the window is active, as the operator sees it; once only, as the steps below let
      // the watcher's timer fire again.
      ModalWatcher watcher([&](QWidget *m) {
        if (handled || QApplication::activeWindow() != m)
          return;
        handled = true;
        frame::DBGrid *g = nullptr;
        QPushButton *close = nullptr;
        if (auto *access = qobject_cast<Terisimradiusayarlari *>(m)) {
          g = grid == "subscriptionGrid" ? access->subscriptionGrid : access->customerSearch->customerGrid;
          close = access->closeButton;
        } else if (auto *invoice = qobject_cast<InvoiceEntryForm *>(m)) {
          g = invoice->lineGrid;
          close = invoice->closeButton;
        }
        if (!g) {
          m->close();
          return;
        }
        const QRect cell = g->visualRect(g->model()->index(0, 0));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.isValid() ? cell.center() : QPoint(5, 5));
        // A click on the current cell opens its editor once no double click can follow.
        if (dropDown)
          QTest::qWait(QApplication::doubleClickInterval() + 100);
        QWidget *focused = QApplication::focusWidget();
        seen << (g->isAncestorOf(focused) || focused == g ? QStringLiteral("focused") : QStringLiteral("not focused"));
        if (dropDown && focused) {
          QTest::keyClick(focused, Qt::Key_F4);
          if (auto *box = qobject_cast<QComboBox *>(g->indexWidget(g->currentIndex())); box && box->view()->isVisible())
            seen << QStringLiteral("drop-down");
        }
        close->click();
      });
      w.command(action)->trigger();
    }
    QVERIFY(handled);
    QCOMPARE(seen, dropDown ? (QStringList{"focused", "drop-down"}) : QStringList{"focused"});
    QVERIFY(!QApplication::activeModalWidget());
    QTest::qWait(20); // whatever was queued for the window's grids
    QVERIFY(w.isVisible());
    QVERIFY(boxes->boxes.isEmpty());
  }

  // Every window the menu opens shows its grid titles, typical values and labels whole, at the
  // window's own size.
  void nothingClipped_data() {
    windowCommands_data();
  }

  void nothingClipped() {
    QFETCH(QString, menuTitle);
    QFETCH(QString, caption);
    db->exec("INSERT INTO tarvcustomers (adi, soyadi, unvani, tcno, vergidairesi, verginumarasi) VALUES "
             "('Ahmet', 'Kaya', 'Kaya Bilişim Ltd. Şti.', '12345678901', 'Kadıköy', '1234567890')");
    db->exec("INSERT INTO tarvtarife (tarifeno, tarifeadi, uploadlimit, downloadlimit, aciklama) "
             "VALUES ('T1', 'Ev İnterneti 16M', '1024K', '16M', 'Ev kullanıcıları için')");
    Tmainscreen w;
    w.show();
    QStringList faults;
    {
      ModalWatcher watcher([&](QWidget *m) {
        faults = clipped(m);
        m->close();
      });
      QAction *command = indexedCommand(w, menuTitle, caption);
      QVERIFY(command);
      command->trigger();
      QVERIFY(watcher.seen >= 1);
    }
    QCOMPARE(faults, QStringList());
  }

  void unreadableConfigurationEndsProgram() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Where the file should be there is a folder: it exists but cannot be read.
    QVERIFY(QDir(dir.path()).mkdir("tarvolo.conf"));
    Tmainscreen w;
    ModalWatcher watcher([](QWidget *m) { m->close(); });
    w.FormCreate(dir.filePath("tarvolo.conf"));
    QCOMPARE(watcher.seen, 0);
    QCOMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes[0].kind, frame::BoxKind::Error);
    QVERIFY(boxes->boxes[0].text.contains("tarvolo.conf"));
    QVERIFY(frame::terminated());
    QVERIFY(!tarvglobals::loginok);
  }

  // Files that give a server, a user and a database, written as installers write them; "%1"
  // to "%4" stand for the test server, its user, its password and the test's database.
  void startUpReadsConfigurationAndLogsIn_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("withoutPassword");
    QTest::newRow("plain") << "[General]\nmysqlserver=%1\nmysqlusername=%2\nmysqlpassword=%3\nmysqldbname=%4\n"_ba
                           << false;
    QTest::newRow("byte-order mark, CRLF, other case, quotes, comments, other sections")
        << "\xEF\xBB\xBF; kurulum\r\n[Other]\r\nmysqlserver=wrong\r\n[general]\r\nMYSQLSERVER = %1 \r\n"
           "MySqlUserName='%2'\r\nmysqlpassword=\"%3\"\r\nmysqlport=3306\r\nmysqldbname=%4\r\n"_ba
        << false;
    // An account without a password is a MySQL account like any other.
    QTest::newRow("no password key") << "[General]\nmysqlserver=%1\nmysqlusername=%2\nmysqldbname=%4\n"_ba << true;
    QTest::newRow("empty password") << "[General]\nmysqlserver=%1\nmysqlusername=%2\nmysqlpassword=\nmysqldbname=%4\n"_ba
                                    << true;
  }

  void startUpReadsConfigurationAndLogsIn() {
    QFETCH(QByteArray, contents);
    QFETCH(bool, withoutPassword);
    db->exec("INSERT INTO tarvusers (username, password, cari, erisim, fatura, kasa, banka, stok, sorun, ayarlar) "
             "VALUES ('ayse', md5('gizli1'), 'Y', 'Y', 'N', 'Y', 'Y', 'Y', 'Y', 'Y')");
    testsupport::ServerParams p = testsupport::serverParams();
    std::unique_ptr<AccountWithoutPassword> account;
    if (withoutPassword) {
      account = std::make_unique<AccountWithoutPassword>(db->name());
      if (!account->created())
        QSKIP("needs the test server's administrator socket (scripts/test.sh sets it)");
      p.user = account->user;
      p.password.clear();
    }
    QTemporaryDir dir;
    writeConfiguration(dir.filePath("tarvolo.conf"), filledIn(contents, p, db->name()));
    tarvglobals::reset();

    Tmainscreen w;
    QString dialog;
    {
      ModalWatcher watcher([&](QWidget *m) {
        dialog = QString::fromLatin1(m->metaObject()->className());
        auto *d = qobject_cast<Tpasswordsorgula *>(m);
        if (!d) {
          m->close();
          return;
        }
        d->userNameEdit->setText("ayse");
        d->passwordEdit->setText("gizli1");
        d->okButton->click();
        if (d->isVisible())
          d->close();
      });
      w.FormCreate(dir.filePath("tarvolo.conf"));
    }
    QCOMPARE(boxes->texts(), QStringList());
    QCOMPARE(dialog, u"Tpasswordsorgula"_s);
    QCOMPARE(tarvglobals::dbhost, p.host);
    QCOMPARE(tarvglobals::dbuser, p.user);
    QCOMPARE(tarvglobals::dbpassword, p.password);
    QCOMPARE(tarvglobals::dbname, db->name());
    QVERIFY(tarvglobals::loginok);
    QCOMPARE(tarvglobals::currentuser, u"ayse"_s);
    QVERIFY(!frame::terminated());
    w.show();
    QCOMPARE(boxes->texts(), QStringList());
    QCOMPARE(visibleRightsMenus(w), u"11011111"_s);
    // The login rewrote the old digest through the file's account.
    QVERIFY(db->scalar("SELECT password FROM tarvusers WHERE username = 'ayse'").toString().startsWith("$argon2id$"));
  }

  // Files that name no server, user or database: no file at all (a null text), and files that
  // exist but hold no usable key. The right settings are in each, where a reader could see them.
  void unusableConfiguration_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("missing");
    const QString all = u"mysqlserver, mysqlusername, mysqldbname"_s;
    const QString good = u"[General]\r\nmysqlserver=%1\r\nmysqlusername=%2\r\nmysqlpassword=%3\r\nmysqldbname=%4\r\n"_s;
    const QByteArray nul(1, '\0');
    QTest::newRow("no file") << QByteArray() << all;
    QTest::newRow("empty file") << ""_ba << all;
    QTest::newRow("garbage bytes") << nul + "\xff\xfe\x80\x9c[Gen" + nul + "eral]\x01\xc3(\nmysqlserver=%1\xe2\x28\xa1\n\x1b" + nul
                                   << all;
    // UTF-16 as Windows' Notepad saves "Unicode" text: little-endian with a byte-order mark.
    QTest::newRow("UTF-16 with byte-order mark") << "\xff\xfe"_ba + utf16le(good) << all;
    QTest::newRow("no [General]") << "mysqlserver=%1\nmysqlusername=%2\nmysqlpassword=%3\nmysqldbname=%4\n"
                                     "[Ayarlar]\nmysqlserver=%1\nmysqlusername=%2\nmysqldbname=%4\n"_ba
                                  << all;
    QTest::newRow("[ General ] is another section") << "[ General ]\nmysqlserver=%1\nmysqlusername=%2\nmysqldbname=%4\n"_ba
                                                    << all;
    QTest::newRow("keys empty") << "[General]\nmysqlserver=\nmysqlusername= \nmysqlpassword=\nmysqldbname=\"\"\n"_ba
                                << all;
    QTest::newRow("keys without =") << "[General]\nmysqlserver %1\nmysqlusername\nmysqldbname: %4\n"_ba << all;
    QTest::newRow("server missing") << "[General]\nmysqlusername=%2\nmysqlpassword=%3\nmysqldbname=%4\n"_ba
                                    << u"mysqlserver"_s;
    QTest::newRow("user missing") << "[General]\nmysqlserver=%1\nmysqlpassword=%3\nmysqldbname=%4\n"_ba
                                  << u"mysqlusername"_s;
    QTest::newRow("database empty") << "[General]\nmysqlserver=%1\nmysqlusername=%2\nmysqlpassword=%3\nmysqldbname=\n"_ba
                                    << u"mysqldbname"_s;
    QTest::newRow("server and database missing") << "[General]\nmysqlusername=%2\nmysqlpassword=%3\n"_ba
                                                 << u"mysqlserver, mysqldbname"_s;
  }

  // The login dialog opens all the same, as after any failed connection; it says in Turkish
  // what the file lacks, instead of what the client library makes of empty settings, when it
  // opens and again at OK, and closing it ends the program.
  void unusableConfiguration() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, missing);
    db->exec("INSERT INTO tarvusers (username, password) VALUES ('ayse', md5('gizli1'))");
    const testsupport::ServerParams p = testsupport::serverParams();
    QTemporaryDir dir;
    const QString path = dir.filePath("tarvolo.conf");
    if (!contents.isNull())
      writeConfiguration(path, filledIn(contents, p, db->name()));
    tarvglobals::reset();

    Tmainscreen w;
    int dialogs = 0;
    QStringList boxesAtOpening;
    bool connected = true;
    {
      ModalWatcher watcher([&](QWidget *m) {
        auto *d = qobject_cast<Tpasswordsorgula *>(m);
        if (d && !dialogs++) {
          boxesAtOpening = boxes->texts();
          connected = d->connection->connected();
          d->userNameEdit->setText("ayse");
          d->passwordEdit->setText("gizli1");
          d->okButton->click();
        }
        m->close();
      });
      w.FormCreate(path);
    }
    QCOMPARE(dialogs, 1);
    QVERIFY(!connected);
    QCOMPARE(boxesAtOpening.size(), 1);
    QCOMPARE(boxes->boxes.size(), 2);
    for (const frame::Box &b : boxes->boxes) {
      QCOMPARE(b.kind, frame::BoxKind::Error);
      QVERIFY2(b.text.startsWith(contents.isNull() ? u"Programın yanında tarvolo.conf dosyası yok."_s
                                                   : u"Programın yanındaki tarvolo.conf dosyasında veritabanı "
                                                     "sunucusu, kullanıcı adı ya da veritabanı adı yok."_s),
               qPrintable(b.text));
      QVERIFY2(b.text.contains(u"Eksik ya da boş anahtarlar: "_s + missing + u'\n'), qPrintable(b.text));
      QVERIFY2(b.text.contains(QDir::toNativeSeparators(path)), qPrintable(b.text));
      QVERIFY2(!b.text.contains("socket", Qt::CaseInsensitive), qPrintable(b.text));
      QVERIFY2(p.password.isEmpty() || !b.text.contains(p.password), "the password is never shown");
    }
    QCOMPARE(boxes->boxes[1].text, boxes->boxes[0].text);
    QVERIFY(!tarvglobals::loginok);
    QCOMPARE(tarvglobals::currentuser, QString());
    QVERIFY(frame::terminated());
    // The login changed nothing: the old digest is still there.
    QCOMPARE(db->scalar("SELECT password FROM tarvusers WHERE username = 'ayse'").toString(),
             db->scalar("SELECT md5('gizli1')").toString());
  }

  void closingLoginEndsProgram() {
    QTemporaryDir dir;
    Tmainscreen w;
    int dialogs = 0;
    {
      ModalWatcher watcher([&](QWidget *m) {
        if (qobject_cast<Tpasswordsorgula *>(m))
          ++dialogs;
        m->close();
      });
      // No configuration file: the login dialog opens all the same.
      w.FormCreate(dir.filePath("tarvolo.conf"));
    }
    QCOMPARE(dialogs, 1);
    QCOMPARE(tarvglobals::dbhost, QString());
    QVERIFY(!tarvglobals::loginok);
    QVERIFY(frame::terminated());
  }
};

QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
