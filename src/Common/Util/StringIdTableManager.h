// The registry of every enumeration name table in the process.
// The first table creates it, so it outlives them all.
#pragma once

#include <set>

class StringIdTable;

class StringIdTableManager {
 public:
  static StringIdTableManager& Instance();
  ~StringIdTableManager() { FreeAll(); }

  void Add(StringIdTable* table) { tables_.insert(table); }
  void Remove(StringIdTable* table) { tables_.erase(table); }
  void FreeAll();

 private:
  StringIdTableManager() = default;

  std::set<StringIdTable*> tables_;
};
