/*
 * Shows one limit's present and next value and buys the next step. _CreateContent draws the
 * figures from the game's expand pair; a click on the buy button goes through _Buy, which compares
 * price and purse and opens a confirmation, the rune shop or a warning. A confirmed question sends
 * the request, and its success handler shows a reward window. Once that is dismissed the content
 * is drawn afresh, so several steps can be bought in one visit.
 */
#include "Item/ExpandWindow.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/RuneBuyWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/SZ_Math.h"
#include "messages/AuthMessages.h"
#include "messages/Constants.h"
#include "platform-bridge/Analytics.h"

namespace {

// A taller frame than the booster list's, which shares the usual one.
constexpr Frame kWindowFrame = window_frames::kDialog;
constexpr Frame kSuccessPicture{54, 0};

constexpr Point kNameAt{360, 38};
constexpr Point kDescAt{80, 120};
constexpr Point kMaxDescAt{80, 170};
constexpr Point kMaxAt{360, 322};
constexpr int kNowY = 276;
constexpr int kAfterY = 318;
constexpr int kHeadingX = 60;
constexpr int kKindX = 200;
constexpr Point kPriceOffset{30, -4};   // Its y is up.
constexpr Point kCurrencyAt{-80, -20};  // On the buy button, from its centre.

constexpr TextStyle kName{
    .size = 40, .color = palette::kSand, .align = Align::Center, .fit = {500, 60}};
constexpr TextStyle kDesc{.size = 31, .color = palette::kBody, .box = {560, 0}, .fit = {560, 140}};
constexpr TextStyle kMaxDesc{.size = 31, .color = palette::kBody, .fit = {580, 200}};
constexpr TextStyle kMax{.size = 25, .color = palette::kBody, .align = Align::Center};
constexpr TextStyle kHeading{.size = 31, .color = palette::kOrange, .fit = {130, 44}};
constexpr TextStyle kValue{.size = 25, .color = palette::kBody};
constexpr CaptionStyle kPrice{.size = 31, .offset = kPriceOffset, .fit = {140, 50}};

// Indexed by the value of E_EXPAND_TYPE, so the order must follow the enum: Prison is 2 and
// PalaceBag is 3. The same strings serve as pair type, request argument and text key.
constexpr std::string_view kKinds[] = {"HERO_EXPAND", "BAG_EXPAND", "PRISON_EXPAND", "BAG_PALACE",
                                       "ELIXIR_EXPAND"};

Frame CurrencyIcon(std::string_view cost) {
  const auto& api = g_api_constants;
  if (cost == api.COST_RUNE) return menu_frames::kRuneIcon;
  // Gold is the fallback for every cost that is neither runes nor food.
  return cost == api.COST_FOOD ? menu_frames::kFoodIcon : menu_frames::kGoldIcon;
}

}  // namespace

// The result points into the game's own list, so it should be looked up afresh after that list may
// have changed, not kept. If a type occurs twice, the first entry wins.
MsgExpandPair* GetExpandPair(std::string_view type_expand) {
  auto& pairs = Game().realm.expand_pairs;
  const auto found = std::ranges::find(pairs, type_expand, &MsgExpandPair::type_expand);
  return found == pairs.end() ? nullptr : &*found;
}

std::string_view ExpandWindow::TypeExpand(E_EXPAND_TYPE kind) {
  return kKinds[static_cast<int>(kind)];
}

// For heroes and bags the lord's maximum already contains the current step, so that is taken off
// before either step is added. With a maximum of 60, a current amount of 10 and a next one of 15,
// the base is 50, now is 60 and after is 65. The prison count is a base already, and the elixir
// has none: its amounts are themselves the percentages.
ExpandWindow::Values ExpandWindow::GetValues(E_EXPAND_TYPE kind, const MsgExpandPair& pair,
                                             const LordModel& lord) {
  const int current = pair.current_expand.expand_amount;
  int base = 0;
  switch (kind) {
    case E_EXPAND_TYPE::Heroes: base = lord.heroes_count_max - current; break;
    case E_EXPAND_TYPE::Bag:
    case E_EXPAND_TYPE::PalaceBag: base = lord.equip_count_max - current; break;
    case E_EXPAND_TYPE::Prison: base = lord.prison_cell_base_count; break;
    case E_EXPAND_TYPE::Elixir: break;
  }
  return {.now = base + current,
          .after = base + pair.next_expand.expand_amount,
          .percent = kind == E_EXPAND_TYPE::Elixir};
}

// The purse that is compared follows the step's own cost type. Having exactly the price is enough:
// 100 runes pay for a price of 100, while 99 give ShortOfRunes.
ExpandWindow::Payment ExpandWindow::CheckPayment(const MsgExpand& step, const LordModel& lord) {
  const auto& api = g_api_constants;
  if (step.type_cost == api.COST_RUNE) {
    return lord.rune < step.price ? Payment::ShortOfRunes : Payment::Affordable;
  }
  if (step.type_cost == api.COST_GOLD) {
    return lord.gold < step.price ? Payment::ShortOfGold : Payment::Affordable;
  }
  if (step.type_cost == api.COST_FOOD) {
    return lord.food < step.price ? Payment::ShortOfFood : Payment::Affordable;
  }
  return Payment::UnknownCost;
}

ExpandWindow::ExpandWindow(engine::Node* parent, E_EXPAND_TYPE kind, int z) : kind_(kind) {
  Init(parent, kWindowFrame, z);
  _CreateContent();
  OpenWindow();
}

ExpandWindow::~ExpandWindow() = default;

// --- The picture ---

