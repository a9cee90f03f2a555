/*
 * Posts a form to the platform server and hands the decoded reply to the receiver kept in the
 * client. The constructor settles the two base addresses, _send picks one and builds the body, and
 * _dispatch decodes the answer and chooses between success and failure.
 */
#include "platform-library/FZApiClient.h"

#include <fmt/format.h>

#include "Network/Wire.h"
#include "engine/net/HttpClient.h"
#include "platform-library/FZConstants.h"
#include "platform-library/api/AuthMessages.h"
#include "platform-library/api/PaymentMessages.h"

namespace FZ::API {

// A port of "0" means that its scheme is not offered, and both bases use the other one.
void APIClient::_apply_address_str(std::string_view address) {
  const ServerAddress parts = SplitAddress(address);
  // With a port of "0" and a secure port of "443", both bases become the https one.
  plain_base_ = parts.port == "0" ? parts.HttpsBase() : parts.HttpBase();
  secure_base_ = parts.secure_port == "0" ? parts.HttpBase() : parts.HttpsBase();
}

void APIClient::_send(std::string_view service, std::string_view method, const std::string& params,
                      ReplyHandler handler, bool secure) {
  std::string body = "oproto=json";
  if (!params.empty()) body += FormField("params", params);
  body += FormField(FORM_PROTOCOL_VER, ProtocolVer);

  engine::HttpClient::Instance().Send({
      .method = engine::HttpMethod::Post,
      .url = fmt::format("{}/{}/{}", secure ? secure_base_ : plain_base_, service, method),
      .body = std::move(body),
      .on_reply =
          [weak = weak_from_this(), handler](const engine::HttpResponse& http) {
            // The weak pointer lets a dropped client die while its request runs; lock then keeps a
            // living one through the handler.
            if (const auto client = weak.lock()) std::invoke(handler, *client, http);
          },
  });
}

template <class Reply>
void APIClient::_dispatch(std::string_view api, const engine::HttpResponse& http) {
  Reply reply;
  Response<Reply> response;
  response.api = api;
  bool readable = false;
  if constexpr (std::is_same_v<Reply, messages::None>) {
    readable = ReadReply(http, response, std::nullopt);
  } else {
    readable = ReadReply(http, response, reply);
    // reply points at a local, so a receiver must copy what it wants to keep. It is set only when
    // the status is OK, though success also gets other readable replies.
    if (readable && response.IsOk()) response.reply = &reply;
  }

  // The cast throws std::bad_any_cast unless the stored Receiver has the same Reply type.
  const auto& receiver = std::any_cast<const Receiver<Reply>&>(receiver_);
  if (readable && receiver.success) {
    receiver.success(response);
  } else if (receiver.failure) {
    receiver.failure(response);
  }
}

#include "platform-library/api/CallBodies.inc"

}  // namespace FZ::API
