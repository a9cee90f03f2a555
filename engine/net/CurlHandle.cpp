#include "engine/net/CurlHandle.h"

#include <algorithm>
#include <mutex>

#include "engine/net/HttpClient.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 1000;

}  // namespace

CurlHandle::CurlHandle() {
  static std::once_flag initialised;
  std::call_once(initialised, curl_global_init, CURL_GLOBAL_DEFAULT);
  multi_.reset(curl_multi_init());
  easy_.reset(curl_easy_init());
  Reset();
}

void CurlHandle::WriteTo(std::string& body, size_t limit) {
  sink_ = {.body = &body, .limit = limit};
  const curl_write_callback append = [](char* bytes, size_t size, size_t count, void* target) {
    Sink& sink = *static_cast<Sink*>(target);
    if (size * count > sink.limit - std::min(sink.limit, sink.body->size())) {
      Log::Warning("refused a reply of more than %d bytes", sink.limit);
      sink.too_large = true;
      return size_t{0};  // Aborts the transfer.
    }
    sink.body->append(bytes, size * count);
    return size * count;
  };
  Set(CURLOPT_WRITEFUNCTION, append);
  Set(CURLOPT_WRITEDATA, &sink_);
}

void CurlHandle::Reset() {
  curl_easy_reset(easy_.get());
  sink_ = {};
  error_.fill('\0');
  Set(CURLOPT_ERRORBUFFER, error_.data());
  Set(CURLOPT_PROTOCOLS_STR, "http,https");
  Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  Set(CURLOPT_MAXREDIRS, kMaxRedirects);
  Set(CURLOPT_SSL_VERIFYPEER, 1L);
  Set(CURLOPT_SSL_VERIFYHOST, 2L);
  Set(CURLOPT_NOSIGNAL, 1L);
  Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  // An aborted transfer does not wait for a name lookup that hangs.
  Set(CURLOPT_QUICK_EXIT, 1L);
  Set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(HttpClient::GetConnectTimeout().count()));
  if (const std::string ca_file = HttpClient::GetCaFile(); !ca_file.empty()) {
    Set(CURLOPT_CAINFO, ca_file.c_str());
    Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
  }
}

CURLcode CurlHandle::Perform(const std::stop_token& stop) {
  CURLM* multi = multi_.get();
  if (curl_multi_add_handle(multi, easy_.get()) != CURLM_OK) return CURLE_FAILED_INIT;
  const std::stop_callback wake(stop, [multi] { curl_multi_wakeup(multi); });

  int running = 0;
  while (!stop.stop_requested() && curl_multi_perform(multi, &running) == CURLM_OK && running > 0) {
    curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
  }
  int queued = 0;
  const CURLMsg* done = curl_multi_info_read(multi, &queued);
  const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi, easy_.get());
  return result;
}

std::string CurlHandle::GetErrorText() const { return error_.data(); }

int CurlHandle::GetStatus() const {
  long status = 0;
  curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
  return static_cast<int>(status);
}

}  // namespace engine
