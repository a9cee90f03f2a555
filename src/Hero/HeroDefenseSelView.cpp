#include "Hero/HeroDefenseSelView.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Util/LevelText.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "Hero/HeroDetailView.h"
#include "Hero/PartyFace.h"
#include "Network/SvNetAPI.h"
#include "animation/CommonAniFiles.h"
#include "animation/GameCtrl.h"
#include "animation/SZ_Math.h"
#include "engine/actions/Actions.h"
#include "messages/HeroMessages.h"

namespace {

constexpr Frame kWindow{65, 0};
constexpr Frame kClosedSlot{65, 1};
constexpr Frame kCursor{34, 6};
constexpr Frame kEmptySlot{34, 5};
constexpr Frame kStatusBox{13, 3};  // Of the card file.
constexpr Frame kBadge{15, 0};
constexpr Frame kCheck{20, 0};

// From the frame's top-left corner: the middle of each place.
constexpr Point kSlots[kPartySlots] = {{226, 295}, {478, 295}, {100, 245}, {352, 245}, {604, 245}};
constexpr int kSlotBox = 125;
constexpr int kSlotBoxShift = 54;
constexpr Rect kStrip{30, 476, 660, 160};
constexpr int kCardPitch = 125;
constexpr int kCardFootY = 104;
constexpr float kCardScale = 0.7f;
constexpr int kSortY = 128;
// The sort buttons' middles, a small button's width and a gap apart.
constexpr int kSortButtonsX[] = {250, 420};
constexpr Point kHeading{40, 168};
constexpr Point kEffect{40, 392};
constexpr Point kTotals{40, 428};
constexpr int kHoldFrames = 7;  // On a place: its hero's page.
constexpr int kDragFrames = 8;  // On a strip card: it is picked up.
constexpr int kStillDistance = 9;
constexpr float kHideDelay = 0.3f;
constexpr float kReturnDelay = 0.2f;
constexpr int kHideAction = 2;
constexpr int kSeriousLevel = 10;  // Heroes below it are listed last.

constexpr TextStyle kText{.size = 23, .fit = {300, 32}};
constexpr TextStyle kUnder{.size = 21, .align = Align::Center, .fit = {124, 34}};
constexpr TextStyle kLevel{.size = 25, .align = Align::Center};
constexpr CaptionStyle kSortCaption{.size = 23};

}  // namespace

HeroDefenseSelView::HeroDefenseSelView(engine::Node* parent, std::vector<HeroSlot>* slots,
                                       int usable_slots, int defence_bonus, int z)
    : caller_slots_(slots),
      usable_slots_(usable_slots),
      defence_bonus_(defence_bonus),
      min_level_(Game().setting().defend_hero_need_lv) {
  Init(parent, kWindow, z);
  // Only the exit button and the back key leave: taps outside the frame are the player's own.
  DeleteOutsideBtn(true);
  DeleteOutsideBtn(false);
  Game().handover.selected_hero_ids.clear();
  CreateTitle(XeLocalizedString("DEFENSE_HERO_CHANGE"));
  for (HeroModel& hero : Game().heroes()) candidates_.push_back(&hero);
  // A place out of range, or a hero who has gone, is left empty.
  for (const HeroSlot& place : *caller_slots_) {
    if (place.slot < 0 || place.slot >= kPartySlots) continue;
    if (HeroModel* hero = Game().GetHero(place.hero_id)) slots_[place.slot] = hero;
  }
  const int y = frame_top() + kSortY;
  _CreateText(XeLocalizedString("SORT"), {40, kSortY}, kText);
  sort_attack_ = MakeButton(content(), {kSortButtonsX[0], y}, XeLocalizedString("ATK"),
                            window_frames::kSmallButton, kSortCaption);
  sort_hp_ = MakeButton(content(), {kSortButtonsX[1], y}, XeLocalizedString("HP"),
                        window_frames::kSmallButton, kSortCaption);
  _CreateText(XeLocalizedString("HERO_SEL"), kHeading, kText);
  counter_ = _CreateText({}, kHeading + Point(520, 0), kText);
  _CreateText(
      XeLocalizedString("HERO") + " " + LevelText(min_level_) + " " + XeLocalizedString("NEED"),
      kHeading + Point(260, 0), kText.Colored(palette::kAmber).Fitted({240, 32}));
  _CreateText(XeLocalizedString("DEFENSE_EFFECT") + StringFormat("%d%%", defence_bonus_), kEffect,
              kText);
  for (int slot = 0; slot < kPartySlots; ++slot) {
    _CreateText(std::to_string(slot + 1), kSlots[slot] + Point(-6, 50), kText);
  }
  cursor_sprite_ = LayerAddSprite(content(), window_file(), kCursor, {}, {.z = 25});
  ok_ = MakeButton(content(), ButtonSpot(), XeLocalizedString("OK"), window_frames::kButton,
                   {.size = 27});
  _Sort(false);
  _MoveCursor(0);
  _ShowSlots();
  OpenWindow();
}

