/*
 * Throws stones at the catapult's targets one by one. Entering drops targets without a combat
 * object, shuffles the rest and launches the first stone; updates then launch the others at random
 * intervals and apply damage as stones land.
 */
#include "Battle/Skills/BattleCatapultSkill.h"

#include <utility>

#include "Battle/BattleRandom.h"
#include "Battle/Objects/BattleCombatCardManager.h"
#include "engine/platform/Clock.h"

namespace {
constexpr float kVolleySeconds = 2;
constexpr float kFlightSeconds = 0.4f;
constexpr FxOption kStoneFx{.duration = 1.3f, .hold_time = 0.3f};
}  // namespace

BattleCatapultSkill::BattleCatapultSkill(BattleCatapultInfo catapult)
    : targets_(std::move(catapult.targets)) {
  SeedBattleRandom(engine::Clock::NowMicros() % 1'000'000);
}

void BattleCatapultSkill::Enter() {
  std::erase_if(targets_, [](const auto& target) { return !FindCombatObject(target.hero_id); });
  const int count = static_cast<int>(targets_.size());
  for (auto& target : targets_) std::swap(target, *(targets_.begin() + BattleRandom(count)));
  _Launch();
}

void BattleCatapultSkill::Update(float dt) {
  elapsed_ += dt;
  if (elapsed_ > kVolleySeconds) Finish();
  players_.Update(dt);

  until_launch_ -= dt;
  if (until_launch_ <= 0) {
    // The wait starts at zero, so the second stone flies on the first update. Later gaps are 0.10
    // to 0.19 seconds.
    until_launch_ = static_cast<float>(BattleRandom(10) + 10) / 100;
    _Launch();
  }
  _LandStones(dt);
}

void BattleCatapultSkill::_Launch() {
  if (next_target_ >= targets_.size()) return;
  const BattleSkillTargetData& target = targets_[next_target_++];
  BattleCombatObject* card = FindCombatObject(target.hero_id);
  // The index has already moved on, so a target that has gone is passed over.
  if (!card) return;
  players_.AddFx(card->pivot(), card->pivot(), "CatapultDamageFx", kStoneFx).Play();
  stones_.push_back({target});
}

void BattleCatapultSkill::_LandStones(float dt) {
  const auto has_landed = [](const auto& stone) { return stone.elapsed > kFlightSeconds; };
  for (CatapultDamageTimer& stone : stones_) {
    stone.elapsed += dt;
    BattleCombatObject* card = FindCombatObject(stone.target.hero_id);
    // With updates of 0.15 seconds a stone lands on its third, at 0.45. It is erased in the same
    // pass, so it does damage once.
    if (card && has_landed(stone)) card->Damage(stone.target);
  }
  std::erase_if(stones_, has_landed);
}
