// The rules of the legion's skill book, free of any screen: where each skill is drawn, what a
// prerequisite or a cost asks, the soul shop's two lists, and how a change of stock reaches every
// price that names it.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Models/LordModel.h"
#include "animation/DesignSpace.h"
#include "messages/Records.h"

// The legion's boss points as a gauge's percentage; 0 while the legion has no maximum.
int BossPointPercent(int points, int maximum);

// The active skills "SKILL8001" to "SKILL8004" keep rows 0 to 3; any other, its place in the list.
int ActiveSkillRow(const MsgLegionActiveSkill& skill, int index);
// Enough rows for every skill's row.
int ActiveSkillRows(std::span<const MsgLegionActiveSkill> skills);

// A node of the passive skills' tree: where it stands in the scrolled tree, and on which page.
struct PassiveTreeNode {
  std::string_view id;
  Point at;
  int page;
};
inline constexpr int kPassivePages = 2;
extern const std::array<PassiveTreeNode, 25> kPassiveTree;

const MsgLegionSkill* FindPassiveSkill(std::span<const MsgLegionSkill> skills, std::string_view id);
// A prerequisite that names no skill of the list counts as unmet.
bool PrerequisiteMet(const MsgLegionSkillPrecede& need, std::span<const MsgLegionSkill> skills);
// A skill not yet learnt whose prerequisites are not all met.
bool IsPassiveLocked(const MsgLegionSkill& skill, std::span<const MsgLegionSkill> skills);
bool CanAfford(std::span<const MsgCost> costs);

// The purse once these prices are paid. The reply to a raise names the legion's skills and not the
// lord, so what the raise charged is taken from the prices it showed; seals and items leave the
// purse alone.
Purse PaidFrom(Purse purse, std::span<const MsgCost> costs);
// The leader, or a vice leader of the legion.
bool IsLegionOfficer(const MsgLegion& legion, bool is_leader, std::string_view lord_id);

// The soul shop's offers: the first offer of each item, and the further ones of an item offered
// twice, each list in the server's order.
struct SoulshopOffers {
  std::vector<MsgSoulshopItem> first;
  std::vector<MsgSoulshopItem> further;
};
SoulshopOffers SplitSoulshop(const std::vector<MsgSoulshopItem>& seal_items);

// The legion's stock of an item changed: every price of every skill that names it follows.
void RefreshCostsFromOffer(std::vector<MsgLegionActiveSkill>& active,
                           std::vector<MsgLegionSkill>& passive, const MsgSoulshopItem& offer);
// A skill was used or raised, and its own prices tell the new stock.
void RefreshCostsFrom(std::vector<MsgLegionActiveSkill>& active,
                      std::vector<MsgLegionSkill>& passive, std::span<const MsgCost> costs);

// The x on the screen of a row's first price column, for so many prices.
int SkillCostStartX(int count);
int DonationCostStartX(int count);

// A peerage band's title: "Baron(4~9 rank)", or "Duke(1 rank)" for one rank alone.
std::string PeerageRankText(const MsgPeerage& peerage, std::string_view rank_word);
