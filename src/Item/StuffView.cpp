/*
 * Lets the player mark up to a maximum of equipment pieces or items in a scrolling list and leaves
 * the marked ids in choice_ for the caller. Materials and bags come with their data and open at
 * once; crystals, and the rock tab of an evolution, wait for the inventory from the server.
 * ProcLogic runs one step a frame according to state_, and _CreatePage redraws everything that
 * depends on the tab, the order or the lists. Only bag mode spends its choice itself, with a
 * request and a reward window before it closes.
 */
#include "Item/StuffView.h"

#include <algorithm>
#include <string>

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/ListWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Equip/EquipList.h"
#include "Network/SvNetAPI.h"
#include "messages/ItemMessages.h"

namespace {

constexpr Frame kWindowFrame{36, 0};
constexpr Frame kBonusPicture{54, 0};
constexpr ButtonFrames kSortButton{22, 2, 3};
constexpr ButtonFrames kRowButton{equip_frames::kRow.row, equip_frames::kRow.frame,
                                  equip_frames::kRow.frame};

constexpr int kListTop = 226;
constexpr int kListBottom = 112;
constexpr int kRowHeight = 240;
constexpr int kPieceRowShift = -30;
constexpr int kItemRowShift = -28;
constexpr Point kCountAt{460, 183};
constexpr Point kSortAt{575, 198};
constexpr int kSelectAbove = 65;  // Of the frame's bottom.
constexpr int kEmptyY = 500;

constexpr TextStyle kCount{.size = 25, .align = Align::Right};
constexpr TextStyle kEmpty{.size = 31, .color = palette::kRed, .align = Align::Center};
// Clear of the count at the row's right.
constexpr TextStyle kItemName{.size = 31, .color = palette::kGold, .fit = {300, 44}};
constexpr TextStyle kItemCount{.size = 25, .align = Align::Right};
// Down to the row's foot.
constexpr TextStyle kItemDesc{.size = 23, .color = palette::kBody, .box = {450, 110}};
constexpr CaptionStyle kSortCaption{.size = 21, .color = palette::kBlack, .fit = {110, 30}};

constexpr std::string_view kChaosEnchant = "CHAOS_ENCHANT";
constexpr std::string_view kBag = "BAG";
constexpr std::string_view kEvolute = "EVOLUTE_";

}  // namespace

// Keeps the order of `owned` and leaves out the target itself, other grades and pieces that a hero
// wears. For an evolution the enchant level has to be exactly 5.
std::vector<MsgEquip> StuffView::Candidates(const MsgEquip& target,
                                            const std::vector<MsgEquip>& owned, bool evolution) {
  std::vector<MsgEquip> candidates;
  std::ranges::copy_if(owned, std::back_inserter(candidates), [&](const MsgEquip& equip) {
    return equip.equip_id != target.equip_id && equip.grade == target.grade &&
           equip.hero_id.empty() && (!evolution || equip.enchant_level == 5);
  });
  return candidates;
}

// With in_stock false, items with a count of 0 stay in the list as well.
std::vector<MsgItem> StuffView::ItemsOfEffect(const std::vector<MsgItem>& items,
                                              std::string_view effect, bool in_stock) {
  std::vector<MsgItem> found;
  std::ranges::copy_if(items, std::back_inserter(found), [&](const MsgItem& item) {
    return item.type_effect == effect && (!in_stock || item.count > 0);
  });
  return found;
}

// The target and the candidates are copied, so `materials` is not needed after construction. The
// page is built before the window opens, and opened_ keeps a later inventory reply from opening it
// again.
StuffView::StuffView(engine::Node* parent, const StuffMaterials& materials, int z)
    : mode_(Mode::Materials),
      maximum_(materials.maximum),
      target_(*materials.target),
      evolution_(materials.evolution),
      pieces_(Candidates(*materials.target, *materials.owned, materials.evolution)) {
  _Init(parent, z);
  _CreatePage();
  state_ = State::Idle;
  OpenWindow();
  opened_ = true;
}

