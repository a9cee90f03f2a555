// The requests of CityNetCtrl, each followed by what its reply does.
#include <algorithm>
#include <iterator>
#include <utility>

#include "City/CityNetCtrl.h"
#include "City/CityResultWindow.h"
#include "Common/Models/GameController.h"
#include "Common/Models/MenuBarPort.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Util/StringUtil.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Item/ExpandSelWindow.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "Talk/HeroEventCtrl.h"
#include "messages/BuildingMessages.h"
#include "messages/Constants.h"
#include "messages/PrisonMessages.h"
#include "messages/TaskMessages.h"
#include "platform-bridge/Analytics.h"

namespace {

const auto& api = g_api_constants;

// A completion that has a failure of its own shows the network failure popup and ends the sequence,
// the task still pending; the barracks', the elixir's and the promotion's are the request object's.
constexpr AwaitOptions kEndsOnFailure{.failure = OnFailure::Close};

constexpr int kPromptZ = 5;
constexpr int kTopResearchLevel = 5;

// Reports a finished task to the trigger objects by the slot of its building, so buildings that
// share a slot share a report, and a slot without a case reports nothing. Search and draft replies
// come here too, with the tavern and the barracks.
void _CheckDevCompleteTriggerObj(std::string_view building_type) {
  using namespace TriggerOBJId;
  // Returns before the slot lookup, so the hospital reports nothing whatever slot GetTaskBarNo
  // gives it.
  if (building_type == api.BUILDING_HOSPITAL) return;
  switch (GetTaskBarNo(building_type)) {
    case CitySlot::Territory: return ReportTriggerClick(BUILDING_GUILD_DEV_WIN_COMPLETE_PROCCESS);
    case CitySlot::Barracks: return ReportTriggerClick(BUILDING_SUPPLY_WIN_COMPLETE_PROCCESS);
    case CitySlot::Tavern: return ReportTriggerClick(BUILDING_TAVERN_HIRE_COMPLETE_PROCCESS);
    case CitySlot::Warehouse:
      return ReportTriggerClick(BUILDING_WAREHOUSE_DEV_WIN_COMPLETE_PROCCESS);
    case CitySlot::Defence: return ReportTriggerClick(BUILDING_FORT_DEV_WIN_COMPLETE_PROCCESS);
    default: return;
  }
}

// The barracks house the troops, and the warehouse the gold and the food.
void ShowCapacityOf(std::string_view building_type) {
  MenuBarPort* bar = Game().views.menu_bar;
  // Without a menu bar there is nothing to refresh. The values come from the lord model, so a
  // caller must convert the reply first.
  if (!bar) return;
  if (building_type == api.BUILDING_BARRACKS) bar->CreateUnitGauge();
  if (building_type == api.BUILDING_WAREHOUSE) {
    bar->SetGold(Game().lord().gold);
    bar->SetFood(Game().lord().food);
  }
}

bool IsEquip(const MsgRewardGain& gain) {
  return gain.type_reward == api.REWARD_EQUIP || gain.type_reward == api.REWARD_EQUIP_BOX;
}

// Adds up the entries of one kind: gold 100, food 50, gold 30 gives 130 for gold. Without an entry
// the total is 0, for which SetData shows no row and the mission reply reports nothing.
int Total(const std::vector<MsgRewardGain>& gains, std::string_view kind) {
  int total = 0;
  for (const MsgRewardGain& gain : gains) {
    if (gain.type_reward == kind) total += gain.amount;
  }
  return total;
}

}  // namespace

// The position in this list is the frame offset that CityResultWindow adds to its first building
// icon: the tavern gives 2, the hospital 15. The order must therefore follow the frames, and an
// entry put in the middle shifts the icons after it. An unknown type gets 0, the palace's icon.
int BuildingIcon(std::string_view building_type) {
  const std::string_view types[] = {
      api.BUILDING_PALACE,      api.BUILDING_WAREHOUSE, api.BUILDING_TAVERN,
      api.BUILDING_KNIGHT_HALL, api.BUILDING_PRISON,    api.BUILDING_ASSEMBLY,
      api.BUILDING_BARRACKS,    api.BUILDING_LAB,       api.BUILDING_FARM,
      api.BUILDING_FISHING,     api.BUILDING_RANCH,     api.BUILDING_MARKET,
      api.BUILDING_GOLDMINE,    api.BUILDING_WALL,      api.BUILDING_TRAP,
      api.BUILDING_HOSPITAL};
  const auto* found = std::ranges::find(types, building_type);
  return found == std::end(types) ? 0 : static_cast<int>(found - types);
}

