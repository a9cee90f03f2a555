/*
 * Builds a picture's path: "7" gives "MissionIcon/Mission_7.png".
 */
#include "City/CityWindowMissionRules.h"

std::string GetMissionIconName(std::string_view mission_id) {
  return "MissionIcon/Mission_" + std::string(mission_id) + ".png";
}
