/*
 * Builds the scrolling cards, finds the one in focus and turns a finger's movements into calls on
 * the owner. Build sets up the view and the first cards; Update, run each frame, adds those still
 * missing and scales the cards by their place. PollTouch reads at most one gesture a frame and
 * plays it on the owner. The entries of cards_ match those of heroes_ by index, null where a card
 * is not built yet, so Build has to run again when the list changes. The record in touch_ lives
 * from a press to its release, or until EndTouch gives it up.
 */
#include "Hero/PartyStrip.h"

#include <algorithm>
#include <cmath>

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Util/LevelText.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "animation/CommonAniFiles.h"
#include "animation/GameCtrl.h"
#include "animation/SpriteFunctions.h"
#include "messages/Constants.h"

namespace {

constexpr int kCardPitch = 125;
constexpr int kCardX = 82;  // A card's middle in its cell, which starts at the band's left.
// 125 / 2 is 62 in whole numbers, so the shift is 20.
constexpr int kCardShift = kCardX - kCardPitch / 2;  // So much right of the cell's middle.
constexpr int kCardBox = 125;
constexpr int kCardBoxLeft = 40;  // A card's touch box, from its cell's left.
constexpr int kPlaceBox = 125;
constexpr int kPlaceBoxShift = 54;  // The box's corner from the place's middle.
constexpr int kCardsAFrame = 6;     // A screenful.
constexpr int kCardFootY = 134;     // Low enough for the card in focus to grow.
constexpr int kCardTag = 1;

// The card file.
constexpr Frame kBadge{15, 0};
constexpr Frame kLentBadge{15, 2};
constexpr Frame kCheck{20, 0};
constexpr Frame kBigCheck{20, 1};
constexpr int kCheckTag = 3001;
constexpr Point kCheckAt{-76,
                         -138};  // On the card, from its foot: it grows with the card in focus.
constexpr Point kBigCheckAt{kCardX + 34, kCardFootY - 84};
constexpr engine::Color kLentTint{0, 71, 202};
constexpr int kLentAlpha = 170;
constexpr float kBigCheckScale = 0.5f;
constexpr float kBigCheckGrowth = 3.0f;
constexpr float kBigCheckTime = 0.2f;
constexpr int kBigCheckOnCardZ = 50;  // Over the card's own parts.
constexpr int kStatusRow = 13;
constexpr TextStyle kLevel{.size = 25, .align = Align::Center};
constexpr TextStyle kUnder{.size = 21, .align = Align::Center, .fit = {120, 36}};
constexpr TextStyle kAgonyUnder{
    .size = 25, .color = {255, 0, 255}, .align = Align::Center, .fit = {120, 36}};

// A press longer than this many frames is held; one let go after more than kLongTapFrames asks
// for the hero's page instead of taking the hero out.
constexpr int kHoldFrames = 8;
// A still press on a hero's place opens the page by itself on frame 9. A release therefore counts
// as long on frame 8, or later when the finger has strayed more than kTapDistance across.
constexpr int kLongTapFrames = 7;
constexpr int kTapDistance = 4;      // Across, for a place or an enemy.
constexpr int kStillDistance = 9;    // For a card of the strip.
constexpr int kStripTolerance = 10;  // How far the strip may have scrolled under a tap.

constexpr float kCardScale = 0.7f;
constexpr float kFocusReach = 50;
constexpr float kFocusGrowth = 0.005f;

}  // namespace

PartyStrip::PartyStrip(engine::Node* layer, Rect frame, Layout layout,
                       const std::vector<HeroModel*>& heroes, const PartySlots& slots, Owner& owner)
    : layer_(layer),
      frame_(frame),
      layout_(layout),
      heroes_(heroes),
      slots_(slots),
      owner_(owner) {}

PartyStrip::~PartyStrip() = default;

