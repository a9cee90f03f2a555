// The head of the conquest map: both legions with their emblems, the gauge of their units, the
// phase with its countdown and the bar of the three phases. It is also the event's clock.
#pragma once

#include <memory>
#include <string>

#include "Common/Widgets/PercentBar.h"
#include "Common/Widgets/SvLabelTTF.h"
#include "Common/Widgets/Timer.h"
#include "animation/Attached.h"
#include "engine/scene/Layer.h"
#include "messages/Records.h"

class ConquestInfoBar {
 public:
  ConquestInfoBar(engine::Node* parent, const MsgCtf& ctf, int z);

  // Redraws the gauge, the counts and the phase. `restart` also starts the countdown anew from
  // the record, as after each of the event's replies.
  void Update(const MsgCtf& ctf, bool restart);
  // True on the one frame on which the countdown runs out.
  bool Proc();

 private:
  void CreateInfoBar(const MsgCtf& ctf);
  void CreatePhaseBar(const MsgCtf& ctf);
  void _RestartCountdown(const MsgCtf& ctf);

  Attached<engine::Layer> layer_;
  engine::Sprite* background_ = nullptr;
  std::unique_ptr<PercentBar> gauge_;
  SvLabelTTF* ally_units_ = nullptr;
  SvLabelTTF* enemy_units_ = nullptr;
  SvLabelTTF* phase_word_ = nullptr;
  Attached<engine::Node> no_countdown_;
  std::unique_ptr<Timer> countdown_;
  Attached<engine::Sprite> phase_bar_;
  std::string phase_bar_for_;
};
