#include "Common/Util/StringFormat.h"

#include <cctype>
#include <optional>
#include <type_traits>
#include <variant>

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

bool IsOne(std::span<const engine::PrintfArg> args, std::size_t index) {
  if (index >= args.size()) return false;
  return std::visit(
      [](const auto& value) {
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_integral_v<Value>) {
          return value == 1;
        } else {
          return false;
        }
      },
      args[index].GetValue());
}

// "{one|other}" after a directive is the word for that directive's number: "%d {hero|heroes}".
// Braces before any directive, or without a bar, are kept as they are.
std::string ChoosePluralForms(std::string_view format, std::span<const engine::PrintfArg> args) {
  if (format.find('|') == std::string_view::npos) return std::string(format);
  std::string chosen;
  std::size_t next = 0;
  std::optional<std::size_t> last;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '%' && i + 1 < format.size() && format[i + 1] == '%') {
      chosen += "%%";
      ++i;
      continue;
    }
    if (c == '%') {
      std::size_t position = 0, end = i + 1;
      while (end < format.size() && std::isdigit(static_cast<unsigned char>(format[end]))) {
        position = position * 10 + (format[end++] - '0');
      }
      const bool positional = end < format.size() && format[end] == '$' && position > 0;
      last = positional ? position - 1 : next++;
    }
    const std::size_t close = c == '{' && last ? format.find('}', i) : std::string_view::npos;
    const std::string_view inside =
        close == std::string_view::npos ? std::string_view() : format.substr(i + 1, close - i - 1);
    const std::size_t bar = inside.find('|');
    if (bar != std::string_view::npos && inside.find('{') == std::string_view::npos) {
      chosen += IsOne(args, *last) ? inside.substr(0, bar) : inside.substr(bar + 1);
      i = close;
      continue;
    }
    chosen += c;
  }
  return chosen;
}

}  // namespace

std::string FormatList(std::string_view format_with_plurals,
                       std::span<const engine::PrintfArg> args) {
  const std::string chosen = ChoosePluralForms(format_with_plurals, args);
  const std::string_view format = chosen;
  if (!HasAbsurdWidth(format)) return engine::VPrintf(format, args);
  engine::Log::Error("Format \"%s\" asks for an absurd width", format);
  return std::string(format);
}

std::string CountFollowedBy(int64_t count, std::string_view text) {
  // The text is not a format of its own: a "%" in it is only a sign.
  std::string escaped;
  for (const char c : text) escaped += c == '%' ? std::string("%%") : std::string(1, c);
  return StringFormat("%d" + escaped, count);
}

}  // namespace SARVOTH::StringUtil
