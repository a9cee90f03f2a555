/*
 * Keeps the chapter flags and asks the owning episode to redraw when a caller wants it. The three
 * setters share _Set, which picks the flag through a member pointer.
 */
#include "Trigger/TriggerChapterDataMap.h"

#include <algorithm>

#include "Trigger/TriggerSetManager.h"

const TriggerChapterData* TriggerChapterDataMap::Get(std::string_view name) const {
  const auto found = chapters_.find(name);
  return found == chapters_.end() ? nullptr : &found->second;
}

void TriggerChapterDataMap::SetActivate(std::string_view name, bool value, bool redraw) {
  _Set(name, &TriggerChapterData::activated, value, redraw);
}

void TriggerChapterDataMap::SetComplete(std::string_view name, bool value, bool redraw) {
  _Set(name, &TriggerChapterData::completed, value, redraw);
}

void TriggerChapterDataMap::SetReward(std::string_view name, bool value, bool redraw) {
  _Set(name, &TriggerChapterData::closed, value, redraw);
}

void TriggerChapterDataMap::_Set(std::string_view name, bool TriggerChapterData::* flag, bool value,
                                 bool redraw) {
  const auto found = chapters_.find(name);
  // A flag that already has the value returns early, so repeated calls cause no redraw.
  if (found == chapters_.end() || found->second.*flag == value) return;
  found->second.*flag = value;
  if (redraw) owner_.ResetUI();
}

void TriggerChapterDataMap::Add(const TriggerChapterData& chapter, bool redraw) {
  const auto [entry, inserted] = chapters_.try_emplace(chapter.name, chapter);
  // The held completed and closed flags survive, and the rest of the passed chapter is ignored.
  // Unlike _Set, this redraws even if nothing changed.
  if (!inserted) entry->second.activated = true;
  if (redraw) owner_.ResetUI();
}

bool TriggerChapterDataMap::IsAllClosed() const {
  return std::ranges::none_of(chapters_, [](const auto& entry) { return entry.second.closed; });
}

bool TriggerChapterDataMap::IsStartedChapter(std::string_view name) const {
  // With A activated and closed and B activated but still open, asking for A gives true because of
  // B, while asking for B gives false.
  return std::ranges::any_of(chapters_, [&](const auto& entry) {
    return entry.first != name && entry.second.IsUnderWay();
  });
}
