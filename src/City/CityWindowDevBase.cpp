#include "City/CityWindowDevBase.h"

#include "City/CityNetCtrl.h"
#include "Common/Models/GameController.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Hero/HeroView.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "messages/BuildingMessages.h"
#include "messages/Constants.h"
#include "platform-bridge/Analytics.h"

namespace {

constexpr int kPickerZ = 6;

bool MeetsRequirements(const MsgLord& lord, const MsgBuilding& building) {
  return lord.level >= building.need_level && lord.gold >= building.need_gold &&
         lord.food >= building.need_food;
}

// The tutorial develops these three sites, and follows each through the picker and the completion.
struct TutorialSite {
  std::optional<E_HEROVIEW_WHERE> picker{};
  TriggerOBJId::Enum completion = TriggerOBJId::NONE;
};

TutorialSite GetTutorialSite(CitySlot slot) {
  switch (slot) {
    case CitySlot::Warehouse:
      return {HEROVIEW_WHERE_WAREHOUSE, TriggerOBJId::BUILDING_WAREHOUSE_DEV_RUNE_USE_OK_BTN};
    case CitySlot::Territory:
      return {HEROVIEW_WHERE_PRODUCTION, TriggerOBJId::BUILDING_GUILD_DEV_RUNE_USE_OK_BTN};
    case CitySlot::Defence:
      return {HEROVIEW_WHERE_DEFENSE, TriggerOBJId::BUILDING_FORT_DEV_RUNE_USE_OK_BTN};
    default: return {};
  }
}

}  // namespace

int CityWindowDevBase::ProcLogic() {
  switch (state_) {
    case State::Waiting: break;
    case State::Opening:
      if (_HasDimSettled()) state_ = State::Idle;
      break;
    case State::Idle:
      // A quick reply comes before the picker's timed release, which would take a new one with it.
      if (!picker_) _ProcIdle();
      break;
    case State::MainPressed:
      if (main_button_->Proc()) _OnMainButton();
      break;
    case State::PickingHero: _ProcPicker(); break;
    case State::AskingQuickComplete:
      if (_ProcQuickComplete()) SendNet_Complete(true);
      break;
    case State::ShortOfRunes: ProcWindowShop(); break;
    case State::Completing:
      if (!ProcCityTask()) break;
      _Rebuild();
      state_ = State::Idle;
      break;
    case State::ExitPressed:
      if (ProcExit()) _Close();
      break;
    case State::Closing: return _HasDimSettled();
    default: _ProcOwnState();
  }
  return 0;
}

// ---- Input ----

bool CityWindowDevBase::_ProcCountdown() {
  if (!ProcTimeBar() || !_IsAtWork()) return false;
  building().status_task = g_api_constants.TASK_STATUS_CANCOMPLETE;
  return true;
}

bool CityWindowDevBase::_PollButtons() {
  return ProcCommon(State::MainPressed, State::AskingQuickComplete, State::ExitPressed);
}

void CityWindowDevBase::_OnMainButton() {
  const std::string& status = building().status_task;
  if (status == g_api_constants.TASK_STATUS_NORMAL) {
    OpenHeroWindow();
  } else if (status == g_api_constants.TASK_STATUS_INPROGRESS) {
    // A building at its top level shows no countdown.
    const int seconds_left = Game().GetTaskRemainTime(g_api_constants.TASK_DEVELOP, building_type_);
    CreateQuickComplete(seconds_left, State::AskingQuickComplete);
  } else if (status == g_api_constants.TASK_STATUS_CANCOMPLETE) {
    SendNet_Complete(false);
  } else {
    state_ = State::Idle;
  }
}

void CityWindowDevBase::OpenHeroWindow() {
  picker_ = std::make_unique<HeroView>(place_.parent, static_cast<int>(place_.slot),
                                       HEROVIEW_SELECT, kPickerZ, g_api_constants.TASK_DEVELOP);
  if (const auto where = GetTutorialSite(place_.slot).picker) picker_->SetMadeWhere(*where);
  state_ = State::PickingHero;
  EndLogic(Dim::Stays);
}

void CityWindowDevBase::_ProcPicker() {
  if (!picker_->ProcLogic()) return;
  const std::string* hero_id = picker_->GetSelectHero();
  if (RunData(picker_->TouchedSelBtn() && hero_id)) SendNet_RunDev(*hero_id);
}

// ---- Requests ----

void CityWindowDevBase::OnSuccess_Info(const Response<MsgBuildingInfoResponse>& response) {
  if (!response.reply) return _Close();
  SvPacketAdapter::ConvertPacket(*response.reply);
  _Rebuild();
  CreateBtnExit();
  _Open();
}

void CityWindowDevBase::SendNet_RunDev(const std::string& hero_id) {
  gold_spent_ = building().need_gold;
  food_spent_ = building().need_food;
  state_ = State::Waiting;
  SvNetAPI::Create().building_develop({.hero_id = hero_id, .type = building_type_},
                                      {this, &CityWindowDevBase::OnSuccess_RunDev});
}

void CityWindowDevBase::OnSuccess_RunDev(const Response<MsgBuildingDevelopResponse>& response) {
  if (response.reply) {
    SvPacketAdapter::ConvertPacket(*response.reply);
    building().status_task = g_api_constants.TASK_STATUS_INPROGRESS;
    _Rebuild();
    AnalysisUseRes("BUILD_DEVELOP", gold_spent_, food_spent_, 0);
  }
  EntryLogic(Dim::Stays);
  state_ = State::Idle;
}

void CityWindowDevBase::SendNet_Complete(bool use_runes) {
  _CompleteTask({.kind = place_.kind, .building_type = building_type_, .use_runes = use_runes});
  ReportTriggerClick(GetTutorialSite(place_.slot).completion);
}

// ---- The picture ----

bool CityWindowDevBase::_IsAtWork() {
  const std::string& status = building().status_task;
  return status != g_api_constants.TASK_STATUS_NORMAL &&
         status != g_api_constants.TASK_STATUS_UNAVAILABLE;
}

void CityWindowDevBase::_CreateWorkPage(const WorkLayout& layout) {
  CreateHeroInfo(building().hero_id, _AddSprite(kWorkPage), layout.hero, 0.7f);
  CreateWorkInfo(building().status_task, layout.status, "DEVELOP_ING", "DEVELOP_END");
  _CreateTimeDisplay(layout.time);
}

void CityWindowDevBase::_CreateTimeDisplay(Point at) {
  CreateTimeBar(building().status_task, building().need_time,
                {g_api_constants.TASK_DEVELOP, building_type_}, at);
}

void CityWindowDevBase::_CreateMainButton(Point at) {
  const std::string& status = building().status_task;
  if (status == g_api_constants.TASK_STATUS_NORMAL &&
      !MeetsRequirements(Game().lord(), building())) {
    return _CreateDisabledButton(at, "DEVELOP_ABLE", 20, {});
  }
  CreateBtnInfo(status, at,
                {.normal = "DEVELOP_ABLE",
                 .in_progress = "DEVELOP_JUMP",
                 .can_complete = "END",
                 .other = "DEVELOP_ABLE"});
}

void CityWindowDevBase::ClearDev() {
  main_button_.reset();
  second_button_.reset();
  labels_.Clear();
  sprites_.Clear();
  numbers_.Clear();
  time_bar_.reset();
  time_.reset();
}
