/*
 * Polls the conquest map under the menu bar and leaves once the map reports its end. The bar goes
 * first: while it is busy the map gets no step. The mode runs from Running through Closing to
 * Closed, where the scene idles as it fades out.
 */
#include "scenes/ConquestScene.h"

#include "Common/Navigation/SceneController.h"
#include "Common/Sound/SvSoundManager.h"
#include "Conquest/ConquestMapField.h"
#include "Trigger/SvTriggerManager.h"
#include "menu/MenuBar.h"

GameScene::ScenePtr ConquestScene::scene() { return Create<ConquestScene>(scene_tags::kConquest); }

ConquestScene::ConquestScene() = default;

ConquestScene::~ConquestScene() {
  // The map holds a reference to the bar, but members die in reverse order and would take the bar
  // first; hence the explicit resets.
  map_.reset();
  bar_.reset();
  if (auto* sound = SvSoundManager::Get()) sound->StopAll();
}

void ConquestScene::Init() {
  bar_ = std::make_unique<MenuBar>(this, MenuBarKind::Conquest, 2, 3, 40);
  map_ = std::make_unique<ConquestMapField>(this, 1, *bar_);
  InitView();
}

void ConquestScene::PlayBGM() { PlayMusic(BGM_TYPE::BattleField); }

int ConquestScene::gameLogic(float dt) {
  UpdateTriggers(dt);
  GameScene::gameLogic(dt);
  const int bar_state = bar_->ProcLogic();
  if (bar_state != MenuBar::kFree) {
    // touch_enabled_ mirrors the map's setting, so the map is told only when it changes, not every
    // frame.
    if (bar_state == MenuBar::kOwnsInput && touch_enabled_) {
      map_->SetTouchEnabled(false);
      touch_enabled_ = false;
    }
    return 1;
  }

  if (!touch_enabled_) {
    map_->SetTouchEnabled(true);
    touch_enabled_ = true;
  }
  switch (mode_) {
    case Mode::Running:
      if (map_->ProcLogic()) mode_ = Mode::Closing;
      break;
    case Mode::Closing: CloseScene(); break;
    case Mode::Closed: break;
  }
  return 0;
}

// A battle cannot be gone back to: it needs the data of its change.
void ConquestScene::CloseScene() {
  if (Scenes().previous_kind() == SCENE_BATTLE) {
    Scenes().SceneChange(SCENE_CITY);
  } else {
    Scenes().SceneBack();
  }
  mode_ = Mode::Closed;
}
