#include "City/CityWindow.h"

#include "City/CityFrames.h"
#include "City/CityInfoWindow.h"
#include "City/CityNetCtrl.h"
#include "Common/Models/GameController.h"
#include "Common/Navigation/BackBtnManager.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Common/Windows/PollDialog.h"
#include "Common/Windows/StandardPopups.h"
#include "Hero/HeroView.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "messages/Constants.h"
#include "platform-bridge/Analytics.h"

namespace {

using enum CityWindowKind;

constexpr Frame kDim{0, 0};
constexpr Frame kRuneIcon{1, 3};
constexpr GaugeFrames kTimeBar{22, 0, 1};
constexpr GaugeFrames kEntryBar{2, 15, 16};
constexpr Frame kEntryDigits{2, 0};
constexpr Frame kEntryComplete{2, 22};
constexpr int kEntryMarkRow = 2;  // Of the common menu file.

constexpr float kZoomSeconds = 0.2f;
constexpr int kZoomAction = 1;

// What the tutorial can point at in a window, and which clicks it hears of.
struct TutorialIds {
  CitySlot slot{};
  CityWindowKind kind = None;
  TriggerOBJId::Enum main = TriggerOBJId::NONE;
  TriggerOBJId::Enum main_click = main;
  TriggerOBJId::Enum exit = TriggerOBJId::NONE;
  TriggerOBJId::Enum exit_click = exit;
};

TutorialIds GetTutorialIds(const CityWindowPlace& place) {
  using namespace TriggerOBJId;
  static constexpr TutorialIds kWindows[] = {
      {.slot = CitySlot::Palace,
       .kind = LordInfo,
       .main_click = BUILDING_PALACE_LOARD_OK_BTN,
       .exit = BUILDING_PALACE_LOARD_OK_BTN,
       .exit_click = NONE},
      {.slot = CitySlot::Tavern,
       .kind = Search,
       .main = BUILDING_TAVERN_HIRE_CMD_BTN,
       .exit = BUILDING_TAVERN_HIRE_CLOSE_BTN},
      {.slot = CitySlot::Tavern, .kind = Visitors, .exit = BUILDING_TAVERN_VISITOR_CLOSE_BTN},
      {.slot = CitySlot::Barracks,
       .kind = Draft,
       .main = BUILDING_BARRACKS_SUPPLY_WIN_CMD_BTN,
       .exit = BUILDING_BARRACKS_SUPPLY_CLOSE_BTN},
      {.slot = CitySlot::KnightHall, .kind = Train, .exit = BUILDING_KNIGHT_HALL_GROW_CLOSE_BTN},
      {.slot = CitySlot::Warehouse,
       .kind = Develop,
       .main = BUILDING_WAREHOUSE_DEV_WIN_CMD_BTN,
       .exit = BUILDING_WAREHOUSE_DEV_WIN_CLOSE_BTN},
      {.slot = CitySlot::Defence,
       .kind = Wall,
       .main = BUILDING_FORT_DEV_WIN_CMD_BTN,
       .exit = BUILDING_FORT_DEV_WIN_CLOSE_BTN},
      {.slot = CitySlot::Territory,
       .kind = Farm,
       .main = BUILDING_GUILD_DEV_WIN_CMD_BTN,
       .exit = BUILDING_GUILD_DEV_WIN_CLOSE_BTN},
      {.slot = CitySlot::Assembly,
       .kind = Missions,
       .main_click = BUILDING_ASSEMBLY_REQ_CMD_BTN,
       .exit = BUILDING_ASSEMBLY_REQ_CLOSE_BTN},
      {.slot = CitySlot::Lab,
       .kind = BattleResearch,
       .exit = BUILDING_LAB_BATTLE_RESEARCH_CLOSE_BTN},
      {.slot = CitySlot::Prison, .kind = Prison, .exit = BUILDING_PRION_PRISONER_CLOSE_BTN},
  };
  for (const TutorialIds& ids : kWindows) {
    if (ids.slot == place.slot && ids.kind == place.kind) return ids;
  }
  return {};
}

E_SELECTVIEW_WHERE QuickCompleteOrigin(CitySlot slot) {
  switch (slot) {
    case CitySlot::Tavern: return E_SELECTVIEW_WHERE::Tavern;
    case CitySlot::Assembly: return E_SELECTVIEW_WHERE::Assembly;
    case CitySlot::Barracks: return E_SELECTVIEW_WHERE::Barracks;
    case CitySlot::Warehouse: return E_SELECTVIEW_WHERE::Warehouse;
    case CitySlot::Territory: return E_SELECTVIEW_WHERE::KnightHall;
    case CitySlot::Defence: return E_SELECTVIEW_WHERE::Fort;
    default: return E_SELECTVIEW_WHERE::Common;
  }
}

std::string_view RuneSpendingReason(CityWindowKind kind) {
  switch (kind) {
    case Prison: return "TIME_CUT_PERSUADE";
    case Missions: return "TIME_CUT_MISSION";
    case Draft: return "TIME_CUT_DRAFT";
    case BattleResearch:
    case ProductionResearch: return "TIME_CUT_RESEARCH";
    default: return "TIME_CUT";
  }
}

std::unique_ptr<SelectWindow> AskAboutRunes(std::string_view title_key, std::string_view body_key,
                                            int runes, E_SELECTVIEW_WHERE origin) {
  auto dialog = CreateSelectWindow(XeLocalizedString(title_key), "", {.origin = origin});
  dialog->SetContents(StringFormat(XeLocalizedString(body_key), runes), {80, 300}, Align::Center,
                      {520, 250});
  return dialog;
}

bool TouchCheck(const Button& button) { return button && button->TouchCheck(); }
bool Proc(const Button& button) { return button && button->Proc(); }

}  // namespace

