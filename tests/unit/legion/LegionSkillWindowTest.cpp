#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "legion/LegionSkillWindow.h"
#include "legion/SealLogWindow.h"
#include "messages/LegionMessages.h"
#include "standins/server/services/Battlefield.h"
#include "standins/server/services/LegionSkills.h"
#include "support/DrawnRecord.h"
#include "support/Legibility.h"
#include "support/Stage.h"

namespace {

using standins::Account;

class LegionSkillWindowTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    server.Edit([](Account& account) { account.lord.is_leader = true; });
    SignIn();
    legion_ = server.account().State<standins::Battlefield>().own;
  }

  LegionSkillWindow& OpenBook() {
    auto& window = Open<LegionSkillWindow>(&scene(), legion_, 10);
    player.WaitFor("Rally");
    return window;
  }

  // Of the buttons with this caption, the one lowest on the screen, and of those the rightmost:
  // a sub-window's own button lies below the rows behind it.
  void TapLowest(std::string_view name) {
    player.WaitFor(name);
    const auto seen = player.FindAll(name);
    const auto lowest = std::ranges::max(
        seen, {}, [](const auto& one) { return std::pair(one.bounds.y, one.bounds.x); });
    player.TapAt(lowest.bounds.Center());
  }

  MsgLegion legion_;
};

TEST_F(LegionSkillWindowTest, ADonationMakesAPriceAffordableAndTheSkillIsRaised) {
  OpenBook();
  player.Tap("Passive");
  player.Tap("Treasury");  // Five bronze seals; the legion holds three.
  player.WaitFor("Raise");
  player.Tap("Raise");
  player.Settle();
  EXPECT_EQ(server.Count("legion.skillup"), 0);
  player.Tap("Close");
  player.WaitUntilGone("Raise");

  player.Tap("Soul Shop");
  player.WaitFor("Bronze Seal");
  EXPECT_EQ(server.Count("legion.soulshop"), 1);
  player.Screenshot("legion-skills-soul-shop");
  // The soul offer's button is the right one of the bronze row's two.
  const auto donate = player.FindAll("Donate");
  const auto souls = std::ranges::min(
      donate, {}, [](const auto& one) { return std::pair(one.bounds.y, -one.bounds.x); });
  player.TapAt(souls.bounds.Center());
  player.WaitFor("The price");
  player.Screenshot("legion-skills-donation");
  TapLowest("Donate");
  player.Tap("Donate 2");
  player.Tap("OK");
  player.WaitFor("Bronze Seal x2 donated to the legion.");
  EXPECT_EQ(server.Last<MsgLegionBuysealRequest>().item_id, "SHOP_BRONZE");
  EXPECT_EQ(server.Last<MsgLegionBuysealRequest>().item_count, 2);
  player.WaitUntilGone("The price");
  EXPECT_TRUE(player.Sees("held: 5"));

  // The donated stock reached the passive skill's price without another request.
  player.Tap("Passive");
  player.Tap("Treasury");
  player.WaitFor("Raise");
  player.Screenshot("legion-skills-raise");
  player.Tap("Raise");
  player.WaitFor("Treasury Lv.2 reached!");
  player.WaitUntilGone("Raise");
  EXPECT_EQ(server.Count("legion.skill"), 1);
  EXPECT_TRUE(player.Sees("2 / 5"));
}

TEST_F(LegionSkillWindowTest, AnActiveSkillIsUsedAndItsUsesGoDown) {
  OpenBook();
  player.Screenshot("legion-skills-active");
  player.TapBeside("Select", "Rally");
  player.WaitFor("Boss points spent");
  player.Screenshot("legion-skills-use");
  player.Tap("Use");
  player.WaitFor("The legion's skill is in force.");
  EXPECT_EQ(server.Last<MsgLegionActiveskillRequest>().skill_id, "SKILL8001");
  player.WaitUntilGone("Boss points spent");
  player.TapBeside("Select", "Rally");
  player.WaitFor("Uses today: 1 / 2 left");
}

TEST_F(LegionSkillWindowTest, AnOfferWithoutAPriceStillShowsItsRow) {
  server.EditReply<MsgLegionSoulshopResponse>(
      [](auto& reply) { reply.seal_items.front().costs.clear(); });
  OpenBook();
  player.Tap("Soul Shop");
  player.WaitFor("Silver Seal");
  EXPECT_EQ(player.FindAll("Donate").size(), 3u);
}

// A use of a skill or a donation whose call does not get through shows the network failure popup,
// not the way back to the title, and leaves its window where it was, to be tried again.
TEST_F(LegionSkillWindowTest, AUseOrADonationThatDoesNotGetThroughCanBeTriedAgain) {
  const struct {
    const char* method;
    std::function<void()> reach;  // To the window that sends the call.
    std::function<void()> send;
    const char* done;
  } cases[] = {
      {"legion.activeskill", [&] { player.TapBeside("Select", "Rally"); },
       [&] { player.Tap("Use"); }, "The legion's skill is in force."},
      {"legion.buyseal",
       [&] {
         player.Tap("Soul Shop");
         player.WaitFor("Bronze Seal");
         const auto donate = player.FindAll("Donate");
         const auto souls = std::ranges::min(
             donate, {}, [](const auto& one) { return std::pair(one.bounds.y, -one.bounds.x); });
         player.TapAt(souls.bounds.Center());
         player.WaitFor("The price");
       },
       [&] {
         TapLowest("Donate");
         player.Tap("Donate 2");
         player.Tap("OK");
       },
       "Bronze Seal x2 donated to the legion."},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.method);
    OpenBook();
    one.reach();
    player.Settle();
    server.Break(one.method, standins::Fault::Drop());
    one.send();
    player.WaitFor("The server could not be reached.");
    EXPECT_FALSE(player.Sees("Returning to the title screen."));
    player.Tap("OK");
    player.WaitUntilGone("The server could not be reached.");
    player.Settle();
    one.send();
    player.WaitFor(one.done);
    EXPECT_EQ(server.Count(one.method), 2);
    Restart();
    SignIn();
  }
}

