/*
 * Puts a loopback TCP proxy between the client and a database server, and can break single
 * commands on purpose. start() opens a listening socket on a kernel-chosen port and a wake pipe,
 * then runs the poll loop on its own thread. Each accepted client is paired with a new server
 * connection in a Session. Client bytes are split into whole protocol packets so that an armed
 * fault can act on one command; server bytes pass through unchanged. The test thread sets the
 * arming flags, the proxy thread reads and clears them, and the destructor wakes and joins that
 * thread before it closes any socket.
 */
#include "commitproxy.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <algorithm>

namespace testsupport {

namespace {

// The first payload byte names the command: a text query, or a statement to be prepared.
constexpr unsigned char kComQuery = 0x03;
constexpr unsigned char kComStmtPrepare = 0x16;

// Setting -1 makes a second call on the same descriptor do nothing.
void closeFd(int &fd) {
  if (fd >= 0)
    ::close(fd);
  fd = -1;
}

// send may write only part of the data, so this loops; MSG_NOSIGNAL makes a closed peer return an
// error instead of raising SIGPIPE.
bool sendAll(int fd, const char *data, qsizetype size) {
  while (size > 0) {
    const ssize_t n = ::send(fd, data, size_t(size), MSG_NOSIGNAL);
    if (n <= 0)
      return false;
    data += n;
    size -= n;
  }
  return true;
}

// A packet of the client's: three bytes of length, a sequence number, the payload. A COMMIT
// goes as the query "commit" or "COMMIT" (COM_QUERY), whatever the blanks around it.
bool isCommit(const QByteArray &payload) {
  // Example: payload "\x03 COMMIT\n" gives " COMMIT\n", trimmed and lowered to "commit", so true;
  // "commit work" gives false.
  return payload.size() > 1 && static_cast<unsigned char>(payload.at(0)) == kComQuery &&
         payload.mid(1).trimmed().toLower() == "commit";
}

// A statement the client sends, as a query or to be prepared, that starts with `start`.
bool isStatementStartingWith(const QByteArray &payload, const QByteArray &start) {
  // At least the command byte and one byte of text.
  if (payload.size() < 2)
    return false;
  const auto command = static_cast<unsigned char>(payload.at(0));
  return (command == kComQuery || command == kComStmtPrepare) &&
         payload.mid(1).trimmed().toLower().startsWith(start.toLower());
}

} // namespace

// A Session owns both sockets, so erasing it from sessions_ closes the connection on both sides.
struct CommitAnswerLoss::Session {
  int client = -1, server = -1;
  QByteArray fromClient; // bytes of a packet not yet whole
  ~Session() {
    closeFd(client);
    closeFd(server);
  }
};

CommitAnswerLoss::CommitAnswerLoss(const ServerParams &server) : server_(server) {}

// The thread iterates sessions_, so it must be woken through the pipe and joined before sessions_
// is cleared.
CommitAnswerLoss::~CommitAnswerLoss() {
  stopping_ = true;
  if (wakeWrite_ >= 0) {
    const char c = 0;
    [[maybe_unused]] const ssize_t n = ::write(wakeWrite_, &c, 1);
  }
  if (thread_.joinable())
    thread_.join();
  sessions_.clear();
  closeFd(listenFd_);
  closeFd(wakeRead_);
  closeFd(wakeWrite_);
}

// Port 0 lets the kernel choose a free port, and getsockname reads it back; `error` must not be
// null.
bool CommitAnswerLoss::start(QString *error) {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = 0;
  socklen_t len = sizeof a;
  int pipeFds[2];
  if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 ||
      ::listen(listenFd_, 16) != 0 || ::getsockname(listenFd_, reinterpret_cast<sockaddr *>(&a), &len) != 0 ||
      ::pipe(pipeFds) != 0) {
    *error = QStringLiteral("the proxy could not listen on 127.0.0.1");
    closeFd(listenFd_);
    return false;
  }
  wakeRead_ = pipeFds[0];
  wakeWrite_ = pipeFds[1];
  port_ = ntohs(a.sin_port);
  // The thread starts only after the descriptors and port are set, because run() reads them.
  thread_ = std::thread([this] { run(); });
  return true;
}

ServerParams CommitAnswerLoss::params() const {
  ServerParams p = server_;
  p.host = QStringLiteral("127.0.0.1");
  p.port = port_;
  return p;
}

// refuseAfter_ is stored before the arming flag, so the proxy thread sees it once it acts on the
// flag.
void CommitAnswerLoss::loseNextCommitAnswer(bool thenRefuse) {
  refuseAfter_ = thenRefuse;
  armed_ = true;
}

void CommitAnswerLoss::loseNextCommit(bool thenRefuse) {
  refuseAfter_ = thenRefuse;
  dropArmed_ = true;
}

void CommitAnswerLoss::rollBackBefore(const QByteArray &statementStart) {
  rollbackBefore_ = statementStart;
  rollbackArmed_ = true;
}

