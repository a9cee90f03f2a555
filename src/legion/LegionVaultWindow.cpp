/*
 * Shows the vault's entries and lets the player store, take, sort and change permissions.
 * ProcLogic runs a state machine: in Idle it reads buttons and rows, and a choice opens a dialog
 * with a state of its own; the dialog's result leads to a request, another dialog or back to Idle.
 * Replies bring a whole new list, which _TakeItems sorts and draws afresh. The chosen row and the
 * row whose permission is changing are indices into that list, so they are reset whenever it is
 * replaced.
 */
#include "legion/LegionVaultWindow.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/Timer.h"
#include "Common/Windows/ListWindow.h"
#include "Common/Windows/SelectCountWindow.h"
#include "Common/Windows/SelectWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Item/DepositView.h"
#include "Network/SvNetAPI.h"
#include "animation/CommonAniFiles.h"
#include "animation/DesignSpace.h"
#include "animation/SpriteFunctions.h"
#include "engine/actions/Actions.h"
#include "legion/LegionVaultLogWindow.h"
#include "messages/Constants.h"
#include "messages/LegionMessages.h"

namespace {

// Of the common window file: the vault takes the whole screen.
constexpr Frame kWindowFrame = window_frames::kDim;
constexpr Frame kIconRing{76, 3};
constexpr Frame kHelpFrame{11, 14};
constexpr ButtonFrames kBottomButton{75, 7, 8};
constexpr Frame kDisabledBottomButton{75, 9};
constexpr ButtonFrames kSortButton{22, 2, 3};
constexpr ButtonFrames kPermissionButton{22, 20, 14};
// Of the menu file.
constexpr ButtonFrames kHelpButton{32, 0, 1};
// Of the legion file.
constexpr Frame kRowPlate{15, 3};
constexpr Frame kStoreIcon{38, 2};
constexpr Frame kTakeIcon{38, 1};
constexpr Frame kSelectionMark{38, 5};  // The plate's outline.

constexpr char kBackground[] = "HeroEvent/BGI_WAREHOUSE.jpg";
constexpr int kRowHeight = 136;
constexpr int kListTop = 150;    // From the frame's top.
constexpr int kListBelow = 142;  // From the list's end to the frame's bottom.
constexpr int kButtonsAbove = 65;
constexpr int kButtonStep = 180;
constexpr Point kIconOffset{-71, 0};  // Of the middle of its icon's left edge, from a button's.
constexpr Point kTitleAt{kScreenCenterX, 45};
constexpr Point kHelpAt{43, 43};
constexpr float kHelpScale = 1.3f;
constexpr Point kSortAt{-100, 115};  // x from the frame's right.
constexpr Point kCountAt{520, 115};
// Lets _Select find the mark again among the children of a rebuilt row.
constexpr int kSelectionTag = 3001;

// Measured from a row's top-left corner, in a list as wide as the screen. The plate is placed by
// its top-left corner and the icon by its bottom-left one.
constexpr Point kRowPlateAt{10, 12};
constexpr Size kRowPlateSize{584, 128};
// Makes the plate about 630 by 115, so it runs from x 10 to 640 and its middle lies near 325, 70.
constexpr Scale kRowPlateScale{1.08f, 0.9f};
constexpr Point kItemIconAt{43, 117};
constexpr float kItemIconScale = 0.95f;
constexpr float kIconRingScale = 0.9f;
constexpr Point kNameAt{160, 28};
constexpr Point kCountInRowAt{160, 78};
constexpr Point kPermissionAt{585, 72};
constexpr Point kPermissionTextAt{550, 72};  // Kept on the plate, which ends at 640.
// The mark of the chosen row, on the plate's middle, grows to its size.
constexpr Point kSelectionAt{325, 70};
constexpr float kSelectionFrom = 0.9f;
constexpr float kSelectionGrowth = 0.1f;
// The action that a row's permission button reports; _OnRow treats other actions as a choice of
// the row.
constexpr int kPermissionAction = 1;

constexpr int kListTopOffset = 170;      // Of the choice lists' first row.
constexpr int kPermissionListTop = 145;  // Four rows above the OK button.
constexpr int kListRowHeight = 80;       // Of the list window's row frames.

constexpr TextStyle kName{.size = 31, .fit = {250, 50}};
constexpr TextStyle kCount{.size = 31, .fit = {100, 50}};
constexpr TextStyle kPermission{
    .size = 31, .align = Align::Center, .valign = VAlign::Center, .fit = {160, 50}};
constexpr TextStyle kStoreCount{.size = 31, .align = Align::Right, .valign = VAlign::Center};
constexpr TextStyle kHelpText{.size = 32, .color = palette::kWhite, .align = Align::Center};
constexpr int kHelpMargin = 60;
constexpr TextStyle kEmpty{.size = 25, .color = palette::kRed, .align = Align::Center};
constexpr CaptionStyle kBottomCaption{.size = 25, .offset = {20, 0}, .fit = {80, 60}};
constexpr CaptionStyle kSortCaption{.size = 21, .color = palette::kBlack, .fit = {120, 40}};
constexpr CaptionStyle kPermissionCaption{.size = 21, .color = palette::kBlack, .fit = {130, 40}};

// Both arrays are indexed by VaultOrder, so a new order needs an entry in each, at the place of
// its value.
constexpr const char* kSortNames[kVaultOrders] = {"SORTNAME_11", "SORTNAME_12", "SORTNAME_13"};
constexpr const char* kSortTexts[kVaultOrders] = {"SORTTEXT_11", "SORTTEXT_12", "SORTTEXT_13"};

// A refused list ends the window; a failed call of any of them ends it after the standard popup.
constexpr AwaitOptions kList{.refusal = OnRefusal::Close, .failure = OnFailure::Close};
// Names no refusal, which leaves that case to the default of AwaitOptions.
constexpr AwaitOptions kChange{.failure = OnFailure::Close};

}  // namespace

