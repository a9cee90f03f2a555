// The rows of a list of trades, goods for goods, and of equipment to be broken up, as the trading
// shop and the goblin peddler show them: what is asked, what is held, what is given, and a button.
#pragma once

#include "Common/Widgets/ScrollList.h"
#include "messages/Records.h"

class AniFileData;

inline constexpr int kTradeRowHeight = 240;

// The button is hidden while fewer are held than the trade asks.
void CreateTradeRow(const ScrollList::Row& row, AniFileData* window_file, const MsgTrade& trade);
void CreateDismantleRow(const ScrollList::Row& row, AniFileData* window_file,
                        const MsgDismantle& entry);
