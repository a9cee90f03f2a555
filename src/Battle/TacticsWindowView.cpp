// The window before a battle: the enemy above, the tactics below, the buttons at the foot.
#include "Battle/TacticRow.h"
#include "Battle/TacticsWindow.h"
#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/Pictures.h"
#include "Common/Widgets/TimeDigits.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Fx/ShineEffects.h"
#include "Hero/HeroBattleSelView.h"
#include "animation/CommonAniFiles.h"
#include "animation/GameCtrl.h"
#include "animation/SZ_Math.h"

using engine::Sprite;

namespace {

constexpr Frame kCursor{16, 6};
constexpr Frame kHpTrack{16, 7};
constexpr Frame kHpFill{16, 8};
constexpr Frame kCampIcon{16, 10};
constexpr int kMoraleButtonRow = 50;
constexpr int kMoraleButtonPressed = 7;
constexpr int kMoraleButtonShift = 3;

// From the frame's top-left corner.
constexpr Point kBigCardAt{30, 110};
constexpr float kBigCardScale = 0.55f;
constexpr Point kEnemyColumn{560, 110};
constexpr int kEnemyPitch = 82;
constexpr Size kEnemyRow{130, 76};
constexpr int kEnemyRowPitch = 83;
constexpr int kInfoX = 330;
constexpr int kInfoTop = 130;
constexpr int kInfoPitch = 44;
constexpr Point kHpBarAt{100, 470};  // Left of the fifth enemy, below the big card.
constexpr int kHpBarWidth = 444;
constexpr Point kHpNumberInBar{kHpBarWidth / 2, 1};
constexpr int kTacticsY = 570;
constexpr int kTacticIcons = 4;  // The most that the row offers.
constexpr Point kBuyAt{590, 700};
constexpr int kFloorCampX = 130;
// From the middle of the floor's camp button: the icon on its left, its caption moved aside.
constexpr Point kCampIconShift{-56, 0};
constexpr Point kCampTextShift{16, 0};
constexpr int kOverButtons = 20;
constexpr Point kPriceAt{40, 645};
constexpr Point kTacticNameAt{40, 685};
constexpr Point kTacticDescAt{40, 745};
constexpr Point kTacticEffectAt{40, 810};
constexpr int kPracticeY = 690;

constexpr TextStyle kInfo{.size = 25, .fit = {225, 36}};
constexpr TextStyle kCardName{.size = 25, .color = palette::kGold, .fit = {290, 34}};
constexpr TextStyle kPractice{.size = 27, .align = Align::Center, .fit = {600, 90}};
// Each is centred on its place and fits between the ones above and below it.
constexpr TextStyle kTacticName{.size = 27, .color = palette::kGold, .fit = {380, 36}};
constexpr TextStyle kTacticText{.size = 21, .color = palette::kBody, .fit = {380, 80}};
constexpr TextStyle kTacticEffect{.size = 21, .color = palette::kGreen, .fit = {380, 50}};
constexpr TextStyle kHpNumber{.size = 23, .align = Align::Center};

// The caller formats the figure either way; an unknown one is replaced by a question mark here.
std::string OrUnknown(bool known, std::string text) { return known ? std::move(text) : "?"; }

}  // namespace

// Every constructor ends here, or SetTarget does.
void TacticsWindow::InitView() {
  // Wipes what an earlier battle's reply recorded through SetLandResult, so that old outcome does
  // not linger while this window is up.
  Game().SetGameTargetData(game_target::kNone, 0, 0);
  CreateTitle(XeLocalizedString("BATTLE_TACTICS_SEL"));
  // The revenge request sends report_id_, so the id of the report has to be set after this has
  // run.
  report_id_.clear();
  tactic_row_.reset();
  // Practice shows a text where the tactics would stand, and a fortress shows neither. Both leave
  // tactic_row_ empty, so the tactic methods test it before use.
  if (is_practice()) {
    _CreateText(XeLocalizedString("PRACTICE_TEXT"), {kScreenCenterX - frame_left(), kPracticeY},
                kPractice);
  } else if (kind_ != BATTLE_VIEW_FORTRESS) {
    tactic_row_ = std::make_unique<TacticRow>(content(), frame_top() + kTacticsY, window_file(),
                                              kCursor, 3, kTacticIcons);
    buy_ = MakeButton(content(), frame().corner() + kBuyAt, XeLocalizedString("BUY"),
                      window_frames::kBuyButton, {.size = 25});
  }
  _CreateButtons();
  // These three go straight to the party picker: the enemy and the tactics are not built, the
  // window is not opened, and CreateHeroSelectView sets the state instead of Opening. The buttons
  // are made all the same.
  if (kind_ == BATTLE_VIEW_RAID || kind_ == BATTLE_VIEW_WORLD_BOSS ||
      kind_ == BATTLE_VIEW_FORTRESS) {
    return CreateHeroSelectView(HERO_BATTLE_VIEW_ALL);
  }
  _CreateTargetView();
  CreateTactics();
  OpenWindow();
  _SetState(State::Opening);
}

