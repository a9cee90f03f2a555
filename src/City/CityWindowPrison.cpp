/*
 * Shows the prisoners in a strip and lets the lord persuade, release or keep the chosen one.
 * state_ names the popup or rune request that ProcLogic is waiting for, and the buttons and the
 * strip are polled in State::Idle alone. Replies pass through _TakeLists, which replaces the lists
 * and refits selected_, and the cells are then rebuilt. Persuasion with gold goes through flow_,
 * which picks the hero, while persuasion with runes has its own request object. Since a reply
 * replaces the prisoners, whatever is needed from the old one must be read beforehand.
 */
#include "City/CityWindowPrison.h"

#include <algorithm>

#include "City/CityFrames.h"
#include "City/CityWindowPrisonRules.h"
#include "City/EscapeInfoView.h"
#include "City/PrisonAutoPersuade.h"
#include "City/PrisonerExtensionWindow.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Hero/HeroDetailView.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/AniFileData.h"
#include "animation/CommonAniFiles.h"
#include "engine/platform/Log.h"
#include "messages/Constants.h"
#include "messages/PrisonMessages.h"
#include "platform-bridge/Analytics.h"

namespace {

using Outcome = BuildingFlow::Outcome;

constexpr Frame kFrame{33, 0};

// The strip's cells, as the touch finds them on the screen.
constexpr CellStripLayout kCells{.pitch = 148, .hit_left = 84, .hit_width = 139, .longest_tap = 10};
constexpr Rect kCellTaps{0, 379, kScreenWidth, 520 - 379};  // On the screen.

// The persuasion's choice: the two prices on its buttons, and its texts.
constexpr Point kPriceIconOffset{-100, -25};
constexpr TextStyle kChoiceText{.size = 31, .box = {560, 160}};
constexpr TextStyle kChoiceWarning{.size = 25, .color = palette::kRed, .box = {560, 60}};
constexpr Point kChoiceTextAt{80, 130};
constexpr Point kChoiceWarningAt{80, 300};
constexpr TextStyle kRansomText{.size = 31, .align = Align::Center, .box = {600, 40}};
constexpr Point kRansomTextAt{360, -120};

// The running task is found through the hero who is persuading. The flow keeps a pointer to the
// window's own vector, which remains valid when the contents are replaced, because the vector
// object itself stays put.
BuildingFlow::Options PersuasionFlow(const MsgPrisoner& prisoner,
                                     std::vector<MsgPrisoner>* prisoners) {
  return {.task_type = g_api_constants.TASK_PERSUADE,
          .task_target = prisoner.hero.id,
          .task_id = Game().GetTaskId_Hero(prisoner.persuading_hero_id),
          .prisoners = prisoners};
}

// A refused list, persuasion or release closes the window, whenever it was asked for.
constexpr AwaitOptions kRefusalCloses{.refusal = OnRefusal::Close};

}  // namespace

// The window opens when the list has arrived, in OnSuccess_PrisonList.
CityWindowPrison::CityWindowPrison(const CityWindowPlace& place)
    : CityWindow(place), cells_(kCells) {
  engine::Log::Debug("------START PRISON------");
  InitWindowBg(kFrame);
  SendNet_Info();
}

CityWindowPrison::~CityWindowPrison() { engine::Log::Debug("------END PRISON------"); }

// Null when there are no prisoners. The pointer leads into prisoners_, so it must not be held
// across _TakeLists, which may move or drop the element.
MsgPrisoner* CityWindowPrison::_Selected() {
  return prisoners_.empty() ? nullptr : &prisoners_[selected_];
}

std::string_view CityWindowPrison::_Status() {
  const MsgPrisoner* prisoner = _Selected();
  // With nobody selected the flow is told that no task is available.
  return prisoner ? prisoner->status_task : g_api_constants.TASK_STATUS_UNAVAILABLE;
}

// ---- Requests and replies ----

void CityWindowPrison::SendNet_Info() {
  SvNetAPI::Create().prison_list(Await(&CityWindowPrison::OnSuccess_PrisonList, kRefusalCloses));
}

void CityWindowPrison::OnSuccess_PrisonList(const MsgPrisonListResponse& reply) {
  _TakeLists(reply.prisoners, reply.histories);
  artifact_ = reply.artifact;
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord_simple, reply.lord_simple);
  prisoner_max_ = reply.prisoner_max;
  CreatePrisonBase();
  CreatePrison();
  OpenWindow();
}

