// One of a hero's events: who appears in it, what it gives, and a replay of it once cleared.
// The owner polls it and drops it.
#pragma once

#include <memory>
#include <vector>

#include "Common/Models/HeroModel.h"
#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class HeroEventCtrl;

class HeroReplayWindow : public WindowView {
 public:
  // Both are copied.
  HeroReplayWindow(engine::Node* parent, int z, std::vector<MsgSceneData> scenes, HeroModel hero);
  ~HeroReplayWindow() override;

  int ProcLogic();

 private:
  enum class State { Idle, Playing };

  void _Play();

  std::vector<MsgSceneData> scenes_;
  HeroModel hero_;
  State state_ = State::Idle;
  Button replay_;
  std::unique_ptr<HeroEventCtrl> event_;
};
