/*
 * Takes one building task through its round as a small state machine. The window draws the button
 * and the countdown for the task's status, then calls Poll again and again; state_ decides whether
 * the button, the picker, a question or the completion is polled. A tap leads to the picker, to
 * the question about runes or straight to the completion, according to the status. The window
 * itself sends the request for a chosen hero, while the flow sends the completion. Each branch
 * finds its way back to Idle, where the next round can begin.
 */
#include "City/BuildingFlow.h"

#include <utility>

#include "City/CityFrames.h"
#include "City/CityWindow.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/TimeDigits.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Common/Windows/PollDialog.h"
#include "Common/Windows/StandardPopups.h"
#include "Hero/HeroView.h"
#include "animation/SpriteFunctions.h"
#include "engine/actions/Actions.h"
#include "messages/Constants.h"
#include "platform-bridge/Analytics.h"

namespace {

using enum CityWindowKind;

// The main button's look, and the width of its caption.
struct MainButtonLook {
  ButtonFrames frames;
  int caption_width;
};
constexpr MainButtonLook kStartButton{{21, 2, 3}, 160};
constexpr MainButtonLook kHurryButton{{21, 4, 5}, 160};
constexpr MainButtonLook kCompleteButton{{21, 6, 7}, 170};
constexpr int kCaptionHeight = 50;
constexpr Frame kDisabledButton{21, 8};
constexpr int kDisabledCaptionRise = 18;
constexpr Size kDisabledCaptionFit{176, 80};
constexpr Frame kRuneIcon{1, 3};
constexpr GaugeFrames kTimeBar{22, 0, 1};
constexpr Point kTimeBarDigits{0, 15};
constexpr int kTimeCompleteRise = 14;

constexpr int kPickerZ = 6;
// The picker goes a little after it has finished, and a reply that comes sooner waits for that.
constexpr float kPickerRelease = WindowView::kZoomSeconds;

constexpr TextStyle kDisabledCaption{
    .size = 31, .color = palette::kCharcoal, .align = Align::Center};

// The question about runes, in its body's place.
constexpr Point kQuestionText{80, 300};
constexpr Size kQuestionFit{520, 250};
constexpr Point kQuestionIcon{150, 330};

// The slots without an origin of their own ask as Common. Territory and Defence go by other names
// here, KnightHall and Fort.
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

// Names what the runes were spent on for the analytics. Both kinds of research share one reason,
// and a window kind not listed gets the general one.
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
  // The body is left empty here because SetContents sets the text with its own place, alignment
  // and fit.
  auto dialog = CreateSelectWindow(XeLocalizedString(title_key), "", {.origin = origin});
  dialog->SetContents(StringFormat(XeLocalizedString(body_key), runes), kQuestionText,
                      Align::Center, kQuestionFit);
  return dialog;
}

// A task that can be completed still counts as running, because it is over only when its
// completion has been sent and accepted.
bool IsRunning(std::string_view status) {
  return status == g_api_constants.TASK_STATUS_INPROGRESS ||
         status == g_api_constants.TASK_STATUS_CANCOMPLETE;
}

}  // namespace

BuildingFlow::BuildingFlow(CityWindow& window, Options options)
    : window_(window), options_(std::move(options)) {}

BuildingFlow::~BuildingFlow() = default;

// Only the target and the id are compared. For the same task the old flow stays, with its state,
// its open dialogs and its first options, and the new options are dropped; so a window may call
// this on each refresh without breaking off a round. Another task gets a new flow, and the old one
// goes with whatever it had open.
void BuildingFlow::Follow(std::unique_ptr<BuildingFlow>& flow, CityWindow& window,
                          Options options) {
  if (flow && flow->options_.task_target == options.task_target &&
      flow->options_.task_id == options.task_id) {
    return;
  }
  flow = std::make_unique<BuildingFlow>(window, std::move(options));
}

// ---- The picture ----

void BuildingFlow::CreateBtnInfo(std::string_view status, Point at, const StatusKeys& keys) {
  CreateBtnInfo(status, at, keys, CaptionLooks{});
}

void BuildingFlow::CreateBtnInfo(std::string_view status, Point at, const StatusKeys& keys,
                                 const CaptionLooks& looks) {
  // The three statuses differ just in look, caption key and colour; size, place and fitting are
  // shared.
  const auto create = [&](const MainButtonLook& look, std::string_view key, Color color) {
    main_button_ = std::make_unique<CommonBtnText>(window_.content(), CityFile(), look.frames, at);
    main_button_->SetText(
        XeLocalizedString(key),
        {.size = looks.size, .color = color, .fit = {look.caption_width, kCaptionHeight}});
  };
  if (status == g_api_constants.TASK_STATUS_NORMAL) {
    create(kStartButton, keys.normal, looks.normal);
    ReportTriggerClick(TriggerOBJId::BUILDING_TAVERN_HIRE_CMD_BTN_ACTIVATE);
  } else if (status == g_api_constants.TASK_STATUS_INPROGRESS) {
    create(kHurryButton, keys.in_progress, looks.in_progress);
  } else if (status == g_api_constants.TASK_STATUS_CANCOMPLETE) {
    create(kCompleteButton, keys.can_complete, looks.can_complete);
  } else {
    // Any other status gets the grey plate, which leaves main_button_ null.
    CreateDisabledButton(at, keys.other, kDisabledCaptionRise, kDisabledCaptionFit);
  }
  ReportTriggerClick(TriggerOBJId::BUILDING_TAVERN_HIRE_CMD_BTN_CREATE);
  // The grey plate is no button, so the tutorial gets no object to point at.
  if (main_button_) {
    RegisterTriggerObject(main_button_->GetSprite(), GetBuildingTutorialIds(window_.place()).main);
  }
}

