// Support for the screens that are not built yet. Each has its real header in its real folder and
// a body in this one, which says so in the log and finishes at once.
#pragma once

#include <string_view>

void ReportUnbuilt(std::string_view class_name);
