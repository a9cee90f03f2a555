// The two-way map between the values 0 to n-1 of an enumeration and their names,
// by which data tables, the settings file and reports spell them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

class StringIdTable {
 public:
  static constexpr int kNotFound = -1;

  // The names are not copied: they must outlive the table.
  StringIdTable(std::span<const char* const> names, std::string enum_name);
  ~StringIdTable();
  StringIdTable(const StringIdTable&) = delete;
  StringIdTable& operator=(const StringIdTable&) = delete;

  int String2Int(std::string_view name) const;
  int String2IntSafe(std::string_view name, int fallback) const;

  // Null for a value without a name.
  const char* Int2String(int value) const;
  const char* Int2StringSafe(int value, const char* fallback) const;

  // Script source that builds a table of the names and values.
  std::string PackStringsForLua(std::string_view prefix) const;

  // Forgets the names: every lookup fails from here on.
  void Free();

  int size() const { return static_cast<int>(names_.size()); }
  const std::string& enum_name() const { return enum_name_; }

 private:
  std::string_view _NameOf(int value) const { return names_[value]; }

  std::span<const char* const> names_;
  std::vector<int> values_by_name_;
  std::string enum_name_;
};
