// What the rating page of a hero card derives from its data: the ways in which the hero is gained,
// whether more comments can be asked for, and who appears in one of its events.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct HeroWikiInfo;
struct TalkInfo;

// Tavern, city guards visitor, Tolmero visitor, thief guild visitor, premium draw, prison.
inline constexpr const char* s_GainText[] = {"E_GAIN_TAVERN",  "E_GAIN_GUARD",
                                             "E_GAIN_TOLMERO", "E_GAIN_THIEFGUILD",
                                             "E_GAIN_PREMIUM", "E_GAIN_PRISON"};
inline constexpr int kShownGains = 4;

// The kinds whose flag is set, in kind order, at most four.
std::vector<int> GainKindsOf(const HeroWikiInfo& entry);

// A page of comments holds ten: a full one suggests that another follows.
bool OffersMoreComments(int count);

// The names that speak in an event, from its first line on, each once, joined by ", ". The walk
// ends at a line that is missing or has been seen, so that a loop in the table cannot hang it.
std::string AppearanceText(const std::function<const TalkInfo*(std::string_view)>& line,
                           std::string_view first_id);
