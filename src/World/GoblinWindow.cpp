/*
 * Lets the player deal with a goblin on three tabs: exchanges, dismantling of equipment, and a
 * supply paid for in gold. SendNet serves the current tab, fetching its list if that is empty and
 * otherwise drawing from what is kept; either way InitData clears the old picture and CreateView
 * builds the new one. A tap on a row or on the supply button raises a question, and state_
 * remembers which. A confirmed question ends in _Deal, which stores the parameters and closes the
 * window without sending them.
 */
#include "World/GoblinWindow.h"

#include <algorithm>
#include <cstdlib>

#include "City/TradeRows.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/SimpleNumber.h"
#include "Common/Windows/ListWindow.h"
#include "Common/Windows/SelectWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Network/SvNetAPI.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "messages/Constants.h"

namespace {

// Of the window file and the menu file.
constexpr Frame kWindowFrame{17, 6};
constexpr Frame kExchangePage{98, 0};
constexpr Frame kDismantlePage{98, 1};
constexpr Frame kSupplyPanel{36, 1};
constexpr ButtonFrames kSupplyButton{12, 0, 1};
constexpr Frame kGold{0, 4};
constexpr DigitStyle kPriceDigits{.zero = {27, 0}, .step = 18, .z = 10};  // Over the face.
constexpr char kPortrait[] = "Common/pic_goblin.png";

// Measured from the frame's top, across the screen.
constexpr Point kCountAt{460, 195};
// Lower than the dismantling list by 266, since the goblin's picture and talk stand above the
// exchanges and not above the equipment.
constexpr int kExchangeListTop = 492;
constexpr int kDismantleListTop = 226;
constexpr int kListBottom = 54;
constexpr int kSupplyTitleY = 470;
constexpr int kSupplyPanelY = 542;
constexpr int kSupplyButtonY = 562;
constexpr Point kGoldOnButton{-70, -20};  // From the supply button's middle; the icon hangs.
constexpr Point kPriceOnButton{0, 0};

constexpr int kTalkLines = 8;
constexpr Point kExitOffset{-93, 96};  // From the frame's top-right corner.

constexpr TextStyle kCount{.size = 25, .align = Align::Right, .fit = {420, 50}};
constexpr TextStyle kNote{.size = 25, .color = palette::kBody, .align = Align::Center};
constexpr TextStyle kSupplyTitle{.size = 31, .color = palette::kOrange, .align = Align::Center};
// In the order of Tab's values: CreateTabBtn passes tab_ as an index into this row, and _PollIdle
// casts the tapped index back.
constexpr const char* kTabs[] = {"GOBLIN_TAB1", "GOBLIN_TAB2", "GOBLIN_TAB3"};

// The exchanges open the window: without them it ends. A failed transfer shows the standard
// popup first.
constexpr AwaitOptions kExchanges{.refusal = OnRefusal::Close, .failure = OnFailure::Close};

// Looks in the goblin's own table. Keys such as NO_DEPOSIT and NO_GOLD are looked up without a
// table, so the two ways of asking are not interchangeable.
std::string GoblinText(std::string_view key) { return XeLocalizedString(key, text_table::kGoblin); }

}  // namespace

GoblinWindow::GoblinWindow(engine::Node* parent, std::string dungeon_id, int position, int z)
    : dungeon_id_(std::move(dungeon_id)), position_(position) {
  Init(parent, kWindowFrame, z, {.exit_offset = kExitOffset, .outside_taps = false});
  CreateTitle(GoblinText("GOBLIN_PEDDIER"));
  SendNet();
}

GoblinWindow::~GoblinWindow() = default;

// ---- Requests ----

// A list is asked for once, while it is empty; the equipment kept is sorted again.
void GoblinWindow::SendNet() {
  if (tab_ == Tab::Exchange && trades_.empty()) {
    return SvNetAPI::Create().land_dungeontradelist(
        {.dungeon_id = dungeon_id_, .position = position_},
        Await(&GoblinWindow::OnSuccess_ItemList, kExchanges));
  }
  // An empty list cannot be told from one not yet fetched, so after an empty reply, a refusal or a
  // failure, coming back to this tab asks again.
  if (tab_ == Tab::Dismantle && dismantles_.empty()) {
    return SvNetAPI::Create().land_dungeondismantlelist(requests().Await(
        this, &GoblinWindow::OnSuccess_EquipList, &GoblinWindow::OnRefused, &GoblinWindow::OnFail));
  }
  // The supply tab comes straight here, as it has no list to fetch.
  if (tab_ == Tab::Dismantle) SortDismantles(dismantles_, sort_);
  InitData();
  CreateView();
}

void GoblinWindow::OnSuccess_ItemList(const MsgLandDungeontradelistResponse& reply) {
  trades_ = reply.trade_list;
  // The supply tab makes no request of its own: its price and percentage arrive with the
  // exchanges, which are fetched first.
  supply_cost_ = reply.supply_cost;
  supply_percent_ = reply.supply_pct;
  OpenWindow();
  InitData();
  CreateView();
}