CityWindow::CityWindow(const CityWindowPlace& place)
    : place_(place),
      building_type_(GetInfoId(place.slot)),
      dim_(place.parent, CityFile(), kDim, {0, 100}, {.z = place.z}),
      content_(place.parent->AddChild(engine::MakeRef<engine::Layer>(), place.z)),
      fixed_labels_(content()),
      labels_(content()),
      numbers_(content()) {
  dim_.SpriteChangeAlpha(0);
  content_->SetScale(0);
}

CityWindow::~CityWindow() = default;

MsgBuilding& CityWindow::building() {
  if (MsgBuilding* known = GetBuildingModel(building_type_)) return *known;
  if (!absent_building_) absent_building_ = std::make_unique<MsgBuilding>();
  return *absent_building_;
}

// ---- The frame ----

void CityWindow::InitWindowBg(Frame frame) {
  const Rect box = GetFrameRect(CityFile(), frame);
  frame_height_ = box.height;
  frame_top_ = (ScreenHeight() - box.height) / 2 + 60;
  frame_offset_ = frame_top_ - box.y;
  fixed_sprites_.AddSprite(content(), CityFile(), frame, {0, frame_offset_});
}

void CityWindow::_MeasureFrame(Frame frame) {
  frame_top_ = GetFrameTop(CityFile(), frame);
  frame_height_ = GetFrameHeight(CityFile(), frame);
}

void CityWindow::CreateBtnExit() {
  exit_button_ = MakeExitButton(content(), {617, frame_top_ + 70});
  _RegistTriggerObj_ExitBtn();
  CreateOutSide();
}

void CityWindow::CreateOutSide() {
  const auto strip = [this](int top, int bottom) {
    return std::make_unique<CommonBtnText>(content(), Rect(0, top, kScreenWidth, bottom - top),
                                           EFFECT_SOUND_TYPE::Cancel);
  };
  outside_above_ = strip(0, frame_top_);
  outside_below_ = strip(frame_top_ + frame_height_, ScreenHeight());
}

void CityWindow::_RegistTriggerObj_Btn() {
  if (main_button_) RegisterTriggerObject(main_button_->GetSprite(), GetTutorialIds(place_).main);
}

void CityWindow::_RegistTriggerObj_ExitBtn() {
  RegisterTriggerObject(exit_button_->GetSprite(), GetTutorialIds(place_).exit);
}

