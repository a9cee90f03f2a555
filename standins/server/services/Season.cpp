// The new world's season as its central castle tells it: the leading legions, the season's points,
// the national policy with its treasury, and the contribution rankings of legions and lords.

#include <fmt/format.h>

#include <algorithm>

#include "messages/RankingMessages.h"
#include "messages/WorldmapMessages.h"
#include "standins/server/Account.h"
#include "standins/server/Ladder.h"
#include "standins/server/Service.h"
#include "standins/server/World.h"
#include "standins/server/services/Battlefield.h"

namespace standins {
namespace {

// The season's contributions: the player's legion, or the player, first, so that he stands above
// those he has drawn level with, then the world's others.
struct Contributions {
  Contributions(Account& account, bool legions) {
    const World& world = account.State<World>();
    const std::string own_legion = account.lord.legion_id;
    MsgWorldMapRanker& own = rankers.emplace_back();
    own.legion_name = account.lord.family_name;
    own.lord_name = account.lord.name;
    own.ranker_id = legions ? own_legion : account.lord.id;
    own.value = legions ? world.own_legion_season_points : world.own_season_points;
    if (legions) {
      for (const World::Legion& other : world.legions) {
        if (other.legion.id == own_legion) continue;
        MsgWorldMapRanker& ranker = rankers.emplace_back();
        ranker.ranker_id = other.legion.id;
        ranker.legion_name = other.legion.name;
        ranker.lord_name = other.legion.leader_name;  // Who speaks for it.
        ranker.value = other.season_points;
      }
    } else {
      for (const World::Lord& other : world.lords) {
        MsgWorldMapRanker& ranker = rankers.emplace_back();
        ranker.ranker_id = other.lord.id;
        ranker.legion_name = other.lord.family_name;
        ranker.lord_name = other.lord.name;
        ranker.value = other.season_points;
      }
    }
    for (const MsgWorldMapRanker& ranker : rankers) scores.push_back(ranker.value);
  }

  // Rank 0 asks for the page around the player's own.
  std::vector<MsgWorldMapRanker> Page(int rank, int size) const {
    std::vector<MsgWorldMapRanker> page;
    for (const auto [entry, place] : Ladder(scores).Page(rank, size <= 0 ? 10 : size, 0)) {
      page.push_back(rankers[entry]);
      page.back().rank = place;
    }
    return page;
  }

  std::vector<MsgWorldMapRanker> rankers;
  std::vector<int64_t> scores;
};

// The season's figures are those of its rankings: its leaders, the player's and his legion's
// contributions, and all that the legions contributed; the treasury is the world's.
MsgWorldmapScoreResponse Score(Account& account) {
  MsgWorldmapScoreResponse reply;
  World& world = account.State<World>();
  const Contributions legions(account, true);
  for (const MsgWorldMapRanker& ranker : legions.Page(1, 5)) {
    MsgLegion& legion = reply.rankers.emplace_back();
    if (ranker.ranker_id == account.lord.legion_id) {
      legion = account.State<Battlefield>().own;
    } else {
      legion = world.LegionOf(ranker.ranker_id).legion;
    }
    legion.rank = ranker.rank;
  }
  reply.season_started_at = "2026-12-01";
  for (const MsgWorldMapRanker& ranker : legions.rankers) reply.season_point += ranker.value;
  reply.legion_season_point = world.own_legion_season_points;
  reply.my_season_point = world.own_season_points;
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
  reply.currnet_gold = world.treasury.gold;
  reply.current_food = world.treasury.food;
  reply.next_need_gold = world.treasury.next_gold;
  reply.next_need_food = world.treasury.next_food;
  reply.benefit_level = world.treasury.level;
  reply.season_name = "Season of Ash";
  return reply;
}

MsgRankingWorldmaplegionResponse LegionRanking(Account& account,
                                               const MsgRankingWorldmaplegionRequest& request) {
  MsgRankingWorldmaplegionResponse reply;
  reply.rankers = Contributions(account, true).Page(request.rank, request.page_size);
  return reply;
}

MsgRankingWorldmaplordResponse LordRanking(Account& account,
                                           const MsgRankingWorldmaplordRequest& request) {
  MsgRankingWorldmaplordResponse reply;
  reply.rankers = Contributions(account, false).Page(request.rank, request.page_size);
  return reply;
}

const Service kSeason{Score, LegionRanking, LordRanking};

}  // namespace
}  // namespace standins
