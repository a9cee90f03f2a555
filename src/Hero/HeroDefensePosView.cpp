/*
 * Shows a defence party from a scout's reply: the faces in their places, the party's totals and an
 * info panel for the place under the cursor. The constructor fills slots_ from the reply, and all
 * later drawing and tapping reads from it. ProcLogic runs once the window is open and polls either
 * the places or the hero's page, depending on state_.
 */
#include "Hero/HeroDefensePosView.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Widgets/Labels.h"
#include "Hero/HeroDetailView.h"
#include "Hero/PartyFace.h"
#include "animation/CommonAniFiles.h"
#include "animation/GameCtrl.h"
#include "messages/LegionMessages.h"

namespace {

constexpr Frame kWindow{68, 3};
constexpr Frame kBase{28, 2};  // Of the card file.
constexpr Frame kCursor{34, 6};
// A place's number, below its cursor.
constexpr Point kSlotNumber{-6, 64};
constexpr Point kSlots[kPartySlots] = {{224, 295}, {476, 295}, {98, 245}, {350, 245}, {602, 245}};
// The tap box runs from 54 before a place's middle to 71 after it, across and down. Place 1, with
// its middle at 224, covers 170 to 295, and place 3, at 98, covers 44 to 169. Neighbours stand 126
// apart, so a box wider than that would overlap the next one and the lower place would win the
// tap.
constexpr int kSlotBox = 125;
constexpr int kSlotBoxShift = 54;
constexpr Point kTotals{40, 420};
constexpr int kTotalsPitch = 320;  // From the attack to the hit points.
constexpr Point kInfo{20, 470};
constexpr Color kTitleColor{255, 235, 209};
constexpr TextStyle kTitle{.size = 36, .color = kTitleColor, .align = Align::Center};
constexpr TextStyle kText{.size = 23, .fit = {300, 32}};

}  // namespace

HeroDefensePosView::HeroDefensePosView(engine::Node* parent, const MsgLegionScoutResponse& scout,
                                       int z) {
  Init(parent, kWindow, z);
  LayerAddSprite(content(), GetAniFile(AniFile::CardCommon), kBase,
                 frame().corner() + Point(frame().width / 2, 270), {.z = 1, .scale = 0.6f});
  CreateSvLabelEx(content(), XeLocalizedString("DEFENSE_HERO_CHANGE2"),
                  BelowFrameTop({kScreenCenterX, 42}), kTitle);
  // Each hero stands where the reply's list of places puts it, not where the list does.
  for (int index = 0; index < std::ssize(scout.heroes); ++index) {
    // Heroes and places pair up by index, so a hero without an entry in the second list is left
    // out.
    if (index >= std::ssize(scout.slot_ids)) break;
    const int slot = scout.slot_ids[index];
    // The number comes from the reply and indexes slots_, so one outside the range is skipped.
    if (slot < 0 || slot >= kPartySlots) continue;
    // If two heroes name the same place, the later one stands there. A null leaves the place
    // empty, which the code below tests for.
    slots_[slot] = Game().GetHero(scout.heroes[index].id);
  }
  const PartyTotals totals = TotalsOf(slots_);
  _CreateText(PartyAttackText(totals), kTotals, kText);
  _CreateText(PartyHpText(totals), kTotals + Point(kTotalsPitch, 0), kText);
  for (int slot = 0; slot < kPartySlots; ++slot) {
    _CreateText(std::to_string(slot + 1), kSlots[slot] + kSlotNumber, kText);
    if (!slots_[slot]) continue;
    LayerAddSprite(content(), CreatePartyFace(*slots_[slot]),
                   frame().corner() + kSlots[slot] - Point(kPartyFaceSize / 2, kPartyFaceSize / 2),
                   20);
  }
  cursor_sprite_ = LayerAddSprite(content(), window_file(), kCursor, {}, {.z = 25});
  ok_ = MakeButton(content(), ButtonSpot(), XeLocalizedString("OK"), window_frames::kButton,
                   {.size = 31});
  // With nobody placed there is no OK button, and the window is left through TouchExit.
  ok_->SetVisible(totals.placed > 0);
  // Has to follow the creation of the cursor sprite, which _ShowInfo moves without testing it.
  _ShowInfo(0);
  OpenWindow();
}

HeroDefensePosView::~HeroDefensePosView() = default;

void HeroDefensePosView::_ShowInfo(int slot) {
  cursor_ = slot;
  cursor_sprite_->SetPosition(ToEngine(frame().corner() + kSlots[slot] + Point(10, 0)));
  // The old panel goes before the test for a hero, so that an empty place shows no panel instead
  // of the previous hero's.
  info_.reset();
  const HeroModel* hero = slots_[slot];
  if (!hero) return;
  auto panel = CreatePartyInfo(*hero);
  LayerAddSprite(content(), panel, frame().corner() + kInfo, 6);
  info_ = panel;
}

int HeroDefensePosView::ProcLogic() {
  // While the window is in transition no input is read; the result turns nonzero once it has
  // closed.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::DetailPage:
      if (PollDialog(detail_)) state_ = State::Idle;
      break;
  }
  return 0;
}

// A tap on the place under the cursor opens its hero's page; on another, it moves the cursor.
void HeroDefensePosView::_PollIdle() {
  if (TouchExit()) return;
  if (Clicked(ok_)) return CloseWindow();
  if (!PolledTouch().TouchRelease()) return;
  const Point at = PolledTouch().TouchPos();
  for (int slot = 0; slot < kPartySlots; ++slot) {
    const Point corner = frame().corner() + kSlots[slot] - Point(kSlotBoxShift, kSlotBoxShift);
    // An empty place ignores taps, so the cursor can stand on one only at the start, when place 1
    // is empty.
    if (!Rect(corner, {kSlotBox, kSlotBox}).Contains(at) || !slots_[slot]) continue;
    PlayEffectSound(EFFECT_SOUND_TYPE::Click);
    if (slot != cursor_) return _ShowInfo(slot);
    detail_ = std::make_unique<HeroDetailView>(parent(), *slots_[slot], z_order());
    state_ = State::DetailPage;
    return;
  }
}
