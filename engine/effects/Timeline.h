// The root node of a ".tln" file: a tree of tagged nodes and sprites, moved by named sequences.
// Nothing plays until it is asked to.
#pragma once

#include <functional>
#include <string_view>

#include "engine/effects/Rig.h"

namespace engine {

class Timeline : public Rig {
 public:
  // `directory` is where pictures and particles are looked for first.
  explicit Timeline(RigData data, std::string_view directory = {});

  // Never null: a missing or malformed file is a log line and an empty timeline.
  static RefPtr<Timeline> FromFile(std::string_view path);

  // Plays from the start, taking `tween` seconds to leave the present pose. False, and nothing
  // changes, when there is no such sequence.
  bool Play(std::string_view sequence, float tween = 0);
  // The file's auto-play sequence, when it names one.
  void PlayAuto();
  void Stop() { StopSequence(); }

  // Called whenever a sequence, or a round of a looping one, completes. It may play another.
  void SetCompletionCallback(std::function<void()> callback) {
    on_completed_ = std::move(callback);
  }

  // 0 when there is no such sequence.
  float GetDuration(std::string_view sequence) const;
  // 0 without sequences.
  float GetLongestDuration() const;
  // True for the timeline of a missing or malformed file.
  bool IsEmpty() const { return GetData().nodes.size() == 1 && GetData().sequences.empty(); }

 private:
  void OnSequenceCompleted() override;

  std::function<void()> on_completed_;
};

}  // namespace engine
