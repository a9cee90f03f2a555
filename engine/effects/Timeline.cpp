/*
 * Plays the named sequences of a timeline file on top of Rig. Play looks a name up and starts it,
 * and the completion hook chains to the sequence's `next` through the same Play before it tells
 * the callback.
 */
#include "engine/effects/Timeline.h"

#include <algorithm>

#include "engine/effects/EffectFile.h"

namespace engine {

Timeline::Timeline(RigData data, std::string_view directory)
    : Rig(std::move(data), directory, Atlas(), Origin::BottomLeft) {}

RefPtr<Timeline> Timeline::FromFile(std::string_view path) {
  return MakeRef<Timeline>(LoadEffect<RigData>(path), FileSystem::DirectoryOf(path));
}

bool Timeline::Play(std::string_view sequence, float tween) {
  const RigSequence* found = GetData().FindSequence(sequence);
  if (!found) {
    // An empty timeline stays quiet here, or each Play on it would log again.
    if (!IsEmpty()) Log::Warning("Timeline has no sequence \"%s\"", sequence);
    return false;
  }
  StartSequence(*found, found->loop, tween);
  return true;
}

void Timeline::PlayAuto() {
  if (!GetData().autoplay.empty()) Play(GetData().autoplay);
}

float Timeline::GetDuration(std::string_view sequence) const {
  const RigSequence* found = GetData().FindSequence(sequence);
  return found ? found->duration : 0;
}

float Timeline::GetLongestDuration() const {
  float longest = 0;
  for (const RigSequence& sequence : GetData().sequences) {
    longest = std::max(longest, sequence.duration);
  }
  return longest;
}

void Timeline::OnSequenceCompleted() {
  // The follower starts before the callback runs, so a Play made by the callback has the last
  // word.
  if (const std::string& next = GetCurrentSequence()->next; !next.empty()) Play(next);
  // A copy, since the callback may replace itself.
  if (const std::function<void()> callback = on_completed_) callback();
}

}  // namespace engine
