// A record or a reply made from the text that a server would send, presence flags included:
//   FromJson<MsgHero>(R"({"id": "hero-1", "level": 2})")
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "messages/Codec.h"

namespace support {

template <typename Message>
Message FromJson(std::string_view json) {
  Message message;
  if (!messages::ParseJson(message, json))
    throw std::invalid_argument("Not a JSON object: " + std::string(json));
  return message;
}

}  // namespace support
