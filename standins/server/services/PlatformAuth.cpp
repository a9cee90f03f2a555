// The account platform: whether the game is open, sign-in, linking and transfer codes.

#include "platform-library/api/AuthMessages.h"
#include "standins/server/Secrets.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

namespace API = FZ::API;

// Serves sign-in and account linking over the users, tokens and transfer codes held in
// backend.platform. SignUp finds or adds a user and issues a token, and the later calls that act
// for a user hand that token to Authenticate to learn who is asking. Link adds a provider to the
// caller himself, while a transfer code joins two users: one makes it with CreateCode, and another
// passes his provider to him through UseCode.
constexpr int kCodeLifetime = 24 * 60 * 60;
constexpr std::string_view kGuest = "GUEST";

// A real platform asks the provider; the desktop's stand-in spells the user out in the token.
std::string ProviderUser(const std::string& token) {
  constexpr std::string_view kPrefix = "token-of:";
  // "token-of:anna" yields the user id "anna"; a token with any other beginning is refused.
  if (!token.starts_with(kPrefix)) throw Refusal{"The provider's token is not valid."};
  return token.substr(kPrefix.size());
}

API::MsgAccountInfo InfoOf(const PlatformUser& user) {
  API::MsgAccountInfo info;
  info.user_id = user.id;
  info.terms_agree = user.terms_agreed;
  info.ad_agree = user.ads_agreed;
  for (const auto& [provider, id] : user.providers) {
    API::MsgAccount& account = info.accounts.emplace_back();
    account.type_provider = provider;
    account.provider_user_id = id;
  }
  return info;
}

// Gives null for an unknown code and an expired one alike, so callers cannot tell them apart. A
// code that was already used is still returned, and MoveProvider checks that for itself. The
// pointer leads into the stored codes, so a change made through it lasts.
TransferCode* FindCode(Backend& backend, const std::string& text) {
  const auto code = backend.platform.codes.find(text);
  const bool is_good =
      code != backend.platform.codes.end() && code->second.expires_at > backend.account.now;
  return is_good ? &code->second : nullptr;
}

API::MsgAuthPrepareResponse Prepare(Backend& backend, const API::MsgAuthPrepareRequest& request) {
  API::MsgAuthPrepareResponse reply;
  reply.status_game = "INSERVICE";
  reply.game_info.market_url = "https://example.org/store";
  reply.game_info.market_version = request.version;
  reply.game_info.public_key = "development-store";
  for (const char* name : {"address", "address_review"}) {
    API::MsgClientInfo& info = reply.game_info.client_infos.emplace_back();
    info.name = name;
    info.body = backend.server_list_url;
  }
  return reply;
}

PlatformUser& FindOrAddUser(PlatformUsers& platform, const API::MsgAuthSignupRequest& request) {
  const bool is_guest = request.type_provider == kGuest;
  const std::string id = is_guest ? request.device_uuid : ProviderUser(request.provider_token);
  // A guest is not looked up, so each guest sign-up adds a user under the device's uuid. A
  // provider sign-up returns to the user who is linked to that id, if there is one.
  PlatformUser* known = is_guest ? nullptr : platform.FindLinked(request.type_provider, id);
  PlatformUser& user = known ? *known : platform.Add();
  user.providers[request.type_provider] = id;
  return user;
}

API::MsgAuthSignupResponse SignUp(Backend& backend, const API::MsgAuthSignupRequest& request) {
  const PlatformUser& user = FindOrAddUser(backend.platform, request);
  API::MsgAuthSignupResponse reply;
  reply.access_token = backend.platform.IssueToken(user);
  reply.account_info = InfoOf(user);
  return reply;
}

API::MsgAuthLoginResponse Login(Backend& backend, const API::MsgAuthLoginRequest& request) {
  API::MsgAuthLoginResponse reply;
  reply.account_info = InfoOf(backend.platform.Authenticate(request.access_token));
  return reply;
}

void Logout(Backend& backend, const API::MsgAuthLogoutRequest& request) {
  backend.platform.Revoke(request.access_token);
}

void UpdatePush(Backend& backend, const API::MsgAuthPushupdateRequest& request) {
  backend.platform.Authenticate(request.access_token);
}

