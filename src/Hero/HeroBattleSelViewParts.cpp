// The party picker's picture: the enemy above, the player's places below, and the strip of heroes.
#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Hero/HeroBattleSelView.h"
#include "Hero/HeroDetailView.h"
#include "Hero/PartyFace.h"
#include "animation/CommonAniFiles.h"
#include "animation/SZ_Math.h"
#include "engine/actions/Actions.h"
#include "messages/Constants.h"

using engine::Sprite;

namespace {

// From the frame's top-left corner. A place of the player's is the middle of its card; an
// enemy's the card's top-left corner.
constexpr Point kOwnSlots[kPartySlots] = {
    {226, 490}, {478, 490}, {100, 540}, {352, 540}, {604, 540}};
constexpr Point kEnemySlots[kPartySlots] = {
    {178, 250}, {430, 250}, {52, 200}, {304, 200}, {556, 200}};
constexpr int kWorldBossPlace = 3;
constexpr int kSlotBox = 125;
constexpr int kSlotBoxShift = 54;
constexpr int kCursorShift = 10;

constexpr Point kEnemyHeading{40, 120};
constexpr Point kEnemyTotals{40, 160};
constexpr Point kOwnHeading{40, 600};
constexpr Point kOwnTotals{40, 634};
constexpr int kTotalsGap = 300;
constexpr int kSortButtonsY = 688;
constexpr int kSortButtonsX[] = {98, 259, 420};
constexpr Point kAttackAt{590, 688};

constexpr Rect kStrip{30, 716, 660, 160};
constexpr int kCardPitch = 125;
constexpr int kCardFootY = 104;
constexpr float kCardScale = 0.7f;
constexpr Point kInfoCorner{20, 886};

// The window file.
constexpr Frame kEmptyEnemySlot{34, 5};
constexpr Frame kCursor{34, 6};
// The card file.
constexpr Frame kLentBadge{15, 2};
constexpr Frame kCheck{20, 0};
constexpr Frame kBigCheck{20, 1};
constexpr Frame kBeats{28, 0};
constexpr Frame kBeaten{28, 1};
constexpr int kStatusRow = 13;
constexpr int kCheckTag = 3001;
constexpr int kCardTag = 1;
constexpr engine::Color kLentTint{0, 71, 202};

constexpr Color kNameColor{255, 168, 73};
constexpr Color kAgony{255, 0, 255};
constexpr TextStyle kHeading{.size = 27, .color = palette::kGold, .fit = {640, 36}};
constexpr TextStyle kTotal{.size = 23, .fit = {290, 32}};
constexpr TextStyle kLevel{.size = 25, .align = Align::Center};
constexpr TextStyle kUnder{.size = 21, .align = Align::Center, .fit = {120, 36}};
constexpr TextStyle kInfoName{.size = 25, .color = kNameColor, .fit = {300, 34}};
constexpr TextStyle kInfoValue{.size = 23, .fit = {300, 30}};
constexpr CaptionStyle kSortCaption{.size = 23};

}  // namespace

// ---- The enemy ----

void HeroBattleSelView::_CreateEnemySide() {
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
  _CreateText(XeLocalizedString("MY_TEAM"), kOwnHeading, kHeading);
  own_attack_ = _CreateText({}, kOwnTotals, kTotal);
  own_hp_ = _CreateText({}, kOwnTotals + Point(kTotalsGap, 0), kTotal);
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
  attack_->SetVisible(false);
}

void HeroBattleSelView::_CreateSlotCard(int slot, bool entering) {
  const HeroModel* hero = slots_[slot];
  slot_cards_[slot].reset();
  if (!hero) return;
  const Point middle = frame().corner() + kOwnSlots[slot];
  auto face = CreatePartyFace(*hero);
  const int against = kind_ == BATTLE_VIEW_WORLD_BOSS ? 0 : slot;
  if (const HeroModel* foe = enemy_.GetHeroSlotId(against)) {
    const int advantage = UnitAdvantage(UnitTypeOf(*hero), UnitTypeOf(*foe));
    if (advantage != 0) {
      SpriteAddSprite(face.get(), GetAniFile(AniFile::CardCommon), advantage > 0 ? kBeats : kBeaten,
                      {118, 118}, {.z = 4});
    }
  }
  LayerAddSprite(content(), face, middle - Point(kPartyFaceSize / 2, kPartyFaceSize / 2), 20);
  slot_cards_[slot] = face;
  if (entering)
    SpriteSetScaleTo(face.get(), 1.5f * kPartyFaceScale, kPartyFaceScale, {.duration = 0.15f});
}

