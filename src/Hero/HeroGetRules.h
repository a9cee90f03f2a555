// What a draw's results come to, apart from how they are revealed: the hero each one gives, the
// list of cards at the end, and the text of a duplicate that raised a hero's level cap.
#pragma once

#include <string>
#include <vector>

#include "animation/DesignSpace.h"
#include "messages/Fwd.h"

// The merged hero when the drawn card was a duplicate, the drawn one otherwise.
const MsgHero& ResultHero(const MsgPickResult& result);
bool IsMerge(const MsgPickResult& result);

// The results that the closing list shows: one for each card, the latest drawn of it, walking
// from the last result to the first.
std::vector<MsgPickResult> DrawListEntries(const std::vector<MsgPickResult>& results);

// The closing list's cards: three a row, each in a cell a third of the screen wide.
struct DrawListLayout {
  static constexpr int kColumns = 3;
  static constexpr Size kCell{230, 270};
  static constexpr int kMargin = 150;
  static constexpr int kLeft = 15;
  static constexpr int kTop = 130;

  static int ContentHeight(int entries) {
    return (entries + kColumns - 1) / kColumns * kCell.height + kTop + kMargin;
  }
  // The top-left corner of entry `index`'s cell, in the list's content.
  static Point Place(int index);
};

// "MAX Lv.50 ▶ MAX Lv.60" and the caption below, for a duplicate that brought no experience.
std::string LevelCapText(const MsgHero& drawn, const MsgHero& merged);