// A floor here means a boss battle in a dungeon outside the boss's own floor; without dungeon data
// it counts as such a floor, as it does in _SendBossBattle. An invader in a dungeon still gets the
// attack and camp buttons.
TacticsWindow::Buttons TacticsWindow::_ButtonsOfKind() const {
  if (!is_field()) return Buttons::Single;
  const MsgDungeon* dungeon = place_.dungeon;
  const bool floor =
      place_.is_dungeon && kind_ == BATTLE_VIEW_FIELD_BOSS && !(dungeon && dungeon->is_boss_floor);
  return floor ? Buttons::FloorAndQuick : Buttons::AttackAndCamp;
}

void TacticsWindow::_CreateButtons() {
  // Which buttons exist depends on the layout: attack_ in each of them, camp_ in the two for
  // fields and dungeons, quick_ on a floor alone. Code that touches camp_ or quick_ has to allow
  // for its absence.
  switch (_ButtonsOfKind()) {
    case Buttons::AttackAndCamp:
      attack_ = MakeButton(content(), ButtonSpot(520), XeLocalizedString("ATTACK"));
      camp_ = MakeButton(content(), ButtonSpot(200), XeLocalizedString("CAMP"));
      if (kind_ == BATTLE_VIEW_FIELD_BOSS)
        attack_->SetTutorialId(TriggerOBJId::BATTLE_TACTIC_ATK_BTN);
      return;
    case Buttons::FloorAndQuick:
      attack_ = MakeButton(content(), ButtonSpot(), XeLocalizedString("BATTLE_SEL_VIEW"),
                           window_frames::kSmallButton, {.size = 23});
      camp_ = MakeButton(content(), ButtonSpot(kFloorCampX), XeLocalizedString("CAMP"),
                         window_frames::kSmallButton,
                         {.size = 21, .offset = kCampTextShift, .fit = {100, 40}});
      LayerAddSprite(content(), window_file(), kCampIcon, ButtonSpot(kFloorCampX) + kCampIconShift,
                     {.z = kOverButtons});
      quick_ = MakeButton(content(), ButtonSpot(590), XeLocalizedString("ATTACK_QUICK"),
                          window_frames::kSmallButton, {.size = 23});
      return;
    case Buttons::Single: break;
  }
  // A positive value_ picks the button's picture: value_ 2 gives frame 2 + 3 = 5, with 7 as the
  // pressed one whatever the value. Zero or less falls through to the plain button.
  if (kind_ == BATTLE_VIEW_NEWWORLD_INVADER && value_ > 0) {
    attack_ = MakeButton(content(), ButtonSpot(), XeLocalizedString("ATTACK"),
                         {kMoraleButtonRow, value_ + kMoraleButtonShift, kMoraleButtonPressed},
                         {.size = 25, .offset = {12, 0}});
    return;
  }
  attack_ = MakeButton(content(), ButtonSpot(), XeLocalizedString("ATTACK"));
}

// ---- The enemy ----

