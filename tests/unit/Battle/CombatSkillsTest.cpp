/*
 * Drives the battle's skill manager, single skills and the turn player with handmade records, and
 * checks when hits land and what they leave behind. Records are queued on the field's managers,
 * which the Battlefield updates on each frame, and a test then waits for the queue to empty.
 * Objects outside the field, such as the turn player or a skill made by hand, have to be updated
 * by a callback of the test. Leftover effects are found by counting the children of the card
 * layer.
 */
#include "Battle/BattleCombatPlayer.h"
#include "Battle/Effects/BattleFx.h"
#include "Battle/Skills/BattleCombatSkill.h"
#include "CombatTest.h"
#include "Common/Models/BattleData.h"
#include "Common/Models/GameController.h"
#include "Table/BattleFXTable.h"

namespace {

using namespace std::chrono_literals;

class CombatSkillsTest : public CombatTest {
 protected:
  // The base class creates field_, so it has to run before the parties can be added.
  void SetUp() override {
    CombatTest::SetUp();
    FormUpBothParties();
  }

  // Builds a turn with one skill and one target. The actor is named both on the turn and on its
  // skill, and hp_left is the target's hp after the blow, not the damage.
  static MsgBattleTurnInfo Strike(const std::string& actor, const std::string& target,
                                  int hp_left) {
    MsgBattleTurnInfo turn;
    turn.actor_info.hero_id = actor;
    MsgBattleSkillInfo& skill = turn.skill_infos.emplace_back();
    skill.actor_info.hero_id = actor;
    skill.actor_info.skill_id = "NORMAL_ATTACK";
    MsgBattleTargetInfo& hit = skill.target_infos.emplace_back();
    hit.hero_id = target;
    hit.hp_remains_64 = hp_left;
    return turn;
  }

  // Plays the controller's battle data.
  BattleCombatPlayer& StartPlayer() {
    // The callback holds its own copy of the shared pointer, which keeps the player alive after
    // this function returns and so keeps the returned reference valid. The battle data must be
    // filled in before this call, because SetServerData takes it from there.
    const auto replay = std::make_shared<BattleCombatPlayer>();
    replay->SetServerData();
    EveryFrame([replay] { replay->Update(0); });
    return *replay;
  }

