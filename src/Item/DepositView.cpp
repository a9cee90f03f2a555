/*
 * Draws the storage window and runs it as a state machine. ProcLogic serves either the window's
 * own buttons and grid or the one dialog that is open, and the dialog's answer picks the next
 * state. Lists are asked of the server when a tab is shown without them; the reply fills them and
 * calls _Rebuild, which drops the selection and draws everything again. A touch on an entry sets
 * its index and, for equipment, the chosen ids, from which the info panel, the sale total and the
 * requests are made.
 */
#include "Item/DepositView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Common/Models/GameController.h"
#include "Common/Models/HeroModel.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/ListWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Equip/EquipAdminWindow.h"
#include "Equip/EquipList.h"
#include "Equip/EquipUpgradeWindow.h"
#include "Item/DepositRules.h"
#include "Item/ExpandBagWindow.h"
#include "Item/ExpandWindow.h"
#include "Item/ItemUseFlow.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/CommonAniFiles.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "messages/Constants.h"
#include "messages/HeroMessages.h"
#include "messages/ItemMessages.h"

namespace {

constexpr Frame kWindowFrame{36, 4};
constexpr Frame kVaultOk{36, 5};
constexpr Frame kVaultNo{36, 6};
constexpr Frame kCountPlate{15, 2};  // Of the card file.
constexpr Frame kPricePlate{15, 0};
constexpr Frame kSaleMark{20, 1};
constexpr Frame kGoldPlate{12, 31};
constexpr ButtonFrames kSortButton{22, 2, 3};
constexpr ButtonFrames kPagedButton{76, 1, 2};
constexpr ButtonFrames kBagButton{76, 0, 2};
constexpr ButtonFrames kUnprotected{53, 11, 11};
constexpr ButtonFrames kProtected{53, 10, 10};
constexpr Frame kProtectedMark{76, 5};  // A small lock on a protected piece's cell.
constexpr Point kProtectedMarkAt{16, 16};
constexpr Point kSaleMarkAt{48, 40};  // Above the plate with the price.

constexpr int kColumns = 6;
// The step leaves 10 between cells 96 wide, and the row heights leave the same 10 below cells 126
// and 96 high. The sixth cell starts at 23 + 5 * 106 = 553 within the list and ends at 649.
constexpr int kCellStep = 106;
constexpr int kCellInset = 23;  // From the list's left edge to the first cell's.
constexpr int kItemRowHeight = 136;
constexpr int kEquipRowHeight = 106;
constexpr Size kItemCell{96, 126};
constexpr Size kEquipCell{96, 96};
constexpr int kGridLeft = 23;
constexpr int kGridTop = 226;
constexpr int kGridBelow = 432;  // From the grid's end to the frame's bottom.
constexpr int kEmptyY = 400;
constexpr int kHalf = kIconSize / 2;

// The information panel, from the frame's bottom.
constexpr Point kInfoTitleAt{50, 402};
constexpr Point kVaultMarkAt{645, 402};
constexpr Point kNameAt{50, 347};
constexpr Point kSecondAt{50, 309};
constexpr Point kDescAt{50, 287};
constexpr Point kWearerAt{670, 347};
constexpr Point kNotSelectedAt{360, 257};
constexpr Point kProtectAt{550, 402};
constexpr int kButtonsAbove = 85;
constexpr int kCoinAbove = 113;
constexpr int kTotalAbove = 128;

constexpr Point kSortAt{475, 198};
// The sale mode's button stands 270 right of half the frame's width, on the screen, so that the
// button, 160 wide, ends short of the frame's rim.
constexpr int kSellModeX = 270;
constexpr int kSellModeAbove = 897;
constexpr int kRightX = 160;  // From the middle.
constexpr int kCountY = 195;

constexpr TextStyle kCellCount{
    .size = 21, .color = palette::kBlack, .align = Align::Center, .fit = {96, 30}};
constexpr TextStyle kWorn{.size = 25, .color = palette::kRed, .align = Align::Center};
// On the plate across a cell's lower edge, centred on its line.
constexpr TextStyle kUnsellable{.size = 18,
                                .color = palette::kRed,
                                .align = Align::Center,
                                .valign = VAlign::Center,
                                .fit = {96, 30}};
constexpr TextStyle kCellPrice{
    .size = 18, .align = Align::Right, .valign = VAlign::Center, .fit = {60, 30}};
constexpr TextStyle kEmpty{.size = 25, .color = palette::kBody, .align = Align::Center};
constexpr TextStyle kInfoTitle{.size = 31, .fit = {300, 40}};
// Short of the wearer's line at its longest.
constexpr TextStyle kName{.size = 31, .color = palette::kOrange, .fit = {430, 50}};
constexpr TextStyle kSecond{.size = 31, .fit = {620, 40}};
constexpr TextStyle kDesc{.size = 25, .color = palette::kBody, .fit = {620, 140}};
constexpr TextStyle kWearer{.size = 25, .align = Align::Right, .fit = {180, 40}};
constexpr TextStyle kNotSelected{.size = 31, .color = {71, 101, 116}, .align = Align::Center};
constexpr TextStyle kCount{.size = 25, .align = Align::Right};
// Its z lies above the gold plate at 11 and the coin at 12, both added by _ShowSaleMode.
constexpr TextStyle kTotal{.size = 31, .align = Align::Right, .z = 13};
constexpr TextStyle kSaleWarning{.size = 25, .color = palette::kRed, .fit = {520, 250}};
constexpr TextStyle kSaleQuestion{.size = 32, .color = palette::kBody, .fit = {520, 250}};
constexpr Point kSaleLabelAt{68, 250};
constexpr Point kSaleQuestionAt{68, 180};
constexpr CaptionStyle kSortCaption{.size = 21, .color = palette::kBlack, .fit = {110, 30}};

// Both arrays follow the order of Tab: the captions are added to the strip in this order and a
// click comes back as a position, while the empty texts are indexed by the tab's value.
constexpr const char* kTabCaptions[] = {"USE_ITEM", "WEAPON", "ARMOR"};
constexpr const char* kEmptyTexts[] = {"NO_DEPOSIT", "NO_WEAPON", "NO_ARMOR"};

// Names the wearer when the game knows one by the piece's hero id, or else the level the piece
// asks for. Without a level limit the line is empty, and _ShowInfo then adds no label for it.
std::string WearerLine(const MsgEquip& equip) {
  if (const HeroModel* wearer = Game().GetHero(equip.hero_id)) {
    return StringFormat("Lv.%d %s", wearer->level, wearer->name);
  }
  if (equip.level_limit <= 0) return {};
  return StringFormat("%s Lv.%d %s", XeLocalizedString("HERO"), equip.level_limit,
                      XeLocalizedString("NEED"));
}

// Grows a mark from nothing to its size.
void GrowIn(engine::Sprite* mark, float x, float y) {
  if (!mark) return;
  mark->SetScale(0);
  mark->Run(engine::ScaleTo(0.1f, x, y));
}

}  // namespace

