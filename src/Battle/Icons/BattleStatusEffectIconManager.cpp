/*
 * Turns a report of statuses into a grid of icons, in the order of the report. Only shown entries
 * raise the index, so an ended status leaves no gap in the grid.
 */
#include "Battle/Icons/BattleStatusEffectIconManager.h"

#include "Battle/BattleArt.h"
#include "Battle/Icons/BattleStatusEffectIcon.h"
#include "Battle/Icons/IconLayout.h"
#include "Common/Models/BattleRecords.h"
#include "Table/StatusEffectTypeTable.h"
#include "engine/platform/Log.h"
#include "messages/Constants.h"

namespace {
constexpr int kIconsPerColumn = 3;
// An icon of 96 points at scale 0.7 is about 67 high, which leaves some 3 points between rows.
constexpr int kRowStep = 70;
}  // namespace

void BattleStatusEffectIconManager::ReCreateStatusEffect(
    const std::vector<BattleStatusEffectInfo>& statuses) {
  RemoveAllChildren();
  int shown = 0;
  for (const BattleStatusEffectInfo& status : statuses) {
    const bool is_new = status.condition == g_api_constants.STATUS_STATE_NEW;
    if (!is_new && status.condition != g_api_constants.STATUS_STATE_REMAINS) continue;
    const auto* info = StatusEffectTypeTable::Get()->GetStatusEffectTypeInfo(status.type);
    ENGINE_ASSERT(info, "pInfo Is NULL");
    if (!info) return;

    auto* icon = AddChild(engine::MakeRef<BattleStatusEffectIcon>(info->icon_path));
    icon->SetTurnCount(status.turns);
    icon->SetPosition(_PlaceOf(shown++));
    // Follows SetTurnCount, so that the number is among the nodes that Appear hides and fades in.
    if (is_new) icon->Appear();
  }
}

engine::Vec2 BattleStatusEffectIconManager::_PlaceOf(int index) const {
  const auto [width, height] = GetIconArea(*this);
  // The bone that a world boss hangs its icons on has no width.
  const float column_step = (width > 0 ? width : kBattleCardSize.width) / 3;
  // For 180 by 300 the first icon is at (43, 235). Index 4 is column 1, row 1: (103, 165), or
  // (103, 305) with rows upward.
  const engine::Vec2 first(25 + 0.1f * width, 0.85f * height - 20);
  return first + engine::Vec2(column_step * static_cast<float>(index / kIconsPerColumn),
                              (upward_ ? kRowStep : -kRowStep) * (index % kIconsPerColumn));
}
