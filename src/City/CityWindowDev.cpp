#include "City/CityWindowDev.h"

#include "City/CityFrames.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Network/SvNetAPI.h"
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

CityWindowDev::CityWindowDev(const CityWindowPlace& place) : CityWindowDevBase(place) {
  engine::Log::Info("------START DEV------");
  _MeasureFrame(kBackground);
  SendNet_Info();
}

CityWindowDev::~CityWindowDev() { engine::Log::Info("------END DEV------"); }

void CityWindowDev::SendNet_Info() {
  state_ = State::Waiting;
  SvNetAPI::Create().building_info(
      {.type_buildings = {building_type_}},
      {this, &CityWindowDev::OnSuccess_Info, &CityWindowDev::OnFail_End});
}

void CityWindowDev::_ProcIdle() {
  if (_ProcCountdown()) _Rebuild();
  _PollButtons();
}

void CityWindowDev::_Rebuild() {
  ClearFixRes();
  CreateDevBg();
  ClearDev();
  CreateDev();
}

void CityWindowDev::CreateDevBg() {
  fixed_sprites_.AddSprite(content(), CityFile(), kBackground, {});
  CreateDevTabTitle(frame_top_ + 44, building().dp_pct);
  fixed_labels_.AddSvLabelTTF(XeLocalizedString("EFFECT"), {90, frame_top_ + 120},
                              kHeading.Fitted({110, 40}));
  fixed_labels_.AddSvLabelTTF(building().desc_develop, {210, frame_top_ + 114}, kEffect);
}

void CityWindowDev::CreateDev() {
  const int top = frame_top_;
  if (building().is_max) {
    _AddSprite(kWorkPage);
    labels_.AddSvLabelTTF(XeLocalizedString("BUILDING_MAX"), {360, top + 250}, kTopLevel);
    return;
  }
  if (_IsAtWork()) {
    _CreateWorkPage(
        {.status = {360, top + 200}, .hero = {200, top + 270}, .time = {330, top + 325}});
  } else {
    _AddSprite(kRequirementsPage);
    labels_.AddSvLabelTTF(XeLocalizedString("CONDITION"), {130, top + 172}, kHeading);
    labels_.AddSvLabelTTF(XeLocalizedString("NEED_TIME"), {420, top + 172}, kHeading);
    CreateDev_HeroSel();
    _CreateTimeDisplay({456, top + 238});
  }
  _CreateMainButton({360, top + 510});
}

void CityWindowDev::CreateDev_HeroSel() {
  const MsgLord& lord = Game().lord();
  const int level = building().need_level;
  labels_.AddSvLabelTTF(XeLocalizedString("LORD_LV"), {132, frame_top_ + 225}, kRequirement);
  labels_.AddLabel(std::to_string(level), {340, frame_top_ + 227},
                   kNeededLevel.Colored(lord.level < level ? palette::kRed : palette::kLime));
  CreateCondition(building().need_gold, lord.gold, {340, frame_top_ + 276});
  CreateCondition(building().need_food, lord.food, {340, frame_top_ + 330});
}