void PartyStrip::Build() {
  const int count = static_cast<int>(heroes_.size());
  const Rect view = _Band();
  // Read before the view is replaced below, so that the new one can be put back to the same scroll
  // position.
  const float offset = view_ ? view_->GetOffset().x : 0;
  cards_.clear();
  view_ =
      std::make_unique<ScrollViewEx>(layer_, 5, ScrollBars{.vertical = false, .horizontal = true});
  view_->SetScrollSpeeds(kListScrollSpeeds);
  // Ten heroes take 10 * 125 + 2 * 20 = 1290 points, or the view's width if that is more; with
  // `run_on` the second part is its value and there is no minimum.
  const int width = layout_.run_on ? count * kCardPitch + *layout_.run_on
                                   : std::max(count * kCardPitch + 2 * kCardShift, view.width);
  view_->SetSize(width, kScreenWidth - view.width, view.height, ScreenHeight() - view.height);
  view_->ScrollViewInitSizeW(view);
  if (offset != 0) view_->SetContentOffset(static_cast<int>(-offset), 0);
  cards_.resize(count);
  // An empty focus equals no index, so the next Update reports the card in focus even if it is the
  // same one as before.
  focused_.reset();
  _BuildInView();
}

void PartyStrip::Rebuild(const HeroModel& hero, bool placed) {
  // A hero who is not in the list gives the list's size as index, which the bound below turns
  // away.
  const auto index = std::ranges::find(heroes_, &hero) - heroes_.begin();
  if (index < std::ssize(cards_) && cards_[index]) _Build(static_cast<int>(index), placed);
}

int PartyStrip::built() const {
  return static_cast<int>(std::ranges::count_if(cards_, [](const auto& card) { return !!card; }));
}

namespace {

// Where a point of a card's holder lies on the card, which is scaled there but not turned.
engine::Vec2 OnCard(const engine::Node& card, engine::Vec2 in_holder) {
  // The card's images of (0, 0) and (1, 1) give its shift and its scale on each axis, which are
  // then undone. With the origin at (10, 20) and a scale of 0.7, the holder's (80, 90) is the
  // card's (100, 100).
  const engine::Vec2 origin = card.ToParent({0, 0});
  const engine::Vec2 unit = card.ToParent({1, 1}) - origin;
  return {(in_holder.x - origin.x) / unit.x, (in_holder.y - origin.y) / unit.y};
}

}  // namespace

// Whether the card gets check marks is read from slots_, and `placed` only animates the large one.
// The picker must therefore change its places before it calls Rebuild.
void PartyStrip::_Build(int index, bool placed) {
  const HeroModel& hero = *heroes_[index];
  const auto holder = engine::MakeRef<engine::Sprite>();
  view_->AddSprite(holder, {kCardPitch * index, 0}, 1, index);
  cards_[index] = holder;
  engine::RefPtr<engine::Sprite> card =
      CreateBattleHeroCard(&hero, {kCardX, -kCardFootY}, Coords::Engine, kCardScale);
  if (card) {
    card->SetTag(kCardTag);
    holder->AddChild(card, 1);
  }
  AniFileData* file = GetAniFile(AniFile::CardCommon);
  owner_.WriteUnderCard(*holder, {kCardX, kCardFootY + 20}, hero);
  // A supporter has a badge of its own.
  const bool lent = IsLent(hero);
  engine::Sprite* badge =
      SpriteAddSprite(holder.get(), file, lent ? kLentBadge : kBadge, {kCardShift, kCardFootY - 8});
  if (lent) {
    SpriteChangeColor(badge, kLentTint);
    SpriteChangeAlpha(badge, kLentAlpha);
  }
  if (std::ranges::count(slots_, &hero) == 0) return;
  if (engine::Sprite* check = SpriteAddSprite(card.get(), file, kCheck, kCheckAt, {.z = 4})) {
    check->SetTag(kCheckTag);
  }
  engine::Sprite* big = SpriteAddSprite(holder.get(), file, kBigCheck, kBigCheckAt,
                                        {.z = 5, .scale = kBigCheckScale});
  if (!big || !card) return;
  // The large check is a part of the card, so that it grows with the card in focus and stays
  // beside its stars instead of falling over them.
  const engine::Vec2 at = OnCard(*card, big->GetPosition());
  // Holds the sprite through the move: between leaving the holder and joining the card no parent
  // keeps it alive.
  const engine::RefPtr<engine::Sprite> check(big);
  big->RemoveFromParent(engine::Cleanup::No);
  card->AddChild(check, kBigCheckOnCardZ);
  big->SetPosition(at);
  // The card scales its children by 0.7, so 0.5 / 0.7, about 0.71, shows the check at 0.5 again.
  big->SetScale(kBigCheckScale / kCardScale);
  if (!placed) return;
  SpriteSetScaleTo(big, kBigCheckGrowth * kBigCheckScale / kCardScale, kBigCheckScale / kCardScale,
                   {.duration = kBigCheckTime});
  SpriteChangeAlpha(big, 1);
  SpriteChangeAlphaTo(big, 255, {.duration = kBigCheckTime});
}

