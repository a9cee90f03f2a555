/*
 * Fills the middle of the result window with rows that depend on the kind of battle. All rows are
 * drawn in the constructor: a wonder report overrides the kind, otherwise a switch picks a group
 * of rows, and each group is put together from small helpers that place sprites and labels on one
 * shared sheet. The figures come from the controller's current battle, lord and match data at that
 * moment and are not refreshed later. Only the enemy gauge, for the kinds that have one, goes on
 * moving through Step.
 */
#include "Battle/Result/BattleResultContent.h"

#include "Battle/Result/BattleReportKit.h"
#include "Battle/Result/BattleReportQueries.h"
#include "Common/Models/BattleChampsData.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/RewardIcons.h"
#include "animation/CommonAniFiles.h"
#include "animation/SZ_Math.h"
#include "messages/Constants.h"

namespace {

constexpr Frame kMedal{4, 0};
constexpr Frame kSeasonMedal{4, 1};
// Of the common menu file: the crystal that an upgrade spends, the medal that the rankings show.
constexpr Frame kChaosCrystal{53, 0};
constexpr Frame kArenaMedal{53, 1};

constexpr Color kMyColor{32, 176, 225};
constexpr Color kEnemyColor{235, 20, 32};
constexpr Color kLabelColor{248, 168, 95};

constexpr TextStyle kSideTitle{.fit = {410, 36}};
constexpr TextStyle kSideNote{.color = {213, 198, 169}, .fit = {360, 60}};
constexpr TextStyle kEnemyName{
    .size = 31, .color = kEnemyColor, .align = Align::Center, .fit = {600, 40}};
constexpr TextStyle kLabel{.color = kLabelColor, .fit = {150, 50}};
constexpr TextStyle kValue{.color = {254, 255, 251}};
constexpr TextStyle kMedalCount{.size = 31, .color = palette::kOrange};
constexpr TextStyle kRewardCount{.size = 19, .color = palette::kBody};
constexpr TextStyle kWonderText{.size = 31, .align = Align::Center, .fit = {580, 180}};
constexpr TextStyle kContribution{.size = 31, .color = kLabelColor, .align = Align::Center};

constexpr int kRowX = 210;
constexpr int kValueOffset = 170;
constexpr int kValueRightEdge = 680;
constexpr int kDigitWidth = 22;
constexpr int kRewardSize = 60;
constexpr int kRewardPitch = 160;

std::string LordTitle(const MsgBattlePartyInfo& party) {
  return LevelAndName(party.lord_level, party.lord_name);
}

std::string OnSide(bool mine, const std::string& lord) {
  return XeLocalizedString(mine ? "MY_TEAM" : "ENEMY_TEAM") + ":  " + lord;
}

std::string Losses(const MsgBattlePartyInfo& party) {
  // After minus before, so losses read as negative: 500 units before and 420 after give -80.
  return StringFormat("%s %d", XeLocalizedString("BATTLE_DAM"),
                      party.unit_count_after - party.unit_count_before);
}

// With a pitch of 160, three rewards stand at 200, 360 and 520, a single one at 380, and two at
// 340 and 500. Other counts start at 340 as well.
int FirstRewardX(std::size_t count) {
  if (count == 3) return 200;
  return count == 1 ? 380 : 340;
}

}  // namespace

bool IsArenaMatchForfeit() {
  const BattleChampsData* match = Game().battle_champs_data();
  // Without match data this is false, so a true result also guarantees that the match pointer can
  // be dereferenced.
  return match && match->result == g_api_constants.BATTLE_END_DISCONNECT;
}

