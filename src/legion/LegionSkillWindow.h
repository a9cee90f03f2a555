// The legion's skill book: the active skills that its leadership uses, the tree of passive skills
// that are raised level by level, and the soul shop, where members donate for seals, with its
// ranking of donors. Its owner polls it and drops it.
#pragma once

#include <memory>
#include <vector>

#include "Common/Widgets/CommonBtnArr.h"
#include "Common/Widgets/ScrollList.h"
#include "Common/Widgets/WindowTabs.h"
#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class ActiveSkillUseWindow;
class PassiveSkillUseWindow;
class PercentBar;
class SealLogWindow;
class SoulDonationWindow;
class Timer;
class ToolTip;

class LegionSkillWindow : public WindowView {
 public:
  // The opener's legion, which outlives the window: a used skill updates it in place, so that the
  // opener and the book's next opening show the boss points that are left.
  LegionSkillWindow(engine::Node* parent, MsgLegion& legion, int z);
  ~LegionSkillWindow() override;

  int ProcLogic();

 private:
  enum class Tab { Active = 0, Passive = 1, Warehouse = 2 };
  enum class State { Idle, UsingActive, UsingPassive, Donating, ShowingRanking, ShowingInfo };

  // The picture.
  void SetView(ScrollList::Scroll scroll = ScrollList::Scroll::ToTop);
  void _CreateTabs();
  void _CreateActiveTab(ScrollList::Scroll scroll);
  void _CreatePassiveTab(ScrollList::Scroll scroll);
  void _CreateWarehouseTab(ScrollList::Scroll scroll);
  void _CreateActiveRow(const ScrollList::Row& row);
  void _CreateActiveState(engine::Sprite* plate, int index, const MsgLegionActiveSkill& skill);
  void _CreateTree(const ScrollList::Row& row);
  void _CreateOfferRow(const ScrollList::Row& row);
  void _AddDonationButton(const ScrollList::Row& row, int x, const MsgSoulshopItem& offer,
                          int action);
  void _StartCooldowns();
  void _PollCooldowns();
  void _PauseOwnLists(bool paused) override;

  // Input.
  void _PollIdle();
  void _OnList(const ScrollList::Click& click);
  void _OpenInfo();
  void _AfterActive(const ActiveSkillUseWindow& window);
  void _AfterPassive(const PassiveSkillUseWindow& window);
  void _AfterDonation(const SoulDonationWindow& window);

  // The server.
  void SendNet_Skill();
  void OnSuccess_Skill(const MsgLegionSkillResponse& reply);
  void SendNet_Soulshop();
  void OnSuccess_Soulshop(const MsgLegionSoulshopResponse& reply);
  void SendNet_Ranking();
  void OnSuccess_Ranking(const MsgLegionSealdonaterankingResponse& reply);

  MsgLegion& legion_;
  Tab tab_ = Tab::Active;
  int page_ = 0;  // Of the passive tree.
  State state_ = State::Idle;
  int chosen_ = -1;  // The skill or offer whose window is open.

  std::vector<MsgLegionActiveSkill> active_;
  std::vector<MsgLegionSkill> passive_;
  int own_boss_point_ = 0;
  int own_boss_point_max_ = 0;
  std::vector<MsgSoulshopItem> first_offers_;
  std::vector<MsgSoulshopItem> further_offers_;

  WindowTabs tabs_;
  CommonBtnArr pages_;
  std::unique_ptr<ScrollList> list_;
  std::unique_ptr<PercentBar> boss_gauge_;
  Button info_;
  Button ranking_;
  std::vector<std::unique_ptr<Timer>> cooldowns_;  // By active skill; null for one not cooling.
  std::vector<int> shown_seconds_;

  std::unique_ptr<ActiveSkillUseWindow> active_window_;
  std::unique_ptr<PassiveSkillUseWindow> passive_window_;
  std::unique_ptr<SoulDonationWindow> donation_window_;
  std::unique_ptr<SealLogWindow> ranking_window_;
  std::unique_ptr<ToolTip> info_window_;
};