// The offset falls as the strip scrolls, so card 3 stands at the left edge at -375. At -300, card
// 2 is 50 points away and card 3 is 75, so card 2 has the focus. A tie keeps the lower index, and
// a card not built yet can have the focus too.
std::optional<int> PartyStrip::Update() {
  if (!view_ || cards_.empty()) return std::nullopt;
  // Comes before the scaling, so that a card built in this frame gets its size in the same frame.
  _BuildInView();
  const float offset = view_->GetOffset().x;
  int nearest = 0;
  for (int index = 0; index < std::ssize(cards_); ++index) {
    const float distance = std::abs(kCardPitch * index + offset);
    if (distance < std::abs(kCardPitch * nearest + offset)) nearest = index;
    engine::Node* card = cards_[index] ? cards_[index]->GetChildByTag(kCardTag) : nullptr;
    if (!card) continue;
    // The growth is linear within 50 points of the edge: at 50 the scale is 0.7, at 20 it is 0.85
    // and at 0 it is 0.95.
    card->SetScale(kCardScale +
                   (distance < kFocusReach ? (kFocusReach - distance) * kFocusGrowth : 0.0f));
  }
  if (focused_ == nearest) return std::nullopt;
  focused_ = nearest;
  return nearest;
}

// The cards in view and a screenful beyond, a screenful a frame; or all of them.
void PartyStrip::_BuildInView() {
  const int count = static_cast<int>(cards_.size());
  if (count == 0) return;
  if (layout_.builds_all_at_once) {
    for (int index = 0; index < count; ++index) {
      if (!cards_[index]) _Build(index);
    }
    return;
  }
  // An offset of -300 starts at card 2, so cards 2 to 13 are looked at and up to 6 missing ones
  // built; later calls do the rest. The clamp keeps the index valid when the strip is pulled past
  // either end.
  const int first = std::clamp(static_cast<int>(-view_->GetOffset().x / kCardPitch), 0, count - 1);
  int built = 0;
  for (int index = first; index < std::min(count, first + 2 * kCardsAFrame); ++index) {
    if (cards_[index]) continue;
    _Build(index);
    if (++built == kCardsAFrame) return;
  }
}

// ---- Touches ----

void PartyStrip::PollTouch() {
  using enum Gesture::Kind;
  if (!view_) return;  // Not built yet.
  const auto gesture = _PollGesture();
  if (!gesture) return;
  // Only HeldPlace and TappedPlace use this; a TappedCard leaves `place` at its default of 0.
  HeroModel* placed = slots_[gesture->place];
  switch (gesture->kind) {
    case OverPlace: return owner_.MoveCursor(gesture->place);
    case HeldPlace:
      owner_.MoveCursor(gesture->place);
      if (!placed) return;
      // Given up before the page opens, or the finger's release would be read as a tap and take
      // the hero out. Over an empty place the touch goes on.
      EndTouch();
      return owner_.OpenPlaced(*placed);
    case TouchedEnemy:
      // While no page opens the touch stays alive, and the same gesture comes again each frame
      // that the finger rests there.
      if (owner_.OpenEnemy(gesture->place)) EndTouch();
      return;
    case TappedCard: return owner_.SelectCard(gesture->card, true);
    // The cursor moves first, because SelectCard puts a dropped hero where the cursor is.
    case Dropped: owner_.MoveCursor(gesture->place); return owner_.SelectCard(gesture->card, false);
    case TappedPlace:
      // A tap takes the hero out; a longer one opens its page.
      owner_.MoveCursor(gesture->place);
      PlayEffectSound(EFFECT_SOUND_TYPE::Click);
      if (!placed) return;
      return gesture->held ? owner_.OpenPlaced(*placed) : owner_.RemoveFromSlot(gesture->place);
  }
}

