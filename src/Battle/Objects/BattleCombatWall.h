// The defender's wall, which only takes hits.
// Its hit points show in a bar at the top of the screen, not on the wall.
#pragma once

#include "Battle/Objects/BattleCombatObject.h"

struct BattleCombatWallData {
  std::string id;
  int level = 0;
  std::int64_t hp_max = 0;
  std::int64_t hp = 0;
};

class BattleCombatWall : public BattleCombatObject {
 public:
  // Built and idle, not yet attached.
  static engine::RefPtr<BattleCombatWall> Create(BattleCombatWallData data);

  explicit BattleCombatWall(BattleCombatWallData data);

  void Damage(const BattleSkillTargetData& hit) override;

  CombatObjectType GetType() const override { return CombatObjectType::Wall; }
  CARD_TEAM::Enum GetTeam() const override { return CARD_TEAM::Enemy; }
  std::int64_t GetMaxHp() const override { return data_.hp_max; }
  std::int64_t GetNowHp() const override { return data_.hp; }

 private:
  BattleCombatWallData data_;
};
