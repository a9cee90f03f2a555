// Rigid parts on named bones, animated on one track: an animation is set, and others queue behind
// it. Each change of animation takes the mix time given for that pair.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/effects/Rig.h"

namespace engine {

class Skeleton : public Rig {
 public:
  struct Bone {
    // In the skeleton's own space.
    Vec2 position;
    // Against its parent bone, clockwise as Node::SetRotation takes it.
    float rotation = 0;
  };

  // `directory` is where the atlas's pictures are looked for first.
  Skeleton(RigData data, const Atlas& atlas, std::string_view directory = {});

  // Never null: a missing or malformed file is a log line and a skeleton without bones.
  static RefPtr<Skeleton> FromFiles(std::string_view data_path, std::string_view atlas_path);

  // Plays at once and empties the queue. One that does not loop stays on its last pose. Both give
  // false, and change nothing, when there is no such animation.
  bool SetAnimation(std::string_view name, bool loop);
  // Plays after those before it; a looping one gives way at the end of its round.
  bool QueueAnimation(std::string_view name, bool loop);
  void SetMix(std::string_view from, std::string_view to, float seconds);

  // Of the animation last started; empty and 0 before the first.
  std::string GetCurrentAnimation() const;
  float GetCurrentDuration() const;

  std::optional<Bone> FindBone(std::string_view name) const;

 private:
  struct Queued {
    const RigSequence* animation;
    bool loop;
  };

  void OnSequenceCompleted() override;

  std::deque<Queued> queue_;
  std::map<std::pair<std::string, std::string>, float> mixes_;
};

}  // namespace engine
