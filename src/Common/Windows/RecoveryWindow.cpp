/*
 * Fetches the recovery items from the server, shows them as scrolling rows, and turns a press on a
 * row into a use or a purchase. The constructor sends the list request, and its reply fills
 * items_, builds the rows and opens the window. After that the owner's calls to ProcLogic drive
 * state_: a press leads to a confirm dialog or a buy window, and the end of either leads back to
 * Idle. An accepted use updates items_, raises a popup and closes the window. Row numbers and
 * selected_ are positions in items_, so the rows must be rebuilt whenever that list is replaced.
 */
#include "Common/Windows/RecoveryWindow.h"

#include <algorithm>
#include <iterator>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Icons.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/ItemListWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "messages/Constants.h"
#include "messages/ItemMessages.h"

namespace {

constexpr Frame kRowPlate{36, 1};
constexpr int kRowHeight = 240;
constexpr int kNameWidth = 380;
constexpr int kNameHeight = 50;  // One line: the description begins below it.
constexpr TextStyle kName{.size = 31, .color = palette::kGold};
constexpr TextStyle kCount{.size = 31};
constexpr TextStyle kDescription{
    .size = 23, .color = palette::kBody, .box = {450, 0}, .fit = {450, 60}};

const char* TitleKey(RecoveryKind kind) {
  switch (kind) {
    case RecoveryKind::ActionPoints: return "RECOVERY_AP";
    case RecoveryKind::Morale: return "RECOVERY_MORALE";
    case RecoveryKind::Both: break;
  }
  return "RECOVERY";
}

// An action point item with a count of 0 that is not on sale is left out, while morale items are
// taken unfiltered. For Both, the action point items come first and the morale items follow.
std::vector<MsgItem> ListedItems(const MsgItemRecoverlistResponse& reply, RecoveryKind kind) {
  std::vector<MsgItem> items;
  if (kind != RecoveryKind::Morale) {
    std::ranges::copy_if(reply.items_ap, std::back_inserter(items),
                         [](const MsgItem& item) { return item.on_sale || item.count != 0; });
  }
  if (kind != RecoveryKind::ActionPoints) {
    std::ranges::copy(reply.items_morale, std::back_inserter(items));
  }
  return items;
}

}  // namespace

RecoveryWindow::RecoveryWindow(engine::Node* parent, RecoveryKind kind, int z) : kind_(kind) {
  Init(parent, window_frames::kMediumDialog, z);
  InitView();
  SendNet();
}

RecoveryWindow::~RecoveryWindow() = default;

void RecoveryWindow::InitView() {
  CreateTitle(XeLocalizedString(TitleKey(kind_)));
  const Rect view = ListArea(110, 152);
  list_ = std::make_unique<ScrollList>(content(), view, kRowHeight);
  ok_ = MakeButton(content(), ButtonSpot(), XeLocalizedString("OK"), window_frames::kPlainButton,
                   {.size = 31}, {.z = 0});
}

void RecoveryWindow::CreateDeposit() {
  list_->SetRows(
      static_cast<int>(items_.size()), [this](const ScrollList::Row& row) { CreateItem(row); },
      ScrollList::Scroll::Keep);
}

void RecoveryWindow::CreateItem(const ScrollList::Row& row) {
  const MsgItem& item = items_[row.index];
  const int half_width = frame().width / 2;
  // Subtracting half the frame's width turns an offset from the left edge into one from the
  // middle: in a frame 600 wide, 190 becomes -110.
  const int text_x = 190 - half_width;
  engine::Sprite* plate = row.AddFrame(window_file(), kRowPlate, {half_width - 12, kRowHeight / 2});
  SpriteAddSprite(plate, CreateItemIcon(item.type), {102 - half_width, -10});

  int name_width = 0;
  if (const auto* name = CreateSvLabelExSpr(plate, item.name, {text_x, -75},
                                            kName.Fitted({kNameWidth, kNameHeight}))) {
    // The count follows the name's letters, not its box.
    name_width = static_cast<int>(std::min(name->GetTextRect().MaxX(), float{kNameWidth}));
  }
  SpriteAddText(plate, StringFormat("x %d", item.count), {text_x + name_width + 10, -75}, kCount);
  SpriteAddSvLabeTTF(plate, item.desc, {text_x, -20}, kDescription);

  // An item that is not useable keeps its icon and texts but gets no button, neither to use nor to
  // buy.
  if (!item.is_useable) return;
  // TouchCheckItem makes the same test on the count, so the button's text and what a press does
  // must change together.
  const bool owned = item.count > 0;
  row.AddButton(window_file(), owned ? window_frames::kRowButton : window_frames::kBuyButton,
                {560, 185})
      .SetText(XeLocalizedString(owned ? "USE" : "BUY"));
}

