/*
 * Reads a tactic's three texts from a JSON object, turning missing or non-string members into
 * empty strings.
 */
#include "Common/Models/TacticsApi.h"

#include "Common/Util/JsonMembers.h"

namespace {

std::string TextMember(const rapidjson::Value& object, const char* name) {
  const rapidjson::Value* member = FindJsonMember(object, name);
  if (!member || !member->IsString()) return {};
  // Passing the length keeps text beyond an embedded null character.
  return {member->GetString(), member->GetStringLength()};
}

}  // namespace

TacticsApi::TacticsApi(const rapidjson::Value& object)
    : type(TextMember(object, "type")),
      name(TextMember(object, "name")),
      desc(TextMember(object, "desc")) {}
