// Builds the nodes of a RigData below itself and plays one sequence at a time on them.
// The common base of Timeline and Skeleton.
#pragma once

#include <string_view>
#include <vector>

#include "engine/effects/Atlas.h"
#include "engine/effects/RigData.h"
#include "engine/scene/Node.h"

namespace engine {

class Rig : public Node {
 public:
  const RigData& GetData() const { return data_; }
  // The sequence last started, also once it has completed; null before the first.
  const RigSequence* GetCurrentSequence() const { return current_; }
  bool IsPlaying() const { return playing_; }
  // Null when there is none of that name, or it has been destroyed.
  Node* FindNode(std::string_view name) const;

 protected:
  // What a node's position is measured from, in its parent.
  enum class Origin { BottomLeft, Anchor };

  // Pictures are regions of `atlas`, or files looked for in `directory` first.
  Rig(RigData data, std::string_view directory, const Atlas& atlas, Origin origin);

  // For the first `blend_seconds` the nodes are still on their way from where they were.
  void StartSequence(const RigSequence& sequence, bool loop, float blend_seconds);
  void StopSequence() { playing_ = false; }
  // Called at the end of a sequence, and of every round of a looping one.
  virtual void OnSequenceCompleted() = 0;

  void OnEnter() override { ScheduleUpdate(); }
  void OnUpdate(float dt) override;

 private:
  // One channel of one node that the current sequence moves, or puts back to rest.
  struct Motion {
    size_t node = 0;
    Channel channel = Channel::X;
    const RigTrack* track = nullptr;
    float from = 0;
    float written = 0;
  };

  void AddMotion(size_t node, Channel channel, const RigTrack* track);
  void Apply();

  const RigData data_;
  std::vector<WeakPtr<Node>> nodes_;
  std::vector<Motion> motions_;
  const RigSequence* current_ = nullptr;
  bool playing_ = false;
  bool looping_ = false;
  float time_ = 0;
  float blend_time_ = 0;
  float blend_seconds_ = 0;
};

}  // namespace engine