LegionVaultWindow::LegionVaultWindow(engine::Node* parent, int z) {
  // The list, the take button and the timer must exist before the reply arrives, as its handler
  // changes all three; so the request goes last.
  Init(parent, kWindowFrame, z, {.exit_offset = {-42, 42}, .whole_screen = true});
  InitView();
  SendNet();
}

LegionVaultWindow::~LegionVaultWindow() = default;

const std::vector<MsgVaultPermission>& LegionVaultWindow::_Levels() const {
  // The levels come from the game's settings and not from the vault's replies. They are read at
  // each use, which is why an index chosen in a dialog is checked against them again.
  return Game().setting().vault_permissions;
}

// ---- The picture ----

void LegionVaultWindow::InitView() {
  // Higher than a window's title, in the band above the list.
  CreateTitle(XeLocalizedString("LEGION_VAULT"))->SetPosition(ToEngine(kTitleAt));
  help_ = std::make_unique<CommonBtnText>(content(), menu_file(), kHelpButton, InFrame(kHelpAt));
  help_->SetScale(kHelpScale);
  AniSprite& background = sprites().AddSprite(
      content(), SvPathGetter::Get()->GetFullPath(kBackground), InFrame({0, kListTop}), {.z = 1});
  // What remains of the frame between the band at the top and the buttons; the background and the
  // list share it.
  const int list_height = frame().height - kListTop - kListBelow;
  // Without a loaded picture there is no size to work with, and the list stands without the
  // fitting.
  if (engine::Sprite* picture = background.GetSprite()) {
    // Centred by its own width: a picture 40 wider than the screen starts at -20 and loses 20 on
    // either side.
    background.SetPosX((kScreenWidth - static_cast<int>(picture->GetContentSize().width)) / 2);
    // Stretched in height alone, to end where the list ends.
    picture->SetScaleY(static_cast<float>(list_height) / picture->GetContentSize().height);
  }
  list_ = std::make_unique<ScrollList>(content(),
                                       Rect{0, frame_top() + kListTop, kScreenWidth, list_height},
                                       kRowHeight, ScrollListOptions{.z = 2});

  const int y = frame_bottom() - kButtonsAbove;
  // One maker for the three buttons, so their height, frames and captions stay alike.
  const auto bottom = [&](int x, const char* caption) {
    Button button =
        MakeButton(content(), {x, y}, XeLocalizedString(caption), kBottomButton, kBottomCaption);
    button->SetUnVisibleSprite(kDisabledBottomButton,
                               {.size = 25, .color = palette::kBlack, .offset = {20, 0}});
    return button;
  };
  store_ = bottom(kScreenCenterX - kButtonStep, "STORE");
  take_ = bottom(kScreenCenterX, "TAKE");
  log_ = bottom(kScreenCenterX + kButtonStep, "LOG");
  AniFileData* legion_file = GetAniFile(AniFile::LegionCommon);
  // The icons are sprites of their own beside the buttons, above them by z. The captions are moved
  // 20 to the right, away from the icon.
  sprites().AddSprite(content(), legion_file, kStoreIcon,
                      Point(kScreenCenterX - kButtonStep, y) + kIconOffset, {.z = 12});
  sprites().AddSprite(content(), legion_file, kTakeIcon, Point(kScreenCenterX, y) + kIconOffset,
                      {.z = 12});
  // Stays hidden until a row is chosen that this member may take.
  take_->SetVisible(false);
  // ProcLogic runs the timer at each poll, even before the first reply, so it has to exist from
  // the start; 0 means no wait.
  take_wait_ = std::make_unique<Timer>(0);
}

