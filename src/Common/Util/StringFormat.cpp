#include "Common/Util/StringFormat.h"

#include <cctype>

#include "engine/platform/Log.h"

namespace SARVOTH::StringUtil {
namespace {

constexpr int kMaxWidth = 256;

// The engine's formatter checks the types, but would pad to any width that a format asks for.
// A "*" takes the width from an argument, which may be any number at all.
bool HasAbsurdWidth(std::string_view format) {
  constexpr std::string_view kFlags = "-+ #.$";
  bool in_directive = false;
  int number = 0;
  for (const char c : format) {
    if (in_directive && std::isdigit(static_cast<unsigned char>(c))) {
      number = number * 10 + (c - '0');
      if (number > kMaxWidth) return true;
      continue;
    }
    if (in_directive && c == '*') return true;
    in_directive = in_directive ? kFlags.find(c) != std::string_view::npos : c == '%';
    number = 0;
  }
  return false;
}

}  // namespace

std::string FormatList(std::string_view format, std::span<const engine::PrintfArg> args) {
  if (!HasAbsurdWidth(format)) return engine::VPrintf(format, args);
  engine::Log::Error("Format \"%s\" asks for an absurd width", format);
  return std::string(format);
}

}  // namespace SARVOTH::StringUtil
