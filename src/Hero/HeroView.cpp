/*
 * Runs a hero picker as a state machine that its owner drives through ProcLogic until the result
 * is nonzero. Construction settles sort and rules in choice_, then Init lists the heroes at hand
 * or asks for them, and _OpenData shows the window. From Idle, input leads to a detail page, a
 * sort list, a question or a sale, each polled in a state of its own. Panel and cards share
 * choice_, so it is changed first and they are redrawn after. Confirming or leaving ends in
 * Finished, at once or by way of Closing.
 */
#include "Hero/HeroView.h"

#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/PercentBar.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/ListWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Hero/HeroCardArt.h"
#include "Hero/HeroCardList.h"
#include "Hero/HeroDetailView.h"
#include "Hero/HeroSelectBar.h"
#include "Hero/HeroSort.h"
#include "Hero/HeroTopPanel.h"
#include "Hero/HeroTrainingRules.h"
#include "animation/SZ_Math.h"
#include "engine/actions/Actions.h"
#include "messages/Constants.h"
#include "platform-bridge/Analytics.h"

namespace {

constexpr Frame kWindow{21, 0};
constexpr Size kTitleFit{310, 50};
constexpr int kSortListTop = 160;
constexpr int kSortRowHeight = 86;

// The detail page covers the picker by then, and has uncovered it by then.
constexpr float kHideDelay = 0.3f;
constexpr float kReturnDelay = 0.2f;
// Tags the delayed hiding of the picker, so that _PollDetailPage can stop that action alone.
constexpr int kHideAction = 2;

bool WarnsOfNoChoice(const HeroPickRules& rules) {
  return !rules.IsRoster() && rules.mode != HEROVIEW_SELECT_LEADER &&
         rules.mode != HEROVIEW_SUPPORTER_REVENGE && rules.mode != HEROVIEW_PROMOTE;
}

// The owners of these modes take over without waiting for the window to close.
bool LeavesAtOnce(E_HEROVIEW_TYPE mode) {
  return mode == HEROVIEW_SELECT || mode == HEROVIEW_PARTY_REWARD;
}
// Wider than LeavesAtOnce: choosing a leader ends at once when confirmed, but waits for the window
// to close when left.
bool ConfirmsAtOnce(E_HEROVIEW_TYPE mode) {
  return LeavesAtOnce(mode) || mode == HEROVIEW_SELECT_LEADER;
}

// Matched by card, not by hero id, so heroes of the same card need the same food. 0 if the card is
// not listed.
int PromotionFood(const std::vector<MsgPromoteHero>& promotions, const MsgHero& hero) {
  for (const MsgPromoteHero& promotion : promotions) {
    if (promotion.hero.card_id == hero.card_id) return promotion.need_food;
  }
  return 0;
}

}  // namespace

// ---- Setting up ----

HeroView::HeroView() = default;

namespace {

int ContextOf(const HeroViewOptions& options) {
  return options.site ? static_cast<int>(*options.site) : static_cast<int>(options.listing);
}

}  // namespace

HeroView::HeroView(engine::Node* parent, int z, HeroViewOptions options)
    : grades_(std::move(options.grades)) {
  choice_.task_kind = std::move(options.task_kind);
  InitSort(ContextOf(options), options.mode);
  // Comes after InitSort so that the sort by the condition's stat is the one that stands, and
  // before Init, which may already list the heroes.
  if (options.condition) SetCondition(options.condition->stat, options.condition->minimum);
  opener_ = options.opener;
  Init(parent, z);
}

HeroView::HeroView(engine::Node* parent, int context, E_HEROVIEW_TYPE mode, int z,
                   std::string task_kind, std::vector<std::string> grades)
    : grades_(std::move(grades)) {
  choice_.task_kind = std::move(task_kind);
  InitSort(context, mode);
  Init(parent, z);
}

HeroView::~HeroView() = default;

void HeroView::SetCondition(std::string_view stat, int minimum) {
  // The condition is set for any stat, but only these three also change the sort.
  choice_.rules.condition = {HeroCondition::Kind::Stat, std::string(stat), minimum};
  if (stat == g_api_constants.STAT_POW) choice_.sort = SORT_POW;
  if (stat == g_api_constants.STAT_INT) choice_.sort = SORT_INT;
  if (stat == g_api_constants.STAT_LDS) choice_.sort = SORT_LDS;
}

void HeroView::SetGrade(std::string_view grade) {
  // Takes the place of a condition set before, since the rules hold one at a time.
  choice_.rules.condition = {.kind = HeroCondition::Kind::Grade, .minimum = GetHeroGradeNo(grade)};
}

void HeroView::SetParty(std::string area_name) {
  choice_.rules.party_mode = true;
  party_ = std::move(area_name);
}