// Clears what belongs to the old list. It has to run before CreateVault: a selected_ left over
// would put the mark on whichever entry now has that index.
void LegionVaultWindow::InitData() {
  list_->Clear();
  labels().Clear();
  empty_label_.reset();
  take_->SetVisible(false);
  selected_ = -1;
  permission_row_ = -1;
}

void LegionVaultWindow::CreateVault() {
  // Made anew with each list, because its caption names the current order.
  sort_ = MakeButton(content(), {frame().right() + kSortAt.x, frame_top() + kSortAt.y},
                     XeLocalizedString(kSortNames[static_cast<int>(order_)]), kSortButton,
                     kSortCaption);
  _CreateCountLabel();
  // An empty vault gets a text in the middle of the frame as well as a list of no rows.
  if (items_.empty()) {
    empty_label_ = CreateLabelEx(content(), XeLocalizedString("LEGION_VAULT_EMPTY"),
                                 BelowFrameTop({kScreenCenterX, frame().height / 2}), kEmpty);
  }
  list_->SetRows(static_cast<int>(items_.size()),
                 [this](const ScrollList::Row& row) { CreateItem(row); });
  RefreshOwnLists();
}

void LegionVaultWindow::_CreateCountLabel() {
  // Used entries over slots: 12 entries in a vault of 50 slots end in "12/50".
  const std::string text = StringFormat("%s  %d/%d", XeLocalizedString("STORE_COUNT"),
                                        static_cast<int>(items_.size()), slot_count_);
  count_label_ = CreateSvLabelEx(content(), text, InFrame(kCountAt), kStoreCount);
}

