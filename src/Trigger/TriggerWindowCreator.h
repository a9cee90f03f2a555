// Queues the chapter windows that actions and mission icons ask for, and shows one at a time.
// It fetches a chapter's rewards from the server the first time, and keeps them.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Common/Util/CallbackTarget.h"
#include "Common/Util/Singleton.h"
#include "Network/Response.h"
#include "Trigger/RewardData.h"

namespace engine {
class Node;
}

class TriggerWindowCreator : public Sv::Singleton<TriggerWindowCreator>, public CallbackTarget {
 public:
  void CreateWin(const std::string& episode, const std::string& chapter);
  void CreateWin(std::string episode, std::string chapter, std::vector<RewardData> rewards);
  void Update() { _CreateNextWin(); }

 private:
  struct CreateWinData {
    std::string episode;
    std::string chapter;
    std::vector<RewardData> rewards;
  };

  void OnCompleteGetReward(const std::string& episode, const std::string& chapter,
                           const Response<MsgTriggerIndexchapterResponse>& response);
  void _CreateNextWin();
  static void _CreateWin(engine::Node& scene, CreateWinData request);

  std::deque<CreateWinData> queue_;
  std::map<std::pair<std::string, std::string>, std::vector<RewardData>> known_rewards_;
};
