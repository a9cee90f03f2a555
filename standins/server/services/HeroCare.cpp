// What the hero page asks of a hero: traits raised, offered, taken and reset; healing;
// protection; a new nick.
#include <algorithm>

#include "messages/HeroMessages.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

constexpr char kTraitBook[] = "ITEM012";
constexpr char kRenameStone[] = "OBLIVION_STONE";
constexpr char kBandage[] = "BANDAGE";
constexpr int kTopTraitLevel = 5;
constexpr int kResetRunes = 50;
constexpr int kHealRunes = 20;
constexpr size_t kLongestNick = 12;

// Returns a reference into the hero, so what the callers assign or raise through it changes the
// account's own hero.
MsgTrait& TraitIn(MsgHero& hero, std::string_view slot) {
  return Find(hero.traits, &MsgTrait::slot_id, slot, "trait slot");
}

// Three traits that the slot may take, from those of every calling.
MsgTraitOption Offers(std::string_view slot) {
  // Walks the cards in catalogue order and takes the first three traits with different ids, so
  // each slot is offered the same three. Fewer come back if the catalogue runs out first.
  MsgTraitOption offer;
  offer.slot_id = slot;
  for (const MsgHeroData& card : HeroCards()) {
    for (const MsgTrait& trait : card.traits) {
      if (offer.traits.size() == 3) return offer;
      if (std::ranges::count(offer.traits, trait.id, &MsgTrait::id) > 0) continue;
      // This is a copy, so marking it for the slot and unlocking it leaves the catalogue as it
      // was. Trait() later puts the copy into the hero whole, which is why both fields must be
      // right already.
      MsgTrait& offered = offer.traits.emplace_back(trait);
      offered.slot_id = slot;
      offered.is_unlocked = true;
    }
  }
  return offer;
}

MsgHeroTraitpointResponse TraitPoint(Account& account, const MsgHeroTraitpointRequest& request) {
  MsgHero& hero = account.Hero(request.hero_id);
  MsgTrait& trait = TraitIn(hero, request.slot_id);
  // Both refusals come before the point is taken, so a refused request changes nothing.
  if (hero.levelup_event_count <= 0) throw Refusal{"The hero has no skill points."};
  if (!trait.is_unlocked || trait.is_max_level) throw Refusal{"That trait cannot rise."};
  --hero.levelup_event_count;
  ++trait.level;
  // The raise from 4 to 5 sets the mark, and the next request for this trait is then refused
  // above.
  trait.is_max_level = trait.level >= kTopTraitLevel;

  MsgHeroTraitpointResponse reply;
  reply.level_up_trait = trait;
  reply.hero = hero;
  return reply;
}

MsgHeroOpentraitResponse OpenTrait(Account& account, const MsgHeroOpentraitRequest& request) {
  MsgHero& hero = account.Hero(request.hero_id);
  // An empty name marks a free slot. This is tested before the book is spent, so a taken slot
  // costs nothing.
  if (!TraitIn(hero, request.slot_id).name.empty()) throw Refusal{"The slot is taken."};
  account.SpendItem(kTraitBook, 1);
  MsgHeroOpentraitResponse reply;
  // The offer stays with the hero until Trait() takes one of its traits; the reply gets a copy.
  reply.trait_option = hero.option_traits.emplace_back(Offers(request.slot_id));
  reply.hero = hero;
  reply.items = account.items;
  return reply;
}

MsgHeroTraitResponse Trait(Account& account, const MsgHeroTraitRequest& request) {
  MsgHero& hero = account.Hero(request.hero_id);
  const auto offer =
      std::ranges::find(hero.option_traits, request.slot_id, &MsgTraitOption::slot_id);
  if (offer == hero.option_traits.end()) throw Refusal{"Nothing is offered for that slot."};
  // Only a trait from the stored offer can be chosen. It is copied into the slot before the offer
  // is erased, because the erasure destroys the offer's traits and invalidates the iterator.
  TraitIn(hero, request.slot_id) = Find(offer->traits, &MsgTrait::id, request.trait_id, "trait");
  hero.option_traits.erase(offer);

  MsgHeroTraitResponse reply;
  reply.hero = hero;
  reply.lord = account.lord;
  return reply;
}

