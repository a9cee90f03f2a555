// The rows of a list of trades, goods for goods, and of equipment to be broken up, as the trading
// shop and the goblin peddler show them: what is asked, what is held, what is given, and a button;
// and the button and the choice of the order in which the equipment is listed.
#pragma once

#include <memory>

#include "City/CityWindowTradingShopRules.h"
#include "Common/Widgets/ScrollList.h"
#include "Common/Widgets/StandardButtons.h"
#include "messages/Records.h"

class AniFileData;
class ListWindow;

inline constexpr int kTradeRowHeight = 240;

// The button is hidden while fewer are held than the trade asks.
void CreateTradeRow(const ScrollList::Row& row, AniFileData* window_file, const MsgTrade& trade);
void CreateDismantleRow(const ScrollList::Row& row, AniFileData* window_file,
                        const MsgDismantle& entry);

// The sort button names the order in force; the choice opens at it.
Button CreateDismantleSortButton(engine::Node* layer, int frame_top, DismantleSort sort);
std::unique_ptr<ListWindow> CreateDismantleSortList(DismantleSort sort);
