/*
 * Runs the tavern's window, where a hero is sent to search for others, once or several times over.
 * The constructor shows the search that the controller holds, or asks the server for it first;
 * _Show then builds the lasting parts, and CreatePub those that change. ProcLogic polls flow_,
 * whose outcomes send the request or move search_->status_task on, and _Rebuild draws the result.
 * The picture follows from search_, the lord's means and PubOptionIndex(), so these are updated
 * before a rebuild. pick_count_ carries the number of searches from the popup to the request.
 */
#include "City/CityWindowPub.h"

#include <cstdlib>

#include "City/CityFrames.h"
#include "City/CityWindowPubRules.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/PollDialog.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "engine/platform/Log.h"
#include "messages/BuildingMessages.h"
#include "messages/Constants.h"
#include "messages/HeroMessages.h"
#include "platform-bridge/Analytics.h"

namespace {

using Outcome = BuildingFlow::Outcome;

// Of the city's file, but where another is named.
constexpr Frame kFrame{24, 0};
constexpr Frame kBackground{2, 0};  // Of the city's language file.
constexpr Frame kIdlePage{24, 9};
constexpr Frame kWorkPage{24, 10};
constexpr int kOptionRow = 31;
constexpr ButtonFrames kOptionButton{kOptionRow, 0, 0};
constexpr Frame kHighlight{kOptionRow, 2};
constexpr Frame kDisabledOption{kOptionRow, 1};
constexpr Frame kArrow{20, 1};     // Of the common card file.
constexpr Frame kGradeIcon{6, 4};  // Of the common menu file.
constexpr ButtonFrames kManyButton{21, 2, 3};
constexpr Frame kDisabledButton{21, 8};
constexpr char kGirl[] = "Common/City_Pub_Girl.png";

// Places on the screen: x from its left, y from the frame's top.
namespace layout {
constexpr Point kTitle{90, 48};
constexpr int kHeadCountGap = 16;
constexpr Point kGirl{344, -59};  // Its top-left corner.
constexpr Rect kGirlTouch{180, 120, 480, 360};
constexpr Point kSpeech{106, 190};
constexpr Point kGrades{90, 400};
constexpr Point kRegular{100, 448};
constexpr Point kGreatSuccess{380, 448};
constexpr Point kGradeText{18, -12};  // From the icon.
// Option i stands at 155 + 138 * i: 155, 293, 431. The highlight uses the same step, 4 further
// left.
constexpr Point kFirstOption{155, 535};
constexpr int kOptionStep = 138;
constexpr int kRunningOptionX = 360;
constexpr int kHighlightShift = -4;
constexpr Point kArrow{0, -40};      // Above the frame's middle.
constexpr Point kOptionLevel{0, 6};  // From the option's middle, to its top.
constexpr Point kCondition{130, 630};
constexpr Point kNeedTime{420, 630};
constexpr Point kGold{340, 690};
constexpr Point kTime{456, 700};
constexpr Point kHero{120, 640};
constexpr Point kTimeBar{330, 730};
// The two buttons of an idle tavern stand at 220 and 500; a button that is alone takes the middle
// between them, 360.
constexpr Point kSingleSearch{500, 860};
constexpr Point kOnlySearch{360, 860};
constexpr Point kManySearch{220, 860};
constexpr Point kManyLevel{220, 868};
constexpr int kDisabledCaptionRise = 20;
}  // namespace layout

constexpr float kGradeIconScale = 0.6f;
constexpr float kWorkingHeroScale = 0.5f;
constexpr int kSpeechSize = 25;
constexpr Size kSpeechBox{230, 200};

constexpr TextStyle kTitle{.size = 31, .color = palette::kSand};
constexpr TextStyle kHeadCount{.size = 25, .color = palette::kSand};
constexpr TextStyle kSpeech{
    .size = kSpeechSize, .color = palette::kBody, .box = {230, 0}, .fit = kSpeechBox};
constexpr TextStyle kHeading{.size = 25, .color = palette::kGold};
constexpr TextStyle kCaption{.size = 27, .color = palette::kGold};
constexpr TextStyle kOptionLevel{.size = 19, .align = Align::Center};
constexpr TextStyle kManyLevel{.size = 21, .color = palette::kRed, .align = Align::Center};
// One line on the button's face, above the level that the option needs.
constexpr CaptionStyle kOptionName{
    .size = 23, .color = palette::kBlack, .offset = {0, 8}, .fit = {120, 32}};
constexpr CaptionStyle kManyCaption{
    .size = 25, .color = palette::kBlack, .offset = {0, 8}, .fit = {160, 40}};

constexpr BuildingFlow::StatusKeys kMainKeys{.normal = "CARD_SEARCH",
                                             .in_progress = "DEVELOP_JUMP",
                                             .can_complete = "CARD_SEARCH_END",
                                             .other = "CARD_SEARCH"};

BuildingFlow::Options SearchFlow() {
  return {.task_type = g_api_constants.TASK_SEARCH,
          .picker_mode = HEROVIEW_SEARCH,
          .picker_origin = HEROVIEW_WHERE_TAVERN,
          .completion_click = TriggerOBJId::BUILDING_TAVERN_RUNE_USE_OK_BTN};
}

// The random number lets the girl's line differ from call to call. opening is true for the line
// shown with the window and false for the answers to a click on her.
std::string GetDialogText(bool opening) {
  return XeLocalizedString(PubSpeechKey(lrand48(), opening), text_table::kPub);
}

// Without a tavern the level counts as 0, which disables each option that needs a level above 0.
int TavernLevel() {
  const MsgBuilding* tavern = GetBuildingModel(g_api_constants.BUILDING_TAVERN);
  return tavern ? tavern->level : 0;
}

std::string NeededLevel(int level) { return LevelText(level) + XeLocalizedString("NEED"); }

std::string ManySearchCaption(int picks) {
  return CountFollowedBy(picks, XeLocalizedString("ROUND")) + " " +
         XeLocalizedString("CARD_SEARCH");
}

}  // namespace

