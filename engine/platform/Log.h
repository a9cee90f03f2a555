// The log: printf-style lines at four levels, and assertions that log and carry on.
// Safe to call from any thread.
#pragma once

#include <functional>
#include <string_view>

#include "engine/platform/Printf.h"

namespace engine {

enum class LogLevel {
  Debug,    // The game's steps, for whoever traces one: textures, touches, calls, settings.
  Info,     // Ordinary events that a player or an operator acts on.
  Warning,  // Bad outside conditions: the network, a damaged file, an unknown id.
  Error,    // Defects of the program or its resources.
};

class Log {
 public:
  // Receives one line at a time, never from two threads at once.
  using Sink = std::function<void(LogLevel level, std::string_view line)>;

  template <class... Args>
  static void Debug(std::string_view format, const Args&... args) {
    if (Shows(LogLevel::Debug)) Write(LogLevel::Debug, Printf(format, args...));
  }
  template <class... Args>
  static void Info(std::string_view format, const Args&... args) {
    Write(LogLevel::Info, Printf(format, args...));
  }
  template <class... Args>
  static void Warning(std::string_view format, const Args&... args) {
    Write(LogLevel::Warning, Printf(format, args...));
  }
  template <class... Args>
  static void Error(std::string_view format, const Args&... args) {
    Write(LogLevel::Error, Printf(format, args...));
  }

  // Logs `line` as it stands.
  static void Write(LogLevel level, std::string_view line);

  // Logs the two error lines of a failed assertion.
  static void AssertFailed(std::string_view message, std::string_view source,
                           std::string_view function, int line);

  // Returns the sink it replaces. An empty sink stands for standard error.
  static Sink SetSink(Sink sink);

  // The lowest level written to standard error: Info unless set. A sink receives every line.
  static void SetLevel(LogLevel level);
  // Whether a line of `level` goes anywhere.
  static bool Shows(LogLevel level);
};

}  // namespace engine

// Logs `message` and the place when `condition` is false. Execution continues, in every build.
#define ENGINE_ASSERT(condition, message)                                                 \
  do {                                                                                    \
    if (!(condition)) ::engine::Log::AssertFailed(message, __FILE__, __func__, __LINE__); \
  } while (false)
