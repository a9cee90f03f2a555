/*
 * Runs a dialog with five rows of quantities, a marker on the chosen row and an OK button. The
 * constructors fix the quantities and the row geometry, add the rows and then open the window.
 * With item_ set, OK sends a purchase, and its reply updates the item, opens a bonus window and
 * starts the closing. With item_ null, OK only confirms the choice, which the owner reads from
 * quantity().
 */
#include "Common/Windows/ItemListWindow.h"

#include <string>

#include "Common/Models/GameController.h"
#include "Common/Models/GameServices.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/SimpleNumber.h"
#include "Common/Windows/BonusWindow.h"
#include "Fx/ShineEffects.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "messages/ItemMessages.h"
#include "platform-bridge/Analytics.h"

namespace {

// The values index kQuantities, and the seal rows also pass theirs to the row text as a format
// argument, so reordering them affects both.
enum QuantitySet { kShop, kSeals, kSealResources };
constexpr int kRows = 5;
constexpr int kQuantities[][kRows] = {{1, 5, 10, 20, 50}, {1, 2, 3, 4, 5}, {1, 3, 5, 10, 20}};

constexpr int kFirstRowY = 180;
constexpr int kRowHeight = 100;
constexpr int kMarkerZ = 5;
constexpr DigitStyle kPriceDigits{.zero = {50, 0}, .step = 23, .z = ButtonOptions().z};
constexpr CaptionStyle kRowCaption{.size = 27, .color = palette::kAmber, .offset = {-80, 0}};

}  // namespace

ItemListWindow::ItemListWindow(engine::Node* parent, MsgItem& item, int z)
    : item_(&item), quantities_(kQuantities[kShop]) {
  Init(parent, window_frames::kMediumDialog, z);
  SetBaseData(kFirstRowY, kRowHeight);
  for (int row = 0; row < kRows; ++row) AddList(row, item.price);
  ok_ = MakeOkButton(content(), ButtonSpot(kScreenCenterX + 160));
  buy_runes_ =
      MakeButton(content(), ButtonSpot(kScreenCenterX - 160), XeLocalizedString("RUNE_BUY"));
  _Open(item.name);
}

ItemListWindow::ItemListWindow(engine::Node* parent, const MsgSoulshopItem& item, int z) {
  const bool resource = item.item.id == "SEAL_GOLD" || item.item.id == "SEAL_FOOD";
  const int set = resource ? kSealResources : kSeals;
  // Set before the rows are added, because each row reads its quantity from here.
  quantities_ = kQuantities[set];
  Init(parent, window_frames::kMediumDialog, z);
  SetBaseData(kFirstRowY, kRowHeight);
  for (int row = 0; row < kRows; ++row) {
    AddListCosts(row, StringFormat(XeLocalizedString("PIECE_DONATION2"), quantities_[row], set),
                 item.costs);
  }
  ok_ = MakeOkButton(content(), ButtonSpot());
  _Open(item.item.name);
}

ItemListWindow::~ItemListWindow() = default;

void ItemListWindow::SetBaseData(int top, int row_height) {
  top_ = top;
  row_height_ = row_height;
}

// With the base data used here, row 2 lies 180 + 2 * 100 = 380 below the frame's top.
Point ItemListWindow::_RowCenter(int row) const {
  return BelowFrameTop({kScreenCenterX, top_ + row * row_height_});
}

engine::Sprite* ItemListWindow::_AddRow(int row, std::string_view text, const CaptionStyle& style) {
  return rows_
      .AddBtn(MakeButton(content(), _RowCenter(row), text, window_frames::kListRowButton, style),
              row)
      .GetSprite();
}

void ItemListWindow::AddList(int row, int price) {
  const int quantity = quantities_[row];
  engine::Sprite* plate =
      _AddRow(row, StringFormat("%d%s", quantity, XeLocalizedString("PIECE_BUY")), kRowCaption);
  SpriteAddSprite(plate, menu_file(), menu_frames::kRuneIcon, {20, -22});
  // Widened before the multiplication, so that a high price times 50 does not overflow int.
  SprSimpleDrawNum(int64_t{price} * quantity, plate, menu_file(), {80, 0}, kPriceDigits);
}

