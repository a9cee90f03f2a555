#include "scenes/LandScene.h"

#include "Common/Sound/SvSoundManager.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "Trigger/SvTriggerManager.h"
#include "menu/MenuBar.h"
#include "messages/LandMessages.h"

LandScene::LandScene(MenuBarKind bar) : bar_kind_(bar) {}

LandScene::~LandScene() {
  if (auto* sound = SvSoundManager::Get()) sound->StopAll();
}

void LandScene::Init() {
  SvNetAPI::Create({.show_loading_image = false})
      .land_index(life_.Await(this, &LandScene::OnSuccess_LandInfo));
  _CreateView();
  bar_ = std::make_unique<MenuBar>(this, bar_kind_, 5, 4, 40);
}

void LandScene::PlayBGM() { PlayMusic(BGM_TYPE::World); }

// A refused list leaves the view without the lands, but running; a failed one goes back to the
// title.
void LandScene::OnSuccess_LandInfo(const MsgLandIndexResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply);
  _ShowLands();
}

int LandScene::gameLogic(float dt) {
  UpdateTriggers(dt);
  GameScene::gameLogic(dt);
  const int bar_state = bar_->ProcLogic();
  if (bar_state == MenuBar::kOwnsInput) _AllowScrolling(false);
  if (bar_state != MenuBar::kFree) return 1;

  _AllowScrolling(true);
  if (life_.busy()) return 0;
  switch (mode_) {
    case Mode::Running:
      if (_ProcView()) mode_ = Mode::Finished;
      break;
    case Mode::Finished:
      _Leave();
      mode_ = Mode::Left;
      break;
    case Mode::Left: break;
  }
  return 0;
}

// The view takes the word only while it has something open, so it is given again until then.
void LandScene::_AllowScrolling(bool allowed) {
  if (scrolling_allowed_ != allowed && _SetScrollEnabled(allowed)) scrolling_allowed_ = allowed;
}
