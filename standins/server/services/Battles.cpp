// The battles that the window before a battle starts, each fought between the party sent and the
// opponent as the server described it, with their spoils paid, and the boosters of tactics bought
// there.
#include <fmt/format.h>

#include <algorithm>

#include "messages/ArenaMessages.h"
#include "messages/LandMessages.h"
#include "messages/LegionMessages.h"
#include "messages/WorldbossMessages.h"
#include "messages/WorldmapMessages.h"
#include "standins/server/BattleReports.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"
#include "standins/server/World.h"
#include "standins/server/services/Arena.h"
#include "standins/server/services/Battlefield.h"
#include "standins/server/services/Defence.h"
#include "standins/server/services/Dungeon.h"
#include "standins/server/services/Mail.h"
#include "standins/server/services/NewWorld.h"
#include "standins/server/services/Prison.h"
#include "standins/server/services/Rival.h"
#include "standins/server/services/WorldBoss.h"
#include "standins/server/services/WorldMap.h"

namespace standins {
namespace {

// What a won battle brings, by the kind of foe.
struct Spoils {
  int fame = 0;
  int medals = 0;
  int gold = 0;
  int food = 0;
};
constexpr Spoils kLordSpoils{.fame = 340, .medals = 18, .gold = 12'500, .food = 5'500};
constexpr Spoils kMonsterSpoils{.fame = 120, .gold = 1'500, .food = 800};
// A boss's result shows only the fame: its rewards are the round's or the chests.
constexpr Spoils kBossSpoils{.fame = 120};
// The new world's invader shows its gold and food, and no fame.
constexpr Spoils kInvaderSpoils{.gold = 1'500, .food = 800};
constexpr Spoils kRaidSpoils{.medals = 6};
// A beaten invader is worth season points by its level: the player's contribution to the season,
// and his legion's.
constexpr int kSeasonPointsPerInvaderLevel = 100;

// The second tactic is the all-out attack.
bool AllOut(const Account& account, const std::string& type_tactic) {
  const auto& tactics = account.setting.raid_tactics;
  return tactics.size() > 1 && type_tactic == tactics[1].type_tactic;
}

// The party must be the player's own heroes, each in a place of its own.
template <typename Request>
std::vector<MsgHero> PartyOf(Account& account, const Request& request) {
  if (request.hero_ids.size() != request.slot_ids.size()) throw Refusal{"The party is garbled."};
  std::vector<MsgHero> party;
  for (size_t i = 0; i < request.hero_ids.size(); ++i) {
    const int slot = request.slot_ids[i];
    if (slot < 0 || slot > 4 || std::ranges::count(request.slot_ids, slot) > 1) {
      throw Refusal{"Two heroes cannot stand in one place."};
    }
    party.push_back(account.Hero(request.hero_ids[i]));
  }
  if (party.empty()) throw Refusal{"Nobody is sent into battle."};
  return party;
}

template <typename Request>
Clash Against(Account& account, const Request& request, Opponent opponent, const Spoils& spoils,
              std::string type_battle = "PVE") {
  return {.type_battle = std::move(type_battle),
          .party = PartyOf(account, request),
          .slots = request.slot_ids,
          .opponent = std::move(opponent),
          .fame = spoils.fame,
          .medals = spoils.medals,
          .gold = spoils.gold,
          .food = spoils.food};
}

Opponent LordOpponent(std::string_view id, const MsgLegionScoutResponse& scout) {
  return {.id = std::string(id),
          .name = scout.name,
          .level = scout.level,
          .heroes = scout.heroes,
          .slots = scout.slot_ids};
}

Opponent DevanOpponent(const MsgDevan& devan) {
  return {.id = devan.field_id + "-" + devan.type_devan,
          .name = devan.name,
          .level = devan.level,
          .heroes = devan.heroes};
}

// The report, with its spoils paid and its losses booked, and the lord that results. An arena's
// duel costs no troops.
template <typename Reply>
Reply Fought(Account& account, const Clash& clash) {
  Reply reply;
  reply.report = ClashReport(account.lord, clash);
  PaySpoils(account, reply.report);
  std::vector<MsgHero> party = clash.party;
  if (clash.type_battle != "ARENA") party = BookLosses(account, reply.report);
  if constexpr (requires { reply.heroes; }) {
    reply.heroes = std::move(party);
  } else {
    reply.party_heroes = std::move(party);
  }
  if constexpr (requires { reply.report_id; }) reply.report_id = account.NewId("report");
  // A reply that carries the parties carries them all: the client takes the list whole, and a
  // party left out would be gone from its camp.
  if constexpr (requires { reply.parties; }) reply.parties = account.parties;
  if constexpr (requires { reply.is_set.parties; }) reply.is_set.parties = true;
  // Those that count the prisoners count those that the prison holds.
  if constexpr (requires { reply.prison_info; }) reply.prison_info = PrisonInfo(account);
  if constexpr (requires { reply.lord_simple; }) {
    reply.lord_simple = account.lord;
  } else {
    reply.lord = account.lord;
  }
  return reply;
}

// The mail's report of the battle that a reply carries, of the kind given: named after the
// opponent as the battle's result names him, with the words for a victory or a defeat. The
// reply's lord learns of it with his alerts.
template <typename Reply>
void Report(Account& account, Reply& reply, std::string_view kind, std::string won,
            std::string lost, std::string link_id = {}) {
  const MsgBattlePartyInfo& opponent = reply.report.battle_party_defense;
  const bool victory = reply.report.type_party_winner == "ATTACK";
  account.State<Mailbox>().AddBattle(
      account, reply.report,
      fmt::format("{} Lv.{} {}", victory ? "Victory over" : "Defeat by", opponent.lord_level,
                  opponent.lord_name),
      victory ? std::move(won) : std::move(lost), kind, std::move(link_id));
  if constexpr (requires { reply.lord.alert; }) reply.lord.alert = account.lord.alert;
  if constexpr (requires { reply.lord_simple.alert; }) reply.lord_simple.alert = account.lord.alert;
}

MsgLegionBattleResponse Battle(Account& account, const MsgLegionBattleRequest& request) {
  if (request.target_lord_id.empty()) throw Refusal{"Whom to attack?"};
  const Opponent target =
      LordOpponent(request.target_lord_id, ScoutLord(account, request.target_lord_id));
  const auto clash = Against(account, request, target, kLordSpoils, "PVP");
  if (const MsgOppLegionMember* enemy = FindEnemyLord(account, request.target_lord_id)) {
    account.Spend({.morale = enemy->need_morale});
  }
  auto reply = Fought<MsgLegionBattleResponse>(account, clash);
  Report(account, reply, "BATTLE", "Your party stormed the city and carried off its stores.",
         "Your party was thrown back from the walls.");
  return reply;
}

// A revenge finds the lord who raided the city, with the party sent or a hero lent by the legion,
// and answers his raid once.
MsgLegionRevengeResponse Revenge(Account& account, const MsgLegionRevengeRequest& request) {
  MsgReport& raid = ReportToAvenge(account, request.report_id);
  Clash clash{.type_battle = "PVP",
              .opponent = LordOpponent(kRivalId, ScoutLord(account, kRivalId)),
              .fame = kLordSpoils.fame,
              .medals = kLordSpoils.medals,
              .gold = kLordSpoils.gold,
              .food = kLordSpoils.food};
  if (!request.hero_ids.empty()) {
    clash.party = PartyOf(account, request);
    clash.slots = request.slot_ids;
  }
  const auto lent = std::ranges::find_if(account.supporters, [&](const MsgHero& hero) {
    return !request.support_lord_id.empty() && "lord-" + hero.lord_name == request.support_lord_id;
  });
  if (lent != account.supporters.end()) {
    clash.party.push_back(*lent);
    clash.slots.push_back(request.support_slot_id);
  }
  if (clash.party.empty()) throw Refusal{"Nobody is sent into battle."};
  account.Spend({.morale = kRevengeMorale});
  raid.is_revengable = false;
  auto reply = Fought<MsgLegionRevengeResponse>(account, clash);
  Report(account, reply, "BATTLE", "The raid on your city is avenged.",
         "The raid on your city still goes unanswered.");
  return reply;
}

constexpr int kFortressBlow = 6'000;

MsgLegionFortressbattleResponse Fortress(Account& account,
                                         const MsgLegionFortressbattleRequest& request) {
  Battlefield& field = account.State<Battlefield>();
  Opponent fortress{.id = "fortress",
                    .name = field.enemy.name,
                    .level = 1,  // As the window before the battle names the fortress.
                    .heroes = FortressGuards(field.fortress)};
  auto clash = Against(account, request, std::move(fortress), kLordSpoils, "LEGION_FORTRESS");
  // The walls are not taken in one battle: they lose what it took.
  clash.endured = std::max(1, std::min(kFortressBlow, field.fortress.hp - 1));
  account.Spend({.morale = field.fortress.need_morale});
  auto reply = Fought<MsgLegionFortressbattleResponse>(account, clash);
  const MsgBattlePartyInfo& guards = reply.report.battle_party_defense;
  field.fortress.hp = static_cast<int>(
      std::max<int64_t>(field.fortress.hp - (guards.hp_before_64 - guards.hp_after_64), 1));
  return reply;
}

// A figure as the windows write it, its thousands set apart by commas.
std::string Grouped(int64_t value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  for (auto at = static_cast<int64_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return value < 0 ? "-" + digits : digits;
}

// The mail's report of a blow at the raid: the raid's history as the blow left it.
void ReportRaid(Account& account, int64_t damage, int medals) {
  const MsgDevanElite& elite = account.State<Battlefield>().elite;
  const bool fallen = elite.hp == 0;
  account.State<Mailbox>().AddRaid(
      account, elite.histories, fallen, fmt::format("Raid on Lv.{} {}", elite.level, elite.name),
      fmt::format("{}: {} damage, {} medals.", fallen ? "Your blow felled it" : "Your blow",
                  Grouped(damage), medals));
}

MsgLegionRaidResponse Raid(Account& account, const MsgLegionRaidRequest& request) {
  const RaidStrike strike = StrikeRaid(account, AllOut(account, request.type_tactic));
  Clash clash = Against(account, request, strike.opponent, kRaidSpoils, "RAID");
  clash.endured = strike.blow;
  auto reply = Fought<MsgLegionRaidResponse>(account, clash);
  JudgeBlow(reply.report);
  MsgBattlePartyInfo& elite = reply.report.battle_party_defense;
  elite.hp_max_64 = strike.hp_max;
  const int64_t damage = elite.hp_before_64 - elite.hp_after_64;
  Mailbox& mail = account.State<Mailbox>();
  const std::string link_id = account.NewId("raid-blow");
  mail.battles[link_id] = reply.report;
  AfterRaidFight(account, damage, strike.morale, link_id);
  reply.gained_medal = clash.medals;
  ReportRaid(account, damage, clash.medals);
  reply.lord_simple = account.lord;
  return reply;
}

MsgArenaBattleResponse Arena(Account& account, const MsgArenaBattleRequest& request) {
  const MsgArena arena = ArenaRecord(account);
  AfterArenaFight(account);
  Opponent opponent{.id = arena.opp_lord.id,
                    .name = arena.opp_lord.name,
                    .level = arena.opp_lord.level,
                    .heroes = arena.heroes};
  auto reply =
      Fought<MsgArenaBattleResponse>(account, Against(account, request, opponent, {}, "ARENA"));
  // A fight against a lord, reported as the legion's are; its replay is this very battle.
  reply.link_id = account.NewId("arena");
  Report(account, reply, "BATTLE", "Your fighters won the Arena Season fight.",
         "Your fighters lost the Arena Season fight.", reply.link_id);
  return reply;
}

MsgWorldmapInvaderattackResponse Invader(Account& account,
                                         const MsgWorldmapInvaderattackRequest& request) {
  if (request.event_id.empty() || request.invader_id.empty()) throw Refusal{"No such invader."};
  const MsgWorldmapInvaderdetailResponse invader = NewWorldInvader(account, request.invader_id);
  Opponent opponent{.id = request.invader_id,
                    .name = invader.name,
                    .level = invader.level,
                    .heroes = invader.heroes,
                    .slots = invader.slot_ids};
  const Clash clash = Against(account, request, std::move(opponent), kInvaderSpoils);
  // As at a wonder: a hero held by a camp, a march or a fort is not at hand.
  account.RequireFree(request.hero_ids);
  account.Spend({.morale = invader.need_morale});
  auto reply = Fought<MsgWorldmapInvaderattackResponse>(account, clash);
  if (reply.report.type_party_winner == "ATTACK") {
    reply.season_point_gain = kSeasonPointsPerInvaderLevel * invader.level;
    account.State<World>().Contribute(reply.season_point_gain, !account.lord.legion_id.empty());
  }
  AfterInvaderFight(account, request.invader_id);
  Report(account, reply, "WORLDMAP", "Your party drove the invaders off.",
         "The invaders held their ground.");
  return reply;
}

MsgWorldbossBattleResponse WorldBoss(Account& account, const MsgWorldbossBattleRequest& request) {
  WorldBossLair& lair = account.State<WorldBossLair>();
  if (request.boss_id != lair.boss.boss_id) throw Refusal{"No such boss."};
  const MsgWorldBossPart part =
      Find(lair.boss.parts, &MsgWorldBossPart::part_id, request.part_id, "part");
  Clash clash{.type_battle = "WORLD_BOSS",
              .type_area = "LAIR",
              .party = PartyOf(account, request),
              .slots = request.slot_ids,
              .opponent = {.id = lair.boss.boss_id,
                           .name = part.name,
                           .level = lair.boss.level,
                           .heroes = part.heroes}};
  // Whichever part is struck, the battle shows the whole dragon.
  for (MsgHero& body : clash.opponent.heroes) body.card_id = "DRAGON";
  clash.endured =
      AfterWorldBossFight(account, request.part_id, AllOut(account, request.type_tactic));
  MsgWorldbossBattleResponse reply;
  reply.battle_report = WorldBossReport(account.lord, clash);
  reply.heroes = BookLosses(account, reply.battle_report);
  reply.rewards = part.attack_rewards;
  // The battle keeps the gold and food the attack paid, so that its replay counts them too.
  MsgBattlePillageInfo& paid = reply.battle_report.battle_pillage_infos.emplace_back();
  for (const MsgReward& reward : reply.rewards) {
    account.Give(reward);
    if (reward.type_reward == "GOLD") paid.gold += reward.value;
    if (reward.type_reward == "FOOD") paid.food += reward.value;
  }
  reply.report_id = account.NewId("report");
  KeepWorldBossBattle(account, reply.report_id, reply.battle_report);
  reply.lord = account.lord;
  reply.world_boss = WorldBossNow(account);  // With the seconds it has left.
  return reply;
}

// The field battle is won: the raiders leave the field, and their time with them.
MsgLandInvaderResponse LandInvader(Account& account, const MsgLandInvaderRequest& request) {
  MsgField& field = account.State<WorldLands>().Field(request.field_id);
  if (!field.is_set.devan_invader) throw Refusal{"The raiders have gone."};
  auto reply = Fought<MsgLandInvaderResponse>(
      account, Against(account, request, DevanOpponent(field.devan_invader), kMonsterSpoils));
  Report(account, reply, "WORLDMAP", "Your party drove the raiders from " + field.name + ".",
         "The raiders held " + field.name + ".");
  field.devan_invader = {};
  field.is_set.devan_invader = false;
  std::erase_if(account.tasks, [&](const MsgTask& task) {
    return task.type_task == "INVADER" && task.target_id == request.field_id;
  });
  return reply;
}

MsgLandDungeoninvaderResponse DungeonInvader(Account& account,
                                             const MsgLandDungeoninvaderRequest& request) {
  MsgDungeon& dungeon = account.State<DungeonHalls>().Dungeon(request.dungeon_id);
  if (!dungeon.is_set.devan_invader) throw Refusal{"The raiders have gone."};
  auto reply = Fought<MsgLandDungeoninvaderResponse>(
      account, Against(account, request, DevanOpponent(dungeon.devan_invader), kMonsterSpoils));
  dungeon.devan_invader = {};
  dungeon.is_set.devan_invader = false;
  return reply;
}

// The boss falls, the field's round is cleared and paid, and the next round begins.
MsgLandBossResponse Boss(Account& account, const MsgLandBossRequest& request) {
  MsgField& field = account.State<WorldLands>().Field(request.field_id);
  if (field.field_boss.name.empty()) throw Refusal{"No boss has come out on that field."};
  auto reply = Fought<MsgLandBossResponse>(
      account, Against(account, request, DevanOpponent(field.field_boss), kBossSpoils));
  reply.round_clear_reward = MakeReward(field.type_clear_reward, field.clear_reward_amount);
  account.Give(reply.round_clear_reward);
  Report(account, reply, "WORLDMAP", "The boss of " + field.name + " has fallen.",
         "The boss of " + field.name + " still stands.");
  account.State<WorldLands>().NextRound(field);
  reply.lord_simple = account.lord;
  return reply;
}

MsgLandDungeonbossResponse DungeonBoss(Account& account, const MsgLandDungeonbossRequest& request) {
  MsgDungeon& dungeon = account.State<DungeonHalls>().Dungeon(request.dungeon_id);
  if (!dungeon.is_set.boss) throw Refusal{"No boss waits on this floor."};
  auto reply = Fought<MsgLandDungeonbossResponse>(
      account, Against(account, request, DevanOpponent(dungeon.boss), kBossSpoils));
  AfterDungeonBossFight(account, request.dungeon_id);
  reply.dungeon = account.State<DungeonHalls>().Dungeon(request.dungeon_id);
  return reply;
}

const Service kBattles{Battle,    Revenge,     Fortress,       Raid, Arena,      Invader,
                       WorldBoss, LandInvader, DungeonInvader, Boss, DungeonBoss};

}  // namespace
}  // namespace standins
