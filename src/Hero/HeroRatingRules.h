// What the rating page of a hero card derives from its data: the ways in which the hero is gained,
// whether more comments can be asked for, and who appears in one of its events.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct HeroWikiInfo;
struct TalkInfo;

// The ways of gaining a hero, in the order of the wiki table's flags; each value indexes the
// tables of the way.
enum class HeroGain {
  Tavern = 0,
  CityGuards = 1,  // Visitors.
  Tolmero = 2,
  ThiefGuild = 3,
  Premium = 4,  // The premium draw.
  Prison = 5,
};
inline constexpr const char* s_GainText[] = {"E_GAIN_TAVERN",  "E_GAIN_GUARD",
                                             "E_GAIN_TOLMERO", "E_GAIN_THIEFGUILD",
                                             "E_GAIN_PREMIUM", "E_GAIN_PRISON"};
inline constexpr const char* GainText(HeroGain gain) { return s_GainText[static_cast<int>(gain)]; }
inline constexpr int kShownGains = 4;

// The ways whose flag is set, in their order, at most four.
std::vector<HeroGain> GainKindsOf(const HeroWikiInfo& entry);

// A page of comments holds ten: a full one suggests that another follows.
bool OffersMoreComments(int count);

// The names that speak in an event, from its first line on, each once, joined by ", ". The walk
// ends at a line that is missing or has been seen, so that a loop in the table cannot hang it.
std::string AppearanceText(const std::function<const TalkInfo*(std::string_view)>& line,
                           std::string_view first_id);
