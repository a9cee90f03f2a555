/*
 * Runs an HTTP client against a server in the same process and checks reply order, connection
 * reuse, redirects, certificates, size and time limits, and shutdown. Requests go out through the
 * one client instance, transfers happen in the background, and replies are handed over on the
 * calling thread when the director steps or the test dispatches them. The server offers a path for
 * each behavior and can hold a request open until it is destroyed. The CA file, like the client
 * itself, is shared by the process, so a test that sets it also resets it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <zlib.h>

#include <future>

#include "engine/core/Director.h"
#include "engine/net/CurlHandle.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/FileSystem.h"
#include "standins/server/Certificate.h"
#include "support/Paths.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

// Answers on loopback for as long as it lives; over TLS when it is given a certificate.
class EchoServer {
 public:
  explicit EchoServer(const standins::Certificate* certificate = nullptr)
      : server_(certificate
                    ? std::make_unique<httplib::SSLServer>(certificate->x509(), certificate->key())
                    : std::make_unique<httplib::Server>()) {
    using httplib::Request, httplib::Response;
    server_->set_tcp_nodelay(true);
    server_->Post("/echo", [](const Request& in, Response& out) { out.body = in.body; });
    server_->Get("/port", [](const Request& in, Response& out) {
      // The port on the client's side: two requests with the same answer came over the same
      // connection.
      out.body = std::to_string(in.remote_port);
    });
    server_->Get("/to-file",
                 [](const Request&, Response& out) { out.set_redirect("file:///etc/passwd"); });
    // Status 307 asks the client to send the same method and body again at the new address.
    server_->Post("/to-echo",
                  [](const Request&, Response& out) { out.set_redirect("/echo", 307); });
    // "/zeros?bytes=N", and "&gzip" for the same compressed.
    server_->Get("/zeros", [](const Request& in, Response& out) {
      out.body.assign(std::stoull(in.get_param_value("bytes")), '\0');
      if (in.has_param("gzip")) {
        out.body = Gzipped(out.body);
        out.set_header("Content-Encoding", "gzip");
      }
    });
    // A byte a second, never finishing.
    server_->Get("/trickle", [this](const Request&, Response& out) {
      // Waiting on the release paces the bytes and can also be cut short: a time-out after a
      // second means go on, and a release ends the stream and frees the server's thread.
      out.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
        sink.write("x", 1);
        return released_future_.wait_for(1s) == std::future_status::timeout;
      });
    });
    server_->Get("/hang", [this](const Request&, Response&) {
      // A promise can be fulfilled only once, so this path may be asked for once per server.
      hanging.set_value();
      released_future_.wait();
    });
    // Binding comes before listening, so the port that the system picked is known here. The
    // constructor then returns only when the server is running.
    url = (certificate ? "https://127.0.0.1:" : "http://127.0.0.1:") +
          std::to_string(server_->bind_to_any_port("127.0.0.1"));
    thread_ = std::jthread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
  }

  ~EchoServer() {
    HttpClient::Shutdown();  // The server would wait for the client's idle connection.
    // Lets blocked handlers return before the server is stopped; otherwise the thread could not be
    // joined.
    released_.set_value();
    server_->stop();
  }

  std::string url;
  std::promise<void> hanging;

 private:
  static std::string Gzipped(const std::string& bytes) {
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header instead of its own.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 9, Z_DEFAULT_STRATEGY);
    // Room for the worst case, so a single call with Z_FINISH completes the stream; the string is
    // then cut to what was written.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
  }

  std::unique_ptr<httplib::Server> server_;
  std::promise<void> released_;
  std::shared_future<void> released_future_ = released_.get_future().share();
  // Declared last, so it is joined before the server and the futures it uses are destroyed.
  std::jthread thread_;
};

class HttpClientTest : public ::testing::Test {
 protected:
  // Sends one request, waits for it and delivers its reply before returning, so the callback may
  // safely write to a local. A status of -1 means that no reply was delivered, while 0 means that
  // the transfer failed. Expects nothing else to be pending, since replies are given in order.
  HttpResponse Fetch(HttpRequest request) {
    HttpResponse result{.status = -1};
    request.on_reply = [&result](const HttpResponse& response) { result = response; };
    HttpClient::Instance().Send(std::move(request));
    EXPECT_TRUE(HttpClient::Instance().WaitForTransfers());
    HttpClient::Instance().DispatchReply();
    return result;
  }

  Director director{{720, 1280}};
};

TEST_F(HttpClientTest, RepliesComeInOrderOneAFrameOnTheMainThread) {
  const EchoServer server;
  // The length is given because the text holds a zero byte, where a plain literal would end.
  const std::string binary("a\0b", 3);
  std::vector<std::string> replies;
  const auto record = [&, main = std::this_thread::get_id()](const HttpResponse& response) {
    EXPECT_EQ(std::this_thread::get_id(), main);
    replies.push_back(std::to_string(response.status) + response.body);
  };
  HttpClient& client = HttpClient::Instance();
  client.Send({HttpMethod::Post, server.url + "/echo", binary, record});
  client.Send({HttpMethod::Get, server.url + "/missing", "", record});
  client.Send({HttpMethod::Post, server.url + "/echo", "", record});
  ASSERT_TRUE(client.WaitForTransfers());

  // The transfers are done, yet a step hands out only one reply: the pending count goes 3, 2, 1
  // and the callbacks run in the order of sending.
  for (size_t frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(replies.size(), frame);
    EXPECT_EQ(client.GetPendingCount(), 3 - frame);
    director.Step(0.1f);
  }
  EXPECT_THAT(replies, ElementsAre("200" + binary, "404", "200"));
}

TEST_F(HttpClientTest, ReusesItsConnection) {
  const EchoServer server;
  const HttpResponse first = Fetch({.url = server.url + "/port"});
  ASSERT_TRUE(first.Succeeded());
  EXPECT_EQ(Fetch({.url = server.url + "/port"}).body, first.body);
}

TEST_F(HttpClientTest, SpeaksOnlyHttpAndNeverForwardsAPostedBody) {
  const EchoServer server;
  // The file scheme is refused both when asked for directly and when a server redirects to it.
  for (const std::string& url : {std::string("file:///etc/passwd"), server.url + "/to-file"}) {
    const HttpResponse response = Fetch({.url = url});
    EXPECT_EQ(response.status, 0) << url;
    EXPECT_EQ(response.error, R"(Protocol "file" not supported or disabled in libcurl)") << url;
  }
  // The redirect itself is the answer. Had the client followed it, the status would be 200 and the
  // body would have been sent a second time.
  EXPECT_EQ(Fetch({HttpMethod::Post, server.url + "/to-echo", "key"}).status, 307);
}

TEST_F(HttpClientTest, VerifiesTheCertificateAndTheHost) {
  // The impostor has the right host name but is a different certificate from the trusted one. The
  // last is trusted but names another host, so only the host check can refuse it.
  const standins::Certificate right("127.0.0.1"), impostor("127.0.0.1"), elsewhere("127.0.0.2");
  // The failure says which check failed: libcurl's code is one for both.
  constexpr char kUntrusted[] = "SSL certificate problem: ";
  constexpr char kOtherHost[] = "no alternative certificate subject name matches target host";
  const struct {
    const standins::Certificate* served;
    const standins::Certificate* trusted;
    int status;
    std::string_view error;
  } cases[] = {{&right, &right, 200, ""},
               {&right, nullptr, 0, kUntrusted},
               {&impostor, &right, 0, kUntrusted},
               {&elsewhere, &elsewhere, 0, kOtherHost}};
  const support::TemporaryDirectory folder;
  for (const auto& [served, trusted, status, error] : cases) {
    const EchoServer server(served);
    ASSERT_TRUE(FileSystem::WriteAtomically(folder / "ca.pem", trusted ? trusted->ToPem() : ""));
    // An empty name goes with the cases that trust no certificate of the test's own.
    HttpClient::SetCaFile(trusted ? folder / "ca.pem" : "");
    const HttpResponse response = Fetch({.url = server.url + "/port"});
    EXPECT_EQ(response.status, status);
    EXPECT_THAT(response.error, testing::HasSubstr(error));
    // Every text contains the empty string, so the check above would let an unexpected error
    // through in the successful case.
    EXPECT_EQ(response.error.empty(), error.empty()) << response.error;
  }
  HttpClient::SetCaFile("");
}

TEST_F(HttpClientTest, AReplyLargerThanTheLimitFailsThoughItCameCompressed) {
  const EchoServer server;
  // Exactly the limit passes and one byte more fails. Zeros shrink to a tiny part of their size,
  // so the compressed cases fail only if the limit counts unpacked bytes.
  const struct {
    size_t bytes;
    bool gzip;
    int status;
  } cases[] = {{kMaxReplyBytes, false, 200},
               {kMaxReplyBytes + 1, false, 0},
               {kMaxReplyBytes, true, 200},
               {kMaxReplyBytes + 1, true, 0}};
  for (const auto& [bytes, gzip, status] : cases) {
    const HttpResponse response =
        Fetch({.url = fmt::format("{}/zeros?bytes={}{}", server.url, bytes, gzip ? "&gzip" : "")});
    EXPECT_EQ(response.status, status) << bytes << (gzip ? " compressed" : "");
    // A reply that is too large gives no body at all, not a shortened one.
    EXPECT_EQ(response.body.size(), status ? bytes : 0) << bytes << (gzip ? " compressed" : "");
    if (!status) EXPECT_EQ(response.error, "the reply is too large");
  }
}

TEST_F(HttpClientTest, AReplyThatTricklesFailsAtTheDeadlineAndTheNextCallGoesOut) {
  const EchoServer server;
  HttpClient::SetCallDeadline(3s);
  const auto start = std::chrono::steady_clock::now();
  // A byte arrives every second, so the connection is never silent for long, and only a limit on
  // the whole call can end it.
  const HttpResponse trickled = Fetch({.url = server.url + "/trickle"});
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(trickled.status, 0);
  EXPECT_THAT(trickled.error, ::testing::HasSubstr("timed out after 3"));
  EXPECT_GE(waited, 3s);
  EXPECT_LT(waited, 6s);  // The read time-out, a minute, never comes into it.
  EXPECT_TRUE(Fetch({.url = server.url + "/port"}).Succeeded());
}

TEST_F(HttpClientTest, ShutdownAbandonsATransferAtOnceAndTheClientCanStartAgain) {
  EchoServer server;
  const auto captured = std::make_shared<int>();
  // Holds a share of the counter, so copies of the callback kept by the client can be counted.
  const auto never = [captured](const HttpResponse&) { ADD_FAILURE() << "called back"; };
  HttpClient::Instance().Send({.url = server.url + "/hang", .on_reply = never});
  HttpClient::Instance().Send({.url = server.url + "/port", .on_reply = never});
  // Waits until the server is inside the first request, so shutdown meets a transfer that is
  // really under way.
  server.hanging.get_future().wait();

  const auto start = std::chrono::steady_clock::now();
  HttpClient::Shutdown();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);  // The time-out is a minute.
  // One share is the test's and one is the callback's above: the client has dropped its copies for
  // both requests without calling them.
  EXPECT_EQ(captured.use_count(), 2);
  EXPECT_TRUE(Fetch({.url = server.url + "/port"}).Succeeded());
}

}  // namespace
}  // namespace engine