void CityWindowPrison::_TakeLists(const std::vector<MsgPrisoner>& prisoners,
                                  const std::vector<MsgPrisonHistory>& histories) {
  // _OnPrisonersChanged passes these very members in; assigning a vector to itself leaves it
  // unchanged.
  prisoners_ = prisoners;
  histories_ = histories;
  // The index outlives the list it was chosen from, so it is refitted to the new length before
  // _Selected() uses it.
  selected_ = ClampPrisonerSelection(selected_, std::ssize(prisoners_));
  // The count kept for the rest of the game follows the list.
  Game().realm.prison_info.prisoner_count = static_cast<int>(prisoners_.size());
}

void CityWindowPrison::SendNet_RunPickUp(const std::string& hero_id) {
  // Noted now, because the reply replaces the list before the spending is reported.
  gold_spent_ = _Selected()->need_gold;
  SvNetAPI::Create().prison_persuade({.hero_id = hero_id, .prisoner_id = _Selected()->hero.id},
                                     Await(&CityWindowPrison::OnSuccess_RunPickUp, kRefusalCloses));
}

void CityWindowPrison::OnSuccess_RunPickUp(const MsgPrisonPersuadeResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply);
  _OnPersuasionStarted(reply);
}

void CityWindowPrison::SendNet_AutoPersuade(const std::string& hero_id) {
  // The cost for the chosen number of attempts, noted ahead of the reply as in the single
  // persuasion.
  gold_spent_ = AutoPersuasionGold(*_Selected(), auto_count_);
  SvNetAPI::Create().prison_persuade2(
      {.hero_id = hero_id, .prisoner_id = _Selected()->hero.id, .count = auto_count_},
      Await(&CityWindowPrison::OnSuccess_AutoPersuade, kRefusalCloses));
}

void CityWindowPrison::OnSuccess_AutoPersuade(const MsgPrisonPersuade2Response& reply) {
  SvPacketAdapter::ConvertPacket(reply);
  _OnPersuasionStarted(reply);
}

// One body for two reply types that carry the same two lists. The spending is reported here, on
// success, so a refused persuasion is not counted.
template <typename Reply>
void CityWindowPrison::_OnPersuasionStarted(const Reply& reply) {
  _TakeLists(reply.prisoners, reply.histories);
  _RebuildCells();
  AnalysisUseRes("PERSUADE", gold_spent_, 0, 0);
}

void CityWindowPrison::SendNet_RunRelease() {
  SvNetAPI::Create().prison_dismiss({.prisoner_id = _Selected()->hero.id},
                                    Await(&CityWindowPrison::OnSuccess_RunRelease, kRefusalCloses));
}

void CityWindowPrison::OnSuccess_RunRelease(const MsgPrisonDismissResponse& reply) {
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  // The name is taken before _TakeLists, after which the released prisoner is no longer in the
  // list.
  const std::string punished =
      StringFormat(XeLocalizedString("PRISON_PUNISH"), _Selected()->hero.name);
  // Steps back to the neighbour on the left: releasing index 2 selects 1, and releasing 0 stays at
  // 0.
  selected_ = std::max(selected_ - 1, 0);
  _TakeLists(reply.prisoners, reply.histories);
  _RebuildCells();
  // A release without a reward ends here, with the window idle again.
  if (!reply.is_set.reward_gain) return;
  const MsgRewardGain& gain = reply.reward_gain;
  RewardLook look = RewardLook::Of(gain);
  // For equipment the name shown is that of the piece itself.
  if (gain.type_reward == g_api_constants.REWARD_EQUIP) look.name = gain.equip.name;
  ransom_ = std::make_unique<BonusWindow>(look, BonusWindow::Sparkle::No);
  ransom_->AddLabel(punished, kRansomTextAt, kRansomText);
  state_ = State::ShowingRansom;
}

void CityWindowPrison::SendNet_ComPersuadeRune() {
  // The price is kept for the report in ProcLogic, by which time the list has been replaced.
  runes_spent_ = _Selected()->need_rune;
  rune_persuasion_ = std::make_unique<CityNetCtrl>(
      CityTaskOrder{.kind = place().kind, .prisoner_id = _Selected()->hero.id});
  // The request writes the new list straight into prisoners_, so its end calls for a refit and a
  // redraw but no copying.
  rune_persuasion_->SetPrisonerData(&prisoners_);
  state_ = State::PersuadingWithRunes;
}

// ---- Input ----

