#include "scenes/WorldMapScene.h"

#include "Common/Sound/SvSoundManager.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "Trigger/SvTriggerManager.h"
#include "World/WorldMapLand.h"
#include "menu/MenuBar.h"
#include "messages/LandMessages.h"

GameScene::ScenePtr WorldMapScene::scene() { return Create<WorldMapScene>(scene_tags::kWorldMap); }

WorldMapScene::WorldMapScene() = default;

WorldMapScene::~WorldMapScene() {
  if (auto* sound = SvSoundManager::Get()) sound->StopAll();
}

void WorldMapScene::Init() {
  SvNetAPI::Create({.show_loading_image = false})
      .land_index(life_.Await(this, &WorldMapScene::OnSuccess_LandInfo,
                              &WorldMapScene::OnRefused_LandInfo, {.failure = OnFailure::Title}));
  land_ = std::make_unique<WorldMapLand>(this, 0, EFFECT_SOUND_TYPE::Click);
  bar_ = std::make_unique<MenuBar>(this, MenuBarKind::WorldMap, 5, 4, 40);
}

void WorldMapScene::PlayBGM() { PlayMusic(BGM_TYPE::World); }

// A refused list leaves the map without its lands, but running; a failed one goes back to the
// title.
void WorldMapScene::OnSuccess_LandInfo(const MsgLandIndexResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply);
  land_->InitView();
  mode_ = Mode::Running;
}

void WorldMapScene::OnRefused_LandInfo() { mode_ = Mode::Running; }

int WorldMapScene::gameLogic(float dt) {
  UpdateTriggers(dt);
  GameScene::gameLogic(dt);
  const int bar_state = bar_->ProcLogic();
  if (bar_state == MenuBar::kOwnsInput) _AllowScrolling(false);
  if (bar_state != MenuBar::kFree) return 1;

  _AllowScrolling(true);
  if (mode_ == Mode::Running && land_->ProcLogic()) mode_ = Mode::Left;
  return 0;
}

// The land view takes the word only while an area is open, so it is repeated until then.
void WorldMapScene::_AllowScrolling(bool allowed) {
  if (scrolling_allowed_ != allowed && land_->SetScrollEnabled(allowed))
    scrolling_allowed_ = allowed;
}