CityWindowPub::CityWindowPub(const CityWindowPlace& place)
    : CityWindow(place), flow_(*this, SearchFlow()) {
  engine::Log::Debug("------START PUB------");
  InitWindowBg(kFrame, FramePlace::BelowMiddle);
  // The controller keeps the search between windows; the server is asked only after a login.
  search_ = Game().GetSerach();
  if (search_) {
    _Show();
  } else {
    SendNet_Info();
  }
}

CityWindowPub::~CityWindowPub() { engine::Log::Debug("------END PUB------"); }

int CityWindowPub::ProcLogic() {
  // Nothing below runs while a transition is on. The states below read search_, which is empty
  // until the reply to SendNet_Info has come.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollFlow(); break;
    case State::AskingMany:
      if (const auto asked = PollDialog(max_search_)) {
        state_ = State::Idle;
        // The hero window has to open in this same step: an idle poll would first put pick_count_
        // back to 1 and lose the number just confirmed. When the player declines, that same reset
        // undoes the number.
        if (asked->confirmed()) ClickBtnPlay();
      }
      break;
  }
  return 0;
}

void CityWindowPub::_PollFlow() {
  // Each call gives one outcome for the status passed in; the status itself is changed here and
  // not by the flow.
  switch (flow_.Poll(search_->status_task)) {
    case Outcome::Idle: _PollIdle(); break;
    case Outcome::Busy: break;
    case Outcome::HeroChosen: SendNet_RunSearch(flow_.hero()); break;
    case Outcome::CountdownEnded:
      // The status moves on locally when the time runs out, without a request, so the rebuilt page
      // offers to finish the search.
      search_->status_task = g_api_constants.TASK_STATUS_CANCOMPLETE;
      _Rebuild();
      break;
    case Outcome::Completed:
      // Back to normal before the rebuild, which then draws the idle page with all options again.
      search_->status_task = g_api_constants.TASK_STATUS_NORMAL;
      ClearTimeBarArr();
      _Rebuild();
      break;
    // Status and picture stay as they were, so the search still waits to be completed.
    case Outcome::NotCompleted: break;
  }
}

// With nothing under way, a search is for one hero until the player asks for more.
void CityWindowPub::_PollIdle() {
  pick_count_ = 1;
  if (TouchExit()) return;
  if (Clicked(second_button_)) return _OpenMaxSearch();
  if (girl_->Clicked()) {
    speech_->SetText(GetDialogText(false));
    // The new line may be longer or shorter than the last, so it is fitted to the bubble again
    // after each change of text.
    speech_->FitRect(kSpeechBox, kSpeechSize);
    return;
  }
  ProcPub();
}

// The options can be switched only while no search is under way.
void CityWindowPub::ProcPub() {
  // While a search runs, option_buttons_ holds only that search's button, at position 0 whatever
  // its option. A click on it read as an index would choose the wrong option.
  if (!_IsIdle()) return;
  for (int i = 0; i < std::ssize(option_buttons_); ++i) {
    if (!option_buttons_[i]->Clicked() || i == PubOptionIndex()) continue;
    // The index is kept outside the window and written through the returned reference; _Rebuild
    // reads it, so it is set first.
    PubOptionIndex() = i;
    _Rebuild();
    highlight_->MoveTo(BelowFrameTop(layout::kFirstOption +
                                     Point(layout::kOptionStep * i + layout::kHighlightShift, 0)));
    // _Rebuild has replaced the buttons that the loop was going through, so the loop must end
    // here.
    return;
  }
}