API::MsgAuthAgreementResponse Agree(Backend& backend, const API::MsgAuthAgreementRequest& request) {
  PlatformUser& user = backend.platform.Authenticate(request.access_token);
  user.terms_agreed = request.terms_agree;
  user.ads_agreed = request.ad_agree;
  API::MsgAuthAgreementResponse reply;
  reply.account_info = InfoOf(user);
  return reply;
}

API::MsgAuthLinkResponse Link(Backend& backend, const API::MsgAuthLinkRequest& request) {
  PlatformUser& user = backend.platform.Authenticate(request.access_token);
  const std::string id = ProviderUser(request.provider_token);
  API::MsgAuthLinkResponse reply;
  // The caller's own providers are checked first: he may hold one account of each type, so a
  // second of the same type is a DUPLICATE even if its id belongs to someone else. LINKED names
  // that other user and changes nothing.
  if (user.providers.contains(request.type_provider)) {
    reply.type_result = "DUPLICATE";
  } else if (const PlatformUser* other = backend.platform.FindLinked(request.type_provider, id)) {
    reply.type_result = "LINKED";
    reply.linked_user_id = other->id;
  } else {
    user.providers[request.type_provider] = id;
    reply.type_result = "OK";
    reply.account_info = InfoOf(user);
  }
  return reply;
}

API::MsgAuthCodecreateResponse CreateCode(Backend& backend,
                                          const API::MsgAuthCodecreateRequest& request) {
  API::MsgAuthCodecreateResponse reply;
  reply.account_code = RandomText(10);
  reply.expires_in = kCodeLifetime;
  // The reply carries the lifetime as seconds left, while the stored code keeps the moment it ends
  // on the account's clock, which FindCode compares with now.
  backend.platform.codes[reply.account_code] = {
      .user_id = backend.platform.Authenticate(request.access_token).id,
      .expires_at = backend.account.now + kCodeLifetime};
  return reply;
}

API::MsgAuthCodepokeResponse PokeCode(Backend& backend,
                                      const API::MsgAuthCodepokeRequest& request) {
  backend.platform.Authenticate(request.access_token);
  API::MsgAuthCodepokeResponse reply;
  // Looking does not use the code up. When the code is unknown or expired, code_user_id stays
  // empty.
  if (const TransferCode* code = FindCode(backend, request.account_code)) {
    reply.code_user_id = code->user_id;
  }
  return reply;
}

// Hands the caller's provider account over to the user who made the code.
const char* MoveProvider(Backend& backend, const API::MsgAuthCodelinkRequest& request) {
  PlatformUser& caller = backend.platform.Authenticate(request.access_token);
  const std::string id = ProviderUser(request.provider_token);
  TransferCode* code = FindCode(backend, request.account_code);
  if (!code) return "WRONG_CODE";
  if (code->used) return "MOVED";
  const PlatformUser* holder = backend.platform.FindLinked(request.type_provider, id);
  // The provider account may be free or the caller's own, but never a third user's. All the checks
  // come before the first change, so a failed transfer leaves both users as they were.
  if (holder && holder != &caller) return "WRONG_USER";
  PlatformUser& owner = backend.platform.users.at(code->user_id);
  if (owner.providers.contains(request.type_provider)) return "DUPLICATE";

  // Taking the provider from the caller before giving it to the owner keeps the id with one user,
  // which FindLinked relies on to name a single holder.
  if (holder) caller.providers.erase(request.type_provider);
  owner.providers[request.type_provider] = id;
  // The code is marked, not erased, so a second try answers MOVED until the code expires and
  // WRONG_CODE after that.
  code->used = true;
  // The caller's token goes last, once the move is done. Signing up again with the same provider
  // then finds the owner of the code.
  backend.platform.Revoke(request.access_token);
  return "OK";
}

API::MsgAuthCodelinkResponse UseCode(Backend& backend, const API::MsgAuthCodelinkRequest& request) {
  API::MsgAuthCodelinkResponse reply;
  reply.type_result = MoveProvider(backend, request);
  return reply;
}

const Service kPlatformAuth(Api::Platform, {Prepare, SignUp, Login, Logout, UpdatePush, Agree, Link,
                                            CreateCode, PokeCode, UseCode});

}  // namespace
}  // namespace standins