int CityWindowPrison::ProcLogic() {
  // Runs ahead of the transition and the state switch, so a countdown can end while a popup is
  // open. The index is checked against the list, as the bars may refer to more cells than it now
  // has.
  if (const auto ended = ProcTimeBarArr(); ended && *ended < std::ssize(prisoners_)) {
    // Marked locally, without a request; the flow sees the new status at its next poll if this
    // prisoner is the selected one.
    prisoners_[*ended].status_task = g_api_constants.TASK_STATUS_CANCOMPLETE;
    ClearPrison();
    CreateSelPrisoner(false);
  }
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::ChoosingPersuasion:
      if (const auto choice = PollDialog(question_)) _OnPersuasionChoice(choice->result());
      break;
    case State::ConfirmingRunes:
      if (const auto question = PollDialog(question_)) {
        // Idle goes first, because SendNet_ComPersuadeRune sets a state of its own. The other way
        // round, the request would be left unpolled.
        state_ = State::Idle;
        if (question->confirmed()) SendNet_ComPersuadeRune();
      }
      break;
    case State::PersuadingWithRunes:
      if (const auto persuaded = PollDialog(rune_persuasion_)) {
        // Acceptance and success are separate: the runes are reported once the request was
        // accepted, even if the prisoner was not won over.
        if (persuaded->was_accepted()) AnalysisUseRune("TIME_CUT_PERSUADE", runes_spent_);
        state_ = State::Idle;
        _OnPrisonersChanged(persuaded->completed());
      }
      break;
    case State::AskingRelease:
      if (const auto question = PollDialog(question_)) {
        state_ = State::Idle;
        if (question->confirmed()) SendNet_RunRelease();
      }
      break;
    case State::ShowingRansom:
      if (PollDialog(ransom_)) state_ = State::Idle;
      break;
    case State::ShowingHero:
      if (PollDialog(hero_page_)) {
        // The page was given a reference to this copy, so the copy goes after the page has ended.
        shown_hero_.reset();
        state_ = State::Idle;
      }
      break;
    case State::Extending:
      if (const auto window = PollDialog(extension_window_)) {
        // The artifacts used are subtracted here, without fetching the list again. The selection
        // cannot change while the popup is open, so the price is that of the same prisoner.
        if (window->extended()) artifact_.count -= _Selected()->extension_need_artifact;
        state_ = State::Idle;
      }
      break;
    case State::ChoosingCount:
      if (const auto window = PollDialog(count_window_)) _OnCountChosen(*window);
      break;
    case State::ReadingHistory: ProcEscapeInfo(); break;
  }
  return 0;
}

// The strip's tap comes last: any release that no button took is its.
void CityWindowPrison::_PollIdle() {
  // The flow comes first, then the exit; a touch that either takes does not reach the buttons.
  if (_PollFlow() || TouchExit()) return;
  if (Clicked(release_)) {
    question_ =
        CreateSelectWindow(XeLocalizedString("RELEASE"), XeLocalizedString("RELEASE_QUESTION"));
    state_ = State::AskingRelease;
  } else if (Clicked(action_)) {
    ClickBtnPlay();
  } else if (Clicked(history_)) {
    CreateEscapeInfo();
  } else if (Clicked(extension_) && _Selected()) {
    CreateSelArtifact();
  } else if (Clicked(auto_) && _Selected()) {
    CreateAuto();
  } else {
    ProcPrison();
  }
}

void CityWindowPrison::CreateEscapeInfo() {
  history_window_ = std::make_unique<EscapeInfoView>(parent(), CityFile(), histories_);
  state_ = State::ReadingHistory;
}

void CityWindowPrison::ProcEscapeInfo() {
  if (PollDialog(history_window_)) state_ = State::Idle;
}

void CityWindowPrison::CreateSelArtifact() {
  // One layer above this window, like the other popups that take a z.
  extension_window_ =
      std::make_unique<PrisonerExtensionWindow>(parent(), *_Selected(), artifact_, place().z + 1);
  state_ = State::Extending;
}

void CityWindowPrison::CreateAuto() {
  count_window_ = std::make_unique<PrisonAutoPersuade>(parent(), *_Selected(), place().z + 1);
  state_ = State::ChoosingCount;
}

void CityWindowPrison::CreateConfirmPersuadeRune() {
  question_ = CreateSelectWindow(XeLocalizedString("CONFIRM"),
                                 XeLocalizedString("CONFIRM_RUNE_PERSUADE_TEXT"));
  state_ = State::ConfirmingRunes;
}

// True while the flow has the input.
bool CityWindowPrison::_PollFlow() {
  // Without a flow there is nothing to follow, and the input goes on to the buttons.
  const Outcome outcome = flow_ ? flow_->Poll(_Status()) : Outcome::Idle;
  switch (outcome) {
    case Outcome::Idle: return false;
    case Outcome::Busy:
    case Outcome::CountdownEnded: break;  // The strip's countdown marks the prisoner.
    case Outcome::HeroChosen:
      // The flow reports a chosen hero in the same way for both kinds; the flag set when the
      // picker was opened tells which request to send.
      auto_persuade_ ? SendNet_AutoPersuade(flow_->hero()) : SendNet_RunPickUp(flow_->hero());
      break;
    case Outcome::Completed:
    case Outcome::NotCompleted: _OnPrisonersChanged(outcome == Outcome::Completed); break;
  }
  return true;
}

