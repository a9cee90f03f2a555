// Listens for HTTP and for TLS on two loopback ports and hands every request to one function.
// The only code that sees the HTTP library, with the connections' threads and streams.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace standins {

class Certificate;

inline constexpr char kLoopback[] = "127.0.0.1";

using Form = std::map<std::string, std::string, std::less<>>;

// A body beyond this is answered with 413, and not read further, whatever the method. The game's
// longest call takes half a kilobyte, and a list of a few thousand ids would still pass.
inline constexpr size_t kMaxRequestBytes = size_t{1} << 20;
// The request line and the headers beyond this are answered with 400, and not read further.
inline constexpr size_t kMaxHeaderBytes = size_t{64} << 10;
// A request, its TLS handshake included, that has not arrived whole this long after its connection
// was opened is dropped. The game's requests arrive at once.
inline constexpr std::chrono::seconds kRequestDeadline{5};

struct HttpRequest {
  enum class Verb { Get, Head, Post };

  Verb verb = Verb::Get;
  bool secure = false;
  std::string path;
  Form form;  // The decoded fields of a POST's body.
};

struct HttpReply {
  // How the reply goes wrong on the wire.
  enum class Break {
    None,
    Cut,           // The connection closes before the body is complete; a HEAD's, as Reset.
    Reset,         // The connection is reset while the headers come.
    ShortLength,   // The length says half the body, so that half of it looks whole.
    BrokenChunks,  // Sent in chunks, and the connection closes before the last; a HEAD's, as Reset.
    Trickle,       // A byte of the body a second, never ending; a HEAD is never answered.
  };

  int status = 200;
  std::string body;
  Break broken = Break::None;
  std::string location = {};  // For a redirect.
};

class HttpHost {
 public:
  // Called on the host's own threads, several at a time.
  using Handler = std::function<HttpReply(const HttpRequest&)>;

  // Listens on `first_port` and the next one, or on free ports when that is 0. Throws
  // std::runtime_error when it cannot listen, saying which port was taken.
  HttpHost(const Certificate& certificate, int first_port, const Handler& handler);
  ~HttpHost();  // Waits for the handlers that are running.

  int plain_port() const;
  int secure_port() const;

 private:
  class Listener;

  // Ends the replies that trickle.
  std::shared_ptr<std::atomic<bool>> stopping_ = std::make_shared<std::atomic<bool>>(false);
  std::unique_ptr<Listener> plain_;
  std::unique_ptr<Listener> secure_;
};

}  // namespace standins
