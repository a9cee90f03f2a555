// Carries one call to the platform server. The senders and reply handlers are generated from
// platform.thrift; the form and the reading of replies are shared with the game's own client.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Network/Response.h"
#include "platform-library/api/Fwd.h"

namespace engine {
struct HttpResponse;
}

namespace FZ::API {

using ResponseContainer = ::ResponseContainer;

template <class Reply>
struct Receiver {
  std::function<void(const Response<Reply>&)> success;  // Any 2xx status with a readable body.
  std::function<void(const ResponseContainer&)> failure;
};

// Must be owned by a shared_ptr. Once its owner lets go, a reply still on its way is dropped.
class APIClient : public std::enable_shared_from_this<APIClient> {
 public:
  explicit APIClient(std::string_view address) { _apply_address_str(address); }

  const std::string& plain_base() const { return plain_base_; }
  const std::string& secure_base() const { return secure_base_; }

#include "platform-library/api/Calls.inc"

 private:
  using ReplyHandler = void (APIClient::*)(const engine::HttpResponse&);

  void _apply_address_str(std::string_view address);
  void _send(std::string_view service, std::string_view method, const std::string& params,
             ReplyHandler handler, bool secure);
  template <class Reply>
  void _dispatch(std::string_view api, const engine::HttpResponse& http);

  std::string plain_base_;
  std::string secure_base_;
  std::any receiver_;  // The Receiver of the method that was sent.
};

}  // namespace FZ::API

using FZApiClient = FZ::API::APIClient;
