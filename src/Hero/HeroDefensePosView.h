// The city's defence as an enemy scout sees it, from the reply of a scout of the lord's own city.
// The owner polls it and drops it.
#pragma once

#include <array>
#include <memory>

#include "Common/Windows/WindowView.h"
#include "Hero/HeroPartyRules.h"
#include "messages/Fwd.h"

class HeroDetailView;

class HeroDefensePosView : public WindowView {
 public:
  HeroDefensePosView(engine::Node* parent, const MsgLegionScoutResponse& scout, int z);
  ~HeroDefensePosView() override;

  int ProcLogic();

 private:
  enum class State { Idle, DetailPage };

  void _ShowInfo(int slot);
  void _PollIdle();

  State state_ = State::Idle;
  PartySlots slots_{};
  int cursor_ = 0;
  Attached<engine::Sprite> cursor_sprite_;
  Attached<engine::Sprite> info_;
  Button ok_;
  std::unique_ptr<HeroDetailView> detail_;
};
