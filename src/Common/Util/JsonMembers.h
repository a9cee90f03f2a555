// Reads single members of JSON that no message type describes.
// Whatever is damaged, absent or of another type reads as absent. For .cpp files only.
#pragma once

#include <rapidjson/document.h>

#include <string>

// Not an object when the text is not JSON. Deep nesting cannot overflow the stack.
inline rapidjson::Document ParseJsonDocument(const std::string& text) {
  rapidjson::Document document;
  document.Parse<rapidjson::kParseIterativeFlag>(text.c_str());
  return document;
}

inline const rapidjson::Value* FindJsonMember(const rapidjson::Value& object, const char* name) {
  if (!object.IsObject()) return nullptr;
  const auto member = object.FindMember(name);
  return member == object.MemberEnd() ? nullptr : &member->value;
}

// Up to the text's first null character, if it has one.
inline std::string JsonTextMember(const rapidjson::Value& object, const char* name) {
  const rapidjson::Value* member = FindJsonMember(object, name);
  return member && member->IsString() ? member->GetString() : "";
}
