// What a finished world boss brought the lord: the rewards of its places in the damage and the
// attack count rankings, and the others. It only shows them; the server has booked them already.
// Its owner polls it and drops it.
#pragma once

#include <memory>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class WorldBossRecieveWindow : public WindowView {
 public:
  WorldBossRecieveWindow(engine::Node* parent, const std::vector<MsgReward>& rewards,
                         const std::vector<MsgReward>& damage_rewards,
                         const std::vector<MsgReward>& count_rewards, int z);
  ~WorldBossRecieveWindow() override;

  int ProcLogic();

 private:
  int _RowHeight() const;
  void _CreateSheet(const ScrollList::Row& row);
  int InitViewRewards(engine::Node* sheet, const std::vector<MsgReward>& rewards, int top);
  int InitViewReward(engine::Node* sheet, const MsgReward& reward, int top);

  std::vector<MsgReward> rewards_;
  std::vector<MsgReward> damage_rewards_;
  std::vector<MsgReward> count_rewards_;
  Button ok_;
  std::unique_ptr<ScrollList> list_;
};
