// Items: those that restore action points and morale, buying, using and the whole inventory;
// and the boosters of the defence tactics.

#include <algorithm>

#include "messages/ItemMessages.h"
#include "standins/server/Service.h"
#include "standins/server/services/Storage.h"

namespace standins {
namespace {

// Serves the requests about the account's items and the lord's stock of tactic boosters. The
// lists, the inventory and the replies are copies of what the account holds, while buying and
// using change the account itself. A handler checks the amount first, then pays or spends, and
// fills its reply last, so that the lord in it already shows the change. The effect code of an
// item decides both the recovery list that shows it and what using it does.
constexpr std::string_view kRestoresActionPoints = "EFFECT001";
constexpr std::string_view kRestoresMorale = "EFFECT002";

// The bounds are for one request, from 1 up to the item's own amount_max, and have nothing to do
// with the count held. It must run before the spending, as a negative amount would otherwise turn
// a price into a gain.
void CheckAmount(int amount, const MsgItem& item) {
  if (amount < 1 || amount > item.amount_max) throw Refusal{"That amount is not possible."};
}

MsgItemRecoverlistResponse RecoverList(Account& account) {
  MsgItemRecoverlistResponse reply;
  for (const MsgItem& item : account.items) {
    if (item.type_effect == kRestoresActionPoints) reply.items_ap.push_back(item);
    if (item.type_effect == kRestoresMorale) reply.items_morale.push_back(item);
  }
  return reply;
}

MsgItemBuyResponse Buy(Account& account, const MsgItemBuyRequest& request) {
  MsgItem& item = account.Item(request.type);
  CheckAmount(request.amount, item);
  account.Spend({.runes = item.price * request.amount});
  item.count += request.amount;

  MsgItemBuyResponse reply;
  reply.item = item;
  reply.lord_simple = account.lord;
  return reply;
}

// Any other item is used up to no effect.
MsgItemUseResponse Use(Account& account, const MsgItemUseRequest& request) {
  const MsgItem& item = account.Item(request.type);
  CheckAmount(request.amount, item);
  account.SpendItem(request.type, request.amount);
  MsgLord& lord = account.lord;
  if (item.type_effect == kRestoresActionPoints) {
    lord.action_point += item.effect_value * request.amount;
  } else if (item.type_effect == kRestoresMorale) {
    // One item or five, morale goes to its maximum and no further; morale that already stands
    // above it, say 120 of 100, is left at 120.
    lord.morale = std::max(lord.morale, lord.morale_max);
  }

  MsgItemUseResponse reply;
  reply.item = item;
  reply.lord = lord;
  return reply;
}

MsgItemInventoryResponse Inventory(Account& account) {
  MsgItemInventoryResponse reply;
  reply.items = account.items;
  reply.bags = account.State<BagSlots>().bags;
  reply.unlock_conditions = account.State<BagSlots>().unlock_conditions;
  return reply;
}

// A booster of a tactic, of attack or of defence, for runes.
MsgItemBuytacticResponse BuyTactic(Account& account, const MsgItemBuytacticRequest& request) {
  const auto& attacks = account.setting.pvp_tactics;
  // The attack tactics are searched first, and the defence tactics only when the type is not among
  // them.
  const auto attack = std::ranges::find(attacks, request.type_tactic, &MsgTactic::type_tactic);
  const MsgTactic& tactic = attack != attacks.end()
                                ? *attack
                                : Find(account.setting.defend_tactics, &MsgTactic::type_tactic,
                                       request.type_tactic, "tactic");
  if (request.amount < 1) throw Refusal{"That amount is not possible."};
  account.Spend({.runes = tactic.need_rune * request.amount});
  std::vector<MsgTacticBooster>& stock = account.lord.tactics;
  auto held = std::ranges::find(stock, tactic.type_tactic, &MsgTacticBooster::type_tactic);
  // The first booster of a tactic has no row yet. Adding one can move the vector's storage, so
  // held is taken again from what emplace returns.
  if (held == stock.end()) {
    held = stock.emplace(stock.end());
    held->type_tactic = tactic.type_tactic;
  }
  held->amount += request.amount;

  MsgItemBuytacticResponse reply;
  reply.lord_simple = account.lord;
  return reply;
}

const Service kItem{RecoverList, Buy, Use, Inventory, BuyTactic};

}  // namespace
}  // namespace standins
