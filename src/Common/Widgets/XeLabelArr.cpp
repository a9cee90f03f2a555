/*
 * Makes labels, attaches them to the shared parent, and keeps them in one list in the order they
 * were added. Both text forms end in the node form, which does the attaching.
 */
#include "Common/Widgets/XeLabelArr.h"

#include <algorithm>

int XeLabelArr::AddLabel(std::string_view text, Point at, const TextStyle& style, Coords coords) {
  const engine::RefPtr<engine::Label> label = CreateLabelEx2(text, at, style);
  // CreateLabelEx2 is not told the coordinate system, so the position is set here.
  label->SetPosition(ToEngine(at, coords));
  AddLabel(label, style.z.value_or(TextStyle::kDefaultZ));
  return static_cast<int>(label->GetContentSize().width);
}

int XeLabelArr::AddSvLabelTTF(std::string_view text, Point at, const TextStyle& style,
                              Coords coords) {
  const engine::RefPtr<SvLabelTTF> label = _CreateSvLabelEx(text, style);
  if (style.valign != VAlign::Center) {
    label->SetAnchor(TextAnchor(style.align, VAlign::Top));
  } else if (coords == Coords::Design) {
    // Moves `at` from the top of the fit box to its middle: 300 becomes 360 for a height of 120.
    at.y += style.fit.height / 2;
  }
  label->SetPosition(ToEngine(at, coords));
  AddLabel(label, style.z.value_or(TextStyle::kDefaultZ));
  return FitAndMeasure(*label, style.fit);
}

void XeLabelArr::AddLabel(engine::RefPtr<engine::Node> node, int z, int tag) {
  if (!node) return;
  if (tag != engine::kNoTag) node->SetTag(tag);
  if (parent_) parent_->AddChild(node, z);
  labels_.emplace_back(std::move(node));
}

engine::Node* XeLabelArr::GetLabel(int tag) const {
  const auto found = std::ranges::find(labels_, tag, [](auto& label) { return label->GetTag(); });
  return found == labels_.end() ? nullptr : found->get();
}

void XeLabelArr::Del(int index) {
  // Later labels move down one index.
  if (index >= 0 && index < std::ssize(labels_)) labels_.erase(labels_.begin() + index);
}