// The persuasion of an idle prisoner: gold and a hero's time, or runes at once.
void CityWindowPrison::ClickBtnPlay() {
  const MsgPrisoner& prisoner = *_Selected();
  question_ =
      std::make_unique<SelectWindow>(SelectOptions{.title = XeLocalizedString("persuade"),
                                                   .left = std::to_string(prisoner.need_rune),
                                                   .right = std::to_string(prisoner.need_gold)});
  question_->SetBtnSprite(GetAniFile(AniFile::MenuCommon)->SpriteAdd(menu_frames::kRuneIcon),
                          SelectResult::Left, kPriceIconOffset);
  question_->SetBtnSprite(GetAniFile(AniFile::MenuCommon)->SpriteAdd(menu_frames::kGoldIcon),
                          SelectResult::Right, kPriceIconOffset);
  question_->AddLabel2(XeLocalizedString("LOYALTY_TEXT"), kChoiceTextAt, kChoiceText);
  question_->AddLabel2(XeLocalizedString("LOYALTY_TEXT_WARNING"), kChoiceWarningAt, kChoiceWarning);
  cells_.Forget();
  state_ = State::ChoosingPersuasion;
}

void CityWindowPrison::_OnPersuasionChoice(SelectResult choice) {
  // Set before the branches, since the rune confirmation replaces it with its own state. A
  // warning, or an answer on neither side, leaves the window idle.
  state_ = State::Idle;
  // Clears what an earlier repeated persuasion left, or the next hero would be sent with the old
  // count.
  auto_persuade_ = false;
  const MsgPrisoner& prisoner = *_Selected();
  const MsgLord& lord = Game().lord();
  if (choice == SelectResult::Left) {
    // Having exactly the price is enough: 300 runes pay for a price of 300.
    if (lord.rune < prisoner.need_rune) return CreateWarningWindow(XeLocalizedString("NO_RUNE"));
    CreateConfirmPersuadeRune();
  } else if (choice == SelectResult::Right) {
    if (lord.gold < prisoner.need_gold) return CreateWarningWindow(XeLocalizedString("NO_GOLD"));
    // No request yet: the gold persuasion is sent when _PollFlow reports the hero.
    flow_->OpenHeroWindow();
  }
}

void CityWindowPrison::_OnCountChosen(const PrisonAutoPersuade& popup) {
  state_ = State::Idle;
  // A dismissed popup leaves the earlier kind and count as they were.
  if (!popup.confirmed()) return;
  auto_persuade_ = true;
  auto_count_ = popup.count();
  flow_->OpenHeroWindow();
}

// After a persuasion's end, whose reply has already replaced the list.
void CityWindowPrison::_OnPrisonersChanged(bool one_left) {
  // After winning over the last of four, index 3 becomes 2, which is the last of the three left.
  // If nobody left, the selection stays.
  if (one_left) selected_ = std::max(selected_ - 1, 0);
  // Passes the members to themselves for the sake of the refit and the prisoner count.
  _TakeLists(prisoners_, histories_);
  _RebuildCells();
}

// A tap on the chosen cell shows the prisoner; on another, chooses it. A drag chooses nothing.
void CityWindowPrison::ProcPrison() {
  const auto tapped = cells_.Poll(list(), kCellTaps, static_cast<int>(prisoners_.size()));
  if (!tapped) return;
  *tapped == selected_ ? _ShowHero() : _Select(*tapped);
}

void CityWindowPrison::_ShowHero() {
  // The page shows a copy, so a change of prisoners_ cannot pull the hero from under it.
  shown_hero_ = std::make_unique<HeroModel>(_Selected()->hero);
  hero_page_ = std::make_unique<HeroDetailView>(parent(), *shown_hero_, place().z + 1,
                                                HeroDetailOptions{.buttons = VIEW_BTN_READONLY});
  state_ = State::ShowingHero;
}

// The flow follows the chosen prisoner's persuasion, and is made anew for another one.
void CityWindowPrison::_FollowSelected() {
  // Needs a selected prisoner, as the options are read from it.
  BuildingFlow::Follow(flow_, *this, PersuasionFlow(*_Selected(), &prisoners_));
}

void CityWindowPrison::_Select(int index) {
  // Changed before the redraw, so that _Selected() already answers for the new prisoner.
  selected_ = index;
  ClearPrison();
  CreateSelPrisoner(true);
}
