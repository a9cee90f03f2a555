// The battle being shown, as its report tells it. The controller owns the current one and replaces
// it for every battle, so no screen may keep a pointer to it across a battle request.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "messages/Records.h"

struct BattleData {
  explicit BattleData(std::string battle_id) : id(std::move(battle_id)) {}

  // The attackers are team 0, drawn as the friendly side; the defenders are team 1.
  const MsgBattlePartyInfo& party(bool defending) const { return defending ? defense : attack; }
  // A hero as it stood before the battle. Null for an empty party and, with an assertion, for an
  // index past the end.
  const MsgHero* GetHero(bool defending, std::size_t index) const;
  // Forgets the turns, the pillage and the prisoners.
  void Clear();

  std::string id;  // Of the report or its link; empty for an invader of the tile map.
  std::string winner_side;
  std::string battle_type;
  std::string battle_result;
  std::string area;
  std::vector<std::string> tactics;
  bool is_wonder_report = false;  // Set by the report box, after the report was copied.

  MsgBattlePartyInfo attack;
  MsgBattlePartyInfo defense;
  MsgBattleDualInfo duel;
  MsgBattleTrapInfo trap;
  MsgBattleWallInfo wall;  // An empty id: the defender has none.
  MsgBattleSiegeInfo attacker_siege;
  MsgBattleSiegeInfo defender_siege;

  std::vector<MsgBattleTurnInfo> initial_turns;  // Played before the counted ones.
  std::vector<MsgBattleTurnInfo> turns;
  int turn_max = 0;

  std::vector<MsgBattlePillageInfo> pillage;
  std::vector<MsgBattlePrisonerInfo> prisoners;
  int attacker_total_damage = 0;
  int defender_total_damage = 0;
  int fame_gained = 0;
  int medal_gained = 0;
  // These two travel beside the report, in the replies of the battles that award them.
  int boss_points_gained = 0;
  int season_points_gained = 0;
};
