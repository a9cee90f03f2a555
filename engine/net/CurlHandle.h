// A libcurl easy handle that carries the engine's policy: http and https only, peer and host
// verified against the host's CA file, the shared connect time-out. Include it from .cpp files
// only.
#pragma once

#include <curl/curl.h>

#include <memory>
#include <stop_token>
#include <string>

namespace engine {

class CurlHandle {
 public:
  CurlHandle();

  CURL* Get() const { return easy_.get(); }

  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(easy_.get(), option, value);
  }

  // Transfers append what they receive to `body`, which must outlive them.
  void WriteTo(std::string& body);

  // Back to the policy's options. Open connections are kept for the next transfer.
  void Reset();

  // Like curl_easy_perform, but gives CURLE_ABORTED_BY_CALLBACK the moment a stop is requested.
  CURLcode Perform(const std::stop_token& stop);

  // Of the last transfer.
  int GetStatus() const;
  bool HasSuccessStatus() const { return GetStatus() / 100 == 2; }

 private:
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{nullptr, curl_multi_cleanup};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{nullptr, curl_easy_cleanup};
};

}  // namespace engine
