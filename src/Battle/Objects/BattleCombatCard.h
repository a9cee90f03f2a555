// A hero in battle: a card with its picture, names, stars, unit and hit points.
// It steps forward to act, and shows every hit that the skills deliver.
#pragma once

#include <vector>

#include "Battle/Bars/BattleCardHpBar.h"
#include "Battle/Objects/BattleCombatCardData.h"
#include "Battle/Objects/BattleCombatObject.h"

class BattleHpText;

class BattleCombatCard : public BattleCombatObject, public BattleCardActor {
 public:
  // Built and idle, not yet attached.
  static engine::RefPtr<BattleCombatCard> Create(BattleCombatCardData data);

  BattleCombatCard(BattleCombatCardData data, std::unique_ptr<BattleCombatObjectManager> tasks);

  void Damage(const BattleSkillTargetData& hit) override;
  void AddSheild(std::int64_t amount) override;

  CombatObjectType GetType() const override { return CombatObjectType::Card; }
  CARD_TEAM::Enum GetTeam() const override { return data_.team; }
  std::int64_t GetMaxHp() const override { return data_.hp_max; }
  std::int64_t GetNowHp() const override { return data_.hp; }
  std::int64_t GetNowShield() const override { return data_.shield; }
  bool IsBoss() const override { return data_.is_boss; }

  bool IsFriendly() const override { return data_.team == CARD_TEAM::Friendly; }
  CardPose GetHomePose() const override { return rest_pose(); }

  void AddSkill(SkillData skill) { skills_.push_back(std::move(skill)); }
  const SkillData* GetSkill(std::string_view id) const;

  // For a prisoner, whom no hit of the report takes out of the side's total. Drops the shield.
  void SetHpBar(std::int64_t hp);
  // Shows that the card's unit has the advantage over its target's.
  void HighlightUnitIcon();

  const BattleCombatCardData& data() const { return data_; }
  const std::vector<SkillData>& skills() const { return skills_; }
  // Null for a world boss whose effect has no place for it.
  BattleCardHpBar* hp_bar() const { return hp_bar_; }

 protected:
  void _CreateHpBar(engine::Node& holder);

 private:
  virtual void _ShowHpText(BattleHpText& text);
  virtual void _Flinch() { render_controller().Shake(); }

  void _Build();
  void _CreatePicture();
  void _CreateTexts();
  void _CreateStarsAndMarks();
  void _CreateUnitIcon();

  BattleCombatCardData data_;
  std::vector<SkillData> skills_;
  BattleCardHpBar* hp_bar_ = nullptr;
  engine::Node* unit_icon_ = nullptr;
};
