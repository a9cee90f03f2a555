#include <chrono>

#include "legion/LegionTargetView.h"
#include "legion/MemberWindow.h"
#include "legion/RaidHistoryWindow.h"
#include "messages/LegionMessages.h"
#include "standins/server/services/Battlefield.h"
#include "support/DrawnRecord.h"
#include "support/Sight.h"
#include "support/Stage.h"

namespace {

using namespace std::chrono_literals;

class LegionTargetViewTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
    // Kyra's peace shield outlasts the fortress by an hour.
    server.Edit([](standins::Account& account) {
      account.State<standins::Battlefield>().enemies[3].legion_member.peace_expires_in =
          4 * 60 * 60;
    });
    standins::Account account = server.account();
    const auto& field = account.State<standins::Battlefield>();
    pair_.legion = field.own;
    pair_.opp_legion = field.enemy;
    Open<LegionTargetView>(&scene(), nullptr, pair_, 10);
    player.WaitFor("Ashen Crows(5)");
  }

  MsgLegionPair pair_;
};

// The fortress falls to time while its attack button is held: the page is built again without it,
// and the lords' list takes taps at once.
TEST_F(LegionTargetViewTest, TheFortressFallingUnderAFingerLeavesTheListWorking) {
  const auto attack = player.Find("Attack")->bounds.Center();
  player.TouchDown(attack);
  player.WaitFrames(2);
  clock.Advance(3h);
  player.WaitFor("Practice");
  player.TouchUp(attack);
  player.Settle();
  EXPECT_EQ(server.Count("legion.fortress"), 0);

  player.Tap("Practice");
  player.WaitFor("this is a practice battle");
}

// A peace shield that ends while a question stands is not forgotten: the list comes again once the
// question has been answered.
TEST_F(LegionTargetViewTest, APeaceEndingUnderAQuestionReloadsTheListOnceItIsAnswered) {
  clock.Advance(3h);
  player.WaitFor("Practice");
  player.Settle();
  // The shield's row, first built now, counts its hour from the reply three hours ago.
  EXPECT_TRUE(player.Sees("Peace shield"));
  EXPECT_FALSE(player.Sees("3h"));
  const int loads = server.Count("legion.opplegionmember");
  player.Tap("Practice");
  player.WaitFor("this is a practice battle");
  clock.Advance(2h);
  player.Settle();
  EXPECT_EQ(server.Count("legion.opplegionmember"), loads);

  player.Tap("Cancel");
  player.WaitUntil("the list again",
                   [&] { return server.Count("legion.opplegionmember") == loads + 1; });
}

// A lord's row: the card's face at (97, 10) on the plate at three quarters, "Lv." at (223, 22); a
// reconnoitre button at (352, row y + 92) that gives way to the gold (menu 0/1) and the food (0/0)
// at (223, 52) and (223, 82).
TEST_F(LegionTargetViewTest, ALordsRowStandsWhereTheListPlacesItAndShowsWhatWasFound) {
  const auto plate_of = [](const std::vector<support::DrawnNode>& rows, const std::string& id) {
    for (const support::DrawnNode& row : rows) {
      if (row.at("id") == id) return row;
    }
    return support::DrawnNode{};
  };
  std::vector<support::DrawnNode> rows = support::DrawnNodes();
  int faces = 0;
  for (const support::DrawnNode& row : rows) {
    if (!row.at("source").starts_with("Card_Common:2:") || row.at("kind") != "frame") continue;
    const support::DrawnNode plate = plate_of(rows, row.at("parent"));
    if (plate.empty() || !plate.at("source").starts_with("Legion_Common:21:0")) continue;
    ++faces;
    EXPECT_EQ(row.at("at_x"), "97.0");
    EXPECT_EQ(row.at("at_y"), "10.0");
    EXPECT_EQ(row.at("scale_x"), "0.750");
    EXPECT_EQ(plate.at("at_y"), "10.0") << "the plate, 10 below its row's top";
  }
  EXPECT_GT(faces, 0);

  const auto recon = player.Find("5,800");
  ASSERT_TRUE(recon);
  player.TapAt(recon->bounds.Center());
  player.WaitUntilGone("5,800");
  rows = support::DrawnNodes();
  int found = 0;
  for (const support::DrawnNode& row : rows) {
    const std::string source = "|" + row.at("source") + "|";
    if (row.at("kind") != "frame" || (source.find("|Menu_Common:0:1|") == std::string::npos &&
                                      source.find("|Menu_Common:0:0|") == std::string::npos))
      continue;
    ++found;
    EXPECT_EQ(row.at("at_x"), "223.0");
  }
  EXPECT_EQ(found, 2) << "the gold and the food found";
}

// The legion's members, as the hub lists them: each plate 10 below its row's top, its rank badge
// at (49, 51) on it.
class BattlefieldListsTest : public support::Stage {};

TEST_F(BattlefieldListsTest, EachMembersPlateAndBadgeStandWhereTheListPlacesThem) {
  SignIn();
  standins::Account account = server.account();
  const MsgLegion legion = account.State<standins::Battlefield>().own;
  Open<MemberWindow>(&scene(), nullptr, legion, true, 10);
  player.WaitFor("Aldwyn");
  const std::vector<support::DrawnNode> rows = support::DrawnNodes();
  int plates = 0, badges = 0;
  for (const support::DrawnNode& row : rows) {
    if (row.at("kind") != "frame") continue;
    if (row.at("source").find("Legion_Common:21:0") != std::string::npos) {
      ++plates;
      EXPECT_EQ(row.at("at_y"), "10.0");
    }
    if (row.at("source").starts_with("Legion_Common:22:")) {
      ++badges;
      EXPECT_EQ(row.at("at_x"), "49.0");
      EXPECT_EQ(row.at("at_y"), "51.0");
    }
  }
  EXPECT_GT(plates, 0);
  EXPECT_EQ(badges, plates);
}

// A raid log line's mark: the attack's icon centred 52 into its line, the words of a discovery or a
// last hit with their top at 42.
TEST_F(BattlefieldListsTest, ARaidLinesMarkStandsInTheLinesMarkBand) {
  SignIn();
  standins::Account account = server.account();
  const auto& field = account.State<standins::Battlefield>();
  Open<RaidHistoryWindow>(&scene(), field.own.id, field.elite.histories, "GOOD", 10);
  player.WaitFor("History");
  int icons = 0;
  for (const support::DrawnNode& row : support::DrawnNodes()) {
    const std::string source = "|" + row.at("source") + "|";
    if (row.at("kind") != "frame" || (source.find("|Menu_Common:0:9|") == std::string::npos &&
                                      source.find("|Menu_Common:0:10|") == std::string::npos))
      continue;
    ++icons;
    EXPECT_EQ(row.at("at_y"), "52.0");
  }
  EXPECT_GT(icons, 0);
}

}  // namespace