// A press records what lay under the finger, and later frames are judged against that record.
// Without one, as after EndTouch, movement and release are ignored until the next press.
std::optional<PartyStrip::Gesture> PartyStrip::_PollGesture() {
  const GameCtrl& touch = PolledTouch();
  const Point at = touch.TouchPos();
  if (touch.TouchPress()) {
    touch_ = Touch{.start = at,
                   .strip_start = view_->GetOffset().x,
                   .card = _CardAt(at),
                   .place = _PlaceAt(at),
                   .enemy = _EnemyAt(at)};
  }
  if (!touch_) return std::nullopt;
  if (touch.TouchRelease()) return _OnRelease(at);
  // Neither released nor down: the touch was lost, so a carried card goes without being placed.
  if (!touch.TouchOn()) {
    EndTouch();
    return std::nullopt;
  }
  return _PollHeld(at);
}

// The order of the tests decides: a place under the finger wins over an enemy, and an enemy over
// lifting a card from the strip.
std::optional<PartyStrip::Gesture> PartyStrip::_PollHeld(Point at) {
  using enum Gesture::Kind;
  Touch& touch = *touch_;
  ++touch.frames;
  if (touch.dragging && carried_) carried_->SetPosition(ToEngine(at));
  // Only the distance across counts here; a finger may move up or down and still be still.
  const bool across_still = std::abs(at.x - touch.start.x) <= kTapDistance;
  if (const auto place = _PlaceAt(at)) {
    if (!touch.dragging && touch.frames > kHoldFrames && across_still && touch.place == place) {
      return Gesture{.kind = HeldPlace, .place = *place};
    }
    // Returned for a dragged card as well as a bare finger, so the cursor follows both from place
    // to place.
    return Gesture{.kind = OverPlace, .place = *place};
  }
  if (touch.dragging) return std::nullopt;
  if (const auto enemy = _EnemyAt(at); enemy && across_still) {
    return Gesture{.kind = TouchedEnemy, .place = *enemy};
  }
  if (touch.card && touch.frames > kHoldFrames && _StripStill(touch, at)) {
    const HeroModel& hero = *heroes_[*touch.card];
    if (!owner_.MayCarry(hero)) {
      // Also keeps the owner from being asked again each frame, and the release from counting as a
      // tap on this card.
      touch.card.reset();  // This hero stays where it is.
      return std::nullopt;
    }
    touch.dragging = true;
    // Keeps the strip from scrolling under the carried card. _EndDrag turns touches on again, so
    // each way out of a drag has to pass through it.
    view_->SetTouchEnabled(false);
    if (auto card = CreateBattleHeroCard(&hero, at)) carried_ = layer_->AddChild(card, 100);
  }
  return std::nullopt;
}

std::optional<PartyStrip::Gesture> PartyStrip::_OnRelease(Point at) {
  using enum Gesture::Kind;
  // Taken out first, so the touch is over whichever way this returns, while the copy still tells
  // how it began.
  const Touch touch = *std::exchange(touch_, std::nullopt);
  const auto place = _PlaceAt(at);
  if (touch.dragging) {
    _EndDrag();
    if (!place) return std::nullopt;
    // The card is known here: a drag starts only from a touch that has one, and nothing clears it
    // afterwards.
    return Gesture{.kind = Dropped, .place = *place, .card = *touch.card};
  }
  if (touch.card && _StripStill(touch, at) && _CardAt(at) == touch.card) {
    return Gesture{.kind = TappedCard, .card = *touch.card};
  }
  // The first test matters: outside the places both values are empty and would compare equal.
  if (place && place == touch.place) {
    return Gesture{.kind = TappedPlace, .place = *place, .held = touch.frames > kLongTapFrames};
  }
  return std::nullopt;
}

void PartyStrip::EndTouch() {
  // The drag has to end before the record goes, as the record is what tells that there is one.
  if (touch_ && touch_->dragging) _EndDrag();
  touch_.reset();
}

void PartyStrip::_EndDrag() {
  carried_.reset();
  view_->SetTouchEnabled(true);
}

