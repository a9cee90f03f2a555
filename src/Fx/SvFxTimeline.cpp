/*
 * Plays the named sequences of a timeline, and repeats one by playing it again whenever the
 * timeline reports completion. The callback holds a bare `this`, so _Release has to clear it
 * before the effect is gone.
 */
#include "Fx/SvFxTimeline.h"

#include "engine/effects/Timeline.h"

SvFxTimeline::SvFxTimeline(std::string_view file)
    : SvFxAnimationBase(file), timeline_(_SetInner(engine::Timeline::FromFile(file))) {
  timeline_->SetCompletionCallback([this] { PlayLoopAnimation(); });
}

void SvFxTimeline::Start() { timeline_->PlayAuto(); }

void SvFxTimeline::Stop() {
  timeline_->Stop();
  timeline_->StopAllActions();
}

bool SvFxTimeline::SetAnimation(std::string_view name, float time, bool loop, bool skip_same) {
  if (skip_same && name == animation_) return true;
  // Name and flag are stored before playing, so that the completion callback works with the new
  // animation.
  animation_ = name;
  looping_ = loop;
  timeline_->Play(name, time);
  return false;
}

float SvFxTimeline::GetDuration() const {
  return timeline_->IsEmpty() ? -1 : timeline_->GetLongestDuration();
}

float SvFxTimeline::GetDuration(std::string_view name) const {
  return timeline_->GetDuration(name);
}

void SvFxTimeline::PlayLoopAnimation() {
  // Repeats pass no blend time; `time` counts only for the first run.
  if (looping_) timeline_->Play(animation_);
}

// The timeline outlives the effect when somebody else holds it.
void SvFxTimeline::_Release() { timeline_->SetCompletionCallback({}); }
