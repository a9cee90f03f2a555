/*
 * Keeps at most one key layer, held weakly, and answers as unpressed when there is none.
 */
#include "Common/Navigation/BackBtnManager.h"

#include "Common/Navigation/BackBtnLayer.h"

void BackBtnManager::Regist(engine::Node* node) {
  if (!node) return;
  // A null node matches whatever parent the old layer has, so it goes before another is added.
  UnRegist(nullptr);
  layer_ = node->AddChild(engine::MakeRef<BackBtnLayer>());
}

void BackBtnManager::UnRegist(const engine::Node* node) {
  if (!layer_ || (node && layer_->GetParent() != node)) return;
  layer_->RemoveFromParent();
  layer_.reset();
}

bool BackBtnManager::IsClicked() const { return layer_ && layer_->IsClicked(); }

void BackBtnManager::ResetBtnState() {
  if (layer_) layer_->ResetState();
}

bool IsBackKeyPressed() {
  const auto* manager = BackBtnManager::Get();
  return manager && manager->IsClicked();
}
