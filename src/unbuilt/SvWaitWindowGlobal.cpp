/*
 * Shows no waiting window: On logs under the name SvWaitWindow, and Off does nothing, so unmatched
 * calls are harmless.
 */
#include "Common/Windows/SvWaitWindowGlobal.h"

#include "unbuilt/Unbuilt.h"

void SvWaitWindowGlobal::On(bool) { ReportUnbuilt("SvWaitWindow"); }

void SvWaitWindowGlobal::Off() {}
