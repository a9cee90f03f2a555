/*
 * Runs HTTP transfers on a libcurl easy handle, driven through a multi handle so that a stop
 * request can cut the wait short. libcurl's functions come from a table that the first call of
 * Curl() fills. Reset puts the policy's options on the handle, the caller adds its own and calls
 * Perform, and the status, error text and too-large flag then describe that transfer until the
 * next Reset.
 */
#include "engine/net/CurlHandle.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include "engine/net/HttpClient.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 1000;
constexpr char kCurlLibrary[] = "libcurl.so.4";

CurlCalls LoadCurl() {
  void* library = dlopen(kCurlLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    Log::Error("%s cannot be loaded: %s", kCurlLibrary, dlerror());
    std::abort();
  }
  CurlCalls calls;
// The decltype only reads the declaration in curl.h, so it creates no link-time need for the
// library.
#define SARVOTH_CURL_FIND(name)                                                           \
  calls.name = reinterpret_cast<decltype(&::curl_##name)>(dlsym(library, "curl_" #name)); \
  if (!calls.name) {                                                                      \
    Log::Error("%s has no curl_%s", kCurlLibrary, #name);                                 \
    std::abort();                                                                         \
  }
  SARVOTH_CURL_CALLS(SARVOTH_CURL_FIND)
#undef SARVOTH_CURL_FIND
  calls.global_init(CURL_GLOBAL_DEFAULT);
  return calls;
}

}  // namespace

// The static is initialised once even when threads race, so curl_global_init has run before a
// caller gets the table.
const CurlCalls& Curl() {
  static const CurlCalls calls = LoadCurl();
  return calls;
}

CurlHandle::CurlHandle() {
  multi_.reset(Curl().multi_init());
  easy_.reset(Curl().easy_init());
  Reset();
}

void CurlHandle::WriteTo(std::string& body, size_t limit) {
  sink_ = {.body = &body, .limit = limit};
  // The declared type turns the lambda into a plain function pointer, which is what the variadic
  // curl_easy_setopt needs.
  const curl_write_callback append = [](char* bytes, size_t size, size_t count, void* target) {
    Sink& sink = *static_cast<Sink*>(target);
    // The min keeps the unsigned subtraction from wrapping when the body is already past the
    // limit. With a limit of 100 and 90 bytes held, 10 more are taken and 11 are refused.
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
  Curl().easy_reset(easy_.get());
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
    // Otherwise a default CA directory could be trusted beside the file.
    Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
  }
}

CURLcode CurlHandle::Perform(const std::stop_token& stop) {
  CURLM* multi = multi_.get();
  if (Curl().multi_add_handle(multi, easy_.get()) != CURLM_OK) return CURLE_FAILED_INIT;
  // A stop that comes between the loop's test and the poll is not lost: the wake-up makes the next
  // poll return at once.
  const std::stop_callback wake(stop, [multi] { Curl().multi_wakeup(multi); });

  int running = 0;
  while (!stop.stop_requested() && Curl().multi_perform(multi, &running) == CURLM_OK &&
         running > 0) {
    Curl().multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
  }
  int queued = 0;
  // No message means that the loop ended early, by a stop or a multi error. The code is copied out
  // before the handle is removed, which invalidates the message.
  const CURLMsg* done = Curl().multi_info_read(multi, &queued);
  const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
  Curl().multi_remove_handle(multi, easy_.get());
  return result;
}

std::string CurlHandle::GetErrorText(CURLcode result) const {
  return error_[0] != '\0' ? error_.data() : CurlErrorText(result);
}

int CurlHandle::GetStatus() const {
  long status = 0;
  Curl().easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
  return static_cast<int>(status);
}

double CurlHandle::GetContentLength() const {
  curl_off_t length = 0;
  Curl().easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  // libcurl reports an unknown length as -1.
  return static_cast<double>(std::max<curl_off_t>(length, 0));
}

std::string CurlErrorText(CURLcode result) { return Curl().easy_strerror(result); }

std::string CurlEscape(std::string_view value) {
  if (value.empty()) return {};  // libcurl takes a length of 0 to mean "measure it".
  const std::unique_ptr<char, decltype(Curl().free)> escaped(
      Curl().easy_escape(nullptr, value.data(), static_cast<int>(value.size())), Curl().free);
  return escaped ? escaped.get() : "";
}

CurlHeaders::CurlHeaders(std::span<const char* const> lines) {
  for (const char* line : lines) list_.reset(Curl().slist_append(list_.release(), line));
}

}  // namespace engine