// Neither builds the page nor opens the window: both wait for OnSuccess_Inventory, and list_ is
// not set before that.
StuffView::StuffView(engine::Node* parent, const StuffCrystals& crystals, int z)
    : mode_(Mode::Crystals), maximum_(crystals.maximum) {
  _Init(parent, z);
  SendNet_Inventory();
}

// caller_items_ points to the caller's own list, which OnSuccess_Bag changes, so that list has to
// outlive the request. items_ is a filtered copy.
StuffView::StuffView(engine::Node* parent, const StuffBag& bag, int z)
    : mode_(Mode::Bag),
      items_(ItemsOfEffect(*bag.items, kBag, true)),
      caller_items_(bag.items),
      bag_(*bag.bag) {
  _Init(parent, z);
  _CreatePage();
  state_ = State::Idle;
  OpenWindow();
  opened_ = true;
}

StuffView::~StuffView() = default;

void StuffView::_Init(engine::Node* parent, int z) {
  Init(parent, kWindowFrame, z);
  CreateTitle(XeLocalizedString("DEPOSIT"));
  select_ = MakeButton(content(), {kScreenCenterX, frame_bottom() - kSelectAbove},
                       XeLocalizedString("SELECT"), window_frames::kMediumButton);
  select_->SetUnVisibleSprite(window_frames::kDisabledMediumButton);
  // The other modes have no sort button, and sort_ stays unset there.
  if (mode_ == Mode::Materials) {
    sort_ = MakeButton(content(), BelowFrameTop(kSortAt), XeLocalizedString(EquipOrderName(order_)),
                       kSortButton, kSortCaption);
  }
}

// Follows the order of marking, not of the list. An id that is no longer among items_ is skipped.
std::vector<MsgItem> StuffView::GetSelectItems() const {
  std::vector<MsgItem> chosen;
  for (const std::string& type : choice_) {
    const auto item = std::ranges::find(items_, type, &MsgItem::type);
    if (item != items_.end()) chosen.push_back(*item);
  }
  return chosen;
}

int StuffView::_RowCount() const {
  return static_cast<int>(_ShowsPieces() ? pieces_.size() : items_.size());
}

// Identifies a row by something that outlasts sorting. `row` must be below _RowCount(), since the
// index is not checked here.
std::string StuffView::_RowId(int row) const {
  return _ShowsPieces() ? pieces_[row].equip_id : items_[row].type;
}

// --- The picture ---

void StuffView::_CreatePage() {
  labels().Clear();
  _CreateTabs();
  _CreateCount();
  select_->SetVisible(!choice_.empty());
  list_ = std::make_unique<ScrollList>(content(), ListArea(kListTop, kListBottom), kRowHeight,
                                       ScrollListOptions{.speeds = kTightScrollSpeeds});
  // Rows are drawn from pieces_ or items_ by index, so a change to the shown list calls for a new
  // page.
  list_->SetRows(_RowCount(), [this](const auto& row) { _CreateRow(row); });
  if (_RowCount() > 0) return;
  const char* empty = mode_ == Mode::Crystals ? "NO_ITEM"
                      : mode_ == Mode::Bag    ? "BAG_NO_TEXT"
                                              : "STUFF_NO_TEXT";
  labels().AddLabel(XeLocalizedString(empty), BelowFrameTop({kScreenCenterX, kEmptyY}), kEmpty);
}

void StuffView::_CreateTabs() {
  tabs_.Reset(content(), frame_top(), static_cast<int>(tab_));
  if (mode_ != Mode::Materials) {
    tabs_.Add(XeLocalizedString("USE_ITEM"));
    return;
  }
  // The order of adding has to match the Tab enum, because _PollButtons casts the tab's index
  // straight to Tab.
  tabs_.Add(XeLocalizedString(target_.type_equip_slot));
  if (evolution_) tabs_.Add(XeLocalizedString("EVOLUTION_ROCK"));
}

void StuffView::_CreateCount() {
  labels().AddLabel(XeLocalizedString("EQUIP_CAN") + ":" + std::to_string(choice_.size()) + "/" +
                        std::to_string(maximum_),
                    BelowFrameTop(kCountAt), kCount);
}

