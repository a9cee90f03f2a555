/*
 * Plays a skeleton's animations one after another on top of Rig. Setting or queueing an animation
 * pushes it on one queue, and the completion hook takes the front entry off and starts it with the
 * mix time stored for that pair of names.
 */
#include "engine/effects/Skeleton.h"

#include <cmath>

#include "engine/effects/EffectFile.h"

namespace engine {

Skeleton::Skeleton(RigData data, const Atlas& atlas, std::string_view directory)
    : Rig(std::move(data), directory, atlas, Origin::Anchor) {}

RefPtr<Skeleton> Skeleton::FromFiles(std::string_view data_path, std::string_view atlas_path) {
  // An atlas without regions gives the bare root, and the data file is then not loaded at all.
  const Atlas atlas = LoadEffect<Atlas>(atlas_path);
  return MakeRef<Skeleton>(atlas.regions.empty() ? RigData() : LoadEffect<RigData>(data_path),
                           atlas, FileSystem::DirectoryOf(atlas_path));
}

bool Skeleton::SetAnimation(std::string_view name, bool loop) {
  // Checked first, so that an unknown name leaves the queue and the running animation alone.
  if (GetData().FindSequence(name)) {
    queue_.clear();
    StopSequence();
  }
  return QueueAnimation(name, loop);
}

bool Skeleton::QueueAnimation(std::string_view name, bool loop) {
  const RigSequence* animation = GetData().FindSequence(name);
  if (!animation) {
    Log::Warning("Skeleton has no animation \"%s\"", name);
    return false;
  }
  queue_.push_back({animation, loop});
  // With nothing running, no completion would come to start the entry, so the hook is called by
  // hand.
  if (!IsPlaying()) OnSequenceCompleted();
  return true;
}

void Skeleton::SetMix(std::string_view from, std::string_view to, float seconds) {
  mixes_[{std::string(from), std::string(to)}] = seconds;
}

std::string Skeleton::GetCurrentAnimation() const {
  return GetCurrentSequence() ? GetCurrentSequence()->name : "";
}

float Skeleton::GetCurrentDuration() const {
  return GetCurrentSequence() ? GetCurrentSequence()->duration : 0;
}

std::optional<Skeleton::Bone> Skeleton::FindBone(std::string_view name) const {
  const Node* node = FindNode(name);
  if (!node) return std::nullopt;
  if (node == this) return Bone();
  Bone bone{node->GetPosition(), node->GetRotation()};
  // Carries the position up through each ancestor's space and stops below the skeleton itself. The
  // rotation stays relative to the parent.
  for (node = node->GetParent(); node && node != this; node = node->GetParent()) {
    bone.position = node->ToParent(bone.position);
  }
  return bone;
}

void Skeleton::OnSequenceCompleted() {
  if (queue_.empty()) return;
  const Queued next = queue_.front();
  queue_.pop_front();
  // Looked up before StartSequence changes the current name. A pair without a mix switches in 0
  // seconds.
  const auto mix = mixes_.find({GetCurrentAnimation(), next.animation->name});
  StartSequence(*next.animation, next.loop, mix == mixes_.end() ? 0 : mix->second);
}

}  // namespace engine
