// Numbers in the digit pictures of the card file, which cost far less to draw than text.
// `at` is on their top edge, from the parent's top-left corner. Both return the width drawn.
#pragma once

#include <cstdint>

#include "Common/Widgets/TextStyle.h"

struct CardDigitStyle {
  Align align = Align::Left;
  Color color = palette::kWhite;
  float scale = 1;
};

int AddCardNumber(engine::Node* parent, std::int64_t value, Point at,
                  const CardDigitStyle& style = {});
int AddCardSlash(engine::Node* parent, Point at, const CardDigitStyle& style = {});
// "count/most" ending at `end`, right-aligned: the count red while it is short of the most.
void AddCardTroops(engine::Node* parent, std::int64_t count, std::int64_t most, Point end);
