// A transaction on a window's connection: its rows commit together or not at all, and a session
// lost inside it ends it without a new session taking over the rest of its statements.
#include <QtTest>

#include "core/tarvglobals.h"
#include "boxrecorder.h"
#include "commitproxy.h"
#include "frame/connection.h"
#include "frame/errors.h"
#include "frame/window.h"
#include "suitefixture.h"
#include "testdb.h"
#include "writeconflict.h"

using namespace frame;

namespace {

const QString kInsert = QStringLiteral("INSERT INTO tarvtarife (tarifeadi) VALUES (?)");

// Points `c` at the test server through `proxy`.
void connectThrough(Connection &c, const testsupport::CommitAnswerLoss &proxy) {
  ApplyConnectionSettings(c);
  c.disconnect();
  c.setServerAddress(proxy.params().address());
}

} // namespace

class TestTransaction : public QObject, private testsupport::SuiteFixture {
  Q_OBJECT

  int tariffs() { return db->scalar("SELECT COUNT(*) FROM tarvtarife").toInt(); }

private Q_SLOTS:
  void init() { setUp(); }
  void cleanup() { tearDown(); }

  void theRowsCommitTogetherOrNotAtAll_data() {
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("kept");
    QTest::newRow("committed") << "commit" << 2;
    QTest::newRow("left without a commit") << "leave" << 0;
    QTest::newRow("left by a refused statement") << "refused" << 0;
  }
  void theRowsCommitTogetherOrNotAtAll() {
    QFETCH(QString, end);
    QFETCH(int, kept);
    Connection c(nullptr);
    ApplyConnectionSettings(c);
    QString error;
    try {
      Transaction t(c);
      QVERIFY(c.inTransaction());
      c.execute(kInsert, {QStringLiteral("Ev")});
      c.execute(kInsert, {QStringLiteral("İş")});
      // Another session sees none of them before the commit.
      QCOMPARE(tariffs(), 0);
      QCOMPARE(c.scalar("SELECT COUNT(*) FROM tarvtarife").toInt(), 2);
      if (end == QLatin1String("refused"))
        c.execute(QStringLiteral("INSERT INTO tarvtarife (kotagigabyte) VALUES (?)"), {100000});
      if (end == QLatin1String("commit"))
        t.commit();
    } catch (const ESqlError &e) {
      error = e.message();
    }
    QCOMPARE(error.isEmpty(), end != QLatin1String("refused"));
    QVERIFY(!c.inTransaction());
    QCOMPARE(tariffs(), kept);
    // The connection goes on under autocommit.
    c.execute(kInsert, {QStringLiteral("Kış")});
    QCOMPARE(tariffs(), kept + 1);
  }

  void transactionsDoNotNest() {
    Connection c(nullptr);
    ApplyConnectionSettings(c);
    Transaction t(c);
    QVERIFY_THROWS_EXCEPTION(EDataSetError, [&c] { Transaction inner(c); }());
    QVERIFY(c.inTransaction());
  }

  // The session is killed from another connection inside the transaction: what comes next
  // fails, nothing of the transaction is written, and the connection's next statement after it
  // runs on a new session.
  void aSessionLostInsideTheTransaction_data() {
    QTest::addColumn<bool>("commit");
    QTest::newRow("a further statement") << false;
    QTest::newRow("the commit") << true;
  }
  void aSessionLostInsideTheTransaction() {
    QFETCH(bool, commit);
    Connection c(nullptr);
    ApplyConnectionSettings(c);
    const qint64 killed = c.scalar("SELECT CONNECTION_ID()").toLongLong();
    {
      Transaction t(c);
      c.execute(kInsert, {QStringLiteral("Ev")});
      db->exec(QStringLiteral("KILL %1").arg(killed));
      QString error;
      try {
        if (commit)
          t.commit();
        else
          c.execute(kInsert, {QStringLiteral("İş")});
      } catch (const ESqlError &e) {
        error = e.message();
      }
      QVERIFY2(error.contains(QStringLiteral("bağlantı")), qPrintable(error));
      if (!commit) {
        // Not reopened under the transaction: the rest of it would run without its beginning.
        QVERIFY_THROWS_EXCEPTION(ESqlError, c.execute(kInsert, {QStringLiteral("Kış")}));
        QVERIFY(c.inTransaction());
      }
    }
    QVERIFY(!c.inTransaction());
    QVERIFY(c.scalar("SELECT CONNECTION_ID()").toLongLong() != killed);
    QCOMPARE(c.scalar("SELECT COUNT(*) FROM tarvtarife").toInt(), 0);
    QCOMPARE(tariffs(), 0);
    QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
  }