DepositView::DepositView(engine::Node* parent, int z, bool as_picker)
    : as_picker_(as_picker), info_(nullptr), count_label_(nullptr) {
  // Init comes first because the label groups and buttons hang on content(); that is why info_ and
  // count_label_ start on nullptr and are assigned again below.
  Init(parent, kWindowFrame, z);
  CreateTitle(XeLocalizedString("DEPOSIT"));
  info_ = XeLabelArr(content());
  count_label_ = XeLabelArr(content());
  item_use_ = std::make_unique<ItemUseFlow>(parent, z + 1, items_, requests());
  // The items tab has no items yet, so this sends the inventory request; the window itself opens
  // in OnSuccess_Inventory.
  _ShowTab();
}

// Defined here, where the dialog classes are complete, because the unique_ptr members must be able
// to delete them.
DepositView::~DepositView() = default;

int DepositView::_EntryCount() const {
  return static_cast<int>(_IsItems() ? items_.size()
                                     : (tab_ == Tab::Armours ? armours_ : weapons_).size());
}

void DepositView::_TakeEquips(const std::vector<MsgEquip>& equips) {
  // Counted on the full list, before the vault's filter, so that a picker too shows the real load
  // against the capacity.
  unworn_count_ = CountUnworn(equips);
  // The filter erases in place, so it works on a copy of the caller's list.
  std::vector<MsgEquip> kept = equips;
  if (as_picker_) KeepVaultEquips(kept);
  weapons_.clear();
  armours_.clear();
  for (MsgEquip& equip : kept) {
    // A piece whose slot is neither of these two lands in no list and is not shown.
    if (equip.type_equip_slot == g_api_constants.EQUIP_WEAPON) weapons_.push_back(equip);
    if (equip.type_equip_slot == g_api_constants.EQUIP_ARMOR) armours_.push_back(equip);
  }
  SortStoredEquips(weapons_, order_);
  SortStoredEquips(armours_, order_);
}

// --- The picture ---

void DepositView::_ShowTab() {
  // An empty list counts as not loaded. The request's handler draws the result with _Rebuild and
  // must not come back here: for a player who really has no items, that would send the request
  // again without end.
  if (_IsItems() && items_.empty()) return SendNet_Inventory();
  // One empty list is enough to ask for both, since one reply fills the two. With 12 weapons and
  // no armour, each visit to either tab asks again.
  if (!_IsItems() && (weapons_.empty() || armours_.empty())) return SendNet_EquipList();
  // The order may have been changed on the other equipment tab, where _AfterSortList sorts just
  // the list on show.
  if (!_IsItems()) SortStoredEquips(_Equips(), order_);
  _Rebuild();
  _Idle();
}

// Draws the tab from nothing and forgets whatever points into the old lists. The sale mode is left
// as it is, so after a sale the window is still selling. The count label must come before the
// grid, which adds its empty text to the same group, and the info panel must come after the
// buttons, whose visibility it sets.
void DepositView::_Rebuild() {
  selection_.clear();
  picked_ = {};
  gold_total_ = 0;
  special_count_ = 0;
  touched_ = -1;
  _CreateTabs();
  _CreateButtons();
  _CreateCountLabel();
  _CreateGrid();
  _ClearInfo();
  // Used once: the exchange puts -1 back, so a later rebuild starts at the top again.
  if (restore_row_ >= 0) grid_->ScrollTo(std::exchange(restore_row_, -1));
}

