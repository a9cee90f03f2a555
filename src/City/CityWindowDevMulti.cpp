#include "City/CityWindowDevMulti.h"

#include "City/CityFrames.h"
#include "City/CityInfoWindow.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Windows/PollDialog.h"
#include "Network/SvNetAPI.h"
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

}  // namespace

CityWindowDevMulti::CityWindowDevMulti(const CityWindowPlace& place) : CityWindowDevBase(place) {
  engine::Log::Info("------START FORT------");
  building_type_ = GetGroupBuildingType(place.kind);
  if (building_type_.empty()) building_type_ = g_api_constants.BUILDING_HOSPITAL;
  _MeasureFrame(kBackground);
  SendNet_Info();
}

CityWindowDevMulti::~CityWindowDevMulti() { engine::Log::Info("------END FORT------"); }

void CityWindowDevMulti::SendNet_Info() {
  state_ = State::Waiting;
  SvNetAPI::Create().building_info({.type_buildings = {building_type_}},
                                   {this, &CityWindowDevMulti::OnSuccess_Info});
}

void CityWindowDevMulti::_ProcIdle() {
  if (content()->GetScale() != 1) return;
  if (_ProcCountdown()) {
    ClearDev();
    info_button_.reset();
    CreateDev_Sel();
  }
  if (!_PollButtons() && info_button_ && info_button_->TouchCheck()) state_ = State::InfoPressed;
}

void CityWindowDevMulti::_ProcOwnState() {
  if (state_ == State::InfoPressed && info_button_->Proc()) {
    CreateInfoWindow(building_type_);
    state_ = State::ShowingInfo;
  } else if (state_ == State::ShowingInfo) {
    PollDialog(info_window_);
    if (!info_window_) state_ = State::Idle;
  }
}

void CityWindowDevMulti::_Rebuild() {
  ClearFixRes();
  ClearDev();
  CreateDev();
}

void CityWindowDevMulti::CreateDev() {
  fixed_sprites_.AddSprite(content(), CityFile(), kBackground, {});
  fixed_sprites_.AddSprite(content(), PictureOf(place_.kind), {240, frame_top_ + 135});
  info_button_ = std::make_unique<CommonBtnText>(content(), CityFile(), city_frames::kInfoButton,
                                                 Point(460, frame_top_ + 165));
  CreateDev_Sel();
}

void CityWindowDevMulti::CreateDev_Sel() {
  const int top = frame_top_;
  _CreateEffect();
  if (building().is_max) {
    _AddSprite(kWorkPage);
    labels_.AddLabel(XeLocalizedString("BUILDING_MAX"), {360, top + 570},
                     kHeading.Aligned(Align::Center));
  } else if (_IsAtWork()) {
    _CreateWorkPage(
        {.status = {360, top + 516}, .hero = {200, top + 556}, .time = {330, top + 606}});
  } else {
    _AddSprite(kRequirementsPage);
    labels_.AddSvLabelTTF(XeLocalizedString("CONDITION"), {130, top + 516},
                          kHeading.Fitted({220, 40}));
    labels_.AddSvLabelTTF(XeLocalizedString("NEED_TIME"), {420, top + 516},
                          kHeading.Fitted({180, 40}));
    CreateDev_HeroSel();
    _CreateTimeDisplay({456, top + 572});
  }
  CreateDev_Name();
  _CreateMainButton({360, top + 770});
}

void CityWindowDevMulti::_CreateEffect() {
  labels_.AddLabel(XeLocalizedString("EFFECT"), {110, frame_top_ + 424}, kHeading);
  const std::string_view effect = building().desc_develop;
  if (place_.kind < Wall || place_.kind > Hospital) {
    labels_.AddSvLabelTTF(effect, {360, frame_top_ + 426}, kEffect);
    return;
  }
  const size_t figures = effect.rfind(':') + 1;  // 0 without a colon.
  labels_.AddSvLabelTTF(effect.substr(0, figures), {360, frame_top_ + 420},
                        kEffect.Sized(23).Fitted({300, 40}));
  labels_.AddSvLabelTTF(effect.substr(figures), {360, frame_top_ + 458},
                        kEffect.Sized(21).Fitted({570, 40}));
}

void CityWindowDevMulti::CreateDev_Name() {
  const int width = labels_.AddLabel(building().name, {90, frame_top_ + 40}, kName);
  labels_.AddLabel(LevelText(building().level), {width + 99, frame_top_ + 42}, kName);
  gauge_ = std::make_unique<PercentBar>(content(), CityFile(), city_frames::kDevelopmentGauge,
                                        Point(90, frame_top_ + 74));
  gauge_->SetData(building().dp_pct);
}

void CityWindowDevMulti::CreateDev_HeroSel() {
  const auto add_cost = [this](int needed, int owned, int y) {
    labels_.AddLabel(SZ_NumberChangeCommain(needed), {330, frame_top_ + y},
                     kCost.Colored(owned >= needed ? palette::kLime : palette::kRed));
  };
  add_cost(building().need_gold, Game().lord().gold, 562);
  add_cost(building().need_food, Game().lord().food, 617);
}