void LegionVaultWindow::CreateItem(const ScrollList::Row& row) {
  // A row beyond the entries is left blank.
  if (row.index >= std::ssize(items_)) return;
  const MsgVaultItem& item = items_[row.index];
  const MsgReward& reward = item.item;
  engine::Sprite* plate = row.AddFrame(GetAniFile(AniFile::LegionCommon), kRowPlate, kRowPlateAt);
  plate->SetScale(kRowPlateScale.x, kRowPlateScale.y);
  _CreatePermission(row, item);  // Its button comes first, to win a tap over the row's.
  // The tap area follows the scaled plate, cut to whole numbers: 584 x 1.08 gives 630 and 128 x
  // 0.9 gives 115.
  row.AddTapArea({kRowPlateAt.x, kRowPlateAt.y,
                  static_cast<int>(kRowPlateSize.width * kRowPlateScale.x),
                  static_cast<int>(kRowPlateSize.height * kRowPlateScale.y)});
  // Equipment is drawn from its kind, level and grade, with unique and chaos pieces sharing one
  // special flag; other entries need just their id.
  const auto icon = IsVaultEquipment(item)
                        ? CreateEquipIcon({.kind = reward.id,
                                           .level = reward.level,
                                           .grade = reward.grade,
                                           .special = reward.is_unique || reward.is_chaos})
                        : CreateItemIcon(reward.id);
  // The ring is placed round this point. Without an icon it falls back to the icon's corner.
  Point icon_middle = kItemIconAt;
  if (icon) {
    icon->SetScale(kItemIconScale);
    icon->SetAnchor({0, 0});
    SpriteAddSprite(row.sprite, icon, kItemIconAt, 2);
    const engine::Size size = icon->GetContentSize();
    // The icon hangs by its bottom-left corner and y grows downwards, so its middle is half the
    // scaled size to the right and up. An icon of 100 by 100 gives 47 each way: 90, 70.
    icon_middle = icon_middle + Point(static_cast<int>(size.width * kItemIconScale / 2),
                                      -static_cast<int>(size.height * kItemIconScale / 2));
  }
  // Behind the icon, round it.
  SpriteAddSprite(row.sprite, window_file(), kIconRing, icon_middle,
                  {.z = 1, .scale = {kIconRingScale}});
  SpriteAddSvLabeTTF(row.sprite, reward.name, kNameAt, kName);
  SpriteAddSvLabeTTF(row.sprite, StringFormat("%d", reward.value), kCountInRowAt, kCount);
  // The mark is part of the row's picture, so moving it means rebuilding the rows concerned.
  if (row.index == selected_) {
    engine::Sprite* mark = SpriteAddSprite(row.sprite, GetAniFile(AniFile::LegionCommon),
                                           kSelectionMark, kSelectionAt, {.z = 4});
    mark->SetTag(kSelectionTag);
  }
}

void LegionVaultWindow::_CreatePermission(const ScrollList::Row& row, const MsgVaultItem& item) {
  const MsgVaultPermission* level = FindVaultPermission(_Levels(), item.permission_id);
  // A level that is not in the settings leaves the name empty; the row is still drawn.
  const std::string name = level ? level->name : "";
  // The owner gets a button to change the level; others see its name, in red if their grade may
  // not take the entry.
  if (item.is_mine) {
    row.AddButton(window_file(), kPermissionButton, kPermissionAt, kPermissionAction)
        .SetText(name, kPermissionCaption);
    return;
  }
  const bool allowed = CheckPermission(_Levels(), member_grade_, item);
  SpriteAddSvLabeTTF(row.sprite, name, kPermissionTextAt,
                     kPermission.Colored(allowed ? palette::kWhite : palette::kRed));
}

void LegionVaultWindow::_Select(int row) {
  // Set before any row is rebuilt, because CreateItem compares with selected_: the old row then
  // loses its mark and the new one gains it.
  const int old = std::exchange(selected_, row);
  // Skips the start value -1, and a second tap on the same row, which is rebuilt just once below.
  if (old >= 0 && old != row) list_->RebuildRow(old);
  list_->RebuildRow(row);
  // Without a sprite for the row or a mark in it, the growth is left out and the choice still
  // counts.
  if (engine::Sprite* sprite = list_->RowSprite(row)) {
    if (engine::Node* mark = sprite->GetChildByTag(kSelectionTag)) {
      mark->SetScale(kSelectionFrom);
      mark->Run(engine::ScaleTo(kSelectionGrowth, 1.0f));
    }
  }
  const MsgVaultItem& item = items_[row];
  // Owners may take their own entries back whatever the level says.
  take_->SetVisible(item.is_mine || CheckPermission(_Levels(), member_grade_, item));
}

