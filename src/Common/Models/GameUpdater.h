// Pumps the process-wide services once a frame. It is created before every other timer,
// so it runs ahead of the replies, the controller's tick and the scene's logic.
#pragma once

#include "Common/Util/Singleton.h"
#include "engine/core/Subscription.h"

class GameServices;

class GameUpdater : public Sv::Singleton<GameUpdater> {
 public:
  // `services` must outlive the updater.
  explicit GameUpdater(GameServices& services);

  // Null outside the application's life.
  static GameUpdater* sharedGameUpdater() { return Get(); }

  // Off while a battle is shown.
  void SetChatPolling(bool enabled) { chat_polling_ = enabled; }
  void Update(float dt);

 private:
  GameServices& services_;
  bool chat_polling_ = true;
  engine::Subscription timer_;
};