// Stricter than _IsIdle: an unavailable tavern shows the idle page but does not open the hero
// window.
void CityWindowPub::ClickBtnPlay() {
  if (search_->status_task == g_api_constants.TASK_STATUS_NORMAL) flow_.OpenHeroWindow();
}

// Sets pick_count_ to the most that room and gold allow, and that number is sent if the popup is
// confirmed. Without an option nothing changes, so the window does not wait for a popup that was
// not made.
void CityWindowPub::_OpenMaxSearch() {
  const MsgSearchOption* option = _Option();
  if (!option) return;
  pick_count_ = _PickLimit();
  max_search_ = std::make_unique<MaxSearchWindow>(place().parent, CityFile(), *option, pick_count_,
                                                  place().z + 1);
  state_ = State::AskingMany;
}

// ---- Requests ----

void CityWindowPub::SendNet_Info() {
  SvNetAPI::Create().building_tavern(Await(&CityWindowPub::OnSuccess_SearchInfo));
}

// The packet is converted first, since GetSerach then reads the search from the controller.
void CityWindowPub::OnSuccess_SearchInfo(const MsgBuildingTavernResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply.search);
  search_ = Game().GetSerach();
  _Show();
}

// Called once the flow has a hero. The option is looked up again, as the request needs its id;
// without one nothing is sent.
void CityWindowPub::SendNet_RunSearch(const std::string& hero_id) {
  const MsgSearchOption* option = _Option();
  if (!option) return;
  search_->hero_id = hero_id;
  // Kept for the report in OnSuccess_HeroSearch, because pick_count_ goes back to 1 at the next
  // idle poll.
  gold_spent_ = pick_count_ * search_->need_gold;
  SvNetAPI::Create().hero_search(
      {.hero_id = hero_id, .option_id = option->option_id, .pick_count = pick_count_},
      // A refused search closes the tavern.
      Await(&CityWindowPub::OnSuccess_HeroSearch, {.refusal = OnRefusal::Close}));
}

void CityWindowPub::OnSuccess_HeroSearch(const MsgHeroSearchResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply);
  search_ = Game().GetSerach();
  _Rebuild();
  // Reported only after the server has accepted the search, so a refused one is not counted as
  // spending.
  AnalysisUseRes("SEARCH", gold_spent_, 0, 0);
}

// ---- The picture ----

void CityWindowPub::_Show() {
  CreatePubBase();
  CreatePub();
  OpenWindow();
}

// Makes what stays through every _Rebuild: background, title, girl, speech and highlight. It runs
// once for a window, as _Rebuild calls only CreatePub.
void CityWindowPub::CreatePubBase() {
  fixed_sprites().AddSprite(content(), CityLanguageFile(), kBackground, _PageAt());
  CreatePub_Title();
  fixed_sprites().AddSprite(content(), kGirl, BelowFrameTop(layout::kGirl), {.z = 1});
  // A button with an area and no frames of its own, laid over the picture to take the clicks.
  girl_ = std::make_unique<CommonBtnText>(
      content(), Rect(layout::kGirlTouch.x, frame_top() + layout::kGirlTouch.y,
                      layout::kGirlTouch.width, layout::kGirlTouch.height));
  speech_ =
      CreateSvLabelEx(content(), GetDialogText(true), BelowFrameTop(layout::kSpeech), kSpeech);
  // Starts at the first option; CreateOption or CreateOptionSel moves it to the right one.
  highlight_.emplace(content(),
                     SelectionMark::Look{.file = CityFile(),
                                         .frame = kHighlight,
                                         .mark_file = GetAniFile(AniFile::CardCommon),
                                         .mark = kArrow,
                                         .mark_offset = layout::kArrow},
                     BelowFrameTop(layout::kFirstOption + Point(layout::kHighlightShift, 0)));
}

void CityWindowPub::CreatePub_Title() {
  // The label's width places the head count after the title in any language: a title 120 wide puts
  // it at 90 + 120 + 16 = 226. Its text is filled in by CreatePub.
  const int width = fixed_labels().AddLabel(
      XeLocalizedString(StringFormat("CITY_TAB_%d", place().kind), text_table::kCity),
      BelowFrameTop(layout::kTitle), kTitle);
  head_count_ = CreateSvLabelEx(
      content(), "", BelowFrameTop(layout::kTitle + Point(width + layout::kHeadCountGap, 0)),
      kHeadCount);
}

