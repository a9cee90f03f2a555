// Base of every data table: the rows of one file as records, in file order and by key (column 0).
// Records stay where they are until the table is destroyed or reads another file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Common/Util/StringMap.h"
#include "Table/TableRow.h"

// The part of a table that does not depend on its record type.
class TableIndex {
 public:
  const std::string& path() const { return path_; }

 protected:
  // `duplicate_text` is the assertion logged for a repeated key; null for none.
  explicit TableIndex(const char* duplicate_text) : duplicate_text_(duplicate_text) {}
  ~TableIndex() = default;

  SvCSVFile _Open(std::string_view name);
  // Gives the key the next position. False for a repeated key, whose first row stays.
  bool _Insert(const std::string& key);
  // The size of the table for an unknown key.
  std::size_t _PositionOf(std::string_view key) const;

 private:
  const char* duplicate_text_;
  StringMap<std::size_t> positions_;
  std::string path_;
};

// Record has a member `key` and a static function `FromRow(const TableRow&)`.
template <typename Record>
class TableCSVParser : public TableIndex {
 public:
  // Both give null when there is no such row.
  const Record* Find(std::string_view key) const { return GetInfo(_PositionOf(key)); }
  const Record* GetInfo(std::size_t index) const {
    return index < rows_.size() ? &rows_[index] : nullptr;
  }

  // The first row stands in for an unknown key. Null only when the table is empty.
  const Record* FindOrFirst(std::string_view key) const {
    const Record* record = Find(key);
    return record ? record : GetInfo(0);
  }

  const std::vector<Record>& rows() const { return rows_; }
  std::size_t size() const { return rows_.size(); }

  // Adds the rows of the file, all but its header row.
  void AddRows(const SvCSVFile& file) {
    for (int row = 1; row < file.row_count(); ++row) {
      Record record = Record::FromRow(TableRow(file, row));
      if (_Insert(record.key)) rows_.push_back(std::move(record));
    }
  }

 protected:
  using TableIndex::TableIndex;
  ~TableCSVParser() = default;

  // Reads a file by its name under the resource roots.
  void _Read(std::string_view name) { AddRows(_Open(name)); }

 private:
  std::vector<Record> rows_;
};
