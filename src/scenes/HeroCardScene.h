// Reveals the heroes that were won, or shows one growing.
// It is pushed, and pops itself: at once, when the kind of view does not suit what it was given.
#pragma once

#include <memory>
#include <vector>

#include "Hero/HeroGetView.h"
#include "Hero/HeroGrowUpView.h"
#include "scenes/ResultScene.h"

class HeroCardScene : public ResultScene {
 public:
  static ScenePtr scene(E_HEROCARD_VIEW kind, const std::vector<MsgPickResult>& results);
  static ScenePtr scene(E_HEROCARD_VIEW kind, const MsgPickResult& result);
  static ScenePtr scene(E_HEROCARD_VIEW kind, const HeroModel& grown_hero);

  void SetView(E_HEROCARD_VIEW kind, const std::vector<MsgPickResult>& results);
  void SetView(E_HEROCARD_VIEW kind, const MsgPickResult& result);
  void SetView(E_HEROCARD_VIEW kind, const HeroModel& grown_hero);

 private:
  bool _ProcView() override;

  std::unique_ptr<HeroGetView> draw_view_;
  std::unique_ptr<HeroGrowUpView> growth_view_;
};
