// Queues the chapter windows that actions and mission icons ask for, and shows one at a time.
// It fetches a chapter's rewards from the server the first time, one chapter at a time, and keeps
// them.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Common/Util/CallbackTarget.h"
#include "Common/Util/Singleton.h"
#include "Common/Windows/RequestLife.h"
#include "Network/Response.h"
#include "Trigger/RewardData.h"

namespace engine {
class Node;
}

class TriggerWindowCreator : public Sv::Singleton<TriggerWindowCreator>, public CallbackTarget {
 public:
  void CreateWin(const std::string& episode, const std::string& chapter);
  void CreateWin(std::string episode, std::string chapter, std::vector<RewardData> rewards);
  void Update() {
    _AskNext();
    _CreateNextWin();
  }

 private:
  struct CreateWinData {
    std::string episode;
    std::string chapter;
    std::vector<RewardData> rewards;
  };

  using Chapter = std::pair<std::string, std::string>;  // The episode, and the chapter.

  void _AskNext();
  void OnCompleteGetReward(const MsgTriggerIndexchapterResponse& reply);
  void _CreateNextWin();
  static void _CreateWin(engine::Node& scene, CreateWinData request);

  std::deque<CreateWinData> queue_;
  std::map<Chapter, std::vector<RewardData>> known_rewards_;
  std::deque<Chapter> to_ask_;
  Chapter asking_;  // Whose rewards the answer brings.
  RequestLife life_;
};
