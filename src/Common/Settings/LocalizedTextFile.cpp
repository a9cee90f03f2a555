/*
 * Splits the table into lines, cuts each at its first "=" and peels blanks, quotes and the ending
 * off the two halves.
 */
#include "Common/Settings/LocalizedTextFile.h"

#include <algorithm>

#include "Common/Util/StringUtil.h"

namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kQuote = "\"";

std::string_view TrimRight(std::string_view text, std::string_view characters) {
  // If the text holds nothing but those characters, npos + 1 wraps to 0 and the result is empty.
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string_view Trim(std::string_view text, std::string_view characters) {
  text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
  return TrimRight(text, characters);
}

// Even inside a value: a text cannot hold a web address.
bool HasCommentMark(std::string_view line) {
  return line.find("//") != npos || line.find("/*") != npos || line.find("*/") != npos;
}

}  // namespace

LocalizedTexts ParseLocalizedTexts(std::string_view bytes) {
  LocalizedTexts texts;
  for (const std::string_view line : SARVOTH::StringUtil::NonEmptyLines(bytes)) {
    const std::size_t equals = line.find('=');
    // An "=" at position 0 must go here, since equals - 1 below would wrap.
    if (equals == npos || equals == 0 || HasCommentMark(line)) continue;

    // The character before the "=" is taken to be a blank or the closing quote.
    const std::string_view key = Trim(Trim(line.substr(0, equals - 1), kBlanks), kQuote);
    // The order matters: "Yes"; loses the blanks around it, then the semicolon, and only then are
    // the quotes at the ends.
    std::string value(Trim(TrimRight(Trim(line.substr(equals + 1), kBlanks), ";\r"), kQuote));
    SARVOTH::StringUtil::ReplaceString(value, "\\n", "\n");
    texts.emplace(key, std::move(value));
  }
  return texts;
}
