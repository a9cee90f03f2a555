/*
 * Keeps one entry per lord in a vector searched by id, so SetScout has to list a lord before
 * SetOpenCheck can record anything.
 */
#include "Common/Models/LegionScout.h"

#include "Common/Models/FindBy.h"

void LegionScout::SetScout(std::string_view lord_id) {
  if (!FindBy(entries_, &Entry::lord_id, lord_id))
    entries_.push_back({.lord_id = std::string(lord_id)});
}

void LegionScout::SetOpenCheck(std::string_view lord_id, Resources found) {
  if (Entry* entry = FindBy(entries_, &Entry::lord_id, lord_id)) entry->found = found;
}

std::optional<LegionScout::Resources> LegionScout::IsOpenCheck(std::string_view lord_id) const {
  const Entry* entry = FindBy(entries_, &Entry::lord_id, lord_id);
  // Unlisted and not yet reconnoitred lords both give nullopt.
  return entry ? entry->found : std::nullopt;
}
