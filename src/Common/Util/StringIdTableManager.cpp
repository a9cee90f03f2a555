/*
 * Keeps one process-wide set of registered tables and can empty them all at once.
 */
#include "Common/Util/StringIdTableManager.h"

#include "Common/Util/StringIdTable.h"

StringIdTableManager& StringIdTableManager::Instance() {
  static StringIdTableManager instance;
  return instance;
}

void StringIdTableManager::FreeAll() {
  for (StringIdTable* table : tables_) table->Free();
}
