/*
 * Turns addresses, requests and replies into the plain forms an HTTP call needs, and back. An
 * address string is split into host and ports, from which the base URLs are built. A request
 * record is written through Thrift's JSON protocol into a string held in memory. A finished
 * transfer goes through ReadReply, which lets the HTTP status decide whether the body is parsed as
 * the reply record or as a refusal.
 */
#include "Network/Wire.h"

#include <thrift/protocol/TJSONProtocol.h>

#include <algorithm>
#include <memory>

#include "Common/Util/JsonMembers.h"
#include "Network/StringTransport.h"
#include "engine/net/CurlHandle.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Log.h"
#include "messages/Codec.h"

namespace {

std::string Base(std::string_view scheme, const std::string& host, const std::string& port) {
  if (host.empty() || port.empty()) return {};
  return std::string(scheme) + host + ":" + port;
}

std::string Escape(std::string_view value) { return engine::CurlEscape(value); }

bool ReadRefusal(const std::string& body, ResponseContainer& response) {
  const rapidjson::Document document = ParseJsonDocument(body);
  if (!document.IsObject()) return false;
  response.msg_code = JsonTextMember(document, "msg_code");
  response.message = JsonTextMember(document, "message");
  return true;
}

}  // namespace

std::string ServerAddress::HttpBase() const { return Base("http://", host, port); }

std::string ServerAddress::HttpsBase() const { return Base("https://", host, secure_port); }

ServerAddress SplitAddress(std::string_view address) {
  ServerAddress parts;
  // For "host:80:443" the passes take "host", "80" and "443". With no colon left, find gives npos
  // and substr takes the whole rest, so "host" alone leaves both ports empty.
  for (std::string* part : {&parts.host, &parts.port, &parts.secure_port}) {
    *part = address.substr(0, address.find(':'));
    // The extra 1 skips the colon. The last part has none after it, so min keeps remove_prefix
    // within the text, which would otherwise be undefined behaviour.
    address.remove_prefix(std::min(part->size() + 1, address.size()));
  }
  return parts;
}

std::string EncodeParams(messages::ConstRecordRef request) {
  const auto transport = std::make_shared<apache::thrift::transport::StringTransport>();
  apache::thrift::protocol::TJSONProtocol protocol(transport);
  messages::Write(request, protocol);
  return transport->text();
}

std::string FormField(std::string_view name, std::string_view value) {
  return "&" + std::string(name) + "=" + Escape(value);
}

bool ReadReply(const engine::HttpResponse& http, ResponseContainer& response,
               std::optional<messages::RecordRef> reply) {
  response.status = response.result_code = http.status;
  if (!http.Succeeded()) return false;

  std::string refusal;
  // A 200 for a method without a reply record counts as parsed, and its body is not looked at.
  const bool parsed = response.IsOk() ? !reply || messages::ParseJson(*reply, http.body, &refusal)
                                      : ReadRefusal(http.body, response);
  if (!refusal.empty()) engine::Log::Warning("refused a reply: %s", refusal);
  if (!parsed) response.message = "ParseError";
  return parsed;
}
