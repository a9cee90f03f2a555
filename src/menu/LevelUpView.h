// Celebrates the lord's new level: the number flies in over a panel that lists what it brings.
// The level-up scene adds it as a child and polls it.
#pragma once

#include <memory>

#include "engine/scene/Layer.h"

class AniCtrl;
class AniFileData;

class LevelUpView : public engine::Layer {
 public:
  LevelUpView();
  ~LevelUpView() override;

  // Non-zero at a touch, once the number has landed.
  int ProcLogic();

 private:
  void _CreatePanel(int level);
  void _CreateDigits(int level);
  void EntryEnd();
  void EntryEndSe();

  engine::RefPtr<AniFileData> panel_file_;
  std::unique_ptr<AniCtrl> light_;
  bool entry_ended_ = false;
};
