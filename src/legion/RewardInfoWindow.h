// Which rewards each band of ranks earns: of the raid, of the legions' ranking and of the arena
// match, a tab each, with the time left until the next ranking. It reads the login's settings and
// sends nothing. Its owner polls it and drops it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "Common/Widgets/Timer.h"
#include "Common/Widgets/WindowTabs.h"
#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class RewardInfoWindow : public WindowView {
 public:
  RewardInfoWindow(engine::Node* parent, int z);
  ~RewardInfoWindow() override;

  int ProcLogic();

 private:
  enum class Tab { Raid = 0, Legion = 1, ArenaMatch = 2 };

  void InitView();
  void CreateReward();
  void CreateRewardList();
  void _CreatePlan(const ScrollList::Row& row);
  const std::vector<MsgRewardPlan>& _Plans() const;

  Tab tab_ = Tab::Raid;
  engine::RefPtr<AniFileData> reward_file_;
  WindowTabs tabs_;
  SvLabelTTF* legion_init_ = nullptr;
  SvLabelTTF* league_init_ = nullptr;
  Timer next_ranking_;
  std::unique_ptr<Timer> countdown_;
  std::unique_ptr<ScrollList> list_;
  SvLabelTTF* no_reward_ = nullptr;
};
