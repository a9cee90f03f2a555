#include "scenes/DungeonScene.h"

#include "Common/Navigation/SceneController.h"
#include "Common/Sound/SvSoundManager.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "Trigger/SvTriggerManager.h"
#include "World/DungeonArea.h"
#include "animation/AniFileData.h"
#include "menu/MenuBar.h"
#include "messages/LandMessages.h"

namespace {
constexpr std::string_view kWorldFile = "Common/world_ani";
}

GameScene::ScenePtr DungeonScene::scene() { return Create<DungeonScene>(scene_tags::kDungeon); }

DungeonScene::DungeonScene() = default;

DungeonScene::~DungeonScene() {
  area_.reset();
  bar_.reset();
  world_file_ = nullptr;
  if (auto* sound = SvSoundManager::Get()) sound->StopAll();
}

// The lands are asked for as the world map asks, so that the floors' fields know their land.
void DungeonScene::Init() {
  SvNetAPI::Create({.show_loading_image = false})
      .land_index(life_.Await(this, &DungeonScene::OnSuccess_LandInfo,
                              &DungeonScene::OnRefused_LandInfo, {.failure = OnFailure::Title}));
  world_file_ = AniFileData::AniLoad(kWorldFile);
  area_ = std::make_unique<DungeonArea>(0, world_file_.get(), this, EFFECT_SOUND_TYPE::TabSelect);
  bar_ = std::make_unique<MenuBar>(this, MenuBarKind::Dungeon, 5, 4, 40);
}

void DungeonScene::PlayBGM() { PlayMusic(BGM_TYPE::World); }

// A refused list leaves the dungeons running without it; a failed one goes back to the title.
void DungeonScene::OnSuccess_LandInfo(const MsgLandIndexResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply);
  InitView();
  mode_ = Mode::Running;
}

void DungeonScene::OnRefused_LandInfo() { mode_ = Mode::Running; }

int DungeonScene::gameLogic(float dt) {
  UpdateTriggers(dt);
  GameScene::gameLogic(dt);
  const int bar_state = bar_->ProcLogic();
  if (bar_state == MenuBar::kOwnsInput) _AllowScrolling(false);
  if (bar_state != MenuBar::kFree) return 1;

  _AllowScrolling(true);
  switch (mode_) {
    case Mode::Running:
      if (area_->ProcLogic()) mode_ = Mode::Closing;
      break;
    case Mode::Closing: CloseScene(); break;
    case Mode::AwaitingLands: break;
  }
  return 0;
}

void DungeonScene::CloseScene() {
  Scenes().SceneChange(SCENE_WORLDMAP);
  mode_ = Mode::AwaitingLands;
}

// The area takes the word only while a list or a floor is open, so it is repeated until then.
void DungeonScene::_AllowScrolling(bool allowed) {
  if (scrolling_allowed_ != allowed && area_->SetScrollEnabled(allowed))
    scrolling_allowed_ = allowed;
}
