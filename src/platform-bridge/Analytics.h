// The analytics events, one function for each kind of activity. Each fixes its event's category
// and action and turns game records into the texts. None changes the game.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "messages/Fwd.h"
#include "platform-bridge/SvUserCohortAnalysis.h"

struct PlaceData;

void AnalysisTrack(std::string_view category, std::string_view action, AnalysisText label = {},
                   AnalysisText detail = {});

// Progress.
void AnalysisLevelUp(int level);
void AnalysisBuilding(const MsgBuilding& building, int old_level);
void AnalysisQuest(const MsgQuest& quest, int lord_level);
void AnalysisUnit(const MsgUnit& unit, std::string_view result);
void AnalysisHero(const MsgHero& hero, std::string_view action);
void AnalysisHero(const std::vector<MsgPickResult>& picks, std::string_view action);
void AnalysisEquip(std::string_view action, const MsgEquip& equip);
void AnalysisEquip(std::string_view action, const std::vector<MsgEquip>& equips);

// Battles and the world map.
void AnalysisBattleField(std::string_view place, int morale);
void AnalysisBattleReport(const MsgBattleReport& report, std::string_view place);
void AnalysisSupporter(const MsgHero& hero, std::string_view label);
void AnalysisPioneer(const MsgSpawn& spawn);
void AnalysisFieldClear(const PlaceData& place);

// Spending. An amount of 0 is not reported.
void AnalysisUseRes(std::string_view reason, std::int64_t gold, int food, int manastone);
void AnalysisUseRune(std::string_view reason, int amount);
void AnalysisUseItem(const MsgItem& item);
void AnalysisShop(std::string_view goods, std::string_view label);
void AnalysisShop(const MsgItem& item, std::string_view label);
void AnalysisShop(const MsgPackItem& package, std::string_view label);
void AnalysisShop(const MsgReward& reward, std::string_view label);
// A purchase with real money, which the activity hears of too.
void AnalysisPurchase(std::string_view product, std::string_view currency, double price,
                      AnalysisText campaign = {});

// Gains. Of the rewards, only gold, food, runes, items and hero boxes are reported.
void AnalysisGainRune(std::string_view reason, int amount);
void AnalysisReward(std::string_view kind, std::string_view label, std::string_view detail,
                    int amount);
void AnalysisReward(const MsgReward& reward, std::string_view label);
void AnalysisReward(const std::vector<MsgReward>& rewards, std::string_view label);

// Friends and the apple tree.
void AnalysisFriend(std::string_view action, int points);
void AnalysisQPBox(const MsgReward& reward);
void AnalysisAppleTree(std::string_view action, AnalysisText label, AnalysisText detail);
void AnalysisAppleTree(std::string_view action, AnalysisText label, AnalysisText detail, int value);