HeroDefenseSelView::~HeroDefenseSelView() = default;

int HeroDefenseSelView::max_count() const {
  return std::min<int>(usable_slots_, candidates_.size());
}

// Level first, then, among those of level 10 or more, attack or hit points.
void HeroDefenseSelView::_Sort(bool by_hp) {
  std::ranges::sort(candidates_, std::greater<>(), &HeroModel::level);
  const auto serious = std::ranges::count_if(
      candidates_, [](const HeroModel* hero) { return hero->level >= kSeriousLevel; });
  std::sort(candidates_.begin(), candidates_.begin() + serious,
            [by_hp](const HeroModel* a, const HeroModel* b) {
              return by_hp ? a->hp_64 > b->hp_64 : a->atk > b->atk;
            });
  _CreateStrip();
}

// ---- The picture ----

void HeroDefenseSelView::_CreateStrip() {
  const Rect view = kStrip.Moved(frame().corner());
  const int count = static_cast<int>(candidates_.size());
  strip_ = std::make_unique<ScrollViewEx>(content(), 5,
                                          ScrollBars{.vertical = false, .horizontal = true});
  strip_->SetScrollSpeeds(kListScrollSpeeds);
  strip_->SetSize(std::max(count * kCardPitch, view.width), kScreenWidth - view.width, view.height,
                  ScreenHeight() - view.height);
  strip_->ScrollViewInitSizeW(view);
  strip_cards_.clear();
  strip_cards_.resize(count);
  for (int index = 0; index < count; ++index) _CreateStripCard(index);
}

void HeroDefenseSelView::_CreateStripCard(int index) {
  const HeroModel& hero = *candidates_[index];
  const auto holder = engine::MakeRef<engine::Sprite>();
  strip_->AddSprite(holder, {kCardPitch * index, 0}, 1, index);
  strip_cards_[index] = holder;
  if (auto card =
          CreateBattleHeroCard(&hero, {kCardPitch / 2, -kCardFootY}, Coords::Engine, kCardScale)) {
    holder->AddChild(card, 1);
  }
  AniFileData* cards = GetAniFile(AniFile::CardCommon);
  const Point under{kCardPitch / 2, kCardFootY + 20};
  if (hero.level < min_level_) {
    SpriteAddSprite(holder.get(), cards, kStatusBox, under, {.z = 2});
    SpriteAddSvLabeTTF(holder.get(), XeLocalizedString("LEVEL_LACK"), under - Point(0, 12), kUnder);
  } else {
    SpriteAddText(holder.get(), LevelText(hero.level), under - Point(0, 14), kLevel);
  }
  SpriteAddSprite(holder.get(), cards, kBadge, {0, kCardFootY - 8}, {.z = 0});
  if (std::ranges::count(slots_, &hero) > 0) {
    SpriteAddSprite(holder.get(), cards, kCheck, {9, 4}, {.z = 4, .scale = 0.7f});
  }
}

void HeroDefenseSelView::_ShowSlots() {
  for (int slot = 0; slot < kPartySlots; ++slot) {
    slot_cards_[slot].reset();
    const Point corner =
        frame().corner() + kSlots[slot] - Point(kPartyFaceSize / 2, kPartyFaceSize / 2);
    if (const HeroModel* hero = slots_[slot]) {
      auto face = CreatePartyFace(*hero);
      LayerAddSprite(content(), face, corner, 20);
      slot_cards_[slot] = face;
    } else {
      slot_cards_[slot] = LayerAddSprite(content(), window_file(), kEmptySlot, corner, {.z = 19});
    }
  }
  _ShowTotals();
}

