#include "standins/server/HttpHost.h"

#include <httplib.h>

#include <stdexcept>
#include <thread>

#include "standins/server/Certificate.h"

namespace standins {
namespace {

// The game's HTTP worker, its downloader, and room for calls that a test keeps stalled.
constexpr size_t kThreads = 4;
constexpr char kContentType[] = "application/octet-stream";

// The library's own form handling stops at 8 KB, which a long list of ids can exceed.
Form ReadForm(const httplib::ContentReader& reader) {
  std::string body;
  reader([&](const char* data, size_t size) {
    body.append(data, size);
    return true;
  });
  httplib::Params fields;
  httplib::detail::parse_query_text(body, fields);
  return {fields.begin(), fields.end()};
}

void Send(HttpReply reply, httplib::Response& response) {
  response.status = reply.status;
  if (!reply.cut_off) {
    response.body = std::move(reply.body);
    response.set_header("Content-Type", kContentType);
    return;
  }
  const size_t promised = reply.body.size() + 1;
  response.set_content_provider(
      promised, kContentType,
      [body = std::move(reply.body)](size_t, size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size() / 2);
        return false;
      });
}

}  // namespace

class HttpHost::Listener {
 public:
  Listener(std::unique_ptr<httplib::Server> server, bool secure, int wanted_port,
           const Handler& handler)
      : server_(std::move(server)) {
    _Configure();
    _Route(secure, handler);
    port_ = _Bind(wanted_port);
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
      return std::make_unique<httplib::ThreadPool>(kThreads).release();
    };
    server_->set_tcp_nodelay(true);
    // An idle connection would hold up the stop until it timed out.
    server_->set_keep_alive_max_count(1);
  }

  // The default options share the port, so two servers that start together could get the same one.
  int _Bind(int wanted_port) {
    if (wanted_port != 0) {
      // The last run's connections linger on it for a minute.
      server_->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
      });
      if (server_->bind_to_port(kLoopback, wanted_port)) return wanted_port;
    }
    server_->set_socket_options([](socket_t) {});
    return server_->bind_to_any_port(kLoopback);
  }

  void _Route(bool secure, const Handler& handler) {
    using Verb = HttpRequest::Verb;
    server_->Get(".*", [=](const httplib::Request& request, httplib::Response& response) {
      const Verb verb = request.method == "HEAD" ? Verb::Head : Verb::Get;
      Send(handler({verb, secure, request.path, {}}), response);
    });
    server_->Post(".*", [=](const httplib::Request& request, httplib::Response& response,
                            const httplib::ContentReader& reader) {
      Send(handler({Verb::Post, secure, request.path, ReadForm(reader)}), response);
    });
  }

  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::jthread thread_;
};

HttpHost::HttpHost(const Certificate& certificate, int first_port, const Handler& handler)
    : plain_(std::make_unique<Listener>(std::make_unique<httplib::Server>(), false, first_port,
                                        handler)),
      secure_(std::make_unique<Listener>(
          std::make_unique<httplib::SSLServer>(certificate.x509(), certificate.key()), true,
          first_port == 0 ? 0 : first_port + 1, handler)) {}

HttpHost::~HttpHost() = default;

int HttpHost::plain_port() const { return plain_->port(); }

int HttpHost::secure_port() const { return secure_->port(); }

}  // namespace standins
