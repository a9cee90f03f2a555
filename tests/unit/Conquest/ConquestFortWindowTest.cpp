#include "Conquest/ConquestFortWindow.h"
#include "standins/server/Account.h"
#include "standins/server/services/Conquest.h"
#include "support/DrawnRecord.h"
#include "support/Stage.h"

namespace {

using standins::Fault;

class ConquestFortWindowTest : public support::Stage {
 protected:
  MsgCtf ctf_;  // The map's record, which outlives its windows.
};

// Without its fort the window has nothing to show and closes before it was seen: refused, after the
// server's message; not got through, after the network failure popup rather than on the way back to
// the title.
TEST_F(ConquestFortWindowTest, AFortRefusedOrLostClosesTheWindowUnseen) {
  SignIn();
  standins::Account account = server.account();
  ctf_ = standins::ConquestRecord(account);
  const struct {
    Fault fault;
    const char* told;
    const char* dismiss;  // What the player taps to close the message.
  } cases[] = {
      {Fault::Refuse("The fort is shrouded."), "The fort is shrouded.", "The fort is shrouded."},
      {Fault::Drop(), "The server could not be reached.", "OK"}};
  for (const auto& one : cases) {
    SCOPED_TRACE(one.told);
    server.Break("legion.ctffort", one.fault);
    Open<ConquestFortWindow>("F02", ctf_, &scene(), 10);
    player.WaitFor(one.told);
    player.WaitUntil("the window to close", [&] { return open_windows() == 0; });
    EXPECT_FALSE(player.Sees("Returning to the title screen."));
    player.Tap(one.dismiss);
    player.WaitUntilGone(one.told);
  }
  Open<ConquestFortWindow>("F02", ctf_, &scene(), 10);
  player.WaitUntil("the fort", [&] { return server.Count("legion.ctffort") == 3; });
  player.Settle();
  EXPECT_EQ(open_windows(), 1);
}

// A free slot shows the morale that a party costs above its caption; the helps and the siege gauge
// stand on the screen's x's, and both sides' siege levels 202 below the frame's top.
TEST_F(ConquestFortWindowTest, TheFortsPricesHelpsAndLevelsStandWhereTheWindowPlacesThem) {
  SignIn();
  server.Edit([](standins::Account& account) {
    standins::StationParty(account, standins::FindFort(account, "F05"), 1,
                           {account.heroes.front().id}, {0});
  });
  standins::Account account = server.account();
  ctf_ = standins::ConquestRecord(account);
  Open<ConquestFortWindow>("F05", ctf_, &scene(), 10);
  player.WaitFor("Withdraw");
  player.Settle();
  const std::vector<support::DrawnNode> nodes = support::DrawnNodes();
  const auto number = [](const support::DrawnNode& node, const char* column) {
    return std::stof(node.at(column));
  };
  const support::DrawnFrameQuery shown{.match = support::SourceMatch::Within, .shown_only = true};
  const auto dialog = support::DrawnFrames("Window_Common:66:0", shown);
  ASSERT_FALSE(dialog.empty());
  const float left = number(dialog.front(), "left");
  const float top = number(dialog.front(), "top");

  int prices = 0;
  for (const support::DrawnNode& node :
       support::DrawnFrames("Window_Common:0:1", {.shown_only = true})) {
    ++prices;
    EXPECT_EQ(node.at("at_x"), "0.0");
    EXPECT_EQ(node.at("at_y"), "-20.0");
    for (const support::DrawnNode& caption : nodes) {
      if (caption.at("parent") == node.at("parent") && caption.at("text_key") == "ARRANGEMENT") {
        EXPECT_GE(number(caption, "top"), number(node, "top") + number(node, "height"));
      }
    }
  }
  EXPECT_GT(prices, 0);  // The free slots of the player's side.

  const auto helps = support::DrawnFrames("Menu_Common:32:0", shown);
  ASSERT_EQ(helps.size(), 2u);
  for (const support::DrawnNode& help : helps) EXPECT_FLOAT_EQ(number(help, "x"), 645);
  const auto gauge = support::DrawnFrames("reward_popup:3:0", shown);
  ASSERT_FALSE(gauge.empty());
  EXPECT_FLOAT_EQ(number(gauge.front(), "left"), 270);
  int levels = 0;
  for (const support::DrawnNode& node : nodes) {
    if (!node.at("text").starts_with("Siege Lv.")) continue;
    ++levels;
    EXPECT_FLOAT_EQ(number(node, "x"), left + (levels == 1 ? 190 : 512));
    EXPECT_FLOAT_EQ(number(node, "y"), top + 202);
    EXPECT_EQ(node.at("font_size"), "21.0");
  }
  EXPECT_EQ(levels, 2);
}

}  // namespace
