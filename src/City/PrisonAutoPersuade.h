// Chooses how many times over the guards persuade a prisoner, with the gold and the time it takes.
// It sends nothing: its owner reads confirmed() and count() once it has finished.
#pragma once

#include <memory>

#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class NoticeDetailWindow;

class PrisonAutoPersuade : public WindowView {
 public:
  PrisonAutoPersuade(engine::Node* parent, const MsgPrisoner& prisoner, int z);
  ~PrisonAutoPersuade() override;

  // Non-zero once it has finished.
  int ProcLogic();

  bool confirmed() const { return confirmed_; }
  int count() const { return count_; }

 private:
  enum class State { Idle, ShowingInfo };

  void Initialize();
  void Refresh();
  void GoldCondition(bool affordable);
  void _PollButtons();
  void _Confirm();
  void _Step(int step);

  const MsgPrisoner prisoner_;
  State state_ = State::Idle;
  int count_;
  bool confirmed_ = false;

  Button ok_;
  Button cancel_;
  Button info_;
  Button plus_;
  Button minus_;
  XeLabelArr figures_;  // The count, its gold and its time.
  std::unique_ptr<NoticeDetailWindow> notice_;
};