// A full party closes the places left, until the next change.
void HeroDefenseSelView::_ShowTotals() {
  const PartyTotals totals = TotalsOf(slots_);
  totals_ = content()->AddChild(engine::MakeRef<engine::Node>(), 6);
  CreateSvLabelEx(totals_.get(),
                  XeLocalizedString("ALL_ATK") + " " + SZ_NumberChangeCommain64(totals.attack),
                  frame().corner() + kTotals, kText);
  CreateSvLabelEx(totals_.get(),
                  XeLocalizedString("ALL_HP") + " " + SZ_NumberChangeCommain64(totals.hp),
                  frame().corner() + kTotals + Point(320, 0), kText);
  counter_->SetText(StringFormat("%d/%d", totals.placed, max_count()));
  if (totals.placed < max_count()) return;
  for (int slot = 0; slot < kPartySlots; ++slot) {
    if (slots_[slot]) continue;
    LayerAddSprite(totals_.get(), window_file(), kClosedSlot,
                   frame().corner() + kSlots[slot] - Point(kPartyFaceSize / 2, kPartyFaceSize / 2),
                   {.z = 2});
  }
}

void HeroDefenseSelView::_MoveCursor(int slot) {
  cursor_ = slot;
  if (cursor_sprite_) {
    cursor_sprite_->SetPosition(ToEngine(frame().corner() + kSlots[slot] + Point(10, 0)));
  }
}

// ---- Input ----

int HeroDefenseSelView::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::DetailPage: _PollDetail(); break;
    case State::Returning:
    case State::Saving: break;
  }
  return 0;
}

void HeroDefenseSelView::_PollIdle() {
  if (sort_attack_->Clicked()) return _Sort(false);
  if (sort_hp_->Clicked()) return _Sort(true);
  if (TouchExit(kNoOutsideTaps)) return;
  if (ok_->Clicked()) return SendNet_Defend();
  _PollTouch();
}

// A strip card held still is picked up and dropped on a place; a place held still opens the
// page of its hero while the finger is still down.
void HeroDefenseSelView::_PollTouch() {
  const GameCtrl& touch = PolledTouch();
  const Point at = touch.TouchPos();
  if (touch.TouchPress()) {
    touch_ = Touch{.start = at,
                   .card = _StripCardAt(at),
                   .slot = _SlotAt(at),
                   .strip_start = strip_->GetOffset().x};
    return;
  }
  if (!touch_) return;
  if (touch.TouchRelease()) return _OnRelease(at);
  ++touch_->frames;
  if (touch_->dragging) {
    drag_card_->SetPosition(ToEngine(at));
    if (const auto slot = _SlotAt(at)) _MoveCursor(*slot);
    return;
  }
  const bool still = std::abs(at.x - touch_->start.x) <= kStillDistance &&
                     std::abs(at.y - touch_->start.y) <= kStillDistance &&
                     std::abs(strip_->GetOffset().x - touch_->strip_start) <= kStillDistance;
  if (!still) return;
  if (touch_->card && touch_->frames > kDragFrames) return _StartDrag(*touch_->card);
  if (touch_->slot && slots_[*touch_->slot] && touch_->frames > kHoldFrames) {
    const int slot = *std::exchange(touch_, std::nullopt)->slot;
    _MoveCursor(slot);
    _OpenDetail(*slots_[slot]);
  }
}

void HeroDefenseSelView::_OnRelease(Point at) {
  const Touch touch = *std::exchange(touch_, std::nullopt);
  if (touch.dragging) {
    drag_card_.reset();
    strip_->SetTouchEnabled(true);
    const auto slot = _SlotAt(at);
    if (!slot) return;
    _MoveCursor(*slot);
    return SelectCard(*touch.card, false);
  }
  if (std::abs(at.x - touch.start.x) > kStillDistance) return;
  if (touch.card && _StripCardAt(at) == touch.card) return SelectCard(*touch.card, true);
  if (!touch.slot || _SlotAt(at) != touch.slot) return;
  _MoveCursor(*touch.slot);
  PlayEffectSound(EFFECT_SOUND_TYPE::Click);
  if (!slots_[*touch.slot]) return;
  slots_[*touch.slot] = nullptr;
  _ShowSlots();
  _CreateStrip();
}

