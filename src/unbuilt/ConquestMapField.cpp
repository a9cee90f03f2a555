/*
 * Reports itself as unbuilt, returns 1 from ProcLogic and ignores requests to switch touch on or
 * off.
 */
#include "Conquest/ConquestMapField.h"

#include "unbuilt/Unbuilt.h"

ConquestMapField::ConquestMapField(engine::Node*, int) { ReportUnbuilt("ConquestMapField"); }

int ConquestMapField::ProcLogic() { return 1; }

void ConquestMapField::SetTouchEnabled(bool) {}