// The way in for each new list. Sorting comes before drawing, as row numbers are positions in the
// sorted items_; in the server's order the list stays as it came.
void LegionVaultWindow::_TakeItems(std::vector<MsgVaultItem> items) {
  items_ = std::move(items);
  SortVault(items_, order_);
  InitData();
  CreateVault();
}

void LegionVaultWindow::_PauseOwnLists(bool paused) {
  // May be called before InitView has made the list.
  if (list_) list_->SetTouchEnabled(!paused);
}

// ---- Input ----

int LegionVaultWindow::ProcLogic() {
  // Ahead of the transition check, so the wait for the next take is also kept up during
  // transitions and while a dialog stands.
  take_wait_->Proc();
  if (ProcTransition()) return IsClosed();
  // The list window and the count window each serve two states; state_ decides which handler gets
  // the result.
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::Sorting:
      if (const auto list = PollDialog(list_window_)) _AfterSortList(*list);
      break;
    case State::ChangingPermission:
      if (const auto list = PollDialog(list_window_)) _AfterPermissionList(*list);
      break;
    case State::ShowingHelp:
      if (PollDialog(help_window_)) state_ = State::Idle;
      break;
    case State::Picking:
      if (const auto picker = PollDialog(picker_)) _AfterPicker(*picker);
      break;
    case State::ShowingLog:
      if (PollDialog(log_window_)) state_ = State::Idle;
      break;
    case State::CountingTake:
      if (const auto count = PollDialog(count_window_)) _AfterTakeCount(*count);
      break;
    case State::CountingStore:
      if (const auto count = PollDialog(count_window_)) _AfterStoreCount(*count);
      break;
  }
  return 0;
}

// Handles at most one input per poll, the exit before all others, so two dialogs cannot open at
// once.
void LegionVaultWindow::_PollIdle() {
  if (TouchExit()) return;
  if (Clicked(store_)) return _Store();
  if (Clicked(take_)) return _Take();
  if (Clicked(log_)) {
    // One z above this window, to lie over it.
    log_window_ = std::make_unique<LegionVaultLogWindow>(parent(), z_order() + 1);
    state_ = State::ShowingLog;
  } else if (Clicked(help_)) {
    _OpenHelp();
  } else if (Clicked(sort_)) {
    _OpenSortList();
  } else if (const auto click = list_->Poll()) {
    _OnRow(click->row, click->action);
  }
}

void LegionVaultWindow::_OpenHelp() {
  help_window_ = std::make_unique<SelectWindow>(
      SelectOptions{.title = XeLocalizedString("NOTICE"), .frame = kHelpFrame});
  help_window_->HideButtons();
  help_window_->AddLabelCenter(XeLocalizedString("LEGION_VAULT_HELP"), kHelpMargin, kHelpText);
  state_ = State::ShowingHelp;
}

void LegionVaultWindow::_OnRow(int row, int action) {
  // Keeps a row past the end of the entries from being chosen or opened.
  if (row >= std::ssize(items_)) return;
  if (action == kPermissionAction) return _OpenPermissions(row);
  _Select(row);
}

void LegionVaultWindow::_OpenSortList() {
  list_window_ = std::make_unique<ListWindow>(kVaultOrders, XeLocalizedString("SORT_ORDER"),
                                              static_cast<int>(order_));
  list_window_->SetBaseData(kListTopOffset, kListRowHeight);
  // The value given to each line is the order's number, which _AfterSortList casts back to
  // VaultOrder.
  for (int order = 0; order < kVaultOrders; ++order) {
    list_window_->AddList(XeLocalizedString(kSortTexts[order]), order);
  }
  state_ = State::Sorting;
}

