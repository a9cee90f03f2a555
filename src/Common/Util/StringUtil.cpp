/*
 * Parses numbers leniently, checks UTF-8, and cuts texts and paths. The integer and float parsers
 * share one prefix skipper and leave the rest to std::from_chars, so a text without a number gives
 * 0 and no error. The UTF-8 check matches one character at a time against a table of allowed
 * forms. Functions that return views point into the caller's text, which must outlive them.
 */
#include "Common/Util/StringUtil.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>

#include "Common/Util/StringFormat.h"

namespace SARVOTH::StringUtil {
namespace {

constexpr auto npos = std::string_view::npos;

// What std::from_chars does not skip by itself: white space and a plus sign.
std::string_view WithoutNumberPrefix(std::string_view text) {
  // For blank text the search gives npos, which min turns into removing the whole text.
  text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
  // Without the second test "+-5" would be read as -5; as it is, from_chars stops at the plus and
  // the result is 0.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return text;
}

struct ByteRange {
  std::uint8_t low;
  std::uint8_t high;

  bool Holds(char c) const {
    const auto byte = static_cast<std::uint8_t>(c);
    return low <= byte && byte <= high;
  }
};

// The length counts the lead byte. Only the second byte has a range of its own; the third and
// fourth are checked against kContinuation.
struct Utf8Form {
  ByteRange lead;
  std::size_t length;
  ByteRange second{};
};

constexpr ByteRange kContinuation{0x80, 0xBF};

// RFC 3629. The narrow second bytes rule out overlong forms, surrogates and anything past U+10FFFF.
constexpr Utf8Form kUtf8Forms[] = {
    {{0x20, 0x7E}, 1},
    {{'\t', '\n'}, 1},
    {{'\r', '\r'}, 1},
    {{0xC2, 0xDF}, 2, kContinuation},
    {{0xE0, 0xE0}, 3, {0xA0, 0xBF}},
    {{0xE1, 0xEC}, 3, kContinuation},
    {{0xED, 0xED}, 3, {0x80, 0x9F}},
    {{0xEE, 0xEF}, 3, kContinuation},
    {{0xF0, 0xF0}, 4, {0x90, 0xBF}},
    {{0xF1, 0xF3}, 4, kContinuation},
    {{0xF4, 0xF4}, 4, {0x80, 0x8F}},
};
static_assert(std::size(kUtf8Forms) == 11);

// 0 when the text does not start with an allowed character.
std::size_t FirstCharacterLength(std::string_view text) {
  // Reads text[0], so the text must not be empty; the loop in IsUTF8Encode sees to that.
  const auto* form = std::ranges::find_if(
      kUtf8Forms, [&](const Utf8Form& candidate) { return candidate.lead.Holds(text[0]); });
  // A character cut off by the end of the text is refused before its absent bytes are read.
  if (form == std::end(kUtf8Forms) || text.size() < form->length) return 0;
  for (std::size_t i = 1; i < form->length; ++i) {
    if (!(i == 1 ? form->second : kContinuation).Holds(text[i])) return 0;
  }
  return form->length;
}

// A backslash separates only in a path without any slash.
std::size_t LastSeparator(std::string_view path) {
  // In "a/b\c" the separator is the slash, and the backslash belongs to the name.
  const std::size_t slash = path.rfind('/');
  return slash != npos ? slash : path.rfind('\\');
}

bool MakeDirectory(std::string_view path) { return ::mkdir(std::string(path).c_str(), 0777) == 0; }

}  // namespace

std::string ToString(bool value) { return value ? "true" : "false"; }
std::string ToString(int value) { return std::to_string(value); }
std::string ToString(long value) { return std::to_string(value); }
std::string ToString(long long value) { return std::to_string(value); }
std::string ToString(float value) { return StringFormat("%f", value); }

int ToNum(std::string_view text) {
  text = WithoutNumberPrefix(text);
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars leaves value untouched on overflow, so the sign is taken from the text:
  // "-99999999999" gives INT_MIN.
  if (result.ec == std::errc::result_out_of_range) return text[0] == '-' ? INT_MIN : INT_MAX;
  return value;
}

int ToNumSafe(std::string_view text) {
  std::string digits(text);
  std::erase(digits, ',');
  return ToNum(digits);
}

float ToFloat(std::string_view text) {
  // Not strtod: the Java side sets the process's locale, and with it the decimal mark.
  text = WithoutNumberPrefix(text);
  float value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

bool ToBool(std::string_view text) { return text == "true" || text == "TRUE" || text == "1"; }

bool ReplaceString(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return false;
  bool replaced = false;
  // The search goes on behind the inserted text, so a replacement that contains `from` cannot
  // loop: "a" to "aa" turns "aba" into "aabaa".
  for (std::size_t at = text.find(from); at != npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
    replaced = true;
  }
  return replaced;
}

bool IsUTF8Encode(std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = FirstCharacterLength(text);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

bool IsUTF8Encode(const char* text) { return text && IsUTF8Encode(std::string_view(text)); }

std::vector<std::string_view> NonEmptyLines(std::string_view file) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (file.size() > kByteOrderMark.size() && file.starts_with(kByteOrderMark)) {
    file.remove_prefix(kByteOrderMark.size());
  }
  std::vector<std::string_view> lines;
  for (std::size_t start = file.find_first_not_of('\n'); start != npos;) {
    const std::size_t end = file.find('\n', start);
    // For a last line without a line break, end is npos: substr stops at the end of the file, and
    // the next search gives npos and ends the loop.
    lines.push_back(file.substr(start, end - start));
    start = file.find_first_not_of('\n', end);
  }
  return lines;
}

std::string_view WithoutExtension(std::string_view name) { return name.substr(0, name.rfind('.')); }

// "a/b.txt" gives "a/", "b.txt" gives an empty path, and "a/b" stays whole.
std::string_view WithoutFileName(std::string_view path) {
  if (path.find('.') == npos) return path;
  const std::size_t separator = LastSeparator(path);
  return path.substr(0, separator == npos ? 0 : separator + 1);
}

bool SvCreateDirectory(std::string_view path) {
  path = WithoutFileName(path);
  SvCreateDirectoryParent(path);
  return MakeDirectory(path);
}

bool SvCreateDirectoryParent(std::string_view path) {
  const std::size_t separator = LastSeparator(path);
  if (separator == npos) return false;
  const std::string_view parent = path.substr(0, separator);
  // mkdir makes a single level, so the upper ones come first: "a/b/c" makes "a", then "a/b". The
  // result is ignored because mkdir also fails for a directory that exists.
  SvCreateDirectoryParent(parent);
  return MakeDirectory(parent);
}

}  // namespace SARVOTH::StringUtil