void DepositView::_CreateTabs() {
  tabs_.Reset(content(), frame_top(), static_cast<int>(tab_));
  for (const char* caption : kTabCaptions) tabs_.Add(XeLocalizedString(caption));
}

void DepositView::_CreateButtons() {
  // The whole set is dropped, and then just the buttons of the current mode and tab are made. The
  // rest stay empty, which is why other methods test select_, protect_, use_ and admin_ before
  // touching them.
  for (Button* button : {&sort_, &sell_mode_button_, &admin_, &select_, &expand_, &bags_button_,
                         &protect_, &use_, &sell_item_, &cancel_, &ok_}) {
    button->reset();
  }
  const int y = frame_bottom() - kButtonsAbove;
  const auto medium = [&](int x, const char* caption) {
    Button button = MakeButton(content(), {x, y}, XeLocalizedString(caption),
                               window_frames::kMediumButton, {.size = 31});
    // The greyed picture is separate from the button's own, so _ShowSaleMode has to hide it on its
    // own for admin_.
    button->SetUnVisibleSprite(window_frames::kDisabledMediumButton);
    return button;
  };
  const int right = kScreenCenterX + kRightX;
  const int left = kScreenCenterX - kRightX;
  if (as_picker_) {
    cancel_ = medium(left, "CANCEL");
    ok_ = medium(right, "OK");
    // Shown by the touch handlers once there is something to hand over.
    ok_->SetVisible(false);
    return;
  }
  if (_IsItems()) {
    use_ = medium(right, "USE");
    sell_item_ = medium(left, "SELL");
    use_->SetVisible(false);
    sell_item_->SetVisible(false);
    return;
  }
  sort_ = MakeButton(content(), BelowFrameTop(kSortAt), XeLocalizedString(EquipOrderName(order_)),
                     kSortButton, kSortCaption);
  sell_mode_button_ =
      MakeButton(content(), {frame().width / 2 + kSellModeX, frame_bottom() - kSellModeAbove},
                 XeLocalizedString("SELL"), window_frames::kSmallButton, {.size = 25});
  admin_ = medium(right, "ADMIN");
  admin_->SetVisible(false);
  // Stands on the same spot as admin_; _ShowSaleMode and _TouchEquip see to it that one of them
  // shows at a time.
  select_ = MakeButton(content(), {right, y}, XeLocalizedString("SELECT"),
                       window_frames::kMediumButton, {.size = 31});
  expand_ = MakeButton(content(), {kScreenCenterX, y}, XeLocalizedString("EXPAND"), kPagedButton,
                       {.size = 25});
  bags_button_ =
      MakeButton(content(), {left, y}, XeLocalizedString("EXPAND"), kBagButton, {.size = 25});
  _ShowSaleMode();
}

// Brings the bottom row and the gold panel in line with sell_mode_. It runs after each redraw of
// the info panel, so a new total shows up through it.
void DepositView::_ShowSaleMode() {
  sale_panel_.Clear();
  // No select_ means a picker or the items tab, where there is no sale mode to show.
  if (!select_) return;
  select_->SetVisible(sell_mode_);
  expand_->SetVisible(!sell_mode_);
  bags_button_->SetVisible(!sell_mode_);
  if (sell_mode_) admin_->SetVisible(false);
  // Select takes the place of Manage, which has nothing to manage in the sale, greyed or not.
  if (engine::Sprite* greyed = admin_->GetSprite(CommonBtnText::Look::Disabled)) {
    greyed->SetVisible(!sell_mode_);
  }
  if (!sell_mode_) return;
  const int bottom = frame_bottom();
  sale_panel_.AddSprite(content(), window_file(), kGoldPlate,
                        {kScreenCenterX - 110, bottom - kCoinAbove}, {.z = 11});
  sale_panel_.AddSprite(content(), window_file(), equip_frames::kCoin,
                        {kScreenCenterX - 192, bottom - kCoinAbove}, {.z = 12, .scale = 1.7f});
  // The total goes into info_, which is not cleared here. _ClearInfo and _ShowInfo clear it just
  // before they call this method; without that, totals would pile up on each other.
  info_.AddLabel(std::to_string(gold_total_), {kScreenCenterX - 30, bottom - kTotalAbove},
                 kTotal.Sized(31));
}

void DepositView::_CreateCountLabel() {
  count_label_.Clear();
  const int y = frame_top() + kCountY;
  if (_IsItems()) {
    // The count of entries the server sent, taken before a picker's filter, so it can exceed the
    // cells on show.
    count_label_.AddSvLabelTTF(XeLocalizedString("ITEM_HAVE") + ":" + std::to_string(item_count_),
                               {460, y}, kCount.Fitted({420, 50}));
  } else {
    count_label_.AddSvLabelTTF(XeLocalizedString("EQUIP_HAVE") + ":" +
                                   std::to_string(unworn_count_) + "/" +
                                   std::to_string(Game().lord().equip_count_max),
                               {360, y}, kCount.Fitted({320, 50}));
  }
}

