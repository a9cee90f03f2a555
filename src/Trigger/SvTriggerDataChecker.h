// Remembers the quests that trigger actions have added,
// so that a condition can wait for the player to claim one.
#pragma once

#include <string>
#include <string_view>

#include "Common/Util/Singleton.h"
#include "Common/Util/StringMap.h"

class SvTriggerDataChecker : public Sv::Singleton<SvTriggerDataChecker> {
 public:
  void AddQuest(const std::string& id) { completed_.try_emplace(id, false); }

  void CompleteQuest(std::string_view id) {
    if (const auto quest = completed_.find(id); quest != completed_.end()) quest->second = true;
  }

  // A quest that was never added counts as complete, so that no story waits for it in vain.
  bool IsCompleteQuest(std::string_view id) const {
    const auto quest = completed_.find(id);
    return quest == completed_.end() || quest->second;
  }

 private:
  StringMap<bool> completed_;
};
