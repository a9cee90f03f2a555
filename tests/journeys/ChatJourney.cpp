#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneTags.h"
#include "messages/ChatMessages.h"
#include "messages/ReportMessages.h"
#include "standins/server/BattleReports.h"
#include "standins/server/ChatLog.h"
#include "support/CityJourney.h"

namespace {

class ChatJourney : public support::CityJourney {
 protected:
  // The line goes into the server's log under a fixed sender; the caller must still bring the
  // client to fetch it, as the sign-in does below.
  void SayInChannel(int channel, const std::string& text) {
    server.Edit([&](standins::Account& account) {
      account.State<standins::ChatLog>().channels[channel].push_back(
          ChatLine(account, "Wulfmar", text));
    });
  }
  int Polls() { return server.Count("chat.tlrecent"); }
};

TEST_F(ChatJourney, FromTheCityThroughTheChatToABattleAndBack) {
  player.WaitFor("[Wulfmar] My thanks!");
  player.Wait(1s);
  player.Screenshot("chat-city-banner");
  player.Tap("Chat");
  player.Screenshot("chat-city-panel");
  player.TapBeside("Replay", "A clash in the open");
  WaitForScene(scene_tags::kBattle.scene);
  EXPECT_EQ(server.Last<MsgReportReplaybattleRequest>().link_id, standins::reports::kField);

  player.Wait(5s);
  const int polls = Polls();
  clock.Advance(11s);
  EXPECT_EQ(Polls(), polls) << "The chat rests during a battle.";
  player.WaitFor("Battle Result", kBattleFrames);
  player.Wait(1s);  // The window takes no input until its verdict is up.
  EXPECT_TRUE(player.Sees("Victory"));
  player.Tap("Close");
  WaitForScene(scene_tags::kCity.scene);
  player.Settle();
  player.Screenshot("chat-city-after-battle");

  const int polls_after_battle = Polls();
  // The same 11 s that added no poll during the battle must add at least one here, which shows
  // that the step is long enough for the earlier silence to mean something.
  clock.Advance(11s);
  EXPECT_GT(Polls(), polls_after_battle);
  player.Tap("Chat input");
  player.Type("What a fight!");
  player.Screenshot("chat-typing");
  player.PressEnter();
  player.Tap("Send");
  EXPECT_TRUE(player.SeesExactly("What a fight!"));
  player.PressBack();
  EXPECT_FALSE(Game().GetIsOpenWindow());
  player.Wait(2s);
  player.Screenshot("chat-city-strip-after-battle");
  player.OpenBuilding("Warehouse");
  EXPECT_TRUE(player.Sees("Upgrade"));
}

TEST_F(ChatJourney, ANewSessionStartsAfreshInTheChosenChannel) {
  player.Tap("Chat");
  player.Tap("Channel");
  player.Tap("Channel 1");
  player.Tap("Channel 2");
  player.Tap("OK");

  // With the panel still open.
  GameController::ChangeTitleScene();
  player.WaitFor(kTitlePrompt);
  SayInChannel(2, "Back again?");
  SignIn();
  EXPECT_EQ(server.Last<MsgChatChrecentRequest>().channel_id, 2);
  EXPECT_EQ(server.Last<MsgChatTlrecentRequest>().tail, "");
  player.WaitFor("[Wulfmar] Back again?");
  player.Tap("Chat");
  // Exactly one: a line received in both sessions must not be drawn twice.
  EXPECT_EQ(player.FindAll("Well met, all.").size(), 1u);
  player.Tap("Channel");
  EXPECT_TRUE(player.SeesExactly("Back again?"));
  EXPECT_FALSE(player.SeesExactly("My thanks!"));
}

TEST_F(ChatJourney, ThePanelFitsShortAndTallScreens) {
  for (const int height : {1080, 1440}) {
    phone.SetScreenSize({720, height});
    Reenter();
    player.Tap("Chat");
    const auto newest = player.FindAll("Well met, all.");
    ASSERT_EQ(newest.size(), 1u);
    // y grows downwards, so the newest line's centre must lie above the input's top edge.
    EXPECT_LT(newest[0].bounds.Center().y, player.Find("Chat input")->bounds.y);
    player.Screenshot("chat-city-" + std::to_string(height));
    player.Tap("Close");
    EXPECT_FALSE(Game().GetIsOpenWindow());
  }
}

}  // namespace
