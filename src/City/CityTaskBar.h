// A building's name on the whole-city view, on a bar that counts its soonest task down.
// When that has ended it shows a bobbing mark, and runs the completion once the player taps.
#pragma once

#include <memory>
#include <optional>

#include "City/CityTabs.h"
#include "Common/Widgets/TimeBar.h"
#include "animation/AniSprite.h"

class CityNetCtrl;

class CityTaskBar {
 public:
  CityTaskBar(engine::Node* parent, CitySlot slot, Point at);
  ~CityTaskBar();

  void ProcLogic();
  // Starts the completion if the bar's task has ended.
  bool CheckComplete();
  // True when no completion runs any more.
  bool ProcCityTask();
  void UnLock() { _Show(true); }

  // The completion mark, or null.
  const AniSprite* GetComSpr() const { return complete_mark_.get(); }
  engine::Sprite* plate() const { return countdown_->GetBackSprite(); }

 private:
  // None when the tab has no task running.
  std::optional<TimeLeft> CheckStatus(CityWindowKind kind) const;
  std::optional<TimeLeft> _FollowSoonestTask();
  void CreateNameBar();
  void _CreateLevelBadge(int level);
  void CreateCheckComplete();
  void _Show(bool visible);

  CitySlot slot_;
  Point at_;
  CityWindowKind task_kind_ = CityWindowKind::None;
  Attached<engine::Node> bar_layer_;
  Attached<engine::Node> complete_layer_;
  std::unique_ptr<TimeBar> countdown_;
  AniSpriteArr badges_;
  Attached<engine::Sprite> new_prisoner_badge_;
  std::unique_ptr<AniSprite> complete_mark_;
  std::unique_ptr<CityNetCtrl> completion_;
};
