// What the result window and the text report have in common:
// their animation file, the marks of victory and defeat, and the sharing of a replay.
#pragma once

#include "animation/AniFileData.h"
#include "messages/ChatMessages.h"

inline constexpr char kBattlePopupFile[] = "Common/Popup_Battle";

// Centred on `at`, which is measured from the origin of a frame sprite. A victory shines.
void AddOutcomeMark(engine::Node* parent, const AniFileData* file, bool won, Point at);

// The line for the legion's timeline that links to the current battle.
MsgChatTlshareRequest MakeShareRequest();
