// HTTP and HTTPS transfers, one at a time in order on a worker thread. Replies are handed back on
// the main thread, one per frame. Certificates and host names are always verified.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct HttpResponse {
  int status = 0;  // 0 when the transfer failed.
  std::string body{};
  std::string error{};  // Why the transfer failed.

  bool Succeeded() const { return status >= 200 && status < 300; }
};

enum class HttpMethod { Get, Post };

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url{};
  std::string body{};  // Posted as a form.
  // Called and destroyed on the main thread only, so it may capture RefPtrs.
  std::function<void(const HttpResponse&)> on_reply{};
};

class HttpClient {
 public:
  // Created on first use, when it registers its reply dispatcher with the scheduler.
  static HttpClient& Instance();
  // Null before the first use and after Shutdown.
  static HttpClient* Existing();
  // Aborts the transfer in flight at once and drops every request without calling it back.
  static void Shutdown();

  // These settings serve every user of libcurl (see CurlHandle) and are safe on any thread.
  // A PEM file to trust in place of the system's authorities; empty for those. Outlives Shutdown.
  static void SetCaFile(std::string path);
  static std::string GetCaFile();
  static void SetConnectTimeout(std::chrono::seconds timeout);
  static std::chrono::seconds GetConnectTimeout();
  // How long a transfer may go without receiving anything.
  static void SetReadTimeout(std::chrono::seconds timeout);
  static std::chrono::seconds GetReadTimeout();
  // How long a transfer may take in all, so that a host that trickles its reply cannot hold the
  // calls queued behind it.
  static void SetCallDeadline(std::chrono::seconds deadline);
  static std::chrono::seconds GetCallDeadline();

  HttpClient();
  ~HttpClient();

  void Send(HttpRequest request);

  // Calls back the oldest finished request, if there is one. The scheduler does this every frame.
  void DispatchReply();
  // Requests sent and not yet called back.
  size_t GetPendingCount() const;
  // Blocks until the worker has nothing left to transfer; false when `limit` passes first.
  bool WaitForTransfers(std::chrono::milliseconds limit = std::chrono::seconds(30));

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
