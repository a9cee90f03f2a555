#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Util/StringFormat.h"
#include "Hero/HeroGetView.h"
#include "messages/HeroMessages.h"
#include "standins/server/Catalogue.h"
#include "support/Stage.h"

namespace {

using standins::Fault;

class HeroGetViewTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
  }

  static MsgPickResult Drawn(std::string card, std::string id) {
    MsgPickResult result;
    result.picked_hero = standins::MakeHero(card, 1);
    result.picked_hero.id = std::move(id);
    return result;
  }

  // A second card of the player's Aldric, whose level cap it raises.
  static MsgPickResult Duplicate(int add_exp) {
    MsgPickResult result = Drawn("ALDRIC", "second-aldric");
    result.merged_hero = *Game().GetHeroCard("ALDRIC");
    result.merged_hero.level_max += 10;
    result.add_exp = add_exp;
    return result;
  }

  void WaitForTheDrawToEnd(int frames = 1200) {
    player.WaitUntil("the draw's end", [] { return Scenes().IsRunningScene(); }, frames);
    player.Settle();
  }
};

// Leaving a reveal early, as the game does when the player is sent to the title, loses nothing.
TEST_F(HeroGetViewTest, AGainLeftEarlyStillStoresEveryHero) {
  auto view = std::make_unique<HeroGetView>(
      HEROCARD_GAIN, std::vector{Drawn("BRENNA", "won-1"), Drawn("CORVIN", "won-2")}, &scene(), 0);
  int frames = 0;
  Poll([&] {
    view->ProcLogic();
    return ++frames == 5;
  });
  player.Wait(200ms);  // The first card is still spinning.
  view.reset();
  EXPECT_NE(Game().GetHero("won-1"), nullptr);
  EXPECT_NE(Game().GetHero("won-2"), nullptr);
}

// A duplicate that brings no experience still raises the cap, once its popup has gone; the one
// hero then shows on its page, whose exit leaves the scene.
TEST_F(HeroGetViewTest, ADuplicateRaisesTheLevelCapWhenItsPopupCloses) {
  const int cap = Game().GetHeroCard("ALDRIC")->level_max;
  const MsgPickResult duplicate = Duplicate(0);
  Scenes().PushHeroCard(HEROCARD_PICK, {duplicate});
  player.WaitFor("Level cap", 1200);
  EXPECT_TRUE(player.Sees(
      StringFormat("MAX Lv.%d ▶ MAX Lv.%d", duplicate.picked_hero.level_max, cap + 10)));
  EXPECT_EQ(Game().GetHeroCard("ALDRIC")->level_max, cap);
  player.WaitFor("Rename", 600);
  EXPECT_EQ(Game().GetHeroCard("ALDRIC")->level_max, cap + 10);
  player.Settle();
  player.PressBack();
  WaitForTheDrawToEnd();
}

// A merge into a hero the player no longer holds has no page to end on.
TEST_F(HeroGetViewTest, AResultWithoutItsHeroLeavesTheSceneAtOnce) {
  MsgPickResult duplicate = Duplicate(300);
  duplicate.merged_hero.id = "gone";
  Scenes().PushHeroCard(HEROCARD_PICK, {duplicate});
  player.WaitFor("Duplicate!", 600);
  player.TapAt({360, 640});
  WaitForTheDrawToEnd(600);
  EXPECT_EQ(Game().GetHero("gone"), nullptr);
}

TEST_F(HeroGetViewTest, TapsSkipEachStageOfAMergeWithExperience) {
  MsgPickResult duplicate = Duplicate(500);
  duplicate.picked_hero.has_P = duplicate.picked_hero.has_I = true;  // Only the first shows.
  Scenes().PushHeroCard(HEROCARD_GAIN, {duplicate});
  player.WaitFor("Duplicate!", 600);
  player.Screenshot("draw-marked-duplicate");
  for (int taps = 0; taps < 6 && !player.Sees("Level up!") && !player.Sees("EXP 500 gained");
       ++taps) {
    player.TapAt({360, 640});
    player.Settle();
  }
  player.WaitFor("EXP 500 gained", 600);
  player.TapAt({360, 640});
  player.WaitFor("Rename", 600);
  EXPECT_EQ(Game().GetHeroCard("ALDRIC")->level_max, duplicate.merged_hero.level_max);
}

TEST_F(HeroGetViewTest, LeavingAChoiceAsksFirstAndSendsNothing) {
  Scenes().PushHeroCard(HEROCARD_SELECT, {Drawn("BRENNA", "BRENNA"), Drawn("CORVIN", "CORVIN"),
                                          Drawn("ALDRIC", "ALDRIC")});
  player.WaitFor("Choose a Hero", 1200);
  player.Settle();
  player.PressBack();
  player.WaitFor("If you leave now, no hero is chosen. Leave anyway?");
  player.Tap("OK");
  WaitForTheDrawToEnd();
  EXPECT_EQ(server.Count("hero.select"), 0);
}

// The server's message shows, and the scene is left rather than kept without a way out.
TEST_F(HeroGetViewTest, ARefusedChoiceLeavesTheScene) {
  const size_t heroes = Game().heroes().size();
  server.Break("hero.select", Fault::Refuse("The offer has ended."));
  Scenes().PushHeroCard(HEROCARD_SELECT, {Drawn("BRENNA", "BRENNA"), Drawn("CORVIN", "CORVIN"),
                                          Drawn("ALDRIC", "ALDRIC")});
  player.WaitFor("Choose a Hero", 1200);
  player.Settle();
  player.TapBeside("Select", "Brenna");
  player.Tap("OK");
  player.WaitFor("The offer has ended.");
  player.TapAt({360, 300});
  WaitForTheDrawToEnd();
  EXPECT_EQ(server.Last<MsgHeroSelectRequest>().hero_id, "BRENNA");
  EXPECT_EQ(Game().heroes().size(), heroes);
}

}  // namespace
