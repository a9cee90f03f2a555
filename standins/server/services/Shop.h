// What the shop sells: draws of heroes and equipment, item packages, rune packs for real money and
// the chaos shop. Tests change the offer through State<Shop>().
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "messages/Records.h"
#include "standins/server/Account.h"

namespace standins {

struct Shop {
  Shop();

  std::vector<MsgPick> picks;
  std::vector<MsgPick> event_picks;
  std::vector<MsgPackItem> package_items;
  std::vector<MsgPackItem> event_package_items;
  std::vector<MsgPackItem> cash_package_items;
  std::vector<MsgCashItem> cash_items;
  // Each sale's `event_expires_in` counts from the shop's first list on: the sales end at fixed
  // moments, however often the shop is opened.
  std::vector<MsgCashItem> event_cash_items;
  std::optional<int64_t> sales_listed_at;
  std::vector<MsgCashItem> daily_cash_items;
  std::vector<MsgRuneshopbanner> banners;
  std::vector<MsgShopItem> chaos_shop_items;
  std::vector<MsgShopItem> chaos_shop_global_items;
  int chaos_shop_expires_in = 0;
  int chaos_crystals = 0;

  // The cash item of the last purchase check, and the store products that the payment platform
  // has credited and that no delivery has paid out yet.
  std::string checked_cash_item;
  std::vector<std::string> undelivered_products;
  int delivered_payments = 0;
};

// The payment platform tells the game that a purchase of this product was paid.
void BookPayment(Account& account, const std::string& product_id);

// The cash item sold under a store product, in any market.
MsgCashItem MakeCashItem(std::string type, int runes, int bonus_pct, std::string price_krw,
                         std::string price_usd);

}  // namespace standins
