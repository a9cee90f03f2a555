/*
 * Shows the mission board, sends a hero on the chosen mission and follows it to its end. The
 * server's reply fills missions_, status_ and hero_id_, and the picture is drawn from those
 * fields. status_ picks between the strip with a mission's requirements and the page of the
 * mission at work. BuildingFlow runs the main button, the hero picker and the countdown, and
 * ProcLogic turns its outcomes into requests or redraws. What belongs to the selected mission and
 * what belongs to the strip are cleared separately, so a new board needs both cleared before
 * CreateMission.
 */
#include "City/CityWindowMission.h"

#include "City/CityFrames.h"
#include "City/CityWindowMissionRules.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Pictures.h"
#include "Common/Widgets/RewardIcons.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "Common/Widgets/TimeDigits.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/SZ_Math.h"
#include "animation/SpriteFunctions.h"
#include "engine/platform/Log.h"
#include "messages/Constants.h"
#include "messages/MissionMessages.h"

namespace {

using Outcome = BuildingFlow::Outcome;

// Of the city's file.
constexpr Frame kFrame{19, 5};
constexpr Frame kIdlePage{20, 5};
constexpr Frame kWorkPage{20, 1};
constexpr Frame kMarker{22, 7};
constexpr Frame kFoodIcon{1, 1};
constexpr Frame kGoldIcon{1, 2};
constexpr GaugeFrames kRunningBar{2, 15, 16};
constexpr Frame kRunningBarComplete{2, 22};
constexpr Frame kRunningBarDigits{2, 0};
constexpr Frame kRefreshDigits{23, 0};  // Of the common menu file.

// Places on the screen: x from its left, y from the frame's top.
namespace layout {
// The page of a mission at work starts below the extra reward's name, not across it.
constexpr Point kWorkPageDrop{0, 20};
constexpr Point kTitle{80, 48};
constexpr Point kRefreshCaption{312, 38};
constexpr Point kRefresh{375, 66};
constexpr int kStripTop = 100;
constexpr int kStripSide = 77;
constexpr int kStripHeight = 205;
constexpr int kIconStep = 160;
constexpr int kStripMargin = 40;
constexpr Point kFirstIcon{101, 115};    // Its middle, in the strip.
constexpr Point kFirstMarker{100, 200};  // The middle of its foot, in the strip.
constexpr Size kIconTouch{139, 159};
constexpr Point kRunningIcon{286, 145};  // Its top-left corner.
constexpr Point kRunningBar{286, 236};
constexpr Point kRunningBarDigits{286, 265};
constexpr Point kMissionTitle{kScreenCenterX, 324};
constexpr Point kRewardHeading{130, 376};
constexpr Point kRewardGold{180, 416};
constexpr Point kRewardFood{180, 472};
// The gold amount at (180, 416) puts its icon at (130, 414).
constexpr Point kAmountIcon{-50, -2};  // Its top-left corner, from the amount's.
constexpr Point kExtraReward{510, 367};
constexpr Point kExtraRewardIcon{517, 466};
constexpr Point kExtraRewardName{510, 522};
constexpr int kRewardIconSize = 96;
constexpr Point kHero{200, 598};
constexpr Point kTimeBar{342, 650};
constexpr Point kNeedHero{130, 605};
constexpr Point kNeedStat{350, 644};
constexpr Point kNeedTime{420, 605};
constexpr Point kTime{456, 655};
constexpr Point kNeedLevel{kScreenCenterX, 696};
constexpr Point kMainButton{360, 820};
}  // namespace layout

constexpr float kWorkingHeroScale = 0.7f;

constexpr TextStyle kTitle{.size = 31, .color = palette::kSand};
constexpr TextStyle kRefreshCaption{
    .size = 25, .color = palette::kOrange, .align = Align::Right, .fit = {100, 58}};
// Its line across the frame, above the rewards.
constexpr TextStyle kMissionTitle{
    .size = 25, .color = palette::kOrange, .align = Align::Center, .box = {600, 40}};
constexpr TextStyle kRewardHeading{.size = 27, .color = palette::kOrange, .fit = {240, 32}};
constexpr TextStyle kRewardAmount{.size = 27, .color = palette::kLime};
constexpr TextStyle kExtraReward{
    .size = 21, .color = palette::kBody, .align = Align::Center, .fit = {260, 60}};
constexpr TextStyle kCaption{.size = 27, .color = palette::kOrange};
constexpr TextStyle kNeedStat{
    .size = 27, .color = palette::kTan, .align = Align::Right, .fit = {220, 30}};
constexpr TextStyle kNeedLevel{.size = 27, .color = palette::kRed, .align = Align::Center};

// The note is the assembly's own words, whatever the language.
constexpr char kNeedLevelNote[] = "의회Lv.%d이 되어야만 가능합니다.";

constexpr BuildingFlow::StatusKeys kMainKeys{.normal = "MISSION_PLAY",
                                             .in_progress = "DEVELOP_JUMP",
                                             .can_complete = "MISSION_END",
                                             .other = "MISSION_PLAY"};

// Being a function, it reads g_api_constants when a window is made, not while globals are still
// being initialised.
BuildingFlow::Options MissionFlow() {
  return {.task_type = g_api_constants.TASK_MISSION,
          .picker_origin = HEROVIEW_WHERE_MISSION,
          .picker_listing = HeroListing::Mission,
          .completion_click = TriggerOBJId::BUILDING_ASSEMBLY_REQ_RUNE_USE_OK_BTN};
}

// A finished mission still counts as under way: it keeps the working page, with its hero, until
// its completion has been asked for.
bool IsUnderWay(std::string_view status) {
  return status == g_api_constants.MISSION_STATUS_STARTED ||
         status == g_api_constants.MISSION_STATUS_FINISHED;
}

}  // namespace

