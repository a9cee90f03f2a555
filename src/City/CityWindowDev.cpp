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

}  // namespace

CityWindowDev::CityWindowDev(const CityWindowPlace& place)
    : CityWindowDevBase(place, std::string(GetInfoId(place.slot))) {
  engine::Log::Info("------START DEV------");
  InitWindow(kBackground);
  SendNet_Info();
}

CityWindowDev::~CityWindowDev() { engine::Log::Info("------END DEV------"); }

int CityWindowDev::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  if (_PollFlow() == BuildingFlow::Outcome::Idle) TouchExit();
  return 0;
}

void CityWindowDev::_Rebuild() {
  ClearFixRes();
  CreateDevBg();
  ClearDev();
  CreateDev();
}

void CityWindowDev::CreateDevBg() {
  CreateDevTabTitle(frame_top() + 44, building().dp_pct);
  fixed_labels().AddSvLabelTTF(XeLocalizedString("EFFECT"), {90, frame_top() + 120},
                               kHeading.Fitted({110, 40}));
  fixed_labels().AddSvLabelTTF(building().desc_develop, {210, frame_top() + 114}, kEffect);
}

void CityWindowDev::CreateDev() {
  const int top = frame_top();
  if (building().is_max) {
    _AddSprite(kWorkPage);
    labels().AddSvLabelTTF(XeLocalizedString("BUILDING_MAX"), {360, top + 250}, kTopLevel);
    return;
  }
  if (_IsAtWork()) {
    _CreateWorkPage(
        {.status = {360, top + 200}, .hero = {200, top + 270}, .time = {330, top + 325}});
  } else {
    _AddSprite(kRequirementsPage);
    labels().AddSvLabelTTF(XeLocalizedString("CONDITION"), {130, top + 172}, kHeading);
    labels().AddSvLabelTTF(XeLocalizedString("NEED_TIME"), {420, top + 172}, kHeading);
    CreateDev_HeroSel();
    _CreateTimeDisplay({456, top + 238});
  }
  _CreateMainButton({360, top + 510});
}

void CityWindowDev::CreateDev_HeroSel() {
  const MsgLord& lord = Game().lord();
  const int level = building().need_level;
  labels().AddSvLabelTTF(XeLocalizedString("LORD_LV"), {132, frame_top() + 225}, kRequirement);
  labels().AddLabel(std::to_string(level), {340, frame_top() + 227},
                    kNeededLevel.Colored(lord.level < level ? palette::kRed : palette::kLime));
  CreateCondition(building().need_gold, lord.gold, {340, frame_top() + 276});
  CreateCondition(building().need_food, lord.food, {340, frame_top() + 330});
}
