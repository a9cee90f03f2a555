/*
 * Writes a refusal as a JSON object of its code and message, both present even when empty; the
 * status is left out.
 */
#include "standins/server/Refusal.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace standins {

std::string Refusal::ToJson() const {
  rapidjson::StringBuffer text;
  rapidjson::Writer writer(text);
  writer.StartObject();
  writer.Key("msg_code");
  writer.String(code.c_str());
  writer.Key("message");
  writer.String(message.c_str());
  writer.EndObject();
  return text.GetString();
}

}  // namespace standins
