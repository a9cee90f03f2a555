// The wonder event of the new world's season. A wonder is cleaned by attacks, and polluted by the
// invaders at every turn of theirs; the lords who hunt the invaders are ranked.

#include "standins/server/services/Wonders.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "messages/Constants.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Ladder.h"
#include "standins/server/Service.h"
#include "standins/server/World.h"
#include "standins/server/services/Battlefield.h"
#include "standins/server/services/NewWorld.h"

namespace standins {
namespace {

// Keeps one WonderSeason in the account's state and serves the event from it. The handlers reach
// it through RunningEvent, which refuses them outside the event's two phases; attacking is further
// limited to the first. An attack raises a wonder's hp towards hp_max, adds to the player's own
// total and heads the wonder's log. Kills of invaders come in through AfterInvaderSlain, and the
// score merges the player's count with the other hunters'. The constructor sets up the wonders,
// hunters and prizes.
constexpr int64_t kWonderHp = 100'000;
// At this rate a wonder cleaned from 0 takes 25 heroes in all, over any number of attacks.
constexpr int kCleanPerHero = 4'000;
// The x and y of each wonder, in the order of their ids: the first pair belongs to WONDER_01.
constexpr int kPlaces[6][2] = {{40, 40}, {86, 40}, {100, 64}, {86, 88}, {40, 88}, {26, 64}};

// A positive number is cleaning. The season's first log also has negative ones, for the Ravager's
// blows. The field is marked as set along with its value.
MsgWonderHistory Attack(std::string name, int damage) {
  MsgWonderHistory line;
  line.name = std::move(name);
  line.damage_dealt = damage;
  line.is_set.damage_dealt = true;
  return line;
}

// A hunter of the world's, as its books have him, with the invaders that he has slain.
MsgInvaderRanker Hunter(const World& world, std::string_view name) {
  const World::Lord& lord = world.LordNamed(name);
  MsgInvaderRanker ranker;
  ranker.legion_member = lord.lord;
  ranker.value = lord.invaders_slain;
  return ranker;
}

// The hunters by their kills, the player among them with his own, before those he has drawn level
// with: the window ranks them in the order given.
std::vector<MsgInvaderRanker> HuntersNow(Account& account, const WonderSeason& season) {
  // Starts with one row, the player's, so that he has index 0 ahead of the hunters appended after
  // him.
  std::vector<MsgInvaderRanker> all(1);
  all.front().legion_member = LordAsMember(account.lord);
  all.front().value = season.invaders_slain;
  all.insert(all.end(), season.hunters.begin(), season.hunters.end());
  std::vector<int64_t> kills;
  // Kept in the same order as all, so that an entry of the ladder is an index into both.
  for (const MsgInvaderRanker& hunter : all) kills.push_back(hunter.value);
  std::vector<MsgInvaderRanker> ranked;
  for (const auto [entry, rank] : Ladder(kills).Page(1, static_cast<int>(all.size()), 0)) {
    ranked.push_back(all[entry]);
  }
  return ranked;
}

// Each handler calls this first, so outside the two phases it is refused before it reads or
// changes the season. AfterInvaderSlain and FillWonderPrizes do not pass through here.
WonderSeason& RunningEvent(Account& account) {
  const std::string phase = NewWorldEvent(account).type_phase;
  if (phase != g_api_constants.WONDER_PHASE_PHASE1 &&
      phase != g_api_constants.WONDER_PHASE_PHASE2) {
    throw Refusal{"The wonders sleep until the event begins."};
  }
  return account.State<WonderSeason>();
}

MsgWorldmapWonderindexResponse WonderIndex(Account& account) {
  MsgWorldmapWonderindexResponse reply;
  reply.wonders = RunningEvent(account).wonders;
  return reply;
}

MsgWorldmapWonderdetailResponse WonderDetail(Account& account,
                                             const MsgWorldmapWonderdetailRequest& request) {
  WonderSeason& season = RunningEvent(account);
  MsgWorldmapWonderdetailResponse reply;
  // Wonder throws for an unknown id, so it must come before the next line, where the map's
  // operator[] would add an empty log under any id given. For a known wonder without a log that is
  // just what is wanted.
  reply.wonder = season.Wonder(request.wonder_id);
  reply.histories = season.histories[request.wonder_id];
  reply.need_morale = season.need_morale;
  // Worked out from the clock alone, with nothing stored. With 600 seconds between attacks, a time
  // of 1250 is 50 into its turn and leaves 550; an exact multiple gives the full 600, never 0.
  reply.devan_attacks_in = season.devan_every - static_cast<int>(account.now % season.devan_every);
  reply.wonder_boss = MakeHero("MAGNUS", 40);
  return reply;
}

// Each hero sent cleans a share of the wonder; the last share wins it.
MsgWorldmapWonderattackResponse WonderAttack(Account& account,
                                             const MsgWorldmapWonderattackRequest& request) {
  WonderSeason& season = RunningEvent(account);
  // The second phase passes RunningEvent too, so the wonders and the score can still be viewed
  // then, but not attacked.
  if (NewWorldEvent(account).type_phase != g_api_constants.WONDER_PHASE_PHASE1) {
    throw Refusal{"The wonders can no longer be cleaned."};
  }
  MsgWonder& wonder = season.Wonder(request.wonder_id);
  if (wonder.type_status != g_api_constants.WONDER_STATUS_BATTLE) {
    throw Refusal{"That wonder can no longer be fought for."};
  }
  // Heroes and slots are matched one to one, so lists of different lengths are refused just like
  // an empty one.
  if (request.hero_ids.empty() || request.hero_ids.size() != request.slot_ids.size()) {
    throw Refusal{"Nobody is sent."};
  }
  // Called for the lookup alone; the hero it returns is not used.
  for (const std::string& hero_id : request.hero_ids) account.Hero(hero_id);
  // A hero camped on a field or in a dungeon, on the march or holding a fort is not at hand.
  account.RequireFree(request.hero_ids);
  // Charged once for the attack, however many heroes go. It follows the checks above, so a request
  // that they refuse costs no morale.
  account.Spend({.morale = season.need_morale});
  // Capped at what is left to clean: WONDER_04 begins at 99,100, so a single hero's 4,000 becomes
  // 900 and wins it. The capped number is also what the log and the player's total receive.
  const int cleaned = static_cast<int>(
      std::min<int64_t>(kCleanPerHero * std::ssize(request.hero_ids), wonder.hp_max - wonder.hp));
  // Here hp counts what has been cleaned, so it grows with attacks and a full bar means victory.
  wonder.hp += cleaned;
  if (wonder.hp >= wonder.hp_max) wonder.type_status = g_api_constants.WONDER_STATUS_WIN;
  season.own_cleaning += cleaned;
  std::vector<MsgWonderHistory>& log = season.histories[request.wonder_id];
  // The newest attack goes to the front.
  log.insert(log.begin(), Attack(account.lord.name, cleaned));

  MsgWorldmapWonderattackResponse reply;
  reply.lord = account.lord;
  reply.wonder = wonder;
  reply.histories = log;
  reply.actors = NewWorldMarches(account);
  return reply;
}

MsgWorldmapWonderscoreResponse WonderScore(Account& account,
                                           const MsgWorldmapWonderscoreRequest& request) {
  WonderSeason& season = RunningEvent(account);
  if (request.event_id != kWonderEventId) throw Refusal{"That event has ended."};
  MsgWorldmapWonderscoreResponse reply;
  reply.wonder_damage = season.own_cleaning;
  // Each of the three numbers is marked as set even when it is 0, as the player's cleaning is at
  // the start.
  reply.is_set.wonder_damage = true;
  reply.remain_invader = season.invaders_left;
  reply.is_set.remain_invader = true;
  reply.invader_slain = season.invaders_slain;
  reply.is_set.invader_slain = true;
  reply.invader_ranker = HuntersNow(account, season);
  return reply;
}

const Service kWonders{WonderIndex, WonderDetail, WonderAttack, WonderScore};

}  // namespace

WonderSeason::WonderSeason(Account& account) {
  const char* statuses[] = {"BATTLE", "BATTLE", "WIN", "BATTLE", "LOSE", "BATTLE"};
  // Read by the same index as the statuses and kPlaces, so the three lists must keep one order.
  // The won wonder is full and the lost one is at 0.
  const int64_t cleaned[] = {62'300, 8'000, kWonderHp, 99'100, 0, kWonderHp};
  for (int i = 0; i < 6; ++i) {
    MsgWonder& wonder = wonders.emplace_back();
    wonder.event_id = kWonderEventId;
    wonder.wonder_id = fmt::format("WONDER_0{}", i + 1);
    wonder.type_status = statuses[i];
    wonder.hp_max = kWonderHp;
    wonder.hp = cleaned[i];
    wonder.is_set.hp = true;
    wonder.x = kPlaces[i][0];
    wonder.y = kPlaces[i][1];
  }
  // Only this wonder begins with a log; the others get theirs when first viewed or attacked.
  histories["WONDER_01"] = {Attack("Morcant", 21'500),  Attack("Ravager", -1'234),
                            Attack("Isolde", 18'000),   Attack("Ravager", -3'400),
                            Attack("Rhiannon", 12'750), Attack("Cadoc", 9'800),
                            Attack("Ravager", -2'600),  Attack("Tegwen", 6'400)};
  const World& world = account.State<World>();
  // The names are looked up in the world's books, so they must be names of its lords. The kills
  // are copied now, and the season does not refresh them later.
  hunters = {Hunter(world, "Morcant"), Hunter(world, "Isolde"), Hunter(world, "Cadoc")};
  // The first entry spells out its type, so that the others can be plain braces. The first tier
  // gives 20 runes and 50 * 20 = 1,000 gold.
  for (const auto& [points, runes] : {std::pair(1'000, 20), {10'000, 60}, {50'000, 150}}) {
    MsgWonderReward& tier = cleaning_tiers.emplace_back();
    tier.need_point = points;
    tier.rewards = {MakeReward("RUNE", runes), MakeReward("GOLD", 50 * runes)};
    // The top tier alone gets two more rewards: 40 * 150 = 6,000 food and a second entry of 75
    // runes beside its 150.
    if (points >= 50'000) {
      tier.rewards.push_back(MakeReward("FOOD", 40 * runes));
      tier.rewards.push_back(MakeReward("RUNE", runes / 2));
    }
  }
  // Both ends of a range are included, and the ranges must neither overlap nor leave a gap: rank 3
  // gets 150 runes and 15,000 gold, rank 4 gets 60 and 6,000. Beyond rank 10 there is no plan.
  for (const auto& [first, last, runes] : {std::tuple(1, 1, 300), {2, 3, 150}, {4, 10, 60}}) {
    MsgRewardPlan& plan = hunt_plans.emplace_back();
    plan.rank_min = first;
    plan.rank_max = last;
    plan.rewards = {MakeReward("RUNE", runes), MakeReward("GOLD", 100 * runes)};
  }
  success_rewards = {MakeReward("RUNE", 200), MakeReward("GOLD", 20'000),
                     MakeReward("FOOD", 20'000)};
}

// Does not look at the phase itself, so the caller must call it only while the event runs.
void AfterInvaderSlain(Account& account) {
  WonderSeason& season = account.State<WonderSeason>();
  ++season.invaders_slain;
  // Stops at 0, while the player's kills go on counting.
  season.invaders_left = std::max(season.invaders_left - 1, 0);
}

// Returns a reference into wonders, so that what WonderAttack changes stays in the season.
MsgWonder& WonderSeason::Wonder(std::string_view wonder_id) {
  for (MsgWonder& wonder : wonders) {
    if (wonder.wonder_id == wonder_id) return wonder;
  }
  throw Refusal{"There is no such wonder."};
}

// Fills the prizes whatever the phase, so they can be shown before the event begins.
void FillWonderPrizes(Account& account, MsgWorldmapIndexResponse& reply) {
  const WonderSeason& season = account.State<WonderSeason>();
  reply.wonder_attack_rewards = season.cleaning_tiers;
  reply.invader_reward_plans = season.hunt_plans;
  reply.wonder_rewards = season.success_rewards;
}

}  // namespace standins
