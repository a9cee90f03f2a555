/*
 * Lets the player fill the city's defence places from a strip of hero cards and saves the result.
 * The work is done in places_, filled from the caller's list at the start; the strip reports what
 * the player does through the PartyStrip::Owner methods, and changes to the party are redrawn
 * through _ShowSlots. The caller's list is rewritten only when the server has accepted the party,
 * so leaving by any other way keeps it as it was.
 */
#include "Hero/HeroDefenseSelView.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Util/LevelText.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Hero/PartyFace.h"
#include "Hero/PartyStrip.h"
#include "Network/SvNetAPI.h"
#include "animation/CommonAniFiles.h"
#include "messages/HeroMessages.h"

namespace {

constexpr Frame kWindow{65, 0};
constexpr Frame kClosedSlot{65, 1};
constexpr Frame kCursor{34, 6};
constexpr Frame kStatusBox{13, 3};  // Of the card file.

// A place's number, below its cursor.
constexpr Point kSlotNumber{-6, 64};
// From the frame's top-left corner: the middle of each place.
constexpr Point kSlots[kPartySlots] = {{226, 295}, {478, 295}, {100, 245}, {352, 245}, {604, 245}};
constexpr int kStripTop = 476;
constexpr Point kInfoCorner{20, 676};
constexpr int kSortY = 128;
// The sort buttons' middles, a small button's width and a gap apart.
constexpr int kSortButtonsX[] = {250, 420};
constexpr Point kHeading{40, 168};
constexpr Point kEffect{40, 392};
constexpr Point kTotals{40, 428};
constexpr int kTotalsPitch = 320;  // From the attack to the hit points.

constexpr TextStyle kText{.size = 23, .fit = {300, 32}};
constexpr TextStyle kUnder{.size = 25, .align = Align::Center, .fit = {124, 34}};
constexpr TextStyle kLevel{.size = 25, .align = Align::Center};
constexpr CaptionStyle kSortCaption{.size = 23};

}  // namespace

// The order of the steps matters. The places are filled before the strip is built on them,
// _CreatePanel makes the counter and the cursor that _ShowSlots and MoveCursor use, and the strip
// must exist before _Sort builds its cards.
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
  CreateTitle(XeLocalizedString("DEFENSE_HERO_CHANGE"));
  // These are pointers to the game's own heroes, not copies, so the heroes must stay where they
  // are in memory while the window is open. Heroes below the minimum level are listed too.
  for (HeroModel& hero : Game().heroes()) candidates_.push_back(&hero);
  // A place out of range, or a hero who has gone, is left empty.
  for (const HeroSlot& place : *caller_slots_) {
    if (place.slot < 0 || place.slot >= kPartySlots) continue;
    if (HeroModel* hero = Game().GetHero(place.hero_id)) places_.Put(place.slot, *hero);
  }
  _CreatePanel();
  strip_ = std::make_unique<PartyStrip>(
      content(), frame(),
      PartyStrip::Layout{.band_top = kStripTop, .places = kSlots, .builds_all_at_once = true},
      candidates_, places_.slots(), static_cast<PartyStrip::Owner&>(*this));
  _Sort(false);
  MoveCursor(0);
  _ShowSlots();
  _UpdateFocus();
  OpenWindow();
}

