// The laboratory as its lord plays it: a research chosen in the strip, started with a hero, and
// collected at its next level; and the extractor's batch of elixirs.
#include "Common/Models/GameController.h"
#include "Common/Util/StringFormat.h"
#include "messages/BuildingMessages.h"
#include "messages/ResearchMessages.h"
#include "messages/TaskMessages.h"
#include "support/CityJourney.h"

namespace {

class LaboratoryJourney : public support::CityJourney {
 protected:
  void OpenResearch(std::string_view tab) {
    player.OpenBuilding("Laboratory");
    player.Tap(tab);
    player.WaitFor("Effect");
  }

  // The strip's cells, once the frame's top is known from the title's place.
  void TapCell(int index) {
    // The title has to be on screen, as all cells are measured from it. With its centre at y 300
    // the top is 240 and the tap falls at 490; cell 2 is tapped at x 154 + 320 = 474. On a screen
    // 720 wide the last index in reach is 3, at 634, since 4 would give 794.
    const float top = player.Find("Warfare")->bounds.Center().y - 60;
    player.TapAt({154.0f + 160 * index, top + 250});
  }
};

TEST_F(LaboratoryJourney, AResearchIsStartedWithAHeroAndCollectedAtItsNextLevel) {
  for (const int height : {1080, 1440}) {
    phone.SetScreenSize({720, height});
    Reenter();
    OpenResearch("Warfare");
    player.Screenshot(StringFormat("laboratory-%d", height));
    player.Tap("Close");
  }
  OpenResearch("Warfare");
  EXPECT_TRUE(player.Sees("Sharp Blades Lv.3"));
  TapCell(2);
  EXPECT_TRUE(player.Sees("War Drums Lv.Max"));
  EXPECT_TRUE(player.Sees("This research is complete."));
  player.Tap("All");
  // Changing the tab drops the finished research chosen before and shows Sharp Blades again.
  EXPECT_TRUE(player.Sees("Sharp Blades Lv.3"));
  TapCell(3);
  EXPECT_TRUE(player.Sees("Siege Craft Lv.1"));
  player.Screenshot("laboratory-all");
  player.Tap("Available");
  player.WaitFor("Sharp Blades Lv.3");

  player.Tap("Research");
  player.PickHero("Aldric");
  EXPECT_EQ(server.Last<MsgResearchExecRequest>().research_id, "SHARP_BLADES");
  player.WaitFor("Speed Up");
  player.Screenshot("laboratory-running");
  // The clock is moved far enough for the research to end, so "Collect" can be tapped in the
  // window that is still open.
  clock.Advance(45min);
  player.Tap("Collect");
  player.WaitFor("Sharp Blades Lv.3 has been researched.");
  player.WaitUntilGone("Sharp Blades Lv.3 has been researched.");
  EXPECT_EQ(server.Count("task.research"), 1);
  // The message names the level just finished, 3, while the window has already moved on to the
  // next one, 4.
  player.WaitFor("Sharp Blades Lv.4");
  player.Tap("Close");
  EXPECT_FALSE(Game().GetIsOpenWindow());
}

// A refused start is the server's warning, in the engine's message box, and the window goes on as
// it was; a refused batch of elixirs ends the extractor's window.
TEST_F(LaboratoryJourney, ARefusedResearchWarnsAndARefusedBatchClosesTheExtractor) {
  OpenResearch("Warfare");
  player.Tap("Available");
  player.WaitFor("Sharp Blades Lv.3");
  // The refusal is planted after the window has loaded and meets only the first start; the same
  // steps repeated below go through.
  server.Break("research.exec", standins::Fault::Refuse("The alembics are cracked."));
  player.Tap("Research");
  player.PickHero("Aldric");
  player.WaitFor("Sharp Blades Lv.3");
  EXPECT_THAT(phone.message_boxes(), testing::ElementsAre(support::Phone::MessageBox(
                                         "Warning!", "The alembics are cracked.")));
  // The warning belongs to the phone's message box, so its text must not also be drawn in the
  // game.
  EXPECT_FALSE(player.Sees("The alembics are cracked."));
  EXPECT_FALSE(player.Sees("Speed Up"));
  player.Tap("Research");
  player.PickHero("Aldric");
  player.WaitFor("Speed Up");
  player.Tap("Close");

  player.OpenBuilding("Laboratory");
  player.Tap("Elixirs");
  player.WaitFor("Extract");
  server.Break("building.elixirmake", standins::Fault::Refuse("The still is cold."));
  player.Tap("Extract");
  player.Tap("OK");
  // Unlike the research's warning, this one is shown in the game itself and has to be tapped away
  // before the window ends.
  player.Tap("The still is cold.");
  player.WaitUntil("the extractor's end", [] { return !Game().GetIsOpenWindow(); });
  // The one box is still the research's; the extractor's refusal must not have added a second.
  EXPECT_EQ(phone.message_boxes().size(), 1);
}

TEST_F(LaboratoryJourney, ABatchOfElixirsIsCountedExtractedAndCollected) {
  for (const int height : {1080, 1440}) {
    phone.SetScreenSize({720, height});
    Reenter();
    player.OpenBuilding("Laboratory");
    player.Tap("Elixirs");
    player.WaitFor("Extract");
    player.Screenshot(StringFormat("elixir-%d", height));
    player.Tap("Close");
  }
  player.OpenBuilding("Laboratory");
  player.Tap("Elixirs");
  player.Tap("Wits");
  player.WaitFor("700");
  player.Tap("Might");
  player.WaitFor("900");
  player.Tap("Extract");
  player.Tap("Window_Common:12:31");
  // More is typed than a batch may hold, and the count is cut to 100. At Might's 900 each the
  // window then shows 100 × 900 = 90,000, where 250 would have made 225,000, and the request below
  // carries 100 as well.
  player.Type("250");
  player.PressEnter();
  EXPECT_TRUE(player.SeesExactly("90,000"));
  player.Screenshot("elixir-count-100");
  player.Tap("OK");
  EXPECT_EQ(server.Last<MsgBuildingElixirmakeRequest>().amount, 100);
  EXPECT_EQ(server.Last<MsgBuildingElixirmakeRequest>().option_id, "POW_ELIXIR");
  player.WaitFor("The extractor is at work.");
  player.Screenshot("elixir-extracting");

  clock.Advance(12000s);
  player.Tap("Collect");
  player.WaitFor("Elixir of Might");
  player.Screenshot("elixir-collected");
  EXPECT_EQ(server.Count("task.elixir"), 1);
  player.WaitUntilGone("Elixir of Might");
  player.WaitFor("Extract");

  // The choice outlives the window.
  player.Tap("Wits");
  player.Tap("Close");
  player.Tap("Elixirs");
  // Wits showed 700 and Might 900 earlier, so seeing 700 without another tap on an elixir proves
  // the choice was kept.
  player.WaitFor("700");
  player.Tap("Close");
  EXPECT_FALSE(Game().GetIsOpenWindow());
}

}  // namespace
