/*
 * Loads the seven tables of an episode together on first request and keeps them under the
 * episode's name. The getters for single tables go through GetTables, so they agree on whether an
 * episode has been read.
 */
#include "Table/Trigger/TriggerTableHolder.h"

void TriggerTableHolder::ReadTables(std::string_view episode) {
  // Reading again would go over tables to which callers may already hold pointers.
  if (episodes_.contains(episode)) return;
  // The entry is made before the files are read, so the episode counts as read whatever they
  // contain, and a later call does not retry.
  TriggerTables& tables = episodes_[std::string(episode)];
  tables.actions.Read(episode);
  tables.conditions.Read(episode);
  tables.triggers.Read(episode);
  tables.mission_icons.Read(episode);
  tables.windows.Read(episode);
  tables.intro_windows.Read(episode);
  tables.talks.Read(episode);
}

const TriggerTables* TriggerTableHolder::GetTables(std::string_view episode) const {
  // find is used because operator[] would add an empty entry for an unknown episode, and
  // ReadTables would then skip it.
  const auto found = episodes_.find(episode);
  return found != episodes_.end() ? &found->second : nullptr;
}

const TriggerActionTableBase* TriggerTableHolder::GetTriggerActionTable(
    std::string_view episode) const {
  const TriggerTables* tables = GetTables(episode);
  // The pointer leads into the holder's own entry, so the caller must not delete it.
  return tables ? &tables->actions : nullptr;
}

const TriggerConditionTableBase* TriggerTableHolder::GetTriggerConditionTable(
    std::string_view episode) const {
  const TriggerTables* tables = GetTables(episode);
  return tables ? &tables->conditions : nullptr;
}

const TriggerTableBase* TriggerTableHolder::GetTriggerTable(std::string_view episode) const {
  const TriggerTables* tables = GetTables(episode);
  return tables ? &tables->triggers : nullptr;
}

const TriggerMissionIconTableBase* TriggerTableHolder::GetTriggerMissionIconTable(
    std::string_view episode) const {
  const TriggerTables* tables = GetTables(episode);
  return tables ? &tables->mission_icons : nullptr;
}

const TriggerWindowTableBase* TriggerTableHolder::GetTriggerWindowTable(
    std::string_view episode) const {
  const TriggerTables* tables = GetTables(episode);
  return tables ? &tables->windows : nullptr;
}

const TriggerIntroWindowTableBase* TriggerTableHolder::GetTriggerIntroWindowTable(
    std::string_view episode) const {
  const TriggerTables* tables = GetTables(episode);
  return tables ? &tables->intro_windows : nullptr;
}

const TriggerTalkTableBase* TriggerTableHolder::GetTriggerTalkTable(
    std::string_view episode) const {
  const TriggerTables* tables = GetTables(episode);
  return tables ? &tables->talks : nullptr;
}
