// Equipment: the armoury, what heroes wear, the sale and protection of pieces, and the smithy.
// The server decides every outcome; here a reinforcement always takes, and a refinement offers
// two fixed versions of the piece.

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "messages/HeroMessages.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

constexpr std::array<const char*, 5> kGrades{"NORMAL", "RARE", "SPECIAL", "EPIC", "LEGEND"};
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
    {"War Axe", "Heavy", "WEAPON", "AXE", 3, 5, 0, true},
    {"Dragon Fang", "", "WEAPON", "SWORD", 4, 5, 60},
    {"Voidreaver", "", "WEAPON", "AXE", 2, 3, 0, false, true},
    {"Leather Vest", "", "ARMOR", "VEST", 0},
    {"Chain Mail", "Sturdy", "ARMOR", "MAIL", 2, 1},
    {"Iron Helm", "", "ARMOR", "HELM", 1},
};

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
    int age = 60;
    for (const PieceData& data : kDemoPieces)
      pieces.push_back(MakePiece(account, data, age += 3600));
  }
  std::vector<MsgEquip> pieces;
};

MsgEquip& Piece(Account& account, std::string_view id) {
  return Find(account.State<Armoury>().pieces, &MsgEquip::equip_id, id, "piece of equipment");
}

// The hero's worn lists follow the armoury.
void Dress(Account& account, std::string_view hero_id) {
  if (hero_id.empty()) return;
  MsgHero& hero = account.Hero(hero_id);
  hero.weapon_equips.clear();
  hero.armor_equips.clear();
  for (const MsgEquip& piece : account.State<Armoury>().pieces) {
    if (piece.hero_id != hero_id) continue;
    (piece.type_equip_slot == "WEAPON" ? hero.weapon_equips : hero.armor_equips).push_back(piece);
  }
}

void TakeOff(Account& account, MsgEquip& piece) {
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
    std::erase_if(pieces, [&](const MsgEquip& each) { return each.equip_id == id; });
  }
}

// The first hero goes to war with the sword and the vest that the lord began with.
void DressFirstHero(Account& account) {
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
  return reply;
}

MsgHeroAssignequipResponse Assign(Account& account, const MsgHeroAssignequipRequest& request) {
  MsgHero& hero = account.Hero(request.hero_id);
  MsgEquip& piece = Piece(account, request.equip_id);
  if (piece.type_equip_slot != request.type_equip_slot) throw Refusal{"That piece goes elsewhere."};
  if (hero.level < piece.level_limit) throw Refusal{"The hero is too young for it."};
  for (MsgEquip& worn : account.State<Armoury>().pieces) {
    if (worn.hero_id == hero.id && worn.type_equip_slot == request.type_equip_slot &&
        worn.hero_slot_id == request.slot_id) {
      TakeOff(account, worn);
    }
  }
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
  std::vector<std::string> wearers;
  int gold = 0;
  for (const std::string& id : request.equip_ids) {
    const MsgEquip& piece = Piece(account, id);
    gold += piece.sell_price;
    if (!piece.hero_id.empty()) wearers.push_back(piece.hero_id);
  }
  RemovePieces(account, request.equip_ids);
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
  if (!piece.hero_id.empty()) Dress(account, piece.hero_id);
  MsgHeroProtectequipResponse reply;
  reply.equip = piece;
  reply.is_set.equip = true;
  return reply;
}

const Service kEquipment{List, Assign, Release, Sell, Protect};
const DemoSeed kDressedHero{DressFirstHero};

}  // namespace

}  // namespace standins
