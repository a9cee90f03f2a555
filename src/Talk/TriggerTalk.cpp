/*
 * Reads a fresh table by episode name, which must be set beforehand.
 */
#include "Talk/TriggerTalk.h"

#include "Table/Trigger/TriggerTalkTable.h"

void TriggerTalk::Start() {
  auto table = std::make_shared<TriggerTalkTableBase>();
  table->Read(episode_);
  _SetTable(std::move(table));
}
