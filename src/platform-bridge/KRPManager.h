// The cross-promotion offer, which the activity shows,
// and the rewards from it that the menu bar has yet to claim.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Common/Util/Singleton.h"

class KRPManager : public Sv::Singleton<KRPManager> {
 public:
  void LaunchPromotion();

  std::function<void()> on_complete;
  bool promotion_available = false;
  std::vector<std::string> reward_ids;
};