void LegionVaultWindow::_OpenPermissions(int row) {
  // Kept while the list stands: the answer names just a level, and the request also needs the
  // entry.
  permission_row_ = row;
  const std::vector<MsgVaultPermission>& levels = _Levels();
  // A level that is not found gives the end, so with four levels the index is 4, which matches
  // none of the lines added below.
  const auto current =
      std::ranges::find(levels, items_[row].permission_id, &MsgVaultPermission::id);
  list_window_ = std::make_unique<ListWindow>(static_cast<int>(levels.size()),
                                              XeLocalizedString("CHANGE_PERMISSION"),
                                              static_cast<int>(current - levels.begin()));
  list_window_->SetBaseData(kPermissionListTop, kListRowHeight);
  for (int index = 0; index < std::ssize(levels); ++index) {
    list_window_->AddList(levels[index].name, index);
  }
  state_ = State::ChangingPermission;
}

void LegionVaultWindow::_AfterSortList(const ListWindow& list) {
  // Back to Idle first, so that each early return below leaves the window ready for input.
  state_ = State::Idle;
  const int chosen = list.selected();
  // Cancelling or choosing the current order costs no request.
  if (chosen == ListWindow::kCancelled || chosen == static_cast<int>(order_)) return;
  order_ = static_cast<VaultOrder>(chosen);
  // Asks for the list again, since sorting items_ has lost the server's order. order_ is already
  // set, and the reply is sorted by it.
  SendNet();
}

void LegionVaultWindow::_AfterPermissionList(const ListWindow& list) {
  state_ = State::Idle;
  const int chosen = list.selected();
  const std::vector<MsgVaultPermission>& levels = _Levels();
  // Results outside the levels, and a row that has been reset to -1, end here; the indexing below
  // relies on it.
  if (chosen < 0 || chosen >= std::ssize(levels) || permission_row_ < 0) return;
  // The entry already has this level, so nothing is sent.
  if (levels[chosen].id == items_[permission_row_].permission_id) return;
  SendNet_Permission(levels[chosen].id);
}

void LegionVaultWindow::_Store() {
  picker_ = std::make_unique<DepositView>(parent(), z_order() + 1, /*as_picker=*/true);
  state_ = State::Picking;
}

void LegionVaultWindow::_AfterPicker(const DepositView& picker) {
  // Kept as a member because the count window, the request and the message after it still need the
  // entry.
  picked_ = picker.GetSelected();
  state_ = State::Idle;
  // An id means equipment, which is sent at once without a count. With no id, a type means a
  // stack, whose count is asked for; with neither, nothing was picked.
  if (!picked_.id.empty()) return SendNet_Give();
  if (picked_.type_reward.empty()) return;
  count_window_ = std::make_unique<SelectCountWindow>(
      parent(), z_order() + 1,
      CountOptions{.title = XeLocalizedString("SEL_STORE_COUNT"),
                   .message = picked_.name,
                   .maximum = picked_.value});
  state_ = State::CountingStore;
}

void LegionVaultWindow::_AfterStoreCount(const SelectCountWindow& count) {
  if (!count.confirmed()) return _Store();  // Back to the storage, to pick another.
  state_ = State::Idle;
  // The chosen count replaces the stack's: with 30 in store and 5 chosen, both the request and the
  // message say 5.
  picked_.value = count.count();
  SendNet_Give();
}

void LegionVaultWindow::_Take() {
  if (selected_ < 0 || selected_ >= std::ssize(items_)) return;
  // While the wait lasts a take ends in a message with the time left, and no request goes out.
  if (const int wait = take_wait_->GetTime(); wait > 0) {
    return CreateWarningWindow(StringFormat(XeLocalizedString("SECOND_LATER"), wait));
  }
  const MsgVaultItem& item = items_[selected_];
  // Equipment goes as a single piece, so no count is asked.
  if (IsVaultEquipment(item)) return SendNet_Take(1);
  count_window_ =
      std::make_unique<SelectCountWindow>(parent(), z_order() + 1,
                                          CountOptions{.title = XeLocalizedString("SEL_TAKE_COUNT"),
                                                       .message = item.item.name,
                                                       .maximum = item.item.value});
  // The selection stays as it is while the count window stands; SendNet_Take reads it afterwards.
  state_ = State::CountingTake;
}

