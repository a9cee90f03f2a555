// The parts of the building windows' base that the development windows do not use.
#include "City/CityWindow.h"
#include "Common/Models/GameController.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "support/Stage.h"

namespace {

// A small window that builds the base's shared rows and records the countdowns that end.
class SampleWindow : public CityWindow {
 public:
  SampleWindow(engine::Node* parent, std::string_view hero_id)
      : CityWindow({.parent = parent, .slot = CitySlot::Lab, .z = 4}) {
    InitWindowBg({19, 5}, FramePlace::BelowMiddle, false);
    CreateHeroCardFace(hero_id, 420);
    CreateRewardInfo("A rare hero", 2500, Resource::Food);
    CreateRewardInfo(1200, 340);
    SetList(std::make_unique<ScrollViewEx>(content(), 10));
    list()->SetView({60, 880, 600, 160}, 160);
    CreateTimeBarArr({40, 60}, 60, {"TRAIN", "slow"}, 0);
    // The last argument is the number that ProcTimeBarArr returns when this bar's task ends.
    CreateTimeBarArr({340, 60}, 60, {"TRAIN", "quick"}, 1);
    OpenWindow();
  }

  int ProcLogic() override {
    // Asked before the transition check, whose early return would otherwise skip the countdowns on
    // those frames.
    if (const auto entry = ProcTimeBarArr()) ended.push_back(*entry);
    if (ProcTransition()) return IsClosed();
    TouchExit();
    return 0;
  }

  std::vector<int> ended;
};

using CityWindowTest = support::Stage;

TEST_F(CityWindowTest, ShowsItsRowsReportsEachCountdownOnceAndLeavesWithoutAnExitButton) {
  SignIn();
  Game().AddTask("TRAIN", "slow", "", 60);
  Game().AddTask("TRAIN", "quick", "", 10);
  const MsgHero hero = server.account().HeroNamed("Aldric");
  const auto& window = Open<SampleWindow>(&scene(), hero.id);
  for (const std::string& text :
       {hero.name, std::to_string(hero.lds), std::string("2,500"), std::string("1,200")}) {
    EXPECT_TRUE(player.Sees(text)) << text;
  }

  // At 15 seconds the 10-second task has ended and the 60-second one has not; by 75 both have. The
  // record is therefore 1, then 0, and the many frames in between must not add either again.
  clock.Advance(15s);
  player.Screenshot("city-window-rows");
  clock.Advance(60s);
  EXPECT_THAT(window.ended, testing::ElementsAre(1, 0));

  player.PressBack();
  EXPECT_EQ(open_windows(), 0);
}

}  // namespace
