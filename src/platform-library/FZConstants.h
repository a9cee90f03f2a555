// The words and numbers that the platform server's interface is spoken in.
// The game uses the provider and market names too.
#pragma once

#include <cstdint>

namespace FZ {

// Sign-in providers.
inline constexpr char TYPE_PROVIDER_GUEST[] = "GUEST";
// These are char arrays, so == between two of them compares addresses; one side must be a
// std::string or a string_view.
inline constexpr char TYPE_PROVIDER_FACEBOOK[] = "FACEBOOK";
// FZAccountInfo looks providers up by exact key, so "google" would not find an account linked as
// "GOOGLE".
inline constexpr char TYPE_PROVIDER_GOOGLE[] = "GOOGLE";
inline constexpr char TYPE_PROVIDER_GAMECENTER[] = "GAMECENTER";
inline constexpr char TYPE_PROVIDER_QRAM[] = "QRAM";

// Social networks.
inline constexpr char TYPE_SNS_FACEBOOK[] = "FACEBOOK";
// A word of its own: it does not match the provider QRAM, while FACEBOOK is spelled alike in both
// lists.
inline constexpr char TYPE_SNS_QRAM_KAKAO[] = "QRAM_KAKAO";

// Results of linking a provider or using a transfer code.
inline constexpr char TYPE_LINK_RESULT_OK[] = "OK";
inline constexpr char TYPE_LINK_RESULT_DUPLICATE[] = "DUPLICATE";
inline constexpr char TYPE_LINK_RESULT_LINKED[] = "LINKED";
inline constexpr char TYPE_LINK_RESULT_MOVED[] = "MOVED";
inline constexpr char TYPE_LINK_RESULT_WRONG_CODE[] = "WRONG_CODE";
inline constexpr char TYPE_LINK_RESULT_WRONG_USER[] = "WRONG_USER";

// Markets.
inline constexpr char TYPE_MARKET_APP_STORE[] = "APP_STORE";
// FZData takes its market from the config as it is written, without checking it against these
// names.
inline constexpr char TYPE_MARKET_PLAY_STORE[] = "PLAY_STORE";
inline constexpr char TYPE_MARKET_NAVER_STORE[] = "NAVER_STORE";
inline constexpr char TYPE_MARKET_TELECOM_STORE[] = "TELECOM_STORE";
inline constexpr char TYPE_MARKET_FACEBOOK[] = "FACEBOOK";

// Operating systems.
inline constexpr char TYPE_DEVICE_OS_IOS[] = "IOS";
// FZData::Load sets this one without asking the device.
inline constexpr char TYPE_DEVICE_OS_ANDROID[] = "ANDROID";
inline constexpr char TYPE_DEVICE_OS_UNKNOWN[] = "UNKNOWN";

// Push services.
inline constexpr char TYPE_PUSH_SERVICE_APNS[] = "APNS";
inline constexpr char TYPE_PUSH_SERVICE_GCM[] = "GCM";
inline constexpr char TYPE_PUSH_SERVICE_QRAM[] = "QRAM";

// The server's verdict on a receipt.
inline constexpr char STATUS_PURCHASE_SUCCESS[] = "SUCCESS";
inline constexpr char STATUS_PURCHASE_INVALID[] = "INVALID";
// The spelling is part of the protocol, so keep it letter for letter.
inline constexpr char STATUS_PURCHASE_REGISTED[] = "REGISTED";

// Whether the game may be played.
inline constexpr char STATUS_GAME_INREVIEW[] = "INREVIEW";
inline constexpr char STATUS_GAME_INSERVICE[] = "INSERVICE";
inline constexpr char STATUS_GAME_MAINTENANCE[] = "MAINTENANCE";
inline constexpr char STATUS_GAME_UPDATE_NEW[] = "UPDATE_NEW";
// There are five statuses here but four results of FZCore::Prepare, so the two sets do not pair
// off one to one.
inline constexpr char STATUS_GAME_UPDATE_REQUIRED[] = "UPDATE_REQUIRED";

// Coupon kinds.
inline constexpr char TYPE_COUPON_ONCE[] = "ONCE";
inline constexpr char TYPE_COUPON_MULTI[] = "MULTI";
inline constexpr char TYPE_COUPON_PUBLIC[] = "PUBLIC";

// Coupon results and limits.
inline constexpr char COUPON_SUCCESS[] = "success";
// Coupon results are in lower case, unlike the link and purchase results above, and a comparison
// minds the case.
inline constexpr char COUPON_WRONG_NUMBER[] = "wrong_number";
inline constexpr char COUPON_SERVICE_NOT_BEGIN[] = "service_not_begin";
inline constexpr char COUPON_SERVICE_END[] = "service_end";
// The value is not the constant's name in lower case, so compare with the constant and not with a
// text spelled from memory.
inline constexpr char COUPON_USED[] = "used_coupon";
inline constexpr char COUPON_RECEIVED_TYPE[] = "received_type";
inline constexpr char COUPON_INVALID_USER[] = "invalid_user";
inline constexpr char COUPON_PUBLIC_DELETE_ERROR[] = "delete_public_error";
inline constexpr int32_t COUPON_COMMENT_MAX_LENGTH = 30;
inline constexpr int32_t COUPON_GENERATE_MAX_VALUE = 100000;

// The request form.
inline constexpr char ProtocolVer[] = "2014-12-19";
// Goes last in the form that _send builds, after any params.
inline constexpr char FORM_PROTOCOL_VER[] = "protocol_ver";
// _send writes "oproto=json" out as a literal, so editing this name or the next value does not
// change its request.
inline constexpr char FORM_OPROTO[] = "oproto";
inline constexpr char FORM_OPROTO_JSON[] = "json";
inline constexpr char FORM_OPROTO_TJSON[] = "tjson";
inline constexpr char FORM_OPROTO_TCOMPACT[] = "tcompact";
inline constexpr char FORM_REMOTE_ADDR[] = "remote_addr";

inline constexpr char TYPE_NONE_FOR_TEST[] = "__NONE_FOR_TEST__";
inline constexpr char TYPE_LTAGS[] = "ltags";
inline constexpr char TYPE_LKVPS[] = "lkvps";

// Reply statuses.
inline constexpr int32_t APP_CODE_SUCCESS = 200;
// The failures are numbered inside the 2xx range too, so a 2xx status alone does not mean success:
// 254 is maintenance.
inline constexpr int32_t APP_CODE_ERROR = 240;
inline constexpr int32_t APP_CODE_FORBIDDEN = 243;
inline constexpr int32_t APP_CODE_NOTFOUND = 244;
inline constexpr int32_t APP_CODE_SERVERERROR = 250;
inline constexpr int32_t APP_CODE_DATABASE = 253;
inline constexpr int32_t APP_CODE_MAINTENANCE = 254;

}  // namespace FZ