// The window is not opened here. OnSuccess_Mission calls OpenWindow once the first board has been
// drawn.
CityWindowMission::CityWindowMission(const CityWindowPlace& place)
    : CityWindow(place), flow_(*this, MissionFlow()) {
  engine::Log::Debug("------START MISSION------");
  InitWindowBg(kFrame, FramePlace::BelowMiddle);
  NetInit_Info();
}

CityWindowMission::~CityWindowMission() { engine::Log::Debug("------END MISSION------"); }

int CityWindowMission::ProcLogic() {
  // Stepped before the transition check, so the countdown above the strip keeps moving while the
  // window slides. Its result is not used: the end of the mission is learnt from the flow.
  if (running_bar_) running_bar_->Proc();
  if (ProcTransition()) return IsClosed();
  _PollFlow();
  return 0;
}

// The status is translated afresh at each poll, so a change of status_ reaches the flow on the
// next call without further notice.
void CityWindowMission::_PollFlow() {
  switch (flow_.Poll(_TaskStatus())) {
    case Outcome::Idle: _PollIdle(); break;
    case Outcome::Busy: break;
    case Outcome::HeroChosen: NetInit_RunMission(flow_.hero()); break;
    case Outcome::CountdownEnded:
      // The end is marked here without asking the server. The selected mission's page is then
      // rebuilt, because its button and time bar are made for a given status.
      status_ = g_api_constants.MISSION_STATUS_FINISHED;
      ClearMission();
      CreateSelMission(selected_);
      break;
    // Whatever came of it, the board as the server now has it.
    case Outcome::Completed:
    case Outcome::NotCompleted:
      // Set ahead of the reply, so that the flow no longer sees a finished mission while the
      // request is out. The reply then overwrites it with the server's status.
      status_ = g_api_constants.MISSION_STATUS_READY;
      NetInit_Info();
      break;
  }
}

