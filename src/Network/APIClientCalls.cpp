// The generated senders and reply handlers, and the dispatch that they share.
#include "Network/APIClient.h"
#include "Network/Wire.h"
#include "engine/net/HttpClient.h"
#include "messages/Catalogue.h"
#include "messages/Constants.h"

// Fills one response from the HTTP status, lets ReadReply parse the body, and hands the result to
// _finish. `response.reply` points at the local `reply`, so it is valid only until _finish
// returns.
template <typename Reply>
void APIClient::_dispatch(std::string_view api, const engine::HttpResponse& http) {
  Response<Reply> response;
  response.status = response.result_code = http.status;
  response.api = api;

  if (!receiver_.on_success) {
    _finish(false, http, response);
  } else if constexpr (std::same_as<Reply, messages::None>) {
    _finish(ReadReply(http, response, std::nullopt), http, response);
  } else {
    Reply reply;
    bool succeeded = ReadReply(http, response, reply);
    if constexpr (std::same_as<Reply, MsgAuthSignupfzResponse>) {
      // Checked whether or not the reply parsed, so a forbidden sign-up always drops the keys.
      if (response.result_code == g_api_constants.STATUS_FORBIDDEN) _forget_keys();
    }
    if (succeeded && response.IsOk()) {
      if constexpr (std::same_as<Reply, MsgAuthSignupfzResponse>) {
        // Keys that cannot be stored turn an accepted sign-up into a failed call, and `reply`
        // stays null.
        succeeded = _store_keys(reply.access_key, reply.secret_key);
      }
      if (succeeded) response.reply = &reply;
    }
    _finish(succeeded, http, response);
  }
}

#include "messages/CallBodies.inc"
