/*
 * Keeps a phase's visible and awake state and gives it two ways to wait, by timer or by message
 * band.
 */
#include "Battle/Sequence/SequenceLayerBase.h"

#include "Common/Windows/SvInfoWinText.h"
#include "Fx/TimedActions.h"

namespace {
constexpr int kMessageSize = 32;
}

// Must start asleep: an awake layer would count against its own start condition and never be
// entered.
SequenceLayerBase::SequenceLayerBase(SequenceLayerHolder* holder) : holder_(holder) { Stop(); }

void SequenceLayerBase::Play() {
  SetVisible(true);
  awake_ = true;
}

void SequenceLayerBase::Stop() {
  SetVisible(false);
  awake_ = false;
}

void SequenceLayerBase::_After(float seconds, Step next) {
  // Only actions_.Update advances this delay, so an overriding Update has to call the base.
  actions_.Then<Action_Delay_Timer>(this, seconds);
  actions_.SetOnComplete(std::move(next));
}

void SequenceLayerBase::_Announce(std::string_view text, Step next) {
  // A band also calls back when it is destroyed, as it is with this layer.
  SvInfoWinText::Create(text, kMessageSize, this)
      ->SetExitFunction([self = engine::WeakPtr<SequenceLayerBase>(this), next = std::move(next)] {
        if (self && self->IsRunning()) next();
      });
}
