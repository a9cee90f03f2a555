/*
 * Looks names up in a map built on the first call from the same list that fills the enum.
 */
#include "Common/Util/TriggerOBJIdHolder.h"

#include <unordered_map>

#include "Common/Util/TriggerOBJId.h"

int TriggerOBJIdHolder::GetID(std::string_view name) {
  static const std::unordered_map<std::string_view, int> kIds = {
#define TRIGGER_OBJ(name, id) {#name, id},
#include "Common/Util/TriggerOBJIds.inc"
#undef TRIGGER_OBJ
  };
  const auto found = kIds.find(name);
  return found != kIds.end() ? found->second : TriggerOBJId::NONE;
}