void HeroView::SetPromoteHero(std::vector<MsgPromoteHero> promotions) {
  promotions_ = std::move(promotions);
}

void HeroView::Init(engine::Node* parent, int z) {
  WindowView::Init(parent, kWindow, z);
  SetExitTutorialId(TriggerOBJId::HERO_MYHERO_CLOSE_BTN);
  const Rect view = ListArea(208, 36);
  cards_ = std::make_unique<HeroCardList>(content(), view, choice_);

  // The first two modes work from heroes already at hand and open right away. The others that ask
  // the network have nothing to show yet, and the legion roster does neither here.
  switch (mode()) {
    case HEROVIEW_PARTY_REWARD:
    case HEROVIEW_UNIT_TRANSFER_TARGET:
      choice_.rules.party_mode = true;
      choice_.heroes = _ListOwnHeroes();
      _OpenData();
      break;
    case HEROVIEW_SUPPORTER_REVENGE: SendNet_Supporters(); break;
    case HEROVIEW_INFO_LEGION: break;
    default: SendNet_Hero(); break;
  }
}

// The pointer leads into the selection, so it holds only until the selection changes. Null when
// nothing is chosen.
const std::string* HeroView::GetSelectHero() const {
  return choice_.selection.empty() ? nullptr : &choice_.selection.front();
}

// ---- Building ----

void HeroView::_OpenData() {
  _ShowList();
  OpenWindow();
  _SetState(State::Opening);
}

// Needs choice_.heroes to be filled. The current sort is set again to put newly listed heroes in
// order, and the panel and cards come after it because they read the choice.
void HeroView::_ShowList() {
  choice_.SetSort(choice_.sort);
  choice_.SetRecommend();
  CreateTopPanel();
  cards_->StartRecoveryClocks();
  cards_->AddHeroCards();
}

void HeroView::_OnOpened() {
  _SetState(State::Idle);
  // A roster gets no bar, so bar_ stays null there and _PollInput has to check it.
  if (!choice_.rules.IsRoster()) CreateSelectBar();
  if (WarnsOfNoChoice(choice_.rules) && !choice_.HasSelectable()) {
    CreateWarningWindow(XeLocalizedString("NO_SEL_HERO"));
  }
}

void HeroView::CreateTopPanel() {
  CreateTitle(HeroPickerTitle(choice_))->FitRect(kTitleFit);
  panel_ = std::make_unique<HeroTopPanel>(content(), frame_top(), choice_);
}

void HeroView::CreateSelectBar() {
  bar_ = std::make_unique<HeroSelectBar>(content(), mode());
  bar_->SetTutorialId(ConfirmTutorialId(opener_, mode()));
  _ShowSelection();
}

void HeroView::CreateSelectRet() {
  const HeroModel* hero = choice_.LastSelected();
  // The sale comes before the check for a hero, so it shows 0 with nothing chosen, where the other
  // modes show an empty text. It sums the whole selection, while a promotion goes by the last hero
  // chosen.
  if (mode() == HEROVIEW_SELL) {
    return bar_->SetValue(SZ_NumberChangeCommain(SaleSum(prices_, choice_.selection)));
  }
  if (!hero || mode() == HEROVIEW_TRAIN_FEED) return bar_->SetValue({});
  bar_->SetValue(mode() == HEROVIEW_PROMOTE
                     ? SZ_NumberChangeCommain(PromotionFood(promotions_, *hero))
                     : LevelAndName(hero->level, hero->name));
}

void HeroView::_ShowSelection() {
  // Both panel_ and bar_ must exist here, which is why CreateSelectBar calls this only after
  // making the bar.
  panel_->ShowCounter();
  CreateSelectRet();
  if (mode() == HEROVIEW_TRAIN_FEED && level_line_) _ShowTraining();
  // Going without a supporter is a choice too.
  if (!choice_.selection.empty() || choice_.rules.ListsSupporters()) {
    bar_->InSelectBar();
  } else {
    bar_->OutSelectBar();
  }
}

// ---- Input ----

int HeroView::ProcLogic() {
  // Checked before the transition, so that the owner hears of the end while the window may still
  // be closing.
  if (state_ == State::Finished) return 1;
  // Only noted here and acted on in Idle, so a hero's recovery does not start a refresh under an
  // open detail page or question.
  if (cards_->ProcCountdowns()) refresh_due_ = true;
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Opening:
      if (IsInView()) _OnOpened();
      break;
    // A due refresh takes the place of input for this call.
    case State::Idle: refresh_due_ ? SendNet_HeroRefresh() : _PollInput(); break;
    case State::DetailPage: _PollDetailPage(); break;
    case State::SortList: _PollSortList(); break;
    case State::Confirming: _PollConfirmation(); break;
    case State::SaleQuestion: _PollSaleQuestion(); break;
    case State::SaleReward: _PollSaleReward(); break;
    case State::Returning:
    case State::Closing:
    case State::Finished: break;
  }
  return state_ == State::Finished;
}

