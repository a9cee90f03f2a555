/*
 * Each update walks the phases in order, removing those that have ended, entering those whose
 * condition holds and updating those awake.
 */
#include "Battle/Sequence/SequenceLayerHolder.h"

#include <algorithm>

#include "Battle/Sequence/SequenceLayerBase.h"
#include "Common/Models/GameController.h"

bool Awake0_Layer_Functor::operator()() { return holder_->GetAwakeChildCount() == 0; }

SequenceLayerHolder::SequenceLayerHolder() = default;
SequenceLayerHolder::~SequenceLayerHolder() = default;

void SequenceLayerHolder::AddLayer(std::unique_ptr<IFunctor> condition,
                                   engine::RefPtr<SequenceLayerBase> layer, int z) {
  entries_.push_back({std::move(condition), AddChild(layer, z)});
  layers_added_ = true;
}

void SequenceLayerHolder::Update(float dt) {
  if (Game().handover.battle_stopped) return;
  // By index, since a layer adds its successor as it enters.
  for (int i = 0; i < std::ssize(entries_); ++i) {
    // With A ended and B waiting, erasing A moves B to index i. No layer is awake now, so B enters
    // in this same pass.
    if (entries_[i].layer->IsRemovalReserved()) {
      entries_[i].layer->Leave();
      entries_.erase(entries_.begin() + i);
      if (i == std::ssize(entries_)) break;
    }
    // Refers to the layer, not its entry, because Enter may queue a phase and make entries_
    // reallocate.
    SequenceLayerBase& layer = *entries_[i].layer;
    if ((*entries_[i].condition)()) {
      layer.Enter();
      layer.Play();
    }
    if (layer.IsAwake()) layer.Update(dt);
  }
}

int SequenceLayerHolder::GetAwakeChildCount() const {
  return static_cast<int>(
      std::ranges::count_if(entries_, [](const Entry& entry) { return entry.layer->IsAwake(); }));
}
