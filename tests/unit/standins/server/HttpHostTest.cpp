// The development server against clients that do not play fair, over real sockets.
#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Network/Wire.h"
#include "engine/platform/FileSystem.h"
#include "standins/server/DevServer.h"
#include "standins/server/HttpHost.h"
#include "support/Paths.h"

namespace standins {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::StartsWith;

constexpr size_t kFlood = size_t{128} << 20;

// A client socket, closed with the object.
class Connection {
 public:
  explicit Connection(const std::string& port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::stoi(port))};
    ::inet_pton(AF_INET, kLoopback, &address.sin_addr);
    EXPECT_EQ(::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { ::close(socket_); }

  bool Send(std::string_view bytes) const {
    return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(bytes.size());
  }

  // Everything until the server closes, or until `patience` has passed.
  std::string ReadAnswer(Clock::duration patience = 20s) const {
    std::string answer;
    const Clock::time_point until = Clock::now() + patience;
    std::array<char, 4096> block{};
    while (Clock::now() < until) {
      pollfd poller{.fd = socket_, .events = POLLIN, .revents = 0};
      if (::poll(&poller, 1, 50) <= 0) continue;
      const ssize_t got = ::recv(socket_, block.data(), block.size(), 0);
      if (got <= 0) break;
      answer.append(block.data(), static_cast<size_t>(got));
    }
    return answer;
  }

  // Whether the server has closed the connection. Reads what it answered on the way.
  bool IsClosed() {
    std::array<char, 4096> block{};
    while (!closed_) {
      const ssize_t got = ::recv(socket_, block.data(), block.size(), MSG_DONTWAIT);
      if (got > 0) continue;
      if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
      closed_ = true;
    }
    return closed_;
  }

 private:
  int socket_;
  bool closed_ = false;
};

class HttpHostTest : public testing::Test {
 protected:
  HttpHostTest() {
    EXPECT_TRUE(engine::FileSystem::WriteAtomically(folder / "pack1.zip", "first"));
    server.emplace(ServerOptions{.archive_directory = folder.path()});
    address = SplitAddress(server->address());
  }

  struct Flooded {
    std::string answer;
    size_t taken = 0;
  };

  // Sends `head`, then `filler` again and again until the server stops taking it or kFlood bytes
  // have gone, while reading the answer.
  Flooded Flood(const std::string& head, const std::string& filler) const {
    const Connection connection(address.port);
    Flooded flooded;
    std::jthread sender([&] {
      if (!connection.Send(head)) return;
      flooded.taken = head.size();
      while (flooded.taken < kFlood && connection.Send(filler)) flooded.taken += filler.size();
    });
    flooded.answer = connection.ReadAnswer();
    sender.join();
    return flooded;
  }

  // The server list, fetched by a client that does not wait long.
  int FetchServerList(const std::string& base) const {
    httplib::Client client(base);
    client.enable_server_certificate_verification(false);
    client.set_connection_timeout(4s);
    client.set_read_timeout(4s);
    const httplib::Result result = client.Get("/servers.json");
    return result ? result->status : 0;
  }

  support::TemporaryDirectory folder;
  std::optional<DevServer> server;
  ServerAddress address;
};

// Whatever the method, a body that says it is longer than any of the game's is refused before it
// is read, and so is a body that never says how long it is, and a flood of header lines.
TEST_F(HttpHostTest, BodiesAndHeadersBeyondTheirBoundsAreRefusedUnread) {
  const std::string filler(64 * 1024, 'x');
  for (const char* method : {"PUT", "PATCH", "DELETE", "POST", "GET"}) {
    SCOPED_TRACE(method);
    const Flooded flooded = Flood(
        fmt::format("{} /archives/pack1.zip HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n",
                    method, size_t{1} << 30),
        filler);
    EXPECT_THAT(flooded.answer, StartsWith("HTTP/1.1 413"));
    EXPECT_LT(flooded.taken, kFlood / 4);
  }

  const Flooded chunked =
      Flood("PUT /archives/pack1.zip HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n",
            fmt::format("{:x}\r\n{}\r\n", filler.size(), filler));
  EXPECT_THAT(chunked.answer, StartsWith("HTTP/1.1 4"));
  EXPECT_LT(chunked.taken, kFlood / 4);

  const Flooded headers = Flood("GET /servers.json HTTP/1.1\r\nHost: x\r\n",
                                "X-Filler: " + std::string(1000, 'x') + "\r\n");
  EXPECT_THAT(headers.answer, StartsWith("HTTP/1.1 400"));
  EXPECT_LT(headers.taken, kFlood / 4);

  // Headers within the bound are read.
  const Connection fair(address.port);
  std::string fair_headers = "GET /servers.json HTTP/1.1\r\nHost: x\r\n";
  while (fair_headers.size() < kMaxHeaderBytes / 2) {
    fair_headers += "X-Filler: " + std::string(1000, 'x') + "\r\n";
  }
  ASSERT_TRUE(fair.Send(fair_headers + "\r\n"));
  EXPECT_THAT(fair.ReadAnswer(), StartsWith("HTTP/1.1 200"));
}

// A request that trickles in, or a TLS handshake that never begins, is dropped at its deadline.
TEST_F(HttpHostTest, ARequestThatDoesNotArriveInTimeIsDropped) {
  const Clock::time_point start = Clock::now();
  Connection trickling(address.port);
  Connection silent(address.secure_port);
  ASSERT_TRUE(trickling.Send("GET /servers.json HTTP/1.1\r\n"));
  while (!(trickling.IsClosed() && silent.IsClosed()) &&
         Clock::now() - start < 3 * kRequestDeadline) {
    trickling.Send("X: y\r\n");
    std::this_thread::sleep_for(250ms);
  }
  const Clock::duration taken = Clock::now() - start;
  EXPECT_TRUE(trickling.IsClosed());
  EXPECT_TRUE(silent.IsClosed());
  EXPECT_GE(taken, kRequestDeadline - 500ms);
  EXPECT_LT(taken, kRequestDeadline + 3s);
}

// Clients that leave their requests half sent each hold only a connection of their own.
TEST_F(HttpHostTest, HalfSentRequestsHoldUpNoFreshOne) {
  std::vector<std::unique_ptr<Connection>> stalled;
  for (int client = 0; client < 300; ++client) {
    for (const std::string& port : {address.port, address.secure_port}) {
      stalled.push_back(std::make_unique<Connection>(port));
      if (port == address.port) stalled.back()->Send("GET /servers.json HTTP/1.1\r\nHo");
    }
  }
  for (const std::string& base : {address.HttpBase(), address.HttpsBase()}) {
    SCOPED_TRACE(base);
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(FetchServerList(base), 200);
    // Well within the time that each held request would have kept a worker.
    EXPECT_LT(Clock::now() - start, 3s);
  }
}

}  // namespace
}  // namespace standins
