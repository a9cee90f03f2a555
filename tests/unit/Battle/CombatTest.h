// A battlefield on the stage, with the battle's managers but without its sequence of phases:
// a test puts objects on it, and feeds them records of its own.
#pragma once

#include <string>
#include <vector>

#include "Battle/Bars/BattleHpBarManager.h"
#include "Battle/BattleBackgroundManager.h"
#include "Battle/Effects/BattleEffectCameraManager.h"
#include "Battle/Objects/BattleCombatCardManager.h"
#include "Battle/Objects/BattleCombatWall.h"
#include "Battle/Objects/BattleCombatWorldBoss.h"
#include "Battle/Skills/BattleSkillManager.h"
#include "support/Stage.h"

// Owns the managers by value, so they live and end with the layer. The cards get a child layer of
// their own, while skills and camera work on this layer itself, which is why a shake shows in its
// position.
class Battlefield : public engine::Layer {
 public:
  Battlefield() {
    AddChild(backgrounds.CreateBackgound());
    cards.SetCardLayer(AddChild(engine::MakeRef<engine::Layer>(), 4));
    skills.SetMainLayer(this);
    cameras.camera().SetBattleMainLayer(this);
    ScheduleUpdate();
  }

  BattleBackgroundManager backgrounds;
  BattleEffectCameraManager cameras;
  BattleCombatCardManager cards;
  BattleSkillManager skills;
  BattleHpBarManager bars;

 private:
  // Cards move first, and the skills, the bars and the camera follow within the same frame.
  void OnUpdate(float dt) override {
    cards.Update(dt);
    skills.Update(dt);
    bars.Update(dt);
    cameras.camera().Update(dt);
  }
};

class CombatTest : public support::Stage {
 protected:
  static constexpr int kFullHp = 1000;

  void SetUp() override {
    Stage::SetUp();
    SignIn();
    field_ = scene().AddChild(engine::MakeRef<Battlefield>());
  }

  // The one id serves as both card id and hero id, and the hero starts at full hp.
  static BattleCombatCardData Hero(const std::string& id, CARD_TEAM::Enum team, int slot) {
    return {.team = team,
            .slot = slot,
            .name = "Aldric",
            .nick = "the Bold",
            .card_id = id,
            .hero_id = id,
            .hp = kFullHp,
            .hp_max = kFullHp,
            .unit_id = "KNIGHT",
            .level = 31,
            .level_max = 40,
            .stars = 4,
            .mark_p = true,
            .mark_l = true,
            .grade = "EPIC"};
  }

  // Puts the object on the card layer and registers it under its own id. The layer shares
  // ownership, so the reference outlives the caller's pointer.
  template <typename Object>
  Object& Add(const engine::RefPtr<Object>& object) {
    field_->cards.AddCard(object->GetId(), field_->cards.card_layer()->AddChild(object, 1));
    return *object;
  }

  // The order of the ids decides the slots, counted from 0.
  void AddParty(CARD_TEAM::Enum team, const std::vector<std::string>& ids) {
    int slot = 0;
    for (const std::string& id : ids) Add(BattleCombatCard::Create(Hero(id, team, slot++)));
  }

  // Brings in what has been added, and the bars.
  void FormUp() {
    // Cards are set outside first so that MoveIn has a way to bring them. Add everything before
    // this call, and expect positions to be final only after its 80 frames.
    field_->cards.ArrangeCard_Out();
    field_->bars.CreateBattleHpBar(field_);
    field_->cards.MoveIn(false);
    field_->bars.In();
    player.WaitFrames(80);
  }

  void FormUpBothParties() {
    AddParty(CARD_TEAM::Friendly, {"ALDRIC", "BRENNA", "CORVIN"});
    AddParty(CARD_TEAM::Enemy, {"DAGNA", "EAMON", "FREYA"});
    FormUp();
  }

  // hp_left is what remains after the hit and value is the amount shown; neither is computed from
  // the other.
  static BattleSkillTargetData Hit(std::string id, std::int64_t hp_left, int value,
                                   std::string effect = "DAMAGE") {
    BattleSkillTargetData hit;
    hit.hero_id = std::move(id);
    hit.hp_left = hp_left;
    hit.effect = {std::move(effect), value};
    return hit;
  }

  // The result is dereferenced unchecked, so the id must belong to a card on the field.
  static BattleCombatCard& Card(std::string_view id) { return *FindHeroCard(id); }

  void WaitForSkills() {
    player.WaitUntil("the skills have ended", [&] { return field_->skills.IsEmpty(); });
  }

  // Not owned: the scene keeps the field.
  Battlefield* field_ = nullptr;
};
