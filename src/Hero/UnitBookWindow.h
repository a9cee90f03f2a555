// Asks whether to spend unit books on an upgrade, or to try without them.
// Its owner polls it, reads the answer and drops it.
#pragma once

#include "Common/Windows/WindowView.h"
#include "messages/Fwd.h"

class UnitBookWindow : public WindowView {
 public:
  enum class Answer { Closed, GoWithout, Use };

  UnitBookWindow(engine::Node* parent, const MsgUnit& next, int book_count, int z);

  int ProcLogic();
  Answer answer() const { return answer_; }

 private:
  void _CreateBookCount(int needed, int held);
  void _Answer(Answer answer);

  Answer answer_ = Answer::Closed;
  Button go_without_;
  Button use_;
};
