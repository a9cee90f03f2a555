/*
 * Plays the camp window the way a player would: it taps buttons, waits for words on the screen,
 * then compares the client's records with the requests that reached the test server. The fixture
 * puts a party of own and lent heroes into the account before signing in, and the window tests
 * open the camp on that party. Breaking camp goes through a question whose OK sends the recall,
 * with one request for a field and another for a dungeon. The order of the rows is also checked
 * directly through CampRows, without a window.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "World/CampWindow.h"
#include "messages/LandMessages.h"
#include "standins/server/Catalogue.h"
#include "support/Stage.h"

namespace {

constexpr int kZ = 10;
constexpr char kField[] = "ford";

class CampWindowTest : public support::Stage {
 protected:
  // A party on the ford of two of the lord's heroes, the first short of troops, and a hero lent
  // by Vesna between them.
  void SetUp() override {
    Stage::SetUp();
    server.Edit([this](standins::Account& account) {
      MsgHero lent = standins::MakeHero("FREYA", 20);
      lent.id = "lent-freya";
      lent.lord_name = "Vesna";
      account.supporters.push_back(lent);
      // This reference holds only while heroes does not grow, since a vector that reallocates
      // would leave it dangling.
      MsgHero& first = account.heroes.at(0);
      first.unit_count = first.unit_max / 2;
      own_ = {first.name, account.heroes.at(1).name};
      MsgParty& party = account.parties.emplace_back();
      party.area_name = party.field_id = kField;
      // The lent hero takes index 1 so that moving it to the head is visible; the tests count on
      // the lord's own heroes being at 0 and 2.
      party.hero_ids = {first.id, lent.id, account.heroes.at(1).id};
    });
    // Signing in follows the edit because the tests look this party up in the client through
    // GetParty.
    SignIn();
  }

  // A null dungeon opens the camp of a field. Callers read escaped() after the window has closed,
  // so the returned camp must outlive its closing.
  CampWindow& OpenCamp(const MsgDungeon* dungeon = nullptr) {
    CampWindow& camp = OpenAndKeep<CampWindow>(kField, dungeon, &scene(), kZ);
    player.WaitFor("Break Camp");
    return camp;
  }

  std::vector<std::string> own_;
};

TEST_F(CampWindowTest, ALentHeroHeadsTheRowsAndOnlyFiveKnownSlotsAreShown) {
  const MsgParty& party = *GetParty(kField);
  const std::string a = party.hero_ids[0], lent = party.hero_ids[1], b = party.hero_ids[2];
  const auto rows = [](std::vector<std::string> ids) {
    std::vector<std::pair<std::string, bool>> placed;
    for (const CampRow& row : CampRows(ids)) {
      // Before each insertion the size of placed is the number the row should carry, so rows must
      // run 0, 1, 2 without a gap.
      EXPECT_EQ(row.row, std::ssize(placed));
      placed.emplace_back(row.hero_id, row.supporter);
    }
    return placed;
  };
  using Rows = std::vector<std::pair<std::string, bool>>;
  EXPECT_EQ(rows({a, lent, b}), (Rows{{lent, true}, {a, false}, {b, false}}));
  // An unknown id leaves no hole: b, third in the party, gets row 1.
  EXPECT_EQ(rows({a, "gone", b}), (Rows{{a, false}, {b, false}}));
  // The limit counts slots and not heroes found: five unknown ids use it up, so the known hero in
  // sixth place is left out.
  EXPECT_EQ(rows({"x1", "x2", "x3", "x4", "x5", a}), Rows{});
  EXPECT_EQ(rows({}), Rows{});
}

TEST_F(CampWindowTest, EscapingRecallsTheFieldsPartyAndSendsTheLentHeroHome) {
  CampWindow& camp = OpenCamp();
  EXPECT_TRUE(player.Sees("(Vesna)"));
  EXPECT_TRUE(player.Sees(own_[0]));
  player.Screenshot("camp-field");
  player.Tap("Break Camp");
  player.WaitFor("The party will leave the field");
  player.Settle();
  const engine::Rect question = player.Find("The party will leave the field")->bounds;
  EXPECT_NEAR(question.x + question.width / 2, kScreenWidth / 2, 1);  // Centred.
  player.Screenshot("camp-escape-question");
  player.Tap("OK");
  player.WaitUntil("the camp closed", [this] { return open_windows() == 0; });

  EXPECT_TRUE(camp.escaped());
  EXPECT_EQ(server.Last<MsgLandRecallRequest>().field_id, kField);
  EXPECT_EQ(GetParty(kField), nullptr);
  EXPECT_EQ(Game().GetSupporterHero("lent-freya"), nullptr);
  EXPECT_TRUE(server.account().parties.empty());
}

// A row's lines: the name 20 below the row's top at its full size, the level 27 below it, the
// troops' maximum 76 below.
TEST_F(CampWindowTest, AHerosRowHasItsNameLevelAndTroopsOnTheirLines) {
  OpenCamp();
  const HeroModel& hero = *Game().GetHero(GetParty(kField)->hero_ids[2]);
  const auto name = player.Find(hero.name);
  const auto level = player.Find(fmt::format("Lv.{} /{}", hero.level, hero.level_max));
  const auto most = player.Find(fmt::format("/ {}", hero.unit_max));
  ASSERT_TRUE(name && level && most);
  EXPECT_EQ(level->bounds.y - name->bounds.y, 27);
  // From the row's top the name is at 20 and the maximum at 76, hence 56 between them.
  EXPECT_EQ(most->bounds.y - name->bounds.y, 56);
  EXPECT_GE(name->bounds.height, level->bounds.height);  // Not shrunk below size 23.
}

TEST_F(CampWindowTest, StayingInCampSendsNothing) {
  const std::vector<std::function<void()>> kWaysToStay = {
      [this] { player.Tap("Carry On"); },
      [this] { player.PressBack(); },
      [this] {
        player.Tap("Break Camp");
        player.Tap("Cancel");
        player.WaitUntilGone("The party will leave the field");
        player.Tap("Carry On");  // Still open, and taking taps.
      },
  };
  for (const auto& stay : kWaysToStay) {
    // The same party serves all three rounds, which works because staying leaves it on the field.
    CampWindow& camp = OpenCamp();
    stay();
    player.WaitUntil("the camp closed", [this] { return open_windows() == 0; });
    EXPECT_FALSE(camp.escaped());
  }
  EXPECT_EQ(server.Count<MsgLandRecallRequest>(), 0);
}

TEST_F(CampWindowTest, ARefusedRecallLeavesThePartyAndTheWindowAsTheyWere) {
  // The refusal is spent on one recall: the second attempt below goes through without any repair.
  server.Break("land.recall", standins::Fault::Refuse("The party is fighting."));
  CampWindow& camp = OpenCamp();
  player.Tap("Break Camp");
  player.Tap("OK");
  player.WaitFor("The party is fighting.");
  player.WaitUntilGone("The party is fighting.");
  EXPECT_NE(GetParty(kField), nullptr);

  player.Tap("Break Camp");
  player.Tap("OK");
  player.WaitUntil("the camp closed", [this] { return open_windows() == 0; });
  EXPECT_TRUE(camp.escaped());
}

TEST_F(CampWindowTest, ADungeonPartyKeepsItsSlotsAndIsWarnedOfTheFloorsReward) {
  MsgDungeon floor;
  // The floor carries the same id as the field, so the fixture's party counts as the one in this
  // dungeon.
  floor.dungeon_id = kField;
  floor.resource_rewards.emplace_back().value = 4200;
  CampWindow& camp = OpenCamp(&floor);
  EXPECT_TRUE(player.Sees(own_[1]));
  EXPECT_FALSE(player.Sees("(Vesna)"));  // A lent hero's slot stays empty.
  player.Screenshot("camp-dungeon");
  player.Tap("Break Camp");
  player.WaitFor("4,200");
  EXPECT_TRUE(player.Sees("with the floor's reward"));
  player.Screenshot("camp-dungeon-question");
  player.Tap("OK");
  player.WaitUntil("the camp closed", [this] { return open_windows() == 0; });
  EXPECT_TRUE(camp.escaped());
  EXPECT_EQ(server.Last<MsgLandDungeonrecallRequest>().dungeon_id, kField);
}

}  // namespace
