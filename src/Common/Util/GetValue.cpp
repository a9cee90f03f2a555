/*
 * Backs the checked vector accessors: a negative index arrives as a huge unsigned value and fails
 * the same comparison.
 */
#include "Common/Util/GetValue.h"

#include "engine/platform/Log.h"

bool SvUtill::CheckIndex(std::size_t index, std::size_t size, std::source_location where) {
  if (index < size) return true;
  engine::Log::AssertFailed("Vector indexing Err", where.file_name(), where.function_name(),
                            static_cast<int>(where.line()));
  return false;
}
