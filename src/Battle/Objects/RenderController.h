// The looks of a combat object that come and go:
// its fades, its shake, and the marks of selection, death and agony.
#pragma once

#include "Fx/SvActionManager.h"
#include "animation/Attached.h"
#include "engine/scene/Node.h"

class BattleCombatObject;

class RenderController {
 public:
  // The owner already has its size.
  explicit RenderController(BattleCombatObject& owner);

  void SelectCard(bool selected) { selection_->SetVisible(selected); }
  // Fades in or out from wherever the last fade stands.
  void FadeIn(bool in) { fade_ = in ? Fade::In : Fade::Out; }
  void Show(bool shown);
  void Shake();
  void RenderTomb(bool shown);
  void RenderAgony(bool shown);
  void Update(float dt);

 private:
  enum class Fade { In, Out, None };

  static constexpr float kFadeSeconds = 1;

  Attached<engine::Node> _MarkAsFallen();
  void _ApplyFade();

  BattleCombatObject& owner_;
  Attached<engine::Node> selection_;
  Attached<engine::Node> tomb_;
  Attached<engine::Node> agony_;
  Fade fade_ = Fade::None;
  float faded_in_ = kFadeSeconds;
  SvActionManager shakes_;
};
