/*
 * Ignores the requested shop tab and view, logs a warning and ends on the first ProcLogic.
 */
#include "Item/ItemView.h"

#include "unbuilt/Unbuilt.h"

ItemView::ItemView(engine::Node*, ShopTab, ShopView, int) { ReportUnbuilt("ItemView"); }

int ItemView::ProcLogic() { return 1; }
