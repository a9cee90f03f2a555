/*
 * Posts signed form requests to one game server and passes the outcome to the receiver's
 * callbacks. _send picks the plain or secure base, has _build_body sign the parameters, and hands
 * the reply to the member function given as handler. The access and secret keys live both in
 * memory and in files in the writable directory, so that a client created later can pick them up.
 */
#include "Network/APIClient.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <limits>
#include <random>

#include "Network/KeyFiles.h"
#include "Network/Wire.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "messages/Constants.h"

namespace {

using engine::FileSystem;

// Ranges from 0 to 2147483647, so the text of the salt has no minus sign.
int32_t RandomSalt() {
  std::random_device source;
  return std::uniform_int_distribution<int32_t>(0, std::numeric_limits<int32_t>::max())(source);
}

}  // namespace

APIClient::APIClient(std::string address, std::string language)
    : address_(std::move(address)),
      writable_directory_(FileSystem::GetWritablePath()),
      language_(std::move(language)) {
  _apply_address_str();
  _try_load_keys();
}

APIClient::~APIClient() = default;

// The 20 bytes of the digest become 28 characters of Base64, and the line feed makes it 29.
// EVP_EncodeBlock also writes a closing NUL, for which the buffer of 40 has room; the returned
// length leaves it out.
std::string APIClient::_sign(std::string_view text) {
  std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
  SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
  std::array<unsigned char, 2 * SHA_DIGEST_LENGTH> base64{};
  const int length = EVP_EncodeBlock(base64.data(), digest.data(), SHA_DIGEST_LENGTH);
  return std::string(base64.begin(), base64.begin() + length) + '\n';
}

std::string APIClient::_build_body(std::string_view params, int64_t ctime, int32_t salt) const {
  const std::string ctime_text = std::to_string(ctime);
  const std::string salt_text = std::to_string(salt);

  std::string body;
  if (!access_key_.empty()) body += FormField("access_key", access_key_);
  if (!params.empty()) body += FormField("params", params);
  body += FormField("protocol_ver", g_api_constants.PROTOCOL_VERSION);
  body += FormField("lang", language_);
  body += FormField("ctime", ctime_text);
  body += FormField("salt", salt_text);
  // The signature covers the very texts sent as ctime and salt, joined without separators: secret
  // "K", time 100, salt 7 and params "{}" sign "K1007{}". The order matters, because any other
  // gives a different digest.
  body += FormField("signature", _sign(secret_key_ + ctime_text + salt_text + std::string(params)));
  return body;
}

void APIClient::_send(std::string_view service, std::string_view method, const std::string& params,
                      ReplyHandler handler, bool secure) {
  // The keys may have been written to the files after this client was created, so a plain call
  // without one looks again.
  if (!secure && access_key_.empty()) _try_load_keys();

  // Without a base the transfer fails at once, and the call with it.
  const std::string& base = secure ? secure_base_ : plain_base_;
  // A server may be set up so; the keys then travel in the clear, which should not pass unseen.
  if (secure && !base.empty() && !base.starts_with("https:")) {
    engine::Log::Warning("%s.%s goes over plain HTTP: the server has no secure port", service,
                         method);
  }
  engine::HttpClient::Instance().Send({
      .method = engine::HttpMethod::Post,
      .url = base.empty() ? "" : base + "/" + std::string(service) + "/" + std::string(method),
      .body = _build_body(params, engine::Clock::NowSeconds(), RandomSalt()),
      .on_reply = [self = engine::RefPtr(this),
                   handler](const engine::HttpResponse& http) { (self.get()->*handler)(http); },
  });
}

void APIClient::_finish(bool succeeded, const engine::HttpResponse& http,
                        const ResponseContainer& response) {
  if (succeeded) {
    _call_success(response);
    return;
  }
  if (receiver_.on_success) {
    // The transport's error comes first; the response's message is logged only when there is none.
    engine::Log::Warning("%s failed with status %d: %s", response.api, response.status,
                         http.error.empty() ? response.message : http.error);
  }
  _call_fail(response);
}

void APIClient::_call_success(const ResponseContainer& response) { receiver_.on_success(response); }

void APIClient::_call_fail(const ResponseContainer& response) {
  if (receiver_.on_fail) receiver_.on_fail(response);
}

void APIClient::_apply_address_str() {
  const ServerAddress server = SplitAddress(address_);
  plain_base_ = server.HttpBase();
  // A secure port of "0" stands for none, so secure calls then share the plain base.
  secure_base_ = server.secure_port == "0" ? plain_base_ : server.HttpsBase();
}

// Each key is replaced only when its file yielded one; otherwise the value in memory stays.
void APIClient::_try_load_keys() {
  KeyFiles keys = ReadKeyFiles(writable_directory_);
  if (keys.access_key) access_key_ = std::move(*keys.access_key);
  if (keys.secret_key) secret_key_ = std::move(*keys.secret_key);
}

void APIClient::_forget_keys() {
  engine::Log::Warning("The server does not take the stored keys");
  access_key_.clear();
  secret_key_.clear();
  // The files have to go as well, or the next plain call would find the access key empty and load
  // the refused keys again.
  RemoveKeyFiles(writable_directory_);
}

bool APIClient::_store_keys(const std::string& access_key, const std::string& secret_key) {
  // Checked before anything is assigned, so a reply lacking either key leaves the present ones
  // untouched.
  if (access_key.empty() || secret_key.empty()) {
    engine::Log::Warning("The sign-up reply carries no keys");
    return false;
  }
  access_key_ = access_key;
  secret_key_ = secret_key;

  // Later calls know the keys only from these files, so a sign-up that cannot save them has failed.
  const bool saved = WriteKeyFiles(writable_directory_, access_key, secret_key);
  if (!saved) engine::Log::Warning("The keys cannot be saved");
  return saved;
}
