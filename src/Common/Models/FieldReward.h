// What the last field boss or dungeon boss left behind.
// The controller keeps it across the battle scene for the result screens.
#pragma once

#include <utility>
#include <vector>

#include "Common/Models/PlaceData.h"
#include "messages/Records.h"

struct FieldReward {
  explicit FieldReward(PlaceData where) : place(std::move(where)) {}
  explicit FieldReward(const MsgField& field)
      : place{.id = field.field_id, .name = field.name, .round = field.round} {}

  bool HasHero() const { return pick_result.is_set.picked_hero; }

  PlaceData place;
  MsgReward round_clear_reward;
  MsgPickResult pick_result;
  MsgReward boss_kill_reward;
  std::vector<MsgEquip> equips;
};
