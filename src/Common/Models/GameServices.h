// What the controller and the updater need from the layers above them. The application installs
// the real thing; this base does nothing, so the client state also works on its own.
#pragma once

#include <memory>
#include <vector>

#include "Common/Models/EventScenePlayer.h"
#include "Common/Models/ShopPort.h"

struct MsgEpisode;
namespace engine {
class Node;
}
struct MsgScene;

class GameServices {
 public:
  virtual ~GameServices() = default;

  // The managers that live as long as the controller. Creation skips those that exist.
  virtual void CreateManagers() {}
  virtual void DestroyManagers() {}

  virtual void LoadAniFile(int /*index*/) {}
  virtual void UnloadAniFiles() {}

  // Every frame, in this order.
  virtual void PollChat(float /*dt*/) {}
  virtual void UpdateSound(float /*dt*/) {}
  virtual void ReleaseFinishedRequests() {}
  virtual void UpdateTutorialWindows(float /*dt*/) {}
  virtual void ExchangeWithJava(float /*dt*/) {}

  // At every login, once the models are rebuilt: the story's progress, and the channel to join.
  virtual void AddEpisodes(const std::vector<MsgEpisode>&) {}
  virtual void InitChatChannel(int /*channel*/, int /*channel_max*/) {}

  virtual void PullChannelChat() {}
  virtual void ShowTutorialIcons(bool /*show*/) {}
  virtual std::unique_ptr<EventScenePlayer> CreateEventScene(const MsgScene&) { return nullptr; }
  virtual std::unique_ptr<ShopPort> OpenRuneShop(engine::Node* /*parent*/, int /*z*/) {
    return nullptr;
  }
};
