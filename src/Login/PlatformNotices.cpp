#include "Login/PlatformNotices.h"

#include <rapidjson/document.h>

#include <ctime>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Table/CommonTextTable.h"
#include "platform-library/FZJson.h"

namespace {

rapidjson::Document ParseData(const FZResult& result) {
  rapidjson::Document data;
  data.Parse<rapidjson::kParseIterativeFlag>(result.data.c_str());
  return data;
}

const rapidjson::Value* FindMember(const rapidjson::Document& data, const char* name) {
  if (data.HasParseError() || !data.IsObject()) return nullptr;
  const auto member = data.FindMember(name);
  return member == data.MemberEnd() ? nullptr : &member->value;
}

std::optional<std::string> LocalTimeText(const rapidjson::Value* seconds) {
  if (!seconds || !seconds->IsInt64()) return std::nullopt;
  const std::time_t time = seconds->GetInt64();
  std::tm local{};
  if (!localtime_r(&time, &local)) return std::nullopt;
  return StringFormat("%04d/%02d/%02d/%02d:%02d", local.tm_year + 1900LL, local.tm_mon + 1,
                      local.tm_mday, local.tm_hour, local.tm_min);
}

std::string BaseText(std::string_view key) { return XeLocalizedString(key, text_table::kBase); }

}  // namespace

std::string MaintenanceText(const FZResult& result) {
  std::string text = result.message.empty() ? BaseText("QMV_ERR_NOW_INSPECTION") : result.message;
  const rapidjson::Document data = ParseData(result);
  const auto begin = LocalTimeText(FindMember(data, "timeBegin"));
  const auto end = LocalTimeText(FindMember(data, "timeEnd"));
  return begin && end ? StringFormat("%s\n(%s ~ %s)", text, *begin, *end) : text;
}

std::optional<UpdateOffer> ReadUpdateOffer(const FZResult& result) {
  const rapidjson::Document data = ParseData(result);
  const rapidjson::Value* forced = FindMember(data, "forced");
  if (!forced || !forced->IsBool()) return std::nullopt;

  UpdateOffer offer{.forced = forced->GetBool(),
                    .text = result.message,
                    .download_address = FZ::JsonText(result.data, "downloadURL")};
  if (offer.text.empty()) {
    offer.text =
        offer.forced ? BaseText("QMV_ERR_NEED_LASTEST_VERSION") : CommonText("LowClientVersion");
  }
  return offer;
}

std::string PlatformErrorText(std::string_view reason) {
  std::string text = BaseText("QMV_ERR_INTERNAL_ERROR");
  if (!reason.empty()) text.append(" (").append(reason).append(")");
  return text;
}
