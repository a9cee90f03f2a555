// The figures that several replies show of one thing agree: the rankings stand in order with the
// player at the place that his other replies give, and a legion's medals are its members'.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>
#include <regex>
#include <set>

#include "Network/Wire.h"
#include "messages/ArenaMessages.h"
#include "messages/AuthMessages.h"
#include "messages/BuildingMessages.h"
#include "messages/ChampsMessages.h"
#include "messages/ChatMessages.h"
#include "messages/Codec.h"
#include "messages/Constants.h"
#include "messages/FriendMessages.h"
#include "messages/HeroMessages.h"
#include "messages/ItemMessages.h"
#include "messages/LandMessages.h"
#include "messages/LegionMessages.h"
#include "messages/RankingMessages.h"
#include "messages/ReportMessages.h"
#include "messages/WorldbossMessages.h"
#include "messages/WorldmapMessages.h"
#include "standins/server/Backend.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"
#include "standins/server/World.h"
#include "standins/server/services/Arena.h"
#include "standins/server/services/Battlefield.h"
#include "standins/server/services/Champs.h"
#include "standins/server/services/Conquest.h"
#include "standins/server/services/Dungeon.h"
#include "standins/server/services/LegionHome.h"
#include "standins/server/services/Mail.h"
#include "standins/server/services/NewWorld.h"
#include "standins/server/services/Prison.h"
#include "standins/server/services/Wonders.h"
#include "standins/server/services/WorldBoss.h"
#include "standins/server/services/WorldMap.h"

