/*
 * Walks the table by row number and feeds each row to a single scene, which is made for the first
 * row and then reused. When no row is left, the scene fades out, and OnCloseScene then drops it
 * and reports the end.
 */
#include "Prologue/SvPrologueManager.h"

#include "Prologue/SvPrologueScene.h"
#include "Table/PrologueTable.h"

SvPrologueManager* SvPrologueManager::Create(engine::Node* parent, int z) {
  return parent->AddChild(engine::MakeRef<SvPrologueManager>(), z);
}

void SvPrologueManager::InitStory() {
  next_row_ = 0;
  _Next();
}

void SvPrologueManager::update(float dt) {
  if (!event_) return;
  // After the last row _Next only starts the closing fade, so event_ is still there for the Update
  // that follows. A closing scene no longer answers IsEnd, so the fade is not started again on the
  // next frame.
  if (event_->IsEnd()) _Next();
  event_->Update(dt);
}

bool SvPrologueManager::IsReadyForNext() const { return event_ && event_->IsReady(); }

void SvPrologueManager::Next() {
  if (IsReadyForNext()) _Next();
}

void SvPrologueManager::_Next() {
  const PrologueTable* table = PrologueTable::Get();
  const PrologueInfo* row = table ? table->GetPrologueInfo(next_row_) : nullptr;
  if (!row) return _End();
  if (!event_) event_ = AddChild(engine::MakeRef<SvPrologueScene>());
  event_->NextPologueEvent(*row);
  ++next_row_;
}

void SvPrologueManager::_End() {
  if (!event_) return OnCloseScene();
  event_->Close([this] { OnCloseScene(); });
}

void SvPrologueManager::OnCloseScene() {
  RemoveChild(std::exchange(event_, nullptr));
  ended_ = true;
  if (const auto callback = std::exchange(on_end_, nullptr)) callback();
}
