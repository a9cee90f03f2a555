// The platform library's log lines, which carry the tag "FZL".
// Tokens, transfer codes and receipts never go into one.
#pragma once

#include "engine/platform/Log.h"

namespace FZ {

inline constexpr char kLogTag[] = "FZL";

template <class... Args>
void Log(std::string_view format, const Args&... args) {
  engine::Log::Debug("%s: %s", kLogTag, engine::Printf(format, args...));
}

template <class... Args>
void Warn(std::string_view format, const Args&... args) {
  engine::Log::Warning("%s: %s", kLogTag, engine::Printf(format, args...));
}

}  // namespace FZ
