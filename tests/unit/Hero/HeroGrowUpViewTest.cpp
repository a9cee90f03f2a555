/*
 * Tests how a hero's growth is worded and played. The popup's text is built from a hero before and
 * after, with no window open. The view tests sign in, raise a copy of the stored Aldric and open
 * the view on that copy. They then follow the bar, the numbers and the popup on screen, and the
 * stored hero is expected to take the new values once the growth ends, even when it is cut short.
 */
#include <gmock/gmock.h>

#include "Common/Models/GameController.h"
#include "Hero/HeroGrowUpView.h"
#include "support/Stage.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// Signing in is left to the single tests, because the popup's text needs no stored hero.
class HeroGrowUpViewTest : public support::Stage {};

TEST_F(HeroGrowUpViewTest, ThePopupSaysWhatWasGainedForEachStyle) {
  MsgHero before;
  before.level = 10;
  before.level_max = 40;
  before.grade = "EPIC";
  MsgHero after = before;
  after.level = 12;
  after.levelup_event_count = 2;
  const std::string scene = GrowthPopupText(E_GROW_UP_STYLE::Scene, before, after, 1500, {});
  EXPECT_THAT(scene, HasSubstr("EXP 1,500"));
  EXPECT_THAT(scene, HasSubstr("Lv.10 ▶ Lv.12"));
  EXPECT_THAT(scene, HasSubstr("Skill points 2 gained"));
  // The same hero before and after: experience alone must not bring a level line with its arrow.
  EXPECT_THAT(GrowthPopupText(E_GROW_UP_STYLE::Scene, before, before, 50, {}), Not(HasSubstr("▶")));

  // The cap now differs as well, 40 against 50, and the overlay has to name both maximums.
  after.level_max = 50;
  EXPECT_THAT(GrowthPopupText(E_GROW_UP_STYLE::Overlay, before, after, 50, {}),
              HasSubstr("MAX Lv.40 ▶ MAX Lv.50"));

  // At the cap, the first stat that rose once the marks' bonus is taken off.
  before.level_max = after.level_max = 100;
  after.pow_bonus = before.pow_bonus;
  after.intel_bonus = before.intel_bonus + 3;
  after.has_P = true;
  MsgPilBonusTable pil;
  pil.grade = "EPIC";
  pil.bonus = 5;
  // The level is still 12 here; it is level_max at 100 in both heroes that goes with the
  // highest-level text. The power bonus is unchanged, so intellect, up by 3, is the stat to show.
  const std::string capped = GrowthPopupText(E_GROW_UP_STYLE::Overlay, before, after, 50, {pil});
  EXPECT_THAT(capped, HasSubstr("The hero is at the highest level there is."));
  EXPECT_THAT(capped, HasSubstr("INT 3"));
  after.intel_bonus = before.intel_bonus;
  EXPECT_THAT(GrowthPopupText(E_GROW_UP_STYLE::Overlay, before, after, 50, {pil}),
              Not(HasSubstr("INT")));
}

TEST_F(HeroGrowUpViewTest, TheBarFillsLevelByLevelAndTheHeroIsStoredAtTheEnd) {
  SignIn();
  // A copy, so the stored hero keeps its old level for the comparisons below.
  HeroModel grown = *Game().GetHeroCard("ALDRIC");
  const int level = grown.level;
  grown.level += 2;
  grown.pow += 6;
  grown.exp = grown.exp_max / 2;
  // The popup's number is expected from the handover, not from the change in the hero's own exp.
  Game().handover.gained_exp = 900;
  Open<HeroGrowUpView>(E_GROW_UP_STYLE::Overlay, &scene(), grown, 6);
  player.WaitFor("Level up!");
  player.Screenshot("hero-growth");
  player.WaitFor("EXP 900 gained", 1200);
  EXPECT_EQ(Game().GetHeroCard("ALDRIC")->level, level);  // Not before the popup has gone.
  player.WaitUntil("the growth to end", [&] { return open_windows() == 0; }, 1200);
  EXPECT_EQ(Game().GetHeroCard("ALDRIC")->level, level + 2);
}

// A tap shows all three stats rising at once; their digits, and the experience counting up, end
// by themselves before the popup comes.
TEST_F(HeroGrowUpViewTest, TheNumbersThatPlayEndBeforeThePopup) {
  SignIn();
  HeroModel grown = *Game().GetHeroCard("ALDRIC");
  grown.level += 2;
  grown.pow += 6;
  grown.intel += 4;
  grown.lds += 2;
  Game().handover.gained_exp = 1234;
  Open<HeroGrowUpView>(E_GROW_UP_STYLE::Overlay, &scene(), grown, 6);
  player.WaitFor("Level up!");
  player.TouchDown({360, 300});
  player.TouchUp({360, 300});
  player.WaitFrames(8);
  player.Screenshot("hero-growth-rises");
  for (const int stat : {grown.pow, grown.intel, grown.lds}) {
    EXPECT_EQ(player.FindAll(std::to_string(stat)).size(), 2u) << stat;  // On the card, and rising.
  }
  player.WaitFor("1,234", 120);
  // The popup's text contains the same number, so this shows that the 1,234 just found was the
  // running count at its end.
  EXPECT_FALSE(player.Sees("EXP 1,234 gained"));
  player.WaitFor("EXP 1,234 gained", 120);
  EXPECT_EQ(player.FindAll(std::to_string(grown.pow)).size(), 1u);  // The rise has gone.
}

// More experience than the bar holds at the same level fills it once and ends there.
TEST_F(HeroGrowUpViewTest, ABarOverfullAtTheSameLevelStopsAtItsEnd) {
  SignIn();
  HeroModel grown = *Game().GetHeroCard("ALDRIC");
  const int level = grown.level;
  // Fifteen bars' worth with the level unchanged: the level, not the amount, has to decide how
  // often the bar fills.
  grown.exp = grown.exp_max * 15;
  Game().handover.gained_exp = grown.exp;
  Open<HeroGrowUpView>(E_GROW_UP_STYLE::Overlay, &scene(), grown, 6);
  player.WaitFor("100%", 120);
  player.WaitUntil("the growth to end", [&] { return open_windows() == 0; }, 1200);
  EXPECT_EQ(Game().GetHeroCard("ALDRIC")->level, level);
}

TEST_F(HeroGrowUpViewTest, TheBackKeyEndsTheGrowthAndStillStoresTheHero) {
  SignIn();
  HeroModel grown = *Game().GetHeroCard("ALDRIC");
  const int level = grown.level;
  grown.level += 3;
  Open<HeroGrowUpView>(E_GROW_UP_STYLE::Overlay, &scene(), grown, 6);
  player.WaitFor("Level up!");
  player.PressBack();
  // The limit is a tenth of the 1200 given to a growth that plays out, so the back key has to cut
  // it short. The copy's three levels must still reach the stored hero.
  player.WaitUntil("the growth to end", [&] { return open_windows() == 0; }, 120);
  EXPECT_EQ(Game().GetHeroCard("ALDRIC")->level, level + 3);
}

}  // namespace