void HeroDefenseSelView::_CreatePanel() {
  // Text places are given from the frame's corner, button places are not, so the buttons get the
  // frame's top added to the same height.
  const int y = frame_top() + kSortY;
  _CreateText(XeLocalizedString("SORT"), {40, kSortY}, kText);
  sort_attack_ = MakeButton(content(), {kSortButtonsX[0], y}, XeLocalizedString("ATK"),
                            window_frames::kSmallButton, kSortCaption);
  sort_hp_ = MakeButton(content(), {kSortButtonsX[1], y}, XeLocalizedString("HP"),
                        window_frames::kSmallButton, kSortCaption);
  _CreateText(XeLocalizedString("HERO_SEL"), kHeading, kText);
  // Starts empty; SetBattleInfo writes the count of placed heroes into it after each change.
  counter_ = _CreateText({}, kHeading + Point(520, 0), kText);
  // "NEED" brings its own space, as after a level everywhere else.
  _CreateText(XeLocalizedString("HERO") + " " + LevelText(min_level_) + XeLocalizedString("NEED"),
              kHeading + Point(260, 0), kText.Colored(palette::kAmber).Fitted({240, 32}));
  _CreateText(XeLocalizedString("DEFENSE_EFFECT") + StringFormat("%d%%", defence_bonus_), kEffect,
              kText);
  for (int slot = 0; slot < kPartySlots; ++slot) {
    _CreateText(std::to_string(slot + 1), kSlots[slot] + kSlotNumber, kText);
  }
  cursor_sprite_ = LayerAddSprite(content(), window_file(), kCursor, {}, {.z = 25});
  ok_ = MakeButton(content(), ButtonSpot(), XeLocalizedString("OK"), window_frames::kButton,
                   {.size = 27});
}

HeroDefenseSelView::~HeroDefenseSelView() = default;

// The smaller of the usable places and the heroes there are: 4 usable places and 3 heroes give 3.
// Heroes below the minimum level count here as well.
int HeroDefenseSelView::max_count() const {
  return std::min<int>(usable_slots_, candidates_.size());
}

void HeroDefenseSelView::_Sort(bool by_hp) {
  // Sorting changes which hero an index means, and the strip hands indexes back to SelectCard and
  // _UpdateFocus, so its cards must be built again at once.
  SortGuards(candidates_, by_hp);
  strip_->Build();
}

// ---- The picture ----

void HeroDefenseSelView::WriteUnderCard(engine::Sprite& holder, Point under,
                                        const HeroModel& hero) const {
  // The same limit as in MayCarry and SelectCard. The three must agree, or a card would look free
  // to choose and then ignore the tap.
  if (hero.level >= min_level_) {
    SpriteAddText(&holder, LevelText(hero.level), under - Point(0, 14), kLevel);
    return;
  }
  SpriteAddSprite(&holder, GetAniFile(AniFile::CardCommon), kStatusBox, under, {.z = 2});
  SpriteAddSvLabeTTF(&holder, XeLocalizedString("LEVEL_LACK"), under - Point(0, 12), kUnder);
}

bool HeroDefenseSelView::MayCarry(const HeroModel& hero) const { return hero.level >= min_level_; }

// `entering` is the place that has just been filled; it is empty when the cards are redrawn for
// another reason, such as a removal or the return from a hero's page.
void HeroDefenseSelView::_ShowSlots(std::optional<int> entering) {
  ShowPartySlotCards(content(), window_file(), frame().corner(), kSlots, places_.slots(), entering,
                     slot_cards_);
  SetBattleInfo();
}

// A full party closes the places left, until the next change.
void HeroDefenseSelView::SetBattleInfo() {
  const PartyTotals totals = TotalsOf(places_.slots());
  // The totals and the closed places hang on this one node, so that replacing it renews them
  // together.
  totals_ = content()->AddChild(engine::MakeRef<engine::Node>(), 6);
  WritePartyTotals(totals_.get(), totals, frame().corner() + kTotals, kTotalsPitch, kText);
  counter_->SetText(StringFormat("%d/%d", totals.placed, max_count()));
  // With a maximum of 3 and three heroes placed, the other two of the five places are drawn as
  // closed. While there is room for one more hero, none is.
  if (totals.placed < max_count()) return;
  for (int slot = 0; slot < kPartySlots; ++slot) {
    if (places_.at(slot)) continue;
    LayerAddSprite(totals_.get(), window_file(), kClosedSlot,
                   frame().corner() + kSlots[slot] - Point(kPartyFaceSize / 2, kPartyFaceSize / 2),
                   {.z = 2});
  }
}

// places_ holds the cursor and the sprite only follows it, so a move has to go through here to
// keep the two together.
void HeroDefenseSelView::MoveCursor(int slot) {
  places_.SetCursor(slot);
  if (cursor_sprite_) {
    cursor_sprite_->SetPosition(ToEngine(frame().corner() + kSlots[slot] + Point(10, 0)));
  }
}

