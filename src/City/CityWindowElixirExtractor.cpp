/*
 * Draws the extractor from a copy of the server's reply: extractor_ holds the options and the
 * status, and CreatePub picks the choice page or the work page by them. ProcLogic polls either the
 * page or the dialog that is open, as state_ tells. An extraction goes from ClickBtnPlay through
 * the count window to SendNet_RunElixir, and its reply marks the batch as running. From then on
 * flow_ reports the countdown's end and the collection, and _PollFlow moves the status on. A
 * change of status or choice shows only after another CreatePub.
 */
#include "City/CityWindowElixirExtractor.h"

#include "City/CityFrames.h"
#include "City/CityWindowElixirExtractorRules.h"
#include "City/ElixirCountWindow.h"
#include "Common/Models/GameController.h"
#include "Common/Models/MenuBarPort.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Item/ExpandWindow.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "messages/BuildingMessages.h"
#include "messages/Constants.h"
#include "platform-bridge/Analytics.h"

namespace {

using Outcome = BuildingFlow::Outcome;

constexpr Frame kFrame{34, 0};
constexpr Frame kButtonsPage{34, 1};
constexpr Frame kChoicePage{34, 2};
constexpr Frame kWorkPage{20, 1};
constexpr ButtonFrames kOptionButton{31, 0, 0};
constexpr Frame kOptionDisabled{31, 1};
constexpr Frame kSelection{31, 2};
constexpr Frame kHighlight{20, 1};  // Of the card file.
constexpr ButtonFrames kExtractButton{21, 2, 3};
constexpr ButtonFrames kUpgradeButton{21, 4, 5};

// From the frame's top, across the screen.
constexpr Point kTitleAt{90, 48};
constexpr Point kDescriptionAt{120, 180};
constexpr Point kGradeAt{90, 420};
constexpr Point kConditionHeading{120, 570};
constexpr Point kTimeHeading{410, 570};
constexpr int kNeedsX = 320;
constexpr int kGoldY = 613;
constexpr int kFoodY = 658;
constexpr int kStonesY = 703;
constexpr Point kDurationAt{456, 630};
constexpr Point kExtractingAt{360, 600};
constexpr Point kBarAt{260, 660};
constexpr int kOptionsY = 500;
constexpr int kFirstOptionX = 175;
constexpr int kOptionPitch = 190;
constexpr int kSelectionLeft = 4;  // Of the option's middle.
constexpr int kExtractingOptionX = 360;
// Above the middle of the chosen option.
constexpr Point kHighlightAt{0, -40};
constexpr Point kExtractAt{500, 860};
constexpr Point kUpgradeAt{220, 860};
constexpr int kSelectionZ = 10;
constexpr int kDisabledTextRise = 18;

constexpr TextStyle kTitle{.size = 31, .color = palette::kSand};
constexpr TextStyle kDescription{.size = 25, .color = palette::kBody, .fit = {215, 165}};
constexpr TextStyle kHeading{.size = 25, .color = palette::kGold};
constexpr TextStyle kNeedsHeading{.size = 27, .color = palette::kGold};
constexpr TextStyle kExtracting{
    .size = 31, .color = palette::kGold, .align = Align::Center, .fit = {500, 50}};
// One line on the button's face.
constexpr CaptionStyle kOptionCaption{.size = 23, .color = palette::kBlack, .fit = {120, 32}};

constexpr float kPopScale = 3.0f;
constexpr float kPopSeconds = 0.2f;

// The option chosen last, kept for as long as the game runs, so that it is chosen on the next
// visit too.
int g_chosen_option = 0;

}  // namespace

// The background comes first, because CreatePubBase places its texts from frame_top(). The title
// and description need no reply and are drawn once; the rest waits for OnSuccess_ElixirInfo, which
// also opens the window.
CityWindowElixirExtractor::CityWindowElixirExtractor(const CityWindowPlace& place)
    : CityWindow(place) {
  engine::Log::Debug("------START PUB------");
  InitWindowBg(kFrame, FramePlace::BelowMiddle);
  CreatePubBase();
  SendNet_Info();
}

CityWindowElixirExtractor::~CityWindowElixirExtractor() {
  engine::Log::Debug("------END PUB------");
}

bool CityWindowElixirExtractor::_IsChoosing() const {
  const std::string& status = extractor_.status_task;
  // A status other than these two, an unknown one included, counts as a batch at work or waiting
  // to be collected.
  return status == g_api_constants.TASK_STATUS_NORMAL ||
         status == g_api_constants.TASK_STATUS_UNAVAILABLE;
}