void TacticsWindow::_CreateTargetView() {
  const Point corner = frame().corner();
  int y = corner.y + kInfoTop;
  // Each call writes one line and moves y on by 44, so lines stack at 130, 174 and 218 below the
  // frame's corner. y is captured by reference, so after a call it holds the next free place.
  const auto line = [&](std::string text) {
    CreateSvLabelEx(content(), text, {corner.x + kInfoX, y}, kInfo);
    y += kInfoPitch;
  };
  switch (kind_) {
    case BATTLE_VIEW_PVP:
    case BATTLE_VIEW_FORTRESS:
    case BATTLE_VIEW_ARENA:
    case BATTLE_VIEW_REVENGE:
    case BATTLE_VIEW_NEWWORLD: {
      _CreateEnemyList(corner.y);
      std::int64_t troops = 0;
      for (const HeroModel& hero : target_.heroes) troops += hero.unit_count;
      // Troops, wall and trap read as a question mark until scouted; name, level and family are
      // shown regardless. An arena target ends before the wall and trap lines.
      line(XeLocalizedString("DEFENCE_TROOP") + " " +
           OrUnknown(scouted_, StringFormat("%d", troops)));
      if (kind_ != BATTLE_VIEW_FORTRESS)
        line(StringFormat("Lv.%d  %s", target_.level, target_.name));
      line(XeLocalizedString("FAMILY") + " " + target_.family_name);
      if (kind_ == BATTLE_VIEW_ARENA) return;
      line(XeLocalizedString("WALL", "city") + " " +
           OrUnknown(scouted_, StringFormat("Lv.%d", target_.wall_level)));
      line(XeLocalizedString("TRAP", "city") + " " +
           OrUnknown(scouted_, StringFormat("Lv.%d", target_.trap_level)));
      return;
    }
    case BATTLE_VIEW_FIELD_INVADER:
      _CreateEnemyList(corner.y);
      line(StringFormat("Lv.%d %s", target_.level, target_.name));
      _CreateHpBar(corner.y);
      // Without a task there is no countdown at all. With one, the label takes the line after
      // REMAIN_TIME, at 130 + 2 * 44 = 218, and is kept in a member so that its text can be
      // changed later.
      if (const TaskModel* task = Game().GetTask("INVADER", place_.id)) {
        line(XeLocalizedString("REMAIN_TIME"));
        countdown_ = std::make_unique<Timer>(task->SecondsLeft());
        countdown_label_ = CreateSvLabelEx(content(), GetStringSec(countdown_->GetTime()),
                                           {corner.x + kInfoX, y}, kInfo);
      }
      return;
    case BATTLE_VIEW_FIELD_BOSS:
      // Several fighters on a dungeon floor get the list; otherwise the first hero alone is drawn
      // large, and an empty target draws no card.
      if (place_.is_dungeon && target_.GetHeroMax() > 1) {
        _CreateEnemyList(corner.y);
      } else if (const HeroModel* boss = target_.GetHero(0)) {
        auto card = CreatePicture(SvPathGetter::Get()->GetCardFileName_Mid(boss->card_id));
        card->SetScale(kBigCardScale);
        LayerAddSprite(content(), card, corner + kBigCardAt, 3);
      }
      line(StringFormat("%s %s  %s", place_.name, XeLocalizedString("AREA_BOSS"), target_.name));
      _CreateHpBar(corner.y);
      return;
    case BATTLE_VIEW_RAID:
    case BATTLE_VIEW_WORLD_BOSS:
    case BATTLE_VIEW_NEWWORLD_INVADER:
    case BATTLE_VIEW_REPLAY:
    case BATTLE_VIEW_CHAMPS:
    case BATTLE_VIEW_CHAMPS_REPLAY:
      _CreateEnemyList(corner.y);
      line(StringFormat("Lv.%d %s", target_.level, target_.name));
      _CreateHpBar(corner.y);
      return;
  }
}

void TacticsWindow::_CreateEnemyList(int top) {
  if (target_.heroes.empty()) {
    CreateSvLabelEx(content(), XeLocalizedString("NO_UNIT_TEXT"),
                    {frame_left() + kBigCardAt.x, top + kBigCardAt.y + 20}, kInfo);
    return;
  }
  for (int index = 0; index < target_.GetHeroMax(); ++index) {
    // The third enemy, index 2, stands at 110 + 82 * 2 = 274 below the frame's corner. The order
    // is that of target_.heroes, which shown_enemy_ indexes in the same way.
    const Point at = frame().corner() + kEnemyColumn + Point(0, kEnemyPitch * index);
    auto face = CreateHeroCard_face(target_.GetHero(index), {.scale = 0.55f, .show_level = true});
    if (face) LayerAddSprite(content(), face, at, 3);
  }
  _CreateBigCard();
}

// The enemy last touched in the list, large.
void TacticsWindow::_CreateBigCard() {
  // An index outside the list gives null here; the old card is then let go and none takes its
  // place.
  const HeroModel* shown = target_.GetHero(shown_enemy_);
  big_card_.reset();
  if (!shown) return;
  auto card = CreatePicture(SvPathGetter::Get()->GetCardFileName_Mid(shown->card_id));
  card->SetScale(kBigCardScale);
  LayerAddSprite(content(), card, frame().corner() + kBigCardAt, 3);
  big_card_ = card;
  SpriteAddSvLabeTTF(card.get(),
                     StringFormat("Lv.%d %s %s", shown->level, shown->nick, shown->name), {0, 520},
                     kCardName.Sized(40));
  // One star more than the grade's number: a number of 2 gives three stars, at x 0, 40 and 80 on
  // the card.
  const int stars = GetHeroGradeNo(shown->grade) + 1;
  for (int star = 0; star < stars; ++star) {
    SpriteAddSprite(card.get(), GetAniFile(AniFile::CardCommon), {8, 0}, {40 * star, 460},
                    {.z = 4, .scale = 1.6f});
  }
}