// The board is drawn anew when its time is up, unless a mission is under way.
void CityWindowMission::_PollIdle() {
  // The timer is stepped before the status is looked at. With the two tests swapped, the refresh
  // countdown would stand still while a mission is under way.
  if (refresh_ && refresh_->Proc() && status_ == g_api_constants.MISSION_STATUS_READY) {
    return NetInit_Info();
  }
  // The exit has the first claim on a touch; one that it takes cannot also choose a mission.
  if (!TouchExit()) ProcMission();
}

// Turns a tap on the strip into a new selection. While a mission is under way the strip's buttons
// have been cleared and not refilled, so there is nothing to tap.
void CityWindowMission::ProcMission() {
  if (!list()) return;
  const auto tapped = strip_buttons_.Clicked(list()->Band());
  // The test is on the optional and not on its value, since 0 is the first mission. A tap on the
  // selected one redraws nothing.
  if (!tapped || *tapped == selected_) return;
  // The marker moves and the page below is redrawn, but the strip stays as it is and keeps its
  // scroll position.
  _MoveMarker(*tapped);
  ClearMission();
  CreateSelMission(*tapped);
}

// ---- Requests ----

void CityWindowMission::NetInit_Info() {
  // A board that cannot be had ends the window, whenever it was asked for.
  SvNetAPI::Create().mission_index(
      Await(&CityWindowMission::OnSuccess_Mission, {.refusal = OnRefusal::Close}));
}

void CityWindowMission::OnSuccess_Mission(const MsgMissionIndexResponse& reply) {
  status_ = reply.status_mission;
  SvPacketAdapter::ConvertPacket(reply, missions_);
  hero_id_ = reply.hero_id;
  // Dropped first, so a reply without a remaining time leaves no timer behind, and _PollIdle has
  // none to ask for a new board with.
  refresh_.reset();
  ClearScrollView();
  ClearMission();
  // The title and the scroll view are made with the first reply; later boards reuse them.
  if (!is_built_) CreateMissionBase();
  if (reply.is_set.remain_time) {
    refresh_ = std::make_unique<Timer>(content(),
                                       DigitRow{GetAniFile(AniFile::MenuCommon), kRefreshDigits},
                                       reply.remain_time, BelowFrameTop(layout::kRefresh));
  }
  // Must follow the conversion of the reply, which fills the missions_ that it draws.
  CreateMission();
  OpenWindow();
}

void CityWindowMission::NetInit_RunMission(const std::string& hero_id) {
  // An empty board leaves selected_ at 0 with nothing behind it, and 0 >= 0 stops the request
  // before missions_ is indexed.
  if (hero_id.empty() || selected_ >= std::ssize(missions_)) return;
  hero_id_ = hero_id;
  // Asked without the closing refusal that the board's request carries.
  SvNetAPI::Create().mission_start({.mission_id = missions_[selected_].id, .hero_id = hero_id},
                                   Await(&CityWindowMission::OnSuccess_RunMission));
}

// The mission list is kept as it was; the status, the hero and the game's records change. The
// reply is converted before the drawing, because CreateMission looks for the running mission
// through the game's task.
void CityWindowMission::OnSuccess_RunMission(const MsgMissionStartResponse& reply) {
  status_ = g_api_constants.MISSION_STATUS_STARTED;
  hero_id_ = reply.hero.id;
  SvPacketAdapter::ConvertPacket(reply);
  ClearScrollView();
  ClearMission();
  CreateMission();
}

// ---- The picture ----

void CityWindowMission::CreateMissionBase() {
  // The strip leaves 77 at either side, so its view is 154 narrower than the screen.
  const Rect view{layout::kStripSide, frame_top() + layout::kStripTop,
                  kScreenWidth - 2 * layout::kStripSide, layout::kStripHeight};
  auto strip = std::make_unique<ScrollViewEx>(content(), 1,
                                              ScrollBars{.vertical = false, .horizontal = true});
  strip->SetScrollSpeeds(kListScrollSpeeds);
  SetList(std::move(strip));
  list()->ScrollViewInitSizeW(view);
  CreateMission_Title();
  is_built_ = true;
}

