// The world boss: its parts, the attacks on them, the damage rankings and their rewards.
// Its owner polls it and drops it, then reads how it was left.
#pragma once

namespace engine {
class Node;
}

class WorldBossWindow {
 public:
  WorldBossWindow(engine::Node* parent, int z);

  int ProcLogic();
  // Left through its button to the legion's skills, which the owner then opens.
  bool opens_legion_skills() const { return opens_legion_skills_; }
  // Its rewards were collected, so the menu bar's alerts are out of date.
  bool rewards_received() const { return rewards_received_; }

 private:
  bool opens_legion_skills_ = false;
  bool rewards_received_ = false;
};