// The share is taken in floating point: the 64-bit totals would not fit a ratio of integers.
void TacticsWindow::_CreateHpBar(int top) {
  const Point at{frame_left() + kHpBarAt.x, top + kHpBarAt.y};
  LayerAddSprite(content(), window_file(), kHpTrack, at, {.z = 3});
  Sprite* fill = LayerAddSprite(content(), window_file(), kHpFill, at, {.z = 4});
  const double share = target_.total_hp_max > 0 ? static_cast<double>(target_.total_hp) /
                                                      static_cast<double>(target_.total_hp_max)
                                                : 0;
  // 300 of 1200 left gives 0.25. A maximum of zero gives an empty bar, and the clamp keeps hit
  // points above the maximum from stretching the fill past its track; the number drawn next still
  // shows the unclamped total.
  if (fill) fill->SetScaleX(static_cast<float>(std::clamp(share, 0.0, 1.0)));
  CreateSvLabelEx(content(), SZ_NumberChangeCommain64(target_.total_hp), at + kHpNumberInBar,
                  kHpNumber);
}

// True tells the caller that the press landed on an enemy. A touch on the enemy already shown
// therefore returns true as well; it only skips rebuilding the card.
bool TacticsWindow::_TouchEnemies() {
  if (target_.heroes.empty() || !PolledTouch().TouchPress()) return false;
  const Point touch = PolledTouch().TouchPos();
  for (int index = 0; index < target_.GetHeroMax(); ++index) {
    const Point at = frame().corner() + kEnemyColumn + Point(0, kEnemyRowPitch * index);
    if (!Rect(at, kEnemyRow).Contains(touch)) continue;
    if (index == shown_enemy_) return true;
    shown_enemy_ = index;
    _CreateBigCard();
    return true;
  }
  return false;
}

// ---- The tactics ----

void TacticsWindow::CreateTactics() {
  // Without tactics the labels are not made, and SelectTactics takes a missing price_ as the sign
  // of that. Otherwise the labels are made empty and the icons built, and the selection comes last
  // because it fills the former and marks the latter.
  const std::vector<MsgTactic>* tactics = _Tactics();
  if (!tactics || tactics->empty()) return;
  price_ = _CreateText({}, kPriceAt, kInfo);
  tactic_name_ = _CreateText({}, kTacticNameAt, kTacticName);
  tactic_desc_ = _CreateText({}, kTacticDescAt, kTacticText);
  tactic_effect_ = _CreateText({}, kTacticEffectAt, kTacticEffect);
  CreateTacticsIcon();
  SelectTactics(0);
}

void TacticsWindow::CreateTacticsIcon() {
  const std::vector<MsgTactic>* tactics = _Tactics();
  if (tactics && tactic_row_) tactic_row_->Build(*tactics);
}

void TacticsWindow::SelectTactics(int index) {
  // Set before the lookup, because _SelectedTactic takes no index. It is kept even when the checks
  // below end the method early.
  tactic_ = index;
  const MsgTactic* selected = _SelectedTactic();
  if (!selected || !price_) return;
  const MsgTactic& tactic = *selected;
  // A tactic that needs no booster shows as free and hides the buy button, whatever its need_rune
  // says.
  const bool free = !NeedsBooster(tactic);
  price_->SetText(free
                      ? XeLocalizedString("FREE")
                      : SZ_NumberChangeCommain(tactic.need_rune) + " " + XeLocalizedString("RUNE"));
  if (buy_) buy_->SetVisible(!free);
  tactic_name_->SetText(tactic.name);
  tactic_name_->FitRect(kTacticName.fit, 21);
  tactic_desc_->SetText(tactic.desc);
  tactic_desc_->FitRect(kTacticText.fit, 21);
  tactic_effect_->SetText(tactic.effect);
  tactic_effect_->FitRect(kTacticEffect.fit, 21);
  if (tactic_row_) tactic_row_->Select(index);
}

bool TacticsWindow::TouchTactics() {
  const std::optional<int> pressed = tactic_row_ ? tactic_row_->Pressed() : std::nullopt;
  if (pressed) SelectTactics(*pressed);
  // The first tactic is index 0, so the answer is whether there was a press and not the index
  // itself.
  return pressed.has_value();
}
