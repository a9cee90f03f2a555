// The party picker's picture: the enemy above, the player's places below, and the strip of heroes.
#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Hero/HeroBattleSelView.h"
#include "Hero/PartyFace.h"
#include "Hero/PartyStrip.h"
#include "animation/CommonAniFiles.h"
#include "animation/SZ_Math.h"
#include "messages/Constants.h"

using engine::Sprite;

namespace {

// From the frame's top-left corner. A place of the player's is the middle of its card; an
// enemy's the card's top-left corner.
constexpr Point kOwnSlots[kPartySlots] = {
    {226, 490}, {478, 490}, {100, 540}, {352, 540}, {604, 540}};
// Each x is 48 less than the middle of the player's place with the same index, for example 226 -
// 178 and 604 - 556, so opposing slots share a column. Places 0 and 1 form the row nearer the
// player's side.
constexpr Point kEnemySlots[kPartySlots] = {
    {178, 250}, {430, 250}, {52, 200}, {304, 200}, {556, 200}};
// A world boss stands alone in the middle column: of the five x values 52, 178, 304, 430 and 556,
// place 3 has 304.
constexpr int kWorldBossPlace = 3;
constexpr int kCursorShift = 10;

constexpr Point kEnemyHeading{40, 120};
constexpr Point kEnemyTotals{40, 160};
// Its middle, halfway between the marks under the back row's first two places, clear of both.
constexpr Point kOwnHeading{226, 600};
constexpr Point kOwnTotals{40, 634};
// The attack total starts at x 40 and may take 290, up to 330. The hit points start at 340, which
// leaves 10 between them.
constexpr int kTotalsGap = 300;
constexpr int kSortButtonsY = 688;
constexpr int kSortButtonsX[] = {98, 259, 420};
constexpr Point kAttackAt{590, 688};

constexpr int kStripTop = 716;
constexpr Point kInfoCorner{20, 916};

// The window file.
constexpr Frame kEmptyEnemySlot{34, 5};
constexpr Frame kCursor{34, 6};
// The card file.
constexpr Frame kBeats{28, 0};
constexpr Frame kBeaten{28, 1};
constexpr Point kAdvantageAt{65, 160};  // Its middle, on the card: under it, between the two sides.

constexpr TextStyle kHeading{.size = 27, .color = palette::kGold, .fit = {640, 36}};
constexpr TextStyle kTotal{.size = 23, .fit = {290, 32}};
constexpr CaptionStyle kSortCaption{.size = 23};

}  // namespace

// ---- The enemy ----

void HeroBattleSelView::_CreateEnemySide() {
  // A level of 0 and an empty name are left out. Level 12 without a name adds just ": Lv12" to the
  // heading.
  std::string heading = XeLocalizedString("ENEMY_TEAM");
  if (enemy_.level > 0) heading += StringFormat(": Lv%d", enemy_.level);
  if (!enemy_.name.empty()) heading += " " + enemy_.name;
  _CreateText(heading, kEnemyHeading, kHeading);
  const auto total = [&](std::int64_t value) {
    return show_enemy_values_ ? SZ_NumberChangeCommain64(value) : std::string("?");
  };
  _CreateText(XeLocalizedString("ALL_ATK") + " " + total(enemy_.total_attack), kEnemyTotals,
              kTotal);
  _CreateText(XeLocalizedString("ALL_HP") + " " + total(enemy_.total_hp),
              kEnemyTotals + Point(kTotalsGap, 0), kTotal);

  // The boss is the enemy's slot 0 but is drawn at kWorldBossPlace, and the loop ends before slot
  // 1, so no empty frames are drawn around it.
  const bool boss = kind_ == BATTLE_VIEW_WORLD_BOSS;
  for (int slot = 0; slot < kPartySlots; ++slot) {
    const int place = boss ? kWorldBossPlace : slot;
    if (boss && slot > 0) break;
    const Point corner = frame().corner() + kEnemySlots[place];
    const HeroModel* foe = enemy_.GetHeroSlotId(slot);
    if (!foe) {
      LayerAddSprite(content(), window_file(), kEmptyEnemySlot, corner, {.z = 2});
      continue;
    }
    LayerAddSprite(content(), CreatePartyFace(*foe), corner, 2);
  }
}

// ---- The player's side ----

void HeroBattleSelView::_CreateOwnSide() {
  _CreateText(XeLocalizedString("MY_TEAM"), kOwnHeading,
              kHeading.Fitted({150, 36}).Aligned(Align::Center));
  // Both totals start empty and are kept as pointers, because SetBattleInfo rewrites them after
  // each change of the line-up.
  own_attack_ = _CreateText({}, kOwnTotals, kTotal);
  own_hp_ = _CreateText({}, kOwnTotals + Point(kTotalsGap, 0), kTotal);
  // A z of 25 keeps the cursor above the placed cards, which are at 20. Its real position comes
  // with the first MoveCursor.
  cursor_sprite_ = LayerAddSprite(content(), window_file(), kCursor, {}, {.z = 25});
}