// These texts go to fixed_labels() because they are added once, while labels() is refilled for
// each selection.
void CityWindowMission::CreateMission_Title() {
  fixed_labels().AddLabel(
      XeLocalizedString(StringFormat("CITY_TAB_%d", place().kind), text_table::kCity),
      BelowFrameTop(layout::kTitle), kTitle);
  fixed_labels().AddSvLabelTTF(XeLocalizedString("NEW_MISSION_TIME"),
                               BelowFrameTop(layout::kRefreshCaption), kRefreshCaption);
}

// Draws the board for the current status_. The caller must have cleared the old strip and page.
void CityWindowMission::CreateMission() {
  if (IsUnderWay(status_)) {
    // The board does not say which of its missions runs, so it is matched by the task's target.
    // With no task or no match, neither strip nor page is drawn.
    const auto running = std::ranges::find_if(missions_, [](const MsgMission& mission) {
      const TaskModel* task = Game().GetTask(g_api_constants.TASK_MISSION);
      return task && task->target_id == mission.id;
    });
    if (running != missions_.end()) _CreateRunningMission(running - missions_.begin());
    return;
  }
  _CreateStrip();
  // An empty board stops at the empty strip, since CreateSelMission indexes missions_ unchecked.
  if (!missions_.empty()) CreateSelMission(0);
}

// The mission under way stands above the empty strip, with its own countdown.
void CityWindowMission::_CreateRunningMission(int index) {
  const MsgMission& mission = missions_[index];
  running_icon_.AddSprite(content(), GetMissionIconName(mission.id),
                          BelowFrameTop(layout::kRunningIcon), {.z = 2});
  running_bar_ = std::make_unique<TimeBar>(content(), CityFile(), kRunningBar,
                                           BelowFrameTop(layout::kRunningBar));
  running_bar_->SetCompleteSpr(CityFile(), kRunningBarComplete);
  // The pair is the whole length and what the task has left, so a window opened midway shows the
  // bar partly run.
  running_bar_->SetTime(
      {CityFile(), kRunningBarDigits},
      {mission.need_time, Game().GetTaskRemainTime(g_api_constants.TASK_MISSION, mission.id)},
      BelowFrameTop(layout::kRunningBarDigits));
  // Also sets selected_ to the running mission, which is the one _PollFlow redraws when the
  // countdown ends.
  CreateSelMission(index);
}

void CityWindowMission::_CreateStrip() {
  // Five missions give 160 * 5 + 40 = 840.
  const int content_width = layout::kIconStep * std::ssize(missions_) + layout::kStripMargin;
  list()->SetSize(content_width, 2 * layout::kStripSide, layout::kStripHeight,
                  ScreenHeight() - layout::kStripHeight);
  list()->SetContentOffset(0, 0);
  const auto root = engine::MakeRef<engine::Sprite>();
  list()->AddSprite(root, {}, 0, 0);
  // Borrowed, like marker_ below: the sprites are held by the scene, and ClearScrollView drops
  // both pointers when it empties the list.
  strip_root_ = root.get();
  for (int i = 0; i < std::ssize(missions_); ++i) {
    // Icons stand 160 apart: the third one's middle is at 101 + 2 * 160 = 421.
    const Point at = layout::kFirstIcon + Point(layout::kIconStep * i, 0);
    engine::RefPtr<engine::Sprite> icon = CreatePicture(GetMissionIconName(missions_[i].id));
    if (i == 0) RegisterTriggerObject(icon.get(), TriggerOBJId::BUILDING_ASSEMBLY_REQ_REQ1_BTN);
    SpriteAddSprite(root.get(), std::move(icon), at);
    // The button has neither text nor frames: it is a bare touch area over the icon. Its place is
    // already converted by ContentPoint, hence the engine coordinates.
    auto button = std::make_unique<CommonBtnText>(list()->GetScrollview(), nullptr, ButtonFrames{},
                                                  list()->ContentPoint(at),
                                                  ButtonOptions{.coords = Coords::Engine});
    // The number given with the button is the mission's index, which ProcMission gets back from a
    // tap. A width of 139 in a step of 160 leaves a gap of 21 between neighbours.
    strip_buttons_.AddBtn(std::move(button), i).SetTouchSize(layout::kIconTouch);
  }
  // Starts at the first mission, in step with CreateMission, which selects index 0 right after the
  // strip.
  marker_ = SpriteAddSprite(root.get(), CityFile(), kMarker, layout::kFirstMarker, {.z = 1});
}

