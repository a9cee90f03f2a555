#include "engine/net/HttpClient.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/net/CurlHandle.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::seconds kDefaultConnectTimeout = 30s;
constexpr std::chrono::seconds kDefaultReadTimeout = 60s;
// Three times what the game allows a call to go silent, and ample for its largest reply.
constexpr std::chrono::seconds kDefaultCallDeadline = 30s;

std::unique_ptr<HttpClient> g_instance;
std::atomic<std::chrono::seconds> g_connect_timeout = kDefaultConnectTimeout;
std::atomic<std::chrono::seconds> g_read_timeout = kDefaultReadTimeout;
std::atomic<std::chrono::seconds> g_call_deadline = kDefaultCallDeadline;
std::mutex g_ca_file_mutex;
std::string g_ca_file;

HttpResponse Transfer(CurlHandle& curl, const HttpRequest& request, const std::stop_token& stop) {
  HttpResponse response;
  curl.Reset();
  curl.Set(CURLOPT_URL, request.url.c_str());
  curl.Set(CURLOPT_ACCEPT_ENCODING, "");
  curl.WriteTo(response.body);
  curl.Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl.Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(HttpClient::GetReadTimeout().count()));
  curl.Set(CURLOPT_TIMEOUT, static_cast<long>(HttpClient::GetCallDeadline().count()));
  if (request.method == HttpMethod::Post) {
    curl.Set(CURLOPT_POSTFIELDS, request.body.data());
    curl.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  } else {
    // A posted body carries credentials and never follows a redirect; a download may, but not
    // from https down to http.
    curl.Set(CURLOPT_FOLLOWLOCATION, 1L);
    if (request.url.starts_with("https:")) curl.Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
  }

  const CURLcode result = curl.Perform(stop);
  if (curl.WasTooLarge()) return {.error = "the reply is too large"};
  if (result != CURLE_OK) return {.error = curl.GetErrorText(result)};
  response.status = curl.GetStatus();
  return response;
}

}  // namespace

struct HttpClient::State {
  void Work(const std::stop_token& stop) {
    // Made for the first request, and not as the game launches: making the first handle loads
    // libcurl, and while the loader works no other thread can start.
    std::optional<CurlHandle> curl;
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [this] { return !requests.empty(); }) &&
           !stop.stop_requested()) {
      const HttpRequest& request = requests.front();
      lock.unlock();
      if (!curl) curl.emplace();
      HttpResponse response = Transfer(*curl, request, stop);
      lock.lock();
      requests.pop_front();
      responses.push_back(std::move(response));
      changed.notify_all();
    }
  }

  // Main thread only. Transfers finish in order, so the first belongs to the first response.
  std::deque<std::function<void(const HttpResponse&)>> callbacks;
  Subscription dispatcher;

  std::mutex mutex;
  std::condition_variable_any changed;
  std::deque<HttpRequest> requests;  // The first stays here while it is in flight.
  std::deque<HttpResponse> responses;

  // Last, so that it has ended before the queues go.
  std::jthread worker{[this](const std::stop_token& stop) { Work(stop); }};
};

HttpClient& HttpClient::Instance() {
  if (!g_instance) g_instance = std::make_unique<HttpClient>();
  return *g_instance;
}

HttpClient* HttpClient::Existing() { return g_instance.get(); }

void HttpClient::Shutdown() {
  g_instance.reset();
  g_connect_timeout = kDefaultConnectTimeout;
  g_read_timeout = kDefaultReadTimeout;
  g_call_deadline = kDefaultCallDeadline;
}

void HttpClient::SetCaFile(std::string path) {
  const std::lock_guard lock(g_ca_file_mutex);
  g_ca_file = std::move(path);
}

std::string HttpClient::GetCaFile() {
  const std::lock_guard lock(g_ca_file_mutex);
  return g_ca_file;
}

void HttpClient::SetConnectTimeout(std::chrono::seconds timeout) { g_connect_timeout = timeout; }
std::chrono::seconds HttpClient::GetConnectTimeout() { return g_connect_timeout; }
void HttpClient::SetReadTimeout(std::chrono::seconds timeout) { g_read_timeout = timeout; }
std::chrono::seconds HttpClient::GetReadTimeout() { return g_read_timeout; }
void HttpClient::SetCallDeadline(std::chrono::seconds deadline) { g_call_deadline = deadline; }
std::chrono::seconds HttpClient::GetCallDeadline() { return g_call_deadline; }

HttpClient::HttpClient() : state_(std::make_unique<State>()) {
  if (Director::Exists()) {
    state_->dispatcher =
        Director::Get().GetScheduler().AddTimer([this](float) { DispatchReply(); });
  }
}

HttpClient::~HttpClient() = default;

void HttpClient::Send(HttpRequest request) {
  state_->callbacks.push_back(std::exchange(request.on_reply, nullptr));
  const std::lock_guard lock(state_->mutex);
  state_->requests.push_back(std::move(request));
  state_->changed.notify_all();
}

void HttpClient::DispatchReply() {
  std::unique_lock lock(state_->mutex);
  if (state_->responses.empty()) return;
  const HttpResponse response = std::move(state_->responses.front());
  state_->responses.pop_front();
  lock.unlock();

  const auto callback = std::move(state_->callbacks.front());
  state_->callbacks.pop_front();
  if (!response.error.empty()) Log::Warning("HTTP transfer failed: %s", response.error);
  // The callback may shut the client down: nothing of it is touched afterwards.
  if (callback) callback(response);
}

size_t HttpClient::GetPendingCount() const { return state_->callbacks.size(); }

bool HttpClient::WaitForTransfers(std::chrono::milliseconds limit) {
  std::unique_lock lock(state_->mutex);
  return state_->changed.wait_for(lock, limit, [this] { return state_->requests.empty(); });
}

}  // namespace engine
