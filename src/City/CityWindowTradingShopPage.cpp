// The picture of the trading shop: its tabs, the trader's talk, and the page of each tab.
#include <algorithm>

#include "City/CityFrames.h"
#include "City/CityWindowTradingShop.h"
#include "City/TradeRows.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Util/StringUtil.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/RewardIcons.h"
#include "Common/Widgets/TimeDigits.h"
#include "animation/SZ_Math.h"

namespace {

constexpr Frame kTradePage{98, 0};
constexpr Frame kDismantlePage{98, 1};
constexpr Frame kTaxPage{98, 2};
constexpr Frame kChosenRate{98, 3};
constexpr Frame kCurrentRate{98, 4};
constexpr Frame kHourglass{22, 5};  // Of the city's file.
constexpr GaugeFrames kTaxBar{.row = 90, .back = 0, .fill = 1};
constexpr char kPortrait[] = "Common/pic_tradeshop.png";

// From the frame's top, across the screen.
constexpr Point kCountAt{460, 195};
constexpr Point kArrivesAt{450, 449};
constexpr Point kTradeTimerAt{500, 462};
constexpr Point kHourglassAt{490, 439};
constexpr int kTradeListTop = 492;
constexpr int kDismantleListTop = 226;
constexpr int kListBottom = 40;
constexpr int kRowHeight = 240;
constexpr Point kTaxBarAt{260, 952};
constexpr int kTaxButtonRise = 50;
constexpr Size kTaxButtonSize{195, 90};
constexpr int kTaxCaptionRight = 97;
constexpr int kTaxCaptionRise = 18;
constexpr int kTaxHeadingY = 447;
constexpr int kFirstRateX = 87;
constexpr float kRatePitch = 54.5f;
constexpr int kRateY = 550;
constexpr int kRateTitleY = 602;
// A rate at y 550 takes taps from 520 to 640, which takes in its title at 602. The width of 50 is
// less than the pitch of 54.5, so neighbours do not overlap.
constexpr Rect kRateArea{-25, -30, 50, 120};  // From the rate's place: its mark and title.
constexpr Point kRateDescAt{355, 762};

// In a row, from its top-left corner.

// Ending at its place, left of the sort button, as the goblin's count does.
constexpr TextStyle kCount{.size = 25, .align = Align::Right, .fit = {420, 50}};
constexpr TextStyle kNote{.size = 25, .color = palette::kBody};
constexpr TextStyle kNoteCentred{.size = 25, .color = palette::kBody, .align = Align::Center};
constexpr TextStyle kRateTitle{.size = 20, .align = Align::Center, .fit = {50, 40}};
constexpr TextStyle kRateDesc{.size = 31, .align = Align::Center, .fit = {600, 200}};
constexpr TextStyle kAdjust{.size = 25, .color = palette::kBody, .fit = {160, 70}};
constexpr TextStyle kWaitToAdjust{.size = 21, .color = palette::kBody, .fit = {160, 40}};

}  // namespace

// Expects InitData to have run first, as the page methods add to the window without removing what
// an earlier page left.
void CityWindowTradingShop::CreateView() {
  CreateTabBtn();
  // InitData does not touch this label, so it is dropped here, and leaving the dismantling tab
  // takes it away.
  count_label_ = nullptr;
  // Hiding the holder hides the whole countdown and does not stop it.
  trade_holder_->SetVisible(tab_ == Tab::Trade);
  tax_holder_->SetVisible(tab_ == Tab::Tax);
  switch (tab_) {
    case Tab::Trade:
      // The flag is cleared before the request is sent. The reply comes back through CreateView,
      // and with the flag still set it would send again instead of drawing the offers.
      if (std::exchange(trades_due_, false)) return SendNet();
      return _CreateTradeView();
    case Tab::Dismantle:
      // A reply replaces the list in the order sent, so the chosen sort is applied again here,
      // before the rows are built from it.
      SetSort(sort_);
      _CreateDismantleView();
      count_label_ = CreateSvLabelEx(content(),
                                     XeLocalizedString("UNIQ_EQUIP_HAVE", text_table::kGoblin) +
                                         ":" + std::to_string(dismantles_.size()),
                                     BelowFrameTop(kCountAt), kCount);
      return;
    case Tab::Tax: return _CreateTaxView();
  }
}

// Lets go of all that belongs to one page. The countdowns and their holders are left alone,
// because they run on across tabs and rebuilds.
void CityWindowTradingShop::InitData() {
  page_ = nullptr;
  talk_ = {};
  rate_marker_ = nullptr;
  chosen_marker_ = nullptr;
  rate_desc_ = nullptr;
  tax_caption_ = nullptr;
  tax_button_.reset();
  sort_button_.reset();
  rate_buttons_.clear();
  list_.reset();
  ClearScreen();
}