namespace standins {
namespace {

using ::testing::IsEmpty;
using ::testing::Not;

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

// The names of a ranking's lords, in its order.
constexpr auto kLordNames = [](const auto& reply) {
  std::vector<std::string> names;
  for (const MsgLegionMember& lord : reply.members) names.push_back(lord.name);
  return names;
};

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

// What the hunters have dealt is a part of each part's full hit points, so that its gauges stand
// neither empty nor full.
TEST_F(BooksTest, TheWorldBossPartsKeepMostOfTheirFullHitPoints) {
  for (const MsgWorldBossPart& part : Ask<MsgWorldbossInfoResponse>().world_boss.parts) {
    const MsgHero& body = part.heroes.at(0);
    EXPECT_EQ(body.original_hp_64, body.hp_max_64) << part.name;
    EXPECT_GT(body.hp_64, body.hp_max_64 / 2) << part.name;
    EXPECT_LT(body.hp_64, body.hp_max_64) << part.name;
  }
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
  // Before his first attack he is not ranked.
  check(0, 0);

  // An attack puts him among the hunters, above those he has drawn level with.
  backend.account.State<WorldBossLair>().damage += WorldBossLair::kBlow;
  ++backend.account.State<WorldBossLair>().attacks;
  check(149, 147);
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
  EXPECT_EQ(PlaceOf(champs, around_champs, lord.id),
            ArenaPlace(backend.account, backend.account.State<ChampsMatch>().medals));
}

MATCHER(HasNoDuplicates, "holds each of its elements once") {
  for (size_t i = 0; i < arg.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      if (arg[i] == arg[j]) {
        *result_listener << "\"" << arg[i] << "\" at " << j + 1 << " and " << i + 1;
        return false;
      }
    }
  }
  return true;
}

// Every ranking lists each legion and each lord once, under one name, and the lords' rankings are
// of lords: the season's contributions of lords are not those of the legions.
TEST_F(BooksTest, EveryRankingListsEachLegionAndLordOnce) {
  const auto legions = Rows<MsgRankingLegionResponse>(
      MsgRankingLegionRequest{}, [](const MsgRankingLegionResponse& reply) {
        std::vector<std::string> names;
        for (const MsgLegion& legion : reply.legions) names.push_back(legion.name);
        return names;
      });
  EXPECT_EQ(legions.first.size(), static_cast<size_t>(World::kLegions + 1));
  EXPECT_THAT(legions.first, HasNoDuplicates());
  EXPECT_THAT(Rows<MsgRankingLordResponse>(MsgRankingLordRequest{}, kLordNames).first,
              HasNoDuplicates());
  EXPECT_THAT(Rows<MsgRankingChampsResponse>(MsgRankingChampsRequest{}, kLordNames).first,
              HasNoDuplicates());
  EXPECT_THAT(Rows<MsgRankingWorldbossResponse>(
                  MsgRankingWorldbossRequest{.type_ranking = g_api_constants.RANKING_DAMAGE},
                  [](const MsgRankingWorldbossResponse& reply) {
                    std::vector<std::string> names;
                    for (const auto& ranker : reply.rankers) {
                      names.push_back(ranker.legion_member.name);
                    }
                    return names;
                  })
                  .first,
              HasNoDuplicates());

  const auto season_rows = [](const auto& reply) {
    std::vector<Row> rows;
    for (const MsgWorldMapRanker& ranker : reply.rankers) {
      rows.push_back({ranker.rank, ranker.value, ranker.ranker_id});
    }
    return rows;
  };
  const auto names_of = [](const std::vector<Row>& rows) {
    std::vector<std::string> ids;
    for (const Row& row : rows) ids.push_back(row.id);
    return ids;
  };
  const auto [season_legions, around_legion] =
      Rows<MsgRankingWorldmaplegionResponse>(MsgRankingWorldmaplegionRequest{}, season_rows);
  const auto [season_lords, around_lord] =
      Rows<MsgRankingWorldmaplordResponse>(MsgRankingWorldmaplordRequest{}, season_rows);
  EXPECT_THAT(season_legions, StandsInOrder());
  EXPECT_THAT(season_lords, StandsInOrder());
  EXPECT_THAT(names_of(season_legions), HasNoDuplicates());
  EXPECT_THAT(names_of(season_lords), HasNoDuplicates());
  std::vector<int64_t> top_legions;
  std::vector<int64_t> top_lords;
  for (size_t i = 0; i < 10; ++i) {
    top_legions.push_back(season_legions.at(i).value);
    top_lords.push_back(season_lords.at(i).value);
  }
  EXPECT_NE(top_legions, top_lords);
  // The season's own figures are those that its rankings give the player and his legion.
  const auto score = Ask<MsgWorldmapScoreResponse>();
  const MsgLord& lord = backend.account.lord;
  const int legion_place = PlaceOf(season_legions, around_legion, lord.legion_id);
  const int lord_place = PlaceOf(season_lords, around_lord, lord.id);
  ASSERT_GT(legion_place, 0);
  ASSERT_GT(lord_place, 0);
  EXPECT_EQ(season_legions.at(legion_place - 1).value, score.legion_season_point);
  EXPECT_EQ(season_lords.at(lord_place - 1).value, score.my_season_point);
  ASSERT_FALSE(score.rankers.empty());
  EXPECT_EQ(score.rankers.front().id, season_legions.front().id);
  // The national policy's treasury is the world's, and stays what it was between two asks.
  World::Treasury& treasury = backend.account.State<World>().treasury;
  EXPECT_EQ(score.currnet_gold, treasury.gold);
  treasury.gold += 2'500;
  treasury.food -= 700;
  const auto later = Ask<MsgWorldmapScoreResponse>();
  EXPECT_EQ(later.currnet_gold, score.currnet_gold + 2'500);
  EXPECT_EQ(later.current_food, score.current_food - 700);
  EXPECT_EQ(later.next_need_gold, treasury.next_gold);
  EXPECT_EQ(later.benefit_level, treasury.level);
}

// A hunter's damage is the sum of his blows, each a plain attack's or an all-out one's, as strong
// as the might of a lord of the world, so that the first places are not tied and the strong lead;
// the player's row is what his attacks took.
TEST_F(BooksTest, AWorldBossHuntersDamageIsTheSumOfHisBlows) {
  const auto rows_of = [](const MsgRankingWorldbossResponse& reply) {
    std::vector<Row> rows;
    for (const MsgWorldBossRanker& ranker : reply.rankers) {
      rows.push_back({ranker.legion_member.rank, ranker.value, ranker.legion_member.id});
    }
    return rows;
  };
  const auto ranking = [&](const std::string& type) {
    return Rows<MsgRankingWorldbossResponse>(MsgRankingWorldbossRequest{.type_ranking = type},
                                             rows_of)
        .first;
  };
  const World& world = backend.account.State<World>();
  const auto blow = [&](const std::string& id) {
    const World::Lord* lord = world.FindLord(id);
    return lord && lord->boss_attacks > 0 ? WorldBossLair::BlowOf(lord->lord)
                                          : WorldBossLair::kBlow;
  };
  const auto counts = ranking(g_api_constants.RANKING_COUNT);
  const auto damages = ranking(g_api_constants.RANKING_DAMAGE);
  for (const Row& hunter : damages) {
    const auto count = std::ranges::find(counts, hunter.id, &Row::id);
    ASSERT_NE(count, counts.end()) << hunter.id;
    EXPECT_GE(hunter.value, count->value * blow(hunter.id)) << hunter.id;
    EXPECT_LE(hunter.value, count->value * blow(hunter.id) * 3 / 2) << hunter.id;
  }
  ASSERT_GE(damages.size(), 4u);
  for (size_t place = 1; place < 4; ++place) {
    EXPECT_GT(damages[place - 1].value, damages[place].value) << "place " << place;
    const World::Lord* lord = world.FindLord(damages[place - 1].id);
    if (lord) EXPECT_GE(lord->lord.level, 30) << lord->lord.name << " at place " << place;
  }
  const std::string& player = backend.account.lord.id;
  const auto own = [&]() -> std::optional<int64_t> {
    const auto rows = ranking(g_api_constants.RANKING_DAMAGE);
    const auto row = std::ranges::find(rows, player, &Row::id);
    if (row == rows.end()) return std::nullopt;
    return row->value;
  };
  // A new account has yet to strike the boss: its first blow is its whole row.
  EXPECT_EQ(own(), std::nullopt);
  EXPECT_EQ(AfterWorldBossFight(backend.account, "HEAD", false), WorldBossLair::kBlow);
  EXPECT_EQ(own(), WorldBossLair::kBlow);
}

// A boss or a band of raiders has the hit points of its heroes, which the battle fights.
TEST_F(BooksTest, ARaiderOrABossHasTheHitPointsOfItsHeroes) {
  Account& account = backend.account;
  const auto heroes_hp = [](const MsgDevan& devan) {
    int64_t hp = 0;
    for (const MsgHero& hero : devan.heroes) hp += hero.hp_max_64;
    return hp;
  };
  MsgField& field = account.State<WorldLands>().Field("COAST_1");
  WakeInvader(account, field);
  ASSERT_FALSE(field.devan_invader.heroes.empty());
  EXPECT_EQ(field.devan_invader.hp, heroes_hp(field.devan_invader));
  EXPECT_EQ(field.devan_invader.hp_max, field.devan_invader.hp);
  DungeonHalls& halls = account.State<DungeonHalls>();
  halls.SetFloor("CAVE", 3);
  const MsgDungeon& dungeon = halls.Dungeon("CAVE");
  ASSERT_TRUE(dungeon.is_set.boss);
  EXPECT_EQ(dungeon.boss.hp, heroes_hp(dungeon.boss));
}

// The dungeon ranking's time beside the player is how long ago his party reached its floor, on
// the game's clock; before he has sent one in there is none to count.
TEST_F(BooksTest, TheDungeonRankingCountsThePlayersTimeFromTheFloorHeReached) {
  Account& account = backend.account;
  const auto own = [&] {
    const auto page = Ask<MsgRankingDungeonResponse>(
        MsgRankingDungeonRequest{.rank = 0, .page_size = 10, .dungeon_id = "CAVE"});
    const auto row =
        std::ranges::find(page.rankers, account.lord.id,
                          [](const MsgDungeonRanker& each) { return each.legion_member.id; });
    EXPECT_NE(row, page.rankers.end());
    return row == page.rankers.end() ? MsgDungeonRanker{} : *row;
  };
  EXPECT_EQ(own().cleared_ago, 0);
  Ask<MsgLandDungeonpartyResponse>(
      MsgLandDungeonpartyRequest{.dungeon_id = "CAVE", .hero_ids = {account.heroes.at(0).id}});
  account.AdvanceTo(account.now + 2 * 60 * 60);
  EXPECT_EQ(own().cleared_ago, 2 * 60 * 60);
  Ask<MsgLandDungeonproceedResponse>(MsgLandDungeonproceedRequest{.dungeon_id = "CAVE"});
  account.AdvanceTo(account.now + 90);
  const MsgDungeonRanker second = own();
  EXPECT_EQ(second.last_floor, 2);
  EXPECT_EQ(second.cleared_ago, 90);
  // Breaking camp and sending a party in again reaches no floor anew.
  Ask<MsgLandDungeonrecallResponse>(MsgLandDungeonrecallRequest{.dungeon_id = "CAVE"});
  account.AdvanceTo(account.now + 60);
  Ask<MsgLandDungeonpartyResponse>(
      MsgLandDungeonpartyRequest{.dungeon_id = "CAVE", .hero_ids = {account.heroes.at(0).id}});
  account.AdvanceTo(account.now + 30);
  const MsgDungeonRanker again = own();
  EXPECT_EQ(again.last_floor, 2);
  EXPECT_EQ(again.cleared_ago, 90 + 60 + 30);
}

// Of the lords on one floor of a dungeon the first to reach it ranks first, and the time since
// each reached it is his own, going on with the game's clock. Each dungeon has its own record: its
// deepest lords are not another's.
TEST_F(BooksTest, TheDungeonRankingListsThoseOnAFloorByWhoReachedItFirst) {
  Account& account = backend.account;
  const auto page = [&](const std::string& dungeon, int rank) {
    return Ask<MsgRankingDungeonResponse>(
               MsgRankingDungeonRequest{.rank = rank, .page_size = 10, .dungeon_id = dungeon})
        .rankers;
  };
  const auto ids = [](const std::vector<MsgDungeonRanker>& rows) {
    std::vector<std::string> ids;
    for (const MsgDungeonRanker& row : rows) ids.push_back(row.legion_member.id);
    return ids;
  };
  for (const std::string dungeon : {"CAVE", "TOWER"}) {
    for (int rank = 1; rank <= 191; rank += 10) {
      const std::vector<MsgDungeonRanker> rows = page(dungeon, rank);
      for (size_t i = 1; i < rows.size(); ++i) {
        const MsgDungeonRanker& above = rows[i - 1];
        const MsgDungeonRanker& below = rows[i];
        EXPECT_GE(above.last_floor, below.last_floor) << dungeon << " " << below.legion_member.name;
        if (above.last_floor == below.last_floor)
          EXPECT_GE(above.cleared_ago, below.cleared_ago)
              << dungeon << " " << below.legion_member.name;
        if (below.legion_member.id != account.lord.id)
          EXPECT_GT(below.cleared_ago, 0) << dungeon << " " << below.legion_member.name;
      }
    }
  }
  const std::vector<MsgDungeonRanker> first = page("CAVE", 1);
  ASSERT_EQ(first.size(), 10u);
  EXPECT_NE(ids(page("TOWER", 1)), ids(first));
  account.AdvanceTo(account.now + 60 * 60);
  const std::vector<MsgDungeonRanker> later = page("CAVE", 1);
  ASSERT_EQ(later.size(), first.size());
  for (size_t i = 0; i < later.size(); ++i) {
    EXPECT_EQ(later[i].legion_member.id, first[i].legion_member.id);
    EXPECT_EQ(later[i].cleared_ago, first[i].cleared_ago + 60 * 60);
  }
}

// Breaking camp in a dungeon brings home the floor's rewards, which grow with the floor; passing a
// boss by takes each hero's share of the troops.
TEST_F(BooksTest, ADungeonsCampBringsHomeItsFloorsRewardsAndASkipTakesEachHerosShare) {
  Account& account = backend.account;
  const std::vector<std::string> party = {account.heroes.at(0).id, account.heroes.at(1).id};
  const auto entered = Ask<MsgLandDungeonpartyResponse>(
      MsgLandDungeonpartyRequest{.dungeon_id = "CAVE", .hero_ids = party});
  const std::vector<MsgReward> first = entered.dungeon.resource_rewards;
  ASSERT_FALSE(first.empty());
  account.State<DungeonHalls>().SetFloor("CAVE", 3);
  const MsgDungeon third = account.State<DungeonHalls>().Dungeon("CAVE");
  EXPECT_GT(third.resource_rewards.at(0).value, first.at(0).value) << "deeper, richer";

  std::vector<MsgHero> before;
  for (const std::string& id : party) before.push_back(account.Hero(id));
  const auto skipped =
      Ask<MsgLandDungeonskipResponse>(MsgLandDungeonskipRequest{.dungeon_id = "CAVE"});
  for (size_t i = 0; i < party.size(); ++i) {
    const int share = before[i].original_unit_max * third.skip_unit_factor / 100;
    EXPECT_NEAR(account.Hero(party[i]).unit_count, before[i].unit_count - share, 1) << party[i];
  }

  const MsgDungeon& now = account.State<DungeonHalls>().Dungeon("CAVE");
  const std::vector<MsgReward> rewards = now.resource_rewards;
  const int gold = account.lord.gold;
  const int food = account.lord.food;
  const auto recalled =
      Ask<MsgLandDungeonrecallResponse>(MsgLandDungeonrecallRequest{.dungeon_id = "CAVE"});
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(recalled.resource_rewards.size(), 2u);
  EXPECT_EQ(account.lord.gold, gold + rewards.at(0).value);
  EXPECT_EQ(account.lord.food, food + rewards.at(1).value);
  EXPECT_EQ(recalled.lord.gold, account.lord.gold);
}

// The alliance meeting's countdown runs on the game's clock, and the gold that its message names
// reaches the purse that it names.
TEST_F(BooksTest, TheAllianceMeetingKeepsItsHourAndPaysWhatItSays) {
  Account& account = backend.account;
  const int left = Ask<MsgLegionMylegionResponse>().allience_meeting_expires_in;
  ASSERT_GT(left, 600);
  account.AdvanceTo(account.now + 600);
  EXPECT_EQ(Ask<MsgLegionMylegionResponse>().allience_meeting_expires_in, left - 600);
  const int gold = account.lord.gold;
  const auto meeting = Ask<MsgLegionAlliencemeetingResponse>();
  ASSERT_EQ(meeting.rewards.size(), 1u);
  EXPECT_EQ(account.lord.gold, gold + meeting.rewards.front().value);
  EXPECT_THAT(meeting.result_desc, Not(::testing::HasSubstr("legion's hall")));
  EXPECT_FALSE(Ask<MsgLegionMylegionResponse>().has_allience_meeting);

  account.AdvanceTo(account.now + left);
  EXPECT_EQ(Ask<MsgLegionMylegionResponse>().allience_meeting_expires_in, 0);
}

// A friend of the legion was last seen when the legion's list says, and a battle against another
// lord goes into the player's record.
TEST_F(BooksTest, AFriendInTheLegionAndThePlayersBattleRecordAgreeWithTheLegionsBooks) {
  for (MsgLegionMember& member : backend.account.State<Battlefield>().members) {
    member.last_login_ago += 5 * 60 * 60;  // As the legion's books have it, not the demo's.
  }
  const auto members = Ask<MsgLegionMylegionmemberResponse>().members;
  int checked = 0;
  for (const MsgFriend& entry : Ask<MsgFriendListResponse>().friends) {
    const auto member = std::ranges::find(members, entry.member.id, &MsgLegionMember::id);
    if (member == members.end()) continue;
    EXPECT_EQ(entry.member.last_login_ago, member->last_login_ago) << member->name;
    EXPECT_EQ(entry.member.level, member->level) << member->name;
    ++checked;
  }
  EXPECT_GE(checked, 2);

  Account& account = backend.account;
  account.lord.morale = account.lord.morale_max = 6;
  const int wins = account.lord.pvp_win_count;
  const auto enemies = Ask<MsgLegionOpplegionmemberResponse>().members;
  const auto won = Ask<MsgLegionBattleResponse>(
      MsgLegionBattleRequest{.target_lord_id = enemies.front().legion_member.id,
                             .hero_ids = {account.heroes.front().id},
                             .slot_ids = {0}});
  ASSERT_EQ(won.report.type_party_winner, "ATTACK");
  EXPECT_EQ(account.lord.pvp_win_count, wins + 1);
}

// The arena season's fight is one against a lord as the legion's battle is: it goes into the
// lord's record once and into the mail as a battle, whose replay is the fight that the reply
// carried.
TEST_F(BooksTest, AnArenaFightIsCountedAndReportedAsABattleAgainstALord) {
  Account& account = backend.account;
  const int wins = account.lord.pvp_win_count;
  const int losses = account.lord.pvp_lose_count;
  const auto fought = Ask<MsgArenaBattleResponse>(
      MsgArenaBattleRequest{.hero_ids = {account.heroes.front().id}, .slot_ids = {0}});
  ASSERT_EQ(fought.report.type_party_winner, "ATTACK");
  EXPECT_EQ(account.lord.pvp_win_count, wins + 1);
  EXPECT_EQ(account.lord.pvp_lose_count, losses);
  EXPECT_EQ(fought.lord.pvp_win_count, wins + 1) << "the reply's lord reads the same record";

  const Mailbox& mail = account.State<Mailbox>();
  const MsgReport& report = mail.reports.front();
  EXPECT_EQ(report.type_report, "BATTLE");
  EXPECT_EQ(report.type_sentiment, "GOOD");
  EXPECT_EQ(report.link_id, fought.link_id);
  EXPECT_EQ(report.title,
            fmt::format("Victory over Lv.{} {}", fought.report.battle_party_defense.lord_level,
                        fought.report.battle_party_defense.lord_name));
  EXPECT_EQ(EncodeParams(mail.battles.at(report.link_id)), EncodeParams(fought.report));
  EXPECT_TRUE(fought.lord.alert.has_new_report);
}

TEST_F(BooksTest, ALordLastSeenLongerAgoAsTheGamesClockRuns) {
  Account& account = backend.account;
  const auto friends = Ask<MsgFriendListResponse>().friends;
  const auto members = Ask<MsgLegionMylegionmemberResponse>().members;
  constexpr int kAway = 3 * 60 * 60;
  account.AdvanceTo(account.now + kAway);
  const auto friends_later = Ask<MsgFriendListResponse>().friends;
  ASSERT_EQ(friends_later.size(), friends.size());
  ASSERT_GE(friends.size(), 3u) << "of the legion and of the world";
  for (size_t i = 0; i < friends.size(); ++i) {
    EXPECT_EQ(friends_later[i].member.last_login_ago, friends[i].member.last_login_ago + kAway)
        << friends[i].member.name;
  }
  const auto members_later = Ask<MsgLegionMylegionmemberResponse>().members;
  ASSERT_EQ(members_later.size(), members.size());
  for (size_t i = 0; i < members.size(); ++i) {
    const int away = members[i].id == account.lord.id ? 0 : kAway;
    EXPECT_EQ(members_later[i].last_login_ago, members[i].last_login_ago + away) << members[i].name;
  }
}

TEST_F(BooksTest, TheCubesWinnersAreLordsAsTheFriendsListHasThem) {
  const MsgItemChaoscubehistoryRequest gold{.cube_id = "CUBE_GOLD"};
  const auto winners = Ask<MsgItemChaoscubehistoryResponse>(gold).winners;
  ASSERT_THAT(winners, Not(IsEmpty()));
  int checked = 0;
  for (const MsgFriend& entry : Ask<MsgFriendListResponse>().friends) {
    for (const MsgChaosCubeWinner& winner : winners) {
      if (winner.member.id != entry.member.id) continue;
      EXPECT_EQ(winner.member.name, entry.member.name);
      EXPECT_EQ(winner.member.level, entry.member.level) << entry.member.name;
      EXPECT_EQ(winner.member.family_name, entry.member.family_name) << entry.member.name;
      ++checked;
    }
  }
  EXPECT_GE(checked, 1);
  backend.account.AdvanceTo(backend.account.now + 600);
  const auto later = Ask<MsgItemChaoscubehistoryResponse>(gold).winners;
  ASSERT_EQ(later.size(), winners.size());
  for (size_t i = 0; i < winners.size(); ++i) {
    EXPECT_EQ(later[i].rewarded_ago, winners[i].rewarded_ago + 600) << winners[i].member.name;
  }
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
TEST_F(BooksTest, TheNewsOfTheLastDefenceIsTheRaidThatTheMailReports) {
  Account& account = backend.account;
  const MsgReport raid = account.State<Mailbox>().reports.front();
  account.AdvanceTo(account.now + 40 * 60);
  account.lord.alert.has_new_attack = true;
  const MsgBattleReport battle =
      Ask<MsgReportBattleResponse>(
          MsgReportBattleRequest{.report_id = raid.id, .link_id = raid.link_id})
          .battle_report;
  ASSERT_EQ(battle.type_party_winner, "ATTACK") << "the walls fell, as the letter says";
  const auto news = Ask<MsgReportLastdefenseResponse>();
  EXPECT_EQ(news.type_party_winner, battle.type_party_winner);
  EXPECT_EQ(news.attacked_ago, account.now - raid.created_at);
  EXPECT_EQ(news.attacker.name, battle.battle_party_attack.lord_name);
  EXPECT_EQ(news.attacker.level, battle.battle_party_attack.lord_level);
}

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
  const int wins = account.lord.pvp_win_count;
  Ask<MsgLegionRevengeResponse>(revenge);
  EXPECT_EQ(account.lord.morale, 6 - need_morale);
  EXPECT_EQ(account.lord.pvp_win_count, wins + 1) << "a battle against another lord";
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
  const int wins = account.lord.pvp_win_count;
  Ask<MsgWorldmapActionResponse>(MsgWorldmapActionRequest{
      .x = 72, .y = 66, .action_id = "BATTLE", .hero_ids = {hero.id}, .slot_ids = {0}});
  account.lord.alert.has_new_report = false;
  account.AdvanceTo(account.now + 60 * 60);
  const MsgReport& report = account.State<Mailbox>().reports.front();
  EXPECT_EQ(report.title, "Victory over Morcant");
  EXPECT_GT(report.pillage_gold, 0);
  EXPECT_EQ(account.lord.pvp_win_count, wins + 1) << "a battle against another lord";
  EXPECT_TRUE(account.lord.alert.has_new_report);
  const MsgBattleReport& battle = account.State<Mailbox>().battles.at(report.link_id);
  const MsgHero& after = battle.battle_party_attack.hero_infos.at(0).hero_after;
  EXPECT_LT(after.hp_64, hero.hp_64) << "grazed";
  EXPECT_EQ(account.Hero(hero.id).hp_64, after.hp_64);
  EXPECT_EQ(account.Hero(hero.id).unit_count, after.unit_count);
}

// The raid's time runs on the game's clock: its countdown falls, its history's blows grow older,
// and once it is up the elite has fled and can no longer be attacked.
TEST_F(BooksTest, TheRaidsTimeRunsOnTheGamesClock) {
  Account& account = backend.account;
  const MsgDevanElite before = Ask<MsgLegionRaidinfoResponse>().active_elite;
  const int left = before.expires_in;
  ASSERT_GT(left, 600);
  account.AdvanceTo(account.now + 600);
  const MsgDevanElite later = Ask<MsgLegionRaidinfoResponse>().active_elite;
  EXPECT_EQ(later.expires_in, left - 600);
  ASSERT_EQ(later.histories.size(), before.histories.size());
  for (size_t i = 0; i < later.histories.size(); ++i) {
    EXPECT_EQ(later.histories[i].created_ago, before.histories[i].created_ago + 600) << i;
  }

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

// The lords whom the friends' list, the arena and the new world show are the rankings' lords: one
// level, one legion and one last sight in every window, the arena's opponent and a lord of the new
// world at his place among the lords, and each of their legions an entry of the legion ranking.
TEST_F(BooksTest, TheFriendsTheArenasOpponentsAndTheNewWorldsLordsAreTheRankingsLords) {
  const auto lords = Rows<MsgRankingLordResponse>(
                         MsgRankingLordRequest{},
                         [](const MsgRankingLordResponse& reply) { return reply.members; })
                         .first;
  const auto legions =
      Rows<MsgRankingLegionResponse>(MsgRankingLegionRequest{},
                                     [](const MsgRankingLegionResponse& reply) {
                                       std::vector<std::string> names;
                                       for (const MsgLegion& legion : reply.legions) {
                                         names.push_back(legion.name);
                                       }
                                       return names;
                                     })
          .first;
  struct Shown {
    std::string window;
    MsgLegionMember lord;
    bool ranked;  // The window names his place among the lords.
  };
  std::vector<Shown> shown;
  const auto friends = Ask<MsgFriendListResponse>();
  for (const MsgFriend& entry : friends.friends) shown.push_back({"friends", entry.member, false});
  for (const MsgLegionMember& lord : friends.applicants)
    shown.push_back({"applicants", lord, false});
  for (const MsgLegionMember& lord : Ask<MsgFriendRecommendResponse>().members) {
    shown.push_back({"suggested", lord, false});
  }
  for (const MsgSupporter& lender : Ask<MsgLandSupporterlistResponse>().supporters) {
    MsgLegionMember lord;
    lord.id = lender.lord_id;
    lord.name = lender.hero.lord_name;
    lord.level = lender.lord_level;
    shown.push_back({"lends a hero", lord, false});
  }
  Account& account = backend.account;
  for (int opponent = 0; opponent < 3; ++opponent) {
    account.State<ArenaGround>().opponent = opponent;
    shown.push_back({"arena", Ask<MsgArenaIndexResponse>().arena.opp_lord, true});
  }
  for (const char* name : {"Morcant", "Aldwyn", "Gwalchmai", "Cadoc", "Brannoc", "Tegwen"}) {
    const auto place = FindNewWorldLord(account, std::string("lord-") + name);
    ASSERT_TRUE(place) << name;
    const MsgLord sheet = NewWorldLordSheet(*place, false);
    MsgLegionMember lord;
    lord.name = sheet.name;
    lord.level = sheet.level;
    lord.family_name = sheet.family_name;
    lord.rank = sheet.rank;
    shown.push_back({"new world", lord, true});
  }
  ASSERT_GE(shown.size(), 18u);
  for (const Shown& each : shown) {
    SCOPED_TRACE(each.window + ": " + each.lord.name);
    const auto row = std::ranges::find_if(lords, [&](const MsgLegionMember& ranked) {
      return each.lord.id.empty() ? ranked.name == each.lord.name : ranked.id == each.lord.id;
    });
    ASSERT_NE(row, lords.end()) << "not in the lords' ranking";
    EXPECT_EQ(each.lord.name, row->name);
    EXPECT_EQ(each.lord.level, row->level);
    if (each.window != "lends a hero") EXPECT_EQ(each.lord.family_name, row->family_name);
    if (each.lord.is_set.last_login_ago) EXPECT_EQ(each.lord.last_login_ago, row->last_login_ago);
    if (each.ranked) EXPECT_EQ(each.lord.rank, row->rank);
    if (!each.lord.family_name.empty()) {
      EXPECT_THAT(legions, ::testing::Contains(each.lord.family_name));
    }
  }
}

// A place's change is counted from the ranking as the day began: the legion's in the hub and on
// its page, the player's own on the palace's page and a new world lord's, and the next day counts
// afresh.
TEST_F(BooksTest, ARanksChangeIsCountedFromTheRankingAsTheDayBegan) {
  Account& account = backend.account;
  const auto hub = [&] { return Ask<MsgLegionIndexResponse>().legion_pair.legion; };
  const auto sheet = [&] {
    return NewWorldLordSheet(*FindNewWorldLord(account, "lord-Morcant"), false);
  };
  const auto palace = Ask<MsgBuildingLordinfoResponse>();
  const MsgLegion first = hub();
  const MsgLord morcant = sheet();
  const MsgLegionMember ranked = RankedLord(account, account.lord.id);
  EXPECT_EQ(palace.lord.rank, ranked.rank);
  EXPECT_EQ(palace.lord.rank_delta, ranked.rank_delta);
  EXPECT_EQ(palace.legion.name, first.name);
  EXPECT_EQ(palace.legion.emblem1, first.emblem1);
  const int legion_at_dawn = first.rank + first.rank_delta;
  const int lord_at_dawn = account.lord.rank + account.lord.rank_delta;
  const int morcant_at_dawn = morcant.rank + morcant.rank_delta;

  // The player wins enough medals to take his legion up the ranking and himself past Morcant.
  ASSERT_LT(account.lord.medal_remains, morcant.medal_remains);
  const int won = morcant.medal_remains - account.lord.medal_remains + 1;
  account.lord.medal_raid += won;
  account.lord.medal_remains += won;
  const MsgLegion after = hub();
  EXPECT_LT(after.rank, first.rank);
  EXPECT_EQ(after.rank + after.rank_delta, legion_at_dawn);
  const MsgLegion page = Ask<MsgLegionMylegionResponse>().legion_single.legion;
  EXPECT_EQ(page.rank, after.rank);
  EXPECT_EQ(page.rank_delta, after.rank_delta);
  EXPECT_EQ(account.lord.rank + account.lord.rank_delta, lord_at_dawn);
  const MsgLord passed = sheet();
  EXPECT_EQ(passed.rank, morcant.rank + 1);
  EXPECT_EQ(passed.rank + passed.rank_delta, morcant_at_dawn);

  account.now += 24 * 60 * 60;
  EXPECT_EQ(hub().rank_delta, 0);
  EXPECT_EQ(account.lord.rank_delta, 0);
  EXPECT_EQ(sheet().rank_delta, 0);
}

// The new world's castles of the player's side are those of his legion's lords, on the map and
// the minimap, and none once he has left it.
TEST_F(BooksTest, TheNewWorldsAlliesAreTheLordsOfThePlayersLegion) {
  Account& account = backend.account;
  const auto check = [&](size_t allies) {
    size_t castles = 0;
    for (const MsgWorldMapObject& castle : Ask<MsgWorldmapIndexResponse>().objects) {
      if (castle.type_object != "LORD" || castle.name == account.lord.name) continue;
      SCOPED_TRACE(castle.name);
      ++castles;
      const std::optional<NewWorldLordPlace> place = FindNewWorldLord(account, castle.place_id);
      ASSERT_TRUE(place);
      EXPECT_EQ(castle.is_ally, place->lord.legion_id == account.lord.legion_id);
    }
    EXPECT_GE(castles, 4u);
    const auto marked = Ask<MsgWorldmapMinimapResponse>().allys;
    EXPECT_EQ(std::ranges::count_if(
                  marked, [&](const auto& castle) { return castle.name != account.lord.name; }),
              allies);
  };
  check(2);  // Aldwyn and Mira of Iron Oath.
  JoinTrainingLegion(account);
  check(0);
}

// A lord who joins a legion of the world's finds its lords as the world has them, each listed once
// in the rankings, and the legion's trophies those that it had, with his medals.
TEST_F(BooksTest, ALegionJoinedKeepsItsLordsAndItsTrophies) {
  Account& account = backend.account;
  JoinTrainingLegion(account);
  account.lord.legion_move_cool = 0;
  const World::Legion& joined = account.State<World>().LegionOf("legion-3");
  ASSERT_TRUE(joined.legion.auto_join);
  const int trophies = joined.legion.medal_count;
  const MsgLegionMember leader = account.State<World>().FindLord(joined.legion.leader_id)->lord;
  ASSERT_TRUE(
      Ask<MsgLegionApplyResponse>(MsgLegionApplyRequest{.legion_id = "legion-3"}).auto_joined);

  const auto members = Ask<MsgLegionMylegionmemberResponse>().members;
  const auto listed = std::ranges::find(members, leader.id, &MsgLegionMember::id);
  ASSERT_NE(listed, members.end());
  EXPECT_EQ(listed->level, leader.level);
  EXPECT_EQ(listed->medal_remains, leader.medal_remains);
  EXPECT_EQ(Ask<MsgLegionIndexResponse>().legion_pair.legion.medal_count,
            trophies + account.lord.medal_raid + account.lord.medal_pvp);
  EXPECT_THAT(Rows<MsgRankingLordResponse>(MsgRankingLordRequest{}, kLordNames).first,
              HasNoDuplicates());
}

// The legion's members are its member list: the raid's reports, the hunts, the conquest and the
// mail name its lords as that list has them, the player under his own name, whichever legion he is
// in now.
TEST_F(BooksTest, EveryWindowNamesTheLegionsLordsAsItsMemberListHasThem) {
  Account& account = backend.account;
  JoinTrainingLegion(account);
  account.lord.legion_move_cool = 0;
  ASSERT_TRUE(
      Ask<MsgLegionApplyResponse>(MsgLegionApplyRequest{.legion_id = "legion-3"}).auto_joined);
  std::vector<std::string> members;
  for (const MsgLegionMember& member : Ask<MsgLegionMylegionmemberResponse>().members) {
    members.push_back(member.name);
  }
  ASSERT_THAT(members, ::testing::Contains(account.lord.name));
  const auto reports = account.State<Mailbox>().reports;
  const auto report_of = [&](std::string_view kind) {
    const auto report = std::ranges::find(reports, kind, &MsgReport::type_report);
    EXPECT_NE(report, reports.end()) << kind;
    return *report;
  };

  std::vector<std::string> named;
  const auto raid = Ask<MsgReportRaidhistoryResponse>(
      MsgReportRaidhistoryRequest{.report_id = report_of("RAID").id});
  for (const MsgRaidHistory& line : raid.histories) named.push_back(line.name);
  EXPECT_THAT(named, ::testing::Contains(account.lord.name)) << "the player's own blow";
  const auto ctf =
      Ask<MsgReportCtfResponse>(MsgReportCtfRequest{.ctf_id = report_of("CTF").link_id}).ctf;
  for (const MsgCtfMedaler& medaler : ctf.winner_medalers) named.push_back(medaler.lord.name);
  for (const MsgRankingWorldbosslegionRequest& request :
       {MsgRankingWorldbosslegionRequest{.type_ranking = g_api_constants.RANKING_DAMAGE},
        MsgRankingWorldbosslegionRequest{.type_ranking = g_api_constants.RANKING_COUNT}}) {
    for (const auto& ranker : Ask<MsgRankingWorldbosslegionResponse>(request).rankers) {
      named.push_back(ranker.legion_member.name);
    }
  }
  for (const std::string& name : named) EXPECT_THAT(members, ::testing::Contains(name)) << name;
}

// The raid's letter lists blows that came before it, each a battle that its replay finds.
TEST_F(BooksTest, TheRaidsLetterListsBlowsBeforeItThatCanBeReplayed) {
  Account& account = backend.account;
  const auto& reports = account.State<Mailbox>().reports;
  const auto raid = std::ranges::find(reports, std::string_view("RAID"), &MsgReport::type_report);
  ASSERT_NE(raid, reports.end());
  const int64_t letter_age = account.now - raid->created_at;
  const auto history =
      Ask<MsgReportRaidhistoryResponse>(MsgReportRaidhistoryRequest{.report_id = raid->id});
  ASSERT_THAT(history.histories, Not(IsEmpty()));
  for (const MsgRaidHistory& line : history.histories) {
    SCOPED_TRACE(line.name);
    EXPECT_GE(line.created_ago, letter_age);
    ASSERT_FALSE(line.link_id.empty());
    const auto replay =
        Ask<MsgReportReplaybattleResponse>(MsgReportReplaybattleRequest{.link_id = line.link_id});
    EXPECT_THAT(replay.battle_report.battle_turn_infos, Not(IsEmpty()));
  }
}

// Every blow that a raid's history lists replays its own battle: the lord who struck it, against
// the quarry, which loses what the line says; the player's own blow is the battle he fought. The
// raid's page and the seeded letter's history alike.
TEST_F(BooksTest, EachBlowInARaidsHistoryReplaysTheBattleItLists) {
  Account& account = backend.account;
  const std::string hero = account.heroes.front().id;
  const auto fought =
      Ask<MsgLegionRaidResponse>(MsgLegionRaidRequest{.hero_ids = {hero}, .slot_ids = {0}});
  const auto replay = [&](const MsgRaidHistory& line) {
    return Ask<MsgReportReplaybattleResponse>(MsgReportReplaybattleRequest{.link_id = line.link_id})
        .battle_report;
  };
  const auto expect_blows = [&](const std::vector<MsgRaidHistory>& histories,
                                std::string_view quarry) {
    std::set<std::string> links;
    for (const MsgRaidHistory& line : histories) {
      if (line.type_raid_history == "DISCOVER") continue;
      SCOPED_TRACE(line.name);
      ASSERT_FALSE(line.link_id.empty());
      links.insert(line.link_id);
      const MsgBattleReport battle = replay(line);
      EXPECT_EQ(battle.battle_party_attack.lord_name, line.name);
      EXPECT_EQ(battle.battle_party_defense.lord_name, quarry);
      const MsgBattlePartyInfo& struck = battle.battle_party_defense;
      EXPECT_EQ(struck.hp_before_64 - struck.hp_after_64, line.damage);
      // The quarry outlasted the blow, so the battle is its own.
      EXPECT_GT(struck.hp_after_64, 0);
      EXPECT_EQ(battle.type_party_winner, "DEFENSE");
    }
    EXPECT_EQ(links.size(), static_cast<size_t>(std::ranges::count_if(histories, [](const auto& l) {
                return l.type_raid_history != "DISCOVER";
              })));
  };

  const MsgDevanElite elite = Ask<MsgLegionRaidinfoResponse>().active_elite;
  expect_blows(elite.histories, elite.name);
  const MsgBattleReport own = replay(elite.histories.back());
  EXPECT_EQ(own.battle_party_attack.lord_name, account.lord.name);
  EXPECT_EQ(own.battle_turn_infos.size(), fought.report.battle_turn_infos.size());
  EXPECT_EQ(own.battle_party_defense.hp_after_64, fought.report.battle_party_defense.hp_after_64);
  EXPECT_EQ(fought.report.type_party_winner, own.type_party_winner) << "fought as replayed";

  const auto& reports = account.State<Mailbox>().reports;
  const auto letter =
      std::ranges::find(reports, std::string_view("Raid on the Hollow Keep"), &MsgReport::title);
  ASSERT_NE(letter, reports.end());
  const auto history =
      Ask<MsgReportRaidhistoryResponse>(MsgReportRaidhistoryRequest{.report_id = letter->id});
  ASSERT_THAT(history.histories, Not(IsEmpty()));
  expect_blows(history.histories, "Warden of the Hollow Keep");
  // Read again, the letter's blows are the battles written the first time.
  const auto again =
      Ask<MsgReportRaidhistoryResponse>(MsgReportRaidhistoryRequest{.report_id = letter->id});
  EXPECT_EQ(replay(again.histories.front()).battle_turn_infos.size(),
            replay(history.histories.front()).battle_turn_infos.size());
}

// Only the blow that fells the raid's quarry is the party's victory, fought and replayed alike.
TEST_F(BooksTest, TheBlowThatFellsTheRaidsQuarryIsThePartysVictory) {
  Account& account = backend.account;
  account.lord.morale = account.lord.morale_max = 6;
  const std::string hero = account.heroes.front().id;
  const auto strike = [&] {
    return Ask<MsgLegionRaidResponse>(MsgLegionRaidRequest{.hero_ids = {hero}, .slot_ids = {0}})
        .report;
  };
  const MsgDevanElite& elite = account.State<Battlefield>().elite;
  // Blows of 24,210 that it outlasts, then the last.
  int outlasted = 0;
  for (; elite.hp > 24'210 && outlasted < 5; ++outlasted) {
    EXPECT_EQ(strike().type_party_winner, "DEFENSE");
  }
  EXPECT_GE(outlasted, 1);
  const int left = elite.hp;
  const MsgBattleReport felled = strike();
  EXPECT_EQ(felled.battle_party_defense.hp_after_64, 0);
  EXPECT_EQ(felled.type_party_winner, "ATTACK");
  EXPECT_EQ(account.State<Battlefield>().type_raid_result, "WIN");
  const MsgRaidHistory& blow = elite.histories.back();
  EXPECT_EQ(blow.damage, left);
  const auto replayed =
      Ask<MsgReportReplaybattleResponse>(MsgReportReplaybattleRequest{.link_id = blow.link_id});
  EXPECT_EQ(replayed.battle_report.type_party_winner, "ATTACK");
}

// A legion that the player founds holds him alone: its hunts and its conquest name him and nobody
// else, and the battlefield opens on it.
TEST_F(BooksTest, ALegionOfOneNamesItsFounderAlone) {
  Account& account = backend.account;
  JoinTrainingLegion(account);
  account.lord.legion_move_cool = 0;
  Ask<MsgLegionCreateResponse>(MsgLegionCreateRequest{.name = "Lone Watch"});
  EXPECT_EQ(Ask<MsgLegionIndexResponse>().legion_pair.legion.member_count, 1);
  std::vector<std::string> named;
  for (const auto& ranker :
       Ask<MsgRankingWorldbosslegionResponse>(
           MsgRankingWorldbosslegionRequest{.type_ranking = g_api_constants.RANKING_DAMAGE})
           .rankers) {
    named.push_back(ranker.legion_member.name);
  }
  const auto& reports = account.State<Mailbox>().reports;
  const auto ctf = std::ranges::find(reports, "CTF", &MsgReport::type_report);
  ASSERT_NE(ctf, reports.end());
  for (const MsgCtfMedaler& medaler :
       Ask<MsgReportCtfResponse>(MsgReportCtfRequest{.ctf_id = ctf->link_id}).ctf.winner_medalers) {
    named.push_back(medaler.lord.name);
  }
  EXPECT_THAT(named, ::testing::Each(account.lord.name));
  EXPECT_EQ(named.size(), 2u);
}

// An invader slain in the wonder event counts once for the map's count, the event's own and the
// player's row among the hunters, who stand by their kills.
TEST_F(BooksTest, AnInvaderSlainInTheEventCountsInEveryWindowThatCountsThem) {
  Account& account = backend.account;
  StartNewWorldPhase(account, "PHASE1");
  const auto index = Ask<MsgWorldmapIndexResponse>();
  const auto invader = std::ranges::find(index.objects, "INVADER", &MsgWorldMapObject::type_object);
  ASSERT_NE(invader, index.objects.end());
  const MsgWorldmapWonderscoreRequest score{.event_id = kWonderEventId};
  const auto before = Ask<MsgWorldmapWonderscoreResponse>(score);
  EXPECT_EQ(index.map_event_devan_count, before.invader_slain);
  account.lord.morale = account.lord.morale_max = 6;
  Ask<MsgWorldmapInvaderattackResponse>(
      MsgWorldmapInvaderattackRequest{.event_id = kWonderEventId,
                                      .invader_id = invader->place_id,
                                      .hero_ids = {account.heroes.at(0).id},
                                      .slot_ids = {0}});
  const auto after = Ask<MsgWorldmapWonderscoreResponse>(score);
  EXPECT_EQ(after.invader_slain, before.invader_slain + 1);
  EXPECT_EQ(after.remain_invader, before.remain_invader - 1);
  EXPECT_EQ(Ask<MsgWorldmapIndexResponse>().map_event_devan_count, after.invader_slain);
  const auto own = std::ranges::find_if(after.invader_ranker, [&](const MsgInvaderRanker& hunter) {
    return hunter.legion_member.id == account.lord.id;
  });
  ASSERT_NE(own, after.invader_ranker.end());
  EXPECT_EQ(own->value, after.invader_slain);
  EXPECT_TRUE(
      std::ranges::is_sorted(after.invader_ranker, std::greater<>(), &MsgInvaderRanker::value));
}

// The heroes of a lord tapped in a ranking or a member list come under his own name and level.
TEST_F(BooksTest, ALordsHeroesComeUnderHisNameAndLevel) {
  const auto lords = Rows<MsgRankingLordResponse>(
                         MsgRankingLordRequest{},
                         [](const MsgRankingLordResponse& reply) { return reply.members; })
                         .first;
  ASSERT_FALSE(lords.empty());
  for (const std::string& id : {lords.front().id, std::string("lord-aldwyn"),
                                std::string("lord-skarn"), std::string("lord-isolde")}) {
    SCOPED_TRACE(id);
    const auto row = std::ranges::find(lords, id, &MsgLegionMember::id);
    ASSERT_NE(row, lords.end());
    const auto checked = Ask<MsgLegionCheckResponse>(MsgLegionCheckRequest{.target_id = id});
    EXPECT_EQ(checked.lord_simple.name, row->name);
    EXPECT_EQ(checked.lord_simple.level, row->level);
    EXPECT_THAT(checked.heroes, Not(IsEmpty()));
    for (const MsgHero& hero : checked.heroes) EXPECT_LE(hero.level, hero.level_max) << hero.name;
  }
  // Nobody else is looked at: a lord of no ranking is refused, not shown as another's.
  EXPECT_THROW(Ask<MsgLegionCheckResponse>(MsgLegionCheckRequest{.target_id = "lord-7"}), Refusal);
}

// Every reply that counts the prisoners counts those whom the prison holds: a floor's encounters
// and a battle on it alike.
TEST_F(BooksTest, TheFieldsAndTheirBattlesCountThePrisonersThatThePrisonHolds) {
  Account& account = backend.account;
  account.State<Prison>().captives.pop_back();
  const int held = static_cast<int>(account.State<Prison>().captives.size());
  const std::vector<std::string> party = {account.heroes.at(0).id, account.heroes.at(1).id};
  Ask<MsgLandDungeonpartyResponse>(
      MsgLandDungeonpartyRequest{.dungeon_id = "CAVE", .hero_ids = party});
  const auto spawns =
      Ask<MsgLandDungeonspawnsResponse>(MsgLandDungeonspawnsRequest{.dungeon_id = "CAVE"});
  EXPECT_EQ(spawns.prison_info.prisoner_count, held);
  EXPECT_EQ(spawns.prison_info.prisoner_max, account.State<Prison>().cells);
  account.State<DungeonHalls>().SetFloor("CAVE", 3);
  const auto fought = Ask<MsgLandDungeonbossResponse>(
      MsgLandDungeonbossRequest{.dungeon_id = "CAVE", .hero_ids = party, .slot_ids = {0, 1}});
  EXPECT_EQ(fought.prison_info.prisoner_count, held);
  EXPECT_EQ(fought.prison_info.prisoner_max, account.State<Prison>().cells);
}

// The world boss outlasts the party's turns: the battle, fought or replayed, is the boss's.
TEST_F(BooksTest, ABattleThatTheWorldBossSurvivesIsNotThePartysVictory) {
  Account& account = backend.account;
  account.lord.morale = account.lord.morale_max = 6;
  const MsgWorldBoss boss = Ask<MsgWorldbossInfoResponse>().world_boss;
  const auto fought = Ask<MsgWorldbossBattleResponse>(
      MsgWorldbossBattleRequest{.boss_id = boss.boss_id,
                                .part_id = boss.parts.at(0).part_id,
                                .hero_ids = {account.heroes.at(0).id},
                                .slot_ids = {0}});
  EXPECT_GT(fought.battle_report.battle_party_defense.hp_after_64, 0);
  EXPECT_EQ(fought.battle_report.type_party_winner, "DEFENSE");
  const auto replayed = Ask<MsgReportReplaybattleResponse>(
      MsgReportReplaybattleRequest{.link_id = std::string(reports::kWorldBoss)});
  EXPECT_GT(replayed.battle_report.battle_party_defense.hp_after_64, 0);
  EXPECT_EQ(replayed.battle_report.type_party_winner, "DEFENSE");
}

// The world boss's battle is one battle, whichever call shows it: the report's details, its
// replay and the legion's summons give the boss's latest battle, against the live boss, asked
// once or again later, and a fight against the boss is its latest battle from then on.
TEST_F(BooksTest, EveryCallThatShowsTheWorldBossesBattleGivesTheOneItsFightWrote) {
  Account& account = backend.account;
  account.lord.morale = account.lord.morale_max = 6;
  MsgReport& linked = account.State<Mailbox>().reports.emplace_back();
  linked.id = "boss-report";
  linked.link_id = reports::kWorldBoss;
  const std::string link(reports::kWorldBoss);
  const auto details = [&] {
    return EncodeParams(Ask<MsgReportBattleResponse>(
                            MsgReportBattleRequest{.report_id = linked.id, .link_id = link})
                            .battle_report);
  };
  MsgBattleReport shown;
  const auto replay = [&] {
    shown = Ask<MsgReportReplaybattleResponse>(MsgReportReplaybattleRequest{.link_id = link})
                .battle_report;
    return EncodeParams(shown);
  };
  const MsgWorldBoss boss = Ask<MsgWorldbossInfoResponse>().world_boss;
  const std::string first = replay();
  EXPECT_EQ(details(), first);
  EXPECT_EQ(shown.battle_party_defense.lord_name, boss.parts.at(2).name);
  EXPECT_EQ(shown.battle_party_defense.lord_level, boss.level);
  account.AdvanceTo(account.now + 60 * 60);
  EXPECT_EQ(replay(), first);
  const auto fought = Ask<MsgWorldbossBattleResponse>(
      MsgWorldbossBattleRequest{.boss_id = boss.boss_id,
                                .part_id = boss.parts.at(0).part_id,
                                .hero_ids = {account.heroes.at(0).id},
                                .slot_ids = {0}});
  const std::string latest = EncodeParams(fought.battle_report);
  EXPECT_NE(latest, first);
  EXPECT_EQ(replay(), latest);
  // The result shares the fight by its own report id, and the line replays the very fight.
  EXPECT_EQ(EncodeParams(Ask<MsgReportReplaybattleResponse>(
                             MsgReportReplaybattleRequest{.link_id = fought.report_id})
                             .battle_report),
            latest);
  // Its replay counts the gold and food that the attack paid.
  int gold = 0, food = 0;
  for (const MsgBattlePillageInfo& loot : shown.battle_pillage_infos) {
    gold += loot.gold;
    food += loot.food;
  }
  EXPECT_EQ(gold, boss.parts.at(0).attack_rewards.at(0).value);
  EXPECT_EQ(food, boss.parts.at(0).attack_rewards.at(1).value);
  EXPECT_EQ(details(), latest);
  // The summons and the legion's line of it still show the battle that woke the boss.
  EXPECT_EQ(EncodeParams(WorldBossBattle(account)), first);
  EXPECT_EQ(EncodeParams(
                Ask<MsgReportReplaybattleResponse>(
                    MsgReportReplaybattleRequest{.link_id = std::string(reports::kWorldBossWaking)})
                    .battle_report),
            first);
}

// The battle that woke the boss went in with a whole party, though it is first asked for after
// the player's heroes were worn down by fights of their own.
TEST_F(BooksTest, TheBattleThatWokeTheWorldBossIsFoughtByAWholeParty) {
  Account& account = backend.account;
  MsgHero& worn = account.heroes.at(0);
  worn.hp_64 = worn.hp_max_64 / 3;
  worn.unit_count = worn.unit_max / 3;
  const MsgBattleReport waking =
      Ask<MsgReportReplaybattleResponse>(
          MsgReportReplaybattleRequest{.link_id = std::string(reports::kWorldBossWaking)})
          .battle_report;
  ASSERT_FALSE(waking.battle_party_attack.hero_infos.empty());
  for (const MsgBattleHeroInfo& info : waking.battle_party_attack.hero_infos) {
    EXPECT_EQ(info.hero_before.hp_64, info.hero_before.hp_max_64) << info.hero_before.id;
    EXPECT_EQ(info.hero_before.unit_count, info.hero_before.unit_max) << info.hero_before.id;
  }
}

// The boss before this one was summoned at a moment of the game's clock, so that its age grows.
TEST_F(BooksTest, TheWorldBossBeforeThisOneGrowsOlderAsTheGamesClockRuns) {
  Account& account = backend.account;
  const int ago = Ask<MsgWorldbossInfoResponse>().prev_boss_summon_ago;
  EXPECT_EQ(ago, 3 * 24 * 60 * 60);
  account.AdvanceTo(account.now + 90 * 60);
  EXPECT_EQ(Ask<MsgWorldbossInfoResponse>().prev_boss_summon_ago, ago + 90 * 60);
}

// A hero's comments are kept once: the page opens on the three most liked and the first ten of
// the others, each further page is the next ten, no comment shows twice, every commenter is a lord
// of the world at his level, and a like or a comment stays for the next opening.
TEST_F(BooksTest, AHerosCommentsAreKeptOnceAndEveryPageReadsThem) {
  Account& account = backend.account;
  const auto opened = [&](const char* card) {
    return Ask<MsgHeroWikisingleResponse>(MsgHeroWikisingleRequest{.card_id = card}).comments;
  };
  const auto page = [&](int index) {
    return Ask<MsgHeroCommentpageResponse>(
               MsgHeroCommentpageRequest{.card_id = "ALDRIC", .page_idx = index})
        .comments;
  };
  std::vector<MsgHeroComment> shown = opened("ALDRIC");
  ASSERT_EQ(shown.size(), 13u);
  for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i].is_best, i < 3) << i;
  for (int index = 1;; ++index) {
    const auto more = page(index);
    shown.insert(shown.end(), more.begin(), more.end());
    if (more.size() < 10) break;
  }
  std::set<std::string> ids;
  for (const MsgHeroComment& comment : shown) {
    EXPECT_TRUE(ids.insert(comment.comment_id).second) << comment.comment_id << " shown twice";
    const World::Lord& lord = account.State<World>().LordNamed(comment.lord_name);
    EXPECT_EQ(comment.lord_lv, lord.lord.level) << comment.lord_name;
  }
  EXPECT_GT(shown.size(), 13u);
  const auto texts = [](const std::vector<MsgHeroComment>& comments) {
    std::vector<std::string> said;
    for (const MsgHeroComment& comment : comments) said.push_back(comment.comment);
    return said;
  };
  EXPECT_NE(texts(opened("BRENNA")), texts(opened("ALDRIC")));

  const MsgHeroComment liked = opened("ALDRIC").at(5);
  EXPECT_EQ(Ask<MsgHeroLikecommentResponse>(
                MsgHeroLikecommentRequest{.card_id = "ALDRIC", .comment_id = liked.comment_id})
                .comment.like_count,
            liked.like_count + 1);
  EXPECT_EQ(opened("ALDRIC").at(5).like_count, liked.like_count + 1);
  const auto posted =
      Ask<MsgHeroCommentResponse>(MsgHeroCommentRequest{.card_id = "ALDRIC", .comment = "Mine."})
          .comments;
  const std::vector<MsgHeroComment> again = opened("ALDRIC");
  EXPECT_EQ(texts(posted), texts(again));
  ASSERT_EQ(again.size(), 13u);
  EXPECT_EQ(again.at(3).comment, "Mine.");
  EXPECT_EQ(again.at(3).lord_name, account.lord.name);
  EXPECT_EQ(again.at(3).lord_lv, account.lord.level);
}

// A lord likes a comment once: a second like gives the comment back as it stands, and the count
// the next opening reads is the one like.
TEST_F(BooksTest, ALordLikesACommentOnce) {
  const auto opened = [&] {
    return Ask<MsgHeroWikisingleResponse>(MsgHeroWikisingleRequest{.card_id = "BRENNA"}).comments;
  };
  const auto like = [&](const std::string& id) {
    return Ask<MsgHeroLikecommentResponse>(
               MsgHeroLikecommentRequest{.card_id = "BRENNA", .comment_id = id})
        .comment.like_count;
  };
  const MsgHeroComment comment = opened().at(12);
  EXPECT_EQ(like(comment.comment_id), comment.like_count + 1);
  EXPECT_EQ(like(comment.comment_id), comment.like_count + 1) << "liked twice";
  EXPECT_EQ(opened().at(12).like_count, comment.like_count + 1);
}

// Every hero's list says each thing once, and no saying calls the hero he or she: the cards do
// not say which a hero is.
TEST_F(BooksTest, EveryHerosCommentsSayEachThingOnceWithoutAPronoun) {
  const std::regex pronoun{R"(\b(he|him|his|she|her|hers)\b)", std::regex::icase};
  for (const MsgHeroData& card : HeroCards()) {
    std::vector<MsgHeroComment> shown =
        Ask<MsgHeroWikisingleResponse>(MsgHeroWikisingleRequest{.card_id = card.card_id}).comments;
    for (int index = 1;; ++index) {
      const auto more = Ask<MsgHeroCommentpageResponse>(
                            MsgHeroCommentpageRequest{.card_id = card.card_id, .page_idx = index})
                            .comments;
      shown.insert(shown.end(), more.begin(), more.end());
      if (more.size() < 10) break;
    }
    std::set<std::string> said;
    for (const MsgHeroComment& comment : shown) {
      EXPECT_TRUE(said.insert(comment.comment).second) << card.card_id << ": " << comment.comment;
      EXPECT_FALSE(std::regex_search(comment.comment, pronoun))
          << card.card_id << ": " << comment.comment;
    }
  }
}

// A party sent to a fort holds its heroes until it retreats or the battle is over, and a hero
// holds one place at a time: a fort or a camp.
TEST_F(BooksTest, AFortsPartyHoldsItsHeroesUntilItRetreatsOrTheBattleIsOver) {
  Account& account = backend.account;
  const std::string first = account.heroes.at(0).id;
  const std::string second = account.heroes.at(1).id;
  const std::string camped = account.heroes.at(2).id;
  const auto held = [&](const std::string& id) {
    const MsgHero& hero = account.Hero(id);
    return hero.is_locked && hero.is_ctf_party;
  };
  const auto send = [&](std::string fort, const std::string& id) {
    return Ask<MsgLegionSetctfpartyResponse>(MsgLegionSetctfpartyRequest{
        .fort_id = std::move(fort), .slot_id = 2, .hero_ids = {id}, .party_slot_ids = {0}});
  };
  MsgParty camp;
  camp.field_id = "COAST_1";
  camp.area_name = "Tidewater Flats";
  camp.hero_ids = {camped};
  account.Camp(camp);

  const auto sent = send("F06", first);
  EXPECT_TRUE(held(first));
  ASSERT_EQ(sent.party_heroes.size(), 1u);
  EXPECT_TRUE(sent.party_heroes[0].is_locked) << "the reply says so too";
  const int morale = account.lord.morale;
  EXPECT_THROW(send("F09", first), Refusal) << "already in a fort";
  EXPECT_THROW(send("F09", camped), Refusal) << "camped on a field";
  EXPECT_EQ(account.lord.morale, morale) << "a refused party costs nothing";
  camp.field_id = "COAST_2";
  camp.hero_ids = {first};
  EXPECT_THROW(account.Camp(camp), Refusal) << "a fort's hero camps nowhere else";

  const auto retreated = Ask<MsgLegionRetreatctfpartyResponse>(
      MsgLegionRetreatctfpartyRequest{.fort_id = "F06", .slot_id = 2});
  EXPECT_FALSE(account.Hero(first).is_locked || account.Hero(first).is_ctf_party);
  ASSERT_EQ(retreated.party_heroes.size(), 1u);
  EXPECT_FALSE(retreated.party_heroes[0].is_locked);

  send("F09", second);
  const MsgSetting& setting = account.setting;
  const int minutes = setting.ctf_army_set_time + setting.ctf_battle_wait_time;
  account.AdvanceTo(account.now + minutes * 60 + 1);
  EXPECT_TRUE(held(second)) << "in the battle";
  account.AdvanceTo(account.now + setting.ctf_battle_progress_time * 60);
  ASSERT_EQ(ConquestPhase(account).phase, "RESULT");
  EXPECT_FALSE(account.Hero(second).is_locked || account.Hero(second).is_ctf_party)
      << "home after the battle";
  EXPECT_TRUE(account.Hero(camped).is_locked) << "the camp holds its own";
}

// A party sent out on the new world's map holds its heroes from the march's start until it is
// home: gathering at a pot until it leaves it, attacking a lord until it is back, recalled until it
// has turned round and come back; and a hero holds one place at a time.
TEST_F(BooksTest, ANewWorldPartyHoldsItsHeroesUntilItIsHome) {
  Account& account = backend.account;
  const std::string gatherer = account.heroes.at(0).id;
  const std::string attacker = account.heroes.at(1).id;
  const std::string recalled = account.heroes.at(2).id;
  const std::string camped = account.heroes.at(3).id;
  const auto held = [&](const std::string& id) {
    const MsgHero& hero = account.Hero(id);
    return hero.is_locked && hero.is_map_party;
  };
  const auto free = [&](const std::string& id) {
    const MsgHero& hero = account.Hero(id);
    return !hero.is_locked && !hero.is_map_party;
  };
  const auto pot = [&](std::string_view kind, int nth) {
    const auto objects = Ask<MsgWorldmapIndexResponse>().objects;
    for (const MsgWorldMapObject& object : objects) {
      if (object.type_object == kind && object.name.empty() && nth-- == 0) return object;
    }
    ADD_FAILURE() << "no " << kind;
    return MsgWorldMapObject{};
  };
  const auto send = [&](const MsgWorldMapObject& target, std::string action,
                        const std::string& id) {
    return Ask<MsgWorldmapActionResponse>(MsgWorldmapActionRequest{.x = target.x,
                                                                   .y = target.y,
                                                                   .action_id = std::move(action),
                                                                   .hero_ids = {id},
                                                                   .slot_ids = {0}});
  };
  MsgParty camp;
  camp.field_id = "COAST_1";
  camp.area_name = "Tidewater Flats";
  camp.hero_ids = {camped};
  account.Camp(camp);

  const MsgWorldMapObject mine = pot("RES_GOLD", 0);
  const MsgWorldMapObject farm = pot("RES_FOOD", 0);
  send(mine, "TAKE_GOLD", gatherer);
  EXPECT_TRUE(held(gatherer)) << "on the march";
  EXPECT_THROW(send(pot("RES_GOLD", 1), "TAKE_GOLD", camped), Refusal) << "camped on a field";
  account.AdvanceTo(account.now + 60 * 60);
  ASSERT_THAT(Ask<MsgWorldmapIndexResponse>().taked_place_ids, Not(IsEmpty()));
  EXPECT_TRUE(held(gatherer)) << "gathering";
  EXPECT_THROW(send(pot("RES_GOLD", 1), "TAKE_GOLD", gatherer), Refusal) << "already gathering";
  camp.field_id = "COAST_2";
  camp.hero_ids = {gatherer};
  EXPECT_THROW(account.Camp(camp), Refusal) << "a gatherer camps nowhere else";
  Ask<MsgWorldmapRetreatResponse>(MsgWorldmapRetreatRequest{.x = mine.x, .y = mine.y});
  EXPECT_TRUE(free(gatherer)) << "the pot left";

  MsgWorldMapObject castle;
  castle.x = 72;
  castle.y = 66;
  send(castle, "BATTLE", attacker);
  account.AdvanceTo(account.now + 60 * 60);
  EXPECT_TRUE(held(attacker)) << "fought, and on the way back";
  account.AdvanceTo(account.now + 60 * 60);
  EXPECT_TRUE(free(attacker)) << "home";

  const auto sent = send(farm, "TAKE_FOOD", recalled);
  ASSERT_EQ(sent.actors.size(), 1u);
  Ask<MsgWorldmapRecallResponse>(MsgWorldmapRecallRequest{.task_id = sent.actors[0].task_id});
  EXPECT_TRUE(held(recalled)) << "coming home";
  account.AdvanceTo(account.now + 60 * 60);
  EXPECT_TRUE(free(recalled)) << "home";
  EXPECT_TRUE(account.Hero(camped).is_locked) << "the camp holds its own";
}

// A wonder or an invader is fought at once, but by no hero whom another work holds: camped on a
// field, on the new world's march or holding a fort. A refusal costs nothing, and a free hero
// fights.
TEST_F(BooksTest, AWonderOrAnInvaderIsFoughtByNoHeroHeldElsewhere) {
  Account& account = backend.account;
  StartNewWorldPhase(account, "PHASE1");
  const auto wonders = Ask<MsgWorldmapWonderindexResponse>().wonders;
  const auto open =
      std::ranges::find(wonders, g_api_constants.WONDER_STATUS_BATTLE, &MsgWonder::type_status);
  ASSERT_NE(open, wonders.end());
  const std::string camped = account.heroes.at(0).id;
  const std::string marching = account.heroes.at(1).id;
  const std::string holding = account.heroes.at(2).id;
  const std::string free = account.heroes.at(3).id;
  MsgParty camp;
  camp.field_id = "COAST_1";
  camp.area_name = "Tidewater Flats";
  camp.hero_ids = {camped};
  account.Camp(camp);
  const auto objects = Ask<MsgWorldmapIndexResponse>().objects;
  const auto mine = std::ranges::find_if(objects, [](const MsgWorldMapObject& object) {
    return object.type_object == "RES_GOLD" && object.name.empty();
  });
  ASSERT_NE(mine, objects.end());
  const auto invader = std::ranges::find(objects, "INVADER", &MsgWorldMapObject::type_object);
  ASSERT_NE(invader, objects.end());
  Ask<MsgWorldmapActionResponse>(MsgWorldmapActionRequest{.x = mine->x,
                                                          .y = mine->y,
                                                          .action_id = "TAKE_GOLD",
                                                          .hero_ids = {marching},
                                                          .slot_ids = {0}});
  Ask<MsgLegionSetctfpartyResponse>(MsgLegionSetctfpartyRequest{
      .fort_id = "F09", .slot_id = 2, .hero_ids = {holding}, .party_slot_ids = {0}});
  account.lord.morale = account.lord.morale_max = 20;
  const auto attack = [&](const std::string& id) {
    return Ask<MsgWorldmapWonderattackResponse>(
        MsgWorldmapWonderattackRequest{.event_id = kWonderEventId,
                                       .wonder_id = open->wonder_id,
                                       .hero_ids = {id},
                                       .slot_ids = {0}});
  };
  const auto hunt = [&](const std::string& id) {
    return Ask<MsgWorldmapInvaderattackResponse>(
        MsgWorldmapInvaderattackRequest{.event_id = kWonderEventId,
                                        .invader_id = invader->place_id,
                                        .hero_ids = {id},
                                        .slot_ids = {0}});
  };
  const int invaders_left = account.State<WonderSeason>().invaders_left;

  for (const std::string& held : {camped, marching, holding}) {
    SCOPED_TRACE(account.Hero(held).name);
    EXPECT_THROW(attack(held), Refusal);
    EXPECT_THROW(hunt(held), Refusal);
    EXPECT_EQ(account.lord.morale, 20) << "nothing spent";
    EXPECT_EQ(account.State<WonderSeason>().Wonder(open->wonder_id).hp, open->hp) << "nor cleaned";
    EXPECT_EQ(account.State<WonderSeason>().invaders_left, invaders_left) << "nor slain";
  }
  const auto fought = attack(free);
  EXPECT_EQ(fought.lord.morale, 20 - account.State<WonderSeason>().need_morale);
  EXPECT_GT(fought.wonder.hp, open->hp);
  hunt(free);
  EXPECT_EQ(account.State<WonderSeason>().invaders_left, invaders_left - 1);
}

// A conquest that the player's parties fought is reported once it is over, and the report shows
// the event as its own record ended it: the same winner, forts and rewards.
TEST_F(BooksTest, AConquestFoughtIsReportedOnceAsItsRecordEndedIt) {
  Account& account = backend.account;
  const auto& reports = account.State<Mailbox>().reports;
  Ask<MsgLegionSetctfpartyResponse>(
      MsgLegionSetctfpartyRequest{.fort_id = "F09",
                                  .slot_id = 2,
                                  .hero_ids = {account.heroes.at(0).id},
                                  .party_slot_ids = {0}});
  const std::size_t before = reports.size();
  const auto tally = [&] {
    const auto index = Ask<MsgLegionIndexResponse>();
    return std::pair(index.ctf_win_count, index.ctf_lose_count);
  };
  const auto [wins, losses] = tally();
  const MsgSetting& setting = account.setting;
  account.AdvanceTo(account.now +
                    (setting.ctf_army_set_time + setting.ctf_battle_wait_time +
                     setting.ctf_battle_progress_time) *
                        60 +
                    1);
  ASSERT_EQ(ConquestPhase(account).phase, "RESULT");
  ASSERT_EQ(reports.size(), before + 1);
  const MsgReport report = reports.front();
  EXPECT_EQ(report.type_report, "CTF");
  EXPECT_EQ(report.created_at, account.now);
  const MsgCtf ended = ConquestRecord(account);
  const bool won = ended.winner_legion_id == account.State<Battlefield>().own.id;
  EXPECT_EQ(report.type_sentiment, won ? "GOOD" : "BAD");
  // The battlefield's tally of conquests counts it, once.
  EXPECT_EQ(tally(), std::pair(wins + (won ? 1 : 0), losses + (won ? 0 : 1)));
  const MsgCtf shown = Ask<MsgReportCtfResponse>(MsgReportCtfRequest{.ctf_id = report.link_id}).ctf;
  EXPECT_EQ(shown.winner_legion_id, ended.winner_legion_id);
  ASSERT_EQ(shown.fort_simples.size(), ended.fort_simples.size());
  for (std::size_t i = 0; i < ended.fort_simples.size(); ++i) {
    EXPECT_EQ(shown.fort_simples[i].winner_legion_id, ended.fort_simples[i].winner_legion_id)
        << ended.fort_simples[i].name;
  }
  ASSERT_EQ(shown.rewards.size(), ended.rewards.size());
  for (std::size_t i = 0; i < ended.rewards.size(); ++i) {
    EXPECT_EQ(shown.rewards[i].value, ended.rewards[i].value);
  }
  account.AdvanceTo(account.now + 60);
  EXPECT_EQ(reports.size(), before + 1) << "once";
  EXPECT_EQ(tally(), std::pair(wins + (won ? 1 : 0), losses + (won ? 0 : 1)));
}

}  // namespace
}  // namespace standins
