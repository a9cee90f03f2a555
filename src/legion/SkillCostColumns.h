// The prices of a legion skill or a soul shop offer, a column each: the icon, "x" and the count
// needed, red while the stock is short, and the stock held below it.
#pragma once

#include <span>

#include "Common/Widgets/XeLabelArr.h"
#include "animation/AniSprite.h"
#include "messages/Records.h"

// Measured from the frame's top, x from a column's start.
struct CostColumnLayout {
  int first_x = 0;  // On the screen.
  int pitch = 160;
  int icon_pitch = 160;
  Point icon{0, 490};
  Point count{60, 510};
  Point held{50, 555};
  Size held_fit{160, 40};
};

// The place of a skill's price columns for so many prices, and of a soul shop offer's.
CostColumnLayout SkillCostLayout(int count);
CostColumnLayout DonationCostLayout(int count);

void CreateCostColumns(engine::Node* layer, AniSpriteArr& sprites, XeLabelArr& labels,
                       int frame_top, std::span<const MsgCost> costs,
                       const CostColumnLayout& layout);