void StuffView::_CreateRow(const ScrollList::Row& row) {
  if (row.index >= _RowCount()) return;
  if (_ShowsPieces()) {
    _CreatePieceRow(row, pieces_[row.index]);
  } else {
    _CreateItemRow(row, items_[row.index]);
  }
  if (std::ranges::count(choice_, _RowId(row.index)) == 0) return;
  engine::Sprite* marker = SpriteAddSprite(row.list.RowButton(row.index)->GetSprite(),
                                           window_file(), equip_frames::kMarker, {0, 0});
  // Only the row toggled last grows from 0.9 to full size; other marked rows get their marker
  // without motion.
  if (row.index == toggled_) SpriteSetScaleTo(marker, 0.9f, 1.0f, {.duration = 0.1f});
}

void StuffView::_CreatePieceRow(const ScrollList::Row& row, const MsgEquip& equip) {
  const Point at{frame().width / 2 + kPieceRowShift, kRowHeight / 2};
  engine::Sprite* plate = row.AddButton(window_file(), kRowButton, at).GetSprite();
  CreateEquipList(equip, plate, nullptr, -frame().width / 2 + kPieceRowShift, EquipPrice::Shown,
                  EquipOptions::OneALine);
}

void StuffView::_CreateItemRow(const ScrollList::Row& row, const MsgItem& item) {
  // Places on the plate count from its centre, so subtracting half the frame's width turns an x
  // from the left into one from the centre: in a frame 640 wide, 104 becomes -216.
  const int half = frame().width / 2;
  const Point at{half + kItemRowShift, kRowHeight / 2};
  engine::Sprite* plate = row.AddButton(window_file(), kRowButton, at).GetSprite();
  SpriteAddSprite(plate, CreateItemIcon(item.type), {104 - half, -30});
  SpriteAddSvLabeTTF(plate, item.name, {192 - half, -75}, kItemName);
  SpriteAddText(plate, XeLocalizedString("HOLD") + ": " + std::to_string(item.count),
                {half - 56, -75}, kItemCount);
  SpriteAddText(plate, item.desc, {192 - half, -20}, kItemDesc);
}

// --- Input ---

int StuffView::ProcLogic() {
  // Nothing is polled while the window is in transition. The result turns nonzero once it has
  // closed.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollButtons(); break;
    case State::Sorting:
      if (const auto list = PollDialog(sort_list_)) _AfterSortList(*list);
      break;
    case State::ConfirmingBag:
      if (const auto question = PollDialog(question_)) {
        // Idle comes first, so that a refusal returns to the list with the choice intact.
        state_ = State::Idle;
        if (question->confirmed()) SendNet_Bag();
      }
      break;
    case State::ShowingReward:
      if (PollDialog(bonus_)) CloseWindow();
      break;
  }
  return 0;
}

void StuffView::_PollButtons() {
  if (TouchExit()) {
    // An empty choice tells the caller that nothing was selected.
    choice_.clear();
    return;
  }
  if (const auto tab = tabs_.Poll()) {
    _ChangeTab(static_cast<Tab>(*tab));
  } else if (Clicked(sort_)) {
    _OpenSortList();
  } else if (select_->Clicked()) {
    _Select();
  } else if (const auto click = list_->Poll()) {
    _Toggle(click->row);
  }
}

void StuffView::_Toggle(int row) {
  const std::string id = _RowId(row);
  // A marked row can be unmarked even at the maximum; only a new mark beyond it is refused. With a
  // maximum of 5, the sixth mark brings the warning and changes nothing.
  if (const auto chosen = std::ranges::find(choice_, id); chosen != choice_.end()) {
    choice_.erase(chosen);
  } else if (std::ssize(choice_) < maximum_) {
    choice_.push_back(id);
  } else {
    return CreateWarningWindow(StringFormat(XeLocalizedString("STUFF_OVER"), maximum_));
  }
  // Set before the rebuild, because _CreateRow reads it to choose the row to animate. Rebuilding
  // the one row leaves the rest of the list as it is.
  toggled_ = row;
  list_->RebuildRow(row);
  select_->SetVisible(!choice_.empty());
  labels().Clear();
  _CreateCount();
}

