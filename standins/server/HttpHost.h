// Listens for HTTP and for TLS on two loopback ports and hands every request to one function.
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

  // Listens on `first_port` and the next one, or on free ports when that is 0 or they are taken.
  HttpHost(const Certificate& certificate, int first_port, const Handler& handler);
  ~HttpHost();  // Waits for the handlers that are running.

  int plain_port() const;
  int secure_port() const;

 private:
  class Listener;

  std::unique_ptr<Listener> plain_;
  std::unique_ptr<Listener> secure_;
};

}  // namespace standins