// Each countdown has a layer of its own, so that CreateView can show or hide it with a single
// call.
void CityWindowTradingShop::_CreateCountdowns() {
  tax_holder_ = content()->AddChild(engine::MakeRef<engine::Layer>(), TextStyle::kDefaultZ);
  trade_holder_ = content()->AddChild(engine::MakeRef<engine::Layer>(), TextStyle::kDefaultZ);
  tax_countdown_ = std::make_unique<TimeBar>(tax_holder_.get(), window_file(), kTaxBar,
                                             BelowFrameTop(kTaxBarAt));
  trade_countdown_ = std::make_unique<Timer>(trade_holder_.get(), StandardTimeDigits(), 0,
                                             BelowFrameTop(kTradeTimerAt));
  // It is made with 0 seconds and stays stopped until OnSuccess_Info gives it the real time and
  // starts it.
  trade_countdown_->Stop();
}

void CityWindowTradingShop::CreateTabBtn() {
  // Built anew with each view, with the present tab marked as selected.
  tabs_.Reset(content(), frame_top(), static_cast<int>(tab_));
  // The keys must follow the order of Tab, because _PollIdle casts the tapped position to it: the
  // second key is position 1, Dismantle.
  for (const char* key : {"TRADING_TAB1", "TRADING_TAB2", "TRADING_TAB3"}) {
    tabs_.Add(XeLocalizedString(key, text_table::kTrading));
  }
}

void CityWindowTradingShop::_CreateTalk() {
  talk_ = TraderTalk(content(), sprites(), kPortrait, frame_top());
  // Every rebuild of the trade or tax page thus picks a line anew, as a tap on the trader does.
  _Talk();
}

// A line of the trader's, by chance; the first when the texts do not say how many there are.
void CityWindowTradingShop::_Talk() {
  const int lines = SARVOTH::StringUtil::ToNum(
      FindLocalizedString("TRADING_SHOP_TALK_MAX", text_table::kTrading).value_or("0"));
  const std::string key = StringFormat("TRADING_SHOP_TALK_%03d", TalkLine(lrand48(), lines));
  talk_.Say(FindLocalizedString(key, text_table::kTrading).value_or(""));
}

void CityWindowTradingShop::_CreateList(int above, int rows, ScrollList::RowBuilder build) {
  list_ = std::make_unique<ScrollList>(content(), ListArea(above, kListBottom), kRowHeight);
  list_->SetRows(rows, std::move(build));
  RefreshOwnLists();
}

// Extends the base's pause to the list made here. That list is missing on the tax tab and when
// there are no entries.
void CityWindowTradingShop::_PauseOwnLists(bool paused) {
  CityWindow::_PauseOwnLists(paused);
  if (list_) list_->SetTouchEnabled(!paused);
}

void CityWindowTradingShop::_CreateTradeView() {
  const int top = frame_top();
  page_ = content()->AddChild(window_file()->SpriteAdd(kTradePage), 0);
  page_->SetPosition(ToEngine({0, top}));
  _CreateTalk();
  labels().AddLabel(XeLocalizedString("NEW_TRADE_ARRIVE_IN", text_table::kTrading),
                    {kArrivesAt.x, top + kArrivesAt.y}, kNote.Aligned(Align::Right));
  sprites().AddSprite(content(), CityFile(), kHourglass, {kHourglassAt.x, top + kHourglassAt.y},
                      {.scale = 1.3f});
  // Returning here leaves list_ null, which the polling and the pausing both check for.
  if (trades_.empty()) {
    labels().AddLabel(XeLocalizedString("NO_DEPOSIT"), {kScreenCenterX, frame().center().y},
                      kNoteCentred);
    return;
  }
  // The builder keeps no copy of the offers: it reads trades_ by index whenever a row is built.
  // Whoever replaces trades_ must therefore drop this list through InitData before anything else
  // uses it.
  _CreateList(kTradeListTop, std::ssize(trades_), [this](const ScrollList::Row& row) {
    CreateTradeRow(row, window_file(), trades_[row.index]);
  });
}

void CityWindowTradingShop::_CreateDismantleView() {
  const int top = frame_top();
  page_ = content()->AddChild(window_file()->SpriteAdd(kDismantlePage), 0);
  page_->SetPosition(ToEngine({0, top}));
  // Made before the check for an empty list, so the button is there even without equipment to
  // sort.
  sort_button_ = CreateDismantleSortButton(content(), top, sort_);
  if (dismantles_.empty()) {
    labels().AddLabel(XeLocalizedString("NO_ITEM"), {kScreenCenterX, frame().center().y},
                      kNoteCentred);
    return;
  }
  // As with the offers, rows are read from dismantles_ when they are built, so the vector must be
  // in its final order by now.
  _CreateList(kDismantleListTop, std::ssize(dismantles_), [this](const ScrollList::Row& row) {
    CreateDismantleRow(row, window_file(), dismantles_[row.index]);
  });
}