void StuffView::_ChangeTab(Tab tab) {
  tab_ = tab;
  // The ids belong to the list of the tab being left. For rocks the new page is built only when
  // the inventory arrives.
  choice_.clear();
  if (tab == Tab::Rocks) return SendNet_Inventory();
  _CreatePage();
}

void StuffView::_OpenSortList() {
  sort_list_ = CreateEquipSortList(order_);
  state_ = State::Sorting;
}

void StuffView::_AfterSortList(const ListWindow& list) {
  state_ = State::Idle;
  if (list.selected() == ListWindow::kCancelled || !_ShowsPieces()) return;
  // The position in the sort list is used directly as an EquipOrder, so the two have to keep the
  // same order. Marks survive the sorting because choice_ holds ids, not rows.
  order_ = static_cast<EquipOrder>(list.selected());
  switch (order_) {
    case EquipOrder::Newest: std::sort(pieces_.begin(), pieces_.end(), EQUIP_COMP_CREATE()); break;
    case EquipOrder::Grade: std::sort(pieces_.begin(), pieces_.end(), EQUIP_COMP_GRADE()); break;
    case EquipOrder::NeedLevel:
      std::sort(pieces_.begin(), pieces_.end(), EQUIP_COMP_NEEDHEROLV());
      break;
  }
  sort_->SetString(XeLocalizedString(EquipOrderName(order_)));
  _CreatePage();
}

void StuffView::_Select() {
  if (mode_ != Mode::Bag) return CloseWindow();
  // A slot that holds no bag is filled without asking; replacing one needs a confirmation first.
  // The choice cannot change meanwhile, since only _PollButtons leads to changes in it.
  if (bag_.item_type.empty()) return SendNet_Bag();
  question_ =
      CreateSelectWindow(XeLocalizedString("CONFIRM"), XeLocalizedString("BAG_EQUIP_CONFIRM"));
  state_ = State::ConfirmingBag;
}

// --- The server ---

// A refused list ends the window, the rock tab's too, with an empty choice.
void StuffView::SendNet_Inventory() {
  SvNetAPI::Create().item_inventory(
      Await(&StuffView::OnSuccess_Inventory, {.refusal = OnRefusal::Close}));
}

void StuffView::OnSuccess_Inventory(const MsgItemInventoryResponse& reply) {
  // Only crystals and the rock tab get here. For rocks the effect carries the target's grade, so a
  // grade of "A" looks for "EVOLUTE_A".
  const std::string effect =
      mode_ == Mode::Crystals ? std::string(kChaosEnchant) : std::string(kEvolute) + target_.grade;
  items_ = ItemsOfEffect(reply.items, effect, false);
  _CreatePage();
  if (!opened_) OpenWindow();
  opened_ = true;
  // Set only after _CreatePage has made list_, which _PollButtons uses in the idle state.
  state_ = State::Idle;
}

void StuffView::SendNet_Bag() {
  // A row's id is the item's type in this mode, and that is what goes out as item_id. front()
  // needs a choice, which holds because the select button is shown only when there is one.
  SvNetAPI::Create().item_bag({.item_id = choice_.front(), .bag_slot = bag_.slot_id},
                              Await(&StuffView::OnSuccess_Bag));
}

void StuffView::OnSuccess_Bag(const MsgItemBagResponse& reply) {
  // Takes the used bag off the caller's own list, so that its count is right without a new
  // inventory request. If the type is not found there, the count is left alone.
  const auto used = std::ranges::find(*caller_items_, choice_.front(), &MsgItem::type);
  if (used != caller_items_->end()) --used->count;
  bags_ = reply.bags;
  Game().lord().equip_count_max = reply.new_max_equip;
  changed_ = true;
  bonus_ = std::make_unique<BonusWindow>(
      BonusPicture{.file = window_file(), .frame = kBonusPicture},
      StringFormat(XeLocalizedString("EXPAND_BAG_USE"), reply.old_max_equip, reply.new_max_equip));
  // The window closes once the reward has been dismissed.
  state_ = State::ShowingReward;
}