// A prisoner id turns a prison order into the rune persuasion, which needs no task. Kinds without
// a case count as a development and are looked up by building_type.
void CityNetCtrl::_Send() {
  switch (order_.kind) {
    case CityWindowKind::Search: return SendNet_SearchComplete();
    case CityWindowKind::Train: return SendNet_TrainComplete();
    case CityWindowKind::Prison:
      return order_.prisoner_id.empty() ? SendNet_PersuadeComplete()
                                        : SendNet_PersuadeCompleteRune();
    case CityWindowKind::Missions: return CheckMissionComplete();
    case CityWindowKind::Draft: return SendNet_DraftComplete();
    case CityWindowKind::BattleResearch: return SendNet_LabComplete(api.TASK_RESEARCH_BATTLE);
    case CityWindowKind::ProductionResearch:
      return SendNet_LabComplete(api.TASK_RESEARCH_PRODUCTION);
    case CityWindowKind::Elixir: return SendNet_ElixirComplete();
    default: return SendNet_DevelopComplete();
  }
}

// Stores the id because the reply handlers later delete the task by it. An empty id means that no
// such task is pending: nothing is sent, and step_ stays as it was, which during construction is
// Finished.
bool CityNetCtrl::_UseTask(std::string task_id) {
  order_.task_id = std::move(task_id);
  return !order_.task_id.empty();
}

// _UseTask takes its argument by value, so passing order_.task_id to the function that overwrites
// it works on a copy.
bool CityNetCtrl::_UseGivenOrSoonestTask(std::string_view type) {
  return _UseTask(order_.task_id.empty() ? Game().GetTaskId_AtTime(type) : order_.task_id);
}

// Opens the prompt when the roster stands at the lord's limit. Whatever the player answers there,
// ProcLogic ends the sequence without sending, so a pending task stays pending and has to be
// completed anew.
bool CityNetCtrl::_HasRoomForHero() {
  if (std::ssize(Game().heroes()) != Game().lord().heroes_count_max) return true;
  capacity_prompt_ = std::make_unique<ExpandSelWindow>(Game().views.scene_layer,
                                                       ExpandSelWindow::Kind::Heroes, kPromptZ);
  step_ = Step::HeroesFull;
  return false;
}

// Each reply handler calls this first. The requires test lets reply types without a scene member
// compile; is_set.scene then tells whether this reply brought one. The event is only built here,
// and _PlayEventOrFinish plays it after the banner, talk and card scene.
template <typename Reply>
void CityNetCtrl::_Accept(const Reply& reply) {
  accepted_ = true;
  if constexpr (requires { reply.scene; }) {
    if (reply.is_set.scene) event_ = std::make_unique<HeroEventCtrl>(reply.scene);
  }
}

// Copies the hero, so that the talk doesn't depend on the roster entry staying in place. An id the
// roster lacks leaves speaker_ empty, and _TalkThenPicks then skips the talk.
void CityNetCtrl::_SetSpeaker(std::string_view hero_id) {
  if (const HeroModel* hero = Game().GetHero(hero_id)) speaker_ = *hero;
}

// ---- Development ----

void CityNetCtrl::SendNet_DevelopComplete() {
  if (!_UseTask(Game().GetTaskId_Target(order_.building_type))) return;
  SvNetAPI::Create().task_develop(
      {.task_id = order_.task_id, .is_quick = order_.use_runes},
      life_.Await(this, &CityNetCtrl::OnSuccess_DevelopComplete, kEndsOnFailure));
}

void CityNetCtrl::OnSuccess_DevelopComplete(const MsgTaskDevelopResponse& reply) {
  _Accept(reply);
  const std::string& type = order_.building_type;
  const MsgBuilding* stored = GetBuildingModel(type);
  const MsgBuilding& building = stored ? *stored : reply.building;
  // building may refer to the model's own record, which converting the reply updates, so the old
  // level and percentage must be copied first. Read again after the conversion, the same reference
  // gives the new state. Without a stored record both come from the reply, and the count has
  // nothing to climb.
  const DevelopmentProgress before{building.level, building.dp_pct};
  SvPacketAdapter::ConvertPacket(reply);
  Game().DelTask(api.TASK_DEVELOP, type);

  result_ = std::make_unique<CityResultWindow>(order_.kind, BuildingIcon(type));
  result_->SetBuildingData({.before = before,
                            .after = {building.level, building.dp_pct},
                            .added_points = reply.added_dp,
                            .points = building.dp,
                            .points_for_next = building.dp_for_next});
  step_ = Step::Result;
  completed_ = true;
  _CheckDevCompleteTriggerObj(type);
  ShowCapacityOf(type);
  AnalysisBuilding(building, before.level);
}