// Does nothing without a strip. For index 3 the foot goes to x = 100 + 3 * 160 = 580, converted by
// hand because SetPosition takes the engine's coordinates.
void CityWindowMission::_MoveMarker(int index) {
  if (!marker_) return;
  marker_->SetPosition(
      ToEngine(*strip_root_, layout::kFirstMarker + Point(layout::kIconStep * index, 0)));
}

// Draws the part that depends on the chosen mission. The index must be within missions_, and on a
// change of mission ClearMission has to come first, or the new texts would lie over the old.
void CityWindowMission::CreateSelMission(int index) {
  selected_ = index;
  const MsgMission& mission = missions_[index];
  // The picker takes its condition from the selected mission, so it is renewed here before the
  // button that leads to the picker is made.
  flow_.SetPickerCondition(mission.type_stat, mission.need_stat_val);
  labels().AddLabel(mission.title, BelowFrameTop(layout::kMissionTitle), kMissionTitle);
  _CreateRewards(mission);
  CreateMission_Content(mission);
  CreateMission_Btn();
  // Comes after the button, which it looks up in the flow.
  _RegistTriggerObj_ReqBtn(index);
}

void CityWindowMission::_CreateRewards(const MsgMission& mission) {
  labels().AddSvLabelTTF(
      StringFormat("%s %s",
                   XeLocalizedString(StringFormat("CITY_TAB_%d", place().kind), text_table::kCity),
                   XeLocalizedString("REWARD")),
      BelowFrameTop(layout::kRewardHeading), kRewardHeading);
  // Gold and food share one layout: an icon and an amount, with the icon offset from the amount's
  // place.
  for (const auto& [at, icon, amount] :
       {std::tuple(layout::kRewardGold, kGoldIcon, mission.reward_gold),
        std::tuple(layout::kRewardFood, kFoodIcon, mission.reward_food)}) {
    _AddSprite(icon, BelowFrameTop(at + layout::kAmountIcon));
    labels().AddLabel(SZ_NumberChangeCommain(amount), BelowFrameTop(at), kRewardAmount);
  }
  labels().AddSvLabelTTF(StringFormat("%s(%s %d%%)", XeLocalizedString("ADD_REWARD"),
                                      XeLocalizedString("PERCENT"), mission.reward_pct),
                         BelowFrameTop(layout::kExtraReward), kExtraReward);
  const RewardPicture icon =
      CreateRewardSpr(RewardLook::Of(mission.reward), layout::kRewardIconSize);
  // A reward without a picture is shown by its name alone.
  if (icon.sprite) {
    sprites().AddSprite(content(), icon.sprite, BelowFrameTop(layout::kExtraRewardIcon), {.z = 2});
  }
  labels().AddSvLabelTTF(mission.reward.name, BelowFrameTop(layout::kExtraRewardName),
                         kExtraReward);
}

// Picks the lower half of the page. Both branches create the flow's time bar, at different places:
// the countdown at work, or the time the mission would take.
void CityWindowMission::CreateMission_Content(const MsgMission& mission) {
  if (IsUnderWay(status_)) {
    // The hero's picture hangs from the page sprite, so it goes when the page is cleared.
    CreateHeroInfo(hero_id_, _AddSprite(kWorkPage, _PageAt() + layout::kWorkPageDrop),
                   BelowFrameTop(layout::kHero), kWorkingHeroScale);
    flow_.CreateTimeBar(_TaskStatus(), mission.need_time, BelowFrameTop(layout::kTimeBar));
    return;
  }
  _AddSprite(kIdlePage, _PageAt());
  _CreateRequirements(mission);
}