// ToTop makes a new list, while Keep fills the present one again at its scroll position. The row
// height is fixed when the list is made and differs between items and equipment, so Keep is for
// redraws within one tab; a change of tab goes through _Rebuild and ToTop.
void DepositView::_CreateGrid(ScrollList::Scroll scroll) {
  const int row_height = _IsItems() ? kItemRowHeight : kEquipRowHeight;
  const Rect area{kGridLeft, frame_top() + kGridTop, kScreenWidth - 2 * kGridLeft,
                  frame().height - kGridTop - kGridBelow};
  if (!grid_ || scroll == ScrollList::Scroll::ToTop) {
    grid_ = std::make_unique<ScrollList>(content(), area, row_height,
                                         ScrollListOptions{.speeds = kTightScrollSpeeds});
    RefreshOwnLists();
  }
  // Rounded up to whole rows: 13 entries give (13 + 5) / 6 = 3 rows, 12 give 2, and none give 0.
  const int rows = (_EntryCount() + kColumns - 1) / kColumns;
  grid_->SetRows(rows, [this](const auto& row) { _CreateRow(row); }, scroll);
  if (_EntryCount() == 0) {
    count_label_.AddLabel(XeLocalizedString(kEmptyTexts[static_cast<int>(tab_)]),
                          BelowFrameTop({kScreenCenterX, kEmptyY}), kEmpty);
  }
}

void DepositView::_CreateRow(const ScrollList::Row& row) {
  for (int column = 0; column < kColumns; ++column) {
    const int index = row.index * kColumns + column;
    // The last row may be short. With 13 entries, row 2 draws index 12 and stops at 13, leaving
    // five places blank and without a tap area.
    if (index >= _EntryCount()) return;
    if (_IsItems()) {
      _CreateItemCell(row, column, items_[index]);
    } else {
      _CreateEquipCell(row, column, _Equips()[index]);
    }
  }
}

void DepositView::_CreateItemCell(const ScrollList::Row& row, int column, const MsgItem& item) {
  const int left = kCellInset + kCellStep * column;
  auto icon = CreateItemIcon(item.type);
  SpriteAddSprite(row.sprite, icon, {left + kHalf, kHalf});
  AniFileData* cards = GetAniFile(AniFile::CardCommon);
  SpriteAddSprite(icon.get(), cards, kCountPlate, {1, 96}, {.scale = {0.75f, 0.682f}});
  SpriteAddSvLabeTTF(icon.get(), StringFormat("x%d", item.count), {48, 98}, kCellCount);
  // The column is the tap's action; _PollButtons puts it together with the row to get the index
  // back.
  row.AddTapArea({left, 0, kItemCell.width, kItemCell.height}, column);
  const int index = row.index * kColumns + column;
  if (index != touched_) return;
  engine::Sprite* marker =
      SpriteAddSprite(icon.get(), window_file(), equip_frames::kMarker, {48, 33});
  // The marker grows only in the build that _TouchItem starts. When the row is built again for
  // another reason, the marker is there at full size at once.
  if (index == just_touched_) GrowIn(marker, 0.160f, 0.634f);
  if (marker && index != just_touched_) marker->SetScale(0.160f, 0.634f);
}

void DepositView::_CreateEquipCell(const ScrollList::Row& row, int column, const MsgEquip& equip) {
  const int left = kCellInset + kCellStep * column;
  const int index = row.index * kColumns + column;
  auto icon = CreateEquipIcon(equip);
  SpriteAddSprite(row.sprite, icon, {left + kHalf, kHalf});
  // Added before the icon is tested, so that a piece without a picture can still be touched.
  row.AddTapArea({left, 0, kEquipCell.width, kEquipCell.height}, column);
  if (!icon) return;
  if (IsWorn(equip)) {
    SpriteAddSvLabelTTFStroke(icon.get(), XeLocalizedString("EQUIPED"), {kHalf, 30}, kWorn,
                              palette::kWhite);
  }
  // In the sale the words in place of the price tell the same, so the small lock is left out.
  if (equip.is_protected && !sell_mode_) {
    SpriteAddSprite(icon.get(), window_file(), kProtectedMark, kProtectedMarkAt, {.scale = 0.6f});
  }
  if (sell_mode_) {
    SpriteAddSprite(icon.get(), GetAniFile(AniFile::CardCommon), kPricePlate, {0, 66},
                    {.scale = {0.75f, 0.682f}});
    if (equip.is_protected) {
      SpriteAddSvLabeTTF(icon.get(), XeLocalizedString("SELL_NOT"), {48, 81}, kUnsellable);
    } else {
      SpriteAddSprite(icon.get(), window_file(), equip_frames::kCoin, {10, 71}, {.scale = 0.5f});
      SpriteAddSvLabeTTF(icon.get(), std::to_string(equip.sell_price), {84, 81}, kCellPrice);
    }
  }
  const bool fresh = index == just_touched_;
  // Outside the sale selection_ holds the touched piece for the admin window, so the ids alone do
  // not make a sale mark.
  if (std::ranges::count(selection_, equip.equip_id) > 0 && sell_mode_) {
    engine::Sprite* mark =
        SpriteAddSprite(icon.get(), GetAniFile(AniFile::CardCommon), kSaleMark, kSaleMarkAt);
    if (fresh) GrowIn(mark, 1, 1);
  }
  // The touch marker is apart from the sale mark: a piece touched a second time in the sale loses
  // the mark and keeps the marker.
  if (index != touched_) return;
  engine::Sprite* marker =
      SpriteAddSprite(icon.get(), window_file(), equip_frames::kMarker, {48, 48});
  if (fresh) GrowIn(marker, 0.160f, 0.512f);
  if (marker && !fresh) marker->SetScale(0.160f, 0.512f);
}

