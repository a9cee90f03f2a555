// The turns of a battle in the form that the replay consumes: plain values, which the reply adapter
// makes from the records of BattleData when the replay starts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct BattleStatusEffectInfo {
  std::string type;
  std::string condition;
  int turns = 0;  // Left to run.
};

struct BattleSkillBonusEffectInfo {
  std::string type;
  int value = 0;
};

struct BattleSkillEffectInfo {
  std::string type;
  int value = 0;
};

struct BattleTraitInfo {
  std::string id;
  int turn = 0;
};

// One target of a skill, a status effect, a trap or a siege engine, as the hit leaves it.
struct BattleSkillTargetData {
  std::string hero_id;
  std::int64_t hp_left = 0;
  int shield_left = 0;
  BattleSkillBonusEffectInfo bonus;
  BattleSkillEffectInfo effect;
  std::vector<BattleStatusEffectInfo> statuses;
};

// The hero that uses a skill.
struct BattleSkillActorInfo {
  std::string hero_id;
  std::string skill_id;
  std::string skill_name;
  BattleSkillBonusEffectInfo bonus;
  std::vector<BattleStatusEffectInfo> statuses;
};

// One use of a skill.
struct BattleSkillTurnData {
  BattleSkillActorInfo actor;
  std::vector<BattleSkillTargetData> targets;
};

// One tick of a status effect.
struct BattleEffectTurnData {
  std::string actor_id;
  std::string status_type;
  std::vector<BattleSkillTargetData> targets;
};

// The hero whose turn it is.
struct BattleEffectActorInfo {
  std::string hero_id;
  std::vector<BattleStatusEffectInfo> statuses;  // After the turn.
  BattleTraitInfo trait;
};

// One turn.
struct BattleTrunInfo {
  std::vector<BattleEffectTurnData> effects;
  std::vector<BattleSkillTurnData> skills;
  BattleEffectActorInfo actor;
};

struct BattleTrapInfo {
  int level = 0;
  std::vector<BattleSkillTargetData> targets;
};

struct BattleCatapultInfo {
  int level = 0;
  std::vector<BattleSkillTargetData> targets;
};

struct BattleWallInfo {
  int level = 0;
  std::string id;  // Empty: there is no wall.
  int hp_max = 0;
};
