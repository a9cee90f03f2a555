/*
 * Works out from the game's target which foe a battle was fought against and whether it was won,
 * and hands that to the area once. Start arms the steps, and Poll then runs every frame: it waits
 * for the list, reads the battle and lets the caller make a window. The battle is returned at once
 * if there is no window, otherwise after the window has gone; later polls return nothing until the
 * next Start.
 */
#include "World/BattleReturn.h"

#include "Common/Models/FieldReward.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Palette.h"
#include "Common/Windows/PollDialog.h"
#include "animation/CommonAniFiles.h"

namespace {

constexpr BonusPicture kWon{.frame = {49, 0}, .panel = BonusPicture::Panel::Standard};
constexpr BonusPicture kLost{.frame = {49, 1}, .panel = BonusPicture::Panel::Tall};
constexpr BonusPicture kBossWon{.frame = {49, 0}, .panel = BonusPicture::Panel::Standard};
constexpr BonusPicture kBossWonTwice{.frame = {49, 0}, .panel = BonusPicture::Panel::Tallest};
constexpr BonusPicture kBossLost{.frame = {49, 1}, .panel = BonusPicture::Panel::Standard};
constexpr Point kLoseTextAt{360, 90};
constexpr TextStyle kLoseText{.size = 25, .color = palette::kRed, .fit = {600, 120}};
constexpr int kBossRewardY = 440;
constexpr int kRoundRewardBesideBossY = 330;

BonusPicture InMenuFile(BonusPicture picture) {
  picture.file = GetAniFile(AniFile::MenuCommon);
  return picture;
}

}  // namespace

std::optional<BattleReturn::Battle> BattleReturn::Poll(bool list_in, const ShowResult& show) {
  switch (step_) {
    case Step::ListSliding: return list_in ? _ReadBattle(show) : std::nullopt;
    case Step::ShowingResult:
      if (!PollDialog(result_)) return std::nullopt;
      step_ = Step::Over;
      return battle_;
    case Step::Over: return std::nullopt;
  }
  return std::nullopt;
}

std::optional<BattleReturn::Battle> BattleReturn::_ReadBattle(const ShowResult& show) {
  GameController& game = Game();
  // The invader is tested before the boss, and a target that is neither gives Foe::None. Any index
  // but 0 counts as won.
  battle_ = {.foe = game.IsNowGameTargetType(invader_target_) ? Foe::Invader
                    : game.IsNowGameTargetType(boss_target_)  ? Foe::Boss
                                                              : Foe::None,
             .won = game.navigation.target.index != 0};
  // Must come before the two clearing calls. `show` gets a plain pointer to the reward, which is
  // reset right after, so neither it nor the window may keep that pointer.
  result_ = show(battle_, game.world.field_reward.get());
  game.InitGameTargetData();
  game.world.field_reward.reset();
  step_ = result_ ? Step::ShowingResult : Step::Over;
  if (result_) return std::nullopt;
  return battle_;
}

std::unique_ptr<BonusWindow> BattleReturn::InvaderResult(bool won) {
  if (won) return std::make_unique<BonusWindow>(InMenuFile(kWon), XeLocalizedString("DEVAN_WIN"));
  auto window = std::make_unique<BonusWindow>(InMenuFile(kLost), XeLocalizedString("DEVAN_LOSE"));
  window->AddLabel(XeLocalizedString("DEVAN_LOSE_TEXT"), kLoseTextAt, kLoseText);
  return window;
}

std::unique_ptr<BonusWindow> BattleReturn::BossLost() {
  return std::make_unique<BonusWindow>(InMenuFile(kBossLost), XeLocalizedString("BOSS_LOSE"));
}

std::unique_ptr<BonusWindow> BattleReturn::BossWon(std::string_view title,
                                                   const FieldReward* reward, int lone_reward_y) {
  // A reward may come without a part for the boss's kill. With both, the taller panel holds the
  // round's at 330 and the kill's at 440; a lone one goes to the caller's height.
  const bool two = reward && reward->boss_kill_reward.is_set.type_reward;
  auto window = std::make_unique<BonusWindow>(InMenuFile(two ? kBossWonTwice : kBossWon), title);
  if (!reward) return window;
  window->AddReward(reward->round_clear_reward, two ? kRoundRewardBesideBossY : lone_reward_y);
  if (two) window->AddReward(reward->boss_kill_reward, kBossRewardY);
  return window;
}