// Shown in the order sent.
void GoblinWindow::OnSuccess_EquipList(const MsgLandDungeondismantlelistResponse& reply) {
  dismantles_ = reply.dismantle_list;
  InitData();
  CreateView();
}

// Either leaves the tab empty.
void GoblinWindow::OnRefused() { OnSuccess_EquipList({}); }

void GoblinWindow::OnFail(const ResponseContainer& /*response*/) {
  // Unlike a failure of the exchanges, this one leaves the window open, with the other tabs still
  // in reach.
  CreateNetWorkFailWindow();
  OnSuccess_EquipList({});
}

// ---- The picture ----

void GoblinWindow::InitData() {
  // _PollIdle asks whichever widgets exist, so all of them are dropped here. A sort button or a
  // list left over from another tab would go on taking taps.
  page_ = nullptr;
  talk_ = {};
  count_label_ = nullptr;
  sort_button_.reset();
  supply_button_.reset();
  list_.reset();
  labels().Clear();
  sprites().Clear();
}

void GoblinWindow::CreateView() {
  CreateTabBtn();
  switch (tab_) {
    case Tab::Exchange: return CreateChangeView();
    case Tab::Dismantle: return CreateBreakDownView();
    case Tab::Supply: return CreateTradeView();
  }
}

void GoblinWindow::CreateTabBtn() {
  tabs_.Reset(content(), frame_top(), static_cast<int>(tab_));
  for (const char* key : kTabs) tabs_.Add(GoblinText(key));
}

void GoblinWindow::_CreateGoblin() {
  talk_ = TraderTalk(content(), sprites(), kPortrait, frame_top());
  _Talk();
}

// One of the goblin's eight lines, by chance.
void GoblinWindow::_Talk() {
  talk_.Say(GoblinText(StringFormat("GOBLIN_TALK_%03d", TalkLine(lrand48(), kTalkLines))));
}

void GoblinWindow::_CreateList(int above, int rows, ScrollList::RowBuilder build) {
  list_ = std::make_unique<ScrollList>(content(), ListArea(above, kListBottom), kTradeRowHeight);
  list_->SetRows(rows, std::move(build));
  RefreshOwnLists();
}

void GoblinWindow::_PauseOwnLists(bool paused) {
  // No list exists on the supply tab or on a tab without entries.
  if (list_) list_->SetTouchEnabled(!paused);
}

void GoblinWindow::CreateChangeView() {
  page_ = content()->AddChild(window_file()->SpriteAdd(kExchangePage), 0);
  page_->SetPosition(ToEngine({0, frame_top()}));
  _CreateGoblin();
  // The page and the goblin are drawn by now, so an empty tab lacks only its list. list_ stays
  // null, and _PollIdle tests for that.
  if (trades_.empty()) {
    labels().AddLabel(XeLocalizedString("NO_DEPOSIT"), {kScreenCenterX, frame().center().y}, kNote);
    return;
  }
  _CreateList(kExchangeListTop, std::ssize(trades_), [this](const ScrollList::Row& row) {
    // The entry is read from trades_ when the row is built, and an index past the end leaves the
    // row blank.
    if (row.index < std::ssize(trades_)) CreateTradeRow(row, window_file(), trades_[row.index]);
  });
}

void GoblinWindow::CreateBreakDownView() {
  const int top = frame_top();
  page_ = content()->AddChild(window_file()->SpriteAdd(kDismantlePage), 0);
  page_->SetPosition(ToEngine({0, top}));
  // The count and the sort button come before the test for an empty list, so a player without such
  // equipment sees a count of 0.
  count_label_ = CreateSvLabelEx(
      content(), GoblinText("UNIQ_EQUIP_HAVE") + ":" + std::to_string(dismantles_.size()),
      {kCountAt.x, top + kCountAt.y}, kCount);
  sort_button_ = CreateDismantleSortButton(content(), top, sort_);
  if (dismantles_.empty()) {
    labels().AddLabel(GoblinText("NO_UNIQ_WEAPON"), {kScreenCenterX, frame().center().y}, kNote);
    return;
  }
  _CreateList(kDismantleListTop, std::ssize(dismantles_), [this](const ScrollList::Row& row) {
    if (row.index < std::ssize(dismantles_)) {
      CreateDismantleRow(row, window_file(), dismantles_[row.index]);
    }
  });
}

void GoblinWindow::CreateTradeView() {
  const int top = frame_top();
  _CreateGoblin();
  labels().AddLabel(GoblinText("GOBLIN_TRADE"), {kScreenCenterX, top + kSupplyTitleY},
                    kSupplyTitle);
  sprites().AddSprite(content(), window_file(), kSupplyPanel,
                      {frame().width / 2 + 14, top + kSupplyPanelY});
  supply_button_ = std::make_unique<CommonBtnText>(content(), window_file(), kSupplyButton,
                                                   Point(kScreenCenterX, top + kSupplyButtonY));
  // The coin and the price are attached to the button's face and not to the window, so they belong
  // to the button and are placed from it.
  engine::Sprite* face = supply_button_->GetSprite();
  SpriteAddSprite(face, menu_file(), kGold, kGoldOnButton);
  SprSimpleDrawNum(supply_cost_, face, menu_file(), kPriceOnButton, kPriceDigits);
}

