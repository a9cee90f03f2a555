/*
 * Logs a warning whenever the loading image is switched on; Off has nothing to undo.
 */
#include "Common/Windows/SvLoadingImg.h"

#include "unbuilt/Unbuilt.h"

void SvLoadingImg::On(LOADING_TYPE::Enum) { ReportUnbuilt("SvLoadingImg"); }

void SvLoadingImg::Off() {}
