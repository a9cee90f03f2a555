// The apple tree: a tree of prizes that is shaken for one apple at a time, for runes, and renewed
// for runes or with a free renewal. Free renewals come back one a turn, and a golden apple makes
// the next renewal free.
#include <algorithm>

#include "messages/ItemMessages.h"
#include "standins/server/Account.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

constexpr int kTurnSeconds = 3600;
constexpr int kMostFreeRenewals = 3;
constexpr int kShakeRunes = 10;
constexpr int kRenewalRunes = 50;

struct Prize {
  const char* kind;
  int amount;
  const char* id;
  // Taking such an apple makes the next renewal free, whatever the prize is.
  bool gold;
};

// Each renewal hangs the next eight prizes of the round.
constexpr Prize kPrizes[] = {
    {"GOLD", 5000, "", false},         {"ITEM", 2, "AP_POTION", false},
    {"FOOD", 3000, "", false},         {"RUNE", 30, "", true},
    {"ITEM", 1, "EXP_TOME", false},    {"GOLD", 2000, "", false},
    {"ITEM", 1, "MORALE_HORN", false}, {"RUNE", 100, "", true},
    {"FOOD", 8000, "", false},         {"ITEM", 3, "EXP_TOME", false},
};
// Fewer than the ten prizes of the round, so a tree never shows the same row twice. It must stay
// at 3 or more, because a new Orchard marks the third apple.
constexpr int kApplesOnATree = 8;

// A new orchard opens at level 1 with its third apple taken, one free renewal in hand and half an
// hour until the next. The members' default values are set before the constructor's body runs, so
// Grow can count on them.
struct Orchard {
  explicit Orchard(Account& account) : next_free_at(account.now + kTurnSeconds / 2) {
    Grow();
    tree.apples[2].is_received = true;
  }

  void Grow() {
    ++level;
    tree.name = "Old Orchard Tree";
    tree.level = level;
    tree.tree_type = "APPLE";
    // Drops the received marks too, so a golden apple pays for one renewal and no more.
    tree.apples.clear();
    for (int i = 0; i < kApplesOnATree; ++i) {
      // The window moves by three and wraps: the first tree hangs prizes 0 to 7, the second 3 to 9
      // and then 0. Only two neighbouring prizes are left out each time, and the golden ones are
      // not neighbours, so every tree has at least one.
      const Prize& prize = kPrizes[(first_prize + i) % std::size(kPrizes)];
      MsgApple& apple = tree.apples.emplace_back();
      // The level is part of the id, so apples of different trees never share one.
      apple.id = "apple-" + std::to_string(level) + "-" + std::to_string(i);
      apple.is_gold = prize.gold;
      apple.reward = MakeReward(prize.kind, prize.amount, prize.id);
    }
    first_prize += 3;
  }

  // Free renewals come back one a turn, up to the most.
  void CatchUp(int64_t now) {
    // With 1 in hand and a renewal due at 1000, a visit at 9000 credits those of 1000 and 4600 and
    // stops at 3.
    while (free_renewals < kMostFreeRenewals && now >= next_free_at) {
      ++free_renewals;
      next_free_at += kTurnSeconds;
    }
    // While the store is full the clock starts over at each visit, so no waiting time is saved up.
    if (free_renewals >= kMostFreeRenewals) next_free_at = now + kTurnSeconds;
  }

  bool GoldenTaken() const {
    return std::ranges::any_of(tree.apples,
                               [](const MsgApple& a) { return a.is_gold && a.is_received; });
  }

  MsgAppleTree Shown(int64_t now) const {
    // Works on a copy: costs and remaining time are worked out for the reply and never enter the
    // stored tree.
    MsgAppleTree shown = tree;
    shown.shake_cost.type_cost = shown.change_cost.type_cost = "RUNE";
    shown.shake_cost.need_count = kShakeRunes;
    shown.change_cost.need_count = kRenewalRunes;
    shown.remain_free_change_count = free_renewals;
    shown.is_set.remain_free_change_count = true;
    shown.max_free_change_count = kMostFreeRenewals;
    shown.free_change_turntime = kTurnSeconds;
    shown.remain_time = static_cast<int>(std::max<int64_t>(0, next_free_at - now));
    shown.is_set.remain_time = true;
    return shown;
  }

  MsgAppleTree tree;
  int level = 0;
  int first_prize = 0;
  int free_renewals = 1;
  int64_t next_free_at;
};

// Info, Shake and Change all come in through here, so overdue renewals are credited before
// anything is shown or spent.
Orchard& OrchardOf(Account& account) {
  Orchard& orchard = account.State<Orchard>();
  orchard.CatchUp(account.now);
  return orchard;
}

MsgItemAppletreeinfoResponse Info(Account& account) {
  MsgItemAppletreeinfoResponse reply;
  reply.tree = OrchardOf(account).Shown(account.now);
  return reply;
}

MsgItemAppletreeshakeResponse Shake(Account& account) {
  Orchard& orchard = OrchardOf(account);
  // Takes the first apple still hanging, in the order of the tree, and not a random one.
  const auto apple = std::ranges::find(orchard.tree.apples, false, &MsgApple::is_received);
  if (apple == orchard.tree.apples.end()) throw Refusal{"The tree has no apples left."};
  // Comes before the apple is marked and given, so if the payment throws, the tree is unchanged.
  account.Spend({.runes = kShakeRunes});
  apple->is_received = true;
  account.Give(apple->reward);
  MsgItemAppletreeshakeResponse reply;
  reply.received_apple = *apple;
  reply.tree = orchard.Shown(account.now);
  reply.lord = account.lord;
  return reply;
}

MsgItemAppletreechangeResponse Change(Account& account,
                                      const MsgItemAppletreechangeRequest& request) {
  Orchard& orchard = OrchardOf(account);
  // A paid renewal leaves the free ones alone, even after a golden apple was taken.
  if (!request.is_free_change) {
    account.Spend({.runes = kRenewalRunes});
  } else if (!orchard.GoldenTaken()) {
    if (orchard.free_renewals < 1) throw Refusal{"There is no free renewal left."};
    // Compares the count from before the decrease: going from 3 to 2 starts a full turn, while
    // from 2 or 1 the running clock goes on.
    if (orchard.free_renewals-- == kMostFreeRenewals) {
      orchard.next_free_at = account.now + kTurnSeconds;
    }
  }
  orchard.Grow();
  MsgItemAppletreechangeResponse reply;
  reply.tree = orchard.Shown(account.now);
  reply.lord = account.lord;
  return reply;
}

const Service kAppleTree{Info, Shake, Change};

}  // namespace
}  // namespace standins
