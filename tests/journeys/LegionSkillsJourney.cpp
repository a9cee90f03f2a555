// The legion's skill book from the legion's own page: a donation in the soul shop makes a passive
// skill's price affordable, the skill is raised, and an active skill is used.
#include <algorithm>

#include "messages/LegionMessages.h"
#include "support/CityJourney.h"

namespace {

class LegionSkillsJourney : public support::CityJourney {
 protected:
  void OpenSkills() {
    player.Tap("Legion");
    player.WaitFor("My Legion");
    player.Settle();
    player.Tap("Skills");
    player.WaitFor("Rally");
    player.Settle();
  }
  // Of the buttons with this caption, the lowest on the screen: a sub-window's own lies below the
  // rows behind it.
  void TapLowest(std::string_view name) {
    player.WaitFor(name);
    const auto seen = player.FindAll(name);
    const auto lowest = std::ranges::max(
        seen, {}, [](const auto& one) { return std::pair(one.bounds.y, one.bounds.x); });
    player.TapAt(lowest.bounds.Center());
  }
};

TEST_F(LegionSkillsJourney, ADonationPaysForAPassiveSkillAndAnActiveSkillIsUsed) {
  OpenSkills();
  EXPECT_EQ(server.Count("legion.skill"), 1);
  player.Screenshot("legion-skills-journey-active");

  player.Tap("Soul Shop");
  player.WaitFor("Bronze Seal");
  EXPECT_EQ(server.Count("legion.soulshop"), 1);
  const auto donate = player.FindAll("Donate");
  const auto souls = std::ranges::min(
      donate, {}, [](const auto& one) { return std::pair(one.bounds.y, -one.bounds.x); });
  player.TapAt(souls.bounds.Center());
  TapLowest("Donate");
  player.Tap("Donate 4");  // Five for the passive skill, two left for the active one.
  player.Tap("OK");
  player.WaitFor("You donated for Bronze Seal x4.");
  EXPECT_EQ(server.Last<MsgLegionBuysealRequest>().item_count, 4);
  player.WaitUntilGone("The price");

  player.Tap("Passive");
  player.Tap("Treasury");
  player.WaitFor("Raise");
  player.Tap("Raise");
  player.WaitFor("Treasury Lv.2 reached!");
  EXPECT_EQ(server.Last<MsgLegionSkillupRequest>().skill_id, "LSKILL01");
  player.WaitUntilGone("Raise");
  EXPECT_TRUE(player.Sees("2 / 5"));

  player.Tap("Active");
  player.TapBeside("Select", "Rally");
  player.Tap("Use");
  player.WaitFor("The legion's skill is in force.");
  EXPECT_EQ(server.Last<MsgLegionActiveskillRequest>().skill_id, "SKILL8001");
  player.WaitUntilGone("Boss points spent");
  player.Tap("Close");
  player.WaitUntilGone("Rally");
}

}  // namespace
