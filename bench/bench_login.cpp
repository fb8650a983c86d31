// The login's time by what the typed name finds: prepares operators in a database of its own,
// then presses OK in the login dialog several times for each case and prints the median time
// of the press. A refused known name and a refused unknown name should take the same time, so
// that nobody can find operators' names by timing the dialog; the other refusals (an old MD5
// row, a row whose password is empty or of no known form, an empty name) are printed beside
// them, and a successful login for comparison.
//
// Run it with a private server:
//   bench/run.sh build/bench/bench_login [tries]
#include <QApplication>
#include <QElapsedTimer>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "app/passwordsorgulaunit.h"
#include "boxrecorder.h"
#include "core/operatorpassword.h"
#include "core/tarvglobals.h"
#include "testdb.h"

namespace {

struct Case {
  const char *what;
  QString name;
  QString password;
  bool succeeds;
};

// The CPU time this thread has used, in milliseconds: on a loaded machine it shows the work of
// a press more steadily than the clock on the wall.
double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Press {
  double wallMs, cpuMs;
};

// One press of OK in a freshly shown dialog.
Press timeOnePress(const Case &c) {
  tarvglobals::loginok = false;
  Tpasswordsorgula dialog;
  dialog.show();
  QApplication::processEvents();
  dialog.userNameEdit->setText(c.name);
  dialog.passwordEdit->setText(c.password);
  QElapsedTimer timer;
  const double cpuBefore = threadCpuMs();
  timer.start();
  QTest::mouseClick(dialog.okButton, Qt::LeftButton);
  const Press press{timer.nsecsElapsed() / 1e6, threadCpuMs() - cpuBefore};
  if (tarvglobals::loginok != c.succeeds)
    throw std::runtime_error(std::string(c.what) + ": the login came out otherwise than expected");
  return press;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int tries = argc > 1 ? std::clamp(QString::fromLocal8Bit(argv[1]).toInt(), 1, 1000) : 7;
  try {
    testsupport::TestDatabase db;
    db.setGlobals();
    testsupport::BoxRecorder boxes;
    db.exec("INSERT INTO tarvusers (username, password) VALUES ('ayse', ?)", {core::password::hash("gizli1")});
    db.exec("INSERT INTO tarvusers (username, password) VALUES ('eski', md5('gizli1'))");
    db.exec("INSERT INTO tarvusers (username, password) VALUES ('bos', '')");
    db.exec("INSERT INTO tarvusers (username, password) VALUES ('bozuk', '$argon2id$v=19$kirik')");

    const std::vector<Case> cases = {
        {"known name, wrong password", "ayse", "yanlis", false},
        {"unknown name", "fatma", "yanlis", false},
        {"old MD5 row, wrong password", "eski", "yanlis", false},
        {"row with an empty password", "bos", "yanlis", false},
        {"row with a malformed password", "bozuk", "yanlis", false},
        {"empty name", "", "yanlis", false},
        {"known name, right password", "ayse", "gizli1", true},
    };
    // One press first, unmeasured, so that no case pays for what the first login sets up.
    timeOnePress(cases[1]);
    // The cases take turns, so that a change in the machine's load falls on all of them.
    std::vector<std::vector<double>> wall(cases.size()), cpu(cases.size());
    for (int i = 0; i < tries; ++i)
      for (size_t c = 0; c < cases.size(); ++c) {
        const Press p = timeOnePress(cases[c]);
        wall[c].push_back(p.wallMs);
        cpu[c].push_back(p.cpuMs);
      }
    std::printf("median of %d presses of OK        wall clock     CPU (this thread)\n", tries);
    std::vector<double> wallMedians, cpuMedians;
    for (size_t c = 0; c < cases.size(); ++c) {
      wallMedians.push_back(median(wall[c]));
      cpuMedians.push_back(median(cpu[c]));
      std::printf("%-32s %8.1f ms %12.1f ms\n", cases[c].what, wallMedians.back(), cpuMedians.back());
    }
    if (!boxes.boxes.isEmpty()) {
      for (const QString &t : boxes.texts())
        std::fprintf(stderr, "box: %s\n", qPrintable(t));
      return 1;
    }
    std::printf("unknown against known name: %+.1f ms wall clock, %+.1f ms CPU\n", wallMedians[1] - wallMedians[0],
                cpuMedians[1] - cpuMedians[0]);
    return 0;
  } catch (const std::exception &e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