void HeroBattleSelView::_MoveCursor(int slot) {
  if (slot < 0 || slot >= kPartySlots) return;
  cursor_ = slot;
  const Point middle = frame().corner() + kOwnSlots[slot] + Point(kCursorShift, 0);
  if (cursor_sprite_) cursor_sprite_->SetPosition(ToEngine(middle));
}

void HeroBattleSelView::_ShowTotals() {
  const PartyTotals totals = TotalsOf(slots_);
  own_attack_->SetText(XeLocalizedString("ALL_ATK") + " " +
                       SZ_NumberChangeCommain64(totals.attack));
  own_hp_->SetText(XeLocalizedString("ALL_HP") + " " + SZ_NumberChangeCommain64(totals.hp));
  attack_->SetVisible(totals.placed > 0);
}

// ---- The strip of candidates ----

void HeroBattleSelView::_CreateStrip() {
  const Rect view = kStrip.Moved(frame().corner());
  const int count = static_cast<int>(candidates_.size());
  const float offset = strip_ ? strip_->GetOffset().x : 0;
  strip_ = std::make_unique<ScrollViewEx>(content(), 5,
                                          ScrollBars{.vertical = false, .horizontal = true});
  strip_->SetScrollSpeeds(kListScrollSpeeds);
  strip_->SetSize(std::max(count * kCardPitch, view.width), kScreenWidth - view.width, view.height,
                  ScreenHeight() - view.height);
  strip_->ScrollViewInitSizeW(view);
  strip_cards_.clear();
  strip_cards_.resize(count);
  for (int index = 0; index < count; ++index) _CreateStripCard(index);
  if (offset != 0) strip_->SetContentOffset(static_cast<int>(-offset), 0);
  focused_ = -1;
}

void HeroBattleSelView::_CreateStripCard(int index) {
  const HeroModel& hero = *candidates_[index];
  const auto holder = engine::MakeRef<Sprite>();
  strip_->AddSprite(holder, {kCardPitch * index, 0}, 1, index);
  strip_cards_[index] = holder;
  const Point foot{kCardPitch / 2, kCardFootY};
  auto card = CreateBattleHeroCard(&hero, {foot.x, -foot.y}, Coords::Engine, kCardScale);
  if (card) {
    card->SetTag(kCardTag);
    holder->AddChild(card, 1);
  }

  const bool free = party_mode() || !hero.is_locked;
  AniFileData* cards = GetAniFile(AniFile::CardCommon);
  const Point under{kCardPitch / 2, kCardFootY + 20};
  const auto status = [&](int frame, std::string_view text, Color color) {
    SpriteAddSprite(holder.get(), cards, {kStatusRow, frame}, under, {.z = 2});
    SpriteAddSvLabeTTF(holder.get(), text, under - Point(0, 12), kUnder.Colored(color));
  };
  if (!free) {
    const MsgParty* party = Game().GetPartyHero(hero.id);
    const std::string task = Game().GetTaskType(hero.id);
    const std::string why = hero.is_ctf_party       ? XeLocalizedString("CONQUEST", "conquest")
                            : hero.is_map_party     ? XeLocalizedString("MAP_PARTY")
                            : party && task.empty() ? XeLocalizedString(party->area_name)
                                                    : XeLocalizedString("TASK_" + task);
    status(1, why, palette::kWhite);
  } else if (hero.status_hero == g_api_constants.HERO_STATUS_INJURY) {
    status(0, XeLocalizedString("HERO_INJURY"), palette::kRed);
  } else if (hero.status_hero == g_api_constants.HERO_STATUS_AGONY) {
    status(2, XeLocalizedString("HERO_AGONY"), kAgony);
  } else if (hero.unit_count == 0) {
    status(3, XeLocalizedString("UNIT_ZERO"), palette::kWhite);
  } else {
    SpriteAddText(holder.get(), LevelText(hero.level), under - Point(0, 14), kLevel);
  }
  const bool lent = !hero.lord_name.empty() && hero.lord_name != Game().lord().name;
  if (lent) {
    Sprite* badge = SpriteAddSprite(holder.get(), cards, kLentBadge, {2, 2}, {.z = 3});
    SpriteChangeColor(badge, kLentTint);
  }
  if (std::ranges::count(slots_, &hero) > 0) {
    SpriteAddSprite(holder.get(), cards, kCheck, {9, 4}, {.z = 4, .scale = 0.7f});
    Sprite* big =
        SpriteAddSprite(holder.get(), cards, kBigCheck, {96, 20}, {.z = 5, .scale = 0.5f});
    if (big) big->SetTag(kCheckTag);
  }
}

