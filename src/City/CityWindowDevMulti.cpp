#include "City/CityWindowDevMulti.h"

#include "City/CityFrames.h"
#include "City/CityInfoWindow.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Windows/PollDialog.h"
#include "animation/SZ_Math.h"
#include "engine/platform/Log.h"
#include "messages/BuildingMessages.h"
#include "messages/Constants.h"

namespace {

using enum CityWindowKind;

constexpr Frame kBackground{19, 4};
constexpr Frame kRequirementsPage{20, 4};

constexpr TextStyle kName{.size = 31, .color = palette::kSand};
constexpr TextStyle kHeading{.size = 27, .color = palette::kGold};
constexpr TextStyle kEffect{
    .size = 25, .color = palette::kTan, .align = Align::Center, .fit = {300, 80}};
constexpr TextStyle kCost{.size = 27, .align = Align::Right};

std::string_view PictureOf(CityWindowKind kind) {
  switch (kind) {
    case Ranch: return "Common/pic_ranch.jpg";
    case Fishing: return "Common/pic_fishing.jpg";
    case Market: return "Common/pic_market.jpg";
    case GoldMine: return "Common/pic_mine.jpg";
    case Wall: return "Common/pic_wall.jpg";
    case Trap: return "Common/pic_trap.jpg";
    case Hospital: return "Common/pic_hospital.jpg";
    default: return "Common/pic_farm.jpg";
  }
}

std::string BuildingTypeOf(CityWindowKind kind) {
  const std::string_view type = GetGroupBuildingType(kind);
  return std::string(type.empty() ? g_api_constants.BUILDING_HOSPITAL : type);
}

}  // namespace

CityWindowDevMulti::CityWindowDevMulti(const CityWindowPlace& place)
    : CityWindowDevBase(place, BuildingTypeOf(place.kind)) {
  engine::Log::Info("------START FORT------");
  InitWindow(kBackground);
  // A failed transfer is left to the request object, which goes back to the title.
  SendNet_Info({.failure_to_title = true});
}

CityWindowDevMulti::~CityWindowDevMulti() { engine::Log::Info("------END FORT------"); }

int CityWindowDevMulti::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::ShowingInfo:
      if (PollDialog(info_window_)) state_ = State::Idle;
      break;
  }
  return 0;
}

void CityWindowDevMulti::_PollIdle() {
  if (_PollFlow() != BuildingFlow::Outcome::Idle || TouchExit()) return;
  if (info_button_ && info_button_->Clicked()) _ShowInfo();
}

void CityWindowDevMulti::_ShowInfo() {
  info_window_ = CreateInfoWindow(building_type());
  if (info_window_) state_ = State::ShowingInfo;
}

// The panel alone: the info button stays away until the next full rebuild.
void CityWindowDevMulti::_OnCountdownEnded() {
  ClearDev();
  info_button_.reset();
  CreateDev_Sel();
}

void CityWindowDevMulti::_Rebuild() {
  ClearFixRes();
  ClearDev();
  CreateDev();
}

void CityWindowDevMulti::CreateDev() {
  fixed_sprites().AddSprite(content(), PictureOf(place().kind), {240, frame_top() + 135});
  info_button_ = std::make_unique<CommonBtnText>(content(), CityFile(), city_frames::kInfoButton,
                                                 Point(460, frame_top() + 165));
  CreateDev_Sel();
}

void CityWindowDevMulti::CreateDev_Sel() {
  const int top = frame_top();
  _CreateEffect();
  if (building().is_max) {
    _AddSprite(kWorkPage);
    labels().AddLabel(XeLocalizedString("BUILDING_MAX"), {360, top + 570},
                      kHeading.Aligned(Align::Center));
  } else if (_IsAtWork()) {
    _CreateWorkPage(
        {.status = {360, top + 516}, .hero = {200, top + 556}, .time = {330, top + 606}});
  } else {
    _AddSprite(kRequirementsPage);
    labels().AddSvLabelTTF(XeLocalizedString("CONDITION"), {130, top + 516},
                           kHeading.Fitted({220, 40}));
    labels().AddSvLabelTTF(XeLocalizedString("NEED_TIME"), {420, top + 516},
                           kHeading.Fitted({180, 40}));
    CreateDev_HeroSel();
    _CreateTimeDisplay({456, top + 572});
  }
  CreateDev_Name();
  _CreateMainButton({360, top + 770});
}

void CityWindowDevMulti::_CreateEffect() {
  labels().AddLabel(XeLocalizedString("EFFECT"), {110, frame_top() + 424}, kHeading);
  const std::string_view effect = building().desc_develop;
  if (place().kind < Wall || place().kind > Hospital) {
    labels().AddSvLabelTTF(effect, {360, frame_top() + 426}, kEffect);
    return;
  }
  const size_t figures = effect.rfind(':') + 1;  // 0 without a colon.
  labels().AddSvLabelTTF(effect.substr(0, figures), {360, frame_top() + 420},
                         kEffect.Sized(23).Fitted({300, 40}));
  labels().AddSvLabelTTF(effect.substr(figures), {360, frame_top() + 458},
                         kEffect.Sized(21).Fitted({570, 40}));
}

void CityWindowDevMulti::CreateDev_Name() {
  const int width = labels().AddLabel(building().name, {90, frame_top() + 40}, kName);
  labels().AddLabel(LevelText(building().level), {width + 99, frame_top() + 42}, kName);
  CreateGauge(building().dp_pct, {90, frame_top() + 74});
}

void CityWindowDevMulti::CreateDev_HeroSel() {
  const auto add_cost = [this](int needed, int owned, int y) {
    labels().AddLabel(SZ_NumberChangeCommain(needed), {330, frame_top() + y},
                      kCost.Colored(owned >= needed ? palette::kLime : palette::kRed));
  };
  add_cost(building().need_gold, Game().lord().gold, 562);
  add_cost(building().need_food, Game().lord().food, 617);
}
