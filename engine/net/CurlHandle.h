// A libcurl easy handle that carries the engine's policy: http and https only, peer and host
// verified against the host's CA file, the shared connect time-out. Include it from .cpp files
// only.
#pragma once

#include <curl/curl.h>

#include <array>
#include <memory>
#include <stop_token>
#include <string>

namespace engine {

// Well above the largest reply of the game's (a battle report of a megabyte), and small enough that
// a phone can hold it.
inline constexpr size_t kMaxReplyBytes = size_t{16} << 20;

class CurlHandle {
 public:
  CurlHandle();

  CURL* Get() const { return easy_.get(); }

  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(easy_.get(), option, value);
  }

  // Transfers append what they receive to `body`, which must outlive them. A transfer fails once
  // it would grow the body, decompressed, past `limit`.
  void WriteTo(std::string& body, size_t limit = kMaxReplyBytes);
  // libcurl's own account of why the last transfer failed, or its code's text.
  std::string GetErrorText() const;
  // Whether the last transfer failed for that.
  bool WasTooLarge() const { return sink_.too_large; }

  // Back to the policy's options. Open connections are kept for the next transfer.
  void Reset();

  // Like curl_easy_perform, but gives CURLE_ABORTED_BY_CALLBACK the moment a stop is requested.
  CURLcode Perform(const std::stop_token& stop);

  // Of the last transfer.
  int GetStatus() const;
  bool HasSuccessStatus() const { return GetStatus() / 100 == 2; }

 private:
  struct Sink {
    std::string* body = nullptr;
    size_t limit = 0;
    bool too_large = false;
  };

  Sink sink_;
  std::array<char, CURL_ERROR_SIZE> error_{};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{nullptr, curl_multi_cleanup};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{nullptr, curl_easy_cleanup};
};

}  // namespace engine
