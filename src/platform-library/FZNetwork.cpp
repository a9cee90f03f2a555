#include "platform-library/FZNetwork.h"

#include "platform-library/FZConstants.h"
#include "platform-library/FZData.h"
#include "platform-library/FZJson.h"
#include "platform-library/FZLog.h"
#include "platform-library/FZMarket.h"
#include "platform-library/api/AuthMessages.h"
#include "platform-library/api/PaymentMessages.h"

namespace FZ {
namespace {

FZResult Unexpected() { return {RESULT_FAIL, "Unexpected result!"}; }
FZResult WrongCode() { return {RESULT_WRONG_CODE, "The code is invalid or expired."}; }
FZResult Duplicate() { return {RESULT_DUPLICATE, "Account already has same type of provider."}; }

FZResult BeginSession(const API::MsgAccountInfo& account) {
  FZData::isLoggedIn = true;
  FZData::accountInfo.Load(account);
  FZMarket::GetInstance().Login();
  return {RESULT_OK, "", account.user_id};
}

FZResult EndSession() {
  FZData::Clear();
  FZMarket::GetInstance().Logout();
  return RESULT_OK;
}

FZResult recv_auth_prepare(const API::MsgAuthPrepareResponse& reply) {
  const std::string& status = reply.status_game;
  const API::MsgGameInfo& game = reply.game_info;
  Log("GAME STATUS: %s", status);
  FZMarket::GetInstance().set_store_key(game.public_key);
  FZData::clientInfo.Load(game.client_infos);
  FZData::marketUrl = game.market_url;

  if (status == STATUS_GAME_INSERVICE) return RESULT_OK;
  if (status == STATUS_GAME_INREVIEW) return RESULT_INREVIEW;
  if (status == STATUS_GAME_MAINTENANCE) {
    return {RESULT_MAINTENANCE, "",
            DumpJson({{"timeBegin", reply.maintenance_begin}, {"timeEnd", reply.maintenance_end}})};
  }
  if (status == STATUS_GAME_UPDATE_NEW || status == STATUS_GAME_UPDATE_REQUIRED) {
    return {RESULT_UPDATE, "",
            DumpJson({{"forced", status == STATUS_GAME_UPDATE_REQUIRED},
                      {"version", game.market_version},
                      {"downloadURL", game.market_url}})};
  }
  return RESULT_FAIL;
}

FZResult recv_auth_signup(const API::MsgAuthSignupResponse& reply) {
  // The stored token may be the only way back into a guest's account.
  if (reply.access_token.empty()) return Unexpected();
  FZData::accessToken = reply.access_token;
  FZData::Save();
  return BeginSession(reply.account_info);
}

FZResult recv_auth_login(const API::MsgAuthLoginResponse& reply) {
  return BeginSession(reply.account_info);
}

FZResult recv_auth_logout() { return EndSession(); }

FZResult recv_auth_pushupdate() { return RESULT_OK; }

FZResult recv_auth_agreement(const API::MsgAuthAgreementResponse& reply) {
  FZData::accountInfo.Load(reply.account_info);
  return RESULT_OK;
}

FZResult recv_auth_link(const API::MsgAuthLinkResponse& reply) {
  const std::string& result = reply.type_result;
  if (result == TYPE_LINK_RESULT_DUPLICATE) return Duplicate();
  if (result == TYPE_LINK_RESULT_LINKED) return {RESULT_LINKED, "", reply.linked_user_id};
  if (result != TYPE_LINK_RESULT_OK) return Unexpected();
  FZData::accountInfo.Load(reply.account_info);
  return RESULT_OK;
}

FZResult recv_auth_codecreate(const API::MsgAuthCodecreateResponse& reply) {
  return {RESULT_OK, "", DumpJson({{"code", reply.account_code}, {"expire", reply.expires_in}})};
}

FZResult recv_auth_codepoke(const API::MsgAuthCodepokeResponse& reply) {
  if (reply.code_user_id.empty()) return WrongCode();
  return {RESULT_OK, "", reply.code_user_id};
}

FZResult recv_auth_codelink(const API::MsgAuthCodelinkResponse& reply) {
  const std::string& result = reply.type_result;
  if (result == TYPE_LINK_RESULT_OK) return EndSession();
  if (result == TYPE_LINK_RESULT_WRONG_CODE) return WrongCode();
  if (result == TYPE_LINK_RESULT_DUPLICATE) return Duplicate();
  if (result == TYPE_LINK_RESULT_MOVED) return {RESULT_MOVED, "Your account already moved. "};
  if (result == TYPE_LINK_RESULT_WRONG_USER) {
    return {RESULT_WRONG_USER, "Current account is not the linked one."};
  }
  return Unexpected();
}

FZResult recv_payment_purchase(const API::MsgPaymentPurchaseResponse& reply) {
  // Without a verdict nothing is consumed, so the store offers the purchase again.
  if (reply.status.empty()) return Unexpected();
  if (reply.status == STATUS_PURCHASE_INVALID) return {RESULT_FAIL, "Wrong receipt!"};
  for (const auto& payment : reply.payments) FZMarket::GetInstance().Finish(payment.tx_id);
  return RESULT_OK;
}

}  // namespace
}  // namespace FZ

