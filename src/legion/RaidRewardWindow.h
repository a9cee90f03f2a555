// What a finished raid brought the lord: the result, the hits and the basic gold and food, and the
// rewards of the legion's rank. It only shows them; the owner has applied the reply already.
// Its owner polls it and drops it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

enum class RaidResult { Won = 0, Lost = 1, Ended = 2 };

// The frame of the window for that many ranked rewards. Group 51 has one for each count up to its
// rows' frames, and a longer list scrolls in the last of them.
Frame RaidRewardFrame(RaidResult result, int ranked_rewards);

class RaidRewardWindow : public WindowView {
 public:
  RaidRewardWindow(engine::Node* parent, RaidResult result, const std::vector<MsgReward>& basic,
                   const std::vector<MsgReward>& ranked, std::string_view elite_name, int hit_count,
                   int z);
  ~RaidRewardWindow() override;

  int ProcLogic();

 private:
  int _RankedHeight() const;
  int _BasicHeight() const;
  int _Shown() const;
  void _CreateSheet(const ScrollList::Row& row);
  void InitViewResult(engine::Node* sheet);
  void InitViewReward(engine::Node* sheet);
  void InitViewBasicReward(engine::Node* sheet, int top);

  RaidResult result_;
  std::vector<MsgReward> basic_;
  std::vector<MsgReward> ranked_;
  std::string elite_name_;
  int hit_count_;
  Button ok_;
  std::unique_ptr<ScrollList> list_;
};
