/*
 * Builds the view of one battle, drives it every frame and goes back to the scene before it when
 * the battle is over. mode_ moves one way, from Running through Finished to Leaving, so the return
 * is asked for once.
 */
#include "scenes/BattleScene.h"

#include "Battle/BattleCombatPlayer.h"
#include "Battle/BattleView.h"
#include "Common/Navigation/SceneController.h"
#include "Trigger/SvTriggerManager.h"
#include "animation/CommonAniFiles.h"

namespace {
constexpr int kGraceFrames = 16;  // For the lords' cards to slide out.
}

GameScene::ScenePtr BattleScene::scene(const BattleSceneData& data) {
  return Create<BattleScene>(scene_tags::kBattle, data);
}

BattleScene::BattleScene(BattleSceneData data) : data_(std::move(data)) {}

BattleScene::~BattleScene() = default;

void BattleScene::Init() {
  GetAniFile(AniFile::WindowCommon);
  CreateView();
  SetBattleSceneData();
}

void BattleScene::CreateView() {
  view_ = std::make_unique<BattleView>(data_.kind, this, data_.viewer_lord_id);
}

void BattleScene::SetBattleSceneData() {
  // Outside a tutorial the triggers are suspended, hence the negation.
  if (auto* triggers = SvTriggerManager::Get()) triggers->SetSuspended(!data_.tutorial);
}

std::optional<int> BattleScene::GetRemainingTurns() const {
  // Without a combat player there is no turn count, which nullopt tells apart from 0.
  const BattleCombatPlayer* player = BattleCombatPlayer::Get();
  return player ? std::optional(player->remaining_turns()) : std::nullopt;
}

int BattleScene::gameLogic(float dt) {
  GameScene::gameLogic(dt);
  UpdateTriggers(dt);
  // The frame count restarts when the view ends, so the wait is measured from there: at 16 the
  // scene still stays, at 17 it leaves.
  if (mode_ == Mode::Running && view_->ProcLogic(dt)) {
    ResetFrameCount();
    mode_ = Mode::Finished;
  } else if (mode_ == Mode::Finished && frame_count() > kGraceFrames) {
    mode_ = Mode::Leaving;
    menuClose();
  }
  return 0;
}

void BattleScene::menuClose() { Scenes().SceneBack(); }
