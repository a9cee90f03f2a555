/*
 * Passes the steps that LandScene leaves open on to a WorldMapLand owned by the scene. _CreateView
 * must run before the others, which use land_ unchecked.
 */
#include "scenes/WorldMapScene.h"

#include "World/WorldMapLand.h"

GameScene::ScenePtr WorldMapScene::scene() { return Create<WorldMapScene>(scene_tags::kWorldMap); }

WorldMapScene::WorldMapScene() : LandScene(MenuBarKind::WorldMap) {}

// Defined here, where WorldMapLand is complete and can be deleted.
WorldMapScene::~WorldMapScene() = default;

void WorldMapScene::_CreateView() {
  land_ = std::make_unique<WorldMapLand>(this, 0, EFFECT_SOUND_TYPE::Click);
}

void WorldMapScene::_ShowLands() { land_->InitView(); }

// The land changes the scene itself when it is left.
int WorldMapScene::_ProcView() { return land_->ProcLogic(); }

bool WorldMapScene::_SetScrollEnabled(bool enabled) { return land_->SetScrollEnabled(enabled); }
