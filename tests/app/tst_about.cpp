// The about box, opened from the main menu as the operator does.
#include <QApplication>
#include <QtTest>
#include <memory>

#include "app/aboutunit.h"
#include "app/mainform.h"
#include "core/tarvglobals.h"
#include "boxrecorder.h"

using namespace Qt::StringLiterals;
using testsupport::BoxRecorder;

class TestAbout : public QObject {
  Q_OBJECT

  std::unique_ptr<BoxRecorder> boxes;

  // What openFromMenu records from the about box; every flag starts false, so a box that never
  // appears leaves opened false and the checks fail.
  struct Seen {
    bool opened = false;
    QString caption, build, name, covers;
    QSize size;
    bool defaultOk = false;
    bool logo = false;
    bool closedByEnter = false;
  };

  // Opens the box from the menu, reads it and presses Enter in it.
  static Seen openFromMenu(Tmainscreen &w) {
    Seen s;
    QTimer timer;
    // The box is modal, so trigger() returns only once it closes; this 10 ms timer reaches the box
    // from inside the box's own event loop.
    QObject::connect(&timer, &QTimer::timeout, [&] {
      auto *box = qobject_cast<Tabout *>(QApplication::activeModalWidget());
      // The s.opened guard keeps a tick queued before the stop from reading or closing the box a
      // second time.
      if (!box || s.opened)
        return;
      s.opened = true;
      timer.stop();
      s.caption = box->windowTitle();
      s.size = box->size();
      s.build = box->buildNumberLabel->text();
      s.name = box->productNameLabel->text();
      s.covers = box->coverageLabel->text();
      s.defaultOk = box->okButton->isDefault() && box->okButton->text() == u"&OK"_s;
      s.logo = !box->logo->pixmap().isNull() && box->logo->size() == QSize(211, 184);
      // The box is made active so that the Enter key below reaches it.
      QApplication::setActiveWindow(box);
      if (!QTest::qWaitForWindowActive(box))
        qWarning("the about box did not become active");
      // Without a focused widget the key goes to the box itself.
      QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : box;
      QTest::keyClick(focus, Qt::Key_Return);
      // Read straight after the key; if Enter did not close the box, it is closed here so that
      // trigger() can return.
      s.closedByEnter = !box->isVisible();
      if (box->isVisible())
        box->close();
    });
    timer.start(10);
    w.command(u"aboutCommand")->trigger();
    return s;
  }

private Q_SLOTS:
  void init() {
    tarvglobals::reset();
    // A new recorder for each test function, dropped again in cleanup.
    boxes = std::make_unique<BoxRecorder>();
  }
  void cleanup() { boxes.reset(); }

  void openedTwice() {
    Tmainscreen w;
    // Two passes check that the box opens and closes the same way a second time.
    for (int i = 0; i < 2; ++i) {
      const Seen s = openFromMenu(w);
      QVERIFY(s.opened);
      QCOMPARE(s.caption, u"About"_s);
      QCOMPARE(s.size, QSize(645, 347));
      QCOMPARE(s.build, u"Build number : 0.4.1.1 "_s);
      QCOMPARE(s.name, u"Tarvolo"_s);
      QCOMPARE(s.covers,
               u"Billing for Internet Service Providers\nStock\nAccounting\nBanking\nSupport Management"_s);
      QVERIFY(s.defaultOk);
      QVERIFY(s.logo);
      QVERIFY(s.closedByEnter);
    }
    QVERIFY(boxes->boxes.isEmpty());
  }

  void versionStrings() {
    // Built directly, not through the menu, to read its version data.
    Tabout box;
    QCOMPARE(box.versionInfo->productName(), u"Tarvolo"_s);
    QCOMPARE(box.versionInfo->fileDescription(), u"Tarvolo ISP Automatization Software"_s);
    QCOMPARE(box.versionInfo->fileVersion(), u"1.0.1.766"_s);
    QCOMPARE(box.versionInfo->value(u"ProductVersion"_s), u"0.4.1.1"_s);
    QCOMPARE(box.versionInfo->value(u"Comments"_s), QString());
  }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
