// The replies of the land service: areas, fields, dungeons, and the battles fought there.
#include "Common/Models/BattleData.h"
#include "Common/Models/FieldReward.h"
#include "Common/Models/WorldModel.h"
#include "Network/SvPacketAdapter.h"
#include "Network/adapter/SharedSteps.h"
#include "messages/LandMessages.h"

namespace {

// What every battle on a field or in a dungeon changes.
template <typename Reply>
void ApplyBattle(const Reply& reply, BattleData& battle) {
  // Parties, prison, heroes and lord are game state and are changed at once; the report goes into
  // the battle that the caller chose.
  GameController& game = Game();
  game.realm.parties = reply.parties;
  game.realm.prison_info = reply.prison_info;
  SvPacketAdapter::ChangePartyHeroModel(reply.party_heroes);
  // LordOf gives null when there is no lord to take over, and the lord then stays as he is. A
  // battle goes through ChangeLordModelLv, not through the ChangeLordModel that the plain lord
  // update uses.
  if (const MsgLord* lord = adapter::LordOf(reply)) game.ChangeLordModelLv(*lord);
  SvPacketAdapter::ConvertPacket(reply.report, battle);
  // Settled at compile time for each reply type: where the reply has no boss_point_gain, the
  // assignment is not compiled at all, so the same template serves bosses and invaders.
  if constexpr (requires { reply.boss_point_gain; })
    battle.boss_points_gained = reply.boss_point_gain;
}

template <typename Reply>
void ApplyInvaderBattle(const Reply& reply) {
  // Battle data that already exists is filled in place, which keeps fields set earlier that the
  // report does not cover. A new battle is opened under the report's id if there is none.
  BattleData* prepared = Game().battle_data();
  ApplyBattle(reply, prepared ? *prepared : Game().InitBattleData(reply.report_id));
}

template <typename Reply>
FieldReward& ApplyBossBattle(const Reply& reply, const PlaceData& place) {
  ApplyBattle(reply, Game().InitBattleData(reply.report_id));
  // A reference to the game's own pointer, so the assignment below replaces the shared reward. A
  // fresh one for each boss battle keeps the equipment of an earlier fight out of it.
  auto& reward = Game().world.field_reward;
  reward = std::make_shared<FieldReward>(place);
  reward->pick_result = reply.pick_result;
  // Without the check, a reply with no equipment would add a blank item to the rewards.
  if (reply.is_set.reward_equip) reward->equips.push_back(reply.reward_equip);
  // The reference lives as long as world.field_reward holds this object, so use it before another
  // boss battle is applied.
  return *reward;
}

}  // namespace

void SvPacketAdapter::ConvertPacket(const MsgLandIndexResponse& reply) {
  // A new model takes the place of the old one. Whoever still holds the old shared pointer goes on
  // seeing the old areas.
  Game().world.model = std::make_shared<WorldModel>(
      WorldModel{.areas = reply.area_simples, .is_dungeon_locked = reply.is_dungeon_locked});
  adapter::UpdateLord(reply);
}

void SvPacketAdapter::ConvertPacket(const MsgLandAreaResponse& reply,
                                    std::vector<MsgField>& fields) {
  fields = reply.fields;
  adapter::UpdateLord(reply);
}

void SvPacketAdapter::ConvertPacket(const MsgLandSpawnsResponse& reply,
                                    std::vector<MsgSpawn>& spawns) {
  Game().realm.prison_info = reply.prison_info;
  spawns = reply.spawns;
}

void SvPacketAdapter::ConvertPacket(const MsgLandDungeonspawnsResponse& reply,
                                    std::vector<MsgSpawn>& spawns) {
  Game().realm.prison_info = reply.prison_info;
  spawns = reply.spawns;
}

// Field and spawns are replaced together, so that the spawns match the field. No lord is taken
// over here, unlike in the refresh below.
void SvPacketAdapter::ConvertPacket(const MsgLandFieldproceedResponse& reply, MsgField& field,
                                    std::vector<MsgSpawn>& spawns) {
  field = reply.field;
  spawns = reply.spawns;
}

void SvPacketAdapter::ConvertPacket(const MsgLandRefreshResponse& reply, MsgField& field,
                                    std::vector<MsgSpawn>& spawns) {
  field = reply.field;
  spawns = reply.spawns;
  adapter::UpdateLord(reply);
}

// The lord is handed out through `lord` and not put into the game, so the caller decides when the
// new values take effect. An invader task, if there is one, is entered at once.
void SvPacketAdapter::ConvertPacket(const MsgLandPioneerResponse& reply, MsgPioneerGain& gain,
                                    MsgLord& lord) {
  if (reply.is_set.invader_task) ChangeTaskModel(reply.invader_task);
  lord = reply.lord;
  gain = reply.gain;
}

void SvPacketAdapter::ConvertPacket(const MsgLandSetpartyResponse& reply) {
  Game().realm.parties = reply.parties;
  ChangePartyHeroModel(reply.new_heroes);
  adapter::UpdateLord(reply);
}

void SvPacketAdapter::ConvertPacket(const MsgLandRecallResponse& reply) {
  Game().realm.parties = reply.parties;
  for (const MsgHero& hero : reply.recalled_heroes) {
    // ChangeHeroModel will not do here, because it would enter an unknown hero as a supporter
    // again. If the player owns hero 5 but not hero 8, then 5 is updated and 8 is removed from the
    // supporters.
    if (Game().GetHero(hero.id)) {
      Game().ChangeHeroModel(hero);
    } else {
      Game().DeleteSupporterHeroModel(hero.id);  // It has gone home to its own lord.
    }
  }
  adapter::UpdateLord(reply);
}

void SvPacketAdapter::ConvertPacket(const MsgLandRecoverResponse& reply) {
  ChangePartyHeroModel(reply.party_heroes);
  adapter::UpdateLord(reply);
}

// Dungeon replies pass their heroes to UpdateOwnedHeroes, without the supporter case that the
// field parties above go through.
void SvPacketAdapter::ConvertPacket(const MsgLandDungeonpartyResponse& reply) {
  Game().realm.parties = reply.parties;
  adapter::UpdateOwnedHeroes(reply.party_heroes);
  adapter::UpdateLord(reply);
}

void SvPacketAdapter::ConvertPacket(const MsgLandDungeonrecallResponse& reply) {
  Game().realm.parties = reply.parties;
  adapter::UpdateOwnedHeroes(reply.recalled_heroes);
  adapter::UpdateLord(reply);
}

void SvPacketAdapter::ConvertPacket(const MsgLandDungeonreceiveResponse& reply) {
  Game().realm.parties = reply.parties;
  Game().realm.prison_info = reply.prison_info;
  adapter::UpdateOwnedHeroes(reply.party_heroes);
  adapter::UpdateLord(reply);
}

void SvPacketAdapter::ConvertPacket(const MsgLandBossResponse& reply, const PlaceData& place) {
  // The shared steps create the reward; the two rewards that this reply alone carries are added to
  // it afterwards.
  FieldReward& reward = ApplyBossBattle(reply, place);
  reward.boss_kill_reward = reply.boss_kill_reward;
  reward.round_clear_reward = reply.round_clear_reward;
}

void SvPacketAdapter::ConvertPacket(const MsgLandDungeonbossResponse& reply,
                                    const PlaceData& place) {
  ApplyBossBattle(reply, place);
}

void SvPacketAdapter::ConvertPacket(const MsgLandInvaderResponse& reply) {
  ApplyInvaderBattle(reply);
}

void SvPacketAdapter::ConvertPacket(const MsgLandDungeoninvaderResponse& reply) {
  ApplyInvaderBattle(reply);
}
