/*
 * Draws the mark of victory or defeat for one side and builds the chat request that shares the
 * current battle, keeping no state between calls.
 */
#include "Battle/Result/BattleReportKit.h"

#include "Battle/Result/BattleReportQueries.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Fx/ShineEffects.h"
#include "animation/SpriteFunctions.h"

namespace {
constexpr Frame kWinMark{2, 0};
constexpr Frame kLoseMark{2, 1};
constexpr Frame kWinShine{2, 2};
}  // namespace

void AddOutcomeMark(engine::Node* parent, const AniFileData* file, bool won, Point at) {
  engine::Sprite* mark = SpriteAddSprite(parent, file, won ? kWinMark : kLoseMark, at);
  // The shine is created on the mark just added, so the sprite has to come first.
  if (won) EffectShineRepeatCreate(mark, file, kWinShine);
}

MsgChatTlshareRequest MakeShareRequest() {
  return {.message = Game().lord().name + XeLocalizedString("REPLAY_SHARE"),
          .battle_report_id = CurrentBattle().id};
}