// fds is rebuilt on each pass: wake pipe at 0, listener at 1, then session k at 2+2k (client) and
// 3+2k (server). The one-second timeout lets the loop recheck stopping_.
void CommitAnswerLoss::run() {
  std::vector<pollfd> fds;
  while (!stopping_) {
    fds.clear();
    fds.push_back({wakeRead_, POLLIN, 0});
    fds.push_back({listenFd_, POLLIN, 0});
    for (const auto &s : sessions_) {
      fds.push_back({s->client, POLLIN, 0});
      fds.push_back({s->server, POLLIN, 0});
    }
    if (::poll(fds.data(), fds.size(), 1000) <= 0)
      continue;
    if (fds[0].revents)
      break;
    if (fds[1].revents & POLLIN)
      accept();
    std::vector<Session *> ended;
    // A session that accept() just appended has no entry in fds yet, so the bound on fds skips it
    // until the next pass.
    for (size_t i = 2; i + 1 < fds.size(); i += 2) {
      Session &s = *sessions_[(i - 2) / 2];
      bool open = true;
      if (fds[i].revents)
        open = forwardFromClient(s);
      if (open && fds[i + 1].revents) {
        char buffer[16384];
        const ssize_t n = ::recv(s.server, buffer, sizeof buffer, 0);
        open = n > 0 && sendAll(s.client, buffer, n);
      }
      if (!open)
        ended.push_back(&s);
    }
    // Ended sessions are erased only after the loop, which keeps the index mapping valid while it
    // runs.
    std::erase_if(sessions_, [&](const std::unique_ptr<Session> &s) {
      return std::find(ended.begin(), ended.end(), s.get()) != ended.end();
    });
  }
}

// When refusing or when the connect fails, `s` goes out of scope and its destructor closes the
// client socket at once.
void CommitAnswerLoss::accept() {
  auto s = std::make_unique<Session>();
  s->client = ::accept(listenFd_, nullptr, nullptr);
  if (s->client < 0 || refusing_)
    return;
  s->server = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(quint16(server_.port));
  ::inet_pton(AF_INET, server_.host == QLatin1String("localhost") ? "127.0.0.1" : server_.host.toLatin1().constData(),
              &a.sin_addr);
  if (s->server < 0 || ::connect(s->server, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0)
    return;
  sessions_.push_back(std::move(s));
}

bool CommitAnswerLoss::forwardFromClient(Session &s) {
  char buffer[16384];
  const ssize_t n = ::recv(s.client, buffer, sizeof buffer, 0);
  if (n <= 0)
    return false;
  s.fromClient.append(buffer, n);
  while (s.fromClient.size() >= 4) {
    const auto byte = [&](int i) { return quint32(static_cast<unsigned char>(s.fromClient.at(i))); };
    // The length is three little-endian bytes: 07 00 00 gives an 11-byte packet. A partial packet
    // stays buffered until more bytes arrive.
    const qsizetype packetSize = 4 + qsizetype(byte(0) | byte(1) << 8 | byte(2) << 16);
    if (s.fromClient.size() < packetSize)
      break;
    const QByteArray packet = s.fromClient.left(packetSize);
    s.fromClient.remove(0, packetSize);
    // The COMMIT is never forwarded, and any bytes still buffered are dropped along with the
    // session.
    if (dropArmed_ && isCommit(packet.mid(4))) {
      dropArmed_ = false;
      if (refuseAfter_)
        refusing_ = true;
      return false;
    }
    // The ROLLBACK goes out before the matching statement is forwarded.
    if (rollbackArmed_ && isStatementStartingWith(packet.mid(4), rollbackBefore_)) {
      rollbackArmed_ = false;
      if (!rollBackSilently(s))
        return false;
    }
    if (!sendAll(s.server, packet.constData(), packet.size()))
      return false;
    // This check comes after the send, so the server does receive the COMMIT.
    if (armed_ && isCommit(packet.mid(4))) {
      armed_ = false;
      swallowAnswer(s);
      return false;
    }
  }
  return true;
}

void CommitAnswerLoss::swallowAnswer(Session &s) {
  // The server has the COMMIT; its answer (an OK packet) is read, so that the commit is done
  // before the session ends, and goes nowhere.
  pollfd p{s.server, POLLIN, 0};
  // Waits up to 30 seconds, then makes a single recv of whatever part of the answer has arrived.
  if (::poll(&p, 1, 30000) > 0) {
    char buffer[4096];
    [[maybe_unused]] const ssize_t n = ::recv(s.server, buffer, sizeof buffer, 0);
  }
  if (refuseAfter_)
    refusing_ = true;
  ++lost_;
}

bool CommitAnswerLoss::rollBackSilently(Session &s) {
  // The client has read every answer before it sends a command: nothing of the server's is
  // pending, and the one packet that comes now is the answer to this ROLLBACK.
  const QByteArray query = QByteArray(1, char(kComQuery)) + "ROLLBACK";
  // Header: 3-byte length, then sequence 0. "\x03ROLLBACK" is 9 bytes, so the header is 09 00 00
  // 00.
  QByteArray packet(4, '\0');
  packet[0] = char(query.size() & 0xff);
  packet[1] = char((query.size() >> 8) & 0xff);
  packet[2] = char((query.size() >> 16) & 0xff);
  packet[3] = 0; // the first packet of a command
  packet += query;
  if (!sendAll(s.server, packet.constData(), packet.size()))
    return false;
  QByteArray answer;
  // Reads until the whole first packet of the answer is buffered.
  while (answer.size() < 4 ||
         answer.size() < 4 + qsizetype(quint32(static_cast<unsigned char>(answer.at(0))) |
                                       quint32(static_cast<unsigned char>(answer.at(1))) << 8 |
                                       quint32(static_cast<unsigned char>(answer.at(2))) << 16)) {
    pollfd p{s.server, POLLIN, 0};
    char buffer[4096];
    if (::poll(&p, 1, 30000) <= 0)
      return false;
    const ssize_t n = ::recv(s.server, buffer, sizeof buffer, 0);
    if (n <= 0)
      return false;
    answer.append(buffer, n);
  }
  // An OK packet's payload starts with 0.
  if (answer.at(4) != 0)
    return false;
  ++silentRollbacks_;
  return true;
}

} // namespace testsupport