BattleResultContent::BattleResultContent(engine::Node* sheet, AniFileData* file,
                                         const Options& options)
    : sheet_(sheet), file_(file), options_(options) {
  const BattleData& battle = CurrentBattle();
  // Tested before the kind, because a wonder report has its own two lines whatever kind of view
  // was asked for.
  if (battle.is_wonder_report) {
    _AddWonderRows();
    return;
  }
  // There is no default: a kind that is not listed here gets no rows, so a new kind needs its own
  // case.
  switch (options.kind) {
    case BATTLE_VIEW_PVP:
    case BATTLE_VIEW_REVENGE:
    case BATTLE_VIEW_REPLAY: _AddLordBattleRows(); break;
    case BATTLE_VIEW_ARENA: _AddSides(false); break;
    case BATTLE_VIEW_FIELD_BOSS: _AddFieldBossRows(); break;
    case BATTLE_VIEW_RAID:
      _AddEnemyGauge(500);
      _AddDamageRow();
      _AddDataRow({kRowX, 720}, XeLocalizedString("MEDAL"), battle.medal_gained, Sign::Plus);
      break;
    case BATTLE_VIEW_WORLD_BOSS:
      _AddEnemyGauge(500);
      _AddDamageRow();
      _AddRewards();
      break;
    case BATTLE_VIEW_NEWWORLD_INVADER: {
      // The medal moves left by 22 for each character of the number, to keep picture and number
      // together near the middle: 150 has three, so the medal stands at 360 - 66 = 294.
      const int digits = std::ssize(std::to_string(battle.season_points_gained));
      _AddEnemyGauge(490);
      _AddMedal(kSeasonMedal, {360 - kDigitWidth * digits, 620}, battle.season_points_gained);
      _AddPillageRows({kRowX, 690}, 740);
      break;
    }
    case BATTLE_VIEW_CHAMPS:
    case BATTLE_VIEW_CHAMPS_REPLAY: _AddArenaMatchRows(); break;
    case BATTLE_VIEW_FIELD_INVADER:
    case BATTLE_VIEW_FORTRESS:
    case BATTLE_VIEW_NEWWORLD: _AddHuntRows(); break;
  }
}

void BattleResultContent::Step() {
  // Kinds without an enemy gauge leave the optional empty, and then there is nothing to advance.
  if (gauge_) gauge_->Step();
}

void BattleResultContent::_AddWonderRows() {
  const BattleData& battle = CurrentBattle();
  SpriteAddSvLabeTTF(
      sheet_, StringFormat(XeLocalizedString("WONDER_REPORT_TEXT"), battle.attacker_total_damage),
      {kScreenCenterX, 500}, kWonderText);
  SpriteAddText(sheet_,
                StringFormat("%s : + %d", XeLocalizedString("CONTRIBUTION_POINT"),
                             battle.attack.medal_acquired),
                {kScreenCenterX, 720}, kContribution);
}

// A defender reads his own side's medals, and what the attacker carried off as his loss.
void BattleResultContent::_AddLordBattleRows() {
  const BattleData& battle = CurrentBattle();
  _AddSides(true);
  _AddMedal(kMedal, {150, 730},
            options_.defending ? battle.defense.medal_acquired : battle.medal_gained);
  _AddExperienceRow({300, 690});
  _AddPillageRows({300, 726}, 762, options_.defending ? Sign::Minus : Sign::Plus);
}

void BattleResultContent::_AddFieldBossRows() {
  const BattleData& battle = CurrentBattle();
  const bool boss_points = battle.boss_points_gained > 0;
  SpriteAddSvLabeTTF(sheet_, LordTitle(battle.defense), {kScreenCenterX, 540},
                     kEnemyName.Colored(palette::kRed));
  // The experience row moves up from 710 to 680 when a row of boss points has to fit below it at
  // 720.
  _AddExperienceRow({kRowX, boss_points ? 680 : 710});
  if (boss_points) _AddBossPointRow({kRowX, 720});
}

void BattleResultContent::_AddHuntRows() {
  _AddEnemyGauge(490);
  _AddExperienceRow({kRowX, 620});
  if (CurrentBattle().boss_points_gained > 0) {
    // With boss points, three rows share the space at 663, 706 and 750; without them, gold and
    // food spread out to 680 and 740.
    _AddPillageRows({kRowX, 663}, 706);
    _AddBossPointRow({kRowX, 750});
  } else {
    _AddPillageRows({kRowX, 680}, 740);
  }
}

void BattleResultContent::_AddArenaMatchRows() {
  if (options_.kind == BATTLE_VIEW_CHAMPS_REPLAY) {
    // Neither side is the viewer's. The defender takes the upper row.
    const BattleData& battle = CurrentBattle();
    for (const bool defending : {true, false}) {
      const MsgBattlePartyInfo& party = battle.party(defending);
      // `defending` is passed where _AddSide expects `mine`, so the defender gets the viewer's
      // colour as well as the upper row.
      _AddSide(defending, LordTitle(party), Losses(party), HasWon(battle, defending));
    }
    return;
  }
  // After a forfeit the rows are built from the match data and the lord instead of the battle's
  // parties.
  IsArenaMatchForfeit() ? _AddDisconnectRows() : _AddSides(true);
  // _AddRating dereferences the match data without a check, so it may run only when there is some.
  if (Game().battle_champs_data()) _AddRating();
}

