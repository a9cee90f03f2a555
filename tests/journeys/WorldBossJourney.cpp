// The world boss as a member hunts it from the battlefield: a part chosen and attacked, the cool
// time after the battle bought off with runes, and the rankings paged.
#include "Common/Models/GameController.h"
#include "Common/Util/StringFormat.h"
#include "animation/SZ_Math.h"
#include "messages/RankingMessages.h"
#include "messages/WorldbossMessages.h"
#include "standins/server/Ladder.h"
#include "standins/server/services/WorldBoss.h"
#include "support/CityJourney.h"
#include "support/DrawnRecord.h"

namespace {

using standins::Account;
using standins::WorldBossLair;

// The hunters by their damage from the top, the player among them, as the server ranks them.
std::vector<std::string> TopHunters(Account account) {
  const WorldBossLair& lair = account.State<WorldBossLair>();
  std::vector<std::string> names = {
      StringFormat("Lv.%d %s", account.lord.level, account.lord.name.c_str())};
  std::vector<int64_t> damage = {lair.damage};
  for (const WorldBossLair::Hunter& hunter : lair.hunters) {
    names.push_back(StringFormat("Lv.%d %s", hunter.lord.level, hunter.lord.name.c_str()));
    damage.push_back(hunter.damage);
  }
  std::vector<std::string> top;
  for (const auto [entry, rank] : standins::Ladder(damage).Page(1, 20, 0)) {
    top.push_back(names[entry]);
  }
  return top;
}

class WorldBossJourney : public support::CityJourney {
 protected:
  // The part's Attack, then the party picker's, up to the battle's result.
  void AttackAndWaitForTheResult() {
    player.Tap("Attack");
    player.WaitFor("Auto");
    player.Tap("Attack");
    player.WaitFor("Battle Result", kBattleFrames);
  }

