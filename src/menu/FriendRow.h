// The face of a lord in the friend windows' rows: his picture from the social network, or else
// his head hero, then his level, name, legion and how long ago he was last seen.
#pragma once

#include "Common/Widgets/ScrollList.h"
#include "messages/Records.h"

struct fbFriend;

inline constexpr int kFriendRowHeight = 140;
// The row's plate, of the common window file.
inline constexpr Frame kFriendRowPlate{60, 1};
inline constexpr Point kFriendRowPlateAt{10, 4};

// Adds the plate, and the face on it. `social` is the lord's entry on the social network, or null;
// its picture shows when it has one. Returns the plate.
engine::Sprite* CreateBaseList(const ScrollList::Row& row, const MsgLegionMember& lord,
                               const fbFriend* social);
