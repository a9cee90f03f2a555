/*
 * Lets the player put gold into a visitor through three states that ProcLogic steps through:
 * waiting for a click, asking for consent and showing the outcome. The option clicked is kept in
 * selected_, and the question, the request and the reply all work from that index. The reply is
 * written into the owner's MsgVisitor through visitor_, which therefore has to outlive this
 * window. After the result the rows are built anew and the player may invest again.
 */
#include "City/InvestView.h"

#include <string>

#include "City/CityWindowVisitorRules.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Windows/StandardPopups.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/SZ_Math.h"
#include "messages/LegionMessages.h"
#include "platform-bridge/Analytics.h"

namespace {

constexpr Frame kFrame{19, 0};                  // Of the common window file.
constexpr ButtonFrames kOptionButton{1, 1, 2};  // Of the visitor's file.

// From the frame's top, a row further for each option; across the screen.
namespace layout {
// The third row lies 2 * 179 = 358 lower than the first, so its button is at y 210 + 358 = 568
// from the frame's top.
constexpr int kRowStep = 179;
constexpr Point kName{82, 128};
constexpr Point kPointsCaption{90, 176};
constexpr Point kPoints{410, 183};
constexpr Point kGoldCaption{90, 218};
constexpr Point kGold{410, 225};
constexpr Point kButton{550, 210};
}  // namespace layout

constexpr TextStyle kName{.size = 27, .color = palette::kSand};
constexpr TextStyle kCaption{.size = 25, .color = palette::kGold};
constexpr TextStyle kFigure{.size = 25, .color = palette::kTan, .align = Align::Right};
constexpr CaptionStyle kButtonCaption{.size = 31};

}  // namespace

InvestView::InvestView(engine::Node* parent, AniFileData* /*city_file*/, AniFileData* visitor_file,
                       MsgVisitor* visitor, int z)
    : visitor_file_(visitor_file), visitor_(visitor) {
  Init(parent, kFrame, z);
  CreateTitle(XeLocalizedString("INVEST_PLAY"));
  CreateInvest();
  OpenWindow();
}

InvestView::~InvestView() = default;

int InvestView::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::Asking:
      if (const auto answered = PollDialog(question_)) {
        // Set before the request goes out, so that it can't overwrite the ShowingResult that the
        // reply's handler sets.
        state_ = State::Idle;
        if (answered->confirmed()) NetInit_Invest();
      }
      break;
    case State::ShowingResult:
      if (!PollDialog(result_)) break;
      // The rows are rebuilt from the visitor as the reply left it, since its offers may differ
      // from those on screen.
      CreateInvest();
      state_ = State::Idle;
      break;
  }
  return 0;
}

void InvestView::_PollIdle() {
  if (TouchExit()) return;
  for (int i = 0; i < std::ssize(options_); ++i) {
    if (!options_[i]->Clicked()) continue;
    // The button's index serves as the offer's index too, because CreateInvest makes one button
    // for each offer, in the same order. The first button found clicked ends the loop, so one call
    // opens at most one question.
    selected_ = i;
    return CreateSelWindow();
  }
}

// Without the gold, the question is only a notice.
void InvestView::CreateSelWindow() {
  const MsgInvestOption& option = visitor_->inv_options[selected_];
  // Gold equal to the price is enough: with 500 gold an offer of 500 is asked about, one of 501
  // brings the notice.
  if (Game().lord().gold < option.gold_cost) {
    question_ =
        CreateSysytemWindow(XeLocalizedString("INVEST_PLAY"), XeLocalizedString("INVEST_GOLO_NOT"));
    question_->SetBtnText(XeLocalizedString("CANCEL"), SelectResult::Left);
  } else {
    question_ = CreateSelectWindow(
        XeLocalizedString("INVEST_PLAY"),
        StringFormat(XeLocalizedString("INVEST_GOLD_TEXT"), option.gold_cost, option.dev_point));
  }
  state_ = State::Asking;
}

void InvestView::NetInit_Invest() {
  const MsgInvestOption& option = visitor_->inv_options[selected_];
  // Noted before sending, because the reply rewrites the visitor and the option at this index may
  // then carry another price.
  gold_spent_ = option.gold_cost;
  SvNetAPI::Create().legion_invest(
      {.visitor_id = visitor_->visitor_id, .option_id = option.option_id},
      Await(&InvestView::OnSuccess_SendInfo));
}

void InvestView::OnSuccess_SendInfo(const MsgLegionInvestResponse& reply) {
  // Read before ConvertPacket changes the visitor, so the message names the points of the offer
  // that was accepted. The total, my_dev, is read after it and so comes from the updated visitor.
  const int points = visitor_->inv_options[selected_].dev_point;
  SvPacketAdapter::ConvertPacket(reply, *visitor_);
  // Never reset, so one successful investment keeps it true however many questions are declined
  // later.
  invested_ = true;
  result_ = std::make_unique<BonusWindow>(
      "NONE", std::to_string(points) + XeLocalizedString("POINT_UP") + "\n" +
                  XeLocalizedString("ALL2") + std::to_string(visitor_->my_dev) +
                  XeLocalizedString("POINT_END"));
  state_ = State::ShowingResult;
  AnalysisUseRes(visitor_->visitor_id, gold_spent_, 0, 0);
}

// The first three offers; a visitor with fewer shows fewer rows.
void InvestView::CreateInvest() {
  // Also runs after each result, so the old labels and buttons have to go first; otherwise new
  // rows would pile up on them and options_ would no longer match the offers by index.
  labels().Clear();
  options_.clear();
  const auto offers = FirstPlaces(visitor_->inv_options, kInvestOptions);
  for (int i = 0; i < std::ssize(offers); ++i) {
    const MsgInvestOption& option = offers[i];
    const Point row = BelowFrameTop({0, layout::kRowStep * i});
    labels().AddLabel(option.name, layout::kName + row, kName);
    labels().AddLabel(XeLocalizedString("INVEST_DP_UP"), layout::kPointsCaption + row, kCaption);
    labels().AddLabel("+" + SZ_NumberChangeCommain(option.dev_point), layout::kPoints + row,
                      kFigure);
    labels().AddLabel(XeLocalizedString("INVEST_GOLD"), layout::kGoldCaption + row, kCaption);
    labels().AddLabel(SZ_NumberChangeCommain(option.gold_cost), layout::kGold + row, kFigure);
    Button& button = options_.emplace_back(std::make_unique<CommonBtnText>(
        content(), visitor_file_, kOptionButton, layout::kButton + row));
    button->SetText(XeLocalizedString("INVEST_PLAY"), kButtonCaption);
  }
}
