#include "engine/platform/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// Recursive, so that an assertion's two lines stay together and a sink may log.
std::recursive_mutex g_mutex;
Log::Sink g_sink;
std::atomic<LogLevel> g_level = LogLevel::Info;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "D";
    case LogLevel::Info: return "I";
    case LogLevel::Warning: return "W";
    case LogLevel::Error: return "E";
  }
  return "?";
}

// "/home/me/game/src/File/Reader.cpp" -> "File/Reader": the same on every build machine.
std::string_view SourceName(std::string_view path) {
  constexpr std::string_view kSourceRoot = "src/";
  if (const size_t root = path.rfind(kSourceRoot); root != path.npos) {
    path.remove_prefix(root + kSourceRoot.size());
  } else if (const size_t engine = path.rfind("engine/"); engine != path.npos) {
    path.remove_prefix(engine);
  }
  return path.substr(0, path.rfind('.'));
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  const std::lock_guard lock(g_mutex);
  if (g_sink) {
    g_sink(level, line);
  } else if (level >= g_level) {
    std::fprintf(stderr, "%s %.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
  }
}

void Log::AssertFailed(std::string_view message, std::string_view source, std::string_view function,
                       int line) {
  const std::lock_guard lock(g_mutex);
  Error("Assert failed: %s", message);
  Error("%s function:%s line:%d", SourceName(source), function, line);
}

void Log::SetLevel(LogLevel level) { g_level = level; }

bool Log::Shows(LogLevel level) {
  const std::lock_guard lock(g_mutex);
  return g_sink || level >= g_level;
}

Log::Sink Log::SetSink(Sink sink) {
  const std::lock_guard lock(g_mutex);
  return std::exchange(g_sink, std::move(sink));
}

}  // namespace engine
