// The plain parts of the game controller's state, grouped by who writes them and how long they
// hold. Screens reach them as `Game().account`, `Game().config` and so on.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "messages/Records.h"

namespace engine {
class Layer;
}
class CityMapPort;
class MenuBarPort;
class WorldMapField;
class WorldNameBar;
struct FieldReward;
struct LegionApi;
struct LegionEliteApi;
struct WorldModel;

// How the player is signed in. Written by the title and settings screens.
struct AccountState {
  std::string server_address;
  std::string provider = "unknown";  // "GUEST", "GOOGLE" or "GAMECENTER".
  std::string market_type = "unknown";
  std::string social_id;
  bool push_enabled = true;
  bool review_build = false;
};

// The server's configuration and offers, as of the last login.
struct ServerConfig {
  MsgSetting setting;
  MsgLoading loading;
  std::vector<MsgVip> vips;
  std::vector<MsgPushSetting> push_settings;
  std::vector<MsgPackItem> package_banners;
  std::vector<MsgPackItem> cash_banners;
};

// What the lord holds besides heroes and tasks. Replies keep it current.
struct RealmState {
  std::vector<MsgBuilding> buildings;  // One for each building type.
  std::vector<MsgParty> parties;       // One for each area that has a camp.
  std::vector<MsgExpandPair> expand_pairs;
  MsgPrisonInfo prison_info;
  MsgPersonalAttend personal_attend;
  MsgChamps champs;             // An arena match that the login found under way...
  bool champs_pending = false;  // ...and that the player has not rejoined yet.
};

struct LegionState {
  MsgLegionPair pair;
  std::shared_ptr<LegionApi> own;
  std::shared_ptr<LegionApi> opponent;
  std::shared_ptr<LegionEliteApi> raid_target;
  bool vault_available = false;
};

struct WorldState {
  std::shared_ptr<WorldModel> model;
  std::shared_ptr<FieldReward> field_reward;
};

// The controller's working values that outlive the screen that writes them: a reply, a scene or the
// tutorial leaves each for screens that come later. A window's result is never one of them: its
// owner reads that from the finished window.
struct HandOver {
  // The controller's level-up flag: the last lord update changed the level. Cleared by the
  // screen that celebrates it.
  bool level_up = false;
  // The controller's gain amount: the experience that a training or an item hands to the hero
  // growth scene.
  int gained_exp = 0;
  // The controller's equipment list: the equipment that the equipment pick scene shows.
  std::vector<MsgEquip> equips;
  // The controller's two pick lists, from a hero draw to the shop that opens after it.
  std::vector<MsgPick> picks;
  std::vector<MsgPick> event_picks;
  // The controller's battle reward list: what a world boss battle gave, for its result window.
  std::vector<MsgReward> battle_rewards;
  // The controller's point-of-view lord name: the lord whose side a replay takes; empty, the
  // player's.
  std::string replay_viewpoint;
  // The controller's battle stop flag: the tutorial holds the replay still.
  bool battle_stopped = false;
  // One of the controller's arena values: the price of marking the last opponent as a target,
  // from the arena battle's reply for the battle's result window.
  int arena_designate_rune = 0;
};

// What the next visit to the city or the world map has to open.
namespace game_target {
inline constexpr std::string_view kNone = "TARGET_NONE";
inline constexpr std::string_view kCity = "TARGET_CITY";
inline constexpr std::string_view kDevan = "TARGET_DEVAN";
inline constexpr std::string_view kBoss = "TARGET_BOSS";
inline constexpr std::string_view kDungeonDevan = "TARGET_DUNGEON_DEVAN";
inline constexpr std::string_view kDungeonBoss = "TARGET_DUNGEON_BOSS";
inline constexpr std::string_view kPvp = "TARGET_PVP";
inline constexpr std::string_view kRaid = "TARGET_RAID";
inline constexpr std::string_view kRevenge = "TARGET_REVENGE";
}  // namespace game_target

struct GameTarget {
  std::string type{game_target::kNone};
  int index = 0;
  int step = 0;
};

// Where the player was, so that a screen can reopen there after a battle.
struct NavigationMemory {
  GameTarget target;
  int land_index = 0;
  int field_index = 0;
  int dungeon_position = 0;  // Tab * 100 + row.
};

// What the screens keep for the rest of the run, across the logins: a login leaves it as it was.
struct RunMemory {
  int pub_option_index = 0;  // The tavern's chosen search option, which every tavern window shares.
  // Each help is shown once a run.
  bool fort_setup_help_seen = false;
  bool conquest_setup_help_seen = false;
  bool conquest_standby_help_seen = false;
};

// The views on screen that others talk to. None is owned: each clears its entry when it goes.
struct LiveViews {
  engine::Layer* scene_layer = nullptr;  // The parent of new windows.
  MenuBarPort* menu_bar = nullptr;
  CityMapPort* city_layer = nullptr;
  WorldMapField* world_field = nullptr;
  WorldNameBar* world_name_bar = nullptr;
};
