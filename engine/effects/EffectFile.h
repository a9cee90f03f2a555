// What the readers of the effect formats share: reporting a malformed file, and colours.
// For the engine's effect code.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"

namespace engine {

// Thrown inside a reader; never leaves ParseEffect.
struct MalformedEffect : std::runtime_error {
  MalformedEffect(std::string_view problem, std::string_view where)
      : std::runtime_error(Printf("%s \"%s\"", problem, where)) {}
};

// Large enough for any picture or duration, small enough that no product of two overflows.
inline constexpr float kLargestEffectNumber = 1e6f;

// "#RRGGBB" or "#RRGGBBAA", not premultiplied.
Rgba ReadEffectColor(std::string_view text);
// "normal" or "add".
Blend ReadEffectBlend(std::string_view text);

// The result of `read`; nothing, after a warning, when it finds the file malformed.
template <class Read>
auto ParseEffect(std::string_view name, Read read) -> std::optional<decltype(read())> {
  try {
    return read();
  } catch (const MalformedEffect& error) {
    Log::Warning("Effect %s is malformed: %s", name, error.what());
    return std::nullopt;
  }
}

// An empty Data, after a log line, when the file is missing or malformed.
template <class Data>
Data LoadEffect(std::string_view name) {
  const std::optional<std::string> bytes = FileSystem::Read(name);
  if (!bytes) Log::Error("Effect %s is missing", name);
  std::optional<Data> data = bytes ? Data::Parse(*bytes, name) : std::nullopt;
  return std::move(data).value_or(Data());
}

}  // namespace engine
