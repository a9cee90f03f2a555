/*
 * Lets the player type a new name and pay for it with an item ticket. A click on the change button
 * fetches the inventory, and the answer decides between a question to use the ticket and an offer
 * to open the shop's item tab. Agreeing to use it calls SendNet_Rename, and ShowRenamed then shows
 * the success window, after which this window closes. `state_` names the one child that ProcLogic
 * polls at a time, so whoever opens a child also sets the state. Texts, ticket search and length
 * limit come from the options.
 */
#include "Item/NameTicketWindow.h"

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/SelectWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Item/ItemView.h"
#include "Network/SvNetAPI.h"
#include "messages/ItemMessages.h"

namespace {

constexpr Frame kWindow{13, 5};
constexpr ButtonFrames kFieldFrames{52, 0, 1};

// From the frame's top; across the screen.
namespace layout {
// These points share their names with the text styles below; the `layout::` prefix tells the place
// from the style.
constexpr Point kFirstText{kScreenCenterX, 140};
constexpr Point kField{354, 250};
constexpr Point kFieldText{kScreenCenterX, 236};
}  // namespace layout

constexpr TextStyle kFirstText{.size = 25,
                               .color = palette::kOrange,
                               .align = Align::Center,
                               .box = {540, 0},
                               .fit = {540, 70}};
constexpr TextStyle kSecondText{.size = 25,
                                .color = palette::kBody,
                                .align = Align::Center,
                                .box = {580, 0},
                                .fit = {580, 120}};
constexpr TextStyle kField{.size = 25, .color = palette::kGrey, .align = Align::Center};

}  // namespace

NameTicketWindow::NameTicketWindow(engine::Node* parent, int z, NameTicketOptions options)
    : options_(std::move(options)) {
  Init(parent, kWindow, z);
  CreateTitle(options_.title);
  // Added to each place below, so the layout follows the top of the frame.
  const Point top(0, frame_top());
  CreateSvLabelEx(content(), options_.first_text, layout::kFirstText + top,
                  kFirstText.Fitted(options_.first_fit));
  CreateSvLabelEx(content(), XeLocalizedString("LORD_NAME_WINDOW_TEXT2"),
                  Point(kScreenCenterX, options_.second_text_y) + top, kSecondText);
  change_ =
      MakeButton(content(), ButtonSpot(), XeLocalizedString("DO_CHANGE"), options_.change_frames);
  // The button starts disabled because nothing has been typed yet; ProcLogic turns it on once
  // typing ends with a name.
  change_->SetUnVisibleSprite(window_frames::kDisabledButton);
  change_->SetVisible(false);
  auto field =
      std::make_unique<CommonBtnText>(content(), window_file(), kFieldFrames, layout::kField + top);
  SvLabelTTF* label = CreateSvLabelEx(content(), options_.prompt, layout::kFieldText + top, kField);
  field_ = TypedField(std::move(field), label, options_.prompt, options_.max_length);
  OpenWindow();
}

NameTicketWindow::~NameTicketWindow() = default;

int NameTicketWindow::ProcLogic() {
  // While the window is opening or closing no child is polled, and only here can the owner be told
  // that it has closed.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::Typing:
      if (!field_.PollTyping()) break;
      // An empty name cannot be asked for.
      change_->SetVisible(!name().empty());
      state_ = State::Idle;
      break;
    case State::AskingToUse:
    case State::OfferingShop: _PollQuestion(); break;
    case State::Shopping:
      // Leaving the shop returns to idle with the typed name kept. The ticket is not looked for
      // until the change button is pressed again, which fetches a new inventory.
      if (PollDialog(shop_)) state_ = State::Idle;
      break;
    case State::Renamed:
      if (!PollDialog(success_)) break;
      // Set only after the success window has been dismissed, just before closing.
      name_changed_ = true;
      CloseWindow();
      break;
  }
  return 0;
}

void NameTicketWindow::_PollIdle() {
  if (TouchExit()) return;
  if (field_.Opened(parent(), z_order() + 1)) {
    state_ = State::Typing;
  } else if (change_->Clicked()) {
    SendNet_ItemList();
  }
}

void NameTicketWindow::_PollQuestion() {
  const auto answered = PollDialog(question_);
  if (!answered) return;
  // Both questions share this dialog, so the state is read before it is reset; it alone tells
  // whether a yes means the ticket or the shop.
  const bool to_use = state_ == State::AskingToUse;
  state_ = State::Idle;
  if (!answered->confirmed()) return;
  if (to_use) return SendNet_Rename();
  SetSceneShop();
}

void NameTicketWindow::SetSceneShop() {
  shop_ = std::make_unique<ItemView>(parent(), ShopTab::Item, ShopView::OneTab, z_order() + 1);
  state_ = State::Shopping;
}

void NameTicketWindow::ShowRenamed() {
  success_ = std::make_unique<BonusWindow>("ITEM", options_.success, options_.ticket);
  state_ = State::Renamed;
}

// ---- Requests ----

void NameTicketWindow::SendNet_ItemList() {
  // The inventory is fetched on each click, so a ticket bought in the shop a moment ago is found.
  SvNetAPI::Create().item_inventory(Await(&NameTicketWindow::OnSuccess_ItemList));
}

void NameTicketWindow::OnSuccess_ItemList(const MsgItemInventoryResponse& reply) {
  // A null result means that the lord has no ticket. The item is used only within this call, while
  // the reply is there.
  const MsgItem* ticket = options_.find_ticket(reply.items);
  question_ = CreateSelectWindow(XeLocalizedString("ITEM"), "");
  if (!ticket) {
    question_->SetContents(options_.no_ticket, {}, Align::Center, {});
    question_->SetBtnText(XeLocalizedString("SHOP"), SelectResult::Right);
    state_ = State::OfferingShop;
    return;
  }
  // With three tickets, the question ends in brackets holding the NOW text, 3 and the HAVING text.
  const std::string text = StringFormat(XeLocalizedString("NAMEITEM_USE_MSG"), ticket->name) + "(" +
                           XeLocalizedString("NOW") + StringFormat("%d", ticket->count) +
                           XeLocalizedString("HAVING") + ")";
  question_->SetContents(text, {}, Align::Center, {});
  question_->SetBtnText(XeLocalizedString("USE"), SelectResult::Right);
  state_ = State::AskingToUse;
}
