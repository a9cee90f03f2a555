/*
 * Turns a piece of text into server entries and appends them to the list. AddMulti first downloads
 * the text if it looks like a web address, then parses the outcome as JSON or takes it as a plain
 * address; the getters look entries up by index.
 */
#include "Common/Models/SvURLHolder.h"

#include <optional>
#include <utility>

#include "engine/net/CurlHandle.h"
#include "engine/platform/Log.h"
#include "messages/Codec.h"

namespace {

constexpr long kTimeoutSeconds = 10;
constexpr const char* kHeaders[] = {"Accept: application/json", "Content-Type: application/json",
                                    "charsets: utf-8"};

std::optional<std::string> Download(const std::string& address) {
  // libcurl does not copy a header list, so this one is declared before the handle and outlives
  // it.
  const engine::CurlHeaders headers(kHeaders);

  std::string body;
  engine::CurlHandle curl;
  curl.Set(CURLOPT_URL, address.c_str());
  curl.Set(CURLOPT_HTTPHEADER, headers.Get());
  curl.Set(CURLOPT_TIMEOUT, kTimeoutSeconds);
  curl.WriteTo(body);
  const CURLcode result = curl.Perform({});
  // A completed transfer can still carry an HTTP error page, so the status is checked as well.
  if (result != CURLE_OK || !curl.HasSuccessStatus()) {
    engine::Log::Warning("The server list did not arrive: %s, status %d", curl.GetErrorText(result),
                         curl.GetStatus());
    return std::nullopt;
  }
  engine::Log::Debug("CURLE_OK");
  return body;
}

MsgAddressInfo Server(std::string name, std::string address) {
  MsgAddressInfo server;
  server.name = std::move(name);
  server.address_str = std::move(address);
  server.is_set.address_str = true;
  return server;
}

}  // namespace

void SvURLHolder::AddMulti(const std::string& text) {
  // Only the first letter decides; when the download fails, the text itself goes on to the parser.
  const std::string description = text.starts_with('h') ? Download(text).value_or(text) : text;
  MsgAddressInfos list;
  if (!parse_address_infos(list, description)) {
    list.address_infos = {Server(description, description)};
  }
  // Appends, so entries from earlier calls stay until ResetURLs.
  servers_.insert(servers_.end(), list.address_infos.begin(), list.address_infos.end());
}

bool SvURLHolder::parse_address_infos(MsgAddressInfos& list, const std::string& text) {
  // Text without a leading brace becomes a single nameless server, so only JSON can fail here.
  if (text.starts_with('{')) return messages::ParseJson(list, text);
  list.address_infos = {Server("", text)};
  return true;
}

const MsgAddressInfo* SvURLHolder::GetMulti(size_t index) const {
  return index < servers_.size() ? &servers_[index] : nullptr;
}

const char* SvURLHolder::GetAddress(size_t index) const {
  const MsgAddressInfo* server = GetMulti(index);
  return server ? server->address_str.c_str() : nullptr;
}