// The option chosen, or while a batch runs, the one being extracted; null when none.
const MsgElixirOption* CityWindowElixirExtractor::_Chosen() const {
  const auto shown = ShownElixirOptions(extractor_.elixir_options);
  if (!_IsChoosing()) {
    // The whole list is searched, not just the four shown, so a running batch of a fifth option is
    // still found.
    const auto running = std::ranges::find(extractor_.elixir_options, extractor_.elixir_option_id,
                                           &MsgElixirOption::option_id);
    return running == extractor_.elixir_options.end() ? nullptr : &*running;
  }
  return shown.empty() ? nullptr : &shown[g_chosen_option];
}

// ---- Requests and replies ----

void CityWindowElixirExtractor::SendNet_Info() {
  SvNetAPI::Create().building_elixir(Await(&CityWindowElixirExtractor::OnSuccess_ElixirInfo));
}

void CityWindowElixirExtractor::OnSuccess_ElixirInfo(const MsgBuildingElixirResponse& reply) {
  extractor_ = reply;
  // Done before CreatePub, because _Chosen uses the index unchecked: with 3 kept from the last
  // visit and two options now offered, it falls back to 0.
  g_chosen_option = ElixirOptionIndex(
      g_chosen_option, static_cast<int>(ShownElixirOptions(extractor_.elixir_options).size()));
  CreatePub();
  OpenWindow();
}

void CityWindowElixirExtractor::SendNet_RunElixir(int amount) {
  // Relies on an option being chosen: the count window opens only from the extract button, which
  // CreateContents makes only when _Chosen gives an option.
  const MsgElixirOption& option = *_Chosen();
  // The totals are kept for AnalysisUseRes, which is called only when the make request has
  // succeeded: 3 units at 200 gold give 600.
  gold_spent_ = amount * option.need_gold;
  food_spent_ = amount * option.need_food;
  stones_spent_ = amount * option.need_magic_stone;
  SvNetAPI::Create().building_elixirmake(
      {.option_id = option.option_id, .amount = amount},
      Await(&CityWindowElixirExtractor::OnSuccess_ElixirMake, {.refusal = OnRefusal::Close}));
}

void CityWindowElixirExtractor::OnSuccess_ElixirMake(const MsgBuildingElixirmakeResponse& reply) {
  // Task and lord are brought up to date before CreatePub, which reads the batch's total and the
  // lord's stocks from Game().
  SvPacketAdapter::ChangeTaskModel(reply.task);
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  if (MenuBarPort* bar = Game().views.menu_bar) bar->CreateUnitGauge();
  // Read before the status changes: while choosing, _Chosen goes by the index, but once the status
  // is in progress it looks for elixir_option_id, which holds its old value until this line has
  // run.
  extractor_.elixir_option_id = _Chosen()->option_id;
  extractor_.status_task = g_api_constants.TASK_STATUS_INPROGRESS;
  CreatePub();
  AnalysisUseRes("ELIXIR", gold_spent_, food_spent_, stones_spent_);
}

// ---- Input ----

int CityWindowElixirExtractor::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::Expanding:
      if (const auto window = PollDialog(expansion_)) {
        state_ = State::Idle;
        // Only a purchase asks the server again; the reply replaces extractor_ and redraws the
        // page.
        if (window->bought()) SendNet_Info();
      }
      break;
    case State::Counting:
      if (const auto popup = PollDialog(count_window_)) _OnCounted(*popup);
      break;
  }
  return 0;
}

void CityWindowElixirExtractor::_PollIdle() {
  // flow_ is null until the first CreatePub. An outcome other than Idle ends the tick here, so the
  // exit, the buttons and the options are not polled while the flow is busy.
  const Outcome outcome = flow_ ? flow_->Poll(extractor_.status_task) : Outcome::Idle;
  if (outcome != Outcome::Idle) return _PollFlow(outcome);
  if (TouchExit()) return;
  if (Clicked(extract_)) return ClickBtnPlay();
  if (Clicked(upgrade_)) {
    expansion_ = std::make_unique<ExpandWindow>(parent(), ExpandWindow::E_EXPAND_TYPE::Elixir,
                                                place().z + 1);
    state_ = State::Expanding;
    return;
  }
  // On the work page options_ holds just the running elixir, at index 0, and a tap on it must not
  // be taken for a choice of the first option.
  if (!_IsChoosing()) return;
  for (int index = 0; index < std::ssize(options_); ++index) {
    // The chosen option is polled too, so that a tap on it ends there.
    if (Clicked(options_[index]) && index != g_chosen_option) return _Choose(index);
  }
}