void DepositView::_ClearInfo() {
  info_.Clear();
  vault_mark_.reset();
  if (protect_) protect_->SetVisible(false);
  // Must follow info_.Clear(), since it puts the sale total into info_.
  _ShowSaleMode();
  const int bottom = frame_bottom();
  info_.AddSvLabelTTF(XeLocalizedString("ITEM_INFO"), {kInfoTitleAt.x, bottom - kInfoTitleAt.y},
                      kInfoTitle);
  info_.AddLabel(XeLocalizedString("NOT_SELECTED"), {kNotSelectedAt.x, bottom - kNotSelectedAt.y},
                 kNotSelected);
}

// Fills the panel for one entry. Items and equipment share it: the caller passes finished lines,
// and an empty wearer leaves that line out. In the sale it also redraws the total, so the sale
// mark has to be toggled before this call.
void DepositView::_ShowInfo(const std::string& name, const std::string& second,
                            const std::string& desc, const std::string& wearer, bool vault_ok) {
  info_.Clear();
  _ShowSaleMode();
  const int bottom = frame_bottom();
  info_.AddSvLabelTTF(XeLocalizedString("ITEM_INFO"), {kInfoTitleAt.x, bottom - kInfoTitleAt.y},
                      kInfoTitle);
  info_.AddSvLabelTTF(name, {kNameAt.x, bottom - kNameAt.y}, kName);
  info_.AddSvLabelTTF(second, {kSecondAt.x, bottom - kSecondAt.y}, kSecond);
  // The constant is lowered by 40, which puts the text 287 - 40 = 247 above the frame's bottom.
  info_.AddSvLabelTTF(desc, {kDescAt.x, bottom - kDescAt.y + 40}, kDesc);
  if (!wearer.empty()) {
    info_.AddSvLabelTTF(wearer, {kWearerAt.x, bottom - kWearerAt.y}, kWearer);
  }
  vault_mark_ = LayerAddSprite(content(), window_file(), vault_ok ? kVaultOk : kVaultNo,
                               {kVaultMarkAt.x, bottom - kVaultMarkAt.y},
                               {.z = 12, .scale = vault_ok ? 0.7f : 1.0f});
}

// --- Input ---

int DepositView::ProcLogic() {
  // The one place where the result can be nonzero: once the window is closed. During a transition
  // neither buttons nor dialogs are polled.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollButtons(); break;
    case State::Sorting:
      if (const auto list = PollDialog(sort_list_)) _AfterSortList(*list);
      break;
    case State::AskingSale:
    case State::AskingSpecial:
      if (const auto question = PollDialog(question_)) _AfterSaleQuestion(*question);
      break;
    case State::ShowingReward:
      if (PollDialog(bonus_)) _Idle();
      break;
    case State::Managing:
      if (const auto admin = PollDialog(admin_window_)) _AfterAdmin(*admin);
      break;
    case State::Upgrading:
      if (const auto upgrade = PollDialog(upgrade_)) _AfterUpgrade(*upgrade);
      break;
    case State::Expanding:
      if (const auto window = PollDialog(expand_window_)) {
        // Just the capacity has changed, so the label is made again and no list is fetched.
        if (window->bought() && !_IsItems()) _CreateCountLabel();
        _Idle();
      }
      break;
    case State::ExpandingBags:
      if (const auto window = PollDialog(bag_window_)) {
        window->changed() ? _ReloadAll() : _Idle();
      }
      break;
    case State::UsingItem:
      switch (item_use_->Poll()) {
        case ItemUseFlow::Outcome::Running: break;
        case ItemUseFlow::Outcome::Cancelled: _Idle(); break;
        case ItemUseFlow::Outcome::Changed: _AfterItemUse(item_use_->wants_reload()); break;
      }
      break;
  }
  return 0;
}

void DepositView::_Idle() {
  // Set before the refresh, because _PauseOwnLists reads state_ to decide on the grid's touches.
  state_ = State::Idle;
  RefreshOwnLists();
}

// The grid takes touches only while nothing else is under way, an item's use among it.
void DepositView::_PauseOwnLists(bool paused) {
  if (grid_) grid_->SetTouchEnabled(!paused && state_ == State::Idle);
}