// ---- Input ----

int GoblinWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::Sorting:
      if (const auto list = PollDialog(sort_list_)) {
        // Idle returns whether or not an order was chosen. A cancelled list leaves the order and
        // the picture as they were.
        state_ = State::Idle;
        if (list->selected() == ListWindow::kCancelled) break;
        // The chosen row number is taken as the enum's value, so the rows of the sort list have to
        // stand in the order of DismantleSort.
        sort_ = static_cast<DismantleSort>(list->selected());
        SortDismantles(dismantles_, sort_);
        // Sorting moves the entries to other rows, so the rows already built no longer match and
        // the tab is drawn anew.
        InitData();
        CreateView();
      }
      break;
    case State::AskingExchange:
    case State::AskingSupply:
    case State::AskingDismantle: _PollQuestion(); break;
  }
  return 0;
}

void GoblinWindow::_PollIdle() {
  if (TouchExit()) return;
  if (const auto tab = tabs_.Poll()) {
    // Changed before SendNet, which chooses both the request and the view by it.
    tab_ = static_cast<Tab>(*tab);
    return SendNet();
  }
  if (Clicked(sort_button_)) return _OpenSortList();
  if (Clicked(supply_button_)) return TouchCheckSupply();
  if (talk_.Tapped()) return _Talk();
  if (const auto click = list_ ? list_->Poll() : std::nullopt) TouchCheckItem(click->row);
}

void GoblinWindow::_OpenSortList() {
  sort_list_ = CreateDismantleSortList(sort_);
  state_ = State::Sorting;
}

void GoblinWindow::TouchCheckItem(int row) {
  // Kept for _PollQuestion, which learns from the dialog only whether the answer was yes.
  selected_ = row;
  if (tab_ == Tab::Exchange && row < std::ssize(trades_)) {
    return _Ask(trades_[row].trade_title, GoblinText("ITEM_USE_TEXT"), State::AskingExchange);
  }
  if (tab_ != Tab::Dismantle || row >= std::ssize(dismantles_)) return;
  const MsgDismantle& entry = dismantles_[row];
  // The question names the least and the most that the dismantling may bring, not one fixed
  // amount.
  _Ask(GoblinText("GOBLIN_DISMANTLE"),
       StringFormat(GoblinText("GOBLIN_DISMANTLE_TEXT2"), entry.reward_min, entry.reward_max,
                    entry.reward_item.name),
       State::AskingDismantle);
}

void GoblinWindow::TouchCheckSupply() {
  // Gold equal to the cost is enough: with a cost of 500, 500 leads to the question and 499 to the
  // warning.
  if (Game().lord().gold < supply_cost_) return CreateWarningWindow(XeLocalizedString("NO_GOLD"));
  _Ask(GoblinText("GOBLIN_TRADE"),
       StringFormat(GoblinText("ITEM_USE_SUPPLY_TEXT"), supply_percent_), State::AskingSupply);
}

void GoblinWindow::_Ask(std::string title, std::string text, State asking) {
  question_ = CreateSelectWindow(std::move(title), text);
  state_ = asking;
}

void GoblinWindow::_PollQuestion() {
  const auto question = PollDialog(question_);
  if (!question) return;
  // state_ is back at Idle before the answer is looked at, so a no needs nothing further. The
  // former value tells which question was answered.
  const State asked = std::exchange(state_, State::Idle);
  if (!question->confirmed()) return;
  switch (asked) {
    case State::AskingExchange:
      // Neither tabs, sorting nor rows are polled while a question is open, so selected_ still
      // means the row asked about. The kind of deal goes first, then the id of the exchange or of
      // the equipment; a supply has no id.
      return _Deal({std::string(g_api_constants.GOBLIN_TRADE), trades_[selected_].trade_id});
    case State::AskingDismantle:
      return _Deal({std::string(g_api_constants.GOBLIN_DISMANTLE),
                    dismantles_[selected_].need_item.equip_id});
    case State::AskingSupply: return _Deal({std::string(g_api_constants.GOBLIN_SUPPLY)});
    // Only the three asking states lead into this method, so these two cases just complete the
    // switch.
    case State::Idle:
    case State::Sorting: return;
  }
}

// The exploration of the goblin's place sends the deal.
void GoblinWindow::_Deal(std::vector<std::string> params) {
  // Stored before the closing starts, so the deal is complete by the time ProcLogic reports the
  // window closed. A window left by its exit does not pass through here.
  deal_ = std::move(params);
  CloseWindow();
}
