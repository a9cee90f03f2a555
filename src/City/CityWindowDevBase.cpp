/*
 * Carries a building from its requirements through a hero's work to the next level. The building's
 * status_task steers it all: it is handed to the flow on each poll, and it picks the page and the
 * main button. Server replies are converted into the shared models first, and the subclass's
 * _Rebuild then draws from them. _PollFlow turns what the flow reports into a request or a redraw.
 */
#include "City/CityWindowDevBase.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "messages/BuildingMessages.h"
#include "messages/Constants.h"
#include "platform-bridge/Analytics.h"

namespace {

using Outcome = BuildingFlow::Outcome;

constexpr float kHeroScale = 0.7f;
constexpr int kDisabledCaptionRise = 20;

// Equality passes: a lord with exactly the needed level, gold and food may develop, and one short
// in a single figure may not.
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
    // Other sites get no picker origin and no completion trigger.
    default: return {};
  }
}

BuildingFlow::Options DevelopmentFlow(CitySlot slot, const std::string& building_type) {
  const TutorialSite site = GetTutorialSite(slot);
  return {.task_type = g_api_constants.TASK_DEVELOP,
          .task_target = building_type,
          .picker_origin = site.picker,
          .completion_click = site.completion};
}

}  // namespace

// The parameter has been moved into the base by the time flow_ is built, so the type is read back
// through the accessor; `this->` is needed because the parameter hides it.
CityWindowDevBase::CityWindowDevBase(const CityWindowPlace& place, std::string building_type)
    : CityWindow(place, std::move(building_type)),
      flow_(*this, DevelopmentFlow(place.slot, this->building_type())) {}

Outcome CityWindowDevBase::_PollFlow() {
  const Outcome outcome = flow_.Poll(building().status_task);
  switch (outcome) {
    case Outcome::Idle:
    case Outcome::Busy: break;
    case Outcome::HeroChosen: SendNet_RunDev(flow_.hero()); break;
    case Outcome::CountdownEnded:
      // Marked before the subclass redraws, because the caption and the button are chosen by this
      // status.
      building().status_task = g_api_constants.TASK_STATUS_CANCOMPLETE;
      _OnCountdownEnded();
      break;
    case Outcome::Completed:
    // Both ends redraw from the record, whatever it now holds.
    case Outcome::NotCompleted: _Rebuild(); break;
  }
  return outcome;
}

// ---- Requests ----

void CityWindowDevBase::SendNet_Info(AwaitOptions options) {
  SvNetAPI::Create().building_info({.type_buildings = {building_type()}},
                                   Await(&CityWindowDevBase::OnSuccess_Info, options));
}

void CityWindowDevBase::OnSuccess_Info(const MsgBuildingInfoResponse& reply) {
  // The record must be filled before _Rebuild reads it, and the page is drawn before the window
  // opens.
  SvPacketAdapter::ConvertPacket(reply);
  _Rebuild();
  OpenWindow();
}

// A failed start has no failure member of its own: the request object takes the player to the
// title.
void CityWindowDevBase::SendNet_RunDev(const std::string& hero_id) {
  // Noted before the request, so the spending reported in OnSuccess_RunDev does not depend on what
  // the record holds after the reply.
  gold_spent_ = building().need_gold;
  food_spent_ = building().need_food;
  SvNetAPI::Create().building_develop({.hero_id = hero_id, .type = building_type()},
                                      Await(&CityWindowDevBase::OnSuccess_RunDev));
}

void CityWindowDevBase::OnSuccess_RunDev(const MsgBuildingDevelopResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply);
  // Set after the conversion and before the redraw, so that _IsAtWork is true and the work page
  // replaces the requirements.
  building().status_task = g_api_constants.TASK_STATUS_INPROGRESS;
  _Rebuild();
  AnalysisUseRes("BUILD_DEVELOP", gold_spent_, food_spent_, 0);
}

// ---- The picture ----

bool CityWindowDevBase::_IsAtWork() {
  const std::string& status = building().status_task;
  // A finished task that waits to be completed counts as work too, so the hero stays in view until
  // then.
  return status != g_api_constants.TASK_STATUS_NORMAL &&
         status != g_api_constants.TASK_STATUS_UNAVAILABLE;
}

void CityWindowDevBase::_CreatePanel(const DevPageLayout& page) {
  // The top level is tested first and so wins over any status. It borrows the work page as its
  // background.
  if (building().is_max) {
    _AddSprite(kWorkPage);
    _CreateTopLevel(InFrame(page.top_level));
  } else if (_IsAtWork()) {
    _CreateWorkPage(page.work);
  } else {
    _AddSprite(page.requirements_page);
    labels().AddSvLabelTTF(XeLocalizedString("CONDITION"), InFrame(page.condition),
                           page.condition_style);
    labels().AddSvLabelTTF(XeLocalizedString("NEED_TIME"), InFrame(page.need_time),
                           page.need_time_style);
    _CreateRequirements();
    _CreateTimeDisplay(InFrame(page.requirements_time));
  }
}

void CityWindowDevBase::_CreateWorkPage(const DevPageLayout::Work& layout) {
  // The page's picture is added first, and the hero is placed on it as its node.
  CreateHeroInfo(building().hero_id, _AddSprite(kWorkPage), InFrame(layout.hero), kHeroScale);
  CreateWorkInfo(building().status_task, InFrame(layout.status), "DEVELOP_ING", "DEVELOP_END");
  _CreateTimeDisplay(InFrame(layout.time));
}

void CityWindowDevBase::_CreateTimeDisplay(Point at) {
  // Serves both the requirements and the work page; the status tells the flow which state it
  // draws.
  flow_.CreateTimeBar(building().status_task, building().need_time, at);
}

void CityWindowDevBase::_CreateMainButton(Point at) {
  const std::string& status = building().status_task;
  // The requirements matter only before the start. Once a task runs, the gold and food may have
  // dropped below the need, and the button must still work.
  if (status == g_api_constants.TASK_STATUS_NORMAL &&
      !MeetsRequirements(Game().lord(), building())) {
    return flow_.CreateDisabledButton(at, "DEVELOP_ABLE", kDisabledCaptionRise, {});
  }
  flow_.CreateBtnInfo(status, at,
                      {.normal = "DEVELOP_ABLE",
                       .in_progress = "DEVELOP_JUMP",
                       .can_complete = "END",
                       .other = "DEVELOP_ABLE"});
}

void CityWindowDevBase::ClearDev() {
  // The time bar and the main button were made through the flow, so clearing the page's lists
  // alone would not cover them.
  flow_.Clear();
  ClearScreen();
}
