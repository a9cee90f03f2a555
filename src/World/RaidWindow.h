// After an exploration that found a field's elite invader: its heroes, the medals gained, and the
// way to the legion's raid. Its owner polls it and drops it once it has finished.
#pragma once

#include <memory>
#include <vector>

#include "Common/Widgets/StandardButtons.h"
#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class BattleFieldView;
class SelectWindow;

class RaidWindow : public WindowView {
 public:
  // `gain` may be null: the window then shows no medals.
  RaidWindow(engine::Node* parent, const MsgDevan& devan, const MsgPioneerGain* gain, int z);
  ~RaidWindow() override;

  // 1 once it has finished, which after the way to the raid is when the raid's window has closed.
  int ProcLogic();

 private:
  enum class State { Idle, Warning, Raid };

  void CreateRaidInfo(const MsgDevan& devan);
  void CreateGainInfo(const MsgPioneerGain& gain);
  void _PollIdle();
  void _GoToRaid();

  State state_ = State::Idle;
  Button legion_go_;
  Button continue_;
  std::unique_ptr<SelectWindow> warning_;
  std::unique_ptr<BattleFieldView> raid_;
};
