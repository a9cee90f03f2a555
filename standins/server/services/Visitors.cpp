// The tavern's visitors: the tickets that draw heroes from them, the gold that lords invest in
// them, and the ranking of those lords.

#include <algorithm>

#include "messages/LegionMessages.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

// Runs the tavern from a list of guests kept in the account's state. Every request first brings
// the stays up to the present through Current, and a guest whose investment options are empty
// counts as away, though he is still listed. Tickets are traded for heroes, gold for development
// points; the points raise the visitor's rank and reorder his investors. Replies carry copies of
// the lord and the visitors, so they are filled after the changes.
constexpr int kStay = 2 * 60 * 60;
// From lowest to highest: RankUp moves one letter to the right and stops at the last.
constexpr std::string_view kRanks = "FEDCBA";

// leaves_at is a point in time, while the visitor's leaves_in is the seconds left, derived from it
// on each request. A 0 here means only that no stay is running out; whether the guest is present
// is told by his options.
struct Guest {
  MsgVisitor visitor;
  int64_t leaves_at = 0;  // Never, for the city guards.
};

// The three options cost 1000, 5000 and 9000 gold and bring 10, 60 and 110 points at scale 1, so
// the larger ones give more for the gold. At scale 2 both costs and points double.
void Offer(MsgVisitor& visitor, int scale) {
  const char* names[] = {"A purse", "A chest", "A coffer"};
  for (int i = 0; i < 3; ++i) {
    MsgInvestOption& option = visitor.inv_options.emplace_back();
    option.option_id = std::to_string(i + 1);
    option.name = names[i];
    option.gold_cost = scale * (i * 4 + 1) * 1000;
    option.dev_point = scale * (i * 5 + 1) * 10;
  }
}

MsgInvestor Investor(int rank, const char* name, int dev, int bonus) {
  MsgInvestor investor;
  investor.rank = rank;
  investor.name = name;
  investor.dev = dev;
  investor.grade_bonus = bonus;
  investor.legion_name = "Iron Oath";
  return investor;
}

Guest MakeGuest(const char* id, const char* grade, const char* rank, int scale) {
  Guest guest;
  MsgVisitor& visitor = guest.visitor;
  visitor.visitor_id = id;
  visitor.type_card_grade_max = grade;
  visitor.personal_card_grade_bonus = 1;
  visitor.dev_rank = rank;
  visitor.need_dev = 1000 * scale;
  // At scale 1 the coffer's 110 points lift 900 to 1010 and pass the 1000 needed; the chest's 60
  // reach only 960. The scale multiplies both sides, so this holds for each guest.
  visitor.now_dev = 900 * scale;  // One large investment from the next rank.
  visitor.investors = {Investor(1, "Hadrian", 240 * scale, 3), Investor(2, "Ysolde", 90 * scale, 2),
                       Investor(3, "Corwin", 40 * scale, 1), Investor(4, "Mirela", 20 * scale, 1),
                       Investor(5, "Tobin", 10 * scale, 0)};
  Offer(visitor, scale);
  return guest;
}

struct Visitors {
  std::vector<Guest> guests;

  explicit Visitors(const Account& account) {
    guests.push_back(MakeGuest("CITYGUARDS", "RARE", "E", 1));
    guests.push_back(MakeGuest("TOLMERO", "EPIC", "D", 2));
    // back() is the guest pushed just above, so this line must stay directly after that push.
    guests.back().leaves_at = account.now + kStay;
    guests.push_back(MakeGuest("THIEFGUILD", "SPECIAL", "F", 1));
    guests.back().visitor.inv_options.clear();  // Away until another land calls it.
  }
};

// Brings the visitors up to now: those whose stay has ended have left.
std::vector<Guest>& Current(Account& account) {
  std::vector<Guest>& guests = account.State<Visitors>().guests;
  for (Guest& guest : guests) {
    MsgVisitor& visitor = guest.visitor;
    // The bound is inclusive: a stay that ends exactly now is over, so a stay still running has at
    // least 1 second left below. Setting leaves_at to 0 keeps this branch from running again.
    if (guest.leaves_at > 0 && guest.leaves_at <= account.now) {
      visitor.inv_options.clear();
      guest.leaves_at = 0;
    }
    // Never 0 while it stays: the game asks again when a stay runs out.
    visitor.leaves_in = guest.leaves_at > 0 ? static_cast<int>(guest.leaves_at - account.now) : 0;
  }
  return guests;
}

// Returns a reference into the account's state, so what Invest changes is kept. An unknown id and
// a visitor who is away are refused with different messages.
MsgVisitor& Present(Account& account, std::string_view id) {
  std::vector<Guest>& guests = Current(account);
  // The lambda names a reference as its return type; without it each id would be copied for the
  // comparison.
  const auto guest = std::ranges::find(
      guests, id, [](const Guest& each) -> const std::string& { return each.visitor.visitor_id; });
  if (guest == guests.end()) throw Refusal{"There is no such visitor."};
  if (guest->visitor.inv_options.empty()) throw Refusal{"That visitor has left the tavern."};
  return guest->visitor;
}

