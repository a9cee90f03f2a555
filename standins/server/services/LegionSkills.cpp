// The legion's skills: using an active one, raising a passive one, buying seals in the soul shop,
// and the donors' ranking. Every price is checked against the legion's stock or the lord's purse.

#include "standins/server/services/LegionSkills.h"

#include <fmt/format.h>

#include <algorithm>

#include "messages/LegionMessages.h"
#include "standins/server/Account.h"
#include "standins/server/BattleReports.h"
#include "standins/server/Service.h"
#include "standins/server/services/Battlefield.h"
#include "standins/server/services/WorldBoss.h"

namespace standins {
namespace {

// Answers the requests about a legion's skills, seals and donors from the account's LegionSkills
// state, while boss points and officers come from the Battlefield state. A handler that spends
// first calls Book to bring the stock shown beside each price up to date, makes its own checks,
// and then calls Pay, which refuses before it takes anything. It then changes the state and calls
// Book again, because the spending has made the shown stocks stale.
constexpr char kSealCost[] = "LEGION_SEAL";
constexpr char kItemCost[] = "ITEM";
constexpr char kGoldCost[] = "GOLD";
constexpr char kSoul[] = "SOUL";
constexpr char kBronze[] = "LEGION_SEAL_1";
constexpr char kSilver[] = "LEGION_SEAL_2";
constexpr char kBossSkill[] = "SUMMON_WORLD_BOSS";

// Leaves have_count alone, because Book fills it from the live stock before a price goes out in a
// reply.
MsgCost Seal(const char* id, const char* name, int need) {
  MsgCost cost;
  cost.type_cost = kSealCost;
  cost.cost_id = id;
  cost.cost_name = name;
  cost.need_count = need;
  return cost;
}

// For an item the id must equal the item's type, since Held looks it up by that.
MsgCost Price(const char* type, const char* id, int need) {
  MsgCost cost;
  cost.type_cost = type;
  cost.cost_id = id;
  cost.need_count = need;
  return cost;
}

// What each price stands against: the legion's seals, the lord's items or gold.
int Held(Account& account, const MsgCost& cost) {
  const LegionSkills& book = account.State<LegionSkills>();
  if (cost.type_cost == kSealCost) {
    // Looked up with find, so that asking about a seal the legion has never had adds no entry to
    // the stock.
    const auto stock = book.seals.find(cost.cost_id);
    return stock == book.seals.end() ? 0 : stock->second;
  }
  if (cost.type_cost == kGoldCost) return account.lord.gold;
  // Whatever is neither seal nor gold counts as an item, and one that the lord does not own reads
  // as 0.
  for (const MsgItem& item : account.items) {
    if (item.type == cost.cost_id) return item.count;
  }
  return 0;
}

// Writes only the figure for display. Pay asks Held afresh and does not rely on it.
void Refresh(Account& account, std::vector<MsgCost>& costs) {
  for (MsgCost& cost : costs) cost.have_count = Held(account, cost);
}

// Every price of the book, and every offer's stock, as the account now stands.
LegionSkills& Book(Account& account) {
  // This is the account's own state and not a copy, so a reference that a handler took earlier
  // also sees a later refresh.
  LegionSkills& book = account.State<LegionSkills>();
  for (MsgLegionActiveSkill& skill : book.active) Refresh(account, skill.costs);
  for (MsgLegionSkill& skill : book.passive) Refresh(account, skill.next_costs);
  for (MsgSoulshopItem& offer : book.offers) {
    Refresh(account, offer.costs);
    // Indexing adds a missing seal with a count of 0, so the book cannot be const here.
    offer.have_count = book.seals[offer.item.id];
  }
  return book;
}

// Works in two passes, so that a price made of several costs is paid whole or not at all. Tribute
// asks for 3 bronze and 1 silver: with 3 bronze and no silver it is refused in the first pass, and
// the bronze stays in stock. The counts are multiplied by times, so 4 of an offer at 5 souls need
// 20.
void Pay(Account& account, const std::vector<MsgCost>& costs, int times) {
  for (const MsgCost& cost : costs) {
    const int need = cost.need_count * times;
    if (Held(account, cost) < need) throw Refusal{"The legion cannot pay for that yet."};
  }
  for (const MsgCost& cost : costs) {
    const int need = cost.need_count * times;
    if (cost.type_cost == kSealCost) {
      account.State<LegionSkills>().seals[cost.cost_id] -= need;
    } else if (cost.type_cost == kGoldCost) {
      account.lord.gold -= need;
    } else {
      account.SpendItem(cost.cost_id, need);
    }
  }
}

// A passive skill's bonus at a level, and at the level after the one it has.
std::string EffectAt(int level) {
  return level == 0 ? "Not learnt yet." : fmt::format("Bonus +{}%", 5 * level);
}

// Must run again after a change of level, because both texts are stored in the skill. At level 2
// of 5 they read +10% and +15%.
void Describe(MsgLegionSkill& skill) {
  skill.desc = EffectAt(skill.level);
  skill.desc_next =
      skill.level < skill.level_max ? EffectAt(skill.level + 1) : "Already at its highest level.";
}

// Leadership is marked on the lord, but the vice leaders are listed by id in the Battlefield's own
// legion, so both are asked.
bool IsOfficer(Account& account) {
  const MsgLegion& legion = account.State<Battlefield>().own;
  return account.lord.is_leader || std::ranges::count(legion.vice_leader_ids, account.lord.id) > 0;
}

MsgLegionSkillResponse Skill(Account& account) {
  const LegionSkills& book = Book(account);
  MsgLegionSkillResponse reply;
  reply.active_skills = book.active;
  reply.passive_skills = book.passive;
  reply.own_boss_point = book.own_boss_point;
  reply.own_boss_point_max = book.own_boss_point_max;
  return reply;
}

// The refusals come before the level moves, and Pay spends nothing when it refuses, so a refused
// request leaves the book as it was.
MsgLegionSkillupResponse SkillUp(Account& account, const MsgLegionSkillupRequest& request) {
  LegionSkills& book = Book(account);
  MsgLegionSkill& skill = Find(book.passive, &MsgLegionSkill::_id, request.skill_id, "skill");
  if (!IsOfficer(account)) throw Refusal{"Only the leader and the vice leaders raise skills."};
  if (skill.level >= skill.level_max) throw Refusal{"That skill is at its highest level."};
  // Each skill named must have reached its level, and a higher one passes too. Siege Works needs
  // both Stables and Forge at 2.
  for (const MsgLegionSkillPrecede& need : skill.preceding_skills) {
    const MsgLegionSkill& before = Find(book.passive, &MsgLegionSkill::_id, need.need_id, "skill");
    if (before.level < need.need_lv) throw Refusal{before.name + " must be raised first."};
  }
  Pay(account, skill.next_costs, 1);
  ++skill.level;
  Describe(skill);
  // The next level costs half as much again, rounded down: 5 seals become 7, then 10, and 2,000
  // gold becomes 3,000. This follows Pay, which must take the price that was shown.
  for (MsgCost& cost : skill.next_costs) cost.need_count += cost.need_count / 2;
  Book(account);
  MsgLegionSkillupResponse reply;
  reply.active_skills = book.active;
  reply.passive_skills = book.passive;
  return reply;
}

MsgLegionActiveskillResponse ActiveSkill(Account& account,
                                         const MsgLegionActiveskillRequest& request) {
  LegionSkills& book = Book(account);
  MsgLegionActiveSkill& skill =
      Find(book.active, &MsgLegionActiveSkill::_id, request.skill_id, "skill");
  MsgLegion& legion = account.State<Battlefield>().own;
  if (!skill.is_usable || skill.daily_remains < 1) throw Refusal{"That skill cannot be used now."};
  // LEADER lets the vice leaders in too, while a skill marked ALL skips this check.
  if (skill.type_permission == "LEADER" && !IsOfficer(account)) {
    throw Refusal{"Only the leader and the vice leaders use that skill."};
  }
  // Checked before Pay, so that a lack of boss points costs no seals.
  if (legion.boss_point < skill.need_boss_point) throw Refusal{"The legion lacks boss points."};
  Pay(account, skill.costs, 1);
  legion.boss_point -= skill.need_boss_point;
  // The count drops before it is compared: from 2 uses it goes to 1 and the skill stays usable,
  // from 1 it goes to 0 and the skill closes.
  skill.is_usable = --skill.daily_remains > 0;
  Book(account);
  MsgLegionActiveskillResponse reply;
  reply.active_skill = skill;
  reply.legion = legion;
  if (skill._id == kBossSkill) {
    reply.report_id = "legion-boss";
    reply.battle_report = WorldBossBattle(account);
    reply.is_set.battle_report = true;
  }
  return reply;
}

MsgLegionSoulshopResponse Soulshop(Account& account) {
  MsgLegionSoulshopResponse reply;
  reply.seal_items = Book(account).offers;
  return reply;
}

MsgLegionBuysealResponse BuySeal(Account& account, const MsgLegionBuysealRequest& request) {
  LegionSkills& book = Book(account);
  const MsgSoulshopItem& offer = Find(book.offers, &MsgSoulshopItem::id, request.item_id, "offer");
  // A count of 0 would buy nothing, and a negative one would turn Pay's subtraction into a gain.
  if (request.item_count < 1) throw Refusal{"Nothing to donate."};
  Pay(account, offer.costs, request.item_count);
  book.seals[offer.item.id] += request.item_count;
  auto own = std::ranges::find(book.donors, account.lord.name, &MsgSealDonater::lord_name);
  // A first donation puts the lord at the end with the last rank, so a newcomer who ties with an
  // earlier donor stays behind.
  if (own == book.donors.end()) {
    own = book.donors.insert(book.donors.end(), MsgSealDonater{});
    own->lord_name = account.lord.name;
    own->rank = static_cast<int>(book.donors.size());
  }
  // Ten points a seal, bronze or silver: 10 seals bring a new donor to 100, past Tobin's seeded
  // 90.
  own->count += request.item_count * 10;
  // Donors of the same count keep their order.
  std::ranges::sort(book.donors, [](const MsgSealDonater& a, const MsgSealDonater& b) {
    // The sort is not stable by itself, so the rank from before settles a tie.
    return a.count != b.count ? a.count > b.count : a.rank < b.rank;
  });
  // Ranks are rewritten only after the sort, which still needs the old ones.
  for (int rank = 0; rank < std::ssize(book.donors); ++rank) book.donors[rank].rank = rank + 1;
  MsgLegionBuysealResponse reply;
  reply.lord = account.lord;
  reply.seal_items = Book(account).offers;
  return reply;
}

// Reads the state without Book, since the ranking shows no prices. The donors are already in
// order, as BuySeal sorts them.
MsgLegionSealdonaterankingResponse SealRanking(Account& account) {
  const LegionSkills& book = account.State<LegionSkills>();
  MsgLegionSealdonaterankingResponse reply;
  reply.donaters = book.donors;
  reply.peerages = book.peerages;
  return reply;
}

MsgLegionActiveSkill Active(const char* id, const char* name, const char* desc, int boss_points,
                            const char* permission, std::vector<MsgCost> costs) {
  MsgLegionActiveSkill skill;
  skill._id = id;
  skill.name = name;
  skill.desc = desc;
  skill.need_boss_point = boss_points;
  skill.type_permission = permission;
  skill.costs = std::move(costs);
  skill.daily_max = skill.daily_remains = 2;
  skill.is_usable = true;
  return skill;
}

MsgLegionSkill Passive(const char* id, const char* name, int level, int bronze,
                       std::vector<MsgLegionSkillPrecede> before = {}) {
  MsgLegionSkill skill;
  skill._id = id;
  skill.name = name;
  skill.level = level;
  skill.level_max = 5;
  // Reads level and level_max, so both must be set before it.
  Describe(skill);
  skill.next_costs = {Seal(kBronze, "Bronze Seal", bronze), Price(kGoldCost, "GOLD", 2000)};
  skill.preceding_skills = std::move(before);
  return skill;
}

MsgLegionSkillPrecede Needs(const char* id, int level) {
  MsgLegionSkillPrecede need;
  need.need_id = id;
  need.need_lv = level;
  return need;
}

MsgSoulshopItem Offer(const char* id, const char* seal, const char* name, MsgCost cost) {
  MsgSoulshopItem offer;
  offer.id = id;
  offer.item.id = seal;
  offer.item.name = name;
  offer.item.title =
      "The legion spends seals on its skills. Every donation counts towards the "
      "donors' ranking.";
  offer.costs = {std::move(cost)};
  return offer;
}

}  // namespace

// Building this state also changes the account: the souls that the shop takes are added to the
// lord's items at the end.
LegionSkills::LegionSkills(Account& account) {
  active = {Active("SKILL8001", "Rally", "Every member's troops attack 10% harder for an hour.",
                   300, "ALL", {Seal(kBronze, "Bronze Seal", 2)}),
            Active("SKILL8002", "Fortify", "The members' cities defend 15% better for a day.", 500,
                   "LEADER", {Seal(kSilver, "Silver Seal", 1)}),
            Active("SKILL8003", "Tribute", "Every member receives 5,000 gold.", 400, "LEADER",
                   {Seal(kBronze, "Bronze Seal", 3), Seal(kSilver, "Silver Seal", 1)}),
            Active(kBossSkill, "Summon the World Boss", "Calls the dragon to the legion's lands.",
                   1000, "LEADER", {Seal(kSilver, "Silver Seal", 2)})};
  // With Rally left usable, the book shows a skill that is ready, one cooling down for 90 minutes
  // and one used up for the day.
  active[1].is_usable = false;
  active[1].cool_time = 5400;
  active[2].is_usable = false;
  active[2].daily_remains = 0;

  // The ids in Needs must stand in this list, because SkillUp looks them up here. Granary starts
  // at 2, which opens Drill Yard at once, while Armoury waits for level 3.
  passive = {Passive("LSKILL00", "Granary", 2, 2),
             Passive("LSKILL01", "Treasury", 1, 5),
             Passive("LSKILL02", "Drill Yard", 0, 3, {Needs("LSKILL00", 1)}),
             Passive("LSKILL03", "Armoury", 0, 3, {Needs("LSKILL00", 3)}),
             Passive("LSKILL04", "Watchtower", 0, 3, {Needs("LSKILL01", 1)}),
             Passive("LSKILL05", "Stables", 0, 4, {Needs("LSKILL02", 1)}),
             Passive("LSKILL06", "Forge", 0, 4, {Needs("LSKILL03", 1)}),
             Passive("LSKILL07", "Library", 0, 4, {Needs("LSKILL04", 1)}),
             Passive("LSKILL08", "Siege Works", 0, 6, {Needs("LSKILL05", 2), Needs("LSKILL06", 2)}),
             Passive("LSKILL09", "Chapel", 0, 6, {Needs("LSKILL07", 2)}),
             Passive("LSKILL10", "War Council", 0, 8, {Needs("LSKILL08", 3)}),
             Passive("LSKILL11", "Market", 1, 2),
             Passive("LSKILL30", "Vanguard", 0, 4)};

  offers = {Offer("SHOP_BRONZE", kBronze, "Bronze Seal", Price(kItemCost, kSoul, 5)),
            Offer("SHOP_BRONZE_GOLD", kBronze, "Bronze Seal", Price(kGoldCost, "GOLD", 5000)),
            Offer("SHOP_SILVER", kSilver, "Silver Seal", Price(kItemCost, kSoul, 20))};
  seals = {{kBronze, 3}, {kSilver, 1}};

  const struct {
    const char* name;
    int count;
  } kDonors[] = {{"Aldwyn", 420}, {"Mira", 260}, {"Tobin", 90}};
  for (const auto& [name, count] : kDonors) {
    MsgSealDonater& donor = donors.emplace_back();
    donor.lord_name = name;
    donor.count = count;
    // The names come in falling order of count, so the size after each addition is the donor's
    // rank.
    donor.rank = static_cast<int>(donors.size());
  }
  // Both ends of a band count, and the bands run from rank 1 to 25 without a gap: rank 3 is a
  // Marquis, rank 4 an Earl.
  const struct {
    const char* name;
    int min, max, bonus;
  } kPeerages[] = {{"Duke", 1, 1, 30},      {"Marquis", 2, 3, 20}, {"Earl", 4, 7, 15},
                   {"Viscount", 8, 13, 10}, {"Baron", 14, 20, 5},  {"Knight", 21, 25, 2}};
  for (const auto& [name, min, max, bonus] : kPeerages) {
    MsgPeerage& peerage = peerages.emplace_back();
    peerage.name = name;
    peerage.rank_min = min;
    peerage.rank_max = max;
    peerage.rune_present_bonus = bonus;
  }
  MsgItem& soul = account.items.emplace_back();
  soul.type = kSoul;
  soul.name = "Soul";
  soul.desc = "Donated in the legion's soul shop for seals.";
  // At 5 souls for a bronze seal and 20 for a silver one, this buys 12 bronze or 3 silver.
  soul.count = 60;
  soul.amount_max = 999;
}

const Service kLegionSkills{Skill, SkillUp, ActiveSkill, Soulshop, BuySeal, SealRanking};

}  // namespace standins
