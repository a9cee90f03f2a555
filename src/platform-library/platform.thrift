// The account and payment platform's interface, in the conventions of messages/api.thrift.
// Its types are included as "platform-library/api/...", and its constants are in FZConstants.h.

namespace cpp FZ.API

struct MsgClientInfo {
  1: string name
  2: string body
}

struct MsgGameInfo {
  1: list<MsgClientInfo> client_infos
  2: string market_url
  3: string market_version
  4: string public_key
}

struct MsgPayment {
  1: string tx_id
  2: string product_id
}

struct MsgAccount {
  1: string type_provider
  2: string provider_user_id
}

struct MsgSocial {
  1: string type_sns
  2: string sns_user_id
}

struct MsgAccountInfo {
  1: string user_id
  2: list<MsgAccount> accounts
  3: list<MsgSocial> socials
  4: bool terms_agree
  5: bool ad_agree
}

struct MsgAuthPrepareRequest {
  1: string game_id
  2: string type_market
  3: string version
  4: string type_device_os
  5: string device_uuid
}

struct MsgAuthPrepareResponse {
  1: string status_game
  2: i32 maintenance_begin
  3: i32 maintenance_end
  4: string message
  5: MsgGameInfo game_info
}

struct MsgAuthSignupRequest {
  1: string game_id
  2: string type_provider
  3: string provider_token
  4: string type_device_os
  5: string device_uuid
}

struct MsgAuthSignupResponse {
  1: string access_token
  2: MsgAccountInfo account_info
}

struct MsgAuthLoginRequest {
  1: string access_token
}

struct MsgAuthLoginResponse {
  1: MsgAccountInfo account_info
}

struct MsgAuthLogoutRequest {
  1: string access_token
}

struct MsgAuthPushupdateRequest {
  1: string access_token
  2: string push_token
}

struct MsgAuthLinkRequest {
  1: string access_token
  2: string type_provider
  3: string provider_token
}

struct MsgAuthLinkResponse {
  1: string type_result
  2: string linked_user_id
  3: MsgAccountInfo account_info
}

struct MsgAuthCodecreateRequest {
  1: string access_token
}

struct MsgAuthCodecreateResponse {
  1: string account_code
  2: i32 expires_in
}

struct MsgAuthCodepokeRequest {
  1: string access_token
  2: string account_code
}

struct MsgAuthCodepokeResponse {
  1: string code_user_id
}

struct MsgAuthCodelinkRequest {
  1: string access_token
  2: string type_provider
  3: string provider_token
  4: string account_code
}

struct MsgAuthCodelinkResponse {
  1: string type_result
}

struct MsgAuthAgreementRequest {
  1: string access_token
  2: bool terms_agree
  3: bool ad_agree
}

struct MsgAuthAgreementResponse {
  1: MsgAccountInfo account_info
}

struct MsgAuthPingRequest {
  1: string access_token
}

struct MsgAuthPingResponse {
  1: string user_id
}

service AuthService {
  MsgAuthPrepareResponse auth_prepare(1: MsgAuthPrepareRequest request)
  MsgAuthSignupResponse auth_signup(1: MsgAuthSignupRequest request)
  MsgAuthLoginResponse auth_login(1: MsgAuthLoginRequest request)
  void auth_logout(1: MsgAuthLogoutRequest request)
  void auth_pushupdate(1: MsgAuthPushupdateRequest request)
  MsgAuthLinkResponse auth_link(1: MsgAuthLinkRequest request)
  MsgAuthCodecreateResponse auth_codecreate(1: MsgAuthCodecreateRequest request)
  MsgAuthCodepokeResponse auth_codepoke(1: MsgAuthCodepokeRequest request)
  MsgAuthCodelinkResponse auth_codelink(1: MsgAuthCodelinkRequest request)
  MsgAuthAgreementResponse auth_agreement(1: MsgAuthAgreementRequest request)
  MsgAuthPingResponse auth_ping(1: MsgAuthPingRequest request) (unused)
}

struct MsgSocialLinkRequest {
  1: string access_token
  2: string type_sns
  3: string sns_token
  4: bool overwrite
}

struct MsgSocialLinkResponse {
  1: string type_result
  2: MsgAccountInfo account_info
}

struct MsgSocialUnlinkRequest {
  1: string access_token
  2: string type_sns
}

struct MsgSocialUnlinkResponse {
  1: MsgAccountInfo account_info
}

service SocialService {
  MsgSocialLinkResponse social_link(1: MsgSocialLinkRequest request) (unused)
  MsgSocialUnlinkResponse social_unlink(1: MsgSocialUnlinkRequest request) (unused)
}

struct MsgPaymentReserveRequest {
  1: string access_token
  2: string type_market
  3: string product_id
}

struct MsgPaymentReserveResponse {
  1: string reserve_id
}

struct MsgPaymentPurchaseRequest {
  1: string access_token
  2: string type_market
  3: string product_id
  4: string receipt
}

struct MsgPaymentPurchaseResponse {
  1: string status
  2: list<MsgPayment> payments
}

service PaymentService {
  MsgPaymentReserveResponse payment_reserve(1: MsgPaymentReserveRequest request) (unused)
  MsgPaymentPurchaseResponse payment_purchase(1: MsgPaymentPurchaseRequest request)
}
