#include "platform-library/FZJson.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Common/Util/JsonMembers.h"

namespace FZ {

std::string DumpJson(std::initializer_list<JsonMember> members) {
  rapidjson::StringBuffer json;
  rapidjson::Writer writer(json);
  writer.StartObject();
  for (const auto& [name, value] : members) {
    writer.Key(name);
    if (const bool* flag = std::get_if<bool>(&value)) writer.Bool(*flag);
    if (const int* number = std::get_if<int>(&value)) writer.Int(*number);
    if (const auto* text = std::get_if<std::string_view>(&value)) {
      writer.String(text->data(), static_cast<rapidjson::SizeType>(text->size()));
    }
  }
  writer.EndObject();
  return json.GetString();
}

std::string JsonText(const std::string& json, const char* name) {
  return JsonTextMember(ParseJsonDocument(json), name);
}

}  // namespace FZ
