// The new world's season as its central castle tells it: the leading legions, the season's points,
// the national policy with its treasury, and the contribution rankings of legions and lords.

#include <fmt/format.h>

#include <algorithm>

#include "messages/RankingMessages.h"
#include "messages/WorldmapMessages.h"
#include "standins/server/Account.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

constexpr int kRanked = 120;  // Legions, and lords, with points in the season.
constexpr int kOwnLegionRank = 37;
constexpr int kOwnLordRank = 54;

constexpr const char* kLegions[] = {"Iron Crown",  "Dawnguard",   "Crimson Veil", "Stone Wardens",
                                    "Ember Court", "Grey Ravens", "Thornhold",    "Moonwatch"};
constexpr const char* kLords[] = {"Morcant", "Isolde", "Gwalchmai", "Rhiannon",
                                  "Cadoc",   "Elowen", "Brannoc",   "Tegwen"};

int PointsAt(int rank) { return 250000 / rank + 1000; }

std::string OwnLegion(const Account& account) {
  return account.lord.family_name.empty() ? "Dawnguard" : account.lord.family_name;
}

MsgWorldMapRanker Ranker(const Account& account, int rank, bool legions) {
  MsgWorldMapRanker ranker;
  ranker.rank = rank;
  ranker.value = PointsAt(rank);
  // The leaders go by their names alone.
  ranker.legion_name = rank <= static_cast<int>(std::size(kLegions))
                           ? kLegions[rank - 1]
                           : fmt::format("{} {}", kLegions[(rank * 7) % 8], rank);
  ranker.lord_name = fmt::format("{} {}", kLords[(rank * 3) % 8], rank);
  if (legions && rank == kOwnLegionRank) {
    ranker.legion_name = OwnLegion(account);
    ranker.lord_name = account.lord.name;
  }
  if (!legions && rank == kOwnLordRank) {
    ranker.lord_name = account.lord.name;
    ranker.legion_name = OwnLegion(account);
  }
  ranker.ranker_id = fmt::format("{}-{}", legions ? "legion" : "lord", rank);
  return ranker;
}

// Rank 0 asks for the page around the player's own.
std::vector<MsgWorldMapRanker> Page(const Account& account, int rank, int size, bool legions) {
  if (size <= 0) size = 10;
  const int first =
      rank > 0 ? rank : ((legions ? kOwnLegionRank : kOwnLordRank) - 1) / size * size + 1;
  std::vector<MsgWorldMapRanker> rows;
  for (int r = first; r < first + size && r <= kRanked; ++r)
    rows.push_back(Ranker(account, r, legions));
  return rows;
}

// The season's figures are those of its rankings: its leaders, the player's and his legion's
// contributions, and all that the legions contributed.
MsgWorldmapScoreResponse Score(Account& account) {
  MsgWorldmapScoreResponse reply;
  for (int rank = 1; rank <= 5; ++rank) {
    const MsgWorldMapRanker ranker = Ranker(account, rank, true);
    MsgLegion& legion = reply.rankers.emplace_back();
    legion.id = ranker.ranker_id;
    legion.name = ranker.legion_name;
    legion.rank = rank;
    legion.emblem1 = rank % 4;
    legion.emblem2 = (rank * 2) % 5;
    legion.emblem3 = (rank * 3) % 6;
  }
  reply.season_started_at = "2026-12-01";
  for (int rank = 1; rank <= kRanked; ++rank) reply.season_point += PointsAt(rank);
  reply.legion_season_point = PointsAt(kOwnLegionRank);
  reply.my_season_point = PointsAt(kOwnLordRank);
  const struct {
    const char* id;
    const char* name;
    int level;
  } kPolicies[] = {{"SKILL0001", "Woodcutters' Tithe", 2},
                   {"SKILL0002", "Archers' Drill", 0},
                   {"SKILL0003", "Harvest Tithe", 1},
                   {"SKILL0004", "Healers' Guild", 5},
                   {"SKILL0005", "Stone Walls", 0}};
  for (const auto& policy : kPolicies) {
    MsgWorldMapSkill& skill = reply.worldmap_skills.emplace_back();
    skill.id = policy.id;
    skill.name = policy.name;
    skill.desc = fmt::format("{}: level {}.", policy.name, policy.level);
    skill.desc_next = fmt::format("{}: level {}.", policy.name, policy.level + 1);
    skill.next_need_level = std::min(policy.level + 1, 5);
    skill.level = policy.level;
    skill.is_set.level = true;
    skill.level_max = 5;
  }
  reply.currnet_gold = 1'234'567;
  reply.current_food = 802'500;
  reply.next_need_gold = 5'000'000;
  reply.next_need_food = 3'000'000;
  reply.benefit_level = 2;
  reply.season_name = "Season of Ash";
  return reply;
}

MsgRankingWorldmaplegionResponse LegionRanking(Account& account,
                                               const MsgRankingWorldmaplegionRequest& request) {
  MsgRankingWorldmaplegionResponse reply;
  reply.rankers = Page(account, request.rank, request.page_size, true);
  return reply;
}

MsgRankingWorldmaplordResponse LordRanking(Account& account,
                                           const MsgRankingWorldmaplordRequest& request) {
  MsgRankingWorldmaplordResponse reply;
  reply.rankers = Page(account, request.rank, request.page_size, false);
  return reply;
}

const Service kSeason{Score, LegionRanking, LordRanking};

}  // namespace
}  // namespace standins
