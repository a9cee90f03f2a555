// What the wonder event pays: while the wonders are cleaned, the prizes of each cleaning score,
// with the tier the player has reached, and those of the event's end; otherwise the places of the
// invader hunt. It sends for the player's score only while the wonders are cleaned.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "Common/Widgets/StandardButtons.h"
#include "Common/Widgets/Timer.h"
#include "Common/Widgets/ToolTip.h"
#include "Common/Widgets/WindowTabs.h"
#include "Common/Windows/WindowView.h"
#include "messages/WorldmapMessages.h"

class WonderEventModel;

class WonderRewardInfoWindow : public WindowView {
 public:
  WonderRewardInfoWindow(engine::Node* parent, const WonderEventModel& event, int z);
  ~WonderRewardInfoWindow() override;

  // Non-zero once it has closed.
  int ProcLogic();

 private:
  enum class State { Idle, Tooltip };
  enum class Tab { Clean = 0, End = 1 };

  void SendNetScore();
  void OnSuccessScore(const MsgWorldmapWonderscoreResponse& reply);

  void _CreateView();
  void _CreateRewardPart();
  void _CreateTabs();
  void _CreateAttackRewards();
  void _CreateWonderRewards();
  void _CreateInvaderPlans();
  void _CreateNoReward();
  void _CreateRewardSlots(engine::Node* panel, const std::vector<MsgReward>& rewards);

  void _PollButtons();
  void _PauseOwnLists(bool paused) override;

  const WonderEventModel& event_;
  const bool cleaning_;
  State state_ = State::Idle;
  Tab tab_ = Tab::Clean;
  std::optional<int64_t> own_score_;
  engine::RefPtr<AniFileData> reward_art_;

  Attached<engine::Node> until_;  // The until label and the countdown, which the end tab hides.
  std::unique_ptr<Timer> countdown_;
  WindowTabs tabs_;
  std::unique_ptr<ScrollList> list_;
  XeLabelArr part_labels_;
  std::unique_ptr<ToolTip> tooltip_;
};
