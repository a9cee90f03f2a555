/*
 * Matches visitor ids against the ticket constants one after another and does the page's small
 * sums, keeping no state between calls.
 */
#include "City/CityWindowVisitorRules.h"

#include <algorithm>

#include "messages/Constants.h"

namespace {

constexpr std::string_view kRankLetters = "ABCDEF";

}  // namespace

int VisitorKind(std::string_view visitor_id) {
  if (visitor_id == g_api_constants.TICKET_TOLMERO) return 1;
  if (visitor_id == g_api_constants.TICKET_THIEFGUILD) return 2;
  return 0;
}

int VisitorTickets(const MsgLord& lord, std::string_view visitor_id) {
  if (visitor_id == g_api_constants.TICKET_CITYGUARDS) return lord.ticket_cityguards;
  if (visitor_id == g_api_constants.TICKET_TOLMERO) return lord.ticket_tolmero;
  if (visitor_id == g_api_constants.TICKET_THIEFGUILD) return lord.ticket_thiefguild;
  return 0;
}

int RankLetterNumber(std::string_view rank) {
  // The length is tested first because front() on an empty view is undefined; "C" gives 2, while
  // "AB" gives 0.
  const size_t at = rank.size() == 1 ? kRankLetters.find(rank.front()) : std::string_view::npos;
  return at == std::string_view::npos ? 0 : static_cast<int>(at);
}

int TicketPickCount(int room, int wanted) { return std::max(0, std::min(room, wanted)); }

std::vector<int> BonusDigits(int bonus) {
  std::vector<int> digits;
  // The loop has no condition, so that 0 still yields one digit; 305 puts in 5, then 0, then 3 in
  // front.
  for (int rest = std::max(bonus, 0);; rest /= 10) {
    digits.insert(digits.begin(), rest % 10);
    if (rest < 10) break;
  }
  return digits;
}