void HeroView::_SetState(State state) {
  state_ = state;
  RefreshOwnLists();
}

void HeroView::_PauseOwnLists(bool paused) {
  // Cards take touches only in Idle, and not even then while paused. The check covers a call made
  // before Init has created the list.
  if (cards_) cards_->SetTouchEnabled(!paused && state_ == State::Idle);
}

void HeroView::_PollInput() {
  // With the bar in, a tap outside must not count as an exit.
  const OutsideTaps outside = bar_ && bar_->IsIn() ? kNoOutsideTaps : OutsideTaps{};
  if (const auto layout = panel_->ClickedLayout()) {
    _SetLayout(*layout);
    cards_->AddHeroCards(ScrollList::Scroll::Keep);
  } else if (bar_ && bar_->Clicked()) {
    ProcBtnSelect();
  } else if (panel_->ClickedSort()) {
    // Each call handles one input, and the first match wins. If ProcExit refuses, the picker stays
    // open and the branches below still get their turn.
    _OpenSortList();
  } else if (TouchExit(outside) && ProcExit()) {
    _Leave();
  } else if (panel_->ClickedSell()) {
    mode() == HEROVIEW_SELL ? _LeaveSale() : SendNet_SellInfo();
  } else if (const auto tap = cards_->Poll()) {
    // A tap on the portrait opens the detail page in every mode; elsewhere on the card it selects
    // the hero, or opens the page too in a roster.
    tap->on_portrait ? OpenBigCard(tap->index) : OpenDetailMenu(tap->index);
  }
}

void HeroView::_SetLayout(E_VIEW_TYPE layout) {
  choice_.layout = layout;
  panel_->CreateViewBtn();
}

void HeroView::OpenDetailMenu(int index) {
  if (!choice_.rules.IsRoster()) return SelectCard(index);
  if (index == 0) ReportTriggerClick(TriggerOBJId::HERO_MYHERO_FIRSTHERO);
  OpenBigCard(index);
}

void HeroView::SelectCard(int index) {
  const std::optional<HeroChoice::Change> change = choice_.Toggle(index);
  // An empty result means the tap changed nothing, so nothing is redrawn. Otherwise one tap may
  // drop one card and add another, so both are looked at.
  if (!change) return;
  if (change->dropped) cards_->UnCheckHeroCard(*change->dropped);
  if (change->added) cards_->CheckHeroCard(index);
  cards_->PlaySelEft(index);
  _ShowSelection();
  if (index == 0) ReportTriggerClick(TriggerOBJId::HERO_MYHERO_FIRSTHERO);
}

void HeroView::OpenBigCard(int index) {
  // A reference into the list: the countdown written below stays in the listed hero, so the detail
  // page starts from the time the card shows.
  HeroModel& hero = *choice_.heroes[index];
  const std::optional<int> seconds = cards_->SecondsLeft(index);
  if (seconds && hero.status_hero != g_api_constants.HERO_STATUS_USUAL) {
    hero.recovery_remain_time = *seconds;
  }
  const bool own = !choice_.rules.ListsSupporters() && mode() != HEROVIEW_INFO_LEGION;
  const HeroDetailOptions options{.buttons = own ? VIEW_BTN_OWNER : VIEW_BTN_READONLY,
                                  .offers_rating = mode() == HEROVIEW_INFO};
  detail_ = std::make_unique<HeroDetailView>(parent(), hero, z_order(), options);
  detail_index_ = index;
  content()->Run(Delayed(kHideDelay, engine::Hide()), kHideAction);
  _SetState(State::DetailPage);
}

void HeroView::_PollDetailPage() {
  if (!detail_->ProcLogic()) return;
  // If the page is closed before the 0.3 seconds are over, the hiding is still to come and would
  // take the cards away again after the return.
  content()->StopAction(kHideAction);
  content()->SetVisible(true);
  if (detail_->changed()) cards_->RebuildCard(detail_index_);
  // Keeps ProcLogic from polling the finished page during the 0.2 seconds until the timer drops it
  // and goes back to Idle.
  _SetState(State::Returning);
  content()->ScheduleOnce(
      [this] {
        detail_.reset();
        _SetState(State::Idle);
      },
      kReturnDelay);
}

void HeroView::_OpenSortList() {
  sort_list_ = std::make_unique<ListWindow>(kHeroSortCount, XeLocalizedString("SORT_ORDER"),
                                            static_cast<int>(choice_.sort));
  sort_list_->SetBaseData(kSortListTop, kSortRowHeight);
  for (int id = 0; id < kHeroSortCount; ++id) {
    // The row's id is the E_SORT_ID itself, which lets _PollSortList cast the selection straight
    // back.
    sort_list_->AddList(XeLocalizedString(StringFormat("SORTTEXT_%02d", id)), id);
  }
  _SetState(State::SortList);
}

