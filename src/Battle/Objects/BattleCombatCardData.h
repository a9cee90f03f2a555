// A hero as its battle card shows it,
// and the skills that its skill window can name.
#pragma once

#include <cstdint>
#include <string>

#include "Battle/BattleTypes.h"

struct BattleCombatCardData {
  bool is_world_boss = false;
  bool is_boss = false;
  CARD_TEAM::Enum team = CARD_TEAM::Friendly;
  int slot = 0;  // Decides the place in the formation.
  std::string name{};
  std::string nick{};
  std::string card_id{};
  std::string hero_id{};
  std::int64_t hp = 0;
  std::int64_t hp_max = 0;
  std::string unit_id{};
  int shield = 0;
  int level = 0;
  int level_max = 0;
  int stars = 0;
  int power = 0;
  bool mark_p = false;
  bool mark_i = false;
  bool mark_l = false;
  std::string grade{};
};

struct SkillData {
  std::string id;
  std::string name;
  std::string description;
  int level = 0;
};
