// The assembly's trading shop: offers that turn goods into others and are renewed by the hour,
// the breaking up of equipment, and the city's tax rate, which may be changed once a day.
#pragma once

#include <memory>
#include <vector>

#include "City/CityWindow.h"
#include "City/CityWindowTradingShopRules.h"
#include "City/TraderTalk.h"
#include "Common/Widgets/ScrollList.h"
#include "Common/Widgets/TimeBar.h"
#include "Common/Widgets/Timer.h"
#include "Common/Widgets/WindowTabs.h"
#include "Network/Response.h"

class BonusWindow;
class ListWindow;
class SelectWindow;

class CityWindowTradingShop : public CityWindow {
 public:
  explicit CityWindowTradingShop(const CityWindowPlace& place);
  ~CityWindowTradingShop() override;

  int ProcLogic() override;

 private:
  enum class Tab { Trade = 0, Dismantle = 1, Tax = 2 };
  enum class State {
    Idle,
    Sorting,
    ConfirmingTrade,
    ConfirmingDismantle,
    ConfirmingTax,
    ShowingReward
  };

  void _PauseOwnLists(bool paused) override;

  // ---- Requests and replies ----

  void SendNet();
  void OnSuccess_Info(const MsgBuildingTradeshopResponse& reply);
  void TradeItem(int index);
  void OnSuccess_Trade(const MsgBuildingTradeResponse& reply);
  void TradeDismantle(int index);
  void OnSuccess_Dismantle(const MsgBuildingDismantleResponse& reply);
  void SendTaxAdjust(int index);
  void OnSuccess_TaxAdjust(const MsgBuildingTaxchangeResponse& reply);
  void _StartTaxCountdown(int seconds_left);
  void _ShowGain(const MsgRewardGain& gain);

  // ---- Input ----

  void _PollIdle();
  void _PollCountdowns();
  void _OnRow(int index);
  void _OnRate(int index);
  void _OnSorted(int kind);
  void _Ask(std::string title, std::string text, State asking);

  // ---- The picture (CityWindowTradingShopPage.cpp) ----

  void CreateView();
  void InitData();
  void _CreateCountdowns();
  void CreateTabBtn();
  void _CreateTalk();
  void _Talk();
  void _CreateTradeView();
  void _CreateDismantleView();
  void _CreateTaxView();
  void RefreshTimeBar();
  void _CreateList(int above, int rows, ScrollList::RowBuilder build);
  void SetSort(DismantleSort sort);

  std::vector<MsgTrade> trades_;
  std::vector<MsgDismantle> dismantles_;
  std::vector<MsgTaxRate> rates_;
  std::string current_rate_;
  Tab tab_ = Tab::Trade;
  DismantleSort sort_ = DismantleSort::ByGrade;
  int selected_ = -1;
  int chosen_rate_ = -1;
  bool trades_due_ = false;  // The offers ran out while another tab was shown.
  State state_ = State::Idle;

  WindowTabs tabs_;
  std::unique_ptr<ScrollList> list_;
  std::vector<Button> rate_buttons_;
  Button sort_button_;
  Button tax_button_;
  Attached<engine::Sprite> page_;
  TraderTalk talk_;
  Attached<SvLabelTTF> count_label_;
  Attached<SvLabelTTF> tax_caption_;
  Attached<SvLabelTTF> rate_desc_;
  Attached<engine::Sprite> rate_marker_;    // Of the rate in force.
  Attached<engine::Sprite> chosen_marker_;  // Of another rate that is chosen.
  // The countdowns run on every tab, and show on their own.
  Attached<engine::Layer> tax_holder_;
  Attached<engine::Layer> trade_holder_;
  std::unique_ptr<TimeBar> tax_countdown_;
  std::unique_ptr<Timer> trade_countdown_;
  std::unique_ptr<ListWindow> sort_list_;
  std::unique_ptr<SelectWindow> question_;
  std::unique_ptr<BonusWindow> reward_;
};
