/*
 * Runs the life of the single controller and holds the state that screens pass to one another. The
 * first call of sharedGameController initialises the instance: it takes the design size, starts
 * the tick and has the services build the managers. DestroyGameController drops the pending event,
 * then the animation files, then the managers, and the instance last. Opening and closing windows
 * moves one count, which decides whether the tutorial's icons show. The battle, the arena match
 * and the event are each held one at a time, a new one replacing the old.
 */
#include "Common/Models/GameController.h"

#include <utility>

#include "Common/Models/BattleChampsData.h"
#include "Common/Models/BattleData.h"
#include "Common/Models/FieldReward.h"
#include "Common/Models/GameServices.h"
#include "Common/Models/MenuBarPort.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"

namespace {

constexpr float kTickSeconds = 1;
constexpr int kCityAniFile = 2;

GameServices no_services;
std::unique_ptr<GameController> instance;

}  // namespace

GameController& GameController::CreateGameController(GameServices* services) {
  // Only the call that creates the instance binds the services; a later call's argument is
  // ignored. If sharedGameController comes first, the controller therefore keeps no_services until
  // it is destroyed.
  if (!instance) instance = std::make_unique<GameController>(services ? *services : no_services);
  return *instance;
}

GameController& GameController::sharedGameController() {
  GameController& game = CreateGameController();
  if (!game.initialised_) game.init();
  return game;
}

bool GameController::IsCreatedGameController() { return instance != nullptr; }

void GameController::DestroyGameController() {
  if (!instance) return;
  // The event and the managers may still ask for the controller as they go.
  instance->initialised_ = true;
  // With the flag set above, a call to sharedGameController from these steps returns this instance
  // instead of running init and building managers in the middle of the teardown.
  instance->InitEventScene();
  instance->services_.UnloadAniFiles();
  instance->_DestoryManagers();
  instance.reset();
}

void GameController::ChangeTitleScene() { Scenes().ReturnToTitle(); }

bool GameController::IsFirstFIleUpdate() {
  const auto* settings = SvClientUserDataManager::Get();
  return settings && settings->Snapshot().resource_version == 0;
}

GameController::GameController(GameServices& services) : services_(services) {}

// Defined here because the header only forward-declares types held by unique_ptr, and deleting
// them needs their full definitions.
GameController::~GameController() = default;

void GameController::init() {
  initialised_ = true;  // First, because the managers ask for the controller as they are made.
  // Without a director the screen size stays 0 and no tick runs, but the managers are still made.
  if (engine::Director::Exists()) {
    engine::Director& director = engine::Director::Get();
    screen_width_ = static_cast<int>(director.GetDesignSize().width);
    screen_height_ = static_cast<int>(director.GetDesignSize().height);
    tick_ = director.GetScheduler().AddTimer([this](float dt) { ShowUpdate(dt); }, kTickSeconds);
  }
  _CreateManagers();
}

void GameController::_CreateManagers() { services_.CreateManagers(); }

void GameController::_DestoryManagers() { services_.DestroyManagers(); }

void GameController::_ResetManagers() {
  _DestoryManagers();
  _CreateManagers();
}

void GameController::LoadAniFileData(int index) {
  // At 14:30 tm_hour is 14, so loading file 2 sets the flag; at 15:30 the flag keeps whatever
  // value it had.
  if (index == kCityAniFile && engine::Clock::LocalTime().tm_hour % 2 == 0) is_night_ = true;
  services_.LoadAniFile(index);
}

void GameController::OpenWindowKey() {
  // The increment sits in the log call's argument, so the count depends on this line staying.
  engine::Log::Debug("OpenWindowKey - WindowCnt:%d", ++open_windows_);
  _ShowTriggerIconByWinKey();
}

void GameController::CloseWindowKey() {
  // A window of the outgoing scene may close after the new scene's menu bar reset the count.
  if (open_windows_ > 0) --open_windows_;
  engine::Log::Debug("CloseWindowKey - WindowCnt:%d", open_windows_);
  _ShowTriggerIconByWinKey();
}

void GameController::SetWindowKey() {
  open_windows_ = 0;
  _ShowTriggerIconByWinKey();
}

void GameController::_ShowTriggerIconByWinKey() { services_.ShowTutorialIcons(open_windows_ < 1); }

void GameController::UnLockBtn(int icon) {
  // With no menu bar registered the request is dropped, not kept for later.
  if (views.menu_bar) views.menu_bar->UnLock(icon);
}

BattleData& GameController::InitBattleData(std::string id) {
  battle_data_ = std::make_unique<BattleData>(std::move(id));
  return *battle_data_;
}

BattleChampsData& GameController::InitBattleChampsData(std::string result,
                                                       std::string opponent_name,
                                                       int opponent_level) {
  battle_champs_data_ = std::make_unique<BattleChampsData>(
      std::move(result), std::move(opponent_name), opponent_level);
  return *battle_champs_data_;
}

void GameController::ForgetBattleChampsData() { battle_champs_data_.reset(); }

void GameController::DeleteMatchLegion() {
  legion.own.reset();
  legion.opponent.reset();
}

bool GameController::IsRewardHero() const {
  return world.field_reward && world.field_reward->HasHero();
}

bool GameController::IsRewardEquip() const {
  return world.field_reward && !world.field_reward->equips.empty();
}

void GameController::SetEventSceneData(bool present, const MsgScene& scene) {
  // The old event is destroyed before the new one is created, so the two never exist together.
  InitEventScene();
  if (present) event_scene_ = services_.CreateEventScene(scene);
}

void GameController::InitEventScene() { event_scene_.reset(); }

void GameController::SetGameTargetData(std::string_view type, int index, int step) {
  navigation.target = {.type = std::string(type), .index = index, .step = step};
}

void GameController::SetCode(std::string code, int valid_seconds) {
  code_ = std::move(code);
  // Stored as a deadline, so the time left needs no tick: with 600 valid seconds, 500 remain after
  // 100.
  code_expires_at_ = WallTimeNow() + valid_seconds;
}

void GameController::ResetCode() {
  code_.clear();
  code_expires_at_ = 0;
}