// Runs in the idle state alone. The order matters: exit, tabs, buttons, then the grid, and a step
// that leaves the idle picture returns, so that the grid is not asked about entries that may be
// gone.
void DepositView::_PollButtons() {
  if (TouchExit()) {
    picked_ = {};
    return;
  }
  if (const auto tab = tabs_.Poll()) {
    tab_ = static_cast<Tab>(*tab);
    // A sale belongs to one tab. Its marks and total are dropped by _Rebuild.
    sell_mode_ = false;
    return _ShowTab();
  }
  // The state is no longer idle, so this lets the grid stop taking touches under the new window.
  if (_PollActions()) return RefreshOwnLists();
  if (const auto click = grid_->Poll()) {
    // A tap past the end counts as the last entry: row 2, column 4 is 16, which with 13 entries
    // becomes 12. On an empty list the result is -1, which _Touch ignores.
    _Touch(std::min(click->row * kColumns + click->action, _EntryCount() - 1));
  }
}

// True when a button opened something.
bool DepositView::_PollActions() {
  if (Clicked(cancel_)) return _EndPicker(false), true;
  if (Clicked(ok_)) return _EndPicker(true), true;
  if (Clicked(sort_)) return _OpenSortList(), true;
  // This and the protection button open no window and leave the state idle, hence false.
  if (Clicked(sell_mode_button_)) return _ToggleSellMode(), false;
  if (Clicked(admin_)) return _OpenAdmin(), true;
  if (Clicked(select_)) return _AskSale(), true;
  // The button is made by _TouchEquip and hidden or dropped whenever the touch is forgotten, so
  // touched_ is a valid index here.
  if (Clicked(protect_)) return SendNet_Protect(), false;
  if (Clicked(expand_)) {
    expand_window_ =
        std::make_unique<ExpandWindow>(parent(), ExpandWindow::E_EXPAND_TYPE::Bag, z_order() + 1);
    state_ = State::Expanding;
    return true;
  }
  if (Clicked(bags_button_)) {
    bag_window_ =
        std::make_unique<ExpandBagWindow>(parent(), items_, bags_, unlocks_, z_order() + 1);
    state_ = State::ExpandingBags;
    return true;
  }
  if (Clicked(use_)) {
    item_use_->Use(items_[touched_]);
    state_ = State::UsingItem;
    return true;
  }
  if (Clicked(sell_item_)) {
    item_use_->Sell(items_[touched_]);
    state_ = State::UsingItem;
    return true;
  }
  return false;
}

void DepositView::_Touch(int index) {
  if (index < 0) return;
  _IsItems() ? _TouchItem(index) : _TouchEquip(index);
}

// Moves the marker to a new cell by building just the rows concerned. The old row is worked out
// before touched_ changes and built again to lose its marker; if both cells share a row, one build
// does for both.
void DepositView::_TouchItem(int index) {
  const MsgItem& item = items_[index];
  const int old_row = touched_ / kColumns;
  touched_ = just_touched_ = index;
  if (old_row >= 0 && old_row != index / kColumns) grid_->RebuildRow(old_row);
  grid_->RebuildRow(index / kColumns);
  // Put back once the row is built, or the marker would grow again each time the row is redrawn.
  just_touched_ = -1;
  _ShowInfo(item.name, StringFormat("%s : %d", XeLocalizedString("HOLD"), item.count), item.desc,
            "", item.is_vault_ok);
  if (use_) use_->SetVisible(item.is_useable && item.count > 0);
  if (sell_item_) sell_item_->SetVisible(item.can_sell && item.count > 0);
  // USE and SELL do not exist in a picker; there the touch sets the choice, which OK then keeps.
  if (!as_picker_) return;
  picked_ = PickerChoice(item);
  ok_->SetVisible(item.is_vault_ok);
}

// Does for equipment what _TouchItem does for items, with the sale on top. The sale mark flips at
// each touch, also on the piece already touched, while the selection and the picker's choice
// change just when the index does.
void DepositView::_TouchEquip(int index) {
  const MsgEquip equip = _Equips()[index];
  const int old_row = touched_ / kColumns;
  just_touched_ = index;
  if (sell_mode_) _ToggleSaleMark(equip);
  if (touched_ != index) {
    touched_ = index;
    // The admin button needs exactly one chosen piece, so outside the sale the selection follows
    // the touch.
    if (!sell_mode_) selection_ = {equip.equip_id};
    if (as_picker_) {
      picked_ = PickerChoice(equip);
      ok_->SetVisible(true);
    }
  }
  if (old_row >= 0 && old_row != index / kColumns) grid_->RebuildRow(old_row);
  grid_->RebuildRow(index / kColumns);
  just_touched_ = -1;
  _ShowInfo(EquipNameLine(equip), EquipStatLine(equip), EquipOptionLines(equip), WearerLine(equip),
            equip.is_vault_ok);
  if (admin_) admin_->SetVisible(!sell_mode_ && selection_.size() == 1);
  if (!as_picker_) {
    // Made anew at each touch, because its picture depends on whether this piece is protected.
    protect_ = MakeButton(content(), {kProtectAt.x, frame_bottom() - kProtectAt.y}, "",
                          equip.is_protected ? kProtected : kUnprotected);
  }
}

