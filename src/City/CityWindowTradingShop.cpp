/*
 * Runs the shop's requests and its input, while the drawing is left to CreateView and InitData.
 * ProcLogic acts on one state at a time: in Idle a tap may open a dialog and set the matching
 * state, and the dialog's answer then sorts the list or sends a request. A reply replaces the
 * stored lists, after which InitData must drop the old page before CreateView builds the new one.
 * The choice made before a question is carried across it as an index, in selected_ for rows and
 * chosen_rate_ for tax rates.
 */
#include "City/CityWindowTradingShop.h"

#include "City/TradeRows.h"
#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/ListWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Network/SvNetAPI.h"
#include "engine/platform/Log.h"
#include "messages/BuildingMessages.h"
#include "messages/Constants.h"

namespace {

constexpr Frame kWindow{17, 6};
// It stands over the other building windows, whatever its place asks.
constexpr int kZ = 40;
constexpr Point kExitOffset{-93, 96};  // From the frame's top-right corner.
constexpr int kTaxSeconds = 24 * 60 * 60;
// A failed transfer shows the network failure popup: the list's closes the window, a trade's,
// dismantling's or tax change's leaves it as it was.
constexpr AwaitOptions kList{.failure = OnFailure::Close};
constexpr AwaitOptions kChange{.failure = OnFailure::Resume};

// The sort list, and what each kind is called on its button and in the list.

}  // namespace

CityWindowTradingShop::CityWindowTradingShop(const CityWindowPlace& place) : CityWindow(place) {
  engine::Log::Debug("------START TRADING SHOP------");
  Init(place.parent, kWindow, kZ - 1, {.exit_offset = kExitOffset});
  CreateTitle(XeLocalizedString("TRADING_SHOP", text_table::kTrading));
  // The countdowns must exist before the request goes out, since OnSuccess_Info and CreateView use
  // them and their holders without a null check.
  _CreateCountdowns();
  SendNet();
}

CityWindowTradingShop::~CityWindowTradingShop() {
  engine::Log::Debug("------END TRADING SHOP------");
}

// ---- Requests and replies ----

void CityWindowTradingShop::SendNet() {
  SvNetAPI::Create().building_tradeshop(Await(&CityWindowTradingShop::OnSuccess_Info, kList));
}

// Serves the first load and also each renewal of the offers, whether _PollCountdowns or CreateView
// asked for it.
void CityWindowTradingShop::OnSuccess_Info(const MsgBuildingTradeshopResponse& reply) {
  rates_ = reply.tax_rates;
  trades_ = reply.trade_list;
  dismantles_ = reply.dismantle_list;
  current_rate_ = reply.current_tax_rate;
  _StartTaxCountdown(reply.tax_change_available_in);
  trade_countdown_->SetTime(reply.trade_remain_time);
  trade_countdown_->Start();
  InitData();
  CreateView();
  OpenWindow();
}

void CityWindowTradingShop::_StartTaxCountdown(int seconds_left) {
  // The pair is the whole cool-down and what is left of it: with six hours to go, 86400 and 21600.
  // The digits stand 15 below the bar's own place.
  tax_countdown_->SetTime(StandardTimeDigits(), {kTaxSeconds, seconds_left},
                          {tax_countdown_->GetPosX(), tax_countdown_->GetPosY() + 15});
  tax_countdown_->Start();
}

// The index must be one of trades_ as it now stands; the request itself names the offer by its id.
void CityWindowTradingShop::TradeItem(int index) {
  SvNetAPI::Create().building_trade({.trade_id = trades_[index].trade_id},
                                    Await(&CityWindowTradingShop::OnSuccess_Trade, kChange));
}

// A hero is shown in its own scene, equipment in its, and anything else in a popup.
void CityWindowTradingShop::OnSuccess_Trade(const MsgBuildingTradeResponse& reply) {
  trades_ = reply.trade_list;
  trade_countdown_->SetTime(reply.trade_remain_time);
  trade_countdown_->Start();
  InitData();
  CreateView();
  // The page is already rebuilt by now, so a reply without a gain still shows the new offers and
  // simply opens nothing.
  if (!reply.is_set.reward_gain) return;
  const auto& api = g_api_constants;
  const MsgRewardGain& gain = reply.reward_gain;
  if (gain.type_reward == api.REWARD_CARD) {
    Scenes().PushHeroCard(HEROCARD_GAIN, {gain.pick_result});
  } else if (gain.type_reward == api.REWARD_EQUIP_BOX || gain.type_reward == api.REWARD_EQUIP) {
    Scenes().PushEquipPick({gain.equip});
  } else {
    _ShowGain(gain);
  }
}

void CityWindowTradingShop::TradeDismantle(int index) {
  // An entry has no id of its own in the request: it is named by the piece of equipment it would
  // use up.
  SvNetAPI::Create().building_dismantle(
      {.equip_id = dismantles_[index].need_item.equip_id},
      Await(&CityWindowTradingShop::OnSuccess_Dismantle, kChange));
}

void CityWindowTradingShop::OnSuccess_Dismantle(const MsgBuildingDismantleResponse& reply) {
  dismantles_ = reply.dismantle_list;
  InitData();
  CreateView();
  if (reply.is_set.reward_gain) _ShowGain(reply.reward_gain);
}

void CityWindowTradingShop::_ShowGain(const MsgRewardGain& gain) {
  reward_ = std::make_unique<BonusWindow>(RewardLook::Of(gain), BonusWindow::Sparkle::No);
  // Set together with reward_, because ProcLogic polls the popup in this state alone.
  state_ = State::ShowingReward;
}

