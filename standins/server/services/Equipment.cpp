// Equipment: the armoury, what heroes wear, the sale and protection of pieces, and the smithy.
// The server decides every outcome; here a reinforcement always takes, and a refinement offers
// two fixed versions of the piece.

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "messages/HeroMessages.h"
#include "standins/server/Service.h"
#include "standins/server/services/Storage.h"

namespace standins {
namespace {

// Keeps the lord's pieces in one list, Armoury::pieces, and derives from it what the heroes wear
// and the stats that come of it. A piece names its wearer by hero_id and hero_slot_id; the heroes'
// own lists hold copies, which Dress rebuilds, so a change to a worn piece shows on the hero only
// after Dress has run, directly or through TakeOff or AddWearer. The smithy calls change a piece
// within that list. Refinement takes two calls: Refine takes payment and stores an offer, then
// AcceptRefine or CancelRefine closes it.
constexpr std::array<const char*, 5> kGrades{"NORMAL", "RARE", "SPECIAL", "EPIC", "LEGEND"};
// Runs parallel to kGrades: one grade number indexes both, so a new grade has to go into both at
// the same place. The order is also the order of evolution.
constexpr std::array<const char*, 5> kGradeTags{"NOR", "RAR", "SPE", "EPI", "LEG"};

struct PieceData {
  const char* name;
  const char* prefix;
  const char* slot;
  const char* kind;  // The picture, before its grade.
  int grade;
  int enchant = 0;
  int level_limit = 0;
  bool is_protected = false;
  bool is_chaos = false;
  bool is_unique = false;
};

// In the order the armoury lists them, newest first.
constexpr PieceData kDemoPieces[] = {
    {"Longsword", "Keen", "WEAPON", "SWORD", 1, 4},
    {"Longsword", "", "WEAPON", "SWORD", 1},
    {"Longsword", "Old", "WEAPON", "SWORD", 1, 2},
    {"Hunting Bow", "", "WEAPON", "BOW", 0},
    {"Rusty Sword", "", "WEAPON", "SWORD", 0},
    {"Greatsword", "Savage", "WEAPON", "SWORD", 3, 2},
    {"War Axe", "Heavy", "WEAPON", "AXE", 3, 5, 0, true},
    {"Dragon Fang", "", "WEAPON", "SWORD", 4, 5, 60},
    {"Voidreaver", "", "WEAPON", "AXE", 2, 3, 0, false, true},
    {"Leather Vest", "", "ARMOR", "VEST", 0},
    {"Chain Mail", "Sturdy", "ARMOR", "MAIL", 2, 1},
    {"Iron Helm", "", "ARMOR", "HELM", 1},
};

// Bonuses and prices are worked out from grade and enchant level. The Greatsword, grade 3 at +2,
// has a strength of 10 * 4 + 4 * 2 = 48: 48 power as a weapon, 24 intelligence because its grade
// is at least 2, a sale price of 500 * 4 * 3 = 6000, and the picture SWORD_EPI.
MsgEquip MakePiece(Account& account, const PieceData& data, int age) {
  MsgEquip piece;
  piece.equip_id = account.NewId("equip");
  piece.name = data.name;
  piece.prefix = data.prefix;
  piece.type_equip_slot = data.slot;
  piece.type_equip = std::string(data.kind) + "_" + kGradeTags[data.grade];
  piece.grade = kGrades[data.grade];
  piece.enchant_level = data.enchant;
  const int strength = 10 * (data.grade + 1) + 4 * data.enchant;
  piece.pow_bonus = std::string(data.slot) == "WEAPON" ? strength : 0;
  piece.lds_bonus = std::string(data.slot) == "ARMOR" ? strength : 0;
  piece.int_bonus = data.grade >= 2 ? strength / 2 : 0;
  if (data.grade >= 2) piece.option_desces = {"Critical hits +5%"};
  if (data.grade >= 3) piece.option_desces.push_back("Resists stun");
  piece.sell_price = 500 * (data.grade + 1) * (data.enchant + 1);
  piece.created_ago = age;
  piece.level_limit = data.level_limit;
  piece.disarm_need_rune = 10 * (data.grade + 1);
  piece.disarm_need_qp = 200 * (data.grade + 1);
  piece.is_protected = data.is_protected;
  piece.is_chaos = data.is_chaos;
  piece.is_unique = data.is_unique;
  piece.is_vault_ok = !data.is_chaos;
  piece.enchant_gold = 1000 * (data.enchant + 1);
  piece.enchant_chaos_crystal = 1;
  piece.evolution_gold = 5000 * (data.grade + 1);
  piece.evolution_stone_gold = 2000 * (data.grade + 1);
  piece.refine_need_stone = 1;
  piece.refine_need_gold = 3000;
  return piece;
}

struct Armoury {
  explicit Armoury(Account& account) {
    // The age grows by an hour before each piece is made: the first is 3660 seconds old, the
    // second 7260.
    int age = 60;
    for (const PieceData& data : kDemoPieces)
      pieces.push_back(MakePiece(account, data, age += 3600));
  }
  std::vector<MsgEquip> pieces;
  std::vector<MsgEquip> refine_offer;  // The two versions of the piece being refined.
};

}  // namespace

// Armoury is local to this file, so code elsewhere reaches the pieces through this function. It
// hands out the live list, not a copy; whoever changes a worn piece through it leaves the wearer's
// copy and bonuses as they were.
std::vector<MsgEquip>& ArmouryPieces(Account& account) { return account.State<Armoury>().pieces; }

namespace {

// The reference points into the vector, so erasing or adding pieces makes it stale; look the piece
// up again by its id afterwards.
MsgEquip& Piece(Account& account, std::string_view id) {
  return Find(account.State<Armoury>().pieces, &MsgEquip::equip_id, id, "piece of equipment");
}

// What a hero wears adds to his stats, which carry it as their bonus, and his attack follows his
// greater of power and intelligence.
void WearBonuses(MsgHero& hero) {
  int pow = 0, lds = 0, intel = 0;
  for (const auto* list : {&hero.weapon_equips, &hero.armor_equips}) {
    for (const MsgEquip& piece : *list) {
      pow += piece.pow_bonus;
      lds += piece.lds_bonus;
      intel += piece.int_bonus;
    }
  }
  // The greater stat is taken before the bonuses change, so that attack moves only by the
  // difference. With 40 power and 50 intelligence, a bow of 10 power leaves the greater at 50 and
  // adds no attack.
  const int striking = std::max(hero.pow, hero.intel);
  // The old bonus comes off as the new one goes on, which makes it harmless to run this again with
  // the same gear. At 50 power with a bonus of 10, new gear worth 24 gives 50 + 24 - 10 = 64.
  hero.pow += pow - std::exchange(hero.pow_bonus, pow);
  hero.lds += lds - std::exchange(hero.lds_bonus, lds);
  hero.intel += intel - std::exchange(hero.intel_bonus, intel);
  const int gain = std::max(hero.pow, hero.intel) - striking;
  hero.atk += gain;
  hero.atk_max += gain;
}

// The hero's worn lists follow the armoury.
void Dress(Account& account, std::string_view hero_id) {
  // TakeOff passes an empty id for a piece that nobody wore, and then there is no hero to dress.
  if (hero_id.empty()) return;
  MsgHero& hero = account.Hero(hero_id);
  hero.weapon_equips.clear();
  hero.armor_equips.clear();
  for (const MsgEquip& piece : account.State<Armoury>().pieces) {
    if (piece.hero_id != hero_id) continue;
    (piece.type_equip_slot == "WEAPON" ? hero.weapon_equips : hero.armor_equips).push_back(piece);
  }
  WearBonuses(hero);
}

void TakeOff(Account& account, MsgEquip& piece) {
  // The piece has to lose its wearer before Dress runs, or the rebuilt lists would still contain
  // it. The armoury's list keeps its size here, so callers may loop over it meanwhile.
  const std::string wearer = std::exchange(piece.hero_id, {});
  piece.hero_slot_id.clear();
  Dress(account, wearer);
}

void RemovePieces(Account& account, const std::vector<std::string>& ids) {
  auto& pieces = account.State<Armoury>().pieces;
  for (const std::string& id : ids) {
    MsgEquip& piece = Piece(account, id);
    if (piece.is_protected) throw Refusal{"A protected piece cannot be given up."};
    TakeOff(account, piece);
    // Compares with the id from the caller's list, not with piece.equip_id: erasing moves the
    // later pieces forward, and the reference could then show another piece's id.
    std::erase_if(pieces, [&](const MsgEquip& each) { return each.equip_id == id; });
  }
}

// The first hero goes to war with the bow and the vest that the lord began with. Chaos pieces
// risk their level from +4 on and their existence from +7 on.
void DressFirstHero(Account& account) {
  account.setting.chaos_enchant_down_level = 4;
  account.setting.chaos_enchant_destroy_level = 7;
  // The two chaos levels above are set even for an account without heroes; only the dressing needs
  // one.
  if (account.heroes.empty()) return;
  const std::string hero_id = account.heroes.front().id;
  auto& pieces = account.State<Armoury>().pieces;
  for (MsgEquip& piece : pieces) {
    if (piece.name == "Hunting Bow" || piece.name == "Leather Vest") {
      piece.hero_id = hero_id;
      piece.hero_slot_id = "1";
    }
  }
  Dress(account, hero_id);
}

MsgHeroEquiplistResponse List(Account& account) {
  MsgHeroEquiplistResponse reply;
  reply.equips = account.State<Armoury>().pieces;
  reply.equip_bags = account.State<BagSlots>().bags;
  reply.unlock_conditions = account.State<BagSlots>().unlock_conditions;
  return reply;
}

MsgHeroAssignequipResponse Assign(Account& account, const MsgHeroAssignequipRequest& request) {
  MsgHero& hero = account.Hero(request.hero_id);
  MsgEquip& piece = Piece(account, request.equip_id);
  if (piece.type_equip_slot != request.type_equip_slot) throw Refusal{"That piece goes elsewhere."};
  // A limit of 0 lets every level pass; the Dragon Fang's 60 refuses a hero of level 59.
  if (hero.level < piece.level_limit) throw Refusal{"The hero is too young for it."};
  // A place is the hero, the kind of slot and the slot id together, so a weapon and an armour
  // piece can both sit in slot "1". Whatever holds this place comes off first, which keeps it to
  // one piece.
  for (MsgEquip& worn : account.State<Armoury>().pieces) {
    if (worn.hero_id == hero.id && worn.type_equip_slot == request.type_equip_slot &&
        worn.hero_slot_id == request.slot_id) {
      TakeOff(account, worn);
    }
  }
  // If another hero wears the piece, his lists and bonuses have to give it up before it changes
  // hands. For a piece that is free by now this changes nothing.
  TakeOff(account, piece);
  piece.hero_id = hero.id;
  piece.hero_slot_id = request.slot_id;
  Dress(account, hero.id);

  MsgHeroAssignequipResponse reply;
  reply.hero = account.Hero(request.hero_id);
  reply.equips = account.State<Armoury>().pieces;
  reply.lord = account.lord;
  return reply;
}

MsgHeroDisarmequip2Response Release(Account& account, const MsgHeroDisarmequip2Request& request) {
  MsgEquip& piece = Piece(account, request.equip_id);
  if (piece.hero_id.empty()) throw Refusal{"Nobody wears that piece."};
  if (request.use_rune) {
    account.Spend({.runes = piece.disarm_need_rune});
  } else {
    if (account.lord.sarvoth_point < piece.disarm_need_qp) throw Refusal{"Not enough points."};
    account.lord.sarvoth_point -= piece.disarm_need_qp;
  }
  // Copied first, because TakeOff clears hero_id and the reply still needs the hero.
  const std::string wearer = piece.hero_id;
  TakeOff(account, piece);

  MsgHeroDisarmequip2Response reply;
  reply.hero = account.Hero(wearer);
  reply.equips = account.State<Armoury>().pieces;
  reply.lord = account.lord;
  return reply;
}

MsgHeroSellequipResponse Sell(Account& account, const MsgHeroSellequipRequest& request) {
  if (request.equip_ids.empty()) throw Refusal{"Nothing was chosen."};
  // Prices and wearers are gathered while the pieces still exist; after the removal there is
  // nothing left to read them from.
  std::vector<std::string> wearers;
  int gold = 0;
  for (const std::string& id : request.equip_ids) {
    const MsgEquip& piece = Piece(account, id);
    gold += piece.sell_price;
    if (!piece.hero_id.empty()) wearers.push_back(piece.hero_id);
  }
  RemovePieces(account, request.equip_ids);
  // Booked only after RemovePieces has returned, so a refusal over a protected piece pays no gold.
  account.lord.gold += gold;

  MsgHeroSellequipResponse reply;
  reply.lord_simple = account.lord;
  reply.equips = account.State<Armoury>().pieces;
  for (const std::string& id : wearers) reply.heroes.push_back(account.Hero(id));
  return reply;
}

MsgHeroProtectequipResponse Protect(Account& account, const MsgHeroProtectequipRequest& request) {
  MsgEquip& piece = Piece(account, request.equip_id);
  piece.is_protected = request.is_protected;
  // The hero's lists hold a copy of the piece, which would otherwise keep the old protection flag.
  if (!piece.hero_id.empty()) Dress(account, piece.hero_id);
  MsgHeroProtectequipResponse reply;
  reply.equip = piece;
  reply.is_set.equip = true;
  return reply;
}

// --- The smithy ---

constexpr int kMaxEnchant = 5;
// Refine has one option text for each version. Raising this number without adding texts would
// leave null pointers in that array.
constexpr int kRefineResults = 2;
constexpr const char* kRefineStone = "REFINE_STONE";

// A grade that is not in the list counts as 0, the same as NORMAL.
int GradeNumber(const std::string& grade) {
  const auto found = std::ranges::find(kGrades, grade);
  return found == kGrades.end() ? 0 : static_cast<int>(found - kGrades.begin());
}

// Also takes negative levels, which Evolve uses to undo the enchantment. A bonus of zero stays
// zero, so a weapon does not gain command; intelligence is left alone. The Keen Longsword goes
// from 36 power at +4 to 40 at +5.
void Strengthen(MsgEquip& piece, int levels) {
  piece.enchant_level += levels;
  const int step = 4 * levels;
  if (piece.pow_bonus) piece.pow_bonus += step;
  if (piece.lds_bonus) piece.lds_bonus += step;
  piece.sell_price += 500 * levels;
  piece.enchant_gold = 1000 * (piece.enchant_level + 1);
}

// The wearer goes back with the result, and only then.
template <class Reply>
void AddWearer(Account& account, const MsgEquip& piece, Reply& reply) {
  if (piece.hero_id.empty()) return;
  // Dress runs before the hero is copied into the reply, so that he carries the changed piece and
  // its new bonuses. Call AddWearer only when the piece is in its final state.
  Dress(account, piece.hero_id);
  reply.hero = account.Hero(piece.hero_id);
}

MsgHeroEnchantequipResponse Enchant(Account& account, const MsgHeroEnchantequipRequest& request) {
  MsgEquip& piece = Piece(account, request.equip_id);
  if (piece.enchant_level >= kMaxEnchant) throw Refusal{"The piece cannot take more."};
  if (request.ingredient_equip_ids.empty()) throw Refusal{"Nothing was chosen."};
  account.Spend({.gold = piece.enchant_gold});
  // Removing the ingredients shifts the list: with an ingredient just before the target, the old
  // reference would afterwards show the piece behind it. The id is therefore copied and the target
  // looked up again.
  const std::string id = piece.equip_id;
  RemovePieces(account, request.ingredient_equip_ids);
  MsgEquip& target = Piece(account, id);
  Strengthen(target, 1);

  MsgHeroEnchantequipResponse reply;
  reply.is_succeed = true;
  reply.target_equip = target;
  reply.equips = account.State<Armoury>().pieces;
  reply.lord_simple = account.lord;
  AddWearer(account, target, reply);
  return reply;
}

MsgHeroEnchantchaosequipResponse EnchantChaos(Account& account,
                                              const MsgHeroEnchantchaosequipRequest& request) {
  MsgEquip& piece = Piece(account, request.equip_id);
  if (!piece.is_chaos) throw Refusal{"Only a chaos piece takes crystals."};
  if (request.ingredient_item_ids.empty()) throw Refusal{"Nothing was chosen."};
  // Each entry costs one crystal, so an id listed twice costs two, while the level rises by one
  // however many are given.
  for (const std::string& crystal : request.ingredient_item_ids) account.SpendItem(crystal, 1);
  Strengthen(piece, 1);

  MsgHeroEnchantchaosequipResponse reply;
  reply.is_succeed = true;
  reply.target_equip = piece;
  AddWearer(account, piece, reply);
  return reply;
}

MsgHeroEvoluteequipResponse Evolve(Account& account, const MsgHeroEvoluteequipRequest& request) {
  MsgEquip& piece = Piece(account, request.equip_id);
  const int grade = GradeNumber(piece.grade);
  // The piece has to stand at exactly +5 and have a grade above it: LEGEND is number 4 of five,
  // and 4 + 1 is past the end.
  if (piece.enchant_level != kMaxEnchant || grade + 1 >= std::ssize(kGrades)) {
    throw Refusal{"That piece cannot evolve."};
  }
  // Any item id chooses the way by stone, which has its own gold price and uses up the first item
  // only. Ingredient pieces sent along with it are then left alone.
  const bool with_rock = !request.ingredient_item_ids.empty();
  account.Spend({.gold = with_rock ? piece.evolution_stone_gold : piece.evolution_gold});
  if (with_rock) account.SpendItem(request.ingredient_item_ids.front(), 1);
  const std::string id = piece.equip_id;
  if (!with_rock) RemovePieces(account, request.ingredient_equip_ids);
  MsgEquip& target = Piece(account, id);
  target.grade = kGrades[grade + 1];
  // Keeps the kind up to and including the last underscore and swaps the tag: SWORD_RAR becomes
  // SWORD_SPE.
  target.type_equip =
      target.type_equip.substr(0, target.type_equip.rfind('_') + 1) + kGradeTags[grade + 1];
  // Takes all five levels off again, so the piece starts its new grade at +0 with the enchant
  // price of that level.
  Strengthen(target, -kMaxEnchant);
  // The step of one grade. A Longsword with 40 power at +5 falls to 20 and rises to 30 here, just
  // what MakePiece gives a grade 2 weapon at +0.
  target.pow_bonus += target.pow_bonus ? 10 : 0;
  target.lds_bonus += target.lds_bonus ? 10 : 0;

  MsgHeroEvoluteequipResponse reply;
  reply.target_equip = target;
  reply.equips = account.State<Armoury>().pieces;
  reply.lord_simple = account.lord;
  AddWearer(account, target, reply);
  return reply;
}

MsgHeroRefineequipinfoResponse RefineInfo(Account& account) {
  MsgHeroRefineequipinfoResponse reply;
  reply.refine_stone = account.Item(kRefineStone);
  reply.is_set.refine_stone = true;
  return reply;
}

MsgHeroRefineequipResponse Refine(Account& account, const MsgHeroRefineequipRequest& request) {
  MsgEquip& piece = Piece(account, request.equip_id);
  auto& offer = account.State<Armoury>().refine_offer;
  // Stone and gold are taken only when the offer is made. Asking again while it stands returns the
  // stored versions without charge.
  if (!piece.has_refine_result) {
    if (piece.enchant_level != kMaxEnchant) throw Refusal{"Only a +5 piece can be refined."};
    account.SpendItem(kRefineStone, piece.refine_need_stone);
    account.Spend({.gold = piece.refine_need_gold});
    piece.has_refine_result = true;
    offer.assign(kRefineResults, piece);
    const char* options[kRefineResults] = {"Pierces armour", "Heals 3% on a hit"};
    for (int index = 0; index < kRefineResults; ++index) {
      MsgEquip& version = offer[index];
      // The versions were copied with the flag already set. It has to be cleared in them, because
      // AcceptRefine puts a version in the piece's place, and the piece would otherwise still
      // count as being refined.
      version.has_refine_result = false;
      // The first version gains 6 intelligence and the second 12: a Dragon Fang with 35 is offered
      // at 41 and 47. The new option replaces the old ones instead of joining them.
      version.int_bonus += 6 * (index + 1);
      version.option_desces = {options[index]};
    }
  }
  MsgHeroRefineequipResponse reply;
  reply.lord = account.lord;
  reply.refine_results = offer;
  return reply;
}

MsgHeroRefineequipacceptResponse AcceptRefine(Account& account,
                                              const MsgHeroRefineequipacceptRequest& request) {
  MsgEquip& piece = Piece(account, request.equip_id);
  auto& offer = account.State<Armoury>().refine_offer;
  if (!piece.has_refine_result || request.result_idx < 0 ||
      request.result_idx >= std::ssize(offer)) {
    throw Refusal{"There is no such version."};
  }
  // Replaces the whole piece. Its id and wearer come from the version, which Refine made as a
  // copy, so AddWearer still finds the hero.
  piece = offer[request.result_idx];
  offer.clear();

  MsgHeroRefineequipacceptResponse reply;
  reply.target_equip = piece;
  AddWearer(account, piece, reply);
  return reply;
}

MsgHeroRefineequipcancelResponse CancelRefine(Account& account,
                                              const MsgHeroRefineequipcancelRequest& request) {
  MsgEquip& piece = Piece(account, request.equip_id);
  // Only the offer ends; the stone and the gold that Refine took are not given back.
  piece.has_refine_result = false;
  account.State<Armoury>().refine_offer.clear();
  MsgHeroRefineequipcancelResponse reply;
  reply.target_equip = piece;
  return reply;
}

const Service kEquipment{List,         Assign, Release,    Sell,   Protect,      Enchant,
                         EnchantChaos, Evolve, RefineInfo, Refine, AcceptRefine, CancelRefine};
const DemoSeed kDressedHero{DressFirstHero};

}  // namespace

}  // namespace standins