void LegionVaultWindow::_AfterTakeCount(const SelectCountWindow& count) {
  state_ = State::Idle;
  if (count.confirmed()) SendNet_Take(count.count());
}

// ---- The server ----

void LegionVaultWindow::SendNet() {
  SvNetAPI::Create().legion_vaultindex(Await(&LegionVaultWindow::OnSuccess_ItemList, kList));
}

void LegionVaultWindow::OnSuccess_ItemList(const MsgLegionVaultindexResponse& reply) {
  // The grade and the slot count are set before _TakeItems, because the rows are coloured by the
  // one and the count label shows the other.
  member_grade_ = reply.member_grade;
  slot_count_ = reply.slot_count;
  take_wait_->SetTime(reply.take_available_in);
  _TakeItems(reply.items);
  // Comes last, so the window opens with its rows in place.
  OpenWindow();
}

void LegionVaultWindow::SendNet_Give() {
  // The same test as in _AfterPicker. Equipment goes by its own id with a count of 1, a stack by
  // its type with the count chosen.
  const bool equipment = !picked_.id.empty();
  SvNetAPI::Create().legion_vaultgive(
      {.item_type = equipment ? g_api_constants.REWARD_EQUIP : g_api_constants.REWARD_ITEM,
       .item_id = equipment ? picked_.id : picked_.type_reward,
       .item_count = equipment ? 1 : picked_.value},
      Await(&LegionVaultWindow::OnSuccess_Give, kChange));
}

void LegionVaultWindow::OnSuccess_Give(const MsgLegionVaultgiveResponse& reply) {
  // Just the list is taken over here; the grade and the slot count stay as the last full list gave
  // them.
  _TakeItems(reply.items);
  // picked_ still holds what was sent, so the message can name it.
  CreateWarningWindow(
      StringFormat(XeLocalizedString("LEGION_VAULT_GIVE"), picked_.name, picked_.value));
}

void LegionVaultWindow::SendNet_Take(int count) {
  // Names the entry by its id, as its position here can differ from the server's once the list is
  // sorted. selected_ must be a valid row, which _Take has checked.
  SvNetAPI::Create().legion_vaulttake({.vault_id = items_[selected_].id, .count = count},
                                      Await(&LegionVaultWindow::OnSuccess_Take, kChange));
}

void LegionVaultWindow::OnSuccess_Take(const MsgLegionVaulttakeResponse& reply) {
  const MsgRewardGain& gain = reply.reward_gain;
  // A stack's name stands in the gain itself, that of other gains in its equipment.
  const std::string& name =
      gain.type_reward == g_api_constants.REWARD_ITEM ? gain.reward_name : gain.equip.name;
  // The reply starts the wait anew, and the next take is measured against it.
  take_wait_->SetTime(reply.take_available_in);
  _TakeItems(reply.items);
  CreateWarningWindow(StringFormat(XeLocalizedString("LEGION_VAULT_TAKE"), name, gain.amount));
}

void LegionVaultWindow::SendNet_Permission(const std::string& permission_id) {
  SvNetAPI::Create().legion_vaultsetpermission(
      {.vault_id = items_[permission_row_].id, .permission_id = permission_id},
      Await(&LegionVaultWindow::OnSuccess_Permission, kChange));
}

void LegionVaultWindow::OnSuccess_Permission(const MsgLegionVaultsetpermissionResponse& reply) {
  // The new list shows the changed level and drops the selection, so the take button is hidden
  // until a row is chosen again.
  _TakeItems(reply.items);
  CreateWarningWindow(XeLocalizedString("CHANGED_PERMISSION"));
}
