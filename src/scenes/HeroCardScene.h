// Reveals the heroes that were won, or shows one growing.
// It is pushed, and pops itself.
#pragma once

#include <vector>

#include "Common/Navigation/SceneData.h"
#include "messages/Fwd.h"
#include "scenes/GameScene.h"

struct HeroModel;

class HeroCardScene : public GameScene {
 public:
  static ScenePtr scene(E_HEROCARD_VIEW view, const std::vector<MsgPickResult>& results);
  static ScenePtr scene(const HeroModel& grown_hero);
};
