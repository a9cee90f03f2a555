/*
 * Moves two sprites as one: the frame goes to the chosen place, the mark keeps its offset from it
 * and replays its drop of 0.2 seconds on every MoveTo, though not when first built.
 */
#include "City/SelectionMark.h"

#include "animation/SpriteFunctions.h"

namespace {

constexpr float kDropScale = 3;
constexpr float kDropSeconds = 0.2f;

}  // namespace

SelectionMark::SelectionMark(engine::Node* parent, const Look& look, Point at)
    : look_(look),
      frame_(parent, look.file, look.frame, at, {.z = look.z}),
      mark_(parent, look.mark_file, look.mark, at + look.mark_offset, {.z = look.z}) {}

void SelectionMark::MoveTo(Point at) {
  frame_.SetPos(at);
  mark_.SetPos(at + look_.mark_offset);
  mark_.SetScaleToAlpha(kDropScale, 1, {.duration = kDropSeconds});
}
