#include "Table/SvCSVFile.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Common/Util/StringUtil.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"

namespace {

namespace StringUtil = SARVOTH::StringUtil;

constexpr auto npos = std::string_view::npos;
constexpr char kSeparator = ',';
constexpr char kQuote = '"';

std::string WithLineBreaks(std::string_view text) {
  std::string field(text);
  StringUtil::ReplaceString(field, "\\n", "\n");
  return field;
}

// Takes a quoted text from the front of `line`; all of the line when the quote never closes.
std::string advquoted(std::string_view& line) {
  std::string text;
  while (line.starts_with(kQuote)) {
    const std::size_t close = line.find(kQuote, 1);
    text += line.substr(1, close - 1);
    line.remove_prefix(close == npos ? line.size() : close + 1);
    // A doubled quote stands for one, and opens the next stretch.
    if (line.starts_with(kQuote)) text += kQuote;
  }
  return WithLineBreaks(text);
}

// Takes the text up to the next separator, and the separator. Nothing when there is none.
std::optional<std::string_view> advplain_(std::string_view& line) {
  const std::size_t separator = line.find(kSeparator);
  if (separator == npos) return std::nullopt;
  const std::string_view text = line.substr(0, separator);
  line.remove_prefix(separator + 1);
  return text;
}

std::vector<std::string> split(std::string_view line) {
  std::vector<std::string> fields;
  while (true) {
    const bool is_quoted = line.starts_with(kQuote);
    const std::string quoted = advquoted(line);
    const std::optional<std::string_view> plain = advplain_(line);
    if (!plain) return fields;
    fields.push_back(is_quoted ? quoted + std::string(*plain) : WithLineBreaks(*plain));
  }
}

void deCode(std::string& bytes) {
  for (char& byte : bytes) byte = static_cast<char>(byte + SvCSVFile::kScrambleConstant);
}

// An empty text and a lone sign pass, and read as 0.
bool IsInteger(std::string_view text) {
  if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
  return text.find_first_not_of("0123456789") == npos;
}

}  // namespace

bool SvCSVFile::openFile(const std::string& path) {
  std::optional<std::string> bytes = engine::FileSystem::Read(path);
  ENGINE_ASSERT(bytes, "openFile( ) : buffer Err.");
  const bool was_read = bytes.has_value();
  Load(std::move(bytes).value_or(""));
  return was_read;
}

void SvCSVFile::Load(std::string bytes) {
  deCode(bytes);
  // What can be made of it is still used: one bad cell should not cost the whole table.
  damaged_ = !StringUtil::IsUTF8Encode(bytes);
  Parse(bytes);
}

void SvCSVFile::Parse(std::string_view text) {
  rows_.clear();
  column_count_ = 0;
  for (std::string_view line : StringUtil::NonEmptyLines(text)) {
    const std::vector<std::string>& row = rows_.emplace_back(split(line));
    column_count_ = std::max(column_count_, static_cast<int>(row.size()));
  }
}

const std::string& SvCSVFile::getData(int row, int col) const {
  static const std::string kEmpty;
  const bool exists = 0 <= row && row < row_count() && 0 <= col && col < std::ssize(rows_[row]);
  return exists ? rows_[row][col] : kEmpty;
}

int SvCSVFile::ToNum(int row, int col, int fallback) const {
  const std::string& cell = getData(row, col);
  return col < column_count_ && IsInteger(cell) ? StringUtil::ToNum(cell) : fallback;
}

float SvCSVFile::ToFloat(int row, int col, float fallback) const {
  return col < column_count_ ? StringUtil::ToFloat(getData(row, col)) : fallback;
}

bool SvCSVFile::ToBool(int row, int col, bool fallback) const {
  return col < column_count_ ? StringUtil::ToBool(getData(row, col)) : fallback;
}

std::string SvCSVFile::ToString(int row, int col, std::string_view fallback) const {
  const std::string& cell = getData(row, col);
  return col < column_count_ && cell != "-" ? cell : std::string(fallback);
}

int SvCSVFile::findColsData(int col, std::string_view text) const {
  for (int row = 0; row < row_count(); ++row) {
    if (getData(row, col) == text) return row;
  }
  return -1;
}
