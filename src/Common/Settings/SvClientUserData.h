// The player's device-side settings and small progress markers, and their form in "data.cud".
// SvClientUserDataManager owns the live record.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// Each member's comment starts with its key in the file.
struct SvClientUserData {
  int info_version = 1;           // Client_Info_Version
  int resource_version = 0;       // Client_Resource_Version: 0 until an update has completed.
  bool simple_mode = false;       // Client_Simple_Mode, of the world map.
  bool bgm_on = true;             // Client_BgmOn
  bool se_on = true;              // Client_SeOn
  std::string trigger_tags;       // Not stored. Tag pairs for the trigger engine to restore.
  std::string file_updated_list;  // Client_FileUpdatedList: finished archives, each with "#$#".
  bool cbt = false;               // Client_CBT: the survey has been sent.
  bool intro_movie = true;        // Client_IntroMovie
  bool experience_battle_skip = false;   // Client_ExperienceBattleSkip: its notice was shown.
  bool experience_land_skip = false;     // Client_ExperienceLandSkip: its notice was shown.
  bool show_battle_message = true;       // Clinet_ShowBattleMessage
  bool persuade_alarm = true;            // Clinet_PersuadeAlarm
  bool dev_alarm = true;                 // Clinet_DevAlarm
  std::string chat_tail;                 // Client_ChatTail: the last legion message seen.
  std::string chat_channel;              // Client_ChatChannel, in decimal.
  std::string country_code;              // Client_CountryCode: a COUNTRY_CODE name.
  bool use_user_step = false;            // Client_Use_User_Step: the file began on this install.
  std::string user_game_step = "START";  // Client_User_Game_Step: a PROGRESS_STEP name.
  std::string user_tutorial_step;        // Client_User_Tutorial_Step
  bool qmv_provider = false;             // Client_QMV_Provider
  std::string qmv_login_type;            // Client_QMV_LoginType: a provider, "unknown" or "logout".
  bool update_file_light_version = true;  // Client_UpdateFile_LightVersion
  bool qmv_ios_login_normal = false;      // Client_QmvIosLoginNormal
  std::string server_addr;                // Client_ServerAddr
  int special_item_month = 0;  // Client_MSpecialItem: when the offer was last shown, 0 to 11.
  int special_item_day = 0;    // Client_DSpecialItem
  std::array<int, 10> apple_tree_pos{};  // Client_AppleTreePos0 to Client_AppleTreePos9

  bool operator==(const SvClientUserData&) const = default;
};

struct DecodedClientUserData {
  SvClientUserData data;
  bool complete = true;  // False when a key was missing and has its default.
};

// The bytes of the file: a 32-bit little-endian length, then one line of JSON.
std::string EncodeClientUserData(const SvClientUserData& data);

// Nothing when the bytes hold no JSON object.
std::optional<DecodedClientUserData> DecodeClientUserData(std::string_view bytes);
