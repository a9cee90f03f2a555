// The orders in which heroes are listed, and the sort and card layout that a picker starts with.
// Each comparator is true when its first hero comes first.
#pragma once

#include "Hero/HeroViewTypes.h"
#include "messages/Fwd.h"

using HeroOrder = bool (*)(const MsgHero&, const MsgHero&);

// Free heroes before locked ones.
bool hero_lock(const MsgHero& a, const MsgHero& b);

// The largest first.
HeroOrder DescendingOrder(E_SORT_ID sort);
// The smallest first; null unless the sort is by power, intelligence or leadership.
HeroOrder AscendingOrder(E_SORT_ID sort);

E_SORT_ID InitialSort(int context, E_HEROVIEW_TYPE mode);
// The layout that shows what the list is sorted by.
E_VIEW_TYPE LayoutOfSort(E_SORT_ID sort);
