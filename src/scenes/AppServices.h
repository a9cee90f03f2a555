// Connects the controller and the updater to the features above them.
// A feature that has a manager, or work to do every frame, plugs in here.
#pragma once

#include "Common/Models/GameServices.h"

class AppServices final : public GameServices {
 public:
  void CreateManagers() override;
  void DestroyManagers() override;

  void LoadAniFile(int index) override;
  void UnloadAniFiles() override;

  void PollChat(float dt) override;
  void UpdateSound(float dt) override;
  void ReleaseFinishedRequests() override;
  void UpdateTutorialWindows(float dt) override;
  void ExchangeWithJava(float dt) override;

  void AddEpisodes(const std::vector<MsgEpisode>& episodes) override;
  void InitChatChannel(int channel, int channel_max) override;
  void PullChannelChat() override;
  void ShowTutorialIcons(bool show) override;

  std::unique_ptr<ShopPort> OpenRuneShop(engine::Node* parent, int z) override;
  std::unique_ptr<EventScenePlayer> CreateEventScene(const MsgScene& scene) override;
};
