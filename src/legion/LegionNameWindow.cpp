#include "legion/LegionNameWindow.h"

#include <algorithm>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/InputBoxWindow.h"
#include "Common/Windows/SelectWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Item/ItemView.h"
#include "Network/SvNetAPI.h"
#include "messages/ItemMessages.h"
#include "messages/LegionMessages.h"

namespace {

constexpr Frame kWindow{13, 5};
constexpr ButtonFrames kFieldFrames{52, 0, 1};
constexpr char kTicket[] = "LEGION_NAME_TICKET";

// From the frame's top; across the screen.
namespace layout {
constexpr Point kFirstText{kScreenCenterX, 140};
constexpr Point kField{354, 250};
constexpr Point kFieldText{kScreenCenterX, 236};
constexpr Point kSecondText{kScreenCenterX, 320};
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

std::string Legion(std::string_view key) { return XeLocalizedString(key, text_table::kLegion); }

}  // namespace

const MsgItem* LegionNameTicket(const std::vector<MsgItem>& items) {
  const auto held = std::ranges::find_if(
      items, [](const MsgItem& item) { return item.type == kTicket && item.count > 0; });
  return held == items.end() ? nullptr : &*held;
}

LegionNameWindow::LegionNameWindow(engine::Node* parent, int z) {
  Init(parent, kWindow, z);
  CreateTitle(Legion("LEGION_NAME_CHANGE"));
  const Point top(0, frame_top());
  CreateSvLabelEx(content(), Legion("LEGION_NAME_WINDOW_TEXT1"), layout::kFirstText + top,
                  kFirstText);
  CreateSvLabelEx(content(), XeLocalizedString("LORD_NAME_WINDOW_TEXT2"), layout::kSecondText + top,
                  kSecondText);
  change_ = MakeButton(content(), ButtonSpot(), XeLocalizedString("DO_CHANGE"));
  change_->SetUnVisibleSprite(window_frames::kDisabledButton);
  change_->SetVisible(false);
  field_ =
      std::make_unique<CommonBtnText>(content(), window_file(), kFieldFrames, layout::kField + top);
  field_label_ =
      CreateSvLabelEx(content(), Legion("LEGION_NAME_INPUT"), layout::kFieldText + top, kField);
  OpenWindow();
}

LegionNameWindow::~LegionNameWindow() = default;

int LegionNameWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::Typing: _PollTyping(); break;
    case State::AskingToUse:
    case State::OfferingShop: _PollQuestion(); break;
    case State::Shopping:
      if (PollDialog(shop_)) state_ = State::Idle;
      break;
    case State::Renamed:
      if (!PollDialog(success_)) break;
      name_changed_ = true;
      CloseWindow();
      break;
  }
  return 0;
}

void LegionNameWindow::_PollIdle() {
  if (TouchExit()) return;
  if (field_->Clicked()) {
    input_ = std::make_unique<InputBoxWindow>(
        parent(), InputOptions{.max_length = kMaxNameLength, .z = z_order() + 1});
    state_ = State::Typing;
  } else if (change_->Clicked()) {
    SendNet_ItemList();
  }
}

void LegionNameWindow::_PollTyping() {
  field_label_->SetText(input_->text());
  const auto done = PollDialog(input_);
  if (!done) return;
  name_ = done->text();
  change_->SetVisible(!name_.empty());
  if (name_.empty()) field_label_->SetText(Legion("LEGION_NAME_INPUT"));
  state_ = State::Idle;
}

void LegionNameWindow::_PollQuestion() {
  const auto answered = PollDialog(question_);
  if (!answered) return;
  const bool to_use = state_ == State::AskingToUse;
  state_ = State::Idle;
  if (!answered->confirmed()) return;
  if (to_use) return SendNet_Rename();
  SetSceneShop();
}

void LegionNameWindow::SetSceneShop() {
  shop_ = std::make_unique<ItemView>(parent(), ShopTab::Item, ShopView::OneTab, z_order() + 1);
  state_ = State::Shopping;
}

// ---- Requests ----

void LegionNameWindow::SendNet_ItemList() {
  SvNetAPI::Create().item_inventory(Await(&LegionNameWindow::OnSuccess_ItemList));
}

void LegionNameWindow::OnSuccess_ItemList(const MsgItemInventoryResponse& reply) {
  const MsgItem* ticket = LegionNameTicket(reply.items);
  question_ = CreateSelectWindow(XeLocalizedString("ITEM"), "");
  if (!ticket) {
    question_->SetContents(Legion("LEGION_NAME_ITEM_NO"), {}, Align::Center, {});
    question_->SetBtnText(XeLocalizedString("SHOP"), SelectResult::Right);
    state_ = State::OfferingShop;
    return;
  }
  const std::string text = StringFormat(XeLocalizedString("NAMEITEM_USE_MSG"), ticket->name) + "(" +
                           XeLocalizedString("NOW") + StringFormat("%d", ticket->count) +
                           XeLocalizedString("HAVING") + ")";
  question_->SetContents(text, {}, Align::Center, {});
  question_->SetBtnText(XeLocalizedString("USE"), SelectResult::Right);
  state_ = State::AskingToUse;
}

void LegionNameWindow::SendNet_Rename() {
  SvNetAPI::Create().legion_rename({.name = name_}, Await(&LegionNameWindow::OnSuccess_Rename));
}

// The form that opened the window keeps the new name for the legion's page and its next edit.
void LegionNameWindow::OnSuccess_Rename(const MsgLegionRenameResponse&) {
  success_ = std::make_unique<BonusWindow>("ITEM", Legion("LEGION_NAME_SUCCESS"), kTicket);
  state_ = State::Renamed;
}
