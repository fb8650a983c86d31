// The customer search on a large customer table: fills 1,000,000 customers into a database of
// its own and times every search mode of the search panel, as Enter in the search box runs it,
// for a text with many matches and for one with none (which reads the whole table).
//
// Run it with a private server:
//   bench/run.sh                                   (builds into build/; BUILD_DIR=... to change)
// or against the server of an environment that scripts/test.sh would set up:
//   MYSQL_TCP_PORT=... TARVOLO_TEST_USER=... TARVOLO_TEST_PASSWORD=... build/bench/bench_cariarama [rows]
// The optional argument is the number of customers (1000000 by default, at most 10000000).
#include <QApplication>
#include <QElapsedTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "core/tarvglobals.h"
#include "customers/customerwindow.h"
#include "frame/connection.h"
#include "testdb.h"

namespace {

class SearchWindow : public CustomerWindow {
public:
  SearchWindow() {
    connection = new frame::Connection(this, QStringLiteral("connection"));
    createCustomerSearch(connection);
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(customerSearch);
  }
  void FormShow() override {
    ApplyConnectionSettings(*connection);
    customerSearch->open();
  }
  frame::Connection *connection;
};

struct Case {
  int mode;
  const char *text;
};

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int rows = argc > 1 ? std::clamp(QString::fromLocal8Bit(argv[1]).toInt(), 1, 10000000) : 1000000;

  try {
    testsupport::TestDatabase db;
    db.setGlobals();

    QElapsedTimer fill;
    fill.start();
    db.exec(QStringLiteral(
                "INSERT INTO tarvcustomers (musteritipi, adi, soyadi, unvani, adres, tcno, vergidairesi, "
                "verginumarasi, telefon, eposta) "
                "SELECT ELT(1 + seq % 4, 'Bireysel', 'Kurumsal', 'Satıcı', 'Personel'), "
                "ELT(1 + seq % 10, 'Ahmet', 'Ayşe', 'Mehmet', 'Fatma', 'Mustafa', 'Emine', 'Ali', 'Hatice', "
                "'Hüseyin', 'Zeynep'), "
                "ELT(1 + (seq DIV 10) % 10, 'Yılmaz', 'Kaya', 'Demir', 'Şahin', 'Çelik', 'Yıldız', 'Yıldırım', "
                "'Öztürk', 'Aydın', 'Özdemir'), "
                "CONCAT('Firma ', seq, ' Ltd. Şti.'), CONCAT('Cadde ', seq, ' No ', seq % 100), "
                "LPAD(seq, 11, '0'), 'Kadıköy', LPAD(seq * 7, 10, '0'), CONCAT('0216', LPAD(seq, 7, '0')), "
                "CONCAT('cari', seq, '@example.com') FROM seq_1_to_%1")
                .arg(rows));
    std::printf("filled %d customers in %.1f s\n", rows, fill.elapsed() / 1000.0);

    SearchWindow w;
    w.show();
    Cariarama *panel = w.customerSearch;
    if (!panel->list->active()) {
      std::fprintf(stderr, "the customer list did not open\n");
      return 1;
    }

    const Case cases[] = {
        {0, ""},           {1, "Ayşe"},          {2, "Şahin"},  {3, "Firma 4242"}, {4, "12345"},
        {5, "00007"},      {1, "Zeytin"},        {2, "Zeytin"}, {3, "Zeytin"},     {4, "Zeytin"},
        {5, "Zeytin"},
    };
    constexpr int kRepeats = 5;
    std::printf("%-4s %-14s %6s %10s %10s\n", "mode", "text", "rows", "first ms", "best ms");
    bool bounded = true;
    for (const Case &c : cases) {
      panel->searchModes->setItemIndex(c.mode);
      panel->searchBox->setText(QString::fromUtf8(c.text));
      double first = 0, best = 1e18;
      for (int i = 0; i < kRepeats; ++i) {
        QElapsedTimer t;
        t.start();
        panel->search(); // what Enter in the search box runs
        const double ms = t.nsecsElapsed() / 1e6;
        if (i == 0)
          first = ms;
        best = std::min(best, ms);
      }
      const int listed = panel->list->rowCount();
      bounded = bounded && listed <= 100;
      std::printf("%-4d %-14s %6d %10.1f %10.1f\n", c.mode, c.text, listed, first, best);
    }
    std::printf(bounded ? "every search listed at most 100 rows\n" : "A SEARCH LISTED MORE THAN 100 ROWS\n");
    return bounded ? 0 : 1;
  } catch (const std::exception &e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