  void ExpectNoEffectLeft() {
    player.Wait(2s);
    // Six cards are the layer's only lasting children; any more would be an effect that did not
    // remove itself.
    EXPECT_EQ(field_->cards.card_layer()->GetChildren().size(), 6u);
  }
};

TEST_F(CombatSkillsTest, AnActiveSkillIsAnnouncedAndThenHitsWhoeverDoesNotDodge) {
  Card("ALDRIC").AddSkill(
      {"SKILL0002", "Volley", "Rains arrows on up to three enemies, and may set them ablaze.", 4});
  Card("ALDRIC").AddSkill({"SKILL0007", "Iron Skin", "", 1});
  BattleSkillTurnData use;
  use.actor.hero_id = "ALDRIC";
  use.actor.skill_id = "SKILL0002";
  use.actor.statuses = {{"ATK_UP", "REMAINS", 1}};
  // Four kinds of target in one skill: no such card, one that dodges, a plain hit, and a hit of
  // another effect type that also brings a status. The indices below count from NOBODY at 0, so 1
  // is DAGNA and 3 is FREYA.
  use.targets = {Hit("NOBODY", 1, 1), Hit("DAGNA", 1, 999), Hit("EAMON", 750, 250),
                 Hit("FREYA", 580, 420, "DAMAGE_ATTR_UP")};
  use.targets[1].bonus.type = "DODGE";
  use.targets[3].statuses = {{"BURN", "NEW", 2}};
  Card("ALDRIC").BeginAttack();
  Card("ALDRIC").Attack(use);
  Card("ALDRIC").EndAttack();

  player.WaitFor("Volley");
  player.Wait(500ms);
  player.Screenshot("combat-skill-window");
  EXPECT_EQ(Card("ALDRIC").GetState(), BATTLE_OBJECT_STATE::Ready);
  // While the announcement is up, the actor is only Ready and no hp has changed yet.
  EXPECT_EQ(Card("EAMON").GetNowHp(), kFullHp);
  player.WaitUntil("the last target is hit", [] { return Card("FREYA").GetNowHp() == 580; });
  player.WaitFrames(8);
  player.Screenshot("combat-skill-hits");
  WaitForSkills();
  // The dodged record said 1 hp left, yet the card keeps all of its 1000.
  EXPECT_EQ(Card("DAGNA").GetNowHp(), kFullHp);
  EXPECT_EQ(Card("EAMON").GetNowHp(), 750);
  EXPECT_TRUE(player.Sees("Battle/Status/ATK_UP.png"));
  ExpectNoEffectLeft();
  EXPECT_TRUE(player.Sees("Battle/Status/BURN.png"));
  player.Screenshot("combat-status-icons");
  EXPECT_EQ(Card("ALDRIC").GetState(), BATTLE_OBJECT_STATE::Idle);
  EXPECT_EQ(Card("ALDRIC").GetZOrder(), 3);
}

// Each queued item must end by itself, or WaitForSkills would never return. An unknown skill still
// delivers its hit, so DAGNA falls to 900, but an unknown actor does not, so she is never set to
// 1. An unknown status leaves EAMON alone, and an unknown target is passed over in favour of the
// next one.
TEST_F(CombatSkillsTest, WhatIsUnknownNeverStopsTheQueue) {
  BattleSkillManager& skills = field_->skills;
  skills.CreateSkill("NO_SUCH_SKILL", "ALDRIC", {Hit("DAGNA", 900, 100)}, false);
  skills.CreateSkill("SKILL0001", "NOBODY", {Hit("DAGNA", 1, 899)}, false);
  skills.CreateUnitAttack("ALDRIC", {}, false);
  skills.CreateStatusEffect({"EAMON", "NO_SUCH_STATUS", {Hit("EAMON", 1, 999)}});
  // The two hits on FREYA are applied in order, 800 and then 700, so the last one stands.
  skills.CreateStatusEffect({"EAMON", "POISON", {Hit("FREYA", 800, 200), Hit("FREYA", 700, 100)}});
  skills.CreateTrapEffect({1, {Hit("NOBODY", 1, 1), Hit("CORVIN", 950, 50)}});
  skills.CreateManToManEffect(CARD_TEAM::Enemy);
  WaitForSkills();
  EXPECT_EQ(Card("DAGNA").GetNowHp(), 900);
  EXPECT_EQ(Card("EAMON").GetNowHp(), kFullHp);
  EXPECT_EQ(Card("FREYA").GetNowHp(), 700);
  EXPECT_EQ(Card("CORVIN").GetNowHp(), 950);
  ExpectNoEffectLeft();
}

TEST_F(CombatSkillsTest, ASkillCanHitAWholeSideOrOnlyLookLikeAHit) {
  // Given a side instead of a list of targets, the same result goes to each card of it: three
  // enemies end at 600 hp and 20 shield each, and the friendly total stays at 3000.
  field_->skills.CreateSkill("SKILL0001", "ALDRIC", CARD_TEAM::Enemy,
                             {.damage = 400, .hp_left = 600, .shield_left = 20}, false);
  WaitForSkills();
  EXPECT_EQ(field_->cards.GetTotalNowHp(CARD_TEAM::Enemy), 3 * 600);
  EXPECT_EQ(field_->cards.GetTotalShield(CARD_TEAM::Enemy), 3 * 20);
  EXPECT_EQ(field_->cards.GetTotalNowHp(CARD_TEAM::Friendly), 3 * kFullHp);
  ExpectNoEffectLeft();

  BattleSkillTurnData use;
  use.actor.hero_id = "ALDRIC";
  use.targets = {Hit("DAGNA", 1, 599)};
  // This skill is not in the manager's queue, so the callback below has to advance it.
  // CallDamageRender only shows the hit: the record says 1 hp left, but DAGNA stays at the 600 of
  // the skill before.
  const auto feint = engine::MakeRef<BattleCombatSkill>(use, false);
  feint->CallDamageRender("DAGNA");
  EveryFrame([feint] { feint->Update(1.0f / 60); });
  player.WaitUntil("the hit has been shown", [&] { return feint->IsFinished(); });
  EXPECT_GT(field_->cards.card_layer()->GetChildren().size(), 6u) << "no hit effect";
  EXPECT_EQ(Card("DAGNA").GetNowHp(), 600);
}

TEST_F(CombatSkillsTest, EffectsInTheMiddleOfTheScreenAreNotWaitedFor) {
  constexpr char kPicture[] = "Effect/Battle/blade.png";
  BattleFxInfo row;
  row.params[1] = kPicture;
  SvActionManager script;
  const BattleFxPlay play{script, row, *Card("ALDRIC").pivot(), nullptr, {.point = {10, 0}}};

  BattleFx_ImmediateCenterEffect{play}();
  EXPECT_TRUE(player.Sees(kPicture));
  // The first picture has to be gone before the second effect starts, or the search below would
  // find two.
  ExpectNoEffectLeft();

  BattleFx_CenterEffect{play}();
  const auto shown = player.FindAll(kPicture);
  ASSERT_EQ(shown.size(), 1u);
  // The point's offset of 10 is added to the middle of the screen: 360 + 10 across, 640 + 0 up.
  EXPECT_NEAR(shown[0].bounds.Center().x, 370, 1);
  EXPECT_NEAR(shown[0].bounds.Center().y, 640, 1);
  // Nothing was put into the script, so later steps would not be held up by the picture.
  EXPECT_TRUE(script.IsEmpty());
}

TEST_F(CombatSkillsTest, AVolleyLastsTwoSecondsAndLeavesNoStoneBehind) {
  field_->skills.CreateCatapultEffect(
      {1, {Hit("NOBODY", 1, 1), Hit("DAGNA", 900, 100), Hit("EAMON", 800, 200)}});
  player.Wait(1900ms);
  EXPECT_FALSE(field_->skills.IsEmpty());
  // The hits land before the volley is over: 1000 + 900 + 800 = 2700 while the queue is still busy
  // at 1.9 seconds.
  EXPECT_EQ(field_->cards.GetTotalNowHp(CARD_TEAM::Enemy), 2700);
  player.Wait(200ms);
  EXPECT_TRUE(field_->skills.IsEmpty());

  // Too many for the time: the last stones are still falling when the volley is cut.
  field_->skills.CreateCatapultEffect({1, std::vector(40, Hit("FREYA", 500, 1))});
  WaitForSkills();
  ExpectNoEffectLeft();
}

TEST_F(CombatSkillsTest, ThePlayerCountsOnlyCountedTurnsAndEndsAfterTheTurnOverMessage) {
  BattleData& battle = Game().InitBattleData("");
  battle.battle_result = "TURN_OVER";
  battle.turn_max = 5;
  battle.initial_turns = {Strike("ALDRIC", "DAGNA", 900)};
  // The first actor has no card. His turn is logged as an error and does no harm, so DAGNA keeps
  // the 900 of the initial turn, but it still uses up a turn.
  battle.turns = {Strike("NOBODY", "DAGNA", 1), Strike("DAGNA", "BRENNA", 800)};
  log.ExpectError("Actor is NULL");
  log.ExpectError("_TakeNextTurn");

  // While the battle is stopped the player makes no move: after a second ALDRIC, who has the first
  // turn, is still Idle.
  Game().handover.battle_stopped = true;
  BattleCombatPlayer& replay = StartPlayer();
  player.Wait(1s);
  EXPECT_EQ(Card("ALDRIC").GetState(), BATTLE_OBJECT_STATE::Idle);
  Game().handover.battle_stopped = false;

  player.WaitUntil("the counted turns begin",
                   [&] { return replay.turn_type() == BattleCombatPlayer::TURN_TYPE::Counted; });
  EXPECT_EQ(replay.remaining_turns(), 5);
  player.WaitFor("No turns remain");
  // The initial turn was free and the two counted ones were not: 5 - 2 = 3. The player drops the
  // rest to 0 only when it completes, after the message.
  EXPECT_EQ(replay.remaining_turns(), 3);
  EXPECT_FALSE(replay.IsComplete());
  player.WaitUntil("the replay is complete", [&] { return replay.IsComplete(); });
  EXPECT_EQ(replay.remaining_turns(), 0);
  EXPECT_EQ(Card("DAGNA").GetNowHp(), 900);
  EXPECT_EQ(Card("BRENNA").GetNowHp(), 800);
}

TEST_F(CombatSkillsTest, ABattleCanBeTornDownInTheMiddleOfASkill) {
  Card("ALDRIC").AddSkill({"SKILL0003", "Fireball", "", 1});
  field_->skills.CreateSkill("SKILL0003", "ALDRIC", {Hit("DAGNA", 1, 999)}, false);
  field_->skills.CreateUnitAttack("DAGNA", {Hit("BRENNA", 1, 999)}, true);
  // The mark comes from the heavy hit on BRENNA. With "Traits" on screen at the same moment, the
  // field is removed while both the skill and the attack are under way.
  player.WaitFor("Common/RedMark.png");
  ASSERT_TRUE(player.Sees("Traits"));
  field_->RemoveFromParent();
  player.WaitFrames(1);
  EXPECT_FALSE(player.Sees("Traits"));
  EXPECT_FALSE(player.Sees("Common/RedMark.png"));
  // Gives whatever was still pending time to run without the field; field_ must not be used from
  // here on.
  player.Wait(3s);
}

}  // namespace
