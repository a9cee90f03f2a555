// The managers, the banner and the panel together, on a scene that hosts them as a menu bar does.

#include "Common/Models/GameController.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "menu/chat/Chat.h"
#include "menu/chat/ChatInputBar.h"
#include "menu/chat/MsgChatView.h"
#include "menu/chat/SvChannelChatMessageManager.h"
#include "menu/chat/SvTimeLineChatMessageManager.h"
#include "messages/ChatMessages.h"
#include "messages/ReportMessages.h"
#include "standins/server/ChatLog.h"
#include "support/DrawnRecord.h"
#include "support/Stage.h"

namespace {

using standins::Account;
using standins::ChatLog;
using standins::Fault;

constexpr char kLegionIcon[] = "Menu_Common:26:3";
constexpr char kNewestDemoLine[] = "Well met, all.";

// Steps the panel once a frame, as its owner must, and remembers whether it is open.
struct Host {
  explicit Host(engine::Node* scene) : banner(StartChat(scene)), panel(scene, 40) {}
  // While shut, a true ProcTouch opens the panel. While open, a true ProcLogic means it has
  // closed, hence the negation.
  void Step() { open = open ? !panel.ProcLogic() : panel.ProcTouch(); }

  // Declared before the panel, so StartChat has run by the time the panel is built, and the panel
  // is destroyed first.
  Attached<engine::Node> banner;
  MsgChatView panel;
  bool open = false;
};

class ChatTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
    // The callback owns the host, so the banner and panel live as long as the callback is kept.
    // They are made after signing in.
    EveryFrame([host = std::make_shared<Host>(&scene())] { host->Step(); });
  }

  void SayInChannel(const std::string& sender, const std::string& text) {
    server.Edit([&](Account& account) {
      account.State<ChatLog>().channels[1].push_back(ChatLine(account, sender, text));
    });
  }
  // "Line `first`." up to "Line `last`.".
  void SayInLegion(int first, int last) {
    server.Edit([&](Account& account) {
      for (int n = first; n <= last; ++n) {
        account.State<ChatLog>().timeline.push_back(
            ChatLine(account, "Wulfmar", "Line " + std::to_string(n) + "."));
      }
    });
  }
  void ClearLegion() {
    server.Edit([](Account& account) { account.State<ChatLog>().timeline.clear(); });
  }
  // Fetches at once, without waiting for the next poll, and lets the answers arrive.
  void Pull() {
    PullAllChat();
    player.Settle();
  }
  void Write(std::string_view text) {
    player.Tap("Chat input");
    player.Type(text);
    player.PressEnter();
  }
  // The banner, behind the panel's input bar, may show the same text.
  bool InList(std::string_view text) {
    return std::ranges::any_of(player.FindAll(text), [](const support::Seen& seen) {
      // y grows downwards, so a text that begins above the input bar's top edge is in the list.
      return seen.bounds.y < ScreenHeight() - ChatInputBar::kHeight;
    });
  }
  // Named for the finger's way: dragging down brings older lines into view, dragging up newer
  // ones.
  void DragDown() { player.Drag({300, 350}, {300, 900}); }
  void DragUp() { player.Drag({300, 900}, {300, 350}); }
  // Until the list, at its top, has been pulled down once.
  void PullForHistory() {
    // Counts from the calls already made, so it can be used again within a test. It stops dragging
    // at the first new call and gives up after 8 drags.
    const int asked = server.Count("chat.tlhistory");
    for (int drag = 0; drag < 8 && server.Count("chat.tlhistory") == asked; ++drag) DragDown();
    // A failed ASSERT leaves only this helper, and the calling test runs on.
    ASSERT_EQ(server.Count("chat.tlhistory"), asked + 1);
  }
  static const SvClientUserData& Settings() { return SvClientUserDataManager::Get()->data(); }
};

TEST_F(ChatTest, TheBannerShowsTheNewestLineUntilAnotherComesOrTwoMinutesPass) {
  ClearLegion();
  SayInChannel("Wulfmar", "Two\nlines");
  // Long enough for a poll while the panel is shut.
  clock.Advance(31s);
  EXPECT_EQ(server.Last<MsgChatChrecentRequest>().channel_id, 1);
  // The banner has one line, so the line break is shown as a space.
  player.WaitFor("[Wulfmar] Two lines");
  player.Wait(1s);
  EXPECT_FALSE(player.Sees("My thanks!"));
  player.Screenshot("chat-banner");

  SayInChannel("", "The gates are shut.");
  Pull();
  player.Wait(3s);
  EXPECT_TRUE(player.SeesExactly("The gates are shut."));
  EXPECT_FALSE(player.Sees("Two lines"));
  // Even with the 3 seconds waited before, 110 stay short of two minutes. The 10 that follow reach
  // them.
  clock.Advance(110s);
  EXPECT_TRUE(player.Sees("The gates are shut."));
  clock.Advance(10s);
  player.WaitUntilGone("The gates are shut.", 60);
}