void CityWindowTradingShop::SendTaxAdjust(int index) {
  SvNetAPI::Create().building_taxchange(
      {.tax_rate_id = rates_[index].id},
      Await(&CityWindowTradingShop::OnSuccess_TaxAdjust, kChange));
}

void CityWindowTradingShop::OnSuccess_TaxAdjust(const MsgBuildingTaxchangeResponse& reply) {
  rates_ = reply.tax_rates;
  current_rate_ = reply.current_tax_rate;
  // Comes before CreateView, whose tax page reads the time left to decide between the button and
  // the waiting caption.
  _StartTaxCountdown(reply.tax_change_available_in);
  // The choice is an index into the rates just replaced, so it is forgotten; at -1 the tax button
  // does nothing until a rate is tapped again.
  chosen_rate_ = -1;
  InitData();
  CreateView();
}

// ---- Input ----

int CityWindowTradingShop::ProcLogic() {
  // During a transition no input or countdown is polled, and this is the one place where the
  // result can be other than 0.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::Sorting:
      if (const auto list = PollDialog(sort_list_)) {
        state_ = State::Idle;
        // A cancelled list leaves the present order as it was.
        if (list->selected() != ListWindow::kCancelled) _OnSorted(list->selected());
      }
      break;
    case State::ConfirmingTrade:
    case State::ConfirmingDismantle:
    case State::ConfirmingTax:
      if (const auto question = PollDialog(question_)) {
        // The state returns to Idle before the answer is acted on, so that a state set later, such
        // as ShowingReward, is not overwritten. The old value tells which question was answered.
        const State asked = std::exchange(state_, State::Idle);
        if (!question->confirmed()) break;
        // The index still fits the list that was tapped: _PollCountdowns runs in Idle alone, so it
        // starts no renewal while a question is open.
        if (asked == State::ConfirmingTrade) TradeItem(selected_);
        if (asked == State::ConfirmingDismantle) TradeDismantle(selected_);
        if (asked == State::ConfirmingTax) SendTaxAdjust(chosen_rate_);
      }
      break;
    case State::ShowingReward:
      if (PollDialog(reward_)) state_ = State::Idle;
      break;
  }
  return 0;
}

// The checks form a chain in which the first control that responds ends the poll, so one call acts
// on one tap at the most.
void CityWindowTradingShop::_PollIdle() {
  _PollCountdowns();
  if (TouchExit()) return;
  if (const auto tab = tabs_.Poll()) {
    tab_ = static_cast<Tab>(*tab);
    InitData();
    return CreateView();
  }
  if (Clicked(sort_button_)) {
    sort_list_ = CreateDismantleSortList(sort_);
    state_ = State::Sorting;
  } else if (Clicked(tax_button_)) {
    // Nothing is asked until a rate other than the one in force is chosen.
    if (chosen_rate_ < 0 || rates_[chosen_rate_].id == current_rate_) return;
    _Ask(XeLocalizedString("ADJUST_TAX", text_table::kTrading),
         XeLocalizedString("ADJUST_WARN", text_table::kTrading), State::ConfirmingTax);
  } else if (talk_.Tapped()) {
    _Talk();
  } else if (const auto click = list_ ? list_->Poll() : std::nullopt) {
    _OnRow(click->row);
  } else {
    // The buttons exist on the tax tab alone; elsewhere the vector is empty and the loop does
    // nothing.
    for (int index = 0; index < std::ssize(rate_buttons_); ++index) {
      if (Clicked(rate_buttons_[index])) return _OnRate(index);
    }
  }
}

// The offers are fetched again once their hour is over, when the trade tab shows them.
void CityWindowTradingShop::_PollCountdowns() {
  if (tax_countdown_->Proc()) {
    tax_countdown_->Stop();
    RefreshTimeBar();
  }
  if (!trade_countdown_->Proc()) return;
  trade_countdown_->Stop();
  // On another tab a new fetch would redraw a page that does not need it, so the flag is left for
  // CreateView, which sends the request when the trade tab is next shown.
  if (tab_ == Tab::Trade) return SendNet();
  trades_due_ = true;
}

// The same index means an offer or a piece of equipment, depending on the tab. Any tab but Trade
// is taken as Dismantle, because the tax page builds no list.
void CityWindowTradingShop::_OnRow(int index) {
  selected_ = index;
  if (tab_ == Tab::Trade) {
    return _Ask(trades_[index].trade_title,
                XeLocalizedString("ITEM_USE_TEXT", text_table::kTrading), State::ConfirmingTrade);
  }
  const MsgDismantle& entry = dismantles_[index];
  _Ask(XeLocalizedString("GOBLIN_DISMANTLE", text_table::kGoblin),
       StringFormat(XeLocalizedString("GOBLIN_DISMANTLE_TEXT2", text_table::kGoblin),
                    entry.reward_min, entry.reward_max, entry.reward_item.name),
       State::ConfirmingDismantle);
}

void CityWindowTradingShop::_Ask(std::string title, std::string text, State asking) {
  question_ = CreateSelectWindow(std::move(title), text);
  state_ = asking;
}

void CityWindowTradingShop::_OnSorted(int kind) {
  // The list's entries must stand in the order of DismantleSort, since the position is cast
  // straight to it: entry 2 is ByLevel.
  SetSort(static_cast<DismantleSort>(kind));
  InitData();
  CreateView();
}
