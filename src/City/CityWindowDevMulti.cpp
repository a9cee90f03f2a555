/*
 * Shows one building of a shared site with its picture, name, level, effect and development panel.
 * The window kind picks both the picture and the building type that is sent to the server. Two
 * states split the polling: in Idle the flow, the exit and the info button are heard, and in
 * ShowingInfo just the popup is. A full rebuild redraws everything, while the end of a countdown
 * redraws the page and leaves the picture standing.
 */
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

constexpr TextStyle kNameStyle{.size = 31, .color = palette::kSand};
// The name shrinks to keep itself and the level after it left of the exit button.
constexpr TextStyle kFittedName = kNameStyle.Fitted({420, 44});
constexpr TextStyle kHeading{.size = 27, .color = palette::kGold};
constexpr TextStyle kEffect{
    .size = 25, .color = palette::kTan, .align = Align::Center, .fit = {300, 80}};
constexpr TextStyle kCost{.size = 27, .align = Align::Right};
constexpr TextStyle kTopLevel = kHeading.Aligned(Align::Center);
constexpr TextStyle kEffectFigures = kEffect.Sized(23).Fitted({300, 40});
constexpr TextStyle kEffectNumbers = kEffect.Sized(21).Fitted({570, 40});

// Measured from the frame's top-left corner.
constexpr DevPageLayout kPage{
    .requirements_page = kRequirementsPage,
    .top_level = {330, 570},
    .condition = {100, 516},
    .condition_style = kHeading.Fitted({220, 40}),
    .need_time = {390, 516},
    .need_time_style = kHeading.Fitted({180, 40}),
    .requirements_time = {426, 572},
    .work = {.status = {330, 516}, .hero = {170, 556}, .time = {300, 606}},
    .main_button = {330, 770},
};
constexpr Point kPicture{210, 135};
constexpr Point kInfoButton{430, 165};
constexpr Point kName{60, 40};
// Added to the name's place, and the name's drawn width is then added to x.
constexpr Point kLevelAfterName{9, 2};
constexpr Point kGauge{60, 74};
constexpr Point kEffectHeading{80, 424};
constexpr Point kEffectText{330, 426};
// The wall's and the trap's effect, split at its last colon.
constexpr Point kEffectFirstLine{330, 420};
constexpr Point kEffectSecondLine{330, 458};
constexpr Point kGoldCost{300, 562};
constexpr Point kFoodCost{300, 617};

std::string_view PictureOf(CityWindowKind kind) {
  switch (kind) {
    case Ranch: return "Common/pic_ranch.jpg";
    case Fishing: return "Common/pic_fishing.jpg";
    case Market: return "Common/pic_market.jpg";
    case GoldMine: return "Common/pic_mine.jpg";
    case Wall: return "Common/pic_wall.jpg";
    case Trap: return "Common/pic_trap.jpg";
    case Hospital: return "Common/pic_hospital.jpg";
    // A kind without a case of its own gets the farm's picture.
    default: return "Common/pic_farm.jpg";
  }
}

std::string BuildingTypeOf(CityWindowKind kind) {
  // An empty type means that the kind has no entry in the group lookup; it is then taken for the
  // hospital.
  const std::string_view type = GetGroupBuildingType(kind);
  return std::string(type.empty() ? g_api_constants.BUILDING_HOSPITAL : type);
}

}  // namespace

CityWindowDevMulti::CityWindowDevMulti(const CityWindowPlace& place)
    : CityWindowDevBase(place, BuildingTypeOf(place.kind)) {
  engine::Log::Debug("------START FORT------");
  InitWindowBg(kBackground);
  SendNet_Info();  // A failed transfer is the request object's, back to the title.
}

CityWindowDevMulti::~CityWindowDevMulti() { engine::Log::Debug("------END FORT------"); }

int CityWindowDevMulti::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  // While the popup is open the flow is not polled, so a countdown that ends meanwhile is acted on
  // after the popup has closed.
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::ShowingInfo:
      if (PollDialog(info_window_)) state_ = State::Idle;
      break;
  }
  return 0;
}

