#include "Common/Models/TacticsApi.h"

#include <rapidjson/document.h>

namespace {

std::string TextMember(const rapidjson::Value& object, const char* name) {
  if (!object.IsObject()) return {};
  const auto member = object.FindMember(name);
  if (member == object.MemberEnd() || !member->value.IsString()) return {};
  return {member->value.GetString(), member->value.GetStringLength()};
}

}  // namespace

TacticsApi::TacticsApi(const rapidjson::Value& object)
    : type(TextMember(object, "type")),
      name(TextMember(object, "name")),
      desc(TextMember(object, "desc")) {}