// Draws all that depends on the search and the lord, and expects ClearPub to have run if something
// was drawn before. option may be null; then grades and conditions are left out while the rest is
// still drawn.
void CityWindowPub::CreatePub() {
  head_count_->SetText(
      StringFormat("%d / %d", Game().heroes().size(), Game().lord().heroes_count_max));
  const MsgSearchOption* option = _Option();
  if (option) _CreateGrades(*option);
  if (_IsIdle()) {
    if (option) _CreateIdlePage(*option);
    CreateOption();
  } else {
    _CreateWorkPage();
    CreateOptionSel();
  }
  CreateContents();
}

void CityWindowPub::_CreateGrades(const MsgSearchOption& option) {
  labels().AddLabel(XeLocalizedString("CARD_CAN_LEVEL"), BelowFrameTop(layout::kGrades), kHeading);
  // Places an icon and its text from one point: the regular band has its icon at 100, 448 and its
  // text at 118, 436.
  const auto band = [this](Point at, std::string_view key, std::string_view lowest,
                           std::string_view highest) {
    sprites().AddSprite(content(), GetAniFile(AniFile::MenuCommon), kGradeIcon, BelowFrameTop(at),
                        {.z = 1, .scale = kGradeIconScale});
    labels().AddLabel(XeLocalizedString(key) + " " + GradeBand(lowest, highest),
                      BelowFrameTop(at + layout::kGradeText), kHeading);
  };
  band(layout::kRegular, "REGULAR", option.grade_min_regular, option.grade_max_regular);
  band(layout::kGreatSuccess, "BIG_SUCCESS", option.grade_min_advanced, option.grade_max_advanced);
}

void CityWindowPub::_CreateIdlePage(const MsgSearchOption& option) {
  _AddSprite(kIdlePage, _PageAt());
  labels().AddLabel(XeLocalizedString("CONDITION"), BelowFrameTop(layout::kCondition), kCaption);
  labels().AddLabel(XeLocalizedString("NEED_TIME"), BelowFrameTop(layout::kNeedTime), kCaption);
  CreateCondition(option.need_gold, Game().lord().gold, BelowFrameTop(layout::kGold),
                  Resource::Gold);
  // No task exists yet, so the time comes from the option; the work page takes the total of the
  // running task instead.
  flow_.CreateTimeBar(search_->status_task, option.need_time, BelowFrameTop(layout::kTime));
}

void CityWindowPub::_CreateWorkPage() {
  CreateHeroInfo(search_->hero_id, _AddSprite(kWorkPage, _PageAt()), BelowFrameTop(layout::kHero),
                 kWorkingHeroScale);
  // The running task is found by the hero who does the work, so search_->hero_id must be set by
  // now.
  flow_.CreateTimeBar(search_->status_task, Game().GetTaskTotalTime(search_->hero_id),
                      BelowFrameTop(layout::kTimeBar));
}

void CityWindowPub::CreateOption() {
  const auto options = _Options();
  for (int i = 0; i < std::ssize(options); ++i) {
    _CreateOptionButton(options[i], layout::kFirstOption.x + layout::kOptionStep * i);
  }
  // For option 2 this is 155 + 138 * 2 - 4 = 427.
  highlight_->MoveTo(
      BelowFrameTop(layout::kFirstOption +
                    Point(layout::kOptionStep * PubOptionIndex() + layout::kHighlightShift, 0)));
}

// The running search's option stands alone in the middle.
void CityWindowPub::CreateOptionSel() {
  const auto options = _Options();
  // Found by the id in the search and not by PubOptionIndex(), which holds the player's choice and
  // may name another option. If the id is not among those shown, no button is made.
  const auto running =
      std::ranges::find(options, search_->task_option_id, &MsgSearchOption::option_id);
  if (running != options.end()) _CreateOptionButton(*running, layout::kRunningOptionX);
  highlight_->MoveTo(
      BelowFrameTop({layout::kRunningOptionX + layout::kHighlightShift, layout::kFirstOption.y}));
}