void RecoveryWindow::_PauseOwnLists(bool paused) {
  // list_ is null until InitView runs, which is after Init in the constructor.
  if (list_) list_->SetTouchEnabled(!paused);
}

int RecoveryWindow::ProcLogic() {
  // The window closes behind the popup of a use, and ends only after it.
  if (bonus_ && !PollDialog(bonus_)) return 0;
  // When this holds, no button or dialog below is polled, and the result tells the owner whether
  // the window has closed.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollButtons(); break;
    case State::Confirming:
      if (const auto answered = PollDialog(confirm_)) {
        answered->confirmed() ? SendNet_ItemUse() : void(state_ = State::Idle);
      }
      break;
    case State::Buying:
      if (!PollDialog(buy_)) break;
      // The rows are made again from items_, so that a count changed during the purchase is shown.
      CreateDeposit();
      state_ = State::Idle;
      break;
  }
  return 0;
}

void RecoveryWindow::_PollButtons() {
  // The checks form a chain, so one poll leads to at most one of leaving, confirming with OK or
  // picking a row.
  if (TouchExit()) return;
  if (ok_->Clicked()) {
    CloseWindow();
  } else if (const auto click = list_->Poll()) {
    TouchCheckItem(click->row);
  }
}

void RecoveryWindow::TouchCheckItem(int row) {
  // Kept in a member because the confirmation comes in a later poll, when SendNet_ItemUse needs
  // the row again.
  selected_ = row;
  MsgItem& item = items_[row];
  if (item.count > 0) {
    confirm_ = CreateSelectWindow(XeLocalizedString("ITEM_USE"),
                                  item.name + "\n" + XeLocalizedString("ITEM_USE_TEXT"));
    state_ = State::Confirming;
  } else {
    buy_ = std::make_unique<ItemListWindow>(parent(), item, z_order() + 1);
    state_ = State::Buying;
  }
}

// A failure of either is the request object's, back to the title.
void RecoveryWindow::SendNet() {
  // The window has not opened yet when this is sent, so under the default options a refusal closes
  // it.
  SvNetAPI::Create().item_recoverlist(Await(&RecoveryWindow::OnSuccess_ItemList));
}

void RecoveryWindow::OnSuccess_ItemList(const MsgItemRecoverlistResponse& reply) {
  // items_ has to be filled before CreateDeposit, which takes both the number of rows and their
  // contents from it.
  items_ = ListedItems(reply, kind_);
  CreateDeposit();
  OpenWindow();
}

void RecoveryWindow::SendNet_ItemUse() {
  state_ = State::Idle;  // Held by the base until the answer.
  // One item is used per confirmation. The window is open by now, so a refusal leaves it standing
  // in Idle, ready for another choice.
  SvNetAPI::Create().item_use({.type = items_[selected_].type, .amount = 1},
                              Await(&RecoveryWindow::OnSuccess_ItemUse));
}

void RecoveryWindow::OnSuccess_ItemUse(const MsgItemUseResponse& reply) {
  const MsgItem& used = reply.item;
  // The loop does not stop at the first match, so each entry of the used type is brought up to
  // date.
  for (MsgItem& item : items_) {
    if (item.type != used.type) continue;
    UpdateListedItem(item, used);
    item.is_useable = used.is_useable;
  }
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  // The popup must exist before the window closes, since ProcLogic polls bonus_ first and reports
  // the closing only once the popup has gone. The rows are not rebuilt, as the window is on its
  // way out.
  bonus_ = std::make_unique<BonusWindow>(g_api_constants.REWARD_ITEM,
                                         used.name + "\n" + XeLocalizedString("USED"), used.type);
  CloseWindow();
}
