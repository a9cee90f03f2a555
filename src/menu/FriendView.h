// The lord's friends, and the points that they exchange.
// Its owner polls it and drops it.
#pragma once

namespace engine {
class Node;
}

class FriendView {
 public:
  static constexpr int kFriendsTab = 0;
  static constexpr int kPointsTab = 2;

  FriendView(engine::Node* parent, int tab, int z);

  int ProcLogic();
};
