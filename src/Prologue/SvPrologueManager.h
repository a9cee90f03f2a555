// Tells the prologue while the first download runs:
// one event for each row of the prologue table, and a fade to black after the last.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "engine/scene/Node.h"

class SvPrologueScene;

class SvPrologueManager : public engine::Node {
 public:
  // Owned by `parent`.
  static SvPrologueManager* Create(engine::Node* parent, int z);

  // Called once, when the screen has gone black after the last event.
  void SetEndCallback(std::function<void()> callback) { on_end_ = std::move(callback); }
  void InitStory();
  // The owner calls this every frame.
  void update(float dt);

  // Whether the event shows its button. Until then Next does nothing.
  bool IsReadyForNext() const;
  void Next();
  bool IsEnd() const { return ended_; }

 private:
  void _Next();
  void _End();
  void OnCloseScene();

  size_t next_row_ = 0;
  SvPrologueScene* event_ = nullptr;
  std::function<void()> on_end_;
  bool ended_ = false;
};
