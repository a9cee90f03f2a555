/*
 * Loads the hero events' dialogue file on construction and gives the table to the player.
 */
#include "Talk/HeroEventTalkTable.h"

#include "Table/Trigger/TriggerTalkTable.h"

HeroEventTalkTable::HeroEventTalkTable() : TalkPlayer(kHeroEventTalkTag, TalkPosition::Low) {
  auto table = std::make_shared<TriggerTalkTableBase>();
  table->ReadByPath("Table/HeroEvent/HeroEventTalkTable.csv");
  _SetTable(std::move(table));
}