void CityWindowPub::_CreateOptionButton(const MsgSearchOption& option, int x) {
  const Point at = BelowFrameTop({x, layout::kFirstOption.y});
  // The reference holds only until the next emplace_back, which may move the buttons in memory.
  Button& button = option_buttons_.emplace_back(
      std::make_unique<CommonBtnText>(content(), CityFile(), kOptionButton, at));
  button->SetText(option.name, kOptionName);
  button->SetUnVisibleSprite(kDisabledOption, kOptionName);
  // A level equal to the needed one is enough: a tavern of level 3 opens an option that needs 3. A
  // closed option keeps its button, disabled, with the needed level in red.
  const bool opened = TavernLevel() >= option.tavern_lv;
  labels().AddLabel(LevelText(option.tavern_lv) + XeLocalizedString("NEED"),
                    at + layout::kOptionLevel,
                    kOptionLevel.Colored(opened ? palette::kBlack : palette::kRed));
  if (!opened) button->SetVisible(false);
}

// Makes the buttons at the bottom. Any status but normal gets a single one in the middle, with its
// caption chosen by the flow; a normal one gets the single search and the repeated one side by
// side.
void CityWindowPub::CreateContents() {
  const std::string& status = search_->status_task;
  const MsgSearchOption* option = _Option();
  if (status != g_api_constants.TASK_STATUS_NORMAL) {
    flow_.CreateBtnInfo(status, BelowFrameTop(layout::kOnlySearch), kMainKeys);
    return;
  }
  if (!option) return;  // Nothing to search for.
  // Gold equal to the price is enough. When it falls short the button is still drawn, but
  // disabled.
  if (Game().lord().gold < option->need_gold) {
    flow_.CreateDisabledButton(BelowFrameTop(layout::kSingleSearch), "CARD_SEARCH",
                               layout::kDisabledCaptionRise, {});
  } else {
    flow_.CreateBtnInfo(status, BelowFrameTop(layout::kSingleSearch), kMainKeys);
  }
  _CreateManyButton(_PickLimit());
}

// Makes the button for several searches at once, with the number in its caption. It is disabled if
// the tavern is too low or if room or gold allows no search at all; only the first reason is
// written on it.
void CityWindowPub::_CreateManyButton(int picks) {
  second_button_ = std::make_unique<CommonBtnText>(content(), CityFile(), kManyButton,
                                                   BelowFrameTop(layout::kManySearch));
  second_button_->SetText(ManySearchCaption(picks), kManyCaption);
  second_button_->SetUnVisibleSprite(kDisabledButton, kManyCaption);
  const bool too_low = TavernLevel() < search_->multiple_tavern_lv;
  if (too_low) {
    labels().AddLabel(NeededLevel(search_->multiple_tavern_lv), BelowFrameTop(layout::kManyLevel),
                      kManyLevel);
  }
  if (too_low || picks == 0) second_button_->SetVisible(false);
}

// Undoes CreatePub and leaves the parts of CreatePubBase. Both kinds of button must go, since
// CreateOption appends to option_buttons_ and a running search makes no second_button_ to replace
// the old one.
void CityWindowPub::ClearPub() {
  flow_.Clear();
  second_button_.reset();
  option_buttons_.clear();
  ClearScreen();
}

void CityWindowPub::_Rebuild() {
  ClearPub();
  CreatePub();
}

// Unavailable counts as idle here, so the idle page and all options are shown, though
// CreateContents gives that status only the one button.
bool CityWindowPub::_IsIdle() const {
  const std::string& status = search_->status_task;
  return status == g_api_constants.TASK_STATUS_NORMAL ||
         status == g_api_constants.TASK_STATUS_UNAVAILABLE;
}

// The span does not own the options, so neither it nor a pointer from _Option should be kept once
// search_ is assigned anew.
std::span<const MsgSearchOption> CityWindowPub::_Options() const {
  return ShownSearchOptions(search_->search_options);
}

// Every figure of the search comes from the chosen option, also while a search runs.
const MsgSearchOption* CityWindowPub::_Option() const {
  return SelectedSearchOption(_Options(), PubOptionIndex());
}

// How many searches can be started at once, given the free places for heroes and the lord's gold;
// 0 without an option, which disables the button for several.
int CityWindowPub::_PickLimit() const {
  const MsgSearchOption* option = _Option();
  // The cast keeps the subtraction signed: 30 heroes with 28 places give -2 and not a huge
  // unsigned number.
  const int room = Game().lord().heroes_count_max - static_cast<int>(Game().heroes().size());
  return option ? SearchPickCount(room, Game().lord().gold, option->need_gold) : 0;
}

Point CityWindowPub::_PageAt() const {
  // Taking off the frame's own y offset lines the pages up with it: a frame top of 100 and an
  // offset of 12 would give 88.
  return {0, frame_top() - GetFrameRect(CityFile(), kFrame).y};
}
