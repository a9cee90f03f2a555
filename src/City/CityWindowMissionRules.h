// The assembly's rules that need no screen.
#pragma once

#include <string>
#include <string_view>

// The picture of a mission, by its id. The id comes from the server, and the path getter finds
// no picture whose name leaves the resource folders.
std::string GetMissionIconName(std::string_view mission_id);
