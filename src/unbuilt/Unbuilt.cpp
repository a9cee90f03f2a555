/*
 * Writes the shared warning of the unbuilt screens, giving the name passed in by the caller.
 */
#include "unbuilt/Unbuilt.h"

#include "engine/platform/Log.h"

void ReportUnbuilt(std::string_view class_name) {
  engine::Log::Warning("%s is not built yet", class_name);
}
