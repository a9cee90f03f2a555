#include <gtest/gtest.h>

#include "Common/Models/GameController.h"
#include "World/RaidWindow.h"
#include "World/VisitorFindWindow.h"
#include "standins/server/Catalogue.h"
#include "support/Stage.h"

namespace {

constexpr int kZ = 10;
constexpr char kFull[] = "The elite invader has come!";
constexpr char kHurt[] = "The elite invader is already wounded.";

MsgDevan Invader(int hp, int hero_count) {
  MsgDevan devan;
  devan.name = "Grimtusk";
  devan.hp_max = 9000;
  devan.hp = hp;
  const char* cards[] = {"GARRICK", "NERYS", "KAEL"};
  for (int i = 0; i < hero_count; ++i) devan.heroes.push_back(standins::MakeHero(cards[i], 30));
  return devan;
}

MsgPioneerGain Gain(std::string kind) {
  MsgPioneerGain gain;
  gain.type_spawn_gain = std::move(kind);
  gain.gain_amount = 15;
  gain.message = "Scouts report what they found in the ruins.";
  gain.visitor.dev_rank = "C";
  gain.visitor.type_card_grade_max = "EPIC";
  gain.visitor.leaves_in = 5400;
  return gain;
}

class FieldRewardWindowsTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
  }

  void WaitForTheEnd() {
    player.WaitUntil("the window's end", [this] { return open_windows() == 0; });
  }

  int Stars() const { return std::ssize(player.FindAll("city_visitor:1:0")); }
};

TEST_F(FieldRewardWindowsTest, TheInvadersTextTellsAWoundedOneApartAndNeedsHeroes) {
  const struct {
    MsgDevan devan;
    const char* text;
  } kCases[] = {{Invader(9000, 3), kFull}, {Invader(8999, 2), kHurt}, {Invader(9000, 0), nullptr}};
  const MsgPioneerGain gain = Gain("DEVAN_ELITE_MEDAL");
  for (const auto& c : kCases) {
    OpenAndKeep<RaidWindow>(&scene(), c.devan, &gain, kZ);
    player.WaitFor("An Elite Invader");
    EXPECT_EQ(player.Sees(kFull), c.text == kFull);
    EXPECT_EQ(player.Sees(kHurt), c.text == kHurt);
    // The medals' count stands 420 right of the frame's left, its top 722 below the frame's top,
    // level with the medal's middle.
    const auto medals = player.Find("+15");
    ASSERT_TRUE(medals);
    const std::vector<support::Seen> medal = player.FindAll("Menu_Common:24:0");
    ASSERT_FALSE(medal.empty());
    EXPECT_NEAR(medals->bounds.x, 10 + 420, 1);
    EXPECT_NEAR(medal.front().bounds.Center().y, medals->bounds.Center().y, 4);
    if (c.text == kFull) player.Screenshot("field-reward-raid");
    player.Tap("Explore On");
    WaitForTheEnd();
  }
}

TEST_F(FieldRewardWindowsTest, TheRaidIsBarredWhileItsButtonIsLockedAndOpensOtherwise) {
  Game().lord().buttons.resize(6);
  Game().lord().buttons[5].is_locked = true;
  const MsgDevan devan = Invader(9000, 3);
  OpenAndKeep<RaidWindow>(&scene(), devan, nullptr, kZ);
  player.Tap("To the Raid");
  player.WaitFor("The legion's raid opens at a higher lord level.");
  player.Tap("OK");
  player.WaitUntilGone("The legion's raid opens at a higher lord level.");
  EXPECT_EQ(server.Count("legion.raidinfo"), 0);

  Game().lord().buttons[5].is_locked = false;
  player.Tap("To the Raid");
  player.WaitUntil("the raid's page", [this] { return server.Count("legion.raidinfo") > 0; });
  player.Settle();
  EXPECT_EQ(open_windows(), 1);  // Until the raid's window has closed.
  player.PressBack();
  WaitForTheEnd();
}

TEST_F(FieldRewardWindowsTest, AVisitorShowsItsRankAndItsBestGradeAsStars) {
  EXPECT_EQ(VisitorRankFrame("A"), 0);
  EXPECT_EQ(VisitorRankFrame("F"), 5);
  EXPECT_EQ(VisitorRankFrame("G"), 0);
  const struct {
    const char* grade;
    int stars;
  } kCases[] = {{"EPIC", 4}, {"LEGEND", 5}, {"NORMAL", 1}, {"MYTHIC", 1}};
  for (const auto& c : kCases) {
    MsgPioneerGain gain = Gain("VISITOR_TOLMERO");
    gain.visitor.type_card_grade_max = c.grade;
    OpenAndKeep<VisitorFindWindow>(&scene(), "1903", gain, kZ);
    player.WaitFor("Tolmero the Trader");
    EXPECT_EQ(Stars(), c.stars) << c.grade;
    // The title left of the middle; the rank's and the best hero's words over their marks; the
    // grade's name one star's step after the last star.
    EXPECT_NEAR(player.Find("A Visitor Comes to Your City")->bounds.Center().x, 330, 1);
    EXPECT_NEAR(player.Find("Rank of the visitor")->bounds.Center().x, 10 + 490, 1);
    EXPECT_NEAR(player.Find("Best hero")->bounds.Center().x, 10 + 480, 1);
    EXPECT_NEAR(player.FindAll(c.grade).back().bounds.x, 10 + 430 + (c.stars + 1) * 20, 2)
        << c.grade;
    if (c.stars == 4) player.Screenshot("field-reward-visitor");
    player.PressBack();
    WaitForTheEnd();
  }
}

TEST_F(FieldRewardWindowsTest, APictureKeyThatLeavesItsFolderShowsTheNotFoundPicture) {
  for (const char* key : {"../Common/city", "Land/COAST_01", "1903"}) {
    OpenAndKeep<VisitorFindWindow>(&scene(), key, Gain("VISITOR_THIEFGUILD"), kZ);
    player.WaitFor("The Thieves' Guild");
    EXPECT_EQ(player.Sees("Common/NotFound.png"), key != std::string_view("1903")) << key;
    player.PressBack();
    WaitForTheEnd();
  }
}

TEST_F(FieldRewardWindowsTest, GoingToTheCitySetsItsTargetAndLeavesForIt) {
  OpenAndKeep<VisitorFindWindow>(&scene(), "1903", Gain("VISITOR_TOLMERO"), kZ);
  player.Tap("To the City");
  player.WaitUntil("the city's target",
                   [] { return Game().IsNowGameTargetType(game_target::kCity); });
  player.WaitUntil("the city", [this] { return !HasScene(); });
}

}  // namespace