TEST_F(ChatTest, TheLegionIconLastsUntilThePanelHasBeenClosed) {
  Pull();
  EXPECT_TRUE(player.Sees(kLegionIcon));
  player.Tap("Chat");
  EXPECT_EQ(Game().GetIsOpenCnt(), 1);
  player.PressBack();
  // The panel must give back the open count it took, or the game would go on counting it as open.
  EXPECT_EQ(Game().GetIsOpenCnt(), 0);
  EXPECT_FALSE(player.Sees("Send"));
  // The same lines come in again, but the panel has been opened and closed since, so they no
  // longer raise the icon.
  Pull();
  EXPECT_FALSE(player.Sees(kLegionIcon));

  // A new session gets the same lines again, and does not announce them.
  SayInChannel("Wulfmar", "Still here.");
  Pull();
  player.WaitFor("Still here.");
  ForgetChat();
  Pull();
  player.Wait(3s);
  EXPECT_EQ(server.Last<MsgChatTlrecentRequest>().tail, "");
  EXPECT_TRUE(player.Sees("Still here."));

  // A line that is really new raises the icon again.
  SayInLegion(1, 1);
  Pull();
  EXPECT_TRUE(player.Sees(kLegionIcon));
  player.WaitFor("[Wulfmar] Line 1.");
}

TEST_F(ChatTest, PostsToTheTabThatIsShownAndPollsFasterWhileOpen) {
  player.Tap("Chat");
  EXPECT_TRUE(player.SeesExactly(kNewestDemoLine));
  EXPECT_EQ(support::DrawnLabel("Channel")["font_size"], "32.0") << "The tabs' captions.";
  // Nothing has been written yet, so the tap must not post.
  player.Tap("Send");
  EXPECT_EQ(server.Count("chat.tlpost"), 0);
  Write("To arms!");
  player.Screenshot("chat-legion");
  player.Tap("Send");
  EXPECT_EQ(server.Last<MsgChatTlpostRequest>().message, "To arms!");
  // Left in the input field or listed twice, the text would be found more than once.
  EXPECT_EQ(player.FindAll("To arms!").size(), 1u);

  player.Tap("Channel");
  EXPECT_FALSE(player.SeesExactly("To arms!"));
  Write(std::string(70, 'w'));
  player.Tap("Send");
  // Of the 70 letters written, 64 are sent.
  EXPECT_EQ(server.Last<MsgChatChpostRequest>().message.size(), 64u);
  SayInChannel("Thessaly", "Bless you.");
  clock.Advance(10s);
  EXPECT_TRUE(player.SeesExactly("Bless you."));
  player.Screenshot("chat-channel");

  player.Tap("Close");
  // Calls made while the panel was open are dropped from the count. At the open panel's pace, 20
  // seconds would bring a poll, as 10 did above.
  server.ForgetCalls();
  clock.Advance(20s);
  EXPECT_EQ(server.Count("chat.tlrecent"), 0);
  player.Tap("Chat");
  EXPECT_TRUE(player.SeesExactly("Bless you.")) << "It reopens on the same tab.";
  player.TapAt({360, 10});
  EXPECT_FALSE(player.Sees("Send"));
}

TEST_F(ChatTest, ChangesChannelWithinTheServersLimit) {
  SvChannelChatMessageManager::Get()->InitChannel(1, 1);
  player.Tap("Chat");
  player.Tap("Channel");
  player.Tap("Channel 1");
  player.Screenshot("chat-channel-list");
  // The same steps are made with Channel 3 and then with Channel 2, and only the second choice may
  // reach the settings.
  player.Tap("Channel 3");
  player.Tap("OK");
  EXPECT_EQ(Settings().chat_channel, "");

  player.Tap("Channel 1");
  player.Tap("Channel 2");
  player.Tap("OK");
  EXPECT_EQ(Settings().chat_channel, "2");
  EXPECT_TRUE(player.Sees("Channel 2"));
  EXPECT_TRUE(player.SeesExactly("My thanks!"));
  EXPECT_TRUE(player.SeesExactly("It is quieter here."));
  Write("Hush.");
  player.Tap("Send");
  EXPECT_EQ(server.Last<MsgChatChpostRequest>().channel_id, 2);

  // A stored channel that the table has lost.
  SvChannelChatMessageManager::Get()->InitChannel(9, 3);
  // Stands for the panel of the next menu bar. Once it is built, the lost channel 9 must have
  // given way to 1.
  const MsgChatView next_bars_panel(&scene(), 40);
  player.Settle();
  EXPECT_EQ(SvChannelChatMessageManager::Get()->current_channel(), 1);
}

TEST_F(ChatTest, PagesBackWithoutLosingThePlaceAndFollowsOnlyFromTheEnd) {
  ClearLegion();
  SayInLegion(1, 70);
  player.Tap("Chat");
  EXPECT_TRUE(player.SeesExactly("Line 70."));
  SayInLegion(71, 71);
  Pull();
  // The list stood at its end, so it follows the new line.
  EXPECT_TRUE(player.SeesExactly("Line 71."));

  PullForHistory();
  EXPECT_EQ(server.Last<MsgChatTlhistoryRequest>().head, "20");
  // The list began with the newest 30 lines: 71 - 30 = 41. The older ones are added above it, out
  // of sight.
  const auto first = player.Find("Line 41.");
  ASSERT_TRUE(first);
  EXPECT_FALSE(player.Sees("Line 40."));
  SayInLegion(72, 72);
  Pull();
  EXPECT_EQ(player.Find("Line 41.")->bounds, first->bounds);
  player.Drag({300, 350}, {300, 550}, 60);
  ASSERT_TRUE(player.Sees("Line 40."));
  EXPECT_LT(player.Find("Line 40.")->bounds.y, player.Find("Line 41.")->bounds.y);

  Write("Back to now.");
  player.Tap("Send");
  EXPECT_TRUE(player.SeesExactly("Line 72."));
}

