// The updates that most replies share, and the conversions between records and the core models.
#include "Common/Models/GameController.h"
#include "Common/Models/TacticsApi.h"
#include "Network/SvPacketAdapter.h"

namespace {

// The two tactic records are separate types that share these field names, so one template serves
// both overloads at the end.
template <typename Tactic>
void Describe(const Tactic& tactic, TacticsApi& model) {
  model.type = tactic.type_tactic;
  model.name = tactic.name;
  model.desc = tactic.desc;
}

}  // namespace

// `present` tells whether the reply really carried a lord. When it did not, the record holds mere
// defaults, which would overwrite the lord's current values.
void SvPacketAdapter::ChangeLordModel(bool present, const MsgLord& lord) {
  if (present) Game().ChangeLordModel(lord);
}

// A hero that the game finds by id is updated in place. An unknown id is taken for a supporter's
// hero and goes to that list, so a newly owned hero must not first arrive through here.
void SvPacketAdapter::ChangeHeroModel(const MsgHero& hero) {
  if (Game().GetHero(hero.id)) {
    Game().ChangeHeroModel(hero);
  } else {
    Game().ChangeSupporterHeroModel(hero);
  }
}

void SvPacketAdapter::ChangePartyHeroModel(const std::vector<MsgHero>& heroes) {
  for (const MsgHero& hero : heroes) ChangeHeroModel(hero);
}

void SvPacketAdapter::ChangeTaskModel(const MsgTask& task) { Game().ChangeTask(TaskModel(task)); }

void SvPacketAdapter::ChangeBuildingModel(const MsgBuilding& building) {
  Game().ChangeBuildingModel(building);
}

// Overwrites the game's production model in place through the overload for MsgCity.
void SvPacketAdapter::ChangeCityModel(const MsgCity& city) {
  ConvertPacket(city, Game().production());
}

void SvPacketAdapter::ChangeResModel(const MsgResource& resource) {
  Game().ChangeResModel(resource);
}

void SvPacketAdapter::ConvertPacket(const MsgLord& lord, LordModel& model) { model.SetLord(lord); }

void SvPacketAdapter::ConvertPacket(const MsgHero& hero, HeroModel& model) { model.SetHero(hero); }

// The way back, from a model to a plain record.
void SvPacketAdapter::ConvertPacket(const HeroModel& model, MsgHero& hero) {
  hero = model;
  // Must follow the copy above, which brings along the model's narrow field. If the model has hp
  // 900 and hp_64 1200, the record ends up with hp 1200. The cast means that the value has to fit
  // in 32 bits.
  hero.hp = static_cast<std::int32_t>(model.hp_64);  // A model keeps only the wide field current.
}

void SvPacketAdapter::ConvertPacket(const HeroModel& source, HeroModel& model) {
  model.SetHero(source);
}

void SvPacketAdapter::ConvertPacket(const MsgHeroData& card, HeroModel& model) {
  model.SetHero(card);
}

void SvPacketAdapter::ConvertPacket(const MsgHeroSimple& hero, HeroModel& model) {
  model.SetHero(hero);
}

// The model is built anew from the task, so nothing of its earlier state is merged in.
void SvPacketAdapter::ConvertPacket(const MsgTask& task, TaskModel& model) {
  model = TaskModel(task);
}

void SvPacketAdapter::ConvertPacket(const MsgCity& city, ProdeceModel& model) {
  model = ProdeceModel(city);
}

// Copies field by field, so whatever is not named here, keeps its value in the listed research.
// That matters when an entry is updated in place from a later reply.
void SvPacketAdapter::ConvertPacket(const MsgResearch& source, MsgResearch& research) {
  research._id = source._id;
  research.name = source.name;
  research.type_research = source.type_research;
  research.effect = source.effect;
  research.level = source.level;
  research.is_max = source.is_max;
  research.can_research = source.can_research;
  research.need_gold = source.need_gold;
  research.status_task = source.status_task;
  research.hero_id = source.hero_id;
  // Both times start from the source's `time`: with 600 there, `time` and `need_time` both become
  // 600. The source's own `need_time` is not read.
  research.time = research.need_time = source.time;
}

void SvPacketAdapter::ConvertPacket(const MsgSearch& search) { Game().SetSearch(search); }

// Here, unlike in the research above, the two times are copied separately.
void SvPacketAdapter::ConvertPacket(const MsgTrain& source, MsgTrain& train) {
  train.hero_id = source.hero_id;
  train.time = source.time;
  train.need_time = source.need_time;
  train.status_task = source.status_task;
}

void SvPacketAdapter::ConvertPacket(const MsgTactic& tactic, TacticsApi& model) {
  Describe(tactic, model);
}

void SvPacketAdapter::ConvertPacket(const MsgRaidTactic& tactic, TacticsApi& model) {
  Describe(tactic, model);
}
