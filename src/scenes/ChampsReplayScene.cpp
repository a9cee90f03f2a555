/*
 * Shows one recorded match in a window over a full-screen picture and goes back when the window is
 * closed. Init builds the window before gameLogic polls it, and mode_ then steps from Running
 * through Closed to Leaving.
 */
#include "scenes/ChampsReplayScene.h"

#include "Common/Navigation/SceneController.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Widgets/Pictures.h"
#include "Common/Windows/PollDialog.h"
#include "arena/ChampsReplayWindow.h"

namespace {
constexpr char kBackground[] = "Champs/00_intro01.jpg";
}

GameScene::ScenePtr ChampsReplayScene::scene(const MsgChampsReplayInfo& replay) {
  return Create<ChampsReplayScene>(scene_tags::kChamps, replay);
}

ChampsReplayScene::ChampsReplayScene(MsgChampsReplayInfo replay) : replay_(std::move(replay)) {}

ChampsReplayScene::~ChampsReplayScene() = default;

void ChampsReplayScene::Init() {
  AddFullScreenPicture(*this, kBackground);
  CreateWindow();
}

void ChampsReplayScene::CreateWindow() {
  window_ = std::make_unique<ChampsReplayWindow>(this, 1, replay_);
}

void ChampsReplayScene::PlayBGM() { PlayMusic(BGM_TYPE::BattleField); }

void ChampsReplayScene::OnEntered() { Scenes().SetRunningScene(); }

int ChampsReplayScene::gameLogic(float dt) {
  GameScene::gameLogic(dt);
  if (mode_ == Mode::Running && PollDialog(window_)) {
    // Only marks the close; the else branch goes back on a later frame, and Leaving then keeps
    // SceneBack from being called again.
    mode_ = Mode::Closed;
  } else if (mode_ == Mode::Closed) {
    Scenes().SceneBack();
    mode_ = Mode::Leaving;
  }
  return 0;
}
