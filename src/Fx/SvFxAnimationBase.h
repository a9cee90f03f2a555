// An effect with named animations: a timeline or a skeleton.
// Where `time` is given, it is the seconds taken to blend out of the present pose.
#pragma once

#include "Fx/SvFxBase.h"

class SvFxAnimationBase : public SvFxBase {
 public:
  enum class AniType { Timeline = 0, Skeleton = 1, None = 2 };

  static constexpr float kDefaultBlend = 0.3f;

  // These play the animation once, and return true when they skipped it as already current.
  bool SetAnimation(std::string_view name, float time = kDefaultBlend, bool skip_same = false) {
    return SetAnimation(name, time, false, skip_same);
  }
  virtual bool SetAnimation(std::string_view name, float time, bool loop, bool skip_same) = 0;

  virtual float GetDuration() const = 0;
  virtual float GetDuration(std::string_view name) const = 0;
  // Once a frame, so that whatever hangs on a GetChildNode() node follows the animation.
  virtual void UpdateChildNode() {}
  virtual AniType GetAniType() const { return AniType::None; }

 protected:
  using SvFxBase::SvFxBase;
};
