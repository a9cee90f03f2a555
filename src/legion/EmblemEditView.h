// The picker of a legion's emblem: a strip of choices for each of its three parts, and the emblem
// as chosen so far. The legion's form shows it in place of its page and reads choice() at its end.
#pragma once

#include <array>
#include <memory>

#include "Common/Widgets/CommonBtnArr.h"
#include "Common/Widgets/Emblem.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "Common/Widgets/StandardButtons.h"
#include "animation/Attached.h"
#include "animation/DesignSpace.h"
#include "engine/scene/Layer.h"

struct LegionEditApi;

// Where a part's choice stands in its strip: the empty choice first, then the others in order.
int EmblemSlot(EmblemPart part, int choice);

class EmblemEditView {
 public:
  // `at` is the corner of the window that it stands in.
  EmblemEditView(engine::Node* parent, const LegionEditApi& form, Point at, int z);
  virtual ~EmblemEditView();

  // Non-zero once OK has been clicked; the choice is then final.
  int ProcLogic();
  EmblemChoice choice() const { return choice_; }

 private:
  struct Strip {
    EmblemPart part;
    int count = 0;
    std::unique_ptr<ScrollViewEx> view;
    engine::Sprite* root = nullptr;
    Attached<engine::Sprite> entries;
    CommonBtnArr buttons;
  };

  void CreateStrip(Strip& strip, int index);
  void DrawEntries(Strip& strip);
  void DrawPreview();
  int& ChoiceOf(EmblemPart part);

  Point at_;
  EmblemChoice choice_;
  Attached<engine::Layer> layer_;
  Attached<engine::Layer> preview_;
  std::array<Strip, 3> strips_;
  Button ok_;
};