// Takes a marked piece out of the sale or puts an unmarked one in; a protected piece is not put
// in. The total is summed afresh instead of adjusted: pieces at 300 and 500 give 800, and touching
// the first again gives 500.
void DepositView::_ToggleSaleMark(const MsgEquip& equip) {
  if (const auto chosen = std::ranges::find(selection_, equip.equip_id);
      chosen != selection_.end()) {
    selection_.erase(chosen);
  } else if (!equip.is_protected) {
    selection_.push_back(equip.equip_id);
  }
  gold_total_ = SaleTotal(_Equips(), selection_);
}

void DepositView::_ToggleSellMode() {
  sell_mode_ = !sell_mode_;
  selection_.clear();
  gold_total_ = 0;
  // The touch is forgotten before the grid is drawn, so no cell gets a marker, and _ClearInfo then
  // finds a panel with nothing selected.
  touched_ = -1;
  _CreateGrid(ScrollList::Scroll::Keep);
  _ClearInfo();
}

// Opens the first question, with a warning if a chosen piece is worn. The special pieces are
// counted now, and _AfterSaleQuestion uses that count to decide on a second question. An empty
// selection is asked about as well; it is stopped there before the request.
void DepositView::_AskSale() {
  gold_total_ = SaleTotal(_Equips(), selection_);
  special_count_ = CountSpecialOrBetter(_Equips(), selection_);
  const std::string text = XeLocalizedString("SELL_ALL") + std::to_string(gold_total_) +
                           XeLocalizedString("WAS_GOLD") + "\n";
  state_ = State::AskingSale;
  if (AnyWorn(_Equips(), selection_)) {
    question_ = CreateSelectWindow(XeLocalizedString("WARNING"), text);
    question_->AddLabel(XeLocalizedString("SELL_WARNING_TEXT"), kSaleLabelAt, kSaleWarning);
    return;
  }
  question_ = CreateSelectWindow(XeLocalizedString("SELL"), text);
  question_->AddLabel(XeLocalizedString("SELL_QUES"), kSaleQuestionAt, kSaleQuestion);
}

// Answers both questions. With two special pieces, the first yes finds special_count_ at 2, sets
// it to 0 and asks again; the second yes finds 0 and sells. A no clears the count but keeps the
// marks, so the player can change them and try again.
void DepositView::_AfterSaleQuestion(const SelectWindow& question) {
  if (!question.confirmed()) {
    special_count_ = 0;
    return _Idle();
  }
  if (special_count_ > 0) {
    special_count_ = 0;  // Asked once.
    question_ = CreateSelectWindow(XeLocalizedString("SELL"), "");
    question_->AddLabel(XeLocalizedString("SELL_SPECIAL"), kSaleQuestionAt, kSaleQuestion);
    state_ = State::AskingSpecial;
    return;
  }
  gold_total_ = SaleTotal(_Equips(), selection_);
  if (selection_.empty()) return _Idle();
  SendNet_Sell();
}

void DepositView::_OpenSortList() {
  sort_list_ = CreateEquipSortList(order_);
  state_ = State::Sorting;
}

void DepositView::_AfterSortList(const ListWindow& list) {
  // Leaves the sorting state first, so that a cancelled list needs nothing more.
  _Idle();
  if (list.selected() == ListWindow::kCancelled) return;
  // The row number is taken as the enum's value, so the list's rows have to follow the order of
  // EquipOrder.
  order_ = static_cast<EquipOrder>(list.selected());
  SortStoredEquips(_Equips(), order_);
  // Sorting has moved the pieces, so the old index is void, and the sort button's caption has to
  // show the new order.
  _Rebuild();
}

void DepositView::_OpenAdmin() {
  const MsgEquip& equip = _Equips()[touched_];
  admin_window_ = std::make_unique<EquipAdminWindow>(content(), Game().GetHero(equip.hero_id),
                                                     equip, z_order() + 1);
  state_ = State::Managing;
}

void DepositView::_AfterAdmin(const EquipAdminWindow& admin) {
  switch (admin.result()) {
    case EquipInfoWindow::Result::Smithy:
      // The lists do not change while the admin window is open, so touched_ still points at the
      // piece it was opened for.
      upgrade_ = std::make_unique<EquipUpgradeWindow>(parent(), _Equips()[touched_], _Equips(), 0,
                                                      z_order() + 1);
      state_ = State::Upgrading;
      return;
    case EquipInfoWindow::Result::TakenOff:
      // The admin window brings the new equipment list along, which saves a request.
      _TakeEquips(admin.equips());
      _Rebuild();
      break;
    case EquipInfoWindow::Result::None:
    case EquipInfoWindow::Result::Sold:
    case EquipInfoWindow::Result::Change: break;
  }
  _Idle();
}

void DepositView::_AfterUpgrade(const EquipUpgradeWindow& upgrade) {
  if (!upgrade.changed()) return _Idle();
  // Emptied so that _ShowTab asks the server for the changed pieces instead of drawing the old
  // ones.
  weapons_.clear();
  armours_.clear();
  selection_.clear();
  _ShowTab();
}

