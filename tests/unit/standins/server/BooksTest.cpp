// The figures that several replies show of one thing agree: the rankings stand in order with the
// player at the place that his other replies give, and a legion's medals are its members'.
#include <gmock/gmock.h>

#include "Network/Wire.h"
#include "messages/AuthMessages.h"
#include "messages/ChatMessages.h"
#include "messages/Codec.h"
#include "messages/Constants.h"
#include "messages/LegionMessages.h"
#include "messages/RankingMessages.h"
#include "messages/ReportMessages.h"
#include "messages/WorldbossMessages.h"
#include "messages/WorldmapMessages.h"
#include "standins/server/Backend.h"
#include "standins/server/Service.h"
#include "standins/server/services/Battlefield.h"
#include "standins/server/services/LegionHome.h"
#include "standins/server/services/Mail.h"
#include "standins/server/services/WorldBoss.h"

namespace standins {
namespace {

using ::testing::IsEmpty;

class BooksTest : public ::testing::Test {
 protected:
  template <class Reply, class... Request>
  Reply Ask(const Request&... request) {
    const auto method = Service::All(Api::Game).find(Reply::kMethod);
    EXPECT_NE(method, Service::All(Api::Game).end());
    const std::string params = (EncodeParams(request) + ... + std::string());
    Reply reply;
    EXPECT_TRUE(messages::ParseJson(reply, method->second.serve(backend, params, {}, {}).body));
    return reply;
  }

  // Every row of a ranking, page after page from the top, and the page around the player.
  template <class Reply, class Request>
  auto Rows(Request request, auto rows_of) {
    std::vector<std::remove_cvref_t<decltype(rows_of(Reply()).front())>> rows;
    request.page_size = 10;
    for (request.rank = 1;; request.rank += 10) {
      const auto page = rows_of(Ask<Reply>(request));
      rows.insert(rows.end(), page.begin(), page.end());
      if (page.size() < 10) break;
    }
    request.rank = 0;
    return std::pair(rows, rows_of(Ask<Reply>(request)));
  }

