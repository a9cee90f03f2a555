#include "scenes/NewWorldScene.h"

#include <utility>

#include "Common/Sound/SvSoundManager.h"
#include "NewWorld/NewWorldTileLayer.h"
#include "Trigger/SvTriggerManager.h"
#include "menu/MenuBar.h"

GameScene::ScenePtr NewWorldScene::scene(const NewWorldMapSceneData& data) {
  return Create<NewWorldScene>(scene_tags::kNewWorld, data.target_lord_id);
}

NewWorldScene::NewWorldScene(std::string target_lord_id)
    : target_lord_id_(std::move(target_lord_id)) {}

NewWorldScene::~NewWorldScene() {
  tiles_.reset();
  bar_.reset();
  if (auto* sound = SvSoundManager::Get()) sound->StopAll();
}

void NewWorldScene::Init() {
  bar_ = std::make_unique<MenuBar>(this, MenuBarKind::NewWorld, 5, 4, 40);
  CreateView(target_lord_id_);
}

void NewWorldScene::CreateView(const std::string& target_lord_id) {
  tiles_ = std::make_unique<NewWorldTileLayer>(this, target_lord_id, 1);
}

void NewWorldScene::PlayBGM() { PlayMusic(BGM_TYPE::World); }

// The map neither pans nor zooms while the bar has the input or a request is in flight. The layer
// leaves for the city itself.
int NewWorldScene::gameLogic(float dt) {
  UpdateTriggers(dt);
  GameScene::gameLogic(dt);
  const bool bar_busy = bar_->ProcLogic() != MenuBar::kFree;
  if (tiles_) tiles_->SetHold(bar_busy);
  if (bar_busy) return 1;
  if (tiles_) tiles_->ProcLogic();
  return 0;
}
