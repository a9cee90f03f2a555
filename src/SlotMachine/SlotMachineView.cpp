/*
 * Steps one SvSlotMachine through its states, at most one per ProcLogic call: shown at full size,
 * open, shrinking, closed. The machine is polled only in Open, and the frame in which it asks to
 * close also starts the shrink and switches the music back.
 */
#include "SlotMachine/SlotMachineView.h"

#include "Common/Sound/SoundTypes.h"
#include "Common/Sound/SvSoundManager.h"
#include "SlotMachine/SlotMachineDataManager.h"
#include "SlotMachine/SvSlotMachine.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

namespace {
constexpr float kZoomSeconds = 0.2f;
constexpr int kZoomTag = 3;
}  // namespace

engine::RefPtr<SlotMachineView> SlotMachineView::Create() {
  return engine::MakeRef<SlotMachineView>();
}

SlotMachineView::SlotMachineView() {
  // Stands in when no machine is in use, so the reference passed below is valid either way.
  static const MsgRoulette kNoMachine;
  const MsgRoulette* machine = SlotMachineDataManager::Get()->GetSlotNowMachineData();
  machine_ = std::make_unique<SvSlotMachine>(this, machine ? *machine : kNoMachine);
  machine_->root()->SetScale(0);
}

SlotMachineView::~SlotMachineView() = default;

int SlotMachineView::ProcLogic() {
  engine::Node& root = *machine_->root();
  switch (state_) {
    case State::Showing:
      root.SetScale(1);
      PlayMusic(BGM_TYPE::Store);
      state_ = State::Opening;
      break;
    case State::Opening:
      if (root.GetScale() >= 1) state_ = State::Open;
      break;
    case State::Open:
      machine_->Proc(engine::Director::Get().GetDeltaTime());
      if (!machine_->close_requested()) break;
      root.Run(engine::ScaleTo(kZoomSeconds, 0), kZoomTag);
      if (auto* sound = SvSoundManager::Get()) sound->PlayBackBGM();
      state_ = State::Closing;
      break;
    case State::Closing:
      // A finished action leaves its node, so a missing tag marks the end of the zoom.
      if (!root.HasAction(kZoomTag)) state_ = State::Closed;
      break;
    case State::Closed: return 1;
  }
  return 0;
}