// Turns what the flow reports into the next status. Only the local copy changes, without a new
// request: the countdown's end makes the batch collectable, its collection brings back the choice
// page, and NotCompleted draws the same status again. HeroChosen does nothing, since CreatePub
// names no picker to the flow.
void CityWindowElixirExtractor::_PollFlow(Outcome outcome) {
  switch (outcome) {
    case Outcome::Idle:
    case Outcome::Busy:
    case Outcome::HeroChosen: return;
    case Outcome::CountdownEnded:
      extractor_.status_task = g_api_constants.TASK_STATUS_CANCOMPLETE;
      return CreatePub();
    case Outcome::Completed:
      extractor_.status_task = g_api_constants.TASK_STATUS_NORMAL;
      return CreatePub();
    case Outcome::NotCompleted: return CreatePub();
  }
}

void CityWindowElixirExtractor::ClickBtnPlay() {
  count_window_ = std::make_unique<ElixirCountWindow>(parent(), place().z + 1, *_Chosen());
  // The page stays hidden during the count; _OnCounted shows it again when the count is not
  // confirmed.
  HideWindow();
  state_ = State::Counting;
}

void CityWindowElixirExtractor::_OnCounted(const ElixirCountWindow& popup) {
  state_ = State::Idle;
  if (!popup.confirmed()) return ShowWindow();
  SendNet_RunElixir(popup.count());
}

// The newly chosen option's mark pops up.
void CityWindowElixirExtractor::_Choose(int index) {
  g_chosen_option = index;
  CreatePub();
  // CreatePub has just moved the mark to the new option, so the animation starts in place: from
  // three times the size and transparent to full size and opaque in 0.2 seconds. highlight_ is
  // null until a mark has been made.
  if (!highlight_) return;
  highlight_->SetOpacity(0);
  highlight_->SetScale(kPopScale);
  highlight_->Run(
      engine::Together(engine::ScaleTo(kPopSeconds, 1), engine::FadeTo(kPopSeconds, 255)));
}

// ---- The picture ----

void CityWindowElixirExtractor::CreatePubBase() {
  const int top = frame_top();
  fixed_labels().AddLabel(
      XeLocalizedString(StringFormat("CITY_TAB_%d", place().kind), text_table::kCity),
      {kTitleAt.x, top + kTitleAt.y}, kTitle);
  fixed_labels().AddSvLabelTTF(XeLocalizedString("ELIXIR_EXTRACTOR_TEXT"),
                               {kDescriptionAt.x, top + kDescriptionAt.y}, kDescription);
}

void CityWindowElixirExtractor::CreatePub() {
  ClearPub();
  const int top = frame_top();
  // How far the frame was shifted from its place in the file; the page sprites take the same shift
  // to stay on it. A frame drawn at 100 and put at 130 gives a drop of 30.
  const int drop = top - GetFrameRect(CityFile(), kFrame).y;
  // Follow is called before flow_ is used, as flow_ is still null on the first draw, and it names
  // the batch to watch.
  BuildingFlow::Follow(
      flow_, *this,
      {.task_type = g_api_constants.TASK_ELIXIR, .task_target = extractor_.elixir_option_id});
  labels().AddLabel(XeLocalizedString("ELIXIR_GRADE"), {kGradeAt.x, top + kGradeAt.y}, kHeading);
  if (_IsChoosing()) {
    _AddSprite(kChoicePage, {0, drop});
    labels().AddSvLabelTTF(XeLocalizedString("CONDITION"),
                           {kConditionHeading.x, top + kConditionHeading.y},
                           kNeedsHeading.Fitted({220, 30}));
    labels().AddSvLabelTTF(XeLocalizedString("NEED_TIME"), {kTimeHeading.x, top + kTimeHeading.y},
                           kNeedsHeading.Fitted({180, 30}));
    if (const MsgElixirOption* option = _Chosen()) {
      const MsgLord& lord = Game().lord();
      // The three costs are for one unit, set against the lord's present stocks; the total depends
      // on the count asked for later.
      CreateCondition(option->need_gold, lord.gold, {kNeedsX, top + kGoldY});
      CreateCondition(option->need_food, lord.food, {kNeedsX, top + kFoodY});
      CreateCondition(option->need_magic_stone, lord.magic_stone, {kNeedsX, top + kStonesY});
      flow_->CreateTimeBar(extractor_.status_task, option->need_time,
                           {kDurationAt.x, top + kDurationAt.y});
    }
    CreateOption();
  } else {
    _AddSprite(kWorkPage, {0, drop});
    labels().AddSvLabelTTF(XeLocalizedString("ELIXIR_EXTRACTING"),
                           {kExtractingAt.x, top + kExtractingAt.y - kExtracting.fit.height / 2},
                           kExtracting.Aligned(Align::Center));
    const TaskModel* batch = Game().GetTask(g_api_constants.TASK_ELIXIR);
    flow_->CreateTimeBar(extractor_.status_task, batch ? batch->total : 0,
                         {kBarAt.x, top + kBarAt.y});
    CreateOptionSel();
  }
  CreateContents();
}

