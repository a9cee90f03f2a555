/*
 * Wraps a screen's layer in an engine scene and ties it to the shared touch poller, triggers and
 * back button. _PutInScene registers and schedules the layer and then builds it; the end of the
 * entry transition sets entered_, which lets Update run the logic until OnExit clears it. Touch
 * events are merely passed to GameCtrl, and gameLogic has them processed once a frame.
 */
#include "scenes/GameScene.h"

#include "Common/Models/GameController.h"
#include "Common/Navigation/BackBtnManager.h"
#include "Common/Navigation/SceneController.h"
#include "Trigger/SvTriggerManager.h"
#include "animation/GameCtrl.h"
#include "engine/core/Director.h"
#include "engine/platform/Log.h"
#include "menu/chat/SvNotifyWin.h"
#include "scenes/BackKeyCtrl.h"

GameScene::GameScene() : back_key_(engine::MakeRef<BackKeyCtrl>()) {
  engine::Log::Debug("------------------Scene Create:%d------------------",
                     Scenes().current_kind());
}

GameScene::~GameScene() {
  GameCtrl::sharedCtrl().InitTouch();
  // The next scene may have registered its own layer by now, and that entry must stay.
  if (Game().views.scene_layer == this) Game().views.scene_layer = nullptr;
  engine::Log::Debug("------------------Scene End------------------");
  if (auto* back_button = BackBtnManager::Get()) back_button->UnRegist(this);
}

GameScene::ScenePtr GameScene::_PutInScene(SceneTags tags) {
  auto scene = engine::MakeRef<engine::Scene>();
  scene->SetTag(tags.scene);
  scene->AddChild(this, 0, tags.layer);

  EnableMultiTouch();
  GameCtrl::sharedCtrl().SetGameNowLayer(this);
  GameCtrl::sharedCtrl().InitTouch();
  Game().views.scene_layer = this;
  Schedule([this](float dt) { Update(dt); });
  if (auto* triggers = SvTriggerManager::Get()) {
    triggers->SetCurrentScene(scene);
    triggers->SetSuspended(false);
  }
  // Last, so that a subclass building its views finds the layer in its scene and already
  // registered.
  Init();
  return scene;
}

void GameScene::Update(float dt) {
  if (!entered_ || engine::Director::Get().IsPaused()) return;
  gameLogic(dt);
  // Reset after the logic, so that the subclass can still read the button's state in this frame.
  if (auto* back_button = BackBtnManager::Get()) back_button->ResetBtnState();
}

int GameScene::gameLogic(float /*dt*/) {
  GameCtrl::sharedCtrl().TouchUpdate();
  ++frame_count_;
  return 0;
}

void GameScene::ExitGame() { back_key_->BackKeyTouched(); }

void GameScene::OnEnter() {
  if (auto* triggers = SvTriggerManager::Get()) triggers->StartScene(_Scene());
  if (auto* back_button = BackBtnManager::Get()) back_button->Regist(this);
}

void GameScene::OnEnterTransitionFinished() {
  // Registered again although _PutInScene did so: a scene pushed over this one took both places,
  // and its destructor may have left scene_layer null.
  GameCtrl::sharedCtrl().SetGameNowLayer(this);
  Game().views.scene_layer = this;
  entered_ = true;
  PlayBGM();
  if (auto* banner = SvNotifyWin::Get()) banner->ResetNotiIcon();
  OnEntered();
}

void GameScene::OnExit() {
  if (auto* triggers = SvTriggerManager::Get()) triggers->EndScene(_Scene());
  entered_ = false;
}

// Null while the layer has no parent or its parent is not a scene.
engine::Scene* GameScene::_Scene() const { return dynamic_cast<engine::Scene*>(GetParent()); }

void GameScene::OnTouchesBegan(std::span<const engine::Touch> touches) {
  GameCtrl::sharedCtrl().SetTouchBegan(touches);
}

void GameScene::OnTouchesMoved(std::span<const engine::Touch> touches) {
  GameCtrl::sharedCtrl().SetTouchMoved(touches);
}

void GameScene::OnTouchesEnded(std::span<const engine::Touch> touches) {
  GameCtrl::sharedCtrl().SetTouchEnded(touches);
}

void GameScene::OnTouchesCancelled(std::span<const engine::Touch> touches) {
  GameCtrl::sharedCtrl().SetTouchCancelled(touches);
}
