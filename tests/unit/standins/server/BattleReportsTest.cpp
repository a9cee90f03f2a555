// The battles that the development server writes between the sides that a request names.
#include <gmock/gmock.h>

#include <map>

#include "standins/server/Account.h"
#include "standins/server/BattleReports.h"
#include "standins/server/Catalogue.h"

namespace standins {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// The id is replaced because places, hit points and booked losses are all matched by hero id.
MsgHero Own(std::string_view card, std::string id) {
  MsgHero hero = MakeHero(card, 20);
  hero.id = std::move(id);
  return hero;
}

MsgLord Ravenna() {
  MsgLord lord;
  lord.id = "lord-1";
  lord.name = "Ravenna";
  lord.level = 24;
  return lord;
}

// Each slot belongs to the hero at the same index, so hero-1 stands at place 3 and hero-2 at place
// 0, the front. Fame, gold and food are what a winning party takes.
Clash Against(std::vector<MsgHero> foes, bool party_wins = true) {
  return {.type_battle = "ARENA",
          .party = {Own("ALDRIC", "hero-1"), Own("DAGNA", "hero-2")},
          .slots = {3, 0},
          .opponent = {.id = "isolde", .name = "Isolde", .level = 29, .heroes = std::move(foes)},
          .party_wins = party_wins,
          .fame = 120,
          .gold = 1500,
          .food = 800};
}

std::vector<MsgHero> Three() {
  return {MakeHero("JORUN", 27), MakeHero("QUILL", 27), MakeHero("KAEL", 27)};
}

// The map sorts by hero id, so the expected pairs are listed in id order, whatever the order in
// the report.
std::map<std::string, int> Places(const MsgBattlePartyInfo& party) {
  std::map<std::string, int> places;
  for (const MsgBattleHeroInfo& info : party.hero_infos) places[info.hero_before.id] = info.slot_id;
  return places;
}

// Plays the report's hits over the heroes as they stood, which must end as the report says.
void ExpectBooksAgree(const MsgBattleReport& report) {
  // Both sides share one map, so an id must not occur on both: the second hero would overwrite the
  // first.
  std::map<std::string, int64_t> hp;
  for (const auto* party : {&report.battle_party_attack, &report.battle_party_defense}) {
    for (const MsgBattleHeroInfo& info : party->hero_infos)
      hp[info.hero_before.id] = info.hero_before.hp_64;
  }
  for (const MsgBattleTurnInfo& turn : report.battle_turn_infos) {
    // A failed ASSERT leaves only this helper, and the calling test goes on. An id that neither
    // party lists makes at() throw.
    ASSERT_GT(hp.at(turn.actor_info.hero_id), 0) << "a fallen hero acts";
    for (const MsgBattleSkillInfo& use : turn.skill_infos) {
      for (const MsgBattleTargetInfo& target : use.target_infos) {
        // A hit states what remains, not what was taken, so the value replaces the old one and the
        // last hit on a hero decides.
        hp.at(target.hero_id) = target.hp_remains_64;
      }
    }
  }
  for (const auto* party : {&report.battle_party_attack, &report.battle_party_defense}) {
    int64_t after = 0;
    for (const MsgBattleHeroInfo& info : party->hero_infos) {
      EXPECT_EQ(info.hero_after.hp_64, hp.at(info.hero_before.id)) << info.hero_before.id;
      after += info.hero_after.hp_64;
    }
    EXPECT_EQ(party->hp_after_64, after);
  }
}

TEST(BattleReportsTest, AClashIsBetweenThePartySentAndTheOpponentDescribed) {
  const MsgBattleReport report = ClashReport(Ravenna(), Against(Three()));
  EXPECT_EQ(report.type_battle, "ARENA");
  EXPECT_EQ(report.battle_party_attack.lord_name, "Ravenna");
  EXPECT_EQ(report.battle_party_attack.lord_level, 24);
  EXPECT_THAT(Places(report.battle_party_attack),
              ElementsAre(Pair("hero-1", 3), Pair("hero-2", 0)));
  EXPECT_EQ(report.battle_party_defense.lord_name, "Isolde");
  EXPECT_EQ(report.battle_party_defense.lord_level, 29);
  // The foes name no slots and take places 0, 1 and 2 in their order. Their ids join the
  // opponent's id, the index and the card, as in isolde-0-JORUN.
  EXPECT_THAT(
      Places(report.battle_party_defense),
      ElementsAre(Pair("isolde-0-JORUN", 0), Pair("isolde-1-QUILL", 1), Pair("isolde-2-KAEL", 2)));
  // The attackers strike first, from the front place.
  ASSERT_FALSE(report.battle_turn_infos.empty());
  EXPECT_EQ(report.battle_turn_infos.front().actor_info.hero_id, "hero-2");
}

TEST(BattleReportsTest, TheSideDecidedBeforehandFellsTheOtherAndOnlyAWinnerTakesSpoils) {
  for (const bool party_wins : {true, false}) {
    SCOPED_TRACE(party_wins ? "won" : "lost");
    const MsgBattleReport report = ClashReport(Ravenna(), Against(Three(), party_wins));
    // This replays the hits before the outcome is judged, so the winner and the totals below rest
    // on turns that add up.
    ExpectBooksAgree(report);
    EXPECT_EQ(report.type_party_winner, party_wins ? "ATTACK" : "DEFENSE");
    EXPECT_EQ(report.type_battle_result, "NORMAL");
    const MsgBattlePartyInfo& winner =
        party_wins ? report.battle_party_attack : report.battle_party_defense;
    const MsgBattlePartyInfo& loser =
        party_wins ? report.battle_party_defense : report.battle_party_attack;
    EXPECT_EQ(loser.hp_after_64, 0);
    for (const MsgBattleHeroInfo& info : winner.hero_infos) EXPECT_GT(info.hero_after.hp_64, 0);
    EXPECT_EQ(report.battle_party_attack.fame_acquired, party_wins ? 120 : 0);
    EXPECT_EQ(report.battle_pillage_infos.size(), party_wins ? 1u : 0u);
  }
}

TEST(BattleReportsTest, AnOpponentWhoCannotFallLosesExactlyTheBlowAndOutlastsTheTurns) {
  MsgHero wing = MakeHero("BRENNA", 60);
  wing.id = "boss-WING";
  // Both figures exceed 32 bits, so a narrower type anywhere on the way would break the difference
  // checked below.
  wing.hp_64 = 5'100'000'000;
  wing.hp_max_64 = 6'000'000'000;
  Clash clash = Against({wing});
  // A set endured value fixes the total damage, whatever the party's strength: 5,100,000,000 -
  // 420,000,001 leaves 4,679,999,999. The odd last digit would show a loss in rounding if the blow
  // were split in two.
  clash.endured = 420'000'001;
  const MsgBattleReport report = ClashReport(Ravenna(), clash);
  ExpectBooksAgree(report);
  const MsgBattlePartyInfo& boss = report.battle_party_defense;
  EXPECT_EQ(boss.hp_before_64 - boss.hp_after_64, 420'000'001);
  EXPECT_EQ(report.type_battle_result, "TURN_OVER");
  // Nobody wins by felling the other, so the report must hold as many turns as its limit allows.
  EXPECT_EQ(report.turn_max, static_cast<int>(report.battle_turn_infos.size()));
  EXPECT_EQ(report.attacker_total_damage, 420'000'001);
}

TEST(BattleReportsTest, TheSpoilsOfAReportGoToTheLord) {
  const struct {
    const char* type_battle;
    int raid_medals, battle_medals;
  } kCases[] = {{"PVP", 0, 18}, {"RAID", 18, 0}};
  for (const auto& kind : kCases) {
    SCOPED_TRACE(kind.type_battle);
    // A new account for each kind keeps the medals of one case out of the next.
    Account account;
    account.lord.gold = 100;
    account.lord.food = 50;
    account.lord.fame = 10;
    account.lord.medal_remains = 5;
    Clash clash = Against(Three());
    clash.type_battle = kind.type_battle;
    clash.medals = 18;
    PaySpoils(account, ClashReport(account.lord, clash));
    // Spoils are added to what the lord holds: 100 + 1500 gold, 50 + 800 food, 10 + 120 fame and 5
    // + 18 medals. The medals held grow for both kinds, while the type of battle decides whether
    // the raid or the battle count grows too.
    EXPECT_EQ(account.lord.gold, 1600);
    EXPECT_EQ(account.lord.food, 850);
    EXPECT_EQ(account.lord.fame, 130);
    EXPECT_EQ(account.lord.medal_remains, 23) << "the medals held";
    EXPECT_EQ(account.lord.medal_raid, kind.raid_medals);
    EXPECT_EQ(account.lord.medal_pvp, kind.battle_medals);
  }
}

// The heroes come back with what the report left them, won or lost; a lent hero is not booked.
TEST(BattleReportsTest, TheLossesOfTheLordsHeroesAreBooked) {
  // Both outcomes are needed: a winner keeps troops but is still hurt, while a beaten hero is left
  // with none.
  for (const bool party_wins : {true, false}) {
    SCOPED_TRACE(party_wins ? "won" : "lost");
    Account account;
    Clash clash = Against(Three(), party_wins);
    account.heroes = {clash.party.at(1)};  // In front; the first is lent.
    const MsgBattleReport report = ClashReport(account.lord, clash);
    const std::vector<MsgHero> back = BookLosses(account, report);
    // The lent hero is returned along with the lord's own, although the account does not hold him.
    ASSERT_EQ(back.size(), 2u);
    for (size_t i = 0; i < back.size(); ++i) {
      const MsgHero& after = report.battle_party_attack.hero_infos.at(i).hero_after;
      EXPECT_EQ(back[i].id, after.id);
      EXPECT_EQ(back[i].unit_count, after.unit_count);
      EXPECT_EQ(back[i].hp_64, after.hp_64);
    }
    // The account holds only hero-2, the second of the party, so his entry is the last one
    // returned.
    const MsgHero& own = account.heroes.front();
    EXPECT_EQ(own.unit_count, back.back().unit_count);
    EXPECT_EQ(own.hp_64, back.back().hp_64);
    if (party_wins) {
      EXPECT_GT(own.unit_count, 0);
      EXPECT_LT(own.hp_64, own.hp_max_64) << "grazed";
    } else {
      EXPECT_EQ(own.unit_count, 0);
    }
    // Booking the lent hero's losses must not add him to the account.
    EXPECT_EQ(account.heroes.size(), 1u);
  }
}

}  // namespace
}  // namespace standins