void CityWindowTradingShop::_CreateTaxView() {
  const int top = frame_top();
  page_ = content()->AddChild(window_file()->SpriteAdd(kTaxPage), 0);
  page_->SetPosition(ToEngine({0, top}));
  _CreateTalk();
  const Point bar(kTaxBarAt.x, top + kTaxBarAt.y);
  // The touch area starts 50 above the bar's place and is 90 high, so it spans 902 to 992 below
  // the frame's top.
  tax_button_ = std::make_unique<CommonBtnText>(
      content(), Rect(bar - Point(0, kTaxButtonRise), kTaxButtonSize));
  labels().AddLabel(XeLocalizedString("TRADING_TAB3", text_table::kTrading),
                    {kScreenCenterX, top + kTaxHeadingY}, kNoteCentred);
  for (int index = 0; index < std::ssize(rates_); ++index) {
    const MsgTaxRate& rate = rates_[index];
    // The product is cut to a whole number, not the pitch, so the error does not add up: rates 0
    // to 3 stand at x 87, 141, 196 and 250. _OnRate repeats the same sum to put its marker on the
    // tapped rate.
    const Point at(kFirstRateX + static_cast<int>(kRatePitch * index), top + kRateY);
    // One button is added per rate and in the same order, so a button's position is also the index
    // into rates_.
    rate_buttons_.push_back(std::make_unique<CommonBtnText>(content(), kRateArea.Moved(at)));
    labels().AddSvLabelTTF(rate.title, {at.x, top + kRateTitleY}, kRateTitle);
    // Only the rate in force gets the marker and the description. If no id matches, rate_desc_
    // stays null, which _OnRate allows for.
    if (rate.id != current_rate_) continue;
    rate_marker_ = content()->AddChild(window_file()->SpriteAdd(kCurrentRate), 5);
    rate_marker_->SetPosition(ToEngine(at));
    rate_desc_ =
        CreateSvLabelEx(content(), rate.desc, {kRateDescAt.x, top + kRateDescAt.y}, kRateDesc);
  }
  // Comes last, because it sets whether tax_button_ is visible and the button must exist by then.
  RefreshTimeBar();
}

// The tax may be changed once its cool-down has run out, and only on its own tab.
void CityWindowTradingShop::RefreshTimeBar() {
  tax_caption_ = nullptr;
  // At 0 seconds the caption offers the change at the bar's own height; from 1 second up it says
  // to wait and stands 18 higher, clear of the bar.
  const bool ready = tax_countdown_->GetTime() < 1;
  const Point bar(tax_countdown_->GetPosX() + kTaxCaptionRight, tax_countdown_->GetPosY());
  tax_caption_ =
      ready ? CreateSvLabelEx(tax_holder_.get(),
                              XeLocalizedString("ADJUST_TAX", text_table::kTrading), bar, kAdjust)
            : CreateSvLabelEx(tax_holder_.get(),
                              XeLocalizedString("CHANGE_AVAILABLE_IN", text_table::kTrading),
                              bar - Point(0, kTaxCaptionRise), kWaitToAdjust);
  // The countdown may run out on any tab, while the button exists on the tax tab alone.
  if (tax_button_) tax_button_->SetVisible(ready && tab_ == Tab::Tax);
}

void CityWindowTradingShop::_OnRate(int index) {
  // The rate in force can be chosen too. That shows its description again and takes the other
  // marker away, and the tax button then ignores the choice.
  chosen_rate_ = index;
  const MsgTaxRate& rate = rates_[index];
  if (rate_desc_) {
    rate_desc_->SetText(rate.desc);
    // Descriptions differ in length, so each new text is fitted again to the 600 by 200 area, with
    // size 31 as the style asks.
    rate_desc_->FitRect(kRateDesc.fit, kRateDesc.size);
  }
  chosen_marker_ = nullptr;
  if (rate.id == current_rate_) return;
  const Point at = BelowFrameTop({kFirstRateX + static_cast<int>(kRatePitch * index), kRateY});
  // Its order of 6 puts it over the marker of the rate in force, which has 5.
  chosen_marker_ = content()->AddChild(window_file()->SpriteAdd(kChosenRate), 6);
  chosen_marker_->SetPosition(ToEngine(at));
}

void CityWindowTradingShop::SetSort(DismantleSort sort) {
  // The kind is remembered on any tab, but the entries are sorted only while they are shown;
  // CreateView calls this again when the tab opens.
  sort_ = sort;
  if (tab_ == Tab::Dismantle) SortDismantles(dismantles_, sort);
}