  // A write conflict (error 1213, raised here by a trigger as a deadlock or a cluster's failed
  // certification raises it) ends the transaction: the server has rolled it back, so no further
  // statement of it is sent (it would run on its own, committed at once), its commit is refused,
  // nothing of it stands, and the connection goes on under autocommit.
  void aWriteConflictEndsTheTransaction_data() {
    QTest::addColumn<bool>("commit");
    QTest::newRow("a further statement") << false;
    QTest::newRow("the commit") << true;
  }
  void aWriteConflictEndsTheTransaction() {
    QFETCH(bool, commit);
    db->exec(testsupport::conflictTrigger("conflict", "BEFORE INSERT ON tarvtarife", "NEW.tarifeadi = 'Yaz'", -1));
    Connection c(nullptr);
    ApplyConnectionSettings(c);
    const qint64 session = c.scalar("SELECT CONNECTION_ID()").toLongLong();
    {
      Transaction t(c);
      c.execute(kInsert, {QStringLiteral("Ev")});
      QString error;
      try {
        c.execute(kInsert, {QStringLiteral("Yaz")});
      } catch (const EWriteConflict &e) {
        error = e.message();
      }
      QCOMPARE(error, testsupport::writeConflictMessage());
      if (commit) {
        QVERIFY_THROWS_EXCEPTION(EWriteConflict, t.commit());
        QVERIFY(!c.inTransaction());
      } else {
        QVERIFY_THROWS_EXCEPTION(EWriteConflict, c.execute(kInsert, {QStringLiteral("İş")}));
        QVERIFY(c.inTransaction());
      }
    }
    QVERIFY(!c.inTransaction());
    QCOMPARE(db->openTransactions(session), 0);
    QCOMPARE(tariffs(), 0);
    // The same session goes on under autocommit.
    QCOMPARE(c.scalar("SELECT CONNECTION_ID()").toLongLong(), session);
    c.execute(kInsert, {QStringLiteral("Kış")});
    QCOMPARE(tariffs(), 1);
    QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
  }

  // A cluster's node that is not ready (error 1047) is reported as a server that cannot serve
  // now, naming its address.
  void aNodeNotReadyNamesTheServer() {
    db->exec("CREATE TRIGGER notready BEFORE INSERT ON tarvtarife FOR EACH ROW SIGNAL SQLSTATE '08S01' SET "
             "MYSQL_ERRNO = 1047, MESSAGE_TEXT = 'WSREP has not yet prepared node for application use'");
    Connection c(nullptr);
    ApplyConnectionSettings(c);
    const QString address = testsupport::serverParams().address();
    QString error;
    try {
      c.execute(kInsert, {QStringLiteral("Ev")});
    } catch (const ESqlError &e) {
      error = e.message();
    }
    QCOMPARE(error, QStringLiteral("%1 adresindeki veritabanı sunucusu şu anda hizmet vermiyor: sunucu (kümenin bu "
                                   "düğümü) istekleri almaya hazır değil. Biraz sonra yeniden deneyiniz; sürerse "
                                   "sistem yöneticinize başvurunuz.")
                        .arg(address));
    QCOMPARE(tariffs(), 0);
  }

  // The server commits, the answer never comes: the outcome is unknown to the session, and a
  // fresh session reads what stands.
  void aCommitWhoseAnswerIsLost() {
    testsupport::CommitAnswerLoss proxy;
    QString error;
    QVERIFY2(proxy.start(&error), qPrintable(error));
    Connection c(nullptr);
    connectThrough(c, proxy);
    {
      Transaction t(c);
      c.execute(kInsert, {QStringLiteral("Ev")});
      proxy.loseNextCommitAnswer();
      QVERIFY_THROWS_EXCEPTION(ECommitUncertain, t.commit());
    }
    QCOMPARE(proxy.commitAnswersLost(), 1);
    QVERIFY(!c.inTransaction());
    QCOMPARE(tariffs(), 1);
    // A new session through the proxy goes on as usual; its commits are answered.
    {
      Transaction t(c);
      c.execute(kInsert, {QStringLiteral("İş")});
      t.commit();
    }
    QCOMPARE(c.scalar("SELECT COUNT(*) FROM tarvtarife").toInt(), 2);
    // A proxy that refuses after the loss stands for a server that cannot be reached again.
    {
      Transaction t(c);
      c.execute(kInsert, {QStringLiteral("Kış")});
      proxy.loseNextCommitAnswer(true);
      QVERIFY_THROWS_EXCEPTION(ECommitUncertain, t.commit());
    }
    QVERIFY_THROWS_EXCEPTION(ESqlError, c.scalar("SELECT 1"));
    QCOMPARE(tariffs(), 3);
  }

  // The server rolls the transaction back without the session being told, between two of its
  // statements (a cluster node does so for a replicated write): the statements after it are
  // not committed on their own, the commit is refused as a write conflict, and the connection
  // goes on under autocommit.
  void aTransactionTheServerEndedUntold_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("before a write") << QByteArray("INSERT");
    QTest::newRow("before a read") << QByteArray("SELECT");
  }
  void aTransactionTheServerEndedUntold() {
    QFETCH(QByteArray, before);
    testsupport::CommitAnswerLoss proxy;
    QString error;
    QVERIFY2(proxy.start(&error), qPrintable(error));
    Connection c(nullptr);
    connectThrough(c, proxy);
    QString message;
    try {
      Transaction t(c);
      c.execute(kInsert, {QStringLiteral("Ev")});
      proxy.rollBackBefore(before);
      if (before == "SELECT")
        c.scalar(QStringLiteral("SELECT COUNT(*) FROM tarvtarife"));
      else
        c.execute(kInsert, {QStringLiteral("İş")});
      t.commit();
    } catch (const EWriteConflict &e) {
      message = e.message();
    }
    QCOMPARE(proxy.silentRollbacks(), 1);
    QCOMPARE(message, testsupport::writeConflictMessage());
    QVERIFY(!c.inTransaction());
    QCOMPARE(tariffs(), 0);
    c.execute(kInsert, {QStringLiteral("Kış")});
    QCOMPARE(tariffs(), 1);
    // The next transaction is whole again.
    {
      Transaction t(c);
      c.execute(kInsert, {QStringLiteral("Yaz")});
      t.commit();
    }
    QCOMPARE(tariffs(), 2);
  }
};

QTEST_MAIN(TestTransaction)
#include "tst_transaction.moc"
