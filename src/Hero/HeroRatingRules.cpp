/*
 * Turns a wiki entry's flags into ways of gaining a hero, tells whether a page of comments was
 * full, and follows an event's lines to collect its speakers.
 */
#include "Hero/HeroRatingRules.h"

#include <algorithm>
#include <set>

#include "Table/HeroWikiTable.h"
#include "Table/Trigger/TriggerTalkTable.h"

namespace {

constexpr int kCommentsAPage = 10;

}  // namespace

std::vector<HeroGain> GainKindsOf(const HeroWikiInfo& entry) {
  std::vector<HeroGain> kinds;
  for (int kind = 0; kind < std::ssize(entry.sources); ++kind) {
    // With five flags set, the first four are kept. The index becomes the enum's value, so both
    // must keep one order.
    if (entry.sources[kind] && std::ssize(kinds) < kShownGains) {
      kinds.push_back(static_cast<HeroGain>(kind));
    }
  }
  return kinds;
}

bool OffersMoreComments(int count) { return count == kCommentsAPage; }

std::string AppearanceText(const std::function<const TalkInfo*(std::string_view)>& line,
                           std::string_view first_id) {
  std::string text;
  std::set<std::string, std::less<>> seen;
  std::set<std::string, std::less<>> named;
  // For lines a, b, a the second insert of a fails and ends the walk.
  for (std::string id(first_id); !id.empty() && seen.insert(id).second;) {
    const TalkInfo* row = line(id);
    if (!row) break;
    const std::string& name = row->name_plate;
    // By whole names: "Ann" still appears beside "Anna".
    if (!name.empty() && named.insert(name).second) {
      if (!text.empty()) text += ", ";
      text += name;
    }
    id = row->next_id;
  }
  return text;
}