  void OpenWorldBoss() {
    player.Tap("Battlefield");
    player.WaitFor("Running events");
    player.Drag({360, 900}, {360, 300});
    player.Settle();
    player.TapBeside("Enter", "World Boss");
    player.WaitFor("Choose a part to attack");
    player.Settle();
  }
};

TEST_F(WorldBossJourney, APartIsAttackedAndTheCoolTimeAfterItBoughtOff) {
  OpenWorldBoss();
  player.Screenshot("worldboss-boss");
  EXPECT_TRUE(player.Sees("Lv.45 Head"));
  const auto hp_of = [&](int part) {
    return server.account().State<WorldBossLair>().boss.parts.at(part).heroes.at(0).hp_64;
  };
  EXPECT_TRUE(player.Sees(std::to_string(hp_of(0)))) << "hit points beyond 32 bits";
  player.TapBeside("Boss part", "Wings");
  player.WaitFor("Lv.45 Wings");
  EXPECT_EQ(server.Count("worldboss.info"), 1) << "a part is chosen without asking";
  const int64_t wings = hp_of(1);
  EXPECT_TRUE(player.Sees(std::to_string(wings)));

  // Each attack button names the morale it costs, and the attack costs that much.
  const auto shown_cost = [](int morale) {
    return support::DrawnFrames(StringFormat("Window_Common:50:%d", 7 + morale),
                                {.shown_only = true})
        .size();
  };
  EXPECT_EQ(shown_cost(1), 1u) << "the attack's";
  EXPECT_EQ(shown_cost(4), 1u) << "the all-out attack's";
  const MsgLord before = server.account().lord;
  ASSERT_GE(before.morale, 1);
  AttackAndWaitForTheResult();
  EXPECT_EQ(server.Last<MsgWorldbossBattleRequest>().part_id, "WING");
  player.WaitFrames(50);
  player.Screenshot("worldboss-battle-result");
  // The part fought loses what one attack takes, and the attack's gold and food are paid.
  EXPECT_TRUE(player.Sees("Lv.45 Wings"));
  EXPECT_EQ(Fighters(false), Sent(server.Last<MsgWorldbossBattleRequest>()));
  EXPECT_TRUE(player.Sees("420,000,000"));
  EXPECT_EQ(Game().lord().gold, before.gold + 5000);
  EXPECT_EQ(Game().lord().food, before.food + 3000);
  EXPECT_EQ(Game().lord().gold, server.account().lord.gold);
  EXPECT_EQ(Game().lord().morale, before.morale - 1);
  EXPECT_EQ(server.account().lord.morale, before.morale - 1);
  // The result counts the part's hit points down from those the window showed.
  std::string left = std::to_string(wings - WorldBossLair::kBlow);
  for (auto at = std::ssize(left) - 3; at > 0; at -= 3) left.insert(at, ",");
  player.WaitFor(left);
  player.Tap("Close");
  player.WaitFor("Next attack in");
  player.Settle();
  player.Screenshot("worldboss-cool-time");
  EXPECT_EQ(server.Count("worldboss.info"), 2);
  EXPECT_TRUE(player.Sees("Lv.45 Wings")) << "the chosen part stays chosen";
  EXPECT_TRUE(player.Sees(std::to_string(wings - WorldBossLair::kBlow))) << "what the result left";
  EXPECT_FALSE(player.SeesExactly("All-out"));

  const int runes = server.account().lord.rune;
  player.Tap("Speed Up");
  player.WaitFor("Spend 30 runes to finish at once?");
  player.Screenshot("worldboss-rewind");
  player.Tap("OK");
  player.WaitFor("All-out");
  EXPECT_EQ(server.Count("worldboss.attackrewind"), 1);
  EXPECT_EQ(server.account().lord.rune, runes - WorldBossLair::kRewindRunes);
  EXPECT_FALSE(player.Sees("Next attack in"));
  player.Tap("Close");
  player.WaitFor("Running events");

  player.TapBeside("Enter", "World Boss");
  player.WaitFor("Choose a part to attack");
  player.TapBeside("Boss part", "Wings");
  player.WaitFor("Lv.45 Wings");
  EXPECT_TRUE(player.Sees(std::to_string(wings - WorldBossLair::kBlow))) << "the next opening";
}

// The player's row of the damage ranking is the sum of his hits: a new account's first attack on
// the boss is its whole row, what the battle's result showed it take.
TEST_F(WorldBossJourney, ThePlayersRowOfTheRankingGrowsByTheHitThatTheResultShowed) {
  const auto damage = [&] { return server.account().State<WorldBossLair>().damage; };
  const int64_t before = damage();
  OpenWorldBoss();
  AttackAndWaitForTheResult();
  player.WaitFrames(50);
  EXPECT_TRUE(player.Sees(SZ_NumberChangeCommain64(WorldBossLair::kBlow)));
  player.Tap("Close");
  player.WaitFor("Next attack in");
  EXPECT_EQ(damage(), before + WorldBossLair::kBlow);

  player.Tap("Rankings & Rewards");
  player.WaitFor("Damage rank");
  player.Tap("Damage");
  player.WaitFor(TopHunters(server.account())[0]);
  player.Tap("My rank");
  const std::string own = StringFormat("Lv.%d %s", Game().lord().level, Game().lord().name.c_str());
  player.WaitFor(own);
  player.Settle();
  player.Screenshot("worldboss-own-damage");
  EXPECT_TRUE(player.SeesOnRowOf(std::to_string(WorldBossLair::kBlow), own));
}

// The heroes the boss cost troops come home with what it left them: the city's troop bar and the
// army count them as soon as the battle ends, as the server does.
TEST_F(WorldBossJourney, TheTroopsTheBossTookAreGoneFromTheCitysCountAtOnce) {
  const auto in_the_city = [&] { return ArmyOf(server.account()).in_the_city; };
  const std::string before = in_the_city();
  OpenWorldBoss();
  AttackAndWaitForTheResult();
  player.WaitFrames(50);
  const std::string after = in_the_city();
  ASSERT_NE(after, before) << "the boss took no troops";
  for (const MsgHero& hero : server.account().heroes) {
    const HeroModel* seen = Game().GetHero(hero.id);
    ASSERT_NE(seen, nullptr) << hero.id;
    EXPECT_EQ(seen->unit_count, hero.unit_count) << hero.name;
  }
  player.Tap("Close");
  player.WaitFor("Next attack in");
  player.Tap("Close");
  player.WaitFor("Running events");
  player.PressBack();
  player.Settle();
  player.Screenshot("worldboss-city-after-hit");
  EXPECT_TRUE(player.Sees(after)) << "the troop bar";
  player.Tap("Troops");
  player.WaitFor("All troops");
  EXPECT_TRUE(player.SeesOnRowOf(after, "In the city", 10));
}

TEST_F(WorldBossJourney, TheRankingsPageOnAndShowThePlayersOwnPlace) {
  OpenWorldBoss();
  player.Tap("Rankings & Rewards");
  player.WaitFor("Damage rank");
  player.Settle();
  player.Screenshot("worldboss-rewards");
  EXPECT_TRUE(player.Sees("Top 20%"));
  const std::vector<std::string> top = TopHunters(server.account());
  player.Tap("Damage");
  player.WaitFor(top[0]);
  player.Settle();
  player.Screenshot("worldboss-ranking");
  EXPECT_EQ(server.Last<MsgRankingWorldbossRequest>().rank, 1);
  player.Tap("Next");
  player.WaitFor(top[10]);
  EXPECT_EQ(server.Last<MsgRankingWorldbossRequest>().rank, 11);
  player.Tap("My rank");
  player.WaitFor(server.account().lord.name);
  EXPECT_EQ(server.Last<MsgRankingWorldbossRequest>().rank, 0);
  EXPECT_FALSE(player.SeesExactly("Next")) << "no pages around the player's own place";
  player.Screenshot("worldboss-own-place");
  player.PressBack();
  player.WaitFor("Choose a part to attack");
}

}  // namespace
