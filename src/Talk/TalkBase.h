// The round that the dialogue window and its speaker share: entering, showing, leaving, done.
// A step begins in RunStep, and lasts until its OnComplete is called.
#pragma once

#include "engine/scene/Layer.h"

class TalkBase : public engine::Layer {
 public:
  void Start();
  virtual void RunStep(float dt);

  virtual void OnCompleteEnter() { step_ = Step::Showing; }
  // Asks it to leave; asking again meanwhile changes nothing.
  void OnCompleteUpdate();
  virtual void OnCompleteLeave() { step_ = Step::Done; }

 protected:
  virtual void EnterStep() = 0;
  virtual void UpdateStep(float /*dt*/) {}
  virtual void LeaveStep() = 0;

 private:
  enum class Step { Entering, Showing, Leaving, Done };

  Step step_ = Step::Done;
  bool pending_ = false;
};