void BattleResultContent::_AddDisconnectRows() {
  const BattleChampsData& match = *Game().battle_champs_data();
  const auto add = [this](bool mine, const std::string& title) {
    // Exactly one side wins: if the viewer won, his row gives true == true and the opponent's
    // false == true; if he lost, the two results swap.
    const bool won = mine == options_.won;
    _AddSide(mine, title, XeLocalizedString(won ? "CHAMPS_WIN_DISCNT" : "CHAMPS_LOSE_DISCNT"), won);
  };
  add(true, OnSide(true, LevelAndName(Game().lord().level, Game().lord().name)));
  // The opponent's name can be empty; the row then shows the text for an unknown enemy, without a
  // level.
  add(false, match.opponent_name.empty()
                 ? XeLocalizedString("ENEMY_TEAM") + ": " + XeLocalizedString("UNKNOWN")
                 : OnSide(false, LevelAndName(match.opponent_level, match.opponent_name)));
}

void BattleResultContent::_AddRating() {
  const BattleChampsData& match = *Game().battle_champs_data();
  const AniFileData* icons = GetAniFile(AniFile::MenuCommon);
  constexpr Point kBesideIcon{35, -17};
  SpriteAddSprite(sheet_, icons, kArenaMedal, {110, 710});
  // The text stands beside the icon, not on its centre: 110 + 35 = 145 and 710 - 17 = 693.
  _AddChange(Point(110, 710) + kBesideIcon, match.medal_count, match.medal_gained);
  SpriteAddSprite(sheet_, icons, kChaosCrystal, {110, 765});
  _AddChange(Point(110, 765) + kBesideIcon, match.chaos_crystals, match.chaos_crystals_gained);

  constexpr TextStyle kShortLabel = kLabel.Fitted({115, 40});
  SpriteAddSvLabeTTF(sheet_, XeLocalizedString("LEGION_TAB_3"), {350, 710}, kShortLabel);
  // The other two changes arrive ready-made, but this one is a difference: a rank_current of 12
  // and a rank_preview of 15 give (+3).
  _AddChange({470, 710}, match.rank_current, match.rank_preview - match.rank_current);
  SpriteAddSvLabeTTF(sheet_, XeLocalizedString("WAR_RECORD"), {350, 750}, kShortLabel);
  SpriteAddSvLabeTTF(sheet_,
                     StringFormat(XeLocalizedString("WAR_RECORD_TEXT"),
                                  match.win_count + match.lose_count, match.win_count),
                     {470, 750}, kValue.Fitted({kValueRightEdge - 470, 40}));
}

void BattleResultContent::_AddChange(Point at, int value, int change) {
  // The width of the drawn value places the change 5 units after it, however long the number is.
  const int width = SpriteAddText(sheet_, SZ_NumberChangeCommain(value), at, kValue);
  SpriteAddText(sheet_, StringFormat("(%+d)", change), at + Point(width + 5, 0),
                kValue.Colored(change < 0 ? palette::kRed : palette::kGreen));
}

void BattleResultContent::_AddSides(bool with_losses) {
  for (const bool mine : {true, false}) {
    // party(true) is the defence. For a defending viewer, `mine` selects it by true == true; for
    // an attacker, true == false selects the attack. The other pass of the loop takes the opposite
    // party.
    const MsgBattlePartyInfo& party = CurrentBattle().party(mine == options_.defending);
    _AddSide(mine, OnSide(mine, LordTitle(party)), with_losses ? Losses(party) : "",
             mine == options_.won);
  }
}

void BattleResultContent::_AddSide(bool mine, const std::string& title, const std::string& note,
                                   bool won) {
  // The two sides are 90 units apart; title, note and outcome mark are all placed relative to this
  // y.
  const int y = mine ? 495 : 585;
  SpriteAddSvLabeTTF(sheet_, title, {90, y}, kSideTitle.Colored(mine ? kMyColor : kEnemyColor));
  // Callers pass an empty note when losses are not to be shown.
  if (!note.empty()) SpriteAddSvLabeTTF(sheet_, note, {130, y + 28}, kSideNote);
  AddOutcomeMark(sheet_, file_, won, {563, y + 30});
}