// The assembly's level is only a note: the picker enforces the stat.
void CityWindowMission::_CreateRequirements(const MsgMission& mission) {
  labels().AddSvLabelTTF(XeLocalizedString("NEED_HERO"), BelowFrameTop(layout::kNeedHero),
                         kCaption.Fitted({220, 40}));
  labels().AddSvLabelTTF(StringFormat("%s %d %s", XeLocalizedString(mission.type_stat),
                                      mission.need_stat_val, XeLocalizedString("MORE")),
                         BelowFrameTop(layout::kNeedStat), kNeedStat);
  labels().AddSvLabelTTF(XeLocalizedString("NEED_TIME"), BelowFrameTop(layout::kNeedTime),
                         kCaption.Fitted({200, 40}));
  flow_.CreateTimeBar(_TaskStatus(), mission.need_time, BelowFrameTop(layout::kTime));
  // With a needed level of 5, an assembly at 4 gets the note and one at 5 does not.
  if (building().level < mission.need_level) {
    labels().AddLabel(StringFormat(kNeedLevelNote, mission.need_level),
                      BelowFrameTop(layout::kNeedLevel), kNeedLevel);
  }
}

// Made again at each redraw, since the label depends on the status at that moment.
void CityWindowMission::CreateMission_Btn() {
  flow_.CreateBtnInfo(_TaskStatus(), BelowFrameTop(layout::kMainButton), kMainKeys);
}

// The tutorial points at the first mission and then at the button.
void CityWindowMission::_RegistTriggerObj_ReqBtn(int index) {
  // The first mission is also selected by CreateMission itself, so the click below is reported
  // when a board opens and not just on a tap.
  if (index != 0) return;
  // The flow may have no main button, in which case there is nothing to point at.
  if (CommonBtnText* button = flow_.main_button()) {
    RegisterTriggerObject(button->GetSprite(), TriggerOBJId::BUILDING_ASSEMBLY_REQ_CMD_BTN);
  }
  ReportTriggerClick(TriggerOBJId::BUILDING_ASSEMBLY_REQ_REQ1_BTN);
}

// Takes down what was drawn for the selected mission, with the bar above the strip. The data
// stays: missions_, status_ and selected_ are untouched, so the page can be rebuilt from them.
void CityWindowMission::ClearMission() {
  flow_.Clear();
  running_bar_.reset();
  ClearScreen();
}

// Empties the strip but keeps the scroll view for the next board. The borrowed pointers are set to
// null along with the sprites, and _MoveMarker relies on that.
void CityWindowMission::ClearScrollView() {
  running_icon_.Clear();
  strip_buttons_.Clear();
  marker_ = nullptr;
  strip_root_ = nullptr;
  // There is no list yet when the first reply arrives.
  if (list()) list()->DelSprite();
}

// Translates the server's mission status for the flow. A value that is none of the three known
// ones counts as unavailable, not as ready.
std::string_view CityWindowMission::_TaskStatus() const {
  if (status_ == g_api_constants.MISSION_STATUS_READY) return g_api_constants.TASK_STATUS_NORMAL;
  if (status_ == g_api_constants.MISSION_STATUS_STARTED) {
    return g_api_constants.TASK_STATUS_INPROGRESS;
  }
  if (status_ == g_api_constants.MISSION_STATUS_FINISHED) {
    return g_api_constants.TASK_STATUS_CANCOMPLETE;
  }
  return g_api_constants.TASK_STATUS_UNAVAILABLE;
}

// Shifts a page by the frame's own offset in the file, so that the two line up. With the frame's
// top at 300 on the screen and at 120 in the file, the page goes to y = 180.
Point CityWindowMission::_PageAt() const {
  return {0, frame_top() - GetFrameRect(CityFile(), kFrame).y};
}