// ---- The tavern ----

void CityNetCtrl::SendNet_SearchComplete() {
  // The order of the two tests matters: without a pending search the player isn't asked to make
  // room.
  if (!_UseTask(Game().GetTaskId(api.TASK_SEARCH)) || !_HasRoomForHero()) return;
  SvNetAPI::Create().task_search(
      {.task_id = order_.task_id, .is_quick = order_.use_runes},
      life_.Await(this, &CityNetCtrl::OnSuccess_SearchComplete, kEndsOnFailure));
}

void CityNetCtrl::OnSuccess_SearchComplete(const MsgTaskSearchResponse& reply) {
  _Accept(reply);
  SvPacketAdapter::ConvertPacket(reply, picks_);
  _SetSpeaker(reply.task_hero.id);
  Game().DelTask(order_.task_id);
  result_ = std::make_unique<CityResultWindow>(order_.kind);
  step_ = Step::ResultThenPicks;
  completed_ = true;
  _CheckDevCompleteTriggerObj(api.BUILDING_TAVERN);
  AnalysisHero(picks_, "TAVERN");
}

// ---- The knight hall ----

void CityNetCtrl::SendNet_TrainComplete() {
  // Training brings no new hero, so the roster limit isn't checked.
  if (!_UseTask(Game().GetTaskId(api.TASK_TRAIN))) return;
  SvNetAPI::Create().task_train(
      {.task_id = order_.task_id, .is_quick = order_.use_runes},
      life_.Await(this, &CityNetCtrl::OnSuccess_TrainComplete, kEndsOnFailure));
}

void CityNetCtrl::OnSuccess_TrainComplete(const MsgTaskTrainResponse& reply) {
  _Accept(reply);
  // emplace guarantees a speaker, which _AnnounceGrowth and _PushGrowth dereference without a
  // test.
  SvPacketAdapter::ConvertPacket(reply, speaker_.emplace());
  Game().DelTask(order_.task_id);
  Game().handover.gained_exp = reply.add_exp;
  training_ = {reply.is_advanced, reply.exp_up, reply.level_max_up};
  result_ = std::make_unique<CityResultWindow>(order_.kind);
  step_ = Step::ResultThenGrowth;
  completed_ = true;
}

void CityNetCtrl::SendNet_TokenComplete(const std::string& hero_id) {
  SvNetAPI::Create().building_promotehero({.vender_id = vender_id_, .hero_id = hero_id},
                                          life_.Await(this, &CityNetCtrl::OnSuccess_TokenComplete));
}

void CityNetCtrl::OnSuccess_TokenComplete(const MsgBuildingPromoteheroResponse& reply) {
  _Accept(reply);
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  // The promoted hero has gone to the trader: the roster no longer lists him.
  if (!reply.deleted_hero_id.empty()) Game().DelHero(reply.deleted_hero_id);
  // A promotion has no banner: it starts at the pushed scene, and ProcLogic goes on to the story
  // event when the city runs again.
  Scenes().PushHeroCard(HEROCARD_PICK, {reply.pick_result});
  step_ = Step::ScenePushed;
  AnalysisTrack("KNIGHT_VISITOR", vender_id_, reply.is_premium ? "PREMIUM" : "NORMAL");
}

// ---- The prison ----

void CityNetCtrl::SendNet_PersuadeComplete() {
  if (!_UseGivenOrSoonestTask(api.TASK_PERSUADE) || !_HasRoomForHero()) return;
  SvNetAPI::Create().task_persuade(
      {.task_id = order_.task_id, .is_quick = order_.use_runes},
      life_.Await(this, &CityNetCtrl::OnSuccess_PersuadeComplete, kEndsOnFailure));
}

