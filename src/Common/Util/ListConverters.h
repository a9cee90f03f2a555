// Lists as one text, each element followed by "#$#", for the settings record. Nothing is escaped,
// and what follows the last separator is no element.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The names of the archives that an unfinished update has already installed.
class UpdatedFileDataConverter {
 public:
  void AddConvert(std::vector<std::string> names) { names_ = std::move(names); }
  const std::string& GetConvertData();

  void SetConvertData(std::string text) { text_ = std::move(text); }
  // Uses the text up.
  std::vector<std::string> GetData();

  void Clear() { names_.clear(); }

 private:
  std::vector<std::string> names_;
  std::string text_;
};

// Trigger tags with one value each, in ascending order of tag.
class TriggerTagConverter {
 public:
  using Tags = std::map<std::string, std::string, std::less<>>;

  // A tag that is there already keeps its value.
  void AddConvert(std::string tag, std::string value);
  std::string GetConvertTag() const;

  void SetConvertTag(std::string_view text);
  const Tags& tags() const { return tags_; }
  // Leaves `value` alone when there is no such tag.
  static void GetTag(const Tags& tags, std::string_view tag, std::string& value);

  void Clear() { tags_.clear(); }

 private:
  Tags tags_;
};
