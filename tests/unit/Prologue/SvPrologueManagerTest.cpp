/*
 * Plays a small story table through the prologue manager and measures, in frames of 1/60 s, when
 * each row lets the player go on. The fixture writes the table, restarts, and then drives the
 * manager's update itself on every frame. Times are checked within four frames, and the end
 * callback is counted to show that it comes once.
 */
#include "Prologue/SvPrologueManager.h"
#include "support/ResourceTest.h"
#include "support/Stage.h"

namespace {

// The using declaration makes WriteTable public here, so a fixture built on Stage can call it
// without deriving from ResourceTest as well.
struct Tables : support::ResourceTest {
  using ResourceTest::WriteTable;
};

class SvPrologueManagerTest : public support::Stage {
 protected:
  // The callback is set before InitStory because an empty table ends the story without a frame
  // passing.
  void Play(const std::string& rows) {
    Tables::WriteTable(phone.profile() + "/Table/Text/PrologueTable.csv",
                       "Id,Timeline,Sequence,X,Y,Button,Text,Large,Delay,TextX,TextY,\n" + rows);
    Restart();
    prologue = SvPrologueManager::Create(&scene(), 4);
    prologue->SetEndCallback([this] { ++endings; });
    prologue->InitStory();
    EveryFrame([this] { prologue->update(1.f / 60); });
  }

  // The cap of 600 frames, ten seconds, turns a row that never gets ready into a failed comparison
  // instead of a hang.
  int FramesUntilReady() {
    int frames = 0;
    for (; !prologue->IsReadyForNext() && frames < 600; ++frames) player.WaitFrames(1);
    return frames;
  }

  SvPrologueManager* prologue = nullptr;
  int endings = 0;
};

TEST_F(SvPrologueManagerTest, TheButtonWaitsForTheSequenceAndTheText) {
  Play(
      "A,Common/prologue/realm.tln,dawn,0,0,SCREEN,First,FALSE,0,0,0,\n"
      "B,Common/prologue/realm.tln,dawn,0,0,SCREEN,,FALSE,0,0,0,\n"
      "C,Common/prologue/realm.tln,dawn,0,0,NONE,Third,FALSE,2,0,0,\n"
      "D,Common/prologue/crown.png,none,100,-200,RECT,,FALSE,0,0,0,\n");
  prologue->Next();                         // Too early.
  EXPECT_NEAR(FramesUntilReady(), 120, 4);  // The sequence.
  EXPECT_TRUE(player.Sees("First"));

  prologue->Next();
  EXPECT_NEAR(FramesUntilReady(), 24, 4);  // It carries on, and there is no text to wait for.
  prologue->Next();
  // Row C has a delay of 2 s, which is 120 frames; the other 60 are the fade.
  EXPECT_NEAR(FramesUntilReady(), 180, 4);  // The text's delay and its fade.
  player.TapAt({360, 640});
  EXPECT_TRUE(player.Sees("Third"));

  prologue->Next();
  EXPECT_NEAR(FramesUntilReady(), 60, 4);  // The black cover; a still picture takes no time.
  // Row D's button is offset by 100, -200 from the middle of the screen at 360, 640. Its y counts
  // upwards, so the button is at 460, 840 and a tap in the middle misses it.
  player.TapAt({360, 640});
  EXPECT_TRUE(prologue->IsReadyForNext());
  player.TapAt({460, 840});
  EXPECT_FALSE(prologue->IsEnd());
  EXPECT_EQ(prologue->GetChildren().size(), 1u);
  prologue->Next();
  player.Wait(1s);
  EXPECT_TRUE(prologue->IsEnd());
  EXPECT_TRUE(prologue->GetChildren().empty());
  player.Wait(2s);
  EXPECT_EQ(endings, 1);
}

TEST_F(SvPrologueManagerTest, AnEmptyTableEndsAtOnce) {
  Play("");
  EXPECT_TRUE(prologue->IsEnd());
  EXPECT_EQ(endings, 1);
}

}  // namespace
