// Runs the phases of a replay one after another. A phase stays awake until it is removed, so its
// successor starts in the pass that removes it.
#pragma once

#include <memory>
#include <vector>

#include "Fx/IAction.h"
#include "animation/Attached.h"
#include "engine/scene/Layer.h"

class SequenceLayerBase;
class SequenceLayerHolder;

// Holds while no layer of the holder is awake.
class Awake0_Layer_Functor : public IFunctor {
 public:
  explicit Awake0_Layer_Functor(const SequenceLayerHolder* holder) : holder_(holder) {}
  bool operator()() override;

 private:
  const SequenceLayerHolder* holder_;
};

class SequenceLayerHolder : public engine::Layer {
 public:
  static constexpr int kDefaultZ = 2;

  SequenceLayerHolder();
  ~SequenceLayerHolder() override;

  void AddLayer(std::unique_ptr<IFunctor> condition, engine::RefPtr<SequenceLayerBase> layer,
                int z);
  // Makes a layer that starts when those before it have gone.
  template <typename Phase>
  void Queue(int z = kDefaultZ) {
    AddLayer(std::make_unique<Awake0_Layer_Functor>(this), engine::MakeRef<Phase>(this), z);
  }

  // Does nothing while the tutorial has stopped the battle.
  void Update(float dt);

  int GetAwakeChildCount() const;
  // Layers were added, and all have gone.
  bool IsComplete() const { return layers_added_ && entries_.empty(); }

 private:
  struct Entry {
    std::unique_ptr<IFunctor> condition;
    Attached<SequenceLayerBase> layer;
  };

  std::vector<Entry> entries_;
  bool layers_added_ = false;
};
