/*
 * Turns game events into tracking events made of a category, an action, a label and a detail, some
 * with an amount. Events without an amount mostly go through AnalysisTrack, and sums of a resource
 * through TrackAmount, which leaves out zeros. Level-ups and purchases are also reported through
 * separate TrackEvent calls. Nothing is kept between calls, so the state looked up on the way is
 * that of the moment of the call.
 */
#include "platform-bridge/Analytics.h"

#include <string>

#include "Common/Models/GameController.h"
#include "Common/Models/PlaceData.h"
#include "Common/Models/SvURLHolder.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "messages/Constants.h"
#include "platform-bridge/JniUtil.h"

namespace {

// Fills the detail's place in calls that pass an amount after it.
constexpr AnalysisText kNone = std::nullopt;

void TrackAmount(std::string_view resource, std::string_view action, std::string_view reason,
                 std::int64_t amount) {
  // Lets callers pass each resource without testing it: a cost of 500 gold, 0 food and 0 manastone
  // sends a single event.
  if (amount != 0) SvUserCohortAnalysis::trackEvent(resource, action, reason, kNone, amount);
}

// The first mark that is set wins, so a hero with both has_P and has_L is reported under has_P.
std::string_view MarkOf(const MsgHero& hero) {
  if (hero.has_P) return "ⓟ";
  if (hero.has_I) return "ⓘ";
  if (hero.has_L) return "ⓛ";
  return "NONE";
}

std::string_view IdOrKind(const MsgReward& reward) {
  return reward.id.empty() ? reward.type_reward : reward.id;
}

// Empty when the server list or the settings do not exist, so that a purchase is still reported,
// just without a server name.
std::string CurrentServerName() {
  const auto* servers = SvURLHolder::Get();
  const auto* settings = SvClientUserDataManager::Get();
  if (!servers || !settings) return {};
  return servers->NameOf(settings->data().server_addr);
}

}  // namespace

void AnalysisTrack(std::string_view category, std::string_view action, AnalysisText label,
                   AnalysisText detail) {
  SvUserCohortAnalysis::trackEvent(category, action, label, detail);
}

void AnalysisLevelUp(int level) {
  // The event carries the level as text, such as "Lv.12", while the two calls below take the plain
  // number.
  AnalysisTrack("LORD", "LEVEL_UP", "Lv." + std::to_string(level));
  SvUserCohortAnalysis::setUserLevel(level);
  TrackEventLevel(level);
}

void AnalysisBuilding(const MsgBuilding& building, int old_level) {
  // Callers can pass a building whose level may not have changed; an unchanged one sends nothing.
  if (building.level == old_level) return;
  AnalysisTrack("BUILDING", "LEVEL_UP", building.name, std::to_string(building.level));
}

// The detail is the lord's level as given by the caller, not a property of the quest.
void AnalysisQuest(const MsgQuest& quest, int lord_level) {
  AnalysisTrack("QUEST", "ACHIEVE", quest.quest_id, std::to_string(lord_level));
}

void AnalysisUnit(const MsgUnit& unit, std::string_view result) {
  AnalysisTrack("ARMY", "UPGRADE", unit.unit_id, result);
}

void AnalysisHero(const MsgHero& hero, std::string_view action) {
  AnalysisTrack("HERO", action, hero.grade, MarkOf(hero));
}

void AnalysisHero(const std::vector<MsgPickResult>& picks, std::string_view action) {
  // One event for each pick, so a draw of ten heroes sends ten.
  for (const MsgPickResult& pick : picks) AnalysisHero(pick.picked_hero, action);
}

// The meaning of the detail depends on the action: an "UPGRADE" to enchant level 5 sends "5",
// while other actions send the grade.
void AnalysisEquip(std::string_view action, const MsgEquip& equip) {
  AnalysisTrack("EQUIP", action, equip.type_equip_slot,
                action == "UPGRADE" ? std::to_string(equip.enchant_level) : equip.grade);
}

void AnalysisEquip(std::string_view action, const std::vector<MsgEquip>& equips) {
  for (const MsgEquip& equip : equips) AnalysisEquip(action, equip);
}

void AnalysisBattleField(std::string_view place, int morale) {
  AnalysisTrack("BATTLEFIELD", "MORALE_USE", place, std::to_string(morale));
}

// Adds up the pillage entries before sending, so a report gives at most one event for each
// resource. Entries of 300 and 200 gold without food become one GOLD event of 500 and no FOOD
// event.
void AnalysisBattleReport(const MsgBattleReport& report, std::string_view place) {
  std::int64_t gold = 0;
  std::int64_t food = 0;
  for (const MsgBattlePillageInfo& pillage : report.battle_pillage_infos) {
    gold += pillage.gold;
    food += pillage.food;
  }
  TrackAmount("GOLD", "GAIN", place, gold);
  TrackAmount("FOOD", "GAIN", place, food);
}