// ---- Input ----

int HeroDefenseSelView::ProcLogic() {
  // Buttons and strip are left alone while the window is in transition. A nonzero result means
  // that it has closed.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::DetailPage:
      if (page_.Poll()) _OnBackFromPage();
      break;
  }
  return 0;
}

void HeroDefenseSelView::_UpdateFocus() {
  const auto focused = strip_->Update();
  // No new focus leaves the present info panel standing. The index counts in candidates_ as now
  // sorted.
  if (!focused) return;
  auto panel = CreatePartyInfo(*candidates_[*focused]);
  LayerAddSprite(content(), panel, frame().corner() + kInfoCorner, 6);
  info_ = panel;
}

void HeroDefenseSelView::_PollIdle() {
  // Each button returns at once, so one frame carries out one action and the strip is not polled
  // for a tap that a button has taken.
  if (sort_attack_->Clicked()) return _Sort(false);
  if (sort_hp_->Clicked()) return _Sort(true);
  if (TouchExit(kNoOutsideTaps)) return;
  if (ok_->Clicked()) return SendNet_Defend();
  strip_->PollTouch();
  _UpdateFocus();
}

void HeroDefenseSelView::RemoveFromSlot(int slot) {
  places_.TakeOut(slot);
  _ShowSlots();
}

void HeroDefenseSelView::SelectCard(int index, bool tapped) {
  HeroModel* hero = candidates_[index];
  // A hero below the minimum level is refused before the sound, so the tap has no effect at all.
  if (hero->level < min_level_) return;
  PlayEffectSound(EFFECT_SOUND_TYPE::Click);
  // The result is the place the hero has entered, and is empty when he has not entered one. Only
  // an entering hero's card is rebuilt here; the callback given to places_ rebuilds cards on its
  // own.
  const std::optional<int> slot = places_.Toggle(*hero, tapped, max_count());
  if (slot) strip_->Rebuild(*hero, true);
  // Toggle works on the cursor inside places_, so its position is read back and the sprite moved
  // to match.
  MoveCursor(places_.cursor());
  _ShowSlots(slot);
}

// ---- The hero's page ----

void HeroDefenseSelView::_OpenDetail(HeroModel& hero) {
  // A lent hero's page opens with the read-only buttons, an own hero's with the owner's.
  page_.Open(content(), parent(), z_order(), hero,
             {.buttons = IsLent(hero) ? VIEW_BTN_READONLY : VIEW_BTN_OWNER, .offers_rating = true});
  state_ = State::DetailPage;
}

// The page may have changed the hero.
void HeroDefenseSelView::_OnBackFromPage() {
  _ShowSlots();
  state_ = State::Idle;
}

// ---- Saving ----

void HeroDefenseSelView::SendNet_Defend() {
  // The two lists run in parallel, and empty places are left out: A in place 0 and B in place 3
  // give the ids A, B and the places 0, 3. Places count from 0 here, though the picture numbers
  // them from 1.
  MsgHeroDefendRequest request;
  for (int slot = 0; slot < kPartySlots; ++slot) {
    if (!places_.at(slot)) continue;
    request.hero_ids.push_back(places_.at(slot)->id);
    request.slot_ids.push_back(slot);
  }
  SvNetAPI::Create().hero_defend(request, Await(&HeroDefenseSelView::OnSuccess_Defend));
}

// Only a saved party becomes the caller's: a refused one leaves the old party in place.
void HeroDefenseSelView::OnSuccess_Defend(const messages::None& /*reply*/) {
  // The entries are appended, so the old ones must go first. The new list comes out in the order
  // of the places, with no entry for an empty one.
  caller_slots_->clear();
  for (int slot = 0; slot < kPartySlots; ++slot) {
    if (places_.at(slot)) caller_slots_->push_back({places_.at(slot)->id, slot});
  }
  CloseWindow();
}
