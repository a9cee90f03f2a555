// The picker of a legion's emblem: a row of choices for each of its three parts, and the emblem as
// chosen so far. The legion's form shows it in place of its page and reads choice() at its end.
#pragma once

#include "Common/Widgets/Emblem.h"
#include "animation/DesignSpace.h"

namespace engine {
class Node;
}
struct LegionEditApi;

class EmblemEditView {
 public:
  // `at` is the corner of the window that it stands in.
  EmblemEditView(engine::Node* parent, const LegionEditApi& form, Point at, int z);
  virtual ~EmblemEditView();

  // Non-zero once OK has been clicked; the choice is then final.
  int ProcLogic();
  EmblemChoice choice() const { return choice_; }

 private:
  EmblemChoice choice_;
};
