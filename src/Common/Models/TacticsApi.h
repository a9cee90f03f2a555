// The description of one battle tactic,
// whichever of the server's tactic records it was taken from.
#pragma once

#include <rapidjson/fwd.h>

#include <string>

struct TacticsApi {
  TacticsApi() = default;
  // Reads the members "type", "name" and "desc"; one that is absent or no text stays empty.
  explicit TacticsApi(const rapidjson::Value& object);

  std::string type;
  std::string name;
  std::string desc;
};