// A hero below the defence's level stays where it is.
void HeroDefenseSelView::_StartDrag(int index) {
  const HeroModel& hero = *candidates_[index];
  if (hero.level < min_level_) return void(touch_->card.reset());
  touch_->dragging = true;
  strip_->SetTouchEnabled(false);
  drag_card_ = content()->AddChild(
      CreateBattleHeroCard(&hero, PolledTouch().TouchPos(), Coords::Design, kCardScale), 100);
}

std::optional<int> HeroDefenseSelView::_StripCardAt(Point at) const {
  const Rect view = kStrip.Moved(frame().corner());
  if (!view.Contains(at)) return std::nullopt;
  const int index = static_cast<int>((at.x - view.x - strip_->GetOffset().x) / kCardPitch);
  if (index < 0 || index >= std::ssize(candidates_)) return std::nullopt;
  return index;
}

std::optional<int> HeroDefenseSelView::_SlotAt(Point at) const {
  for (int slot = 0; slot < kPartySlots; ++slot) {
    const Point corner = frame().corner() + kSlots[slot] - Point(kSlotBoxShift, kSlotBoxShift);
    if (Rect(corner, {kSlotBox, kSlotBox}).Contains(at)) return slot;
  }
  return std::nullopt;
}

// The cursor stays; a full party gives up the hero of its lowest place.
void HeroDefenseSelView::SelectCard(int index, bool tapped) {
  HeroModel* hero = candidates_[index];
  if (hero->level < min_level_) return;
  PlayEffectSound(EFFECT_SOUND_TYPE::Click);
  const auto placed = std::ranges::find(slots_, hero);
  if (placed != slots_.end()) {
    *placed = nullptr;
    if (tapped) {
      _MoveCursor(static_cast<int>(placed - slots_.begin()));
      _ShowSlots();
      return _CreateStrip();
    }
  }
  slots_[cursor_] = nullptr;
  if (TotalsOf(slots_).placed >= max_count()) {
    const auto lowest = std::ranges::find_if(slots_, [](const HeroModel* h) { return h; });
    if (lowest != slots_.end()) *lowest = nullptr;
  }
  slots_[cursor_] = hero;
  _ShowSlots();
  const float offset = strip_->GetOffset().x;
  _CreateStrip();
  strip_->SetContentOffset(static_cast<int>(-offset), 0);
}

// ---- The hero's page ----

void HeroDefenseSelView::_OpenDetail(HeroModel& hero) {
  const bool lent = !hero.lord_name.empty() && hero.lord_name != Game().lord().name;
  detail_ = std::make_unique<HeroDetailView>(
      parent(), hero, z_order(),
      HeroDetailOptions{.buttons = lent ? VIEW_BTN_READONLY : VIEW_BTN_OWNER,
                        .offers_rating = true});
  content()->Run(Delayed(kHideDelay, engine::Hide()), kHideAction);
  state_ = State::DetailPage;
}

void HeroDefenseSelView::_PollDetail() {
  if (!detail_->ProcLogic()) return;
  content()->StopAction(kHideAction);
  content()->SetVisible(true);
  state_ = State::Returning;
  content()->ScheduleOnce(
      [this] {
        detail_.reset();
        _ShowSlots();
        state_ = State::Idle;
      },
      kReturnDelay);
}

// ---- Saving ----

void HeroDefenseSelView::SendNet_Defend() {
  MsgHeroDefendRequest request;
  for (int slot = 0; slot < kPartySlots; ++slot) {
    if (!slots_[slot]) continue;
    request.hero_ids.push_back(slots_[slot]->id);
    request.slot_ids.push_back(slot);
  }
  // The base awaits only replies with a body; this one has none.
  state_ = State::Saving;
  SvNetAPI::Create().hero_defend(request, {this, &HeroDefenseSelView::OnSuccess_Defend});
}

// Only a saved party becomes the caller's: a refused one leaves the old party in place.
void HeroDefenseSelView::OnSuccess_Defend(const Response<messages::None>& response) {
  state_ = State::Idle;
  if (!response.IsOk()) return;
  caller_slots_->clear();
  for (int slot = 0; slot < kPartySlots; ++slot) {
    if (slots_[slot]) caller_slots_->push_back({slots_[slot]->id, slot});
  }
  CloseWindow();
}