void CityWindow::ClearScreen() {
  sprites_.Clear();
  fixed_sprites_.Clear();
  labels_.Clear();
  numbers_.Clear();
  main_button_.reset();
  second_button_.reset();
  exit_button_.reset();
  time_bar_.reset();
  time_.reset();
  list_frame_.reset();
}

void CityWindow::ClearFixRes() {
  fixed_sprites_.Clear();
  fixed_labels_.Clear();
  gauge_.reset();
}

// ---- Opening and closing ----

void CityWindow::EntryLogic(Dim dim) {
  if (content_->GetScale() == 1) return;
  if (dim == Dim::Too) dim_.SpriteChangeAlphaTo(255, {.duration = kZoomSeconds});
  content_->SetScale(0);
  _ZoomTo(1);
}

void CityWindow::EndLogic(Dim dim) {
  if (dim == Dim::Too) dim_.SpriteChangeAlphaTo(0, {.duration = kZoomSeconds});
  _ZoomTo(0);
}

void CityWindow::_ZoomTo(float scale) {
  content_->StopAction(kZoomAction);
  content_->Run(engine::ScaleTo(kZoomSeconds, scale), kZoomAction);
}

void CityWindow::_Open() {
  EntryLogic(Dim::Too);
  state_ = State::Opening;
}

void CityWindow::_Close() {
  EndLogic(Dim::Too);
  state_ = State::Closing;
}

void CityWindow::OnFail_End() {
  _Close();
  CreateNetWorkFailWindow();
}

// ---- Input ----

bool CityWindow::ProcCommon(State main, State second, State exit) {
  if (IsBackKeyPressed()) {
    if (exit_button_) exit_button_->ForceTouch();
    state_ = exit;
  } else if (TouchCheck(main_button_)) {
    state_ = main;
    ReportTriggerClick(GetTutorialIds(place_).main_click);
  } else if (TouchCheck(second_button_)) {
    state_ = second;
  } else if (exit_button_ && (exit_button_->TouchCheck() || TouchOutside())) {
    state_ = exit;
    ReportTriggerClick(GetTutorialIds(place_).exit_click);
  } else {
    return false;
  }
  return true;
}

bool CityWindow::TouchOutside() { return TouchCheck(outside_above_) || TouchCheck(outside_below_); }

bool CityWindow::ProcOutside() { return Proc(outside_above_) || Proc(outside_below_); }

// Without an exit button only the back key leads here, and there is no press to wait for.
bool CityWindow::ProcExit() { return !exit_button_ || exit_button_->Proc() || ProcOutside(); }

// ---- Time ----

void CityWindow::CreateTime(int seconds, Point at) {
  time_ = std::make_unique<Timer>(content(), StandardTimeDigits(), seconds, at);
  time_->Stop();
}

void CityWindow::CreateTimeBar(std::string_view status, int total, const TabTask& task, Point at) {
  const bool running = status == g_api_constants.TASK_STATUS_INPROGRESS;
  if (!running && status != g_api_constants.TASK_STATUS_CANCOMPLETE) return CreateTime(total, at);

  time_bar_ = std::make_unique<TimeBar>(content(), CityFile(), kTimeBar, at);
  time_bar_->SetCompleteSpr(GetAniFile(AniFile::MenuCommon), kTimeCompleteFrame, 14);
  const int remaining = running ? Game().GetTaskRemainTime(task.type, task.target) : 0;
  time_bar_->SetTime(StandardTimeDigits(), {total, remaining}, at + Point(0, 15));
  if (!running) time_bar_->Stop();
}

bool CityWindow::ProcTimeBar() {
  if (!time_bar_ || !time_bar_->Proc()) return false;
  time_bar_->Stop();
  return true;
}

void CityWindow::CreateTimeBarArr(Point at, int total, const TabTask& task, int entry) {
  if (!scroll_) return;
  auto bar =
      std::make_unique<TimeBar>(scroll_->GetScrollview(), CityFile(), kEntryBar,
                                scroll_->ContentPoint(at), GaugeOptions{.coords = Coords::Engine});
  bar->SetCompleteSpr(CityFile(), kEntryComplete, 28);
  bar->SetTime({CityFile(), kEntryDigits},
               {total, Game().GetTaskRemainTime(task.type, task.target)},
               {bar->GetPosX(), bar->GetPosY() + 29});
  entry_bars_.push_back({entry, std::move(bar)});
}