TEST_F(LegionSkillWindowTest, ARefusedBookNeverOpens) {
  server.Break("legion.skill", standins::Fault::Refuse("The archive is closed."));
  Open<LegionSkillWindow>(&scene(), legion_, 10);
  player.WaitUntil("the end", [&] { return open_windows() == 0; });
  EXPECT_FALSE(player.Sees("Rally"));
}

// The boss points' gauge begins 370 across the screen, 300 below the frame's top; a skill's
// "SELECT" stands 515 into its row.
TEST_F(LegionSkillWindowTest, TheBossGaugeAndEachSelectButtonStandWhereTheBookPlacesThem) {
  OpenBook();
  const std::vector<support::DrawnNode> rows = support::DrawnNodes();
  float frame_top = 1e9;
  for (const support::DrawnNode& row : rows) {
    if (row.at("kind") == "picture" &&
        row.at("source").find("Window_Common:57:0") != std::string::npos)
      frame_top = std::min(frame_top, std::stof(row.at("top")));
  }
  int gauges = 0, selects = 0;
  for (const support::DrawnNode& row : rows) {
    if (row.at("kind") != "frame") continue;
    if (row.at("source") == "Legion_Common:36:0") {
      ++gauges;
      EXPECT_EQ(std::stof(row.at("left")), 370);
      EXPECT_EQ(std::stof(row.at("top")) + std::stof(row.at("height")) / 2 - frame_top, 300);
    }
    if (row.at("source").starts_with("Window_Common:75:20") &&
        rows[std::stoul(row.at("parent"))].at("class") != "engine::Layer") {
      ++selects;
      EXPECT_EQ(row.at("at_x"), "515.0");
    }
  }
  EXPECT_EQ(gauges, 1);
  EXPECT_GT(selects, 0);
}

// A band's rank stands on the ribbon across its top edge at (350, -11), its bonus at (330, 75);
// a donor's points read as the count followed by the points' word.
TEST_F(LegionSkillWindowTest, TheDonorsRankingTitlesEachBandOnItsTopEdge) {
  Account account = server.account();
  const auto& book = account.State<standins::LegionSkills>();
  MsgLegionSealdonaterankingResponse ranking;
  ranking.donaters = book.donors;
  ranking.peerages = book.peerages;
  Open<SealLogWindow>(&scene(), ranking, 10);
  player.WaitFor("Donors' Ranking");
  EXPECT_TRUE(player.Sees("420 pts"));
  const std::vector<support::DrawnNode> rows = support::DrawnNodes();
  int titled = 0;
  for (const support::DrawnNode& band : rows) {
    if (!band.at("source").starts_with("Window_Common:91:") || band.at("kind") != "frame" ||
        band.at("source") == "Window_Common:91:1")
      continue;
    std::vector<std::pair<float, float>> labels;
    for (const support::DrawnNode& child : rows) {
      if (child.at("parent") == band.at("id") && child.at("kind") == "label")
        labels.emplace_back(std::stof(child.at("at_x")), std::stof(child.at("at_y")));
    }
    ASSERT_EQ(labels.size(), 2u) << band.at("source");
    EXPECT_EQ(labels[0], std::pair(350.f, -11.f));
    EXPECT_EQ(labels[1], std::pair(330.f, 75.f));
    ++titled;
  }
  EXPECT_EQ(titled, 2);
}

}  // namespace

namespace {

// The passive tree's lettering reads on what it stands on: the current page's black caption on its
// tab, and on each node the black name and, below it, the white level.
TEST_F(LegionSkillWindowTest, ThePassiveTreesLetteringReadsOnItsTabAndNodes) {
  OpenBook();
  player.Tap("Passive");
  player.WaitFor("Treasury");
  player.Settle();
  const std::vector<support::Seen> screen = support::Look();
  // A locked node is veiled whole, lettering and all.
  const auto locked = [&](const support::Seen& node) {
    return std::ranges::any_of(screen, [&](const support::Seen& lock) {
      return lock.source.starts_with("Window_Common:83:7") &&
             std::abs(lock.bounds.x - node.bounds.x) < 2 &&
             std::abs(lock.bounds.y - node.bounds.y) < 2;
    });
  };
  int tabs = 0, nodes = 0;
  for (const support::Seen& seen : screen) {
    const float left = seen.bounds.x, top = seen.bounds.y;
    if (seen.source.starts_with("Window_Common:47:0")) {
      ++tabs;
      const engine::Color face = support::ColourAt(phone, {left + 8, top + seen.bounds.height / 2});
      EXPECT_GE(support::Contrast(face, engine::kBlack), 4.5f) << "the current page's tab";
    }
    if (seen.source.starts_with("Window_Common:83:1") && seen.bounds.height > 160 &&
        !locked(seen)) {
      ++nodes;
      // Measured from the node's top-left corner: the name's line and the level's, left of their
      // centred texts.
      const engine::Color name = support::ColourAt(phone, {left + 14, top + 125});
      const engine::Color level = support::ColourAt(phone, {left + 14, top + 152});
      EXPECT_GE(support::Contrast(name, engine::kBlack), 4.5f) << "a node's name";
      EXPECT_GE(support::Contrast(level, engine::kWhite), 4.5f) << "a node's level";
    }
  }
  EXPECT_EQ(tabs, 1);
  EXPECT_GT(nodes, 0);
}

}  // namespace