  Backend backend{.account = MakeDemoAccount({}, 1'000'000)};
};

MATCHER(StandsInOrder, "ranks 1, 2, 3... with falling figures") {
  for (size_t i = 0; i < arg.size(); ++i) {
    if (arg[i].rank != static_cast<int>(i) + 1) {
      *result_listener << "row " << i << " has rank " << arg[i].rank;
      return false;
    }
    if (i > 0 && arg[i].value > arg[i - 1].value) {
      *result_listener << "rank " << arg[i].rank << " has " << arg[i].value << " after "
                       << arg[i - 1].value;
      return false;
    }
  }
  return true;
}

struct Row {
  int rank;
  int64_t value;
  std::string id;
};

// Where the player stands, checked against the page around him.
int PlaceOf(const std::vector<Row>& rows, const std::vector<Row>& around, const std::string& id) {
  const auto own = std::ranges::find(rows, id, &Row::id);
  if (own == rows.end()) return 0;
  const auto there = std::ranges::find(around, id, &Row::id);
  EXPECT_NE(there, around.end()) << "the page around the player holds him";
  if (there != around.end()) EXPECT_EQ(there->rank, own->rank);
  return own->rank;
}

TEST_F(BooksTest, TheWorldBossRankingsStandInOrderWithThePlayerAtTheWindowsPlace) {
  const auto rows_of = [](const auto& reply) {
    std::vector<Row> rows;
    for (const MsgWorldBossRanker& ranker : reply.rankers) {
      rows.push_back({ranker.legion_member.rank, ranker.value, ranker.legion_member.id});
    }
    return rows;
  };
  const std::string& lord = backend.account.lord.id;
  const auto check = [&](int damage_rank, int count_rank) {
    const MsgWorldbossInfoResponse info = Ask<MsgWorldbossInfoResponse>();
    EXPECT_EQ(info.damage_rank, damage_rank);
    EXPECT_EQ(info.count_rank, count_rank);
    for (const auto& [type, rank] : {std::pair(g_api_constants.RANKING_DAMAGE, damage_rank),
                                     std::pair(g_api_constants.RANKING_COUNT, count_rank)}) {
      const auto [rows, around] = Rows<MsgRankingWorldbossResponse>(
          MsgRankingWorldbossRequest{.type_ranking = type}, rows_of);
      EXPECT_THAT(rows, StandsInOrder()) << type;
      EXPECT_EQ(rows.size(), static_cast<size_t>(info.world_boss.headcount)) << type;
      EXPECT_EQ(PlaceOf(rows, around, lord), rank) << type;
      // The legion's own ranking is the big one's, its members alone.
      const auto legion = rows_of(Ask<MsgRankingWorldbosslegionResponse>(
          MsgRankingWorldbosslegionRequest{.type_ranking = type}));
      EXPECT_THAT(legion, StandsInOrder()) << type;
      for (const Row& member : legion) {
        const auto there = std::ranges::find(rows, member.id, &Row::id);
        if (there != rows.end()) EXPECT_EQ(there->value, member.value) << member.id;
      }
    }
  };
  check(37, 12);

  // An attack takes the player past the lords he has overtaken.
  backend.account.State<WorldBossLair>().damage += WorldBossLair::kBlow;
  ++backend.account.State<WorldBossLair>().attacks;
  check(36, 11);

  // Before his first attack he is not ranked.
  backend.account.State<WorldBossLair>().damage = backend.account.State<WorldBossLair>().attacks =
      0;
  check(0, 0);
}

// What the parts have lost is what the ranking's hunters have dealt, before and after an attack.
TEST_F(BooksTest, TheWorldBossPartsHaveLostWhatItsHuntersDealt) {
  const auto check = [&] {
    int64_t lost = 0;
    for (const MsgWorldBossPart& part : Ask<MsgWorldbossInfoResponse>().world_boss.parts) {
      lost += part.heroes.at(0).hp_max_64 - part.heroes.at(0).hp_64;
    }
    const auto [rows, around] = Rows<MsgRankingWorldbossResponse>(
        MsgRankingWorldbossRequest{.type_ranking = g_api_constants.RANKING_DAMAGE},
        [](const MsgRankingWorldbossResponse& reply) {
          std::vector<Row> rows;
          for (const MsgWorldBossRanker& ranker : reply.rankers) {
            rows.push_back({ranker.legion_member.rank, ranker.value, ranker.legion_member.id});
          }
          return rows;
        });
    int64_t dealt = 0;
    for (const Row& row : rows) dealt += row.value;
    EXPECT_EQ(lost, dealt);
  };
  check();
  EXPECT_EQ(AfterWorldBossFight(backend.account, "WING", false), WorldBossLair::kBlow);
  check();
}

TEST_F(BooksTest, TheLegionAndLordRankingsStandInOrderWithThePlayerAtHisPlace) {
  const auto legion_rows = [](const MsgRankingLegionResponse& reply) {
    std::vector<Row> rows;
    for (const MsgLegion& legion : reply.legions) {
      rows.push_back({legion.rank, legion.medal_count, legion.id});
    }
    return rows;
  };
  const MsgLegion own = Ask<MsgLegionIndexResponse>().legion_pair.legion;
  const auto [legions, around_legion] =
      Rows<MsgRankingLegionResponse>(MsgRankingLegionRequest{}, legion_rows);
  EXPECT_THAT(legions, StandsInOrder());
  EXPECT_EQ(PlaceOf(legions, around_legion, own.id), own.rank);
  EXPECT_EQ(legions.at(own.rank - 1).value, own.medal_count);

  const auto lord_rows = [](const auto& reply, auto medals) {
    std::vector<Row> rows;
    for (const MsgLegionMember& lord : reply.members) {
      rows.push_back({lord.rank, lord.*medals, lord.id});
    }
    return rows;
  };
  const auto [lords, around_lord] = Rows<MsgRankingLordResponse>(
      MsgRankingLordRequest{},
      [&](const auto& reply) { return lord_rows(reply, &MsgLegionMember::medal_remains); });
  EXPECT_THAT(lords, StandsInOrder());
  const MsgLord& lord = backend.account.lord;
  EXPECT_EQ(PlaceOf(lords, around_lord, lord.id), lord.rank);
  EXPECT_EQ(lords.at(lord.rank - 1).value, lord.medal_remains);

  const auto [champs, around_champs] = Rows<MsgRankingChampsResponse>(
      MsgRankingChampsRequest{},
      [&](const auto& reply) { return lord_rows(reply, &MsgLegionMember::medal_champs); });
  EXPECT_THAT(champs, StandsInOrder());
  EXPECT_GT(PlaceOf(champs, around_champs, lord.id), 0);
}

TEST_F(BooksTest, ALegionHasTheMedalsThatItsMembersWon) {
  const auto medals_of = [](const std::vector<MsgLegionMember>& members) {
    int medals = 0;
    for (const MsgLegionMember& member : members) medals += member.medal_raid + member.medal_pvp;
    return medals;
  };
  const auto members = Ask<MsgLegionMylegionmemberResponse>().members;
  const MsgLegion legion = Ask<MsgLegionIndexResponse>().legion_pair.legion;
  EXPECT_EQ(legion.medal_count, medals_of(members));
  EXPECT_EQ(legion.member_count, static_cast<int>(members.size()));

  // The player's record is his lord's, and his medals count for the legion as he wins them.
  const auto player = std::ranges::find(members, backend.account.lord.id, &MsgLegionMember::id);
  ASSERT_NE(player, members.end());
  EXPECT_EQ(player->medal_remains, backend.account.lord.medal_remains);
  EXPECT_EQ(player->level, backend.account.lord.level);
  backend.account.lord.medal_pvp += 18;
  EXPECT_EQ(Ask<MsgLegionIndexResponse>().legion_pair.legion.medal_count, medals_of(members) + 18);
}

// The legions that the player may join stand in the legion ranking where their ranks put them,
// with the same medals.
TEST_F(BooksTest, TheLegionsToJoinStandInTheLegionRankingAtTheirRanks) {
  const auto [rows, around] = Rows<MsgRankingLegionResponse>(
      MsgRankingLegionRequest{}, [](const MsgRankingLegionResponse& reply) {
        std::vector<Row> rows;
        for (const MsgLegion& legion : reply.legions) {
          rows.push_back({legion.rank, legion.medal_count, legion.id});
        }
        return rows;
      });
  const auto legions = Ask<MsgLegionRecommendResponse>().legions;
  ASSERT_FALSE(legions.empty());
  for (const MsgLegion& legion : legions) {
    SCOPED_TRACE(legion.name);
    ASSERT_GT(legion.rank, 0);
    const Row& there = rows.at(static_cast<size_t>(legion.rank) - 1);
    EXPECT_EQ(there.id, legion.id);
    EXPECT_EQ(there.value, legion.medal_count);
  }
}

// A revenge costs the morale that its report asks and answers the raid once; a legion battle
// costs what its target's row asks.
TEST_F(BooksTest, ARevengeAndALegionBattleSpendTheirMoraleAndARaidIsAvengedOnce) {
  Account& account = backend.account;
  account.lord.morale = account.lord.morale_max = 6;
  const std::string hero = account.heroes.front().id;
  const MsgLegionRevengeRequest revenge{
      .report_id = "mail-report-1", .hero_ids = {hero}, .slot_ids = {0}};
  const int need_morale =
      Ask<MsgReportBattleResponse>(MsgReportBattleRequest{.report_id = revenge.report_id})
          .need_morale;
  EXPECT_GT(need_morale, 0);
  Ask<MsgLegionRevengeResponse>(revenge);
  EXPECT_EQ(account.lord.morale, 6 - need_morale);
  const auto& reports = account.State<Mailbox>().reports;
  EXPECT_FALSE(Find(reports, &MsgReport::id, revenge.report_id, "report").is_revengable);
  EXPECT_THROW(Ask<MsgLegionRevengeResponse>(revenge), Refusal) << "avenged already";

  account.lord.morale = 6;
  const auto enemies = Ask<MsgLegionOpplegionmemberResponse>().members;
  const MsgOppLegionMember& target = enemies.front();
  Ask<MsgLegionBattleResponse>(MsgLegionBattleRequest{
      .target_lord_id = target.legion_member.id, .hero_ids = {hero}, .slot_ids = {0}});
  EXPECT_EQ(account.lord.morale, 6 - target.need_morale);
  EXPECT_GT(target.need_morale, 0);
}

// A march on a lord fights when it arrives, whatever the game asks next: its report waits in the
// mailbox, and the party comes back with the troops that the battle left it.
TEST_F(BooksTest, AMarchOnALordFightsOnArrivalWithoutTheMapBeingAsked) {
  Account& account = backend.account;
  const MsgHero hero = account.heroes.front();
  Ask<MsgWorldmapActionResponse>(MsgWorldmapActionRequest{
      .x = 72, .y = 66, .action_id = "BATTLE", .hero_ids = {hero.id}, .slot_ids = {0}});
  account.lord.alert.has_new_report = false;
  account.AdvanceTo(account.now + 60 * 60);
  const MsgReport& report = account.State<Mailbox>().reports.front();
  EXPECT_EQ(report.title, "Victory over Morcant");
  EXPECT_GT(report.pillage_gold, 0);
  EXPECT_TRUE(account.lord.alert.has_new_report);
  const MsgBattleReport& battle = account.State<Mailbox>().battles.at(report.link_id);
  const MsgHero& after = battle.battle_party_attack.hero_infos.at(0).hero_after;
  EXPECT_LT(after.hp_64, hero.hp_64) << "grazed";
  EXPECT_EQ(account.Hero(hero.id).hp_64, after.hp_64);
  EXPECT_EQ(account.Hero(hero.id).unit_count, after.unit_count);
}

// The raid's time runs on the game's clock: its countdown falls, and once it is up the elite has
// fled and can no longer be attacked.
TEST_F(BooksTest, TheRaidsTimeRunsOnTheGamesClock) {
  Account& account = backend.account;
  const int left = Ask<MsgLegionRaidinfoResponse>().active_elite.expires_in;
  ASSERT_GT(left, 600);
  account.AdvanceTo(account.now + 600);
  EXPECT_EQ(Ask<MsgLegionRaidinfoResponse>().active_elite.expires_in, left - 600);

  account.AdvanceTo(account.now + left);
  const auto fled = Ask<MsgLegionRaidinfoResponse>();
  EXPECT_EQ(fled.status_raid, "FLEE");
  EXPECT_EQ(fled.reward_elite.elite_id, "elite-1");
  const std::string hero = account.heroes.front().id;
  EXPECT_THROW(
      Ask<MsgLegionRaidResponse>(MsgLegionRaidRequest{.hero_ids = {hero}, .slot_ids = {0}}),
      Refusal);
}

// A game back from its title screen has forgotten the channel's lines: its first poll brings the
// recent ones again, as it brings the timeline's.
TEST_F(BooksTest, AGameThatSignsInAgainHearsTheChannelsRecentLines) {
  const MsgChatChrecentRequest poll{.channel_id = 1};
  const size_t lines = Ask<MsgChatChrecentResponse>(poll).payloads.size();
  EXPECT_GT(lines, 0u);
  EXPECT_THAT(Ask<MsgChatChrecentResponse>(poll).payloads, IsEmpty()) << "nothing new";
  Ask<MsgAuthLogin2Response>();
  EXPECT_EQ(Ask<MsgChatChrecentResponse>(poll).payloads.size(), lines);
}

}  // namespace
}  // namespace standins
