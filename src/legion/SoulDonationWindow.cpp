/*
 * Takes one shop offer through choosing a quantity, sending the purchase and showing its result.
 * ProcLogic polls whatever state_ names, so while a dialog is up this window's own buttons are not
 * polled. The reply handler writes the new offer back through offer_, keeps the shop's offers for
 * the owner and opens the result; once that is dismissed, the window closes itself.
 */
#include "legion/SoulDonationWindow.h"

#include <algorithm>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Icons.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/ItemListWindow.h"
#include "Item/DepositView.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "legion/LegionSkillRules.h"
#include "legion/SkillCostColumns.h"
#include "messages/LegionMessages.h"
#include "platform-bridge/Analytics.h"

namespace {

constexpr Frame kWindowFrame{84, 2};

// From the frame's top-left corner.
constexpr Point kIconAt{40, 150};  // By its top-left corner.
constexpr Point kTitleAt{170, 150};
constexpr Point kHeadingAt{40, 342};
constexpr int kDonateX = 520;  // On the screen.
constexpr int kStorageX = 200;

constexpr TextStyle kDesc{.size = 23, .color = palette::kBody, .fit = {480, 160}};
constexpr TextStyle kHeading{.size = 25, .color = palette::kOrange};

std::string Legion(std::string_view key) { return XeLocalizedString(key, text_table::kLegion); }

}  // namespace

SoulDonationWindow::SoulDonationWindow(engine::Node* parent, MsgSoulshopItem& offer, int z)
    : offer_(offer) {
  Init(parent, kWindowFrame, z);
  CreateDonationInfo();
  OpenWindow();
}

SoulDonationWindow::~SoulDonationWindow() = default;

void SoulDonationWindow::CreateDonationInfo() {
  CreateTitle(offer_.item.name);
  donate_ = MakeButton(content(), ButtonSpot(kDonateX), Legion("DO_DONATION"));
  donate_->SetUnVisibleSprite(window_frames::kDisabledButton);
  // Decided once, when the window is built. A purchase that succeeds ends in closing, so the
  // button is not judged again afterwards.
  donate_->SetVisible(CanAfford(offer_.costs));
  storage_ = MakeButton(content(), ButtonSpot(kStorageX), Legion("DEPOSIT_SEE"),
                        window_frames::kRewardButton);
  // Without an icon the rest of the offer is still laid out.
  if (auto icon = CreateItemIcon(offer_.item.id)) {
    icon->SetAnchor({0, 1});
    sprites().AddSprite(content(), icon, InFrame(kIconAt), {.z = 2});
  }
  _CreateText(offer_.item.title, kTitleAt, kDesc);
  _CreateText(Legion("LEGION_OBJ_USE"), kHeadingAt, kHeading);
  CreateCostColumns(content(), sprites(), labels(), frame_top(), offer_.costs,
                    DonationCostLayout(static_cast<int>(offer_.costs.size())));
}

int SoulDonationWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::ChoosingQuantity:
      if (const auto window = PollDialog(quantities_)) {
        // Idle is set before sending, so a request that fails has no state to undo, while a
        // success moves on to ShowingResult. A quantity of 0 sends nothing.
        state_ = State::Idle;
        if (window->quantity() > 0) SendNet_Donation(window->quantity());
      }
      break;
    case State::SeeingStorage:
      if (PollDialog(storage_window_)) state_ = State::Idle;
      break;
    case State::ShowingResult:
      if (PollDialog(result_)) CloseWindow();
      break;
  }
  return 0;
}

void SoulDonationWindow::_PollIdle() {
  // Asked first, so a touch that leaves the window does not press a button as well.
  if (TouchExit()) return;
  if (Clicked(donate_)) {
    // The dialogs hang from this window's parent, one step above it in z, rather than from its
    // content.
    quantities_ = std::make_unique<ItemListWindow>(parent(), offer_, z_order() + 1);
    state_ = State::ChoosingQuantity;
  } else if (Clicked(storage_)) {
    storage_window_ = std::make_unique<DepositView>(parent(), z_order() + 1, /*as_picker=*/false);
    state_ = State::SeeingStorage;
  }
}

void SoulDonationWindow::SendNet_Donation(int quantity) {
  // Kept because the reply handler names the quantity in the result text and in the analytics.
  quantity_ = quantity;
  // A donation that did not get through leaves the window idle, after the network failure popup.
  SvNetAPI::Create().legion_buyseal(
      {.item_id = offer_.id, .item_count = quantity},
      Await(&SoulDonationWindow::OnSuccess_Donation, {.failure = OnFailure::Resume}));
}

void SoulDonationWindow::OnSuccess_Donation(const MsgLegionBuysealResponse& reply) {
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  // Finds the bought offer among the returned ones by id and updates the caller's object through
  // the reference. If the reply lacks it, offer_ stays as it was, and the purchase still counts as
  // done.
  const auto bought = std::ranges::find(reply.seal_items, offer_.id, &MsgSoulshopItem::id);
  if (bought != reply.seal_items.end()) SvPacketAdapter::ConvertPacket(*bought, offer_);
  // Copied into the window, so the owner can read the offers after the reply is gone.
  seal_items_ = reply.seal_items;
  result_ = std::make_unique<BonusWindow>(
      StringFormat(Legion("DONATION_OBJECT"), offer_.item.name, quantity_));
  AnalysisShop(offer_.item.name, std::to_string(quantity_));
  donated_ = true;
  state_ = State::ShowingResult;
}
