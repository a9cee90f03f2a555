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
#include "messages/WorldbossMessages.h"
#include "standins/server/Backend.h"
#include "standins/server/Service.h"
#include "standins/server/services/Battlefield.h"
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