bool PartyStrip::_StripStill(const Touch& touch, Point at) const {
  return std::abs(view_->GetOffset().x - touch.strip_start) <= kStripTolerance &&
         std::abs(at.x - touch.start.x) <= kStillDistance &&
         std::abs(at.y - touch.start.y) <= kStillDistance;
}

// ---- Where a finger is ----

Rect PartyStrip::_Band() const {
  return {frame_.x + layout_.band_left, frame_.y + layout_.band_top,
          layout_.band_width.value_or(kScreenWidth - 2 * layout_.band_left), layout_.band_height};
}

std::optional<int> PartyStrip::_CardAt(Point at) const {
  const Rect band = _Band();
  const int left = band.x;
  const int top = band.y + layout_.card_box_drop;
  if (at.x < left || at.x >= band.x + band.width || at.y < top || at.y >= top + kCardBox) {
    return std::nullopt;
  }
  // With the band's left at 30 and an offset of -250, a touch at 100 gives 100 - 30 - 40 + 250 =
  // 280, which is card 2. Rounding down, where a cast would round toward zero, makes the 40 points
  // before the first box -1 and not card 0.
  const float into = at.x - left - kCardBoxLeft - view_->GetOffset().x;
  const int index = static_cast<int>(std::floor(into / kCardPitch));
  if (index < 0 || index >= std::ssize(cards_)) return std::nullopt;
  return index;
}

Rect PartyPlaceBox(Point middle) {
  // The box reaches 54 points left of and above the middle, and 71 right of and below it.
  return {middle - Point(kPlaceBoxShift, kPlaceBoxShift), Size(kPlaceBox, kPlaceBox)};
}

std::optional<int> PartyStrip::_PlaceAt(Point at) const {
  for (int place = 0; place < kPartySlots; ++place) {
    if (PartyPlaceBox(frame_.corner() + layout_.places[place]).Contains(at)) return place;
  }
  return std::nullopt;
}

std::optional<int> PartyStrip::_EnemyAt(Point at) const {
  for (int enemy = 0; enemy < std::ssize(layout_.enemies); ++enemy) {
    // An enemy's point is already the box's corner, so it takes no shift as a place's does.
    const Rect box(frame_.corner() + layout_.enemies[enemy], {kPlaceBox, kPlaceBox});
    if (box.Contains(at)) return enemy;
  }
  return std::nullopt;
}

// The first state that holds is the one written: busy, then injury, agony and no troops. The level
// shows only when none of them applies, and without a status picture.
void WriteHeroStanding(engine::Sprite& holder, Point under, const HeroModel& hero, bool busy) {
  const auto status = [&](int frame, std::string_view text, TextStyle style) {
    SpriteAddSprite(&holder, GetAniFile(AniFile::CardCommon), {kStatusRow, frame}, under, {.z = 2});
    SpriteAddSvLabeTTF(&holder, text, under - Point(0, 12), style);
  };
  if (busy) {
    const MsgParty* party = Game().GetPartyHero(hero.id);
    const std::string task = Game().GetTaskType(hero.id);
    // Conquest and the map's party win over a task; a task wins over the party's area, which is
    // named only when the task is empty.
    const std::string why = hero.is_ctf_party ? XeLocalizedString("CONQUEST", text_table::kConquest)
                            : hero.is_map_party     ? XeLocalizedString("MAP_PARTY")
                            : party && task.empty() ? XeLocalizedString(party->area_name)
                                                    : XeLocalizedString("TASK_" + task);
    status(1, why, kUnder);
  } else if (hero.status_hero == g_api_constants.HERO_STATUS_INJURY) {
    status(0, XeLocalizedString("HERO_INJURY"), kUnder.Colored(palette::kRed));
  } else if (hero.status_hero == g_api_constants.HERO_STATUS_AGONY) {
    status(2, XeLocalizedString("HERO_AGONY"), kAgonyUnder);
  } else if (hero.unit_count == 0) {
    status(3, XeLocalizedString("UNIT_ZERO"), kUnder);
  } else {
    SpriteAddText(&holder, LevelText(hero.level), under - Point(0, 14), kLevel);
  }
}