// The callback comes last in both paths, because it may dispose of the library.
template <class Request, class Reply, class Receive>
void FZNetwork::_Call(Sender<Request, Reply> sender, const Request& request, Receive receive,
                      const FZCallback& callback) {
  FZApiClient& client = NewApiClient();
  const auto success = [this, &client, receive, callback](const Response<Reply>& response) {
    DelApiClient(client);
    if (response.result_code != FZ::APP_CODE_SUCCESS) return FZ::Report(callback, FZ::RESULT_FAIL);
    if constexpr (std::is_same_v<Reply, messages::None>) {
      FZ::Report(callback, receive());
    } else {
      FZ::Report(callback, receive(*response.reply));
    }
  };
  const auto failure = [this, &client, callback](const ResponseContainer&) {
    DelApiClient(client);
    FZ::Report(callback, FZ::RESULT_NETWORK);
  };
  (client.*sender)(request, {success, failure});
}

FZApiClient& FZNetwork::NewApiClient() {
  return *clients_.emplace_back(std::make_shared<FZApiClient>(address_));
}

void FZNetwork::DelApiClient(const FZApiClient& client) {
  std::erase_if(clients_, [&](const auto& each) { return each.get() == &client; });
}

void FZNetwork::send_auth_prepare(const FZCallback& callback) {
  _Call(&FZApiClient::auth_prepare,
        {.game_id = FZData::gameID,
         .type_market = FZData::marketType,
         .version = FZData::version,
         .type_device_os = FZData::deviceOS,
         .device_uuid = FZData::deviceUUID},
        FZ::recv_auth_prepare, callback);
}

void FZNetwork::send_auth_signup(const std::string& provider, const std::string& provider_token,
                                 const FZCallback& callback) {
  _Call(&FZApiClient::auth_signup,
        {.game_id = FZData::gameID,
         .type_provider = provider,
         .provider_token = provider_token,
         .type_device_os = FZData::deviceOS,
         .device_uuid = FZData::deviceUUID},
        FZ::recv_auth_signup, callback);
}

void FZNetwork::send_auth_login(const FZCallback& callback) {
  _Call(&FZApiClient::auth_login, {.access_token = FZData::accessToken}, FZ::recv_auth_login,
        callback);
}

void FZNetwork::send_auth_logout(const FZCallback& callback) {
  _Call(&FZApiClient::auth_logout, {.access_token = FZData::accessToken}, FZ::recv_auth_logout,
        callback);
}

void FZNetwork::send_auth_pushupdate(const FZCallback& callback) {
  _Call(&FZApiClient::auth_pushupdate,
        {.access_token = FZData::accessToken, .push_token = FZData::pushToken},
        FZ::recv_auth_pushupdate, callback);
}

void FZNetwork::send_auth_link(const std::string& provider, const std::string& provider_token,
                               const FZCallback& callback) {
  _Call(&FZApiClient::auth_link,
        {.access_token = FZData::accessToken,
         .type_provider = provider,
         .provider_token = provider_token},
        FZ::recv_auth_link, callback);
}

void FZNetwork::send_auth_codecreate(const FZCallback& callback) {
  _Call(&FZApiClient::auth_codecreate, {.access_token = FZData::accessToken},
        FZ::recv_auth_codecreate, callback);
}

void FZNetwork::send_auth_codepoke(const std::string& code, const FZCallback& callback) {
  _Call(&FZApiClient::auth_codepoke, {.access_token = FZData::accessToken, .account_code = code},
        FZ::recv_auth_codepoke, callback);
}

void FZNetwork::send_auth_codelink(const std::string& provider, const std::string& provider_token,
                                   const std::string& code, const FZCallback& callback) {
  _Call(&FZApiClient::auth_codelink,
        {.access_token = FZData::accessToken,
         .type_provider = provider,
         .provider_token = provider_token,
         .account_code = code},
        FZ::recv_auth_codelink, callback);
}

void FZNetwork::send_auth_agreement(bool terms, bool advertising, const FZCallback& callback) {
  _Call(&FZApiClient::auth_agreement,
        {.access_token = FZData::accessToken, .terms_agree = terms, .ad_agree = advertising},
        FZ::recv_auth_agreement, callback);
}

void FZNetwork::send_payment_purchase(const std::string& product_id, const std::string& receipt,
                                      const FZCallback& callback) {
  _Call(&FZApiClient::payment_purchase,
        {.access_token = FZData::accessToken,
         .type_market = FZData::marketType,
         .product_id = product_id,
         .receipt = receipt},
        FZ::recv_payment_purchase, callback);
}
