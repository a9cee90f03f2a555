/*
 * Shows what a single-building site needs for its next level, or the hero at work on it. The
 * constructor draws the frame and asks the server for the building's record; the base class's
 * reply handler then calls _Rebuild and opens the window. From then on ProcLogic polls the
 * transition, the flow and the exit button in that order, and the flow's results lead back to
 * _Rebuild.
 */
#include "City/CityWindowDev.h"

#include "City/CityFrames.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "engine/platform/Log.h"
#include "messages/BuildingMessages.h"

namespace {

constexpr Frame kBackground{19, 0};
constexpr Frame kRequirementsPage{20, 0};

constexpr TextStyle kHeading{.size = 27, .color = palette::kGold, .fit = {210, 48}};
constexpr TextStyle kEffect{.size = 21, .color = palette::kTan, .box = {430, 0}, .fit = {430, 50}};
constexpr TextStyle kTopLevel = kHeading.Aligned(Align::Center).Fitted({480, 120});
constexpr TextStyle kRequirement{.size = 27, .color = palette::kTan, .fit = {180, 40}};
constexpr TextStyle kNeededLevel{.size = 27, .align = Align::Right};

// Measured from the frame's top-left corner.
constexpr DevPageLayout kPage{
    .requirements_page = kRequirementsPage,
    .top_level = {330, 250},
    .condition = {100, 172},
    .condition_style = kHeading,
    .need_time = {390, 172},
    .need_time_style = kHeading,
    .requirements_time = {426, 238},
    .work = {.status = {330, 200}, .hero = {170, 270}, .time = {300, 325}},
    .main_button = {330, 510},
};
constexpr int kTitleY = 44;
constexpr Point kEffectHeading{60, 120};
constexpr Point kEffectText{180, 114};
constexpr Point kLordLevel{102, 225};
constexpr Point kNeededLevelAt{310, 227};
constexpr Point kNeededGold{310, 276};
constexpr Point kNeededFood{310, 330};

}  // namespace

CityWindowDev::CityWindowDev(const CityWindowPlace& place)
    : CityWindowDevBase(place, std::string(GetInfoId(place.slot))) {
  engine::Log::Debug("------START DEV------");
  InitWindowBg(kBackground);
  // A failed transfer shows the network failure popup and closes the window.
  SendNet_Info({.failure = OnFailure::Close});
}

CityWindowDev::~CityWindowDev() { engine::Log::Debug("------END DEV------"); }

int CityWindowDev::ProcLogic() {
  // During a transition nothing below is polled, and the caller learns from the return value
  // whether the window has closed.
  if (ProcTransition()) return IsClosed();
  // The exit button is tried only when the flow reports nothing, so one poll cannot both act on
  // the flow and close the window.
  if (_PollFlow() == BuildingFlow::Outcome::Idle) TouchExit();
  return 0;
}

void CityWindowDev::_Rebuild() {
  // The effect texts lie in the fixed lists, which ClearDev leaves alone. Without this call a
  // redraw would put a second copy over the first.
  ClearFixRes();
  CreateDevBg();
  ClearDev();
  CreateDev();
}

void CityWindowDev::CreateDevBg() {
  CreateDevTabTitle(frame_top() + kTitleY, building().dp_pct);
  fixed_labels().AddSvLabelTTF(XeLocalizedString("EFFECT"), InFrame(kEffectHeading),
                               kHeading.Fitted({110, 40}));
  fixed_labels().AddSvLabelTTF(building().desc_develop, InFrame(kEffectText), kEffect);
}

// At its top level the building shows no button.
void CityWindowDev::CreateDev() {
  // Calls back into _CreateTopLevel or _CreateRequirements, or draws the work page, by the
  // building's state.
  _CreatePanel(kPage);
  if (!building().is_max) _CreateMainButton(InFrame(kPage.main_button));
}

void CityWindowDev::_CreateTopLevel(Point at) {
  labels().AddSvLabelTTF(XeLocalizedString("BUILDING_MAX"), at, kTopLevel);
}

void CityWindowDev::_CreateRequirements() {
  const MsgLord& lord = Game().lord();
  const int level = building().need_level;
  labels().AddSvLabelTTF(XeLocalizedString("LORD_LV"), InFrame(kLordLevel), kRequirement);
  // Reaching the level is enough: with 10 needed, a lord of level 9 sees it red and one of level
  // 10 sees it lime.
  labels().AddLabel(std::to_string(level), InFrame(kNeededLevelAt),
                    kNeededLevel.Colored(lord.level < level ? palette::kRed : palette::kLime));
  CreateCondition(building().need_gold, lord.gold, InFrame(kNeededGold));
  CreateCondition(building().need_food, lord.food, InFrame(kNeededFood));
}