// Only a trait raised above its first level has skill points to give back.
void RefuseAnEmptyReset(const MsgHero& hero) {
  // Slots without a name are free and do not count. A hero whose named traits are all at level 1
  // is refused.
  if (std::ranges::none_of(hero.traits, [](const MsgTrait& trait) {
        return !trait.name.empty() && trait.level > 1;
      })) {
    throw Refusal{"No trait has been raised, so there is nothing to reset."};
  }
}

MsgHeroResettraitinfoResponse ResetInfo(Account& account,
                                        const MsgHeroResettraitinfoRequest& request) {
  // The same test as in ResetTraits(), so no price is quoted for a reset that would be refused for
  // want of raised traits.
  RefuseAnEmptyReset(account.Hero(request.hero_id));
  MsgHeroResettraitinfoResponse reply;
  reply.need_rune = kResetRunes;
  return reply;
}

MsgHeroResettraitpointResponse ResetTraits(Account& account,
                                           const MsgHeroResettraitpointRequest& request) {
  MsgHero& hero = account.Hero(request.hero_id);
  RefuseAnEmptyReset(hero);
  account.Spend({.runes = kResetRunes});
  for (MsgTrait& trait : hero.traits) {
    if (trait.name.empty()) continue;
    // Each level above the first took one point in TraitPoint(), so a trait at level 4 gives back
    // 3. The level must be read before the next line lowers it.
    hero.levelup_event_count += trait.level - 1;
    trait.level = 1;
    // Without this a trait that had reached the top would still be refused by TraitPoint() after
    // the reset.
    trait.is_max_level = false;
  }
  MsgHeroResettraitpointResponse reply;
  reply.hero = hero;
  reply.lord = account.lord;
  return reply;
}

MsgHeroRecoverinfoResponse RecoverInfo(Account& account, const MsgHeroRecoverinfoRequest& request) {
  account.Hero(request.hero_id);
  MsgHeroRecoverinfoResponse reply;
  reply.need_rune = kHealRunes;
  reply.item_count = account.Item(kBandage).count;
  return reply;
}

MsgHeroRecoverResponse Recover(Account& account, const MsgHeroRecoverRequest& request) {
  MsgHero& hero = account.Hero(request.hero_id);
  // Tested before either payment, so a healthy hero costs neither runes nor a bandage.
  if (hero.status_hero == "USUAL") throw Refusal{"The hero is not hurt."};
  if (request.use_rune) {
    account.Spend({.runes = kHealRunes});
  } else {
    account.SpendItem(kBandage, 1);
  }
  hero.status_hero = "USUAL";
  // The recovery times are cleared together with the status, so that no countdown is left on a
  // healed hero.
  hero.recovery_at = hero.recovery_remain_time = 0;
  MsgHeroRecoverResponse reply;
  reply.hero = hero;
  reply.lord_simple = account.lord;
  return reply;
}

MsgHeroProtectResponse Protect(Account& account, const MsgHeroProtectRequest& request) {
  MsgHero& hero = account.Hero(request.hero_id);
  hero.is_protected = request.is_protected;
  MsgHeroProtectResponse reply;
  reply.hero = hero;
  return reply;
}

MsgHeroRenameResponse Rename(Account& account, const MsgHeroRenameRequest& request) {
  // The size is in bytes, not letters: 12 * 4 = 48 bytes leave room for twelve characters of four
  // UTF-8 bytes each.
  if (request.new_nick.empty() || request.new_nick.size() > kLongestNick * 4) {
    throw Refusal{"That nick cannot be given."};
  }
  MsgHero& hero = account.Hero(request.hero_id);
  // The stone is spent only after the nick has passed and the hero has been looked up.
  account.SpendItem(kRenameStone, 1);
  hero.nick = request.new_nick;
  hero.nick_changed = true;
  MsgHeroRenameResponse reply;
  reply.hero = hero;
  return reply;
}

const Service kHeroCare{TraitPoint,  OpenTrait, Trait,   ResetInfo, ResetTraits,
                        RecoverInfo, Recover,   Protect, Rename};

}  // namespace
}  // namespace standins
