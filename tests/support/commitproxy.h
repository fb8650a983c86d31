#pragma once
// A TCP proxy on 127.0.0.1 in front of a MariaDB server, for the fault of a commit whose
// answer never arrives: every session is forwarded as it is until, while the proxy is armed, a
// session sends COMMIT. That COMMIT reaches the server, which commits; the server's answer is
// read and thrown away, and the session is closed on both sides, as a network that fails at
// that moment would leave it. Sessions opened afterwards are forwarded again (the program can
// read back what stands), or refused where the test says the server cannot be reached any
// more. The COMMIT itself can be lost instead: it never reaches the server, which rolls back.
// Or the server can end a transaction without telling the session: the proxy sends a ROLLBACK
// of its own before a statement and keeps the answer, as a cluster node does that aborts a
// transaction for a replicated write in a moment when no answer is due.
//
// It runs on a thread of its own, since the window under test waits for the answer on the
// test's own thread.
#include <QByteArray>
#include <QString>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "testdb.h"

namespace testsupport {

class CommitAnswerLoss {
public:
  // Forwards to `server` (the test server unless named).
  explicit CommitAnswerLoss(const ServerParams &server = serverParams());
  ~CommitAnswerLoss();
  CommitAnswerLoss(const CommitAnswerLoss &) = delete;
  CommitAnswerLoss &operator=(const CommitAnswerLoss &) = delete;

  // Listens on a free port of 127.0.0.1; false (and `error`) when it cannot.
  bool start(QString *error);

  // The server's account through the proxy: 127.0.0.1 and the proxy's port.
  // params().address() is "127.0.0.1:PORT", as a server row's mysqlserver names it.
  ServerParams params() const;
  int port() const { return port_; }

  // The next COMMIT that passes, on any session, loses its answer; later ones pass.
  // `thenRefuse`: from then on every new session is closed as soon as it connects.
  void loseNextCommitAnswer(bool thenRefuse = false);
  // The next COMMIT that passes, on any session, never reaches the server: the session is
  // closed on both sides, and the server rolls its transaction back. `thenRefuse` as above.
  void loseNextCommit(bool thenRefuse = false);
  // Before the next statement sent (as a query or prepared) that starts with `statementStart`
  // (case aside), on any session, the proxy rolls that session's transaction back; the session
  // is not told, and the statement goes on as sent.
  void rollBackBefore(const QByteArray &statementStart);
  // Transactions rolled back so.
  int silentRollbacks() const { return silentRollbacks_; }
  // Refuses (true) or forwards (false) new sessions from now on.
  void setRefusing(bool refusing) { refusing_ = refusing; }
  // COMMITs whose answers were thrown away so far.
  int commitAnswersLost() const { return lost_; }

private:
  struct Session;
  void run();
  void accept();
  // Forwards what the client sent, whole packets at a time; false when the session ends.
  bool forwardFromClient(Session &s);
  void swallowAnswer(Session &s);
  // Sends ROLLBACK on the session's server side and reads its answer; false when that fails.
  bool rollBackSilently(Session &s);

  ServerParams server_;
  int listenFd_ = -1;
  int wakeRead_ = -1, wakeWrite_ = -1;
  int port_ = 0;
  std::atomic<bool> armed_{false}, dropArmed_{false}, refuseAfter_{false}, refusing_{false}, stopping_{false};
  std::atomic<bool> rollbackArmed_{false};
  QByteArray rollbackBefore_; // written before rollbackArmed_ is set, read after
  std::atomic<int> lost_{0}, silentRollbacks_{0};
  std::vector<std::unique_ptr<Session>> sessions_;
  std::thread thread_;
};

} // namespace testsupport
