// An effect that is a skeleton, named by a ".spn" file of two lines: its data and its atlas.
// Three attachment nodes, "1" to "3", follow the bones of those names.
#pragma once

#include <array>

#include "Fx/SvFxAnimationBase.h"

namespace engine {
class Skeleton;
}

class SvFxSpine : public SvFxAnimationBase {
 public:
  static SvFxSpine* Create(std::string_view file) { return engine::Create<SvFxSpine>(file); }

  explicit SvFxSpine(std::string_view file);

  void Start() override {}
  void Stop() override {}
  void SetAnchorPointChild(float, float) override {}

  // A skeleton has mix times of its own, and always starts over: only the name and `loop` count.
  using SvFxAnimationBase::SetAnimation;
  bool SetAnimation(std::string_view name, float time, bool loop, bool skip_same) override;

  // Of the animation that plays. Asking by name is a mistake, and gives the same.
  float GetDuration() const override;
  float GetDuration(std::string_view name) const override;

  engine::Node* GetChildNode(std::string_view name) override;
  void UpdateChildNode() override;
  AniType GetAniType() const override { return AniType::Skeleton; }

  // Null when the ".spn" file is missing or malformed.
  engine::Skeleton* skeleton() const { return skeleton_.get(); }

 private:
  void CreateSpineSkeletonData();

  engine::RefPtr<engine::Skeleton> skeleton_;
  std::array<engine::RefPtr<engine::Node>, 3> attachments_;
};

// With forward slashes, and without each "../" that a directory before it cancels.
std::string NormalizeEffectPath(std::string path);
