/*
 * Registers a frame timer at construction and, on each tick while the director is not paused, runs
 * the services in a fixed order.
 */
#include "Common/Models/GameUpdater.h"

#include "Common/Models/GameController.h"
#include "Common/Models/GameServices.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

GameUpdater::GameUpdater(GameServices& services)
    : services_(services),
      timer_(engine::Director::Get().GetScheduler().AddTimer([this](float dt) { Update(dt); })) {}

void GameUpdater::Update(float dt) {
  if (engine::Director::Get().IsPaused()) return;
  if (chat_polling_) services_.PollChat(dt);
  services_.UpdateSound(dt);
  services_.ReleaseFinishedRequests();
  services_.UpdateTutorialWindows(dt);
  services_.ExchangeWithJava(dt);
  // Ticks can come while no controller exists, so Game() is reached only after this check.
  if (GameController::IsCreatedGameController()) Game().SetForeground();
}
