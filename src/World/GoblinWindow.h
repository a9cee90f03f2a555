// The goblin peddler of a dungeon floor: his exchanges of goods, the unique equipment he takes
// apart, and the supply he sells for gold. A chosen deal is left for the floor's exploration to
// send; the window itself sends none.
// Its owner polls it and drops it, then reads whether a deal was chosen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "City/CityWindowTradingShopRules.h"
#include "City/TraderTalk.h"
#include "Common/Widgets/ScrollList.h"
#include "Common/Widgets/WindowTabs.h"
#include "Common/Windows/WindowView.h"
#include "Network/Response.h"
#include "messages/LandMessages.h"

class ListWindow;
class SelectWindow;

class GoblinWindow : public WindowView {
 public:
  GoblinWindow(engine::Node* parent, std::string dungeon_id, int position, int z);
  ~GoblinWindow() override;

  int ProcLogic();
  // The deal is in the hand-over's exploration parameters.
  bool deal_chosen() const { return !deal_.empty(); }
  // The deal's parameters, which the exploration of the goblin's place sends; empty for none.
  const std::vector<std::string>& deal() const { return deal_; }

 private:
  enum class Tab { Exchange = 0, Dismantle = 1, Supply = 2 };
  enum class State { Idle, Sorting, AskingExchange, AskingSupply, AskingDismantle };

  // Building.
  void InitData();
  void CreateView();
  void CreateTabBtn();
  void _CreateGoblin();
  void _Talk();
  void CreateChangeView();
  void CreateBreakDownView();
  void CreateTradeView();
  void _CreateList(int above, int rows, ScrollList::RowBuilder build);
  void _PauseOwnLists(bool paused) override;

  // Input.
  void _PollIdle();
  void _OpenSortList();
  void TouchCheckItem(int row);
  void TouchCheckSupply();
  void _Ask(std::string title, std::string text, State asking);
  void _PollQuestion();
  void _Deal(std::vector<std::string> params);

  // Requests.
  void SendNet();
  void OnSuccess_ItemList(const MsgLandDungeontradelistResponse& reply);
  void OnSuccess_EquipList(const MsgLandDungeondismantlelistResponse& reply);
  void OnRefused();
  void OnFail(const ResponseContainer& response);

  std::string dungeon_id_;
  int position_;
  Tab tab_ = Tab::Exchange;
  DismantleSort sort_ = DismantleSort::ByGrade;
  State state_ = State::Idle;
  int selected_ = -1;
  std::vector<MsgTrade> trades_;
  int supply_cost_ = 0;
  int supply_percent_ = 0;
  std::vector<MsgDismantle> dismantles_;
  std::vector<std::string> deal_;

  WindowTabs tabs_;
  std::unique_ptr<ScrollList> list_;
  Button sort_button_;
  Button supply_button_;
  Attached<engine::Sprite> page_;
  TraderTalk talk_;
  Attached<SvLabelTTF> count_label_;
  std::unique_ptr<ListWindow> sort_list_;
  std::unique_ptr<SelectWindow> question_;
};