// The card nearest to the strip's left end is shown larger, and its hero below.
void HeroBattleSelView::_UpdateFocus() {
  if (!strip_ || candidates_.empty()) return;
  const float offset = strip_->GetOffset().x;
  int nearest = 0;
  for (int index = 0; index < std::ssize(strip_cards_); ++index) {
    const float x = kCardPitch * index + kCardPitch / 2.0f + offset;
    const float distance = std::abs(x - kCardPitch / 2.0f);
    engine::Node* card =
        strip_cards_[index] ? strip_cards_[index]->GetChildByTag(kCardTag) : nullptr;
    if (card) card->SetScale(kCardScale + (distance < 50 ? (50 - distance) * 0.005f : 0));
    if (distance <
        std::abs(kCardPitch * nearest + kCardPitch / 2.0f + offset - kCardPitch / 2.0f)) {
      nearest = index;
    }
  }
  if (nearest != focused_) _ShowInfo(nearest);
}

void HeroBattleSelView::_ShowInfo(int index) {
  focused_ = index;
  const HeroModel& hero = *candidates_[index];
  const auto panel = engine::MakeRef<Sprite>();
  LayerAddSprite(content(), panel, frame().corner() + kInfoCorner, 6);
  info_ = panel;
  SpriteAddSvLabeTTF(panel.get(), hero.name, {0, 0}, kInfoName);
  SpriteAddSvLabeTTF(panel.get(),
                     XeLocalizedString("ATK") + " " + SZ_NumberChangeCommain(hero.atk) + "   " +
                         XeLocalizedString("HP") + " " + SZ_NumberChangeCommain64(hero.hp_64),
                     {0, 38}, kInfoValue);
  SpriteAddSvLabeTTF(panel.get(), StringFormat("%d/%d", hero.unit_count, hero.unit_max), {0, 72},
                     kInfoValue);
  for (const MsgTrait& trait : hero.traits) {
    const int slot = std::atoi(trait.slot_id.c_str());
    if (trait.id.empty() || slot <= 0 || hero.level < trait.unlock_level) continue;
    SpriteAddSprite(panel.get(), CreateSkillIcon(trait.id, {}, 0.4f), {340 + 40 * slot, 20}, 2);
  }
  if (auto unit = CreateUnitIcon(GetUnitData(hero.unit_id))) {
    unit->SetScale(0.3f);
    SpriteAddSprite(panel.get(), unit, {640, 40}, 2);
  }
}

// ---- Where a touch lands ----

std::optional<int> HeroBattleSelView::_StripCardAt(Point at) const {
  const Rect view = kStrip.Moved(frame().corner());
  if (!view.Contains(at)) return std::nullopt;
  const int index = static_cast<int>((at.x - view.x - strip_->GetOffset().x) / kCardPitch);
  if (index < 0 || index >= std::ssize(candidates_)) return std::nullopt;
  return index;
}

std::optional<int> HeroBattleSelView::_SlotAt(Point at) const {
  for (int slot = 0; slot < kPartySlots; ++slot) {
    const Point corner = frame().corner() + kOwnSlots[slot] - Point(kSlotBoxShift, kSlotBoxShift);
    if (Rect(corner, {kSlotBox, kSlotBox}).Contains(at)) return slot;
  }
  return std::nullopt;
}

std::optional<int> HeroBattleSelView::_EnemyAt(Point at) const {
  const bool boss = kind_ == BATTLE_VIEW_WORLD_BOSS;
  for (int slot = 0; slot < (boss ? 1 : kPartySlots); ++slot) {
    const Point corner = frame().corner() + kEnemySlots[boss ? kWorldBossPlace : slot];
    if (Rect(corner, {kSlotBox, kSlotBox}).Contains(at)) return slot;
  }
  return std::nullopt;
}
