// The battles that the window before a battle starts, each answered with a canned report, and the
// boosters of tactics bought there.
#include <algorithm>

#include "messages/ArenaMessages.h"
#include "messages/LandMessages.h"
#include "messages/LegionMessages.h"
#include "messages/WorldbossMessages.h"
#include "messages/WorldmapMessages.h"
#include "standins/server/BattleReports.h"
#include "standins/server/Service.h"
#include "standins/server/services/Arena.h"
#include "standins/server/services/Dungeon.h"
#include "standins/server/services/NewWorld.h"
#include "standins/server/services/WorldBoss.h"
#include "standins/server/services/WorldMap.h"

namespace standins {
namespace {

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

template <typename Reply, typename Request>
Reply Fight(Account& account, const Request& request, std::string_view link_id) {
  Reply reply;
  reply.heroes = PartyOf(account, request);
  reply.report = CannedReport(account, link_id);
  if constexpr (requires { reply.report_id; }) reply.report_id = account.NewId("report");
  if constexpr (requires { reply.lord_simple; }) {
    reply.lord_simple = account.lord;
  } else {
    reply.lord = account.lord;
  }
  return reply;
}

template <typename Reply, typename Request>
Reply FightOnLand(Account& account, const Request& request, std::string_view link_id) {
  Reply reply;
  reply.party_heroes = PartyOf(account, request);
  reply.report = CannedReport(account, link_id);
  reply.report_id = account.NewId("report");
  if constexpr (requires { reply.lord_simple; }) {
    reply.lord_simple = account.lord;
  } else {
    reply.lord = account.lord;
  }
  return reply;
}

MsgLegionBattleResponse Battle(Account& account, const MsgLegionBattleRequest& request) {
  if (request.target_lord_id.empty()) throw Refusal{"Whom to attack?"};
  return Fight<MsgLegionBattleResponse>(account, request, reports::kSiege);
}

MsgLegionRevengeResponse Revenge(Account& account, const MsgLegionRevengeRequest& request) {
  MsgLegionRevengeResponse reply;
  if (!request.hero_ids.empty()) reply.heroes = PartyOf(account, request);
  if (reply.heroes.empty() && request.support_lord_id.empty()) {
    throw Refusal{"Nobody is sent into battle."};
  }
  reply.report = CannedReport(account, reports::kSiege);
  reply.report_id = account.NewId("report");
  reply.lord_simple = account.lord;
  return reply;
}

MsgLegionFortressbattleResponse Fortress(Account& account,
                                         const MsgLegionFortressbattleRequest& request) {
  return Fight<MsgLegionFortressbattleResponse>(account, request, reports::kSiege);
}

MsgLegionRaidResponse Raid(Account& account, const MsgLegionRaidRequest& request) {
  return Fight<MsgLegionRaidResponse>(account, request, reports::kField);
}

MsgArenaBattleResponse Arena(Account& account, const MsgArenaBattleRequest& request) {
  AfterArenaFight(account);
  MsgArenaBattleResponse reply = Fight<MsgArenaBattleResponse>(account, request, reports::kField);
  reply.link_id = account.NewId("arena");
  return reply;
}

MsgWorldmapInvaderattackResponse Invader(Account& account,
                                         const MsgWorldmapInvaderattackRequest& request) {
  if (request.event_id.empty() || request.invader_id.empty()) throw Refusal{"No such invader."};
  auto reply = Fight<MsgWorldmapInvaderattackResponse>(account, request, reports::kField);
  AfterInvaderFight(account, request.invader_id);
  return reply;
}

MsgWorldbossBattleResponse WorldBoss(Account& account, const MsgWorldbossBattleRequest& request) {
  if (request.boss_id != account.State<WorldBossLair>().boss.boss_id) {
    throw Refusal{"No such boss."};
  }
  MsgWorldbossBattleResponse reply;
  reply.heroes = PartyOf(account, request);
  // The second tactic is the all-out attack.
  const auto& tactics = account.setting.raid_tactics;
  AfterWorldBossFight(account, request.part_id,
                      tactics.size() > 1 && request.type_tactic == tactics[1].type_tactic);
  reply.battle_report = CannedReport(account, reports::kWorldBoss);
  reply.report_id = account.NewId("report");
  reply.lord = account.lord;
  reply.world_boss = account.State<WorldBossLair>().boss;
  return reply;
}

// The field battle is won: the raiders leave the field, and their time with them.
MsgLandInvaderResponse LandInvader(Account& account, const MsgLandInvaderRequest& request) {
  auto reply = FightOnLand<MsgLandInvaderResponse>(account, request, reports::kField);
  if (MsgField* field = account.State<WorldLands>().FindField(request.field_id)) {
    field->devan_invader = {};
    field->is_set.devan_invader = false;
  }
  std::erase_if(account.tasks, [&](const MsgTask& task) {
    return task.type_task == "INVADER" && task.target_id == request.field_id;
  });
  return reply;
}

MsgLandDungeoninvaderResponse DungeonInvader(Account& account,
                                             const MsgLandDungeoninvaderRequest& request) {
  return FightOnLand<MsgLandDungeoninvaderResponse>(account, request, reports::kField);
}

MsgLandBossResponse Boss(Account& account, const MsgLandBossRequest& request) {
  return FightOnLand<MsgLandBossResponse>(account, request, reports::kField);
}

MsgLandDungeonbossResponse DungeonBoss(Account& account, const MsgLandDungeonbossRequest& request) {
  auto reply = FightOnLand<MsgLandDungeonbossResponse>(account, request, reports::kField);
  AfterDungeonBossFight(account, request.dungeon_id);
  reply.dungeon = account.State<DungeonHalls>().Dungeon(request.dungeon_id);
  return reply;
}

const Service kBattles{Battle,    Revenge,     Fortress,       Raid, Arena,      Invader,
                       WorldBoss, LandInvader, DungeonInvader, Boss, DungeonBoss};

}  // namespace
}  // namespace standins
