// Announces an active skill across the whole screen: who uses it, and what it does.
// It slides in, stays for a second, slides out and removes itself.
#pragma once

#include <functional>
#include <string_view>

#include "animation/Attached.h"
#include "engine/scene/Node.h"

struct SkillData;

class BattleCombatSkillWindow : public engine::Node {
 public:
  // On the skill manager's main layer. Null when there is none.
  static BattleCombatSkillWindow* Create(std::string_view hero_id, const SkillData& skill);

  BattleCombatSkillWindow(engine::Node& host, std::string_view hero_id, const SkillData& skill);

  // Runs when the window has left.
  void SetOnComplete(std::function<void()> callback) { on_complete_ = std::move(callback); }

 private:
  void _SlideIn(engine::RefPtr<engine::Node> panel, float y, float delay);
  void _Leave();

  Attached<engine::Node> dim_;
  int panels_on_their_way_ = 0;
  std::function<void()> on_complete_;
};
