#include "City/LordNameWindow.h"

#include <algorithm>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/InputBoxWindow.h"
#include "Common/Windows/SelectWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Item/ItemView.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "Trigger/SvTriggerManager.h"
#include "messages/AuthMessages.h"
#include "messages/ItemMessages.h"

namespace {

constexpr Frame kWindow{13, 5};
constexpr ButtonFrames kFieldFrames{52, 0, 1};
constexpr char kRenameItem[] = "ITEM013";
constexpr int kRenameTag =
    static_cast<int>(TriggerOBJId::BUILDING_PALACE_LOARD_NAME_COMPLETE_PROCESS);

// From the frame's top; across the screen.
namespace layout {
constexpr Point kFirstText{kScreenCenterX, 140};
constexpr Point kField{354, 250};
constexpr Point kFieldText{kScreenCenterX, 236};
constexpr Point kSecondText{kScreenCenterX, 300};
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

const MsgItem* RenameItem(const std::vector<MsgItem>& items) {
  const auto held = std::ranges::find_if(
      items, [](const MsgItem& item) { return item.type == kRenameItem && item.count != 0; });
  return held == items.end() ? nullptr : &*held;
}

}  // namespace

LordNameWindow::LordNameWindow(engine::Node* parent, int z) {
  Init(parent, kWindow, z);
  CreateTitle(XeLocalizedString("LORD_NAME_CHANGE"));
  const Point top(0, frame_top());
  CreateSvLabelEx(content(), XeLocalizedString("LORD_NAME_WINDOW_TEXT1"), layout::kFirstText + top,
                  kFirstText);
  CreateSvLabelEx(content(), XeLocalizedString("LORD_NAME_WINDOW_TEXT2"), layout::kSecondText + top,
                  kSecondText);
  change_ = MakeButton(content(), ButtonSpot(), XeLocalizedString("DO_CHANGE"));
  change_->SetUnVisibleSprite(window_frames::kDisabledButton);
  change_->SetVisible(false);
  field_ =
      std::make_unique<CommonBtnText>(content(), window_file(), kFieldFrames, layout::kField + top);
  field_label_ = CreateSvLabelEx(content(), XeLocalizedString("LORD_NAME_INPUT"),
                                 layout::kFieldText + top, kField);
  OpenWindow();
}

LordNameWindow::~LordNameWindow() = default;

int LordNameWindow::ProcLogic() {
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

void LordNameWindow::_PollIdle() {
  if (TouchExit()) return;
  if (field_->Clicked()) {
    input_ = std::make_unique<InputBoxWindow>(
        parent(), InputOptions{.max_length = kMaxNameLength, .z = z_order() + 1});
    state_ = State::Typing;
  } else if (change_->Clicked()) {
    SendNet_ItemList();
  }
}

// An empty name cannot be proclaimed.
void LordNameWindow::_PollTyping() {
  field_label_->SetText(input_->text());
  const auto done = PollDialog(input_);
  if (!done) return;
  typed_ = done->text();
  change_->SetVisible(!typed_.empty());
  if (typed_.empty()) field_label_->SetText(XeLocalizedString("LORD_NAME_INPUT"));
  state_ = State::Idle;
}

void LordNameWindow::_PollQuestion() {
  const auto answered = PollDialog(question_);
  if (!answered) return;
  const bool to_use = state_ == State::AskingToUse;
  state_ = State::Idle;
  if (!answered->confirmed()) return;
  if (to_use) {
    SendNet_UseItem();
  } else {
    SetSceneShop();
  }
}

void LordNameWindow::SetSceneShop() {
  shop_ = std::make_unique<ItemView>(parent(), ShopTab::Item, ShopView::OneTab, z_order() + 1);
  state_ = State::Shopping;
}

// ---- Requests ----

void LordNameWindow::SendNet_ItemList() {
  SvNetAPI::Create().item_inventory(Await(&LordNameWindow::OnSuccess_ItemList));
}

void LordNameWindow::OnSuccess_ItemList(const MsgItemInventoryResponse& reply) {
  const MsgItem* scroll = RenameItem(reply.items);
  if (!scroll) {
    question_ = CreateSelectWindow(XeLocalizedString("ITEM"), "");
    question_->SetContents(XeLocalizedString("LORD_NAME_ITEM_NO"), {}, Align::Center, {});
    question_->SetBtnText(XeLocalizedString("SHOP"), SelectResult::Right);
    state_ = State::OfferingShop;
    return;
  }
  const std::string text = StringFormat(XeLocalizedString("NAMEITEM_USE_MSG"), scroll->name) + "(" +
                           XeLocalizedString("NOW") + StringFormat("%d", scroll->count) +
                           XeLocalizedString("HAVING") + ")";
  question_ = CreateSelectWindow(XeLocalizedString("ITEM"), "");
  question_->SetContents(text, {}, Align::Center, {});
  question_->SetBtnText(XeLocalizedString("USE"), SelectResult::Right);
  state_ = State::AskingToUse;
}

// The story's progress that waits for the new name goes with it.
void LordNameWindow::SendNet_UseItem() {
  MsgAuthChangenameRequest request{.new_name = typed_};
  for (const EpisoderReservedSaveTag& saved :
       SvTriggerManager::Get()->GetReserveSaveTag(kRenameTag)) {
    request.episode_ids.push_back(saved.episode);
    request.save_datas.push_back(saved.tag);
  }
  SvNetAPI::Create().auth_changename(request, Await(&LordNameWindow::OnSuccess_ItemUse));
}

void LordNameWindow::OnSuccess_ItemUse(const MsgAuthChangenameResponse& reply) {
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  success_ =
      std::make_unique<BonusWindow>("ITEM", XeLocalizedString("LORD_NAME_SUCCESS"), kRenameItem);
  state_ = State::Renamed;
  ReportTriggerClick(TriggerOBJId::BUILDING_PALACE_LOARD_NAME_COMPLETE_PROCESS);
  SvTriggerManager::Get()->ResetReserveSaveTag(kRenameTag);
}