void HeroView::_PollSortList() {
  const auto list = PollDialog(sort_list_);
  if (!list) return;
  _SetState(State::Idle);
  if (list->selected() == ListWindow::kCancelled) return;
  const auto sort = static_cast<E_SORT_ID>(list->selected());
  if (sort == choice_.sort) return;
  choice_.SetSort(sort);
  // A sort by grade keeps the layout in use; a sort by hit points, for one, switches to
  // CARD_VIEW_BATTLE.
  if (sort != SORT_GRADE) _SetLayout(LayoutOfSort(sort));
  panel_->ShowSort();
  cards_->AddHeroCards();
}

// ---- Confirming and leaving ----

void HeroView::ProcBtnSelect() {
  switch (mode()) {
    // The party is set aside first, because the supporter step goes on to use choice_ for its own
    // list and selection.
    case HEROVIEW_PARTY_SET: chosen_ = choice_.selection; return SendNet_Supporters();
    case HEROVIEW_SUPPORTER_PIONEER:
    case HEROVIEW_SUPPORTER_REVENGE: return _ConfirmSupporter();
    case HEROVIEW_UNIT_TRANSFER_TARGET: return _BeginTransferStep();
    case HEROVIEW_SELL:
    case HEROVIEW_TRAIN_TARGET:
    case HEROVIEW_TRAIN_FEED: return _ConfirmSaleOrTraining();
    case HEROVIEW_DUNGEON:
      // A full party is confirmed without a question; with room for five, choosing three asks
      // first.
      if (std::ssize(choice_.selection) == choice_.max_count()) return _Confirm();
      confirmation_ = CreateSelectWindow(XeLocalizedString("CONFIRM"),
                                         XeLocalizedString("CONFIRM_DUNGEON_COUNT"));
      return _SetState(State::Confirming);
    default: return _Confirm();
  }
}

// Only once the supporters have come: until then the cards on show are the player's own.
void HeroView::_BeginSupporterStep() {
  choice_.rules.mode = HEROVIEW_SUPPORTER_PIONEER;
  _ShowList();
  // The bar is kept from the party step, so its id has to be changed by hand: in the world area
  // from LAND_HERO_OK_BTN to LAND_SUPPORTER_OK_BTN.
  bar_->SetTutorialId(ConfirmTutorialId(opener_, mode()));
  _ShowSelection();
  _SetState(State::Idle);
}

void HeroView::_BeginTransferStep() {
  // Must be read before ClearSelection. There is a front to read because the bar, whose button
  // leads here, is in only with a hero chosen.
  choice_.rules.target_id = choice_.selection.front();
  choice_.rules.mode = HEROVIEW_UNIT_TRANSFER;
  choice_.ClearSelection();
  // The mode has changed, so title and panel are made anew; the bar and the listed heroes carry
  // over.
  CreateTopPanel();
  cards_->AddHeroCards();
  _ShowSelection();
}

void HeroView::_PollConfirmation() {
  const auto answer = PollDialog(confirmation_);
  if (!answer) return;
  // A refusal goes back to Idle with the selection as it was.
  answer->confirmed() ? _Confirm() : _SetState(State::Idle);
}

void HeroView::_ConfirmSupporter() {
  confirmed_ = true;
  const HeroModel* supporter = choice_.LastSelected();
  // Also called with null, when the player goes without a supporter; supporter_lord_id_ then keeps
  // its value.
  Game().SetSuppotterHero(supporter);
  if (supporter) {
    supporter_lord_id_ = supporter->id;
    AnalysisSupporter(*supporter, mode() == HEROVIEW_SUPPORTER_PIONEER ? "PIONEER" : "REVENGE");
  }
  CloseWindow();
  _SetState(State::Finished);
}

void HeroView::_Confirm() {
  confirmed_ = true;
  chosen_ = choice_.selection;
  CloseWindow();
  _SetState(ConfirmsAtOnce(mode()) ? State::Finished : State::Closing);
}

void HeroView::_Leave() {
  // Leaves nothing chosen, so GetSelectHero gives null from here on.
  choice_.selection.clear();
  CloseWindow();
  ReportTriggerClick(TriggerOBJId::HERO_MYHERO_CLOSE_BTN);
  // Set only where the owner waits for the window to close. The modes that leave at once finish
  // without it.
  if (!LeavesAtOnce(mode())) left_ = true;
  _SetState(LeavesAtOnce(mode()) ? State::Finished : State::Closing);
}
