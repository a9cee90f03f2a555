/*
 * Works out a draw's outcome from its records alone, with the id of the merged hero deciding which
 * hero counts, for single results and for the closing list alike.
 */
#include "Hero/HeroGetRules.h"

#include <set>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "messages/Records.h"

bool IsMerge(const MsgPickResult& result) { return !result.merged_hero.id.empty(); }

const MsgHero& ResultHero(const MsgPickResult& result) {
  return IsMerge(result) ? result.merged_hero : result.picked_hero;
}

std::vector<MsgPickResult> DrawListEntries(const std::vector<MsgPickResult>& results) {
  std::vector<MsgPickResult> entries;
  std::set<std::string> kept;
  for (auto it = results.rbegin(); it != results.rend(); ++it) {
    // The insert fails for a card already kept, so draws A, B, A give the last A, then B.
    if (kept.insert(ResultHero(*it).card_id).second) entries.push_back(*it);
  }
  return entries;
}

Point DrawListLayout::Place(int index) {
  // Entry 4 is in column 1 of row 1, at 245, 400.
  return {index % kColumns * kCell.width + kLeft, index / kColumns * kCell.height + kTop};
}

std::string LevelCapText(const MsgHero& drawn, const MsgHero& merged) {
  return StringFormat("MAX Lv.%d ▶ MAX Lv.%d\n", drawn.level_max, merged.level_max) +
         XeLocalizedString("LIMIT_UP");
}
