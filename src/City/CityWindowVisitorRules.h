// The visitors' rules that need no screen: whose tickets a visitor takes, how many heroes a draw
// may bring, how ranks compare and how much of a list has a place.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "messages/Records.h"

// The visitors window has three rows, and a visitor's page four places for investors and three
// for investment options.
inline constexpr int kVisitorRows = 3;
inline constexpr int kTopInvestors = 4;
inline constexpr int kInvestOptions = 3;

// 0 the city guards, 1 Tolmero, 2 the thieves' guild; an unknown visitor counts as the guards.
int VisitorKind(std::string_view visitor_id);
// The lord's tickets for that visitor; none for an unknown one.
int VisitorTickets(const MsgLord& lord, std::string_view visitor_id);
// "A" 0 up to "F" 5; any other text 0.
int RankLetterNumber(std::string_view rank);
// No more heroes than there is room for. A full roster, or one over its cap, allows none.
int TicketPickCount(int room, int wanted);
// The digits of a bonus, the most significant first, for the digit frames that draw it; a
// negative bonus shows as 0.
std::vector<int> BonusDigits(int bonus);
// How far apart the digit frames of a bonus stand.
inline constexpr int kBonusDigitStep = 16;
// A visitor that is in the tavern has investment options.
inline bool IsVisitorPresent(const MsgVisitor& visitor) { return !visitor.inv_options.empty(); }

// The first of a list that have a place.
template <class T>
std::span<const T> FirstPlaces(const std::vector<T>& list, int places) {
  return std::span(list).first(std::min(list.size(), static_cast<size_t>(places)));
}
template <class T>
std::span<T> FirstPlaces(std::vector<T>& list, int places) {
  return std::span(list).first(std::min(list.size(), static_cast<size_t>(places)));
}
