/*
 * Turns the platform's answers into texts for the player, reading optional details from the JSON
 * in the answer's data and falling back to stock texts when the message is empty.
 */
#include "Login/PlatformNotices.h"

#include <ctime>

#include "Common/Settings/BaseText.h"
#include "Common/Util/JsonMembers.h"
#include "Common/Util/StringFormat.h"
#include "Table/CommonTextTable.h"

namespace {

// Takes seconds since the epoch. A missing member, a non-integer or a time that cannot be
// converted gives nothing.
std::optional<std::string> LocalTimeText(const rapidjson::Value* seconds) {
  if (!seconds || !seconds->IsInt64()) return std::nullopt;
  const std::time_t time = seconds->GetInt64();
  std::tm local{};
  if (!localtime_r(&time, &local)) return std::nullopt;
  return StringFormat("%04d/%02d/%02d/%02d:%02d", local.tm_year + 1900LL, local.tm_mon + 1,
                      local.tm_mday, local.tm_hour, local.tm_min);
}

}  // namespace

std::string MaintenanceText(const FZResult& result) {
  std::string text = result.message.empty() ? BaseText("QMV_ERR_NOW_INSPECTION") : result.message;
  const rapidjson::Document data = ParseJsonDocument(result.data);
  const auto begin = LocalTimeText(FindJsonMember(data, "timeBegin"));
  const auto end = LocalTimeText(FindJsonMember(data, "timeEnd"));
  // One end alone is not shown: without both, the message stands without a period.
  return begin && end ? StringFormat("%s\n(%s ~ %s)", text, *begin, *end) : text;
}

std::optional<UpdateOffer> ReadUpdateOffer(const FZResult& result) {
  const rapidjson::Document data = ParseJsonDocument(result.data);
  const rapidjson::Value* forced = FindJsonMember(data, "forced");
  // Only a JSON boolean counts; a 1 or the string "true" is treated like a missing member.
  if (!forced || !forced->IsBool()) return std::nullopt;

  UpdateOffer offer{.forced = forced->GetBool(),
                    .text = result.message,
                    .download_address = JsonTextMember(data, "downloadURL")};
  if (offer.text.empty()) {
    offer.text =
        offer.forced ? BaseText("QMV_ERR_NEED_LASTEST_VERSION") : CommonText("LowClientVersion");
  }
  return offer;
}

std::string PlatformErrorText(std::string_view reason) {
  std::string text = BaseText("QMV_ERR_INTERNAL_ERROR");
  // A reason such as "timeout" is appended as " (timeout)".
  if (!reason.empty()) text.append(" (").append(reason).append(")");
  return text;
}
