/*
 * Finds names by indexing the caller's array, and values by binary search over a list of values
 * sorted by name. The constructor builds that list and registers the table with the manager; the
 * destructor removes it again. After Free both directions give their fallback.
 */
#include "Common/Util/StringIdTable.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "Common/Util/StringFormat.h"
#include "Common/Util/StringIdTableManager.h"

StringIdTable::StringIdTable(std::span<const char* const> names, std::string enum_name)
    : names_(names), values_by_name_(names.size()), enum_name_(std::move(enum_name)) {
  std::iota(values_by_name_.begin(), values_by_name_.end(), 0);
  // Sorts the values and leaves names_ in value order: the names "b", "a" give the list 1, 0.
  std::ranges::sort(values_by_name_, {}, [this](int value) { return _NameOf(value); });
  StringIdTableManager::Instance().Add(this);
}

StringIdTable::~StringIdTable() { StringIdTableManager::Instance().Remove(this); }

int StringIdTable::String2Int(std::string_view name) const {
  return String2IntSafe(name, kNotFound);
}

int StringIdTable::String2IntSafe(std::string_view name, int fallback) const {
  const auto found = std::ranges::lower_bound(values_by_name_, name, {},
                                              [this](int value) { return _NameOf(value); });
  // lower_bound stops at the first name not below the one sought, which may be a different name,
  // so equality is still checked.
  return found != values_by_name_.end() && _NameOf(*found) == name ? *found : fallback;
}

const char* StringIdTable::Int2String(int value) const { return Int2StringSafe(value, nullptr); }

const char* StringIdTable::Int2StringSafe(int value, const char* fallback) const {
  return 0 <= value && value < size() ? names_[value] : fallback;
}

std::string StringIdTable::PackStringsForLua(std::string_view prefix) const {
  std::string members;
  for (int value = 0; value < size(); ++value) {
    members += StringFormat("        %s = %d,\n", names_[value], value);
  }
  // Numbered arguments let the prefix appear many times though it is passed once.
  return StringFormat(
      "%1$sEnum = {}\n"
      "%1$sEnum.__index = %1$sEnum\n"
      "function %1$sEnum.Create()\n"
      "\tlocal obj = {\n"
      "%2$s"
      "\t}\n"
      "\tsetmetatable(obj, %1$sEnum)\n"
      "\treturn obj\n"
      "end\n"
      "%1$s = %1$sEnum.Create()\n",
      prefix, members);
}

void StringIdTable::Free() {
  names_ = {};
  values_by_name_.clear();
}
