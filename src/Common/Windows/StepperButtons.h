// The plus and minus buttons of a count: a click is one step, and a hold steps again and again,
// ever faster, for as long as it lasts.
#pragma once

#include "Common/Widgets/CommonBtnText.h"
#include "Common/Windows/CountPreview.h"

// Once a frame while the window takes input. True when the count is to take a step.
bool PollStepper(CommonBtnText& button, HoldRepeater& repeater);
// A button that is hidden under the finger does not come back still held.
void ShowStepper(CommonBtnText& button, bool visible);
