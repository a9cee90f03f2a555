#include "standins/server/HttpHost.h"

#include <fmt/core.h>
#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <utility>

#include "standins/server/Certificate.h"
#include "standins/server/ConnectionThreads.h"
#include "standins/server/RequestStream.h"

namespace standins {
namespace {

// Far more than the game's HTTP worker, its downloader and the calls that a test keeps stalled, and
// than a few hundred requests that a client leaves half sent until their deadline.
constexpr size_t kMaxConnections = 1024;
constexpr int kBacklog = 1024;
constexpr char kContentType[] = "application/octet-stream";
constexpr int kTooLarge = 413;
// A body's chunk lines and trailers are read with it.
constexpr RequestBounds kBounds{.deadline = kRequestDeadline,
                                .header_bytes = kMaxHeaderBytes,
                                .body_bytes = kMaxRequestBytes + kMaxHeaderBytes};

// The library's own form handling stops at 8 KB, which a long list of ids can exceed. Nothing
// when the body is longer than kMaxRequestBytes: the rest is not read.
std::optional<Form> ReadForm(const httplib::ContentReader& reader) {
  std::string body;
  bool too_long = false;
  reader([&](const char* data, size_t size) {
    too_long = size > kMaxRequestBytes - body.size();
    if (!too_long) body.append(data, size);
    return !too_long;
  });
  if (too_long) return std::nullopt;
  httplib::Params fields;
  httplib::detail::parse_query_text(body, fields);
  return Form(fields.begin(), fields.end());
}

using Break = HttpReply::Break;
using Stopping = std::shared_ptr<std::atomic<bool>>;

int PortOf(const sockaddr_storage& address) {
  if (address.ss_family == AF_INET) {
    return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
  }
  if (address.ss_family == AF_INET6) {
    return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
  }
  return -1;
}

// The library does not hand out the socket of a request, so it is found by its two ports.
int SocketOf(const httplib::Request& request) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    const int fd = std::stoi(entry.path().filename());
    sockaddr_storage local{}, remote{};
    socklen_t local_size = sizeof local, remote_size = sizeof remote;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &local_size) == 0 &&
        getpeername(fd, reinterpret_cast<sockaddr*>(&remote), &remote_size) == 0 &&
        PortOf(local) == request.local_port && PortOf(remote) == request.remote_port) {
      return fd;
    }
  }
  return -1;
}

// Over plain HTTP the first bytes of the headers go out; then a TCP reset, which disconnecting
// the socket sends. The library finds the socket dead when it writes its own reply.
void Reset(const httplib::Request& request, bool secure) {
  const int fd = SocketOf(request);
  if (fd < 0) return;
  if (!secure) ::send(fd, "HTTP/1.1 200 OK\r\nContent-Le", 27, MSG_NOSIGNAL);
  sockaddr unspecified{.sa_family = AF_UNSPEC};
  ::connect(fd, &unspecified, sizeof unspecified);
}

void Send(HttpReply reply, const httplib::Request& request, bool secure, const Stopping& stopping,
          httplib::Response& response) {
  response.status = reply.status;
  if (!reply.location.empty()) response.set_header("Location", reply.location);
  const bool head = request.method == "HEAD";
  // A size request has no body to break: its headers are.
  if (reply.broken == Break::Reset ||
      (head && (reply.broken == Break::Cut || reply.broken == Break::BrokenChunks))) {
    return Reset(request, secure);
  }
  switch (reply.broken) {
    case Break::None:
    case Break::Reset:
      response.body = std::move(reply.body);
      response.set_header("Content-Type", kContentType);
      return;
    case Break::Cut:
      return response.set_content_provider(
          reply.body.size() + 1, kContentType,
          [body = std::move(reply.body)](size_t, size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size() / 2);
            return false;
          });
    case Break::ShortLength:
      return response.set_content_provider(
          reply.body.size() / 2, kContentType,
          [body = std::move(reply.body)](size_t, size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size() / 2);
            return true;
          });
    case Break::BrokenChunks:
      return response.set_chunked_content_provider(
          kContentType, [body = std::move(reply.body)](size_t offset, httplib::DataSink& sink) {
            if (offset >= body.size() / 2) return false;
            sink.write(body.data() + offset, body.size() / 2 - offset);
            return true;
          });
    case Break::Trickle:
      return response.set_chunked_content_provider(
          kContentType,
          [body = std::move(reply.body), stopping](size_t offset, httplib::DataSink& sink) {
            // Two bytes a second: slower than any real connection, and never quite silent.
            std::string bytes(2, ' ');
            for (size_t i = 0; i < bytes.size() && !body.empty(); ++i) {
              bytes[i] = body[(offset + i) % body.size()];
            }
            sink.write(bytes.data(), bytes.size());
            std::this_thread::sleep_for(std::chrono::seconds(1));
            return !*stopping && sink.is_writable();
          });
  }
}

