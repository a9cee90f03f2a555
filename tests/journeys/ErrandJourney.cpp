// Short errands in the real city, from the title to their end. The windows have tests of their own;
// these show that they are wired in, and are the roads on which requests are broken one by one.
#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Navigation/SceneTags.h"
#include "Network/SvPacketAdapter.h"
#include "messages/ChatMessages.h"
#include "standins/server/BattleReports.h"
#include "support/Journey.h"

namespace {

using ErrandJourney = support::Journey;

TEST_F(ErrandJourney, ANewPlayerDownloadsAndReachesTheCity) {
  Launch();
  SignIn();
  EXPECT_FALSE(server.downloads().empty());
  player.OpenBuilding("Palace");
}

TEST_F(ErrandJourney, AQuestIsClaimed) {
  EnterCity();
  player.Tap("Quests");
  player.Tap("Daily");
  player.Tap("Achievements");
  player.TapBeside("Claim", "Master Builder");
  player.WaitUntilGone("Master Builder");
  EXPECT_EQ(server.Count("quest.complete"), 1);
}

TEST_F(ErrandJourney, APotionRestoresActionPoints) {
  EnterCity();
  const int before = Game().lord().action_point;
  player.Tap("Recover");
  player.TapBeside("Use", "Restores 30 action points.");
  player.Tap("OK");
  player.WaitFor("has been used");
  EXPECT_EQ(Game().lord().action_point, before + 30);
}

TEST_F(ErrandJourney, TheBackKeyOnAFailedCallsNoticeLeadsToTheTitleToo) {
  server.Break("auth.alert", standins::Fault::Drop());
  EnterCity();
  player.WaitFor("Returning to the title screen.");
  player.PressBack();
  player.WaitFor(kTitlePrompt);
  SignIn();
  player.OpenBuilding("Palace");
}

// No built screen starts a battle of the lord's own, and a replay cannot be shared.
TEST_F(ErrandJourney, ABattleIsSharedFromItsResult) {
  EnterCity();
  SvPacketAdapter::ConvertPacket(
      standins::CannedReport(server.account(), standins::reports::kField),
      Game().InitBattleData("own"));
  Scenes().PushBattle({.kind = BATTLE_VIEW_PVP, .viewer_lord_id = Game().lord().id});
  player.WaitFor("Battle Result", kBattleFrames);
  player.Wait(1s);
  player.Tap("Share");
  EXPECT_TRUE(player.SeesExactly("Shared"));
  player.Tap("Close");
  WaitForScene(scene_tags::kCity.scene);
  player.Tap("Chat");
  player.WaitFor("has shared a battle");
}

}  // namespace
