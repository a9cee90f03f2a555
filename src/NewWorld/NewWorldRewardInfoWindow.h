// What the new world's season gives by rank: the legions' ranking and the lords', a tab each. It
// reads the login's settings and sends nothing; its owner polls it and drops it.
#pragma once

#include <memory>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "Common/Widgets/WindowTabs.h"
#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class SvTileMap;

class NewWorldRewardInfoWindow : public WindowView {
 public:
  enum class Tab { Legion = 0, Lord = 1 };

  NewWorldRewardInfoWindow(engine::Node* parent, AniFileData* battlefield_art, const SvTileMap& map,
                           int z);
  ~NewWorldRewardInfoWindow() override;

  // Non-zero once it has closed.
  int ProcLogic();

 private:
  void CreateReward();
  void CreateRewardList();
  void _CreatePlan(const ScrollList::Row& row);
  void _CreateRewardIcon(engine::Node* panel, const MsgRewardPlan& plan, const MsgReward& reward,
                         Point at);
  const std::vector<MsgRewardPlan>& _Plans() const;
  void _PauseOwnLists(bool paused) override;

  engine::RefPtr<AniFileData> battlefield_art_;
  const SvTileMap& map_;
  engine::RefPtr<AniFileData> reward_file_;
  Tab tab_ = Tab::Legion;
  WindowTabs tabs_;
  std::unique_ptr<ScrollList> list_;
  SvLabelTTF* no_reward_ = nullptr;
};