Button MakeOption(engine::Node* parent, const MsgElixirOption& option, Point at) {
  Button button = std::make_unique<CommonBtnText>(parent, CityFile(), kOptionButton, at);
  button->SetText(option.name, kOptionCaption);
  button->SetUnVisibleSprite(kOptionDisabled, kOptionCaption);
  return button;
}

// The window has room for four; the first four are shown.
void CityWindowElixirExtractor::CreateOption() {
  const auto shown = ShownElixirOptions(extractor_.elixir_options);
  const int y = frame_top() + kOptionsY;
  for (int index = 0; index < std::ssize(shown); ++index) {
    // The buttons keep the order of shown, so a button's index is also its option's, and _PollIdle
    // passes it straight to _Choose.
    options_.push_back(
        MakeOption(content(), shown[index], {kFirstOptionX + kOptionPitch * index, y}));
  }
  if (!shown.empty()) {
    // Index 2 puts the mark at 175 + 190 * 2 - 4 = 551.
    _PlaceSelection({kFirstOptionX + kOptionPitch * g_chosen_option - kSelectionLeft, y});
  }
}

void CityWindowElixirExtractor::CreateOptionSel() {
  const MsgElixirOption* running = _Chosen();
  if (!running) return;
  const Point at = BelowFrameTop({kExtractingOptionX, kOptionsY});
  options_.push_back(MakeOption(content(), *running, at));
  _PlaceSelection(at - Point(kSelectionLeft, 0));
}

// Made once, and then only moved.
void CityWindowElixirExtractor::_PlaceSelection(Point at) {
  // highlight_ is only a pointer to a child of selection_, so it holds no longer than selection_
  // does. ClearPub leaves both alone; whoever resets selection_ must reset highlight_ too, since
  // _Choose uses it.
  if (!selection_) {
    selection_ = content()->AddChild(CityFile()->SpriteAdd(kSelection), kSelectionZ);
    auto highlight = GetAniFile(AniFile::CardCommon)->SpriteAdd(kHighlight);
    highlight_ = highlight.get();
    SpriteAddSprite(selection_.get(), highlight, kHighlightAt);
  }
  selection_->SetPosition(ToEngine(at));
}

void CityWindowElixirExtractor::CreateContents() {
  const int top = frame_top();
  const int drop = top - GetFrameRect(CityFile(), kFrame).y;
  _AddSprite(kButtonsPage, {0, drop});
  const Point at(kExtractAt.x, top + kExtractAt.y);
  const MsgElixirOption* option = _Chosen();
  const std::string& status = extractor_.status_task;
  // A lord who cannot pay for one unit sees the plate only, even for a batch that is done: the
  // map collects it.
  const bool affordable = option && CanPayElixirs(*option, 1, Game().lord());
  // The extract button appears only while the extractor is idle. A finished batch gets the flow's
  // button, whose result comes back through _PollFlow; a running batch and an unavailable
  // extractor get the plate.
  if (affordable && status == g_api_constants.TASK_STATUS_NORMAL) {
    extract_ = std::make_unique<CommonBtnText>(content(), CityFile(), kExtractButton, at);
    extract_->SetText(XeLocalizedString("ELIXIR_EXTRACT"),
                      {.size = 31, .color = palette::kBlack, .fit = {160, 50}});
  } else if (affordable && status == g_api_constants.TASK_STATUS_CANCOMPLETE) {
    flow_->CreateBtnInfo(status, at, {.can_complete = "ELIXIR_EXTRACT_END"});
  } else {
    flow_->CreateDisabledButton(at, "ELIXIR_EXTRACT", kDisabledTextRise, {176, 80});
  }
  upgrade_ = std::make_unique<CommonBtnText>(content(), CityFile(), kUpgradeButton,
                                             Point(kUpgradeAt.x, top + kUpgradeAt.y));
  upgrade_->SetText(XeLocalizedString("ELIXIR_UPGRADE"),
                    {.size = 25, .color = palette::kBlack, .fit = {160, 40}});
}

void CityWindowElixirExtractor::ClearPub() {
  // Reset here because CreateContents makes this button in only one of its cases; one left over
  // from the last page would still be polled.
  extract_.reset();
  upgrade_.reset();
  options_.clear();
  // There is no flow yet on the first draw.
  if (flow_) flow_->Clear();
  ClearScreen();
}