// The library's server, or its TLS server, reading each connection through a RequestStream; one
// request a connection.
template <class Base>
class BoundedServer : public Base {
 public:
  template <class... Arguments>
  explicit BoundedServer(const Stopping& stopping, Arguments&&... arguments)
      : Base(std::forward<Arguments>(arguments)...), stopping_(stopping) {}

 private:
  bool process_and_close_socket(int socket) override {
    bool served = false;
    {
      constexpr bool kSecure = std::is_same_v<Base, httplib::SSLServer>;
      SSL* ssl = nullptr;
      if constexpr (kSecure) ssl = SSL_new(this->ssl_context());
      RequestStream stream(socket, ssl, kBounds, *stopping_);
      if ((ssl || !kSecure) && stream.Accept()) {
        bool closed = false;
        served = this->process_request(stream, /*close_connection=*/true, closed,
                                       [ssl](httplib::Request& request) { request.ssl = ssl; });
        stream.Finish();
      }
    }
    ::close(socket);
    return served;
  }

  const Stopping stopping_;
};

}  // namespace

class HttpHost::Listener {
 public:
  Listener(std::unique_ptr<httplib::Server> server, bool secure, int wanted_port,
           const Handler& handler, const Stopping& stopping)
      : server_(std::move(server)) {
    _Configure();
    _Route(secure, handler, stopping);
    port_ = _Bind(wanted_port);
    if (port_ < 0 && wanted_port != 0) {
      throw std::runtime_error(fmt::format("port {} of {} is taken", wanted_port, kLoopback));
    }
    if (port_ < 0) throw std::runtime_error("The development server cannot listen on loopback");
    thread_ = std::jthread([this] { server_->listen_after_bind(); });
    // A stop that came before the loop runs would be lost.
    while (!server_->is_running()) std::this_thread::yield();
  }

  ~Listener() { server_->stop(); }

  int port() const { return port_; }

 private:
  void _Configure() {
    server_->new_task_queue = [] {
      return std::make_unique<ConnectionThreads>(kMaxConnections).release();
    };
    server_->set_tcp_nodelay(true);
    // An idle connection would hold up the stop until it timed out.
    server_->set_keep_alive_max_count(1);
    server_->set_payload_max_length(kMaxRequestBytes);
    // Whatever the method, a body that says it is too long is not read.
    server_->set_pre_routing_handler(
        [](const httplib::Request& request, httplib::Response& response) {
          if (request.get_header_value<uint64_t>("Content-Length") <= kMaxRequestBytes) {
            return httplib::Server::HandlerResponse::Unhandled;
          }
          response.status = kTooLarge;
          return httplib::Server::HandlerResponse::Handled;
        });
  }

  // The default options share the port, so two servers that start together could get the same one.
  // A wanted port is that or none: whoever asks for one has told others of it.
  int _Bind(int wanted_port) {
    int listening = -1;
    const bool reuse = wanted_port != 0;
    server_->set_socket_options([&listening, reuse](socket_t socket) {
      listening = socket;
      // The last run's connections linger on a wanted port for a minute.
      const int on = 1;
      if (reuse) setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    const int port = wanted_port == 0 ? server_->bind_to_any_port(kLoopback)
                     : server_->bind_to_port(kLoopback, wanted_port) ? wanted_port
                                                                     : -1;
    // The library's queue holds five connections that are not yet accepted; one more is dropped,
    // and its client tries again only a second later.
    if (port >= 0) ::listen(listening, kBacklog);
    server_->set_socket_options([](socket_t) {});
    return port;
  }

  void _Route(bool secure, const Handler& handler, const Stopping& stopping) {
    using Verb = HttpRequest::Verb;
    server_->Get(".*", [=](const httplib::Request& request, httplib::Response& response) {
      const Verb verb = request.method == "HEAD" ? Verb::Head : Verb::Get;
      Send(handler({verb, secure, request.path, {}}), request, secure, stopping, response);
    });
    server_->Post(".*", [=](const httplib::Request& request, httplib::Response& response,
                            const httplib::ContentReader& reader) {
      std::optional<Form> form = ReadForm(reader);
      if (!form) {
        response.status = kTooLarge;
        return;
      }
      Send(handler({Verb::Post, secure, request.path, std::move(*form)}), request, secure, stopping,
           response);
    });
  }

  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::jthread thread_;
};

HttpHost::HttpHost(const Certificate& certificate, int first_port, const Handler& handler)
    : plain_(std::make_unique<Listener>(std::make_unique<BoundedServer<httplib::Server>>(stopping_),
                                        false, first_port, handler, stopping_)),
      secure_(std::make_unique<Listener>(std::make_unique<BoundedServer<httplib::SSLServer>>(
                                             stopping_, certificate.x509(), certificate.key()),
                                         true, first_port == 0 ? 0 : first_port + 1, handler,
                                         stopping_)) {}

HttpHost::~HttpHost() { *stopping_ = true; }

int HttpHost::plain_port() const { return plain_->port(); }

int HttpHost::secure_port() const { return secure_->port(); }

}  // namespace standins