std::optional<int> CityWindow::ProcTimeBarArr() {
  for (const auto& [entry, bar] : entry_bars_) {
    if (!bar->Proc()) continue;
    bar->Stop();
    entry_marks_.AddAni(GetAniFile(AniFile::MenuCommon), scroll_->GetScrollview(), kEntryMarkRow,
                        {bar->GetPosX(), bar->GetPosY() - 50}, 10);
    return entry;
  }
  entry_marks_.Draw();
  return std::nullopt;
}

void CityWindow::ClearTimeBarArr() {
  engine::Log::Info("m_pTimebarArr->count()%d", entry_bars_.size());
  entry_bars_.clear();
  entry_marks_.Clear();
}

// ---- Sub-windows ----

void CityWindow::_EnableScroll(bool enabled) {
  if (scroll_) scroll_->SetTouchEnabled(enabled);
}

void CityWindow::CreateInfoWindow(std::string_view building_type) {
  const MsgBuilding* described = GetBuildingModel(building_type);
  if (!described) return;
  info_window_ = std::make_unique<CityInfoWindow>(place_.parent, *described, place_.z + 1);
  _EnableScroll(false);
}

bool CityWindow::RunData(bool confirmed) {
  if (confirmed) {
    content_->Run(Delayed(kZoomSeconds, engine::Call([this] { CallBack_HeroViewEnd2(); })));
    return true;
  }
  EntryLogic(Dim::Stays);
  state_ = State::Waiting;
  content_->Run(Delayed(kZoomSeconds, engine::Call([this] { CallBack_HeroViewEnd(); })));
  _EnableScroll(true);
  return false;
}

void CityWindow::CallBack_HeroViewEnd() {
  picker_.reset();
  state_ = State::Idle;
}

void CityWindow::CallBack_HeroViewEnd2() { picker_.reset(); }

void CityWindow::CreateQuickComplete(int seconds_left, State next) {
  const int runes = GetFastTime(seconds_left);
  if (Game().lord().rune < runes) return CreateWindowShop(runes);

  quick_runes_ = runes;
  dialog_ = AskAboutRunes("DEVELOP_JUMP", "USE_RUNE_TEXT", runes, QuickCompleteOrigin(place_.slot));
  if (GetCountryCode() == COUNTRY_CODE::KR) dialog_->SetIcon(CityFile(), kRuneIcon, {150, 330});
  _EnableScroll(false);
  state_ = next;
}

bool CityWindow::_ProcQuickComplete() {
  const auto answered = PollDialog(dialog_);
  if (!answered) return false;
  _EnableScroll(true);
  if (answered->confirmed()) return true;
  quick_runes_ = 0;
  state_ = State::Idle;
  return false;
}

void CityWindow::CreateWindowShop(int runes) {
  dialog_ = AskAboutRunes("WARNING", "NO_RUNE_TEXT", runes, E_SELECTVIEW_WHERE::Common);
  _EnableScroll(false);
  state_ = State::ShortOfRunes;
}

// Neither answer leads anywhere: the shop is reached from the menu bar.
void CityWindow::ProcWindowShop() {
  if (!PollDialog(dialog_)) return;
  _EnableScroll(true);
  state_ = State::Idle;
}

void CityWindow::_CompleteTask(const CityTaskOrder& order) {
  completion_ = std::make_unique<CityNetCtrl>(order);
  state_ = State::Completing;
}

std::optional<CityWindow::TaskOutcome> CityWindow::ProcCityTask() {
  const auto finished = PollDialog(completion_);
  if (!finished) return std::nullopt;
  state_ = State::Opening;
  const int runes = std::exchange(quick_runes_, 0);
  if (finished->was_accepted()) AnalysisUseRune(RuneSpendingReason(place_.kind), runes);
  return finished->completed() ? TaskOutcome::Completed : TaskOutcome::NotCompleted;
}
