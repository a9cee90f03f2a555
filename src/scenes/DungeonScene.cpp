/*
 * Fills in the steps that LandScene leaves open: a DungeonArea is built, polled and has its
 * scrolling switched, and leaving changes to the world map.
 */
#include "scenes/DungeonScene.h"

#include "Common/Navigation/SceneController.h"
#include "World/DungeonArea.h"
#include "animation/AniFileData.h"

namespace {
constexpr std::string_view kWorldFile = "Common/world_ani";
}

GameScene::ScenePtr DungeonScene::scene() { return Create<DungeonScene>(scene_tags::kDungeon); }

DungeonScene::DungeonScene() : LandScene(MenuBarKind::Dungeon) {}

DungeonScene::~DungeonScene() = default;

void DungeonScene::_CreateView() {
  world_file_ = AniFileData::AniLoad(kWorldFile);
  // The area gets a bare pointer to the animation data, so world_file_ is loaded first and,
  // declared earlier, released later.
  area_ = std::make_unique<DungeonArea>(0, world_file_.get(), this, EFFECT_SOUND_TYPE::TabSelect);
}

int DungeonScene::_ProcView() { return area_->ProcLogic(); }

void DungeonScene::_Leave() { Scenes().SceneChange(SCENE_WORLDMAP); }

bool DungeonScene::_SetScrollEnabled(bool enabled) { return area_->SetScrollEnabled(enabled); }
