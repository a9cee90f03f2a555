// One call to the game server: the signed POST, and the dispatch of its reply to the receiver.
// Screens use SvNetAPI, which adds what the player sees of a call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Network/Receiver.h"
#include "engine/core/Ref.h"

namespace engine {
struct HttpResponse;
}

class APIClient : public engine::Ref {
 public:
  // `address` is "host:port:secure port"; `language` one of the LANG_* constants.
  APIClient(std::string address, std::string language);
  ~APIClient() override;

  // For each method "service.method" of api.thrift that the client calls, a sender and its reply
  // handler. One object carries one call.
  //   void service_method([const Request& request,] Receiver<Reply> receiver);
  //   void callback_service_method(const engine::HttpResponse& response);
#include "messages/Calls.inc"

  // Base64 of the text's SHA-1 digest. The server expects the line feed that closes it.
  static std::string _sign(std::string_view text);
  // The signed form for `params`, sent at the Unix time `ctime`.
  std::string _build_body(std::string_view params, int64_t ctime, int32_t salt) const;

 protected:
  using ReplyHandler = void (APIClient::*)(const engine::HttpResponse&);

  virtual void _send(std::string_view service, std::string_view method, const std::string& params,
                     ReplyHandler handler, bool secure);
  // Runs for every 2xx reply that parses, so for refusals too.
  virtual void _call_success(const ResponseContainer& response);
  virtual void _call_fail(const ResponseContainer& response);

  bool HasFailureMember() const { return static_cast<bool>(receiver_.on_fail); }

 private:
  void _apply_address_str();
  void _try_load_keys();
  [[nodiscard]] bool _store_keys(const std::string& access_key, const std::string& secret_key);
  // After the server has turned the stored keys down: the next sign-up goes without them, and the
  // platform's token alone vouches for the player.
  void _forget_keys();

  template <typename Reply>
  void _dispatch(std::string_view api, const engine::HttpResponse& http);
  void _finish(bool succeeded, const engine::HttpResponse& http, const ResponseContainer& response);

  std::string address_;
  std::string plain_base_;
  std::string secure_base_;
  std::string writable_directory_;
  std::string access_key_;
  std::string secret_key_;  // Only ever signed with, never sent.
  std::string language_;
  AnyReceiver receiver_;
};
