#include "Table/TableCSVParser.h"

#include "Common/Settings/SvPathGetter.h"
#include "Table/TableErrRecoder.h"
#include "engine/platform/Log.h"

SvCSVFile TableIndex::_Open(std::string_view name) {
  const SvPathGetter* paths = SvPathGetter::Get();
  path_ = paths ? paths->GetFullPath(name) : "";
  SvCSVFile file;
  if (!file.openFile(path_)) engine::Log::Warning("Table %s cannot be read", name);
  if (file.damaged()) engine::Log::Warning("Table %s is damaged", name);
  return file;
}

bool TableIndex::_Insert(const std::string& key) {
  if (positions_.try_emplace(key, positions_.size()).second) return true;
  if (TableErrRecoder* recorder = TableErrRecoder::Get()) {
    recorder->AddErrMessage(path_, ERR_TYPE::REPEATITION_ID, key);
  }
  if (duplicate_text_) engine::Log::AssertFailed(duplicate_text_, __FILE__, __func__, __LINE__);
  return false;
}

std::size_t TableIndex::_PositionOf(std::string_view key) const {
  const auto found = positions_.find(key);
  return found != positions_.end() ? found->second : positions_.size();
}
