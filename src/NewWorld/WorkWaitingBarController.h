// All the marches of the new world's map: it stacks the waiting bars of those that concern the
// player, polls every march each frame and tells the map of clicks and arrivals.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "NewWorld/WorkWaitingBar.h"

class WorkWaitingBarController {
 public:
  static constexpr int kBarSpacing = 70;

  struct Callbacks {
    std::function<void(WorkWaitingBar& bar)> clicked;
    // After the arrived march has gone.
    std::function<void()> arrived;
  };

  WorkWaitingBarController(engine::Node* bar_parent, engine::Node* line_parent, AniFileData* art,
                           Callbacks callbacks);
  virtual ~WorkWaitingBarController() = default;

  void Add(const MsgWorldMapActor& march, const MarchLine& line);
  void Clear();
  void SetMaxCount(int count) { max_count_ = count; }
  bool IsEntryAction(std::string_view task_id) const;
  // Whether a march starts or ends at the object's tile.
  bool IsMyAction(const MsgWorldMapObject& object) const;
  bool PossibleAction() const { return true; }
  // At most one arrival a frame. `clicked` is set when a detail button was clicked.
  void ProcLogic(bool* clicked = nullptr);

  const std::vector<std::unique_ptr<WorkWaitingBar>>& bars() const { return bars_; }
  int bar_count() const { return bar_count_; }
  int max_count() const { return max_count_; }
  // The place of a bar in the stack, 1 for the top; 0 for a march without a bar.
  int TagOf(const WorkWaitingBar& bar) const;

 private:
  engine::Node* bar_parent_;
  engine::Node* line_parent_;
  engine::RefPtr<AniFileData> art_;
  Callbacks callbacks_;
  std::vector<std::unique_ptr<WorkWaitingBar>> bars_;
  std::vector<int> tags_;
  int bar_count_ = 0;
  int max_count_ = 1;
};
