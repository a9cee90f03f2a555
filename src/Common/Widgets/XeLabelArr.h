// The labels of one layer or sprite that are removed together,
// when a page is rebuilt or when the list goes.
#pragma once

#include <string_view>
#include <vector>

#include "Common/Widgets/Labels.h"
#include "animation/Attached.h"

class XeLabelArr {
 public:
  explicit XeLabelArr(engine::Node* parent = nullptr) : parent_(parent) {}

  // These two return the width that the text covers.
  int AddLabel(std::string_view text, Point at, const TextStyle& style,
               Coords coords = Coords::Design);
  // With VAlign::Center, `at` is the top of the fit box and the text is centred in that.
  int AddSvLabelTTF(std::string_view text, Point at, const TextStyle& style,
                    Coords coords = Coords::Design);
  // Any node, where it stands.
  void AddLabel(engine::RefPtr<engine::Node> node, int z = TextStyle::kDefaultZ,
                int tag = engine::kNoTag);

  // The first with the tag, or null.
  engine::Node* GetLabel(int tag) const;
  void Del(int index);
  void Clear() { labels_.clear(); }

 private:
  engine::Node* parent_;
  std::vector<Attached<engine::Node>> labels_;
};
