// Listens for HTTP and for TLS on two free loopback ports and hands every request to one function.
// The only code that sees the HTTP library.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace standins {

class Certificate;

inline constexpr char kLoopback[] = "127.0.0.1";

using Form = std::map<std::string, std::string, std::less<>>;

struct HttpRequest {
  enum class Verb { Get, Head, Post };

  Verb verb = Verb::Get;
  bool secure = false;
  std::string path;
  Form form;  // The decoded fields of a POST's body.
};

struct HttpReply {
  int status = 200;
  std::string body;
  bool cut_off = false;  // The connection closes before the body is complete.
};

class HttpHost {
 public:
  // Called on the host's own threads, several at a time.
  using Handler = std::function<HttpReply(const HttpRequest&)>;

  HttpHost(const Certificate& certificate, const Handler& handler);
  ~HttpHost();  // Waits for the handlers that are running.

  int plain_port() const;
  int secure_port() const;

 private:
  class Listener;

  std::unique_ptr<Listener> plain_;
  std::unique_ptr<Listener> secure_;
};

}  // namespace standins
