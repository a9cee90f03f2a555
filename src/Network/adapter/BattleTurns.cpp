// From the records of a battle report to those that the replay plays.
#include "Common/Models/BattleData.h"
#include "Common/Models/BattleRecords.h"
#include "Network/SvPacketAdapter.h"

namespace {

// Adds one record per info, in the same order, and picks the ConvertPacket overload by the two
// element types. Nested lists come back through here, so a turn fills its skills, a skill its
// targets and a target its statuses.
template <typename Info, typename Record>
void AppendConverted(const std::vector<Info>& infos, std::vector<Record>& records) {
  // emplace_back makes a default record and hands out a reference to it, which the conversion
  // fills in place. The reference holds until the list next grows, so a conversion must not add to
  // the list that it is being called for.
  for (const Info& info : infos) SvPacketAdapter::ConvertPacket(info, records.emplace_back());
}

}  // namespace

// Reads battle.turns alone; the records in initial_turns need the overload below. The turns are
// added behind what the list already holds, so a caller who wants a fresh replay passes an empty
// list.
void SvPacketAdapter::ConvertPacket(const BattleData& battle, std::vector<BattleTrunInfo>& turns) {
  AppendConverted(battle.turns, turns);
}

void SvPacketAdapter::ConvertPacket(const std::vector<MsgBattleTurnInfo>& infos,
                                    std::vector<BattleTrunInfo>& turns) {
  AppendConverted(infos, turns);
}

// The level is overwritten but the targets are appended: converting an info with 3 targets twice
// into the same trap leaves 6. The siege conversion behaves in the same way.
void SvPacketAdapter::ConvertPacket(const MsgBattleTrapInfo& info, BattleTrapInfo& trap) {
  trap.level = info.level;
  AppendConverted(info.target_infos, trap.targets);
}

void SvPacketAdapter::ConvertPacket(const MsgBattleSiegeInfo& info, BattleCatapultInfo& catapult) {
  catapult.level = info.level;
  AppendConverted(info.target_infos, catapult.targets);
}

// Assigns a whole new record, so a field of the wall that is not named here falls back to its
// default instead of keeping an old value.
void SvPacketAdapter::ConvertPacket(const MsgBattleWallInfo& info, BattleWallInfo& wall) {
  wall = {.level = info.level, .id = info.id, .hp_max = info.hp_max};
}

// Effects, skills and the actor go to separate members of the turn, so the order of these three
// calls does not matter. What the replay plays first is not settled here.
void SvPacketAdapter::ConvertPacket(const MsgBattleTurnInfo& info, BattleTrunInfo& turn) {
  AppendConverted(info.effect_infos, turn.effects);
  AppendConverted(info.skill_infos, turn.skills);
  ConvertPacket(info.actor_info, turn.actor);
}

void SvPacketAdapter::ConvertPacket(const MsgBattleEffectInfo& info, BattleEffectTurnData& tick) {
  tick.actor_id = info.actor_id;
  tick.status_type = info.status_type;
  AppendConverted(info.target_infos, tick.targets);
}

void SvPacketAdapter::ConvertPacket(const MsgBattleSkillInfo& info, BattleSkillTurnData& skill) {
  ConvertPacket(info.actor_info, skill.actor);
  AppendConverted(info.target_infos, skill.targets);
}

// The trait is replaced as a whole, while the statuses are added to those the actor already has.
void SvPacketAdapter::ConvertPacket(const MsgBattleTurnActorInfo& info,
                                    BattleEffectActorInfo& actor) {
  actor.hero_id = info.hero_id;
  actor.trait = {.id = info.trait_info.id, .turn = info.trait_info.turn};
  AppendConverted(info.status_infos, actor.statuses);
}

void SvPacketAdapter::ConvertPacket(const MsgBattleSkillActorInfo& info,
                                    BattleSkillActorInfo& actor) {
  actor.hero_id = info.hero_id;
  actor.skill_id = info.skill_id;
  actor.skill_name = info.skill_name;
  ConvertPacket(info.bonus_info, actor.bonus);
  AppendConverted(info.status_infos, actor.statuses);
}

void SvPacketAdapter::ConvertPacket(const MsgBattleTargetInfo& info,
                                    BattleSkillTargetData& target) {
  target.hero_id = info.hero_id;
  // The hit points come from the 64-bit field of the info, so the record's field has to be wide
  // enough for them.
  target.hp_left = info.hp_remains_64;
  target.shield_left = info.shield_remains;
  // Effect and bonus are single records and are overwritten; the statuses below are a list and
  // grow.
  ConvertPacket(info.type_info, target.effect);
  ConvertPacket(info.bonus_info, target.bonus);
  AppendConverted(info.status_infos, target.statuses);
}

void SvPacketAdapter::ConvertPacket(const MsgBattleStatusInfo& info,
                                    BattleStatusEffectInfo& status) {
  status = {.type = info.status_type, .condition = info.condition, .turns = info.turn};
}

void SvPacketAdapter::ConvertPacket(const MsgBattleBonusInfo& info,
                                    BattleSkillBonusEffectInfo& bonus) {
  bonus = {.type = info.type, .value = info.value};
}

void SvPacketAdapter::ConvertPacket(const MsgBattleEffectTypeInfo& info,
                                    BattleSkillEffectInfo& effect) {
  effect = {.type = info.type, .value = info.value};
}
