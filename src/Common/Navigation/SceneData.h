// The kinds of scene, and what a caller hands to those that need more than their kind.
// The numbers are those of the trigger tables and the logs.
#pragma once

#include <string>
#include <variant>

enum class SCENE_TYPE {
  SCENE_NONE = -1,
  SCENE_FILELOAD,
  SCENE_SURVEY,
  SCENE_NEWS,
  SCENE_TITLE,
  SCENE_CITY,
  SCENE_WORLDMAP,
  SCENE_BATTLE,
  SCENE_HEROCARD,
  SCENE_LEVELUP,
  SCENE_EQUIPPICK,
  SCENE_FILEUPDATE,
  SCENE_CONQUEST,
  SCENE_DUNGEON,
  SCENE_ENDAPP,
  SCENE_CUBEPICK,
  SCENE_CHAMPS = 16,
  SCENE_CHAMPSREPLAY,
  SCENE_NEWWORLD,
  SCENE_BATTLE_TEST,
};
using enum SCENE_TYPE;

enum class E_BATTLE_VIEW {
  BATTLE_VIEW_PVP,
  BATTLE_VIEW_FIELD_INVADER,
  BATTLE_VIEW_FIELD_BOSS,
  BATTLE_VIEW_RAID,
  BATTLE_VIEW_WORLD_BOSS,
  BATTLE_VIEW_FORTRESS,
  BATTLE_VIEW_ARENA,
  BATTLE_VIEW_REVENGE,
  BATTLE_VIEW_REPLAY,
  BATTLE_VIEW_CHAMPS,
  BATTLE_VIEW_CHAMPS_REPLAY,
  BATTLE_VIEW_NEWWORLD,
  BATTLE_VIEW_NEWWORLD_INVADER,
};
using enum E_BATTLE_VIEW;

enum class E_HEROCARD_VIEW {
  HEROCARD_GROWUP,
  HEROCARD_PICK,    // Revealed from behind the card door.
  HEROCARD_GAIN,    // Revealed at once.
  HEROCARD_SELECT,  // One of three to choose.
};
using enum E_HEROCARD_VIEW;

struct BattleSceneData {
  bool tutorial = false;  // The tutorial's triggers keep running during the battle.
  E_BATTLE_VIEW kind = BATTLE_VIEW_PVP;
  std::string viewer_lord_id;
};

struct NewWorldMapSceneData {
  std::string target_lord_id;  // The lord to look up on arrival, if any.
};

using SceneData = std::variant<std::monostate, BattleSceneData, NewWorldMapSceneData>;
