// The mechanics that the game API and the platform's account API have in common:
// addresses, parameter text, form bodies and the reading of replies.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Network/Response.h"
#include "messages/Schema.h"

namespace engine {
struct HttpResponse;
}

// "host:port:secure port". A missing part is empty; a port of "0" is one that is not offered.
struct ServerAddress {
  // "http://host:port" and "https://host:secure port"; empty when a part of it is missing.
  std::string HttpBase() const;
  std::string HttpsBase() const;

  std::string host;
  std::string port;
  std::string secure_port;
};

ServerAddress SplitAddress(std::string_view address);

// The request in Thrift's JSON protocol.
std::string EncodeParams(messages::ConstRecordRef request);

// "&name=value", with the value percent-encoded.
std::string FormField(std::string_view name, std::string_view value);

// Reads a finished transfer: status 200 into `reply`, if the method has one, and any other 2xx into
// the response's message code and text. False when the call is to take the failure path: another
// status, or a body that is no JSON object, for which the message is "ParseError".
[[nodiscard]] bool ReadReply(const engine::HttpResponse& http, ResponseContainer& response,
                             std::optional<messages::RecordRef> reply);