void DepositView::_AfterItemUse(bool reload) {
  const int touched = touched_;
  if (reload) {
    // Index 14 gives row 2, and no touch gives row 0. _Rebuild scrolls there when the reply has
    // come.
    restore_row_ = std::max(touched, 0) / kColumns;  // The list comes back where it was.
    items_.clear();
    return _ShowTab();
  }
  _CreateGrid(ScrollList::Scroll::Keep);
  // If the used stack was the last entry and is gone, its neighbour is touched instead: index 12
  // with 12 entries left becomes 11.
  _Touch(std::min(touched, _EntryCount() - 1));
  _Idle();
}

// Empties the three lists. The current tab is fetched now, the other kind when its tab is next
// shown.
void DepositView::_ReloadAll() {
  items_.clear();
  weapons_.clear();
  armours_.clear();
  _ShowTab();
}

void DepositView::_EndPicker(bool keep) {
  // Cleared before closing, since the owner reads the choice through GetSelected.
  if (!keep) picked_ = {};
  CloseWindow();
}

// --- The server ---

// A refusal of a later list leaves the window where it was sent from: idle. A failed one closes
// it, after the popup.
void DepositView::SendNet_Inventory() {
  if (opened_) _Idle();
  SvNetAPI::Create().item_inventory(
      Await(&DepositView::OnSuccess_Inventory, {.failure = OnFailure::Close}));
}

void DepositView::OnSuccess_Inventory(const MsgItemInventoryResponse& reply) {
  items_ = reply.items;
  item_count_ = static_cast<int>(items_.size());
  if (as_picker_) KeepVaultItems(items_);
  bags_ = reply.bags;
  unlocks_ = reply.unlock_conditions;
  // The first reply opens the window; later ones just redraw it.
  if (!opened_) OpenWindow();
  opened_ = true;
  _Rebuild();
  _Idle();
}

// A list that did not get through leaves the window idle, after the network failure popup.
void DepositView::SendNet_EquipList() {
  _Idle();
  SvNetAPI::Create().hero_equiplist(
      Await(&DepositView::OnSuccess_EquipList, {.failure = OnFailure::Resume}));
}

// A refusal is logged with what the server said, and leaves the window idle.
void DepositView::OnSuccess_EquipList(const Response<MsgHeroEquiplistResponse>& response) {
  // This handler receives the whole response, not just the reply, so it has to test for a refusal
  // before it reads any list.
  if (!response.reply) {
    engine::Log::Debug("exception");
    engine::Log::Debug("%d", response.status);
    engine::Log::Debug("%s", response.message.c_str());
    return _Idle();
  }
  const MsgHeroEquiplistResponse& reply = *response.reply;
  _TakeEquips(reply.equips);
  bags_ = reply.equip_bags;
  unlocks_ = reply.unlock_conditions;
  _Rebuild();
  _Idle();
}

void DepositView::SendNet_Sell() {
  _Idle();  // Where a refusal leaves the window.
  SvNetAPI::Create().hero_sellequip({.equip_ids = selection_}, Await(&DepositView::OnSuccess_Sell));
}

void DepositView::OnSuccess_Sell(const MsgHeroSellequipResponse& reply) {
  // Kept aside because _Rebuild sets gold_total_ to 0 before the reward window is made.
  const int gold = gold_total_;
  _TakeEquips(reply.equips);
  // The lord and the heroes are brought up to date before the rebuild, whose count label reads the
  // capacity from the lord.
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord_simple, reply.lord_simple);
  for (const MsgHero& hero : reply.heroes) SvPacketAdapter::ChangeHeroModel(hero);
  _Rebuild();
  bonus_ = std::make_unique<BonusWindow>(
      RewardLook{.kind = g_api_constants.REWARD_GOLD, .count = gold}, BonusWindow::Sparkle::No);
  state_ = State::ShowingReward;
}

void DepositView::SendNet_Protect() {
  const MsgEquip& equip = _Equips()[touched_];
  // Asks for the opposite of the present flag. The stored piece changes when the reply arrives, so
  // a refusal leaves nothing to undo.
  SvNetAPI::Create().hero_protectequip(
      {.equip_id = equip.equip_id, .is_protected = !equip.is_protected},
      Await(&DepositView::OnSuccess_Protect));
}

// Copies the new flag to the stored piece, found by its id, and touches the piece again to redraw
// cell and button. In the sale that touch also flips the mark: protecting a marked piece takes it
// out of the total, and releasing a protected one puts it in.
void DepositView::OnSuccess_Protect(const MsgHeroProtectequipResponse& reply) {
  const MsgEquip& returned = reply.equip;
  auto& list = _Equips();
  const auto stored = std::ranges::find(list, returned.equip_id, &MsgEquip::equip_id);
  if (stored != list.end()) {
    stored->is_protected = returned.is_protected;
    const int index = static_cast<int>(stored - list.begin());
    // Makes _TouchEquip treat the piece as newly touched, so that the selection or the picker's
    // choice is set again.
    touched_ = -1;
    _TouchEquip(index);
  }
  _Idle();
}
