// An effect that is a timeline file: tagged nodes moved by named sequences.
// A looping animation repeats until another is set.
#pragma once

#include "Fx/SvFxAnimationBase.h"

namespace engine {
class Timeline;
}

class SvFxTimeline : public SvFxAnimationBase {
 public:
  static SvFxTimeline* Create(std::string_view file) { return engine::Create<SvFxTimeline>(file); }

  explicit SvFxTimeline(std::string_view file);
  ~SvFxTimeline() override { _Release(); }

  // Plays the file's auto-play sequence.
  void Start() override;
  void Stop() override;

  using SvFxAnimationBase::SetAnimation;
  bool SetAnimation(std::string_view name, float time, bool loop, bool skip_same) override;

  // Of the longest sequence; -1 when the file could not be loaded.
  float GetDuration() const override;
  float GetDuration(std::string_view name) const override;
  AniType GetAniType() const override { return AniType::Timeline; }

 private:
  void PlayLoopAnimation();
  void _Release();

  engine::RefPtr<engine::Timeline> timeline_;
  std::string animation_;
  bool looping_ = false;
};
