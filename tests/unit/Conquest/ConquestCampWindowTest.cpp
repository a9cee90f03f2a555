#include "Common/Models/GameController.h"
#include "Conquest/ConquestCampWindow.h"
#include "messages/LegionMessages.h"
#include "standins/server/Account.h"
#include "standins/server/services/Conquest.h"
#include "support/DrawnRecord.h"
#include "support/Stage.h"

namespace {

using standins::Account;

class ConquestCampWindowTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
  }

  // Two parties of the player's, in the second and the fifth fort.
  void StationTwoParties() {
    server.Edit([](Account& account) {
      const std::vector<MsgHero>& heroes = account.heroes;
      standins::StationParty(account, standins::FindFort(account, "F02"), 1,
                             {heroes[0].id, heroes[1].id}, {0, 1});
      standins::StationParty(account, standins::FindFort(account, "F05"), 2, {heroes[2].id}, {0});
    });
  }

  MsgCtf Record() {
    Account account = server.account();
    return standins::ConquestRecord(account);
  }
};

TEST_F(ConquestCampWindowTest, WithoutPartiesItSaysSo) {
  MsgCtf ctf = Record();
  auto& window = OpenAndKeep<ConquestCampWindow>(ctf, &scene(), 10);
  player.WaitFor("None of your parties stands in a fort.");
  // The event's own limit, which the map's camp button counts against too.
  ASSERT_EQ(ctf.my_party_count_max, 3);
  EXPECT_TRUE(player.Sees("0/3"));
  player.Tap("OK");
  player.WaitUntil("the window to close", [&] { return open_windows() == 0; });
  EXPECT_FALSE(window.parties_changed());
}

// A withdrawal renumbers the rest, counts one party less, and tells the map to draw its forts
// again.
TEST_F(ConquestCampWindowTest, AWithdrawnPartyLeavesTheListAndTheRecord) {
  StationTwoParties();
  MsgCtf ctf = Record();
  auto& window = OpenAndKeep<ConquestCampWindow>(ctf, &scene(), 10);
  player.WaitFor("1.Ashford");
  EXPECT_TRUE(player.Sees("2.Highkeep"));
  EXPECT_TRUE(player.Sees("2/3"));
  player.Screenshot("conquest-camp");
  player.TapBeside("Withdraw", "1.Ashford");
  player.WaitFor("Withdraw this party from its fort? Its heroes come home.");
  player.Tap("OK");
  player.WaitFor("1.Highkeep");
  EXPECT_TRUE(player.Sees("1/3"));
  EXPECT_EQ(server.Last<MsgLegionRetreatctfpartyRequest>().fort_id, "F02");
  EXPECT_EQ(server.Last<MsgLegionRetreatctfpartyRequest>().slot_id, 1);
  EXPECT_EQ(ctf.my_party_count, 1);
  player.Tap("OK");
  player.WaitUntil("the window to close", [&] { return open_windows() == 0; });
  EXPECT_TRUE(window.parties_changed());
}

// Outside the set-up the parties stay where they are; a refused list still lets the player out.
TEST_F(ConquestCampWindowTest, NoWithdrawalOutsideTheSetUpAndARefusedListStillCloses) {
  StationTwoParties();
  MsgCtf ctf = Record();
  ctf.battle_phase = "STANDBY";
  Open<ConquestCampWindow>(ctf, &scene(), 10);
  player.WaitFor("1.Ashford");
  EXPECT_FALSE(player.Sees("Withdraw"));
  player.PressBack();
  player.WaitUntil("the window to close", [&] { return open_windows() == 0; });

  server.Break("legion.ctfmyparty", standins::Fault::Refuse("The camp is being counted."));
  Open<ConquestCampWindow>(ctf, &scene(), 10);
  player.WaitFor("The camp is being counted.");
  player.WaitUntilGone("The camp is being counted.");
  player.Tap("OK");
  player.WaitUntil("the window to close", [&] { return open_windows() == 0; });
}

// A hero's row draws its level over its maximum and its units over theirs in the card's digits:
// the level from (160, 36) with the name after it, the units ending at (580, 78), the count red
// while the party is short of men.
TEST_F(ConquestCampWindowTest, AHerosLevelAndUnitsAreDrawnInTheCardsDigits) {
  server.Edit([](Account& account) {
    MsgHero& hero = account.heroes[0];
    hero.level = 27;
    hero.level_max = 40;
    hero.unit_max = 350;
    hero.unit_count = 120;
    standins::StationParty(account, standins::FindFort(account, "F02"), 1, {hero.id}, {0});
  });
  const std::string name = server.account().heroes[0].name;
  MsgCtf ctf = Record();
  Open<ConquestCampWindow>(ctf, &scene(), 10);
  player.WaitFor("1.Ashford");
  EXPECT_FALSE(player.Sees("Lv.27/40"));
  const std::vector<support::DrawnNode> nodes = support::DrawnNodes();
  const auto found = std::ranges::find_if(
      nodes, [&](const support::DrawnNode& node) { return node.at("text") == name; });
  ASSERT_NE(found, nodes.end());
  const support::DrawnNode& label = *found;
  // The glyphs on the row, left to right, by the line they stand on, with their colours.
  struct Glyph {
    char glyph;
    std::string color;
  };
  std::map<float, Glyph> level, units;
  float level_end = 0;
  std::map<std::string, std::string> tint;  // A digit's picture carries its colour.
  for (const support::DrawnNode& node : nodes) tint[node.at("parent")] = node.at("color");
  for (const support::DrawnNode& node : nodes) {
    const std::string& source = node.at("source");
    if (node.at("parent") != label.at("parent") || !source.starts_with("Card_Common:5:")) continue;
    const int frame = std::stoi(source.substr(std::string_view("Card_Common:5:").size()));
    const Glyph glyph{frame == 20 ? '/' : static_cast<char>('0' + frame), tint[node.at("id")]};
    const float x = std::stof(node.at("at_x"));
    const float end = x + std::stof(node.at("width"));
    if (node.at("at_y") == "36.0") {
      level[x] = glyph;
      level_end = std::max(level_end, end);
    } else if (node.at("at_y") == "78.0") {
      units[x] = glyph;
    }
  }
  const auto joined = [](const std::map<float, Glyph>& glyphs) {
    std::string text;
    for (const auto& [x, glyph] : glyphs) text += glyph.glyph;
    return text;
  };
  const auto colors = [](const std::map<float, Glyph>& glyphs) {
    std::string text;
    for (const auto& [x, glyph] : glyphs) text += glyph.color == "#ff0000" ? 'r' : '-';
    return text;
  };
  EXPECT_EQ(joined(level), "27/40");
  EXPECT_FLOAT_EQ(level.begin()->first, 160);
  EXPECT_GT(std::stof(label.at("at_x")), level_end);
  EXPECT_EQ(label.at("at_y"), "36.0");
  EXPECT_EQ(joined(units), "120/350");
  EXPECT_FLOAT_EQ(units.rbegin()->first + 14, 580);  // The digits advance 14 apart.
  EXPECT_EQ(colors(units), "rrr----");
}

}  // namespace