void BattleResultContent::_AddEnemyGauge(int y) {
  const MsgBattlePartyInfo& enemy = CurrentBattle().defense;
  SpriteAddSvLabeTTF(sheet_, LordTitle(enemy), {kScreenCenterX, y}, kEnemyName);
  // The gauge is built in place and is advanced by Step from then on. The enemy is the defending
  // party in each kind that has a gauge.
  gauge_.emplace(sheet_, file_, enemy, y);
}

void BattleResultContent::_AddTextRow(Point at, std::string_view label, std::string_view value) {
  const Point value_at = at + Point(kValueOffset, 0);
  SpriteAddSvLabeTTF(sheet_, label, at, kLabel);
  // The value may use what is left up to the right edge: a row at x 210 has its value at 380 and
  // 300 units of room, one at 300 has only 210.
  SpriteAddSvLabeTTF(sheet_, value, value_at, kValue.Fitted({kValueRightEdge - value_at.x, 36}));
}

void BattleResultContent::_AddDataRow(Point at, std::string_view label, std::int64_t value,
                                      Sign sign) {
  // The sign is only text before the amount and does not change the value, so callers pass pillage
  // as a positive number even when it is a loss.
  const char* prefix = sign == Sign::Plus ? "+ " : sign == Sign::Minus ? "- " : "";
  _AddTextRow(at, label, prefix + SZ_NumberChangeCommain64(value));
}

void BattleResultContent::_AddDamageRow() {
  const MsgBattlePartyInfo& enemy = CurrentBattle().defense;
  // Damage is what the defending party lost in hit points, taken from the 64-bit fields: 5000
  // before and 1200 after give 3800.
  _AddDataRow({kRowX, 620}, XeLocalizedString("ALL_DAMAGE"), enemy.hp_before_64 - enemy.hp_after_64,
              Sign::None);
}

void BattleResultContent::_AddExperienceRow(Point at) {
  std::string value = StringFormat("+ %d", CurrentBattle().fame_gained);
  // A replay shows only the gain, because the lord's fame held by the controller is today's and
  // not that of the battle shown.
  if (options_.kind != BATTLE_VIEW_REPLAY) {
    value += StringFormat(" (%d/%d)", Game().lord().fame, Game().lord().fame_max);
  }
  _AddTextRow(at, XeLocalizedString("LORD_EXP"), value);
}

void BattleResultContent::_AddPillageRows(Point gold_at, int food_y, Sign sign) {
  // Adds up the pillage entries of the whole battle, not those of one hero.
  const Pillage loot = GetTotalPillage(CurrentBattle());
  _AddDataRow(gold_at, XeLocalizedString("GOLD"), loot.gold, sign);
  _AddDataRow({gold_at.x, food_y}, XeLocalizedString("FOOD"), loot.food, sign);
}

void BattleResultContent::_AddBossPointRow(Point at) {
  // Callers draw this row only when there are points; the event switch can still withhold it.
  if (!Game().setting().event_switch.enable_world_boss) return;
  _AddDataRow(at, XeLocalizedString("PERSEUS_POWER", text_table::kLegion),
              CurrentBattle().boss_points_gained, Sign::Plus);
}

void BattleResultContent::_AddMedal(Frame picture, Point at, int count) {
  // The number is a child of the medal's sprite, so {40, -13} is measured from the medal and moves
  // with it. A negative count turns red.
  SpriteAddText(SpriteAddSprite(sheet_, file_, picture, at), std::to_string(count), {40, -13},
                count < 0 ? kMedalCount.Colored(palette::kRed) : kMedalCount);
}

void BattleResultContent::_AddRewards() {
  const std::vector<MsgReward>& rewards = Game().handover.battle_rewards;
  // With no rewards the label is left out too.
  if (rewards.empty()) return;
  Point at{FirstRewardX(rewards.size()), 740};
  // The label stands 130 units left of the first icon, so it follows the start that FirstRewardX
  // chose: 250 for a single reward.
  SpriteAddText(sheet_, XeLocalizedString("REWARD"), {at.x - 130, 720}, kLabel);
  for (const MsgReward& reward : rewards) {
    const RewardPicture picture = CreateRewardSpr(RewardLook::Of(reward), kRewardSize);
    // The picture brings its own offset, applied to both axes; the count beside it is placed from
    // the unshifted point, so counts stay aligned.
    SpriteAddSprite(sheet_, picture.sprite, at + Point(picture.offset, picture.offset));
    SpriteAddText(sheet_, StringFormat("x%d", reward.value), at + Point(kRewardSize / 2 + 5, 0),
                  kRewardCount);
    at.x += kRewardPitch;
  }
}