// Any id but the first two gets the city guards' tickets, so the id has to be checked first, as
// UseTicket does through Present. The reference lets the caller subtract from the lord's own
// count.
int32_t& Tickets(MsgLord& lord, std::string_view id) {
  if (id == "TOLMERO") return lord.ticket_tolmero;
  if (id == "THIEFGUILD") return lord.ticket_thiefguild;
  return lord.ticket_cityguards;
}

MsgLegionVisitorResponse List(Account& account) {
  MsgLegionVisitorResponse reply;
  for (const Guest& guest : Current(account)) reply.visitors.push_back(guest.visitor);
  reply.lord_simple = account.lord;
  return reply;
}

MsgLegionUseticketResponse UseTicket(Account& account, const MsgLegionUseticketRequest& request) {
  const MsgVisitor& visitor = Present(account, request.type_pack);
  const int room = account.lord.heroes_count_max - static_cast<int>(account.heroes.size());
  // With a full roster the room is 0, so even a single ticket is refused. This and the ticket
  // check come before the subtraction, so a refused request costs nothing.
  if (request.use_count < 1 || request.use_count > room) {
    throw Refusal{"There is no room for so many heroes."};
  }
  int32_t& tickets = Tickets(account.lord, request.type_pack);
  if (tickets < request.use_count) throw Refusal{"You do not have enough tickets."};
  tickets -= request.use_count;

  MsgLegionUseticketResponse reply;
  const std::vector<MsgHeroData>& cards = HeroCards();
  for (int i = 0; i < request.use_count; ++i) {
    // The pick follows from the number of heroes owned, not from chance: with 10 heroes and 12
    // cards, 51 % 12 gives index 3. The card list must not be empty, as its size is the divisor.
    const MsgHeroData& card = cards[(account.heroes.size() * 5 + 1) % cards.size()];
    reply.pick_results.emplace_back().picked_hero = account.AddHero(card.card_id);
  }
  reply.lord = account.lord;
  reply.visitor = visitor;
  return reply;
}

void RankUp(MsgVisitor& visitor) {
  // A loop, since one investment may cross several thresholds. Points are not used up; only the
  // need doubles: 1010 against 1000 turns E into D with a need of 2000, and the loop stops. At A
  // neither rank nor need changes. The rank must be a letter of kRanks for the step to the next
  // one to work.
  while (visitor.now_dev >= visitor.need_dev &&
         visitor.dev_rank != kRanks.substr(kRanks.size() - 1)) {
    visitor.dev_rank = kRanks[kRanks.find(visitor.dev_rank) + 1];
    visitor.need_dev *= 2;
  }
}

void Rank(MsgVisitor& visitor, const MsgLord& lord, int dev_point) {
  // Investors are matched by name. A lord's first investment adds a row for him, and insert
  // returns the iterator to it, since the old one may no longer be valid after the vector grows.
  auto own = std::ranges::find(visitor.investors, lord.name, &MsgInvestor::name);
  if (own == visitor.investors.end()) {
    own = visitor.investors.insert(visitor.investors.end(), Investor(0, "", 0, 0));
    own->name = lord.name;
  }
  own->dev += dev_point;
  // After the sort, own may point to another lord's row, so his points are added before it. Equal
  // totals come in no fixed order, and still get different ranks.
  std::ranges::sort(visitor.investors, std::greater{}, &MsgInvestor::dev);
  for (size_t i = 0; i < visitor.investors.size(); ++i) {
    visitor.investors[i].rank = static_cast<int>(i + 1);
  }
}

MsgLegionInvestResponse Invest(Account& account, const MsgLegionInvestRequest& request) {
  MsgVisitor& visitor = Present(account, request.visitor_id);
  const MsgInvestOption option =
      Find(visitor.inv_options, &MsgInvestOption::option_id, request.option_id, "investment");
  // Paid before any points are added, so an exception thrown here leaves the visitor unchanged.
  account.Spend({.gold = option.gold_cost});
  visitor.my_dev += option.dev_point;
  visitor.now_dev += option.dev_point;
  RankUp(visitor);
  // Passes only this investment's points, because the investor's row keeps its own running total;
  // my_dev would count the earlier ones again.
  Rank(visitor, account.lord, option.dev_point);

  MsgLegionInvestResponse reply;
  reply.lord = account.lord;
  reply.visitor = visitor;
  return reply;
}

const Service kVisitors{List, UseTicket, Invest};

}  // namespace
}  // namespace standins