void BuildingFlow::CreateDisabledButton(Point at, std::string_view key, int text_rise, Size fit) {
  // Without the button _PollIdle has nothing to test for a tap, so the plate cannot start
  // anything.
  main_button_.reset();
  plate_.Clear();
  plate_.AddSprite(window_.content(), CityFile(), kDisabledButton, at, {.z = 1});
  plate_caption_ = XeLabelArr(window_.content());
  plate_caption_.AddSvLabelTTF(XeLocalizedString(key), at - Point(0, text_rise),
                               kDisabledCaption.Fitted(fit));
}

void BuildingFlow::CreateTimeBar(std::string_view status, int total, Point at) {
  if (!IsRunning(status)) {
    time_ = std::make_unique<Timer>(window_.content(), StandardTimeDigits(), total, at);
    // Stopped at once, so it shows the whole duration and does not count down.
    time_->Stop();
    return;
  }
  time_bar_ = std::make_unique<TimeBar>(window_.content(), CityFile(), kTimeBar, at);
  time_bar_->SetCompleteSpr(GetAniFile(AniFile::MenuCommon), kTimeCompleteFrame, kTimeCompleteRise);
  const bool running = status == g_api_constants.TASK_STATUS_INPROGRESS;
  // A task that can be completed has 0 seconds left by definition, so the controller is asked only
  // while one is in progress. With a total of 600 the bar is then built from 600 and 0.
  const int remaining = running ? Game().GetTaskRemainTime(options_.task_type, _Target()) : 0;
  time_bar_->SetTime(StandardTimeDigits(), {total, remaining}, at + kTimeBarDigits);
  if (!running) time_bar_->Stop();
}

// Takes down the picture only: state_, the picker, the question and the completion stay, so a
// window can redraw in the middle of a round. Drawing for a new status does not remove the plate
// or the bar of the old one, so this has to come first.
void BuildingFlow::Clear() {
  main_button_.reset();
  plate_.Clear();
  plate_caption_.Clear();
  time_bar_.reset();
  time_.reset();
}

// ---- The round ----

BuildingFlow::Outcome BuildingFlow::Poll(std::string_view status) {
  // The status matters in Idle alone; the other states finish what they began, even if the task's
  // status changes meanwhile.
  switch (state_) {
    case State::Idle: return _PollIdle(status);
    case State::PickingHero: return _PollPicker();
    // Nothing to poll here: the timed action set up by _ReleasePicker leads back to Idle.
    case State::ReleasingPicker: return Outcome::Busy;
    case State::AskingRunes:
    case State::ShortOfRunes: return _PollQuestion();
    case State::Completing: return _PollCompletion();
  }
  return Outcome::Busy;
}

// A window that is coming back into view takes no taps yet.
BuildingFlow::Outcome BuildingFlow::_PollIdle(std::string_view status) {
  if (!window_.IsInView()) return Outcome::Busy;
  // The countdown is tested before the button. When it ends on a running task, a tap in the same
  // call is not read, so it cannot open the question about runes for a task that needs none.
  if (time_bar_ && time_bar_->Proc()) {
    time_bar_->Stop();
    if (IsRunning(status)) return Outcome::CountdownEnded;
  }
  if (!main_button_ || !main_button_->Clicked()) return Outcome::Idle;
  ReportTriggerClick(GetBuildingTutorialIds(window_.place()).main_click);
  _OnMainButton(status);
  return state_ == State::Idle ? Outcome::Idle : Outcome::Busy;
}

// Goes by the status passed to Poll, not by the button on the screen, so the window must redraw
// the button whenever that status changes.
void BuildingFlow::_OnMainButton(std::string_view status) {
  if (status == g_api_constants.TASK_STATUS_NORMAL) {
    OpenHeroWindow();
  } else if (status == g_api_constants.TASK_STATUS_INPROGRESS) {
    CreateQuickComplete();
  } else if (status == g_api_constants.TASK_STATUS_CANCOMPLETE) {
    SendNet_Complete(false);
  }
}

void BuildingFlow::SetPickerCondition(std::string stat, int minimum) {
  picker_condition_.emplace(std::move(stat), minimum);
}