void HeroBattleSelView::_CreateButtons() {
  const int y = frame_top() + kSortButtonsY;
  // Side by side, a small button's width apart, left of the attack button.
  sort_attack_ = MakeButton(content(), {kSortButtonsX[0], y}, XeLocalizedString("ATK"),
                            window_frames::kSmallButton, kSortCaption);
  sort_hp_ = MakeButton(content(), {kSortButtonsX[1], y}, XeLocalizedString("HP"),
                        window_frames::kSmallButton, kSortCaption);
  recommend_ = MakeButton(content(), {kSortButtonsX[2], y}, XeLocalizedString("AUTO_SORT"),
                          window_frames::kSmallButton, kSortCaption);
  attack_ = MakeButton(content(), frame().corner() + kAttackAt, XeLocalizedString("ATTACK"),
                       window_frames::kMediumButton);
  attack_->SetTutorialId(TriggerOBJId::BATTLE_FORMATION_ATK_BTN);
  // Hidden until SetBattleInfo counts at least one placed hero, so that an empty party cannot be
  // sent.
  attack_->SetVisible(false);
}

// Redraws one place from what places_ holds now, so places_ must be changed first. The old card
// goes before the test for a hero, which is how an empty place ends up without a picture.
void HeroBattleSelView::CreateSetCard(int slot, bool entering) {
  const HeroModel* hero = places_.slots()[slot];
  slot_cards_[slot].reset();
  if (!hero) return;
  const Point middle = frame().corner() + kOwnSlots[slot];
  auto face = CreatePartyFace(*hero);
  // Each place is compared with the enemy opposite, but against a world boss with slot 0. The hero
  // at place 3 thus meets enemy slot 3 in a normal battle and slot 0 in a boss battle.
  const int against = kind_ == BATTLE_VIEW_WORLD_BOSS ? 0 : slot;
  if (const HeroModel* foe = enemy_.GetHeroSlotId(against)) {
    const int advantage = UnitAdvantage(UnitTypeOf(*hero), UnitTypeOf(*foe));
    // A positive result marks the hero as the stronger unit type, a negative one as the weaker,
    // and zero draws no mark. An empty enemy slot draws none either.
    if (advantage != 0) {
      SpriteAddSprite(face.get(), GetAniFile(AniFile::CardCommon), advantage > 0 ? kBeats : kBeaten,
                      kAdvantageAt, {.z = 4});
    }
  }
  // kOwnSlots gives the middle of a card while the sprite is set by its corner, hence the half
  // size taken off both ways.
  LayerAddSprite(content(), face, middle - Point(kPartyFaceSize / 2, kPartyFaceSize / 2), 20);
  slot_cards_[slot] = face;
  if (entering) PlayPartyFaceEntry(*face, *hero);
}

void HeroBattleSelView::MoveCursor(int slot) {
  // An index outside the places is ignored and the cursor stays put, which also guards the lookup
  // in kOwnSlots.
  if (slot < 0 || slot >= kPartySlots) return;
  places_.SetCursor(slot);
  const Point middle = frame().corner() + kOwnSlots[slot] + Point(kCursorShift, 0);
  if (cursor_sprite_) cursor_sprite_->SetPosition(ToEngine(middle));
}

void HeroBattleSelView::SetBattleInfo() {
  const PartyTotals totals = TotalsOf(places_.slots());
  own_attack_->SetText(PartyAttackText(totals));
  own_hp_->SetText(PartyHpText(totals));
  attack_->SetVisible(totals.placed > 0);
}

// ---- The strip of candidates ----

// Built once the candidates are known.
void HeroBattleSelView::_CreateStrip() {
  const bool boss = kind_ == BATTLE_VIEW_WORLD_BOSS;
  // For a boss the enemy span shrinks to the one corner where it is drawn, so index 0 of the span
  // matches enemy slot 0. The spans refer to constant arrays and stay valid as long as the strip
  // needs them.
  const PartyStrip::Layout layout{
      .band_top = kStripTop,
      .places = kOwnSlots,
      .enemies = boss ? std::span(kEnemySlots).subspan(kWorldBossPlace, 1)
                      : std::span<const Point>(kEnemySlots)};
  // PartyStrip::Owner is a private base, so the conversion has to be made here: make_unique could
  // not do it from outside the class.
  strip_ = std::make_unique<PartyStrip>(content(), frame(), layout, candidates_, places_.slots(),
                                        static_cast<PartyStrip::Owner&>(*this));
}

// Why a hero cannot join, or else its level.
void HeroBattleSelView::WriteUnderCard(engine::Sprite& holder, Point under,
                                       const HeroModel& hero) const {
  // In party mode a lock is not given as a reason, because the party's heroes count as free.
  WriteHeroStanding(holder, under, hero, !party_mode() && hero.is_locked);
}

// The same test as in SelectCard, so tapping and carrying refuse the same heroes.
bool HeroBattleSelView::MayCarry(const HeroModel& hero) const {
  return CanFight(hero, party_mode());
}

void HeroBattleSelView::_UpdateFocus() {
  // The panel is replaced only when the strip reports an index.
  if (const auto focused = strip_->Update()) _ShowInfo(*focused);
}

void HeroBattleSelView::_ShowInfo(int index) {
  // The index counts in candidates_ in their present order and is not checked here.
  auto panel = CreatePartyInfo(*candidates_[index]);
  LayerAddSprite(content(), panel, frame().corner() + kInfoCorner, 6);
  info_ = panel;
}
