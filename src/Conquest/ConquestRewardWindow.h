// The end of a conquest: who won, the forts each legion holds, what the player earned and both
// legions' medallists, on three tabs. Opened from the running event it also claims the rewards.
// Its owner polls it and drops it.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "Common/Widgets/WindowTabs.h"
#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class BonusWindow;
class ConquestFortReportWindow;
class PercentBar;
class ToolTip;

// Where the rewards of one block stand, by their middles, from the left of the block.
std::vector<int> ConquestWinRewardXs(int count);
std::vector<int> ConquestJoinRewardXs(int count);
// How far apart a row of `count` small flags stands.
int ConquestFlagStep(int count);
// The player's share of the units on the field, 0 when there are none.
double ConquestUnitShare(int ally_units, int enemy_units);
// A medal title as the medallist's line shows it, and the titles in the order that line
// writes them, from the right.
std::string ConquestMedalTitleText(std::string_view title);
std::span<const std::string_view> ConquestMedalTitleOrder();

class ConquestRewardWindow : public WindowView {
 public:
  // `live` for the window of the running event, which claims; a stored one only shows.
  ConquestRewardWindow(const MsgCtf& ctf, engine::Node* parent, bool live, int z);
  ~ConquestRewardWindow() override;

  int ProcLogic();
  // Once it has finished: whether the rewards were claimed.
  bool received() const { return received_; }

 private:
  enum class Tab { Reward = 0, Forts = 1, Contributions = 2 };
  enum class State { Idle, Help, FortReport, Popup };

  void ViewInit();
  void CreateTapBtn();
  void CreateBtn();
  void _ShowTab(Tab tab);
  int _CountForts(const std::string& legion_id) const;
  std::optional<int> _OwnIndex() const;

  void CreateViewReward();
  void CreateViewResult();
  void CreateViewResult2();
  void CreateViewDetail();
  void CreateViewContributions_New();
  void _CreateRewardSheet(engine::Node* sheet);
  void _CreateFortSheet(const ScrollList::Row& row);
  void _CreateContributionSheet(engine::Node* sheet);
  int CreateViewMedalers(engine::Node* sheet, const std::vector<MsgCtfMedaler>& list, bool own,
                         int largest, int y);
  void _DrawMedaler(engine::Node* sheet, const MsgCtfMedaler& medaler, int largest, int y);
  engine::Sprite* _AddBlock(engine::Node* sheet, int& y, std::string_view heading);
  void _CreateReward_BattleResult(engine::Node* sheet, int& y);
  void _CreateReward_Fort(engine::Node* sheet, int& y);
  void _CreateReward_Contributions(engine::Node* sheet, int& y);
  void _CreateReward_Join(engine::Node* sheet, int& y);
  void _CreateReward(engine::Node* block, const MsgReward& reward, int x);
  void _SetList(int height, ScrollList::RowBuilder build);

  void _PollIdle();
  void _PauseOwnLists(bool paused) override;
  void SendNet_Reward();
  void OnSuccess_Reward(const MsgLegionCtfrewardResponse& reply);

  const MsgCtf& ctf_;
  bool live_;
  bool won_;
  bool received_ = false;
  Tab tab_ = Tab::Reward;
  State state_ = State::Idle;

  WindowTabs tabs_;
  Button bottom_;
  bool claims_ = false;  // The bottom button claims the rewards.
  Button help_;
  Attached<engine::Layer> head_;
  std::unique_ptr<PercentBar> unit_gauge_;
  std::unique_ptr<ScrollList> list_;
  std::unique_ptr<ConquestFortReportWindow> fort_report_;
  std::unique_ptr<ToolTip> tooltip_;
  std::unique_ptr<BonusWindow> popup_;
};