void CityNetCtrl::OnSuccess_PersuadeComplete(const MsgTaskPersuadeResponse& reply) {
  _Accept(reply);
  SvPacketAdapter::ConvertPacket(reply, picks_.emplace_back());
  _TakePrisoners(reply.prisoners);
  Game().DelTask(order_.task_id);

  const MsgHero& prisoner = picks_.front().picked_hero;
  const std::string& outcome = reply.type_persuade_result;
  // Success shows no banner. The next poll lets the hero who tried speak, or pushes the card at
  // once if he isn't in the roster.
  if (outcome == api.PERSUADE_SUCCESS) {
    _SetSpeaker(reply.try_hero.id);
    step_ = Step::Persuaded;
    completed_ = true;
    return AnalysisHero(prisoner, "PRISON");
  }
  // Both jailbreak outcomes show the escape and count as completed. Any other failure shows that
  // nothing came of it, and completed() stays false.
  completed_ = outcome == api.PERSUADE_FAIL_N_JAILBREAK || outcome == api.PERSUADE_JAILBREAK;
  result_ = std::make_unique<CityResultWindow>(
      completed_ ? PersuasionResult::Escape : PersuasionResult::Nothing, reply.fail_result_text);
  step_ = Step::Result;
  AnalysisTrack("PRISON", "PERSUADE", prisoner.name, outcome);
}

void CityNetCtrl::SendNet_PersuadeCompleteRune() {
  if (!_HasRoomForHero()) return;
  SvNetAPI::Create().prison_runepersuade(
      {.prisoner_id = order_.prisoner_id},
      life_.Await(this, &CityNetCtrl::OnSuccess_PersuadeCompleteRune, kEndsOnFailure));
}

void CityNetCtrl::OnSuccess_PersuadeCompleteRune(const MsgPrisonRunepersuadeResponse& reply) {
  _Accept(reply);
  SvPacketAdapter::ConvertPacket(reply, picks_.emplace_back());
  _TakePrisoners(reply.prisoners);
  result_ = std::make_unique<CityResultWindow>(PersuasionResult::Success, "");
  step_ = Step::ResultThenPicks;
  completed_ = true;
  AnalysisHero(picks_.front().picked_hero, "PRISON_RUNE");
}

// The constructor sends before the owner can call SetPrisonerData, so the pointer is read only
// now, on the reply. The whole list is replaced, and references into the old one must not be kept
// across the reply.
void CityNetCtrl::_TakePrisoners(const std::vector<MsgPrisoner>& prisoners) {
  if (!prisoners_) return;
  *prisoners_ = prisoners;
  Game().realm.prison_info.prisoner_count = static_cast<int>(prisoners.size());
}

// ---- The assembly ----

void CityNetCtrl::CheckMissionComplete() {
  // The bag is checked once, before the first send. If the player chooses to go on with a full
  // bag, _ProcBagFull sends directly and doesn't ask again.
  if (Game().lord().equip_count != Game().lord().equip_count_max) return SendNet_MissionComplete();
  capacity_prompt_ = std::make_unique<ExpandSelWindow>(Game().views.scene_layer,
                                                       ExpandSelWindow::Kind::BagOrGoOn, kPromptZ);
  step_ = Step::BagFull;
}

void CityNetCtrl::SendNet_MissionComplete() {
  if (!_UseTask(Game().GetTaskId(api.TASK_MISSION))) return;
  SvNetAPI::Create().task_mission(
      {.task_id = order_.task_id, .is_quick = order_.use_runes},
      life_.Await(this, &CityNetCtrl::OnSuccess_MissionComplete, kEndsOnFailure));
}

void CityNetCtrl::OnSuccess_MissionComplete(const MsgTaskMissionResponse& reply) {
  _Accept(reply);
  SvPacketAdapter::ConvertPacket(reply);
  Game().DelTask(order_.task_id);
  _ShowMissionGains(reply.reward_gains);
  completed_ = true;
  for (const std::string& kind : {api.REWARD_GOLD, api.REWARD_FOOD}) {
    if (const int total = Total(reply.reward_gains, kind))
      AnalysisReward(kind, "MISSION", "", total);
  }
}

