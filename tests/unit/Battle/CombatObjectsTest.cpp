/*
 * Puts cards, a wall and a world boss on the battlefield of CombatTest and hands them hits, icons
 * and statuses directly, with no skill queue in between. Tests that need a battle add their
 * objects first, call FormUp, and then let frames pass, because positions, bars and animations
 * follow a change over time. The effect of a hit is read back from the object's own state, from
 * the bars that sum up a side, and from what is on screen.
 */
#include "Battle/Icons/BattleSkillIconManager.h"
#include "Battle/Icons/BattleStatusEffectIconManager.h"
#include "CombatTest.h"
#include "Common/Settings/SvPathGetter.h"
#include "Fx/SvFxSpine.h"
#include "engine/effects/Skeleton.h"

namespace {

using namespace std::chrono_literals;
using enum BATTLE_OBJECT_STATE::Enum;
using CombatObjectsTest = CombatTest;

TEST_F(CombatObjectsTest, PartiesFormUpAndComeBackAfterADuel) {
  AddParty(CARD_TEAM::Friendly, {"ALDRIC", "BRENNA", "CORVIN", "GARRICK", "HILDE"});
  AddParty(CARD_TEAM::Enemy, {"DAGNA", "EAMON", "FREYA", "IVOR", "JORUN"});
  auto& wall = Add(BattleCombatWall::Create({.id = "WALL", .level = 12, .hp_max = 900, .hp = 900}));
  FormUp();
  EXPECT_NEAR(Card("ALDRIC").GetPosition().x, 255.95, 0.01);
  EXPECT_NEAR(Card("ALDRIC").GetPosition().y, 438.9, 4.1);  // It bobs.
  EXPECT_NEAR(Card("HILDE").GetPosition().x, 568.1, 0.01);
  EXPECT_NEAR(Card("EAMON").GetPosition().x, 474.6, 0.01);
  EXPECT_NEAR(Card("EAMON").GetPosition().y, 999.6, 4.1);
  EXPECT_FALSE(player.Sees("Battle/shild_02.png"));
  // Five cards of 1000 make 5000: the wall's 900 stays out of the enemy's total and has a bar of
  // its own.
  EXPECT_EQ(field_->bars.enemy_bar()->now(), 5 * kFullHp);

  wall.render_controller().FadeIn(true);
  field_->bars.FadeInWallHpBar(true);
  for (const char* id : {"ALDRIC", "GARRICK", "FREYA"}) {
    Card(id).skill_icons()->ChangeIcon({"SKILL0003", 1});
    Card(id).status_icons().ReCreateStatusEffect(
        {{"BURN", "NEW", 2}, {"STUN", "REMOVED", 0}, {"REGEN", "REMAINS", 0}});
  }
  // The REMOVED status drops out and the other two stay, REGEN too, although its number is 0.
  EXPECT_EQ(Card("FREYA").status_icons().GetChildren().size(), 2u);

  // The prisoner's task would hold its queue for ever; the move in has to replace it.
  Card("IVOR").tasks().ChangeToPrisoner("IVOR");
  player.Wait(1500ms);
  player.Screenshot("combat-formation");
  EXPECT_TRUE(player.Sees("Battle/shild_02.png"));
  EXPECT_FALSE(Card("IVOR").tasks().IsEmpty());
  // A bare sprite serves as the place marks. MoveOut has to hide it and MoveIn has to show it
  // within the call itself, so both are checked before a frame passes.
  engine::Node* marks = field_->AddChild(engine::MakeRef<engine::Sprite>());
  field_->backgrounds.SetPlace(marks);
  field_->cards.MoveOut(true);
  EXPECT_EQ(marks->GetOpacity(), 0);
  player.Wait(1200ms);
  EXPECT_GT(Card("EAMON").GetPosition().y, 1280);
  field_->cards.MoveIn(true);
  EXPECT_EQ(marks->GetOpacity(), 255);
  player.Wait(1200ms);
  EXPECT_TRUE(Card("IVOR").tasks().IsEmpty());
  EXPECT_EQ(Card("IVOR").GetState(), Agony);
  // Compared exactly, without the tolerance of 4.1 used above: a card in Agony lies still at its
  // rest pose instead of bobbing.
  EXPECT_EQ(Card("IVOR").GetPosition(), Card("IVOR").rest_pose().position);
  EXPECT_TRUE(player.Sees("Battle/shild_02.png"));

  wall.Damage(Hit("WALL", 0, 900));
  player.Wait(1200ms);
  EXPECT_EQ(wall.GetState(), Dead);
  EXPECT_FALSE(player.Sees("Battle/shild_02.png"));
  EXPECT_EQ(field_->bars.wall_bar()->GetOpacity(), 0);
}

TEST_F(CombatObjectsTest, ACardFallsAndIsRevived) {
  FormUpBothParties();
  // What counts is the hp left, not the size of the blow: 1 point keeps the card standing, and the
  // next hit, which leaves 0, fells it.
  Card("DAGNA").Damage(Hit("DAGNA", 1, 999));
  player.WaitFrames(10);
  EXPECT_EQ(Card("DAGNA").GetState(), Idle);
  Card("DAGNA").Damage(Hit("DAGNA", 0, 1));
  player.WaitFor("Fallen");
  EXPECT_EQ(Card("DAGNA").GetState(), Dead);

  Card("DAGNA").Damage(Hit("DAGNA", 500, 500, "HEAL"));
  player.WaitUntilGone("Fallen");
  EXPECT_EQ(Card("DAGNA").GetState(), Idle);
  player.Wait(1500ms);
  // Two untouched cards and the revived one: 1000 + 1000 + 500. The bar needs the wait to catch up
  // with the heal.
  EXPECT_EQ(field_->bars.enemy_bar()->now(), 2500);
  EXPECT_EQ(field_->cards.card_layer()->GetChildren().size(), 6u) << "a number is left over";
}

TEST_F(CombatObjectsTest, ACardShowsOneTraitAndCountsItsShield) {
  FormUpBothParties();
  BattleSkillIconManager& icons = *Card("ALDRIC").skill_icons();
  const auto shows = [&](const char* trait) {
    return player.Sees(SvPathGetter::Get()->GetSkillFileName(trait));
  };
  icons.ChangeIcon({"SKILL0001", 4});
  // The list takes the place of the single icon set before it. Erasing the first of its two
  // entries must bring the second into view, not leave the card without an icon.
  icons.ChangeIcons({{"SKILL0001", 3}, {"SKILL0003", 2}});
  icons.EraseIcon("SKILL0001");
  EXPECT_TRUE(shows("SKILL0003"));
  EXPECT_FALSE(shows("SKILL0001"));
  Card("ALDRIC").Damage(Hit("ALDRIC", kFullHp, 87, "TURN"));
  EXPECT_EQ(player.FindAll("87").size(), 1u) << "on the icon, and not as damage";
  icons.EraseIcon("SKILL0003");
  EXPECT_FALSE(shows("SKILL0003"));

  Card("DAGNA").AddSheild(100);
  Card("DAGNA").AddSheild(150);
  player.WaitFrames(3);
  // The two shields add up to 250, and the strip shows their share of hp and shield together: 250
  // / (1000 + 250) = 20%.
  EXPECT_FLOAT_EQ(Card("DAGNA").hp_bar()->shield_bar().GetPercentage(), 20);
  EXPECT_EQ(field_->bars.enemy_bar()->shield(), 250);
}

TEST_F(CombatObjectsTest, OnlyAHeavyHitOnAFriendShakesTheBattle) {
  FormUpBothParties();
  // The one case that shakes stands last, so the field is still at rest while the others are
  // checked. For a friend the border lies between 299 and 300; a hit of 900 on an enemy, a heal
  // and a negative value leave the field alone.
  const std::pair<BattleSkillTargetData, bool> cases[] = {
      {Hit("ALDRIC", 701, 299), false},         {Hit("DAGNA", 100, 900), false},
      {Hit("ALDRIC", 999, 500, "HEAL"), false}, {Hit("ALDRIC", 999, -500), false},
      {Hit("BRENNA", 700, 300), true},
  };
  for (const auto& [hit, shakes] : cases) {
    Card(hit.hero_id).Damage(hit);
    player.WaitFrames(2);
    EXPECT_EQ(field_->GetPosition() != engine::Vec2(), shakes) << hit.effect.value;
    EXPECT_EQ(player.Sees("Common/RedMark.png"), shakes) << hit.effect.value;
  }
  player.Wait(1s);
  // The shake has to end exactly at the origin, or repeated shakes would let the field drift.
  EXPECT_EQ(field_->GetPosition(), engine::Vec2());
}

TEST_F(CombatObjectsTest, ABarTrailsLossesLeadsGainsAndMakesRoomForAShield) {
  auto& bar =
      *scene().AddChild(engine::MakeRef<SvHpBar<std::int64_t>>(HP_BAR_TYPE::Card, 1000, 1000));
  const auto expect_strips = [&](float main, float trail, float shield) {
    EXPECT_FLOAT_EQ(bar.main_bar().GetPercentage(), main);
    EXPECT_FLOAT_EQ(bar.trailing_bar().GetPercentage(), trail);
    EXPECT_FLOAT_EQ(bar.shield_bar().GetPercentage(), shield);
  };
  player.Wait(500ms);
  // On a loss the main strip jumps to 60 at once while the trailing strip still shows the old 100,
  // and only later closes up.
  bar.SetHp(600, 0);
  player.Wait(150ms);
  expect_strips(60, 100, 0);
  player.Wait(350ms);
  expect_strips(60, 60, 0);

  // On a gain the roles are swapped: the trailing strip runs ahead to 80 and the main strip
  // follows from 60.
  bar.SetHp(800, 0);
  player.Wait(150ms);
  expect_strips(60, 80, 0);

  // 900 hp and 300 shield exceed the maximum of 1000, so the strips share 1200: 900 / 1200 = 75%
  // and 300 / 1200 = 25%. The shield strip starts where the main one ends.
  bar.SetHp(900, 300);
  player.Wait(500ms);
  expect_strips(75, 75, 25);
  EXPECT_FLOAT_EQ(bar.shield_bar().GetPosition().x, 0.75f * bar.main_bar().GetContentSize().width);

  // A shield below zero shows no strip and is taken off the hp instead: 900 - 50 = 850, or 85%.
  bar.SetShield(-50);
  player.Wait(500ms);
  expect_strips(85, 85, 0);

  // With a maximum of 0 the share would be 0 / 0; the strips must come out as 0 and not as NaN.
  bar.SetMaxHp(0);
  bar.SetHp(0, 0);
  player.Wait(500ms);
  expect_strips(0, 0, 0);
}

TEST_F(CombatObjectsTest, TheWorldBossIsAnimatedAndCountsBeyond32Bits) {
  constexpr std::int64_t kHuge = 9'000'000'000;
  BattleCombatCardData data = Hero("DRAGON", CARD_TEAM::Enemy, 0);
  data.hp = data.hp_max = kHuge;
  auto& boss = Add(BattleCombatWorldBoss::Create(data));
  AddParty(CARD_TEAM::Friendly, {"ALDRIC", "BRENNA", "CORVIN"});
  FormUp();
  // The cast is to a reference, so a boss whose pivot does not hang under a spine effect throws
  // here instead of giving a null pointer.
  const engine::Skeleton& skeleton =
      *dynamic_cast<SvFxSpine&>(*boss.pivot()->GetParent()).skeleton();

  boss.skill_icons()->ChangeIcon({"SKILL0003", 3});
  boss.status_icons().ReCreateStatusEffect({{"POISON", "REMAINS", 2}, {"BURN", "REMAINS", 1}});
  // Leaves 9,000,000,000 / 4 * 3 = 6,750,000,000, which no 32-bit integer holds. The blow itself
  // is passed as an int and stays below that limit; the bars go by the hp left, so the two need
  // not add up.
  boss.Damage(Hit("DRAGON", kHuge / 4 * 3, 2'000'000'000));
  player.WaitFrames(8);
  player.Screenshot("combat-world-boss");
  EXPECT_EQ(skeleton.GetCurrentAnimation(), "damage");
  EXPECT_FLOAT_EQ(boss.hp_bar()->main_bar().GetPercentage(), 75);
  EXPECT_EQ(field_->bars.enemy_bar()->now(), 6'750'000'000);
  player.Wait(1s);
  EXPECT_EQ(skeleton.GetCurrentAnimation(), "idle");

  boss.Damage(Hit("DRAGON", 0, 1));
  player.Wait(2s);
  EXPECT_EQ(skeleton.GetCurrentAnimation(), "die");
  // Once dead, the boss ignores a plain change of state.
  boss.SetState(Idle);
  EXPECT_EQ(boss.GetState(), Dead);
}

// Only PVE picks its picture by area, with a default for an area it does not know. DEFEND and
// ARENA have one picture here, WORLD_BOSS takes the area as the file name, and an area with a path
// in it ends at the not-found image. That image must exist as a file too.
TEST_F(CombatObjectsTest, TheBattlefieldGoesByTypeAndThenByArea) {
  const struct {
    const char* type;
    const char* area;
    const char* image;
  } cases[] = {
      {"PVE", "MOUNTAIN", "Battle/BattleBG_Dragon_01.jpg"},
      {"PVE", "TOWER", "Battle/BattleBG_Steeple.jpg"},
      {"PVE", "SWAMP", "Battle/BattleBG_PVP_01.jpg"},
      {"DEFEND", "COAST", "Battle/BattleBG_PVP_01.jpg"},
      {"ARENA", "COAST", "Battle/BattleBG_PVP_02.jpg"},
      {"WORLD_BOSS", "LAIR", "Battle/LAIR.jpg"},
      {"CONQUEST", "../Battle/LAIR", kNotFoundImage},
  };
  for (const auto& [type, area, image] : cases) {
    field_->backgrounds.SetBattlefield(type, area);
    EXPECT_EQ(field_->backgrounds.GetImageName(), image);
    EXPECT_TRUE(SvPathGetter::Get()->IsFile(image)) << image;
  }
}

}  // namespace
