/*
 * Joins lists and tag maps into one text and splits such texts again with one shared splitter,
 * which relies on a separator after every element.
 */
#include "Common/Util/ListConverters.h"

namespace {

constexpr std::string_view kSeparator = "#$#";

std::vector<std::string> Elements(std::string_view text) {
  std::vector<std::string> elements;
  for (size_t end = 0; (end = text.find(kSeparator)) != std::string_view::npos;) {
    elements.emplace_back(text.substr(0, end));
    text.remove_prefix(end + kSeparator.size());
  }
  return elements;
}

}  // namespace

const std::string& UpdatedFileDataConverter::GetConvertData() {
  text_.clear();
  for (const std::string& name : names_) text_.append(name).append(kSeparator);
  // Refers to the same member that SetConvertData replaces and GetData empties, so the result must
  // be used or copied before either is called.
  return text_;
}

std::vector<std::string> UpdatedFileDataConverter::GetData() {
  return Elements(std::exchange(text_, {}));
}

void TriggerTagConverter::AddConvert(std::string tag, std::string value) {
  tags_.try_emplace(std::move(tag), std::move(value));
}

std::string TriggerTagConverter::GetConvertTag() const {
  std::string text;
  for (const auto& [tag, value] : tags_) {
    text.append(tag).append(kSeparator).append(value).append(kSeparator);
  }
  return text;
}

void TriggerTagConverter::SetConvertTag(std::string_view text) {
  Clear();
  const std::vector<std::string> elements = Elements(text);
  // Elements alternate between tag and value. With three elements only the first two form a pair,
  // and the third is ignored.
  for (size_t i = 0; i + 1 < elements.size(); i += 2) AddConvert(elements[i], elements[i + 1]);
}

void TriggerTagConverter::GetTag(const Tags& tags, std::string_view tag, std::string& value) {
  if (const auto found = tags.find(tag); found != tags.end()) value = found->second;
}