// Chooses one of three endings. Items without equipment open the bonus window with all the gains,
// so gold 300 and one item appear there together. Equipment takes precedence: gold 300 and a piece
// of equipment give a banner with 300 gold, then the equipment scene. Gold and food alone end with
// the banner.
void CityNetCtrl::_ShowMissionGains(const std::vector<MsgRewardGain>& gains) {
  const bool has_equip = std::ranges::any_of(gains, IsEquip);
  if (!has_equip && std::ranges::count(gains, api.REWARD_ITEM, &MsgRewardGain::type_reward) > 0) {
    reward_ = std::make_unique<BonusWindow>(gains);
    step_ = Step::Reward;
    return;
  }
  result_ = std::make_unique<CityResultWindow>(order_.kind);
  result_->SetData(Total(gains, api.REWARD_GOLD), Total(gains, api.REWARD_FOOD));
  step_ = has_equip ? Step::ResultThenEquip : Step::Result;
  if (!has_equip) return;

  std::vector<MsgEquip>& equips = Game().handover.equips;
  // The handover outlives this controller and may still hold an earlier mission's equipment.
  // _PushEquips reads the list once the banner has closed.
  equips.clear();
  for (const MsgRewardGain& gain : gains) {
    if (IsEquip(gain)) equips.push_back(gain.equip);
  }
  AnalysisEquip("MISSION", equips);
}

// ---- The barracks ----

void CityNetCtrl::SendNet_DraftComplete() {
  if (!_UseTask(Game().GetTaskId_AtTime(api.TASK_RECRUIT))) return;
  SvNetAPI::Create().task_recruit({.task_id = order_.task_id, .is_quick = order_.use_runes},
                                  life_.Await(this, &CityNetCtrl::OnSuccess_DraftComplete));
}

void CityNetCtrl::OnSuccess_DraftComplete(const MsgTaskRecruitResponse& reply) {
  _Accept(reply);
  SvPacketAdapter::ConvertPacket(reply);
  // The drafted kind is known only from the task, so it must be read before DelTask. Target "3"
  // gives icon offset 2; if the task is missing, kind 1 gives the first icon.
  const TaskModel* task = Game().GetTask_inID(order_.task_id);
  const int unit_kind = task ? SARVOTH::StringUtil::ToNum(task->target_id) : 1;
  Game().DelTask(order_.task_id);
  result_ = std::make_unique<CityResultWindow>(order_.kind);
  result_->SetSupply(reply.add_supply, unit_kind - 1);
  step_ = Step::Result;
  completed_ = true;
  ShowCapacityOf(api.BUILDING_BARRACKS);
  _CheckDevCompleteTriggerObj(api.BUILDING_BARRACKS);
}

// ---- The laboratory ----

void CityNetCtrl::SendNet_LabComplete(std::string_view task_type) {
  if (!_UseGivenOrSoonestTask(task_type)) return;
  SvNetAPI::Create().task_research(
      {.task_id = order_.task_id, .is_quick = order_.use_runes},
      life_.Await(this, &CityNetCtrl::OnSuccess_LabComplete, kEndsOnFailure));
}

void CityNetCtrl::OnSuccess_LabComplete(const MsgTaskResearchResponse& reply) {
  _Accept(reply);
  SvPacketAdapter::ConvertPacket(reply);
  research_ = reply.research;
  Game().DelTask(order_.task_id);
  // Level 3 reads "Lv.3", and level 5 "Lv.Max". The text has to be set here because ViewInit gives
  // a research only the bare banner.
  const std::string level =
      research_.level == kTopResearchLevel ? "Max" : std::to_string(research_.level);
  result_ = std::make_unique<CityResultWindow>(order_.kind);
  result_->SetText(StringFormat(XeLocalizedString("LAB_FINISH"), research_.name + " Lv." + level));
  step_ = Step::Result;
  completed_ = true;
}

void CityNetCtrl::SendNet_ElixirComplete() {
  if (!_UseTask(Game().GetTaskId_AtTime(api.TASK_ELIXIR))) return;
  SvNetAPI::Create().task_elixir({.task_id = order_.task_id},
                                 life_.Await(this, &CityNetCtrl::OnSuccess_ElixirComplete));
}

void CityNetCtrl::OnSuccess_ElixirComplete(const MsgTaskElixirResponse& reply) {
  _Accept(reply);
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  // Without gains step_ keeps its initial Finished, so the sequence ends with no window; the
  // request counts as accepted but not as completed.
  if (reply.reward_gains.empty()) return;
  Game().DelTask(order_.task_id);
  reward_ = std::make_unique<BonusWindow>(reply.reward_gains);
  step_ = Step::Reward;
  completed_ = true;
}