void CityWindowDevMulti::_PollIdle() {
  // The first thing that happens ends the poll: a result of the flow, then the exit, then the info
  // button.
  if (_PollFlow() != BuildingFlow::Outcome::Idle || TouchExit()) return;
  // The button is null until the info reply has been drawn, and again after a countdown has ended.
  if (info_button_ && info_button_->Clicked()) _ShowInfo();
}

void CityWindowDevMulti::_ShowInfo() {
  info_window_ = CreateInfoWindow(building_type());
  // Without a popup the state stays Idle; otherwise the window would wait for a dialog that does
  // not exist.
  if (info_window_) state_ = State::ShowingInfo;
}

// The panel alone: the info button stays away until the next full rebuild.
void CityWindowDevMulti::_OnCountdownEnded() {
  // The fixed lists are not cleared here, so the picture keeps its place.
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
  fixed_sprites().AddSprite(content(), PictureOf(place().kind), InFrame(kPicture));
  // The button belongs to none of the cleared lists. Assigning the new one destroys the old, which
  // is why _Rebuild has no reset for it.
  info_button_ = std::make_unique<CommonBtnText>(content(), CityFile(), city_frames::kInfoButton,
                                                 InFrame(kInfoButton));
  CreateDev_Sel();
}

// Even at its top level the building shows the button of its status.
void CityWindowDevMulti::CreateDev_Sel() {
  _CreateEffect();
  // Draws the top-level text, the requirements or the work page; the effect and the name around it
  // are the same in all three cases.
  _CreatePanel(kPage);
  CreateDev_Name();
  _CreateMainButton(InFrame(kPage.main_button));
}

void CityWindowDevMulti::_CreateTopLevel(Point at) {
  labels().AddLabel(XeLocalizedString("BUILDING_MAX"), at, kTopLevel);
}

void CityWindowDevMulti::_CreateEffect() {
  labels().AddLabel(XeLocalizedString("EFFECT"), InFrame(kEffectHeading), kHeading);
  const std::string_view effect = building().desc_develop;
  // Relies on the order of CityWindowKind: the kinds from Wall to Hospital have the two-line
  // effect and must stay together. The others get one centred text.
  if (place().kind < Wall || place().kind > Hospital) {
    labels().AddSvLabelTTF(effect, InFrame(kEffectText), kEffect);
    return;
  }
  // "Defence: 120" has its colon at 7, so figures is 8: the first line is "Defence:" and the
  // second " 120". Without a colon, npos + 1 wraps to 0, which leaves the first line empty and
  // puts the whole text on the second.
  const size_t figures = effect.rfind(':') + 1;  // 0 without a colon.
  labels().AddSvLabelTTF(effect.substr(0, figures), InFrame(kEffectFirstLine), kEffectFigures);
  labels().AddSvLabelTTF(effect.substr(figures), InFrame(kEffectSecondLine), kEffectNumbers);
}

void CityWindowDevMulti::CreateDev_Name() {
  const int width = labels().AddSvLabelTTF(building().name, InFrame(kName), kFittedName);
  // A name 200 wide puts the level at x 60 + 9 + 200 = 269 and y 42 from the frame's corner.
  labels().AddLabel(LevelText(building().level), InFrame(kName + kLevelAfterName) + Point(width, 0),
                    kNameStyle);
  CreateGauge(building().dp_pct, InFrame(kGauge));
}

void CityWindowDevMulti::_CreateRequirements() {
  const auto add_cost = [this](int needed, int owned, Point at) {
    // The figure is the need, not what the lord owns; the colour tells whether he has it, and an
    // exact match is lime.
    labels().AddLabel(SZ_NumberChangeCommain(needed), InFrame(at),
                      kCost.Colored(owned >= needed ? palette::kLime : palette::kRed));
  };
  add_cost(building().need_gold, Game().lord().gold, kGoldCost);
  add_cost(building().need_food, Game().lord().food, kFoodCost);
}