void ItemListWindow::AddListCosts(int row, std::string_view text, std::span<const MsgCost> costs) {
  // With two or more costs the caption and the icons move left, by 40 in row 0 and up to 80 in row
  // 4.
  const int shift = costs.size() > 1 ? 40 + 10 * row : 0;
  CaptionStyle caption = kRowCaption;
  caption.offset.x -= shift;
  caption.fit = {160, 50};
  engine::Sprite* plate = _AddRow(row, text, caption);

  for (int i = 0; i < std::ssize(costs); ++i) {
    const int64_t amount = int64_t{costs[i].need_count} * quantities_[row];
    const int digits = static_cast<int>(std::to_string(amount).size());
    // Two costs of 100 in row 2 of the seals come to 300 each, so digits is 3 and shift is 60: the
    // icons go to -40 and 3 * 24 + 65 - 60 + 20 = 97, each with its amount 45 further right.
    const int x = i * (digits * 24 + 65) - shift + 20;
    SpriteAddSprite(plate, CreateCostIcon(costs[i], 0.6f), {x, 0});
    SprSimpleDrawNum(amount, plate, menu_file(), {x + 45, 0}, kPriceDigits);
  }
}

void ItemListWindow::_Open(std::string_view title) {
  CreateTitle(title);
  marker_ = LayerAddSprite(content(), window_file(), window_frames::kListMarker,
                           _RowCenter(selected_), {.z = kMarkerZ});
  EffectShineRepeatCreate(marker_.get(), window_file(), window_frames::kListMarkerShine);
  OpenWindow();
}

int ItemListWindow::ProcLogic() {
  // While either dialog is up, this window's own buttons and its end wait. After a purchase the
  // end is therefore reported only once the bonus window has gone.
  if (bonus_ || shop_) {
    PollDialog(bonus_);
    PollDialog(shop_);
    return 0;
  }
  if (ProcTransition()) return IsClosed();
  _PollButtons();
  return 0;
}

int ItemListWindow::LogicProc(int* bought) {
  if (!ProcLogic()) return 0;
  if (bought) *bought = bought_;
  return 1;
}

int ItemListWindow::LogicProc2(int* quantity) {
  if (!ProcLogic()) return 0;
  if (quantity) *quantity = this->quantity();
  return 1;
}

// Handles at most one action per poll, the exit first. Leaving that way keeps confirmed_ false, so
// quantity() stays 0. buy_runes_ is empty in the seal shop and must not be dereferenced here.
void ItemListWindow::_PollButtons() {
  if (TouchExit()) return;
  if (ok_->Clicked()) {
    if (item_) return SendNet_ItemBuy();
    confirmed_ = true;
    CloseWindow();
  } else if (Clicked(buy_runes_)) {
    shop_ = Game().services().OpenRuneShop(parent(), z_order() + 1);
  } else if (const auto row = rows_.Clicked()) {
    selected_ = *row;
    if (marker_) marker_->SetPosition(ToEngine(_RowCenter(selected_)));
  }
}

// A failure is the request object's, back to the title.
void ItemListWindow::SendNet_ItemBuy() {
  SvNetAPI::Create().item_buy({.type = item_->type, .amount = quantities_[selected_]},
                              Await(&ItemListWindow::OnSuccess_ItemBuy));
}

void ItemListWindow::OnSuccess_ItemBuy(const MsgItemBuyResponse& reply) {
  // Set first, since quantity() gives 0 until confirmed_ is true and the lines below rely on it.
  confirmed_ = bought_ = true;
  // Worked out before UpdateListedItem overwrites the price that the player was shown.
  const int runes_spent = quantity() * item_->price;
  UpdateListedItem(*item_, reply.item);
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord_simple, reply.lord_simple);

  bonus_ = std::make_unique<BonusWindow>(
      StringFormat(XeLocalizedString("BUY_COMPLETE"), item_->name, quantity()));
  CloseWindow();
  AnalysisShop(*item_, std::to_string(quantity()));
  AnalysisUseRune("ITEM_BUY", runes_spent);
}

// Copies field by field into the caller's item, so whatever else MsgItem holds keeps its old
// value.
void UpdateListedItem(MsgItem& listed, const MsgItem& update) {
  listed.type = update.type;
  listed.name = update.name;
  listed.desc = update.desc;
  listed.count = update.count;
  listed.price = update.price;
  listed.on_sale = update.on_sale;
}
