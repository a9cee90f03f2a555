// Opens a chaos cube and reveals its rewards.
// It is pushed, and pops itself.
#pragma once

#include <memory>

#include "Item/CubePickView.h"
#include "scenes/ResultScene.h"

class CubePickScene : public ResultScene {
 public:
  static ScenePtr scene(const std::vector<MsgReward>& rewards, const std::string& kind);

  void SetView(const std::vector<MsgReward>& rewards, const std::string& kind);

 private:
  bool _ProcView() override { return view_->ProcLogic(); }

  std::unique_ptr<CubePickView> view_;
};
