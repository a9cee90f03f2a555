/*
 * Turns the settings record into the bytes of its file and back. Both directions walk the members
 * through ForEachSetting, so they agree on the keys: encoding writes each value as a string in one
 * JSON object behind a length, and decoding starts from a default record and overwrites what it
 * finds. Lookup is by key, so the order in a file being read does not matter.
 */
#include "Common/Settings/SvClientUserData.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>

#include "Common/Util/NamedEnums.h"
#include "Common/Util/StringUtil.h"

namespace {

using Key = CLIENT_USER_DATA::Enum;
namespace StringUtil = SARVOTH::StringUtil;

constexpr std::size_t kLengthSize = 4;
// Some builds wrote the length as a 64-bit number.
constexpr std::size_t kWideLengthSize = 8;

// Calls visit(key, member) for every stored member, in file order.
void ForEachSetting(auto& data, const auto& visit) {
  using enum CLIENT_USER_DATA::Enum;
  // A member that is not visited here, such as trigger_tags, is neither written nor read.
  visit(Client_Info_Version, data.info_version);
  visit(Client_Resource_Version, data.resource_version);
  visit(Client_Simple_Mode, data.simple_mode);
  visit(Client_BgmOn, data.bgm_on);
  visit(Client_SeOn, data.se_on);
  visit(Client_FileUpdatedList, data.file_updated_list);
  visit(Client_CBT, data.cbt);
  visit(Client_IntroMovie, data.intro_movie);
  visit(Client_ExperienceBattleSkip, data.experience_battle_skip);
  visit(Client_ExperienceLandSkip, data.experience_land_skip);
  visit(Clinet_ShowBattleMessage, data.show_battle_message);
  visit(Clinet_PersuadeAlarm, data.persuade_alarm);
  visit(Clinet_DevAlarm, data.dev_alarm);
  visit(Client_ChatTail, data.chat_tail);
  visit(Client_ChatChannel, data.chat_channel);
  visit(Client_CountryCode, data.country_code);
  visit(Client_Use_User_Step, data.use_user_step);
  visit(Client_User_Game_Step, data.user_game_step);
  visit(Client_User_Tutorial_Step, data.user_tutorial_step);
  visit(Client_QMV_Provider, data.qmv_provider);
  visit(Client_QMV_LoginType, data.qmv_login_type);
  visit(Client_UpdateFile_LightVersion, data.update_file_light_version);
  visit(Client_QmvIosLoginNormal, data.qmv_ios_login_normal);
  visit(Client_ServerAddr, data.server_addr);
  visit(Client_MSpecialItem, data.special_item_month);
  visit(Client_DSpecialItem, data.special_item_day);
  // The ten positions need enumerators with consecutive numbers, since the key is counted up from
  // the first.
  int apple_key = static_cast<int>(Client_AppleTreePos0);
  for (auto& position : data.apple_tree_pos) visit(Key{apple_key++}, position);
}

// Every value is stored as a JSON string.
using StringUtil::ToString;
std::string ToString(const std::string& text) { return text; }

void FromString(std::string_view text, int& member) { member = StringUtil::ToNum(text); }
void FromString(std::string_view text, bool& member) { member = StringUtil::ToBool(text); }
void FromString(std::string_view text, std::string& member) { member = text; }

std::string _ToJason(const SvClientUserData& data) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer writer(buffer);
  writer.StartObject();
  ForEachSetting(data, [&](Key key, const auto& member) {
    const std::string value = ToString(member);
    writer.Key(CLIENT_USER_DATA2String(key));
    writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
  });
  writer.EndObject();
  return buffer.GetString();
}

std::optional<DecodedClientUserData> _FromJason(const std::string& json) {
  rapidjson::Document document;
  // Iterative, so that a damaged file's nesting cannot overflow the stack.
  document.Parse<rapidjson::kParseIterativeFlag>(json.c_str());
  if (document.HasParseError() || !document.IsObject()) return std::nullopt;

  DecodedClientUserData decoded;
  ForEachSetting(decoded.data, [&](Key key, auto& member) {
    // A key whose name changes is missing from older files, so its member falls back to the
    // default.
    const auto found = document.FindMember(CLIENT_USER_DATA2String(key));
    if (found != document.MemberEnd() && found->value.IsString()) {
      FromString({found->value.GetString(), found->value.GetStringLength()}, member);
    } else {
      // Also taken for a value that is no string; the member keeps its default.
      decoded.complete = false;
    }
  });
  return decoded;
}

}  // namespace

std::string EncodeClientUserData(const SvClientUserData& data) {
  const std::string json = _ToJason(data);
  std::string bytes;
  // Lowest byte first: a length of 300 gives the bytes 44, 1, 0, 0.
  for (std::size_t i = 0; i < kLengthSize; ++i) bytes += static_cast<char>(json.size() >> (8 * i));
  return bytes + json;
}

std::optional<DecodedClientUserData> DecodeClientUserData(std::string_view bytes) {
  if (bytes.size() <= kLengthSize) return std::nullopt;
  // With a 32-bit length the object's brace is at index 4. In the 64-bit form that index is in the
  // length's upper half, 0 for any text under 4 GiB, and the text starts at 8.
  const std::size_t start = bytes[kLengthSize] == '{' ? kLengthSize : kWideLengthSize;
  // With 5 to 7 bytes the substr below would throw.
  if (bytes.size() < start) return std::nullopt;

  std::size_t length = 0;
  for (std::size_t i = 0; i < kLengthSize; ++i) {
    length |= std::size_t{static_cast<std::uint8_t>(bytes[i])} << (8 * i);
  }
  // A length beyond the end is cut to what is there, and the copy gives the parser its closing
  // null.
  return _FromJason(std::string(bytes.substr(start, length)));
}
