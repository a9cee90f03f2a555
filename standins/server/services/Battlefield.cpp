// The legion battlefield: the hub's events, both legions' members, reconnaissance of the enemy,
// the fortress, the raid with its rewards, and the rankings of legions, lords and arena players.

#include "standins/server/services/Battlefield.h"

#include <algorithm>
#include <string_view>
#include <type_traits>

#include "messages/LegionMessages.h"
#include "messages/RankingMessages.h"
#include "standins/server/Account.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Ladder.h"
#include "standins/server/Service.h"
#include "standins/server/services/Arena.h"
#include "standins/server/services/Champs.h"
#include "standins/server/services/Conquest.h"
#include "standins/server/services/LegionHome.h"
#include "standins/server/services/WorldBoss.h"

namespace standins {
namespace {

constexpr int kHour = 60 * 60;
constexpr int kRaidLife = 6 * kHour;

MsgLegion MakeLegion(std::string id, std::string name, std::string leader, int members) {
  MsgLegion legion;
  legion.id = std::move(id);
  legion.name = std::move(name);
  legion.leader_name = std::move(leader);
  legion.member_count = members;
  legion.member_count_max = 30;
  return legion;
}

MsgLegionMember MakeMember(std::string id, std::string name, const char* card, int level,
                           int medals) {
  MsgLegionMember member;
  member.id = std::move(id);
  member.name = std::move(name);
  member.level = level;
  member.medal_raid = medals / 2;
  member.medal_pvp = medals - medals / 2;
  member.medal_remains = medals;
  member.might = level * 700;
  member.head_hero.card_id = card;
  member.head_hero.grade = "RARE";
  member.head_hero.level = level;
  return member;
}

MsgRaidHistory Attack(const MsgLegion& legion, const char* name, const char* type, int damage,
                      int morale, int ago) {
  MsgRaidHistory line;
  line.level = 20 + ago % 9;
  line.card_id = "BRENNA";
  line.name = name;
  line.legion_id = legion.id;
  line.family_name = legion.name;
  line.type_raid_history = type;
  line.damage = damage;
  line.morale = morale;
  line.created_ago = ago;
  // Finding the elite fights no battle, so there is nothing to replay.
  if (std::string_view(type) != "DISCOVER") line.link_id = "field";
  return line;
}

MsgDevanElite MakeElite(const Battlefield& field) {
  MsgDevanElite elite;
  elite.elite_id = "elite-1";
  elite.name = "Devan Warband";
  elite.level = 30;
  elite.hp = 64000;
  elite.hp_max = 100000;
  elite.expires_in = 4 * kHour;
  elite.life_time = kRaidLife;
  elite.mylegion_damage_pct = 62;
  for (const char* card : {"GARRICK", "HILDE", "IVOR", "JORUN", "KAEL", "LIORA"}) {
    MsgHero hero = MakeHero(card, 30);
    hero.id = std::string("devan-") + card;
    elite.heroes.push_back(std::move(hero));
  }
  elite.heroes[1].status_hero = "AGONY";
  // Oldest first.
  elite.histories = {Attack(field.enemy, "Skarn", "DISCOVER", 0, 1, 3 * kHour),
                     Attack(field.own, "Ravenna", "NORMAL", 12500, 1, 2 * kHour),
                     Attack(field.enemy, "Vesna", "NORMAL", 9800, 4, kHour),
                     Attack(field.own, "Aldwyn", "NORMAL", 21000, 4, 600)};
  return elite;
}

MsgReward Ranked(const char* title, std::string_view kind, int amount) {
  MsgReward reward = MakeReward(kind, amount);
  reward.title = title;
  return reward;
}

}  // namespace

std::vector<int64_t> LegionMedals(const Battlefield& field) {
  std::vector<int64_t> medals = {field.own.medal_count};
  for (int number = 1; number < field.ranked_legions; ++number) medals.push_back(2560 / number);
  return medals;
}

Battlefield::Battlefield(Account& account) : started(account.now) {
  own = MakeLegion("legion-1", "Iron Oath", account.lord.name, 4);
  own.rank_delta = 3;
  own.might = 96400;
  own.boss_point = 1800;
  own.boss_point_max = 3000;
  own.emblem1 = 1;
  own.emblem2 = 2;
  own.emblem3 = 3;
  own.vice_leader_ids = {"lord-aldwyn"};
  own.regular_member_ids = {"lord-aldwyn", "lord-mira"};
  members = {LordAsMember(account.lord), MakeMember("lord-aldwyn", "Aldwyn", "CORVIN", 27, 31),
             MakeMember("lord-mira", "Mira", "FREYA", 19, 12),
             MakeMember("lord-tobin", "Tobin", "EAMON", 12, 4)};
  members[0].is_leader = true;

  enemy = MakeLegion("legion-2", "Ashen Crows", "Skarn", 5);
  enemy.rank = 9;
  enemy.rank_delta = -2;
  enemy.medal_count = 112;
  enemy.might = 121800;
  enemy.emblem2 = 3;
  enemy.emblem3 = 1;
  const struct {
    const char* id;
    const char* name;
    const char* card;
    int level;
    int medals;
    int need_morale;
  } kEnemies[] = {{"lord-skarn", "Skarn", "MAGNUS", 29, 40, 2},
                  {"lord-vesna", "Vesna", "NERYS", 25, 22, 1},
                  {"lord-orm", "Orm", "OSRIC", 21, 17, 1},
                  {"lord-kyra", "Kyra", "PETRA", 16, 9, 1},
                  {"lord-pip", "Pip", "QUILL", 8, 3, 0}};
  for (const auto& lord : kEnemies) {
    MsgOppLegionMember& target = enemies.emplace_back();
    target.legion_member = MakeMember(lord.id, lord.name, lord.card, lord.level, lord.medals);
    target.legion_member.legion_id = enemy.id;
    target.legion_member.family_name = enemy.name;
    target.recon_cost = 200 * lord.level;
    target.need_morale = lord.need_morale;
  }
  enemies[0].legion_member.is_leader = true;
  enemies[3].legion_member.is_peace_mode = true;
  enemies[3].legion_member.peace_expires_in = 2 * kHour;
  for (MsgLegionMember& member : members) {
    member.legion_id = own.id;
    member.family_name = own.name;
  }

  fortress.expires_in = 3 * kHour;
  fortress.life_time = kRaidLife;
  fortress.hp = 30000;
  fortress.hp_max = 50000;
  fortress.need_morale = 2;
  fortress.recover_pct = 5;

  elite = MakeElite(*this);
  raid_ends = account.now + elite.expires_in;
  rewards = {Ranked("First place", "RUNE", 50), Ranked("Last hit", "GOLD", 20000)};
  basic_rewards = {MakeReward("GOLD", 12000), MakeReward("FOOD", 8000)};
  Tally(account.lord);
}

void Battlefield::Tally(const MsgLord& lord) {
  own.member_count = static_cast<int>(members.size());
  own.medal_count = 0;
  for (MsgLegionMember& member : members) {
    if (member.id == lord.id) {
      MsgLegionMember player = LordAsMember(lord);
      player.legion_id = member.legion_id;
      player.family_name = member.family_name;
      player.is_leader = member.is_leader;
      player.last_login_ago = member.last_login_ago;
      member = player;
    }
    own.medal_count += member.medal_raid + member.medal_pvp;
  }
  own.rank = Ladder(LegionMedals(*this)).RankOf(0);
}

void Battlefield::CatchUpRaid(int64_t now) {
  if (status_raid != "BATTLE" || now < raid_ends) return;
  status_raid = "FLEE";
  type_raid_result = "LOSE";
}

MsgLegionMember LordAsMember(const MsgLord& lord) {
  MsgLegionMember member;
  member.id = lord.id;
  member.name = lord.name;
  member.legion_id = lord.legion_id;
  member.family_name = lord.family_name;
  member.is_leader = lord.is_leader;
  member.level = lord.level;
  member.might = lord.might;
  member.rank = lord.rank;
  member.rank_delta = lord.rank_delta;
  member.medal_raid = lord.medal_raid;
  member.medal_pvp = lord.medal_pvp;
  member.medal_remains = lord.medal_remains;
  member.is_peace_mode = lord.is_peace_mode;
  member.peace_expires_in = lord.peace_expires_in;
  member.season_frame = lord.season_frame;
  member.head_hero.id = lord.head_hero_id;
  member.head_hero.card_id = lord.card_id;
  member.head_hero.grade = "RARE";
  member.head_hero.level = lord.level;
  return member;
}

const MsgOppLegionMember* FindEnemyLord(Account& account, std::string_view id) {
  for (const MsgOppLegionMember& target : account.State<Battlefield>().enemies) {
    if (target.legion_member.id == id) return &target;
  }
  return nullptr;
}

std::vector<MsgHero> FortressGuards() {
  std::vector<MsgHero> guards;
  for (const char* card : {"SIGRID", "TORVALD", "UNA"}) {
    MsgHero& hero = guards.emplace_back(MakeHero(card, 28));
    hero.id = std::string("fort-") + card;
  }
  return guards;
}

RaidStrike StrikeRaid(Account& account, bool all_out) {
  constexpr int64_t kBlow = 24'210;
  constexpr int kNormalMorale = 1;
  constexpr int kAllOutMorale = 4;
  constexpr int kAllOutFactor = 150;
  Battlefield& field = account.State<Battlefield>();
  field.CatchUpRaid(account.now);
  if (field.status_raid != "BATTLE") throw Refusal{"The raid is over."};
  const MsgDevanElite& elite = field.elite;
  RaidStrike strike{
      .opponent = {.id = elite.elite_id, .name = elite.name, .level = elite.level},
      .blow = std::min<int64_t>(all_out ? kBlow * kAllOutFactor / 100 : kBlow, elite.hp),
      .morale = all_out ? kAllOutMorale : kNormalMorale};
  // The elite's hit points are shared out among its heroes, the front ones hurt first.
  std::vector<MsgHero>& heroes = strike.opponent.heroes = elite.heroes;
  const auto count = static_cast<int64_t>(heroes.size());
  int64_t wounds = elite.hp_max - elite.hp;
  for (int64_t i = 0; i < count; ++i) {
    MsgHero& hero = heroes[static_cast<size_t>(i)];
    hero.hp_max_64 = elite.hp_max / count + (i == count - 1 ? elite.hp_max % count : 0);
    const int64_t wound = std::min(wounds, hero.hp_max_64 - 1);
    hero.hp_64 = hero.hp_max_64 - wound;
    wounds -= wound;
  }
  return strike;
}

void AfterRaidFight(Account& account, int64_t damage, int morale) {
  account.Spend({.morale = morale});
  Battlefield& field = account.State<Battlefield>();
  MsgDevanElite& elite = field.elite;
  elite.hp = static_cast<int>(std::max<int64_t>(elite.hp - damage, 0));
  elite.histories.push_back(
      Attack(field.own, account.lord.name.c_str(), "NORMAL", static_cast<int>(damage), morale, 0));
  ++field.hit_count;
  if (elite.hp == 0) {
    field.status_raid = "REWARD";
    field.type_raid_result = "WIN";
  }
}

namespace {

MsgLegionIndexResponse Index(Account& account) {
  Battlefield& field = account.State<Battlefield>();
  field.Tally(account.lord);
  MsgLegionIndexResponse reply;
  reply.legion_pair.legion = field.own;
  reply.legion_pair.opp_legion = field.enemy;
  if (field.enemies.empty()) reply.legion_pair.opp_legion.member_count = 0;
  const ConquestClock conquest = ConquestPhase(account);
  reply.ctf_phase = conquest.phase;
  reply.ctf_win_count = 3;
  reply.ctf_lose_count = 1;
  reply.ctf_starts_in = conquest.ends_in;
  reply.has_ctf_reward = conquest.phase == "RESULT";
  // The boss's hit points are those of its parts.
  const MsgWorldBoss boss = WorldBossNow(account);
  if (account.State<WorldBossLair>().awake && boss.expires_in > 0) {
    reply.world_boss_expires_in = boss.expires_in;
    reply.world_boss_life_time = boss.life_time;
    for (const MsgWorldBossPart& part : boss.parts) {
      if (part.heroes.empty()) continue;
      reply.world_boss_hp += std::max<int64_t>(part.heroes.front().hp_64, 0);
      reply.world_boss_hp_max += part.heroes.front().hp_max_64;
    }
  }
  const MsgArena arena = ArenaRecord(account);
  reply.arena_fight_available_in = arena.fight_available_in;
  reply.arena_fight_count_left = arena.fight_count;
  reply.arena_resets_in = ArenaSeasonLeft(account);
  const ChampsMatch& champs = account.State<ChampsMatch>();
  reply.champs_win_count = champs.wins;
  reply.champs_lose_count = champs.losses;
  return reply;
}

MsgLegionMylegionmemberResponse OwnMembers(Account& account) {
  Battlefield& field = account.State<Battlefield>();
  field.Tally(account.lord);
  MsgLegionMylegionmemberResponse reply;
  reply.members = field.members;
  return reply;
}

// How long the fortress stands yet; 0 once it has fallen.
int FortressLeft(Account& account) {
  const Battlefield& field = account.State<Battlefield>();
  return static_cast<int>(
      std::max<int64_t>(field.fortress.expires_in - (account.now - field.started), 0));
}

MsgLegionOpplegionmemberResponse EnemyMembers(Account& account) {
  const Battlefield& field = account.State<Battlefield>();
  MsgLegionOpplegionmemberResponse reply;
  reply.members = field.enemies;
  const int64_t elapsed = account.now - field.started;
  for (MsgOppLegionMember& target : reply.members) {
    MsgLegionMember& lord = target.legion_member;
    if (!lord.is_peace_mode) continue;
    lord.peace_expires_in = static_cast<int>(std::max<int64_t>(lord.peace_expires_in - elapsed, 0));
    lord.is_peace_mode = lord.peace_expires_in > 0;
  }
  if (const int left = FortressLeft(account); left > 0) {
    reply.fortress = field.fortress;
    reply.fortress.expires_in = left;
    reply.is_set.fortress = true;
  }
  return reply;
}

MsgLegionReconResponse Recon(Account& account, const MsgLegionReconRequest& request) {
  const Battlefield& field = account.State<Battlefield>();
  const auto target = std::ranges::find(field.enemies, request.target_id,
                                        [](const auto& enemy) { return enemy.legion_member.id; });
  if (target == field.enemies.end()) throw Refusal{"That lord is not in the enemy legion."};
  account.Spend({.gold = target->recon_cost});
  MsgLegionReconResponse reply;
  reply.lord_simple = account.lord;
  reply.is_set.lord_simple = true;
  reply.gold = 1000 * target->legion_member.level + 350;
  reply.food = 700 * target->legion_member.level + 120;
  return reply;
}

MsgLegionFortressResponse Fortress(Account& account) {
  if (FortressLeft(account) == 0) throw Refusal{"The fortress has fallen."};
  MsgLegionFortressResponse reply;
  reply.lord = account.lord;
  reply.heroes = FortressGuards();
  return reply;
}

MsgLegionRaidinfoResponse RaidInfo(Account& account) {
  Battlefield& field = account.State<Battlefield>();
  field.Tally(account.lord);
  field.CatchUpRaid(account.now);
  MsgLegionRaidinfoResponse reply;
  reply.status_raid = field.status_raid;
  reply.legion = field.own;
  reply.opp_legion = field.enemy;
  reply.hit_count = field.hit_count;
  reply.all_out_factor = 150;
  reply.type_raid_result = field.type_raid_result;
  if (field.status_raid == "BATTLE") {
    reply.active_elite = field.elite;
    reply.active_elite.expires_in = static_cast<int>(field.raid_ends - account.now);
  } else if (field.status_raid != "NONE") {
    reply.reward_elite = field.elite;
    reply.reward_elite.expires_in = 0;
    reply.rewards = field.rewards;
    reply.basic_rewards = field.basic_rewards;
  }
  reply.lord_simple = account.lord;
  reply.is_set.lord_simple = true;
  return reply;
}

MsgLegionRaidrewardResponse RaidReward(Account& account) {
  Battlefield& field = account.State<Battlefield>();
  field.CatchUpRaid(account.now);
  if (field.status_raid != "REWARD" && field.status_raid != "FLEE") {
    throw Refusal{"There is no raid reward to collect."};
  }
  for (const MsgReward& reward : field.basic_rewards) account.Give(reward);
  field.status_raid = "NONE";
  MsgLegionRaidrewardResponse reply;
  reply.status_raid = field.status_raid;
  reply.lord = account.lord;
  reply.is_set.lord = true;
  return reply;
}

MsgRankingLegionResponse LegionRanking(Account& account, const MsgRankingLegionRequest& request) {
  Battlefield& field = account.State<Battlefield>();
  field.Tally(account.lord);
  const char* names[] = {"Ember Court", "Stone Wardens", "Frost Pact", "Gilded Hand", "Night Owls"};
  const std::vector<int64_t> medals = LegionMedals(field);
  MsgRankingLegionResponse reply;
  for (const auto [entry, rank] : Ladder(medals).Page(request.rank, request.page_size, 0)) {
    const int number = static_cast<int>(entry);
    // The legions that the player may join hold entries of their own, unless he is in one.
    const MsgLegion* to_join = entry == 0 ? nullptr : LegionToJoinAt(account, number);
    if (to_join && to_join->id == field.own.id) to_join = nullptr;
    MsgLegion legion = entry == 0 ? field.own
                       : to_join  ? *to_join
                                  : MakeLegion("legion-r" + std::to_string(number),
                                               names[number % 5], "Berrin", 20);
    legion.rank = rank;
    legion.medal_count = static_cast<int>(medals[entry]);
    if (entry > 0 && !to_join) {
      legion.emblem1 = number % 4;
      legion.emblem3 = (number + 1) % 4;
    }
    reply.legions.push_back(std::move(legion));
  }
  return reply;
}

// The lords of the rankings, the player first. The others' medals fall two a place from those
// that leave the player at his lord's rank, their arena medals ten a place.
template <typename Reply, typename Request>
Reply LordRanking(Account& account, const Request& request) {
  constexpr bool kChamps = std::is_same_v<Reply, MsgRankingChampsResponse>;
  Battlefield& field = account.State<Battlefield>();
  field.Tally(account.lord);
  MsgLegionMember player = LordAsMember(account.lord);
  player.medal_champs = account.State<ChampsMatch>().medals;
  const auto medals = [&](int number) {
    return std::max(player.medal_remains + 1 + 2 * (account.lord.rank - 1 - number), 0);
  };
  const auto arena_medals = [](int number) { return std::max(1810 - 10 * number, 0); };
  std::vector<int64_t> scores = {kChamps ? player.medal_champs : player.medal_remains};
  for (int number = 1; number < field.ranked_lords; ++number) {
    scores.push_back(kChamps ? arena_medals(number) : medals(number));
  }
  const char* names[] = {"Halvard", "Brisa", "Ulric", "Sela", "Corr"};
  const char* cards[] = {"ROWAN", "SIGRID", "TORVALD", "UNA", "VAREK"};
  Reply reply;
  for (const auto [entry, rank] : Ladder(scores).Page(request.rank, request.page_size, 0)) {
    const int number = static_cast<int>(entry);
    MsgLegionMember lord = player;
    if (entry > 0) {
      lord = MakeMember("lord-r" + std::to_string(number), names[number % 5], cards[number % 5], 40,
                        medals(number));
      lord.medal_champs = arena_medals(number);
      lord.family_name = "Ember Court";
    }
    lord.rank = rank;
    reply.members.push_back(std::move(lord));
  }
  return reply;
}

const Service kBattlefield{
    Index,
    OwnMembers,
    EnemyMembers,
    Recon,
    Fortress,
    RaidInfo,
    RaidReward,
    LegionRanking,
    LordRanking<MsgRankingLordResponse, MsgRankingLordRequest>,
    LordRanking<MsgRankingChampsResponse, MsgRankingChampsRequest>,
};

}  // namespace
}  // namespace standins
