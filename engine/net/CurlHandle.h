// A libcurl easy handle that carries the engine's policy: http and https only, peer and host
// verified against the host's CA file, the shared connect time-out. Include it from .cpp files
// only.
#pragma once

#include <curl/curl.h>

#include <array>
#include <memory>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>

namespace engine {

// libcurl's functions. The library, with the two dozen TLS, name and directory libraries beneath
// it, is loaded by the first transfer's thread, not with the game: were the game linked to it,
// every launch would wait for the loader to bind them all before the first picture.
// clang-format off
#define SARVOTH_CURL_CALLS(X)                                                                  \
  X(global_init) X(easy_init) X(easy_cleanup) X(easy_reset) X(easy_setopt) X(easy_getinfo)     \
  X(easy_strerror) X(easy_escape) X(free) X(multi_init) X(multi_cleanup) X(multi_add_handle)   \
  X(multi_remove_handle) X(multi_perform) X(multi_poll) X(multi_wakeup) X(multi_info_read)     \
  X(slist_append) X(slist_free_all)
// clang-format on

struct CurlCalls {
#define SARVOTH_CURL_MEMBER(name) decltype(&::curl_##name) name = nullptr;
  SARVOTH_CURL_CALLS(SARVOTH_CURL_MEMBER)
#undef SARVOTH_CURL_MEMBER
};

// Loads the library on the first call, from any thread. A process without it cannot go on.
const CurlCalls& Curl();

// Well above the largest reply of the game's (a battle report of a megabyte), and small enough that
// a phone can hold it.
inline constexpr size_t kMaxReplyBytes = size_t{16} << 20;

class CurlHandle {
 public:
  CurlHandle();

  CURL* Get() const { return easy_.get(); }

  template <class Value>
  void Set(CURLoption option, Value value) {
    Curl().easy_setopt(easy_.get(), option, value);
  }

  // Transfers append what they receive to `body`, which must outlive them. A transfer fails once
  // it would grow the body, decompressed, past `limit`.
  void WriteTo(std::string& body, size_t limit = kMaxReplyBytes);
  // libcurl's own account of why the last transfer failed, or the text of its code: the account
  // says which limit ran out, or whether a certificate was untrusted or for another host, where
  // the code's text does not.
  std::string GetErrorText(CURLcode result) const;
  // Whether the last transfer failed for that.
  bool WasTooLarge() const { return sink_.too_large; }

  // Back to the policy's options. Open connections are kept for the next transfer.
  void Reset();

  // Like curl_easy_perform, but gives CURLE_ABORTED_BY_CALLBACK the moment a stop is requested.
  CURLcode Perform(const std::stop_token& stop);

  // Of the last transfer.
  int GetStatus() const;
  // The size that the reply announced, or 0.
  double GetContentLength() const;
  bool HasSuccessStatus() const { return GetStatus() / 100 == 2; }

 private:
  struct Sink {
    std::string* body = nullptr;
    size_t limit = 0;
    bool too_large = false;
  };

  // Both handle types are void.
  struct MultiCleanup {
    void operator()(CURLM* multi) const { Curl().multi_cleanup(multi); }
  };
  struct EasyCleanup {
    void operator()(CURL* easy) const { Curl().easy_cleanup(easy); }
  };

  Sink sink_;
  std::array<char, CURL_ERROR_SIZE> error_{};
  std::unique_ptr<CURLM, MultiCleanup> multi_;
  std::unique_ptr<CURL, EasyCleanup> easy_;
};

// The text of a transfer's result.
std::string CurlErrorText(CURLcode result);
// `value` with every character that a URL or form may not carry as it is in %XX.
std::string CurlEscape(std::string_view value);

// Header lines for CURLOPT_HTTPHEADER, which must outlive the transfers that send them.
class CurlHeaders {
 public:
  explicit CurlHeaders(std::span<const char* const> lines);
  curl_slist* Get() const { return list_.get(); }

 private:
  struct Free {
    void operator()(curl_slist* list) const { Curl().slist_free_all(list); }
  };
  std::unique_ptr<curl_slist, Free> list_;
};

}  // namespace engine
