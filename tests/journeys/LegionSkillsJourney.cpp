// The legion's skill book from the legion's own page: a donation in the soul shop makes a passive
// skill's price affordable, the skill is raised, and an active skill is used.
#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneTags.h"
#include "Common/Util/StringFormat.h"
#include "engine/core/Director.h"
#include "menu/MenuNumbers.h"
#include "messages/LegionMessages.h"
#include "standins/server/services/LegionSkills.h"
#include "standins/server/services/WorldBoss.h"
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
  player.WaitFor("Bronze Seal x4 donated to the legion.");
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
  // The raise's gold leaves the top bar at once, and the skill tells its next level's bonus.
  EXPECT_EQ(Game().lord().gold, server.account().lord.gold);
  EXPECT_TRUE(player.SeesExactly(ChangeNumberToMenu(server.account().lord.gold)));
  player.Tap("Treasury");
  player.WaitFor("Bonus +15%");
  EXPECT_TRUE(player.SeesExactly("Bonus +10%"));
  player.PressBack();
  player.WaitUntilGone("Bonus +15%");

  player.Tap("Active");
  player.TapBeside("Select", "Rally");
  player.Tap("Use");
  player.WaitFor("The legion's skill is in force.");
  EXPECT_EQ(server.Last<MsgLegionActiveskillRequest>().skill_id, "SKILL8001");
  player.WaitUntilGone("Boss points spent");
  player.Tap("Close");
  player.WaitUntilGone("Rally");
}

// The skill that summons the world boss plays its battle, and the book is there again after it,
// with the boss points that the summons cost.
TEST_F(LegionSkillsJourney, TheSummonedWorldBossIsFoughtAndTheBookComesBack) {
  server.Edit([](standins::Account& account) {
    account.State<standins::LegionSkills>().seals["LEGION_SEAL_2"] = 2;
  });
  OpenSkills();
  EXPECT_TRUE(player.SeesExactly("1800 / 3000"));
  player.TapBeside("Select", "Summon the World Boss");
  player.WaitFor("Calls the dragon to the legion's lands.");
  player.Tap("Use");
  player.WaitUntil(
      "the battle",
      [&] {
        return SceneTag() == scene_tags::kBattle.scene && !engine::Director::Get().IsInTransition();
      },
      600);
  EXPECT_EQ(server.Last<MsgLegionActiveskillRequest>().skill_id, "SUMMON_WORLD_BOSS");
  player.WaitFor("Battle Result", kBattleFrames);  // Outlasts the canned report at its speed.
  player.WaitFrames(50);
  player.Screenshot("legion-skills-boss-result");
  // The dragon fought is the one that the legion hunts.
  const int level = server.account().State<standins::WorldBossLair>().boss.level;
  EXPECT_TRUE(player.Sees(StringFormat("Lv.%d", level)));
  EXPECT_FALSE(player.Sees("Vorgath"));
  player.Tap("Close");
  player.WaitFor("Summon the World Boss");
  player.Settle();
  EXPECT_FALSE(player.Sees("Calls the dragon to the legion's lands."));
  EXPECT_TRUE(player.SeesExactly("800 / 3000"));
  player.Screenshot("legion-skills-after-the-boss");
  player.Tap("Close");
  player.WaitUntilGone("Rally");

  // The legion's page keeps what the summons cost for the book's next opening.
  player.Tap("Skills");
  player.WaitFor("Rally");
  EXPECT_TRUE(player.SeesExactly("800 / 3000"));
  EXPECT_EQ(server.Count("legion.mylegion"), 1);
}

}  // namespace
