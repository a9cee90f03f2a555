// Plays the opening of a chaos cube and lists what was won.
// The cube pick scene hosts and polls it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Widgets/StandardButtons.h"
#include "animation/Attached.h"
#include "engine/scene/Layer.h"
#include "messages/Records.h"

class CubePickView {
 public:
  CubePickView(engine::Node* parent, const std::vector<MsgReward>& rewards,
               const std::string& kind);
  ~CubePickView();

  // Non-zero once the list of winnings has been closed.
  int ProcLogic();

 private:
  enum class State { Animating = 0, ShowingResult = 1, Done = 2 };

  void _ShowRewards();
  void _ShowResult();

  std::vector<MsgReward> rewards_;
  std::string kind_;
  State state_ = State::Animating;
  Attached<engine::Layer> layer_;
  Button close_;
};

// Where a cube's winnings stand, from the middle of the screen with y up.
std::vector<engine::Vec2> CubePrizePlaces(int count);