void BuildingFlow::OpenHeroWindow() {
  const CityWindowPlace& place = window_.place();
  HeroViewOptions picker{.mode = options_.picker_mode,
                         .task_kind = options_.task_type,
                         .opener = options_.picker_origin.value_or(HEROVIEW_WHERE_NONE)};
  // A listing given by the window takes the place of the building site; the picker never gets
  // both.
  if (options_.picker_listing) {
    picker.listing = *options_.picker_listing;
  } else {
    picker.site = place.slot;
  }
  if (picker_condition_) picker.condition = {picker_condition_->first, picker_condition_->second};
  picker_ = std::make_unique<HeroView>(place.parent, kPickerZ, std::move(picker));
  state_ = State::PickingHero;
  window_.HideWindow();
}

BuildingFlow::Outcome BuildingFlow::_PollPicker() {
  if (!picker_->ProcLogic()) return Outcome::Busy;
  const std::string* chosen = picker_->GetSelectHero();
  // Leaving the picker in another way, or with no hero selected, counts as a refusal. The null
  // test is part of `confirmed`, so `chosen` is read only when it points to a hero.
  const bool confirmed = picker_->TouchedSelBtn() && chosen;
  // A refusal empties hero_, so that no choice from an earlier round is left in it.
  hero_ = confirmed ? *chosen : std::string();
  _ReleasePicker();
  if (confirmed) return Outcome::HeroChosen;
  // Only a refusal shows the window again here. After a choice it stays hidden until the window's
  // own request is answered.
  window_.ShowWindow();
  return Outcome::Busy;
}

void BuildingFlow::_ReleasePicker() {
  // The picker is kept for a moment, which lets the window read more from picker() after
  // HeroChosen. Until it goes, Poll answers Busy.
  state_ = State::ReleasingPicker;
  window_.content()->Run(Delayed(kPickerRelease, engine::Call([this, alive = lifetime()] {
                                   // The action belongs to the window's content and can outlast
                                   // the flow, for instance when Follow replaces it. This test
                                   // must come before any member is touched.
                                   if (alive.expired()) return;
                                   picker_.reset();
                                   state_ = State::Idle;
                                 })));
}

void BuildingFlow::CreateQuickComplete() {
  const int seconds_left = Game().GetTaskRemainTime(options_.task_type, _Target());
  const int runes = GetFastTime(seconds_left);
  // Having exactly the price is enough: at a price of 12, a lord with 12 runes gets the question
  // and one with 11 the warning.
  if (Game().lord().rune < runes) {
    question_ = AskAboutRunes("WARNING", "NO_RUNE_TEXT", runes, E_SELECTVIEW_WHERE::Common);
    state_ = State::ShortOfRunes;
    return;
  }
  // Kept for the analytics report in _PollCompletion. The order sent carries only the use_runes
  // flag, not the price.
  quick_runes_ = runes;
  question_ = AskAboutRunes("DEVELOP_JUMP", "USE_RUNE_TEXT", runes,
                            QuickCompleteOrigin(window_.place().slot));
  if (GetCountryCode() == COUNTRY_CODE::KR)
    question_->SetIcon(CityFile(), kRuneIcon, kQuestionIcon);
  state_ = State::AskingRunes;
}

// Neither answer to the shortage leads anywhere: the shop is reached from the menu bar.
BuildingFlow::Outcome BuildingFlow::_PollQuestion() {
  const auto answered = PollDialog(question_);
  if (!answered) return Outcome::Busy;
  // The shortage shares this poll, so the state is tested too: confirming the warning must not
  // send a completion.
  if (state_ == State::AskingRunes && answered->confirmed()) {
    SendNet_Complete(true);
    return Outcome::Busy;
  }
  // No runes will be spent, so the remembered price must not reach the report of a later
  // completion.
  quick_runes_ = 0;
  state_ = State::Idle;
  return Outcome::Busy;
}

// Called with false for a task whose time is up, and with true once the question about runes is
// confirmed.
void BuildingFlow::SendNet_Complete(bool use_runes) {
  completion_ = std::make_unique<CityNetCtrl>(CityTaskOrder{.kind = window_.place().kind,
                                                            .building_type = options_.task_target,
                                                            .use_runes = use_runes,
                                                            .task_id = options_.task_id});
  if (options_.prisoners) completion_->SetPrisonerData(options_.prisoners);
  ReportTriggerClick(options_.completion_click);
  state_ = State::Completing;
}

BuildingFlow::Outcome BuildingFlow::_PollCompletion() {
  const auto finished = PollDialog(completion_);
  if (!finished) return Outcome::Busy;
  // State and price are reset before the result is looked at, so all the returns below leave the
  // flow ready for another round.
  state_ = State::Idle;
  const int runes = std::exchange(quick_runes_, 0);
  // Accepted and completed are separate answers: an accepted request is reported even if the task
  // goes on. The count is 0 when no runes were offered.
  if (finished->was_accepted()) AnalysisUseRune(RuneSpendingReason(window_.place().kind), runes);
  if (!finished->completed()) return Outcome::NotCompleted;
  // Runs before Poll returns, so the window already has the new data when it sees Completed.
  if (options_.on_completed) options_.on_completed(*finished);
  return Outcome::Completed;
}

GameController::TaskTarget BuildingFlow::_Target() const {
  using Target = GameController::TaskTarget;
  // An empty name has to become no target at all, so that the controller goes by the task type
  // alone.
  return options_.task_target.empty() ? Target{} : Target{options_.task_target};
}