void AnalysisSupporter(const MsgHero& hero, std::string_view label) {
  AnalysisTrack("SUPPORTER", "USE", hero.grade, label);
}

// Goes around TrackAmount, so a spawn that costs 0 action points is still reported.
void AnalysisPioneer(const MsgSpawn& spawn) {
  SvUserCohortAnalysis::trackEvent("PIONEER", "AP_USE", spawn.type_location, kNone,
                                   spawn.need_action_point);
}

void AnalysisFieldClear(const PlaceData& place) {
  AnalysisTrack("PIONEER", "CLEAR", place.id, std::to_string(place.round));
}

void AnalysisUseRes(std::string_view reason, std::int64_t gold, int food, int manastone) {
  TrackAmount("GOLD", "USE", reason, gold);
  TrackAmount("FOOD", "USE", reason, food);
  TrackAmount("MANASTONE", "USE", reason, manastone);
}

void AnalysisUseRune(std::string_view reason, int amount) {
  TrackAmount("RUNE", "USE", reason, amount);
}

void AnalysisUseItem(const MsgItem& item) {
  // Asked at the time of the call: for an item that itself starts this booster, the detail depends
  // on whether its effect has been applied before the call.
  const bool boosted = Game().GetNowBooster(g_api_constants.BOOSTER_AP_BOOST) != nullptr;
  AnalysisTrack("ITEM", "USE", item.name, boosted ? "BOOST" : "NORMAL");
}

void AnalysisShop(std::string_view goods, std::string_view label) {
  AnalysisTrack("SHOP", "BUY", goods, label);
}

void AnalysisShop(const MsgItem& item, std::string_view label) { AnalysisShop(item.type, label); }

void AnalysisShop(const MsgPackItem& package, std::string_view label) {
  AnalysisShop(package.type, label);
}

// Named by the reward's id, whereas items and packages are named by their type.
void AnalysisShop(const MsgReward& reward, std::string_view label) {
  AnalysisShop(reward.id, label);
}

void AnalysisPurchase(std::string_view product, std::string_view currency, double price,
                      AnalysisText campaign) {
  SvUserCohortAnalysis::trackPurchase(product, currency, price, campaign);
  // The copies provide the terminating zero that a string_view need not have, and they live until
  // the call returns. The campaign goes to the first call and the server name to this one.
  TrackEventPurchase(std::string(product).c_str(), std::string(currency).c_str(), price,
                     CurrentServerName().c_str());
}

void AnalysisGainRune(std::string_view reason, int amount) {
  TrackAmount("RUNE", "GAIN", reason, amount);
}

// Gold, food and runes use the kind itself as category and send the amount, even 0, without the
// detail. Items and hero boxes go under "ITEM" with the detail and without the amount. Other kinds
// send nothing, so callers can pass mixed rewards.
void AnalysisReward(std::string_view kind, std::string_view label, std::string_view detail,
                    int amount) {
  const auto& api = g_api_constants;
  if (kind == api.REWARD_GOLD || kind == api.REWARD_FOOD || kind == api.REWARD_RUNE) {
    SvUserCohortAnalysis::trackEvent(kind, "GAIN", label, kNone, amount);
  } else if (kind == api.REWARD_ITEM || kind == api.REWARD_HERO_BOX) {
    AnalysisTrack("ITEM", "GAIN", label, detail);
  }
}

void AnalysisReward(const MsgReward& reward, std::string_view label) {
  // The id or kind passed as detail matters for items and hero boxes; the resource branch ignores
  // it.
  AnalysisReward(reward.type_reward, label, IdOrKind(reward), reward.value);
}

void AnalysisReward(const std::vector<MsgReward>& rewards, std::string_view label) {
  for (const MsgReward& reward : rewards) AnalysisReward(reward, label);
}

void AnalysisFriend(std::string_view action, int points) {
  // With no points the event goes out without an amount, rather than with an amount of 0.
  if (points == 0) return AnalysisTrack("FRIEND", action, "FRIEND");
  SvUserCohortAnalysis::trackEvent("FRIEND", action, "FRIEND", kNone, points);
}

void AnalysisQPBox(const MsgReward& reward) {
  AnalysisTrack("FRIEND", "OPEN_QPBOX", IdOrKind(reward));
}

void AnalysisAppleTree(std::string_view action, AnalysisText label, AnalysisText detail) {
  AnalysisTrack("APPLETREE", action, label, detail);
}

// Unlike the overload without a value, this one sends an amount, and 0 is sent as well.
void AnalysisAppleTree(std::string_view action, AnalysisText label, AnalysisText detail,
                       int value) {
  SvUserCohortAnalysis::trackEvent("APPLETREE", action, label, detail, value);
}