TEST_F(ChatTest, TheChannelPagesBackThroughWhatIsStored) {
  Pull();
  for (int n = 1; n <= 40; ++n) SayInChannel("Wulfmar", "Call " + std::to_string(n) + ".");
  player.Tap("Chat");
  player.Tap("Channel");
  EXPECT_TRUE(InList("Call 40."));
  // The helper counts calls for the legion's history, which a pull sends from this tab too. The
  // channel's older lines are already stored and need only be shown.
  PullForHistory();
  // As in the legion's list, 30 lines come first: 40 - 30 = 10, so Call 11 leads and Call 10 is
  // still above the edge.
  EXPECT_TRUE(InList("Call 11."));
  EXPECT_FALSE(InList("Call 10."));
  player.Drag({300, 350}, {300, 550}, 60);
  EXPECT_TRUE(InList("Call 10."));
}

TEST_F(ChatTest, ScrollingComesBackWhenNoHistoryDoes) {
  ClearLegion();
  SayInLegion(1, 25);
  player.Tap("Chat");
  const auto expect_scrolling = [&](std::string_view after) {
    EXPECT_FALSE(player.SeesExactly("Line 25.")) << after;
    DragUp();
    EXPECT_TRUE(player.SeesExactly("Line 25.")) << after;
  };
  // A refusal is an answer and a failure is none of use, and the list must be freed after both.
  for (const Fault& fault : {Fault::Refuse("Not now."), Fault::Fail()}) {
    server.Break("chat.tlhistory", fault);
    PullForHistory();
    player.Wait(5s);
    expect_scrolling(fault.body);
  }
}

TEST_F(ChatTest, AFailedPostDoesNotStopThePolling) {
  auto& timeline = *SvTimeLineChatMessageManager::Get();
  server.Break("chat.tlpost", Fault::Fail());
  timeline.PushMessage("Lost.");
  // Both pulls come while the post is still under way, so they are passed over, and no call for
  // them is counted below.
  timeline.PullNewMessage(false);
  timeline.PullPrevMessage(true, true);
  // A pull that was passed over must not count as running, as nothing would come back to end it.
  EXPECT_FALSE(timeline.IsPullingPrev());
  player.Settle();
  EXPECT_EQ(server.Count("chat.tlrecent") + server.Count("chat.tlhistory"), 0);
  // With the failed post out of the way, the next poll goes out by itself.
  clock.Advance(31s);
  EXPECT_EQ(server.Count("chat.tlrecent"), 1);
}

TEST_F(ChatTest, HidesBattleLinesAndStartsOverInAnotherLegion) {
  // Keeps only the first demo line, which is a battle line, so that hiding such lines empties the
  // list.
  server.Edit([](Account& account) { account.State<ChatLog>().timeline.resize(1); });
  player.Tap("Chat");
  const std::string battle_line = "Our banner flies over the ford.";
  EXPECT_TRUE(InList(battle_line));
  player.Tap("Checkbox");
  EXPECT_FALSE(Settings().show_battle_message);
  EXPECT_FALSE(InList(battle_line));
  EXPECT_TRUE(player.Sees("Nobody has written yet."));
  player.Tap("Checkbox");
  EXPECT_FALSE(player.Sees("Nobody has written yet."));

  server.Edit([](Account& account) { account.lord.legion_id = "legion-2"; });
  Pull();
  // Going to the other tab and back shows the legion's list anew, now for the new legion.
  player.Tap("Channel");
  player.Tap("Legion");
  EXPECT_EQ(server.Last<MsgChatTlrecentRequest>().legion_id, "legion-2");
  EXPECT_TRUE(InList("You have joined your legion's chat."));
  EXPECT_FALSE(InList(battle_line));
}

TEST_F(ChatTest, AReplayButtonAsksForItsOwnReportAndARefusalLeavesThePanelUsable) {
  player.Tap("Chat");
  SayInLegion(1, 3);  // They move the buttons.
  Pull();
  server.Break("report.replaybattle", Fault::Refuse("Too old."));
  player.TapBeside("Replay", "The siege of the keep");
  // The lines added above have shifted the rows, so a button tied to its old place would send
  // another link.
  EXPECT_EQ(server.Last<MsgReportReplaybattleRequest>().link_id, "SIEGE");
  // The viewpoint is handed over although the server refuses the replay.
  EXPECT_EQ(Game().handover.replay_viewpoint, Game().lord().name);
  player.Wait(5s);
  player.Tap("Close");
  EXPECT_FALSE(player.Sees("Send"));
}

}  // namespace
