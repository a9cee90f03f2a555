// The replies that carry a battle report, and the copying of a report into the battle data.
#include "Common/Models/BattleChampsData.h"
#include "Common/Models/BattleData.h"
#include "Network/SvPacketAdapter.h"
#include "Network/adapter/SharedSteps.h"
#include "messages/ArenaMessages.h"
#include "messages/LegionMessages.h"
#include "messages/WorldmapMessages.h"

namespace {

// Takes in the changed lord and heroes first, then opens the battle under the given id and fills
// it from the report. The battle is returned by reference, so that a caller can add what its own
// reply carries beside the report.
template <typename Reply>
BattleData& StartBattle(const Reply& reply, const std::string& id) {
  adapter::UpdateLord(reply);
  SvPacketAdapter::ChangePartyHeroModel(reply.heroes);
  BattleData& battle = Game().InitBattleData(id);
  SvPacketAdapter::ConvertPacket(reply.report, battle);
  return battle;
}

}  // namespace

// Each field is assigned and none is added to, so converting the same report twice gives the same
// battle. Fields of the battle that are not named here, such as season_points_gained, keep what
// they held.
void SvPacketAdapter::ConvertPacket(const MsgBattleReport& report, BattleData& battle) {
  battle.winner_side = report.type_party_winner;
  battle.battle_type = report.type_battle;
  battle.battle_result = report.type_battle_result;
  battle.area = report.type_area;
  battle.tactics = report.type_tactics;
  battle.is_wonder_report = false;

  battle.attack = report.battle_party_attack;
  battle.defense = report.battle_party_defense;
  battle.duel = report.battle_dual_info;
  battle.trap = report.battle_trap_info;
  battle.wall = report.battle_wall_info;
  battle.attacker_siege = report.attacker_siege_info;
  battle.defender_siege = report.defender_siege_info;

  // Both lists stay in the form of the message here. The turns become replay records later,
  // through the overload that takes a BattleData and a list of BattleTrunInfo.
  battle.initial_turns = report.battle_initial_infos;
  battle.turns = report.battle_turn_infos;
  battle.turn_max = report.turn_max;

  battle.pillage = report.battle_pillage_infos;
  battle.prisoners = report.battle_prisoner_infos;
  battle.attacker_total_damage = report.attacker_total_damage;
  battle.defender_total_damage = report.defender_total_damage;
  // Fame and medals are read from the attacking party's record, whichever side won.
  battle.fame_gained = report.battle_party_attack.fame_acquired;
  battle.medal_gained = report.battle_party_attack.medal_acquired;
}

// Totals and gains are separate values in the match record: medal_count and medal_acquire are both
// copied as they stand, and neither is worked out from the other.
void SvPacketAdapter::ConvertPacket(const MsgChamps& match, BattleChampsData& data) {
  data.win_count = match.win_count;
  data.lose_count = match.lose_count;
  data.rank_current = match.rank_current;
  data.rank_preview = match.rank_preview;
  data.medal_count = match.medal_count;
  data.medal_gained = match.medal_acquire;
  data.chaos_crystals = match.chaos_crystal_amount;
  data.chaos_crystals_gained = match.chaos_crystal_acquire;
}

void SvPacketAdapter::ConvertPacket(const MsgLegionRaidResponse& reply) {
  StartBattle(reply, reply.report_id);
}

void SvPacketAdapter::ConvertPacket(const MsgLegionBattleResponse& reply) {
  StartBattle(reply, reply.report_id);
}

void SvPacketAdapter::ConvertPacket(const MsgLegionRevengeResponse& reply) {
  StartBattle(reply, reply.report_id);
}

void SvPacketAdapter::ConvertPacket(const MsgLegionFortressbattleResponse& reply) {
  StartBattle(reply, reply.report_id);
}

// This reply names its battle by link_id, where the legion replies use report_id. The designated
// rune is no part of the battle data and is left in the game's handover.
void SvPacketAdapter::ConvertPacket(const MsgArenaBattleResponse& reply) {
  StartBattle(reply, reply.link_id);
  Game().handover.arena_designate_rune = reply.designate_rune;
}

void SvPacketAdapter::ConvertPacket(const MsgWorldmapInvaderattackResponse& reply) {
  // The battle is opened with an empty id. The season points are set on the returned battle, after
  // the report has been copied, because the report conversion does not deal with them.
  StartBattle(reply, "").season_points_gained = reply.season_point_gain;
}
