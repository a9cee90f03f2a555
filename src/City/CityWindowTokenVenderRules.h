// What the token trader shows that needs no screen: his lines, whether a page's costs are met,
// and which hero stands in each tier of a promotion.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "messages/Records.h"

// The key of the trader's line that a random number picks, of ten: "VENDER_KNIGHT_103".
std::string VenderLineKey(std::string_view vender_id, long random);

bool AreCostsMet(const std::vector<MsgCost>& costs);

// The hero of that tier, or else the first that the tier below leads to; null when there is none.
const MsgHeadHero* GetTierHero(const std::vector<MsgPromoteHero>& promotions, int tier,
                               bool premium);
