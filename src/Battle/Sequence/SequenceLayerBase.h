// One phase of a replay. It is built stopped, entered once when its turn comes, queues the phase
// that follows it, and ends by reserving its own removal.
#pragma once

#include <functional>
#include <string_view>

#include "Battle/Sequence/SequenceLayerHolder.h"
#include "Fx/SvActionManager.h"
#include "engine/scene/Layer.h"

class SequenceLayerBase : public engine::Layer {
 public:
  virtual void Enter() {}
  virtual void Update(float dt) { actions_.Update(dt); }
  virtual void Leave() {}

  void Play();
  void Stop();
  void ReserveDelete() { removal_reserved_ = true; }

  bool IsAwake() const { return awake_; }
  bool IsRemovalReserved() const { return removal_reserved_; }

 protected:
  using Step = std::function<void()>;

  explicit SequenceLayerBase(SequenceLayerHolder* holder);

  virtual void OnComplete() { ReserveDelete(); }

  // The two ways to wait, one at a time. `next` is dropped when the layer goes first.
  void _After(float seconds, Step next);
  void _Announce(std::string_view text, Step next);

  SequenceLayerHolder& holder() const { return *holder_; }
  SvActionManager& actions() { return actions_; }

 private:
  SequenceLayerHolder* holder_;
  SvActionManager actions_;
  bool awake_ = false;
  bool removal_reserved_ = false;
};