void ExpandWindow::_CreateContent() {
  // The redraw after a purchase comes through here as well. Labels and button are dropped first,
  // or a limit that has just reached its maximum would keep the button of the last step.
  labels().Clear();
  buy_.reset();
  const MsgExpandPair* pair = GetExpandPair(TypeExpand(kind_));
  if (!pair) return;  // The login gave no such offer: there is nothing to buy.
  const MsgExpand& current = pair->current_expand;
  const MsgExpand& next = pair->next_expand;
  _CreateText(current.name, kNameAt, kName);
  const Values values = GetValues(kind_, *pair, Game().lord());
  _CreateValueRow("CURRENT_EFFECT", kNowY, values.now, current.expand_amount);
  // At the maximum the next step is not read at all: its description, value row and button are
  // left out.
  if (current.is_max) {
    _CreateText(current.desc, kMaxDescAt, kMaxDesc);
    _CreateText(XeLocalizedString("EXPAND_MAX"), kMaxAt, kMax);
    return;
  }
  _CreateText(next.desc, kDescAt, kDesc);
  _CreateValueRow("BUY_EFFECT", kAfterY, values.after, next.expand_amount);
  _CreateBuyButton(next);
}

// Writes the heading, then three pieces side by side, each starting where the width of the one
// before ends. A value of 60 with an amount of 10 reads as the kind's name, 60 and (+10); for the
// elixir both numbers carry a percent sign. The value turns green as soon as the amount is not
// zero.
void ExpandWindow::_CreateValueRow(std::string_view heading, int y, int value, int amount) {
  labels().AddSvLabelTTF(XeLocalizedString(heading), InFrame({kHeadingX, y}), kHeading);
  const std::string unit = kind_ == E_EXPAND_TYPE::Elixir ? "%" : "";
  const Color colour = amount != 0 ? palette::kGreen : palette::kBody;
  Point at = InFrame({kKindX, y});
  for (const auto& [text, style] :
       {std::pair{XeLocalizedString(TypeExpand(kind_)) + " : ", kValue},
        std::pair{std::to_string(value) + unit, kValue.Colored(colour)},
        std::pair{"(+" + std::to_string(amount) + unit + ")", kValue}}) {
    at.x += labels().AddLabel(text, at, style);
  }
}

void ExpandWindow::_CreateBuyButton(const MsgExpand& next) {
  buy_ = MakeButton(content(), ButtonSpot(), SZ_NumberChangeCommain(next.price),
                    window_frames::kButton, kPrice);
  SpriteAddSprite(buy_->GetSprite(), menu_file(), CurrencyIcon(next.type_cost), kCurrencyAt);
}

// --- Input ---

int ExpandWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollButtons(); break;
    case State::Confirming:
      if (const auto question = PollDialog(question_)) {
        // Idle is set before the request goes out; OnSuccess_Expand later moves on to
        // ShowingReward, and without a success the state stays Idle.
        state_ = State::Idle;
        if (question->confirmed()) SendNet_Expand();
      }
      break;
    case State::BuyingRunes:
      // Closing the rune shop does not resume the purchase: the player presses the buy button
      // again, and _Buy checks the new balance.
      if (PollDialog(rune_shop_)) state_ = State::Idle;
      break;
    case State::ShowingReward:
      if (PollDialog(bonus_)) {
        state_ = State::Idle;
        // Until now the old figures stay visible behind the reward window.
        _CreateContent();
      }
      break;
  }
  return 0;
}

void ExpandWindow::_PollButtons() {
  if (TouchExit()) return;
  if (Clicked(buy_)) _Buy();
}

void ExpandWindow::_Buy() {
  // The pair is used without a null test because the buy button that leads here is made only after
  // _CreateContent has found one.
  const MsgExpand& next = GetExpandPair(TypeExpand(kind_))->next_expand;
  switch (CheckPayment(next, Game().lord())) {
    case Payment::Affordable:
      question_ =
          CreateSelectWindow(XeLocalizedString("CONFIRM"), XeLocalizedString("EXPAND_CONFIRM"));
      state_ = State::Confirming;
      break;
    case Payment::ShortOfRunes:
      rune_shop_ =
          std::make_unique<RuneBuyWindow>(parent(), next.price - Game().lord().rune, z_order() + 1);
      state_ = State::BuyingRunes;
      break;
    case Payment::ShortOfGold: CreateWarningWindow(XeLocalizedString("NO_GOLD")); break;
    case Payment::ShortOfFood: CreateWarningWindow(XeLocalizedString("NO_FOOD")); break;
    case Payment::UnknownCost: break;
  }
}

// --- The server ---

void ExpandWindow::SendNet_Expand() {
  SvNetAPI::Create().auth_expand({.type_expand = std::string(TypeExpand(kind_))},
                                 Await(&ExpandWindow::OnSuccess_Expand));
}

void ExpandWindow::OnSuccess_Expand(const MsgAuthExpandResponse& reply) {
  // _CreateContent later reads the pair and the lord from the game's models, not from this reply,
  // so the packet goes to the adapter before anything is shown.
  SvPacketAdapter::ConvertPacket(reply);
  const MsgExpand& bought = reply.expand_pair.current_expand;
  // Stays set for the rest of the window's life, so the owner learns of a purchase even if a later
  // one is cancelled.
  bought_ = true;
  AnalysisUseRune(std::string(TypeExpand(kind_)) + " " + bought.id, bought.expand_amount);
  bonus_ =
      std::make_unique<BonusWindow>(BonusPicture{.file = window_file(), .frame = kSuccessPicture},
                                    XeLocalizedString(std::string(TypeExpand(kind_)) + "_SUCCESS"));
  state_ = State::ShowingReward;
}
