/*
 * Draws the pick board of an arena match and turns touches into a choice of heroes for the places
 * of the turn. RefreshView takes a record, puts newly named heroes into slots_ and enemy_slots_,
 * and from record_ and my_turn_ sets the clock, cursor, markers and totals. The strip reports
 * touches through the PartyStrip::Owner overrides, which change slots_ and then redraw what
 * depends on it. ProcLogic polls all this and returns 1 when the turn is over, leaving the sending
 * to its caller. Idle polling uses the strip, so ScrollViewDel has to be followed by ViewInit
 * before the next poll.
 */
#include "arena/ChampsPickWindow.h"

#include <algorithm>

#include "Common/Models/HeroModel.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Util/LevelText.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Hero/PartyFace.h"
#include "animation/CommonAniFiles.h"

namespace {

constexpr Frame kWindow{107, 0};
constexpr Frame kEmptySlot{34, 5};
constexpr Frame kCursor{34, 6};
constexpr Frame kMarker{20, 1};
constexpr Frame kBeats{28, 0};  // Of the card file.
constexpr Frame kBeaten{28, 1};
constexpr Frame kWaitingLook{107, 17};

// From the frame's top-left corner: where each place's card stands, by place number. The first
// row of a side has places 0 and 1, the second 2, 3 and 4, each row staggered against the other.
constexpr Point kOwnCorners[kPartySlots] = {
    {210, 497}, {462, 497}, {84, 547}, {336, 547}, {588, 547}};
// Mirrored top to bottom from the player's side: the row of places 0 and 1 is the lower one here,
// at 257 against 207, so the two first rows face each other. Equal place numbers stand 46 apart in
// x, as 164 and 210 for place 0.
constexpr Point kEnemyCorners[kPartySlots] = {
    {164, 257}, {416, 257}, {38, 207}, {290, 207}, {542, 207}};
// With both rows of a side taken together the cards stand 126 apart in x (84, 210, 336, 462, 588),
// so boxes 125 wide do not overlap, although the rows do in y.
constexpr int kBoxHalf = 62;          // Of a place's 125 x 125 box, around its card.
constexpr Point kCounterAt{65, 160};  // On a card, from its top-left corner, before its scale.
// From a place's middle: the pin, which hangs 56 below its point, on the place's lower left
// corner, where the last place's is not cut by the window's right rim.
constexpr Point kMarkerOnPlace{-44, -12};

constexpr Point Middle(Point corner) {
  return {corner.x + kPartyFaceSize / 2, corner.y + kPartyFaceSize / 2};
}
constexpr Point FaceCorner(Point middle) {
  return {middle.x - kPartyFaceSize / 2, middle.y - kPartyFaceSize / 2};
}
constexpr Point BoxCorner(Point middle) { return {middle.x - kBoxHalf, middle.y - kBoxHalf}; }

constexpr Point kOwnPlaces[kPartySlots] = {Middle(kOwnCorners[0]), Middle(kOwnCorners[1]),
                                           Middle(kOwnCorners[2]), Middle(kOwnCorners[3]),
                                           Middle(kOwnCorners[4])};
constexpr Point kEnemyPlaces[kPartySlots] = {Middle(kEnemyCorners[0]), Middle(kEnemyCorners[1]),
                                             Middle(kEnemyCorners[2]), Middle(kEnemyCorners[3]),
                                             Middle(kEnemyCorners[4])};

// These are corners, whereas kOwnPlaces and kEnemyPlaces are middles. The strip's layout takes the
// player's places as middles and the enemy's as box corners, so one kind must not be passed for
// the other.
constexpr std::array<Point, kPartySlots> kEnemyBoxes{
    BoxCorner(kEnemyPlaces[0]), BoxCorner(kEnemyPlaces[1]), BoxCorner(kEnemyPlaces[2]),
    BoxCorner(kEnemyPlaces[3]), BoxCorner(kEnemyPlaces[4])};

namespace layout {
constexpr int kTurnY = 100;  // Under the title's band, clear of the enemy's heading.
constexpr Point kEnemyHeading{30, 144};
constexpr Point kEnemyTotals{30, 176};
constexpr Point kOwnHeading{30, 400};
constexpr Point kOwnTotals{30, 432};
constexpr int kTotalsGap = 320;
constexpr Point kHeroSel{30, 690};
constexpr Point kSort{280, 690};
constexpr int kSortButtonsX[] = {420, 590};
// Whose places are marked, at the end of that side's heading.
constexpr Point kOwnTurn{660, kOwnHeading.y};
constexpr Point kEnemyTurn{660, kEnemyHeading.y};
constexpr int kStripTop = 712;
}  // namespace layout

constexpr TextStyle kTitle{
    .size = 31, .color = palette::kTitle, .align = Align::Center, .fit = {600, 45}};
constexpr TextStyle kTurn{.size = 27, .color = palette::kCream, .align = Align::Center};
constexpr TextStyle kText{.size = 23, .color = palette::kBody, .fit = {300, 32}};
// Short of the side's turn, which ends the line at 660.
constexpr TextStyle kHeading{.size = 25, .color = palette::kOrange, .fit = {300, 34}};
constexpr TextStyle kNumber{.size = 31, .color = palette::kGold, .align = Align::Center, .z = 3};
// Right-aligned at 660 and fitted to 330, it reaches back to 330, which is where a heading that
// starts at 30 and is fitted to 300 ends.
constexpr TextStyle kWhoseTurn{
    .size = 23, .color = palette::kLime, .align = Align::Right, .fit = {330, 32}};
constexpr TextStyle kLevel{.size = 25, .align = Align::Center};
constexpr CaptionStyle kSortCaption{.size = 23};
constexpr CaptionStyle kArrange{.size = 36};

// The opponent's turn is told in this colour.
constexpr Color kWaitingColor = palette::kTan;

// Gives a pointer into the vector itself, or null for an unknown id. It goes on naming the same
// hero only while the vector is neither resized nor reordered.
HeroModel* Find(std::vector<HeroModel>& heroes, std::string_view id) {
  const auto hero = std::ranges::find(heroes, id, &HeroModel::id);
  return hero == heroes.end() ? nullptr : &*hero;
}

// Banned heroes are dropped before any pointer is taken, so neither the strip nor the
// recommendation is offered them, and a record that names one finds nothing in RefreshView and
// leaves the place as it was.
std::vector<HeroModel> Without(const std::vector<MsgHero>& heroes,
                               const std::vector<std::string>& banned) {
  std::vector<HeroModel> kept;
  for (const MsgHero& hero : heroes) {
    if (std::ranges::find(banned, hero.id) == banned.end()) kept.emplace_back(hero);
  }
  return kept;
}

}  // namespace

ChampsPickWindow::ChampsPickWindow(engine::Node* parent, int z, const std::vector<MsgHero>& mine,
                                   const std::vector<MsgHero>& theirs, const MsgChamps& record,
                                   const MsgLegionMember& opponent)
    : roster_(Without(mine, record.banned_hero_ids)),
      enemies_(Without(theirs, record.opp_banned_hero_ids)),
      opponent_(opponent) {
  Init(parent, kWindow, z, {.exit_button = false, .back_key_leaves = true});
  // candidates_, slots_ and enemy_slots_ point into roster_ and enemies_, so neither vector may
  // grow, shrink or be sorted from here on.
  for (HeroModel& hero : roster_) candidates_.push_back(&hero);
  // The order counts: RefreshView writes to the labels made by _CreatePanels, and _Sort rebuilds
  // the strip that ViewInit makes.
  _CreatePanels();
  ViewInit();
  RefreshView(record);
  _Sort(false);
  SetCard();
  OpenWindow();
}

ChampsPickWindow::~ChampsPickWindow() = default;

const HeroModel* ChampsPickWindow::GetSelectedHero(int slot) const {
  return IsPlace(slot) ? slots_[slot] : nullptr;
}

// ---- The picture ----

void ChampsPickWindow::_CreatePanels() {
  CreateSvLabelEx(content(), XeLocalizedString("CHAMPS_PICK_TITLE"),
                  BelowFrameTop({kScreenCenterX, 50}), kTitle);
  turn_ = CreateSvLabelEx(content(), "", BelowFrameTop({kScreenCenterX, layout::kTurnY}), kTurn);
  _CreateText(
      StringFormat("%s: Lv%d %s", XeLocalizedString("ENEMY_TEAM"), opponent_.level, opponent_.name),
      layout::kEnemyHeading, kHeading);
  _CreateText(XeLocalizedString("MY_TEAM"), layout::kOwnHeading, kHeading);
  // A place's number shows in it until a hero takes it.
  for (int slot = 0; slot < kPartySlots; ++slot) {
    LayerAddSprite(content(), window_file(), kEmptySlot, InFrame(FaceCorner(kOwnPlaces[slot])),
                   {.z = 2});
    LayerAddSprite(content(), window_file(), kEmptySlot, InFrame(FaceCorner(kEnemyPlaces[slot])),
                   {.z = 2});
    numbers_[slot] = CreateSvLabelEx(content(), std::to_string(slot + 1),
                                     InFrame(kOwnPlaces[slot] - Point{0, 22}), kNumber);
  }
  own_turn_ = _CreateText("", layout::kOwnTurn, kWhoseTurn);
  enemy_turn_ = _CreateText("", layout::kEnemyTurn, kWhoseTurn);
  _CreateText(XeLocalizedString("HERO_SEL"), layout::kHeroSel, kText.Fitted({240, 32}));
  _CreateText(XeLocalizedString("SORT"), layout::kSort, kText.Fitted({50, 32}));
  // Only y is worked out from the frame's top; the x of the sort buttons goes in as it is, unlike
  // the positions that pass through InFrame.
  const int y = frame_top() + layout::kHeroSel.y + 12;
  sort_attack_ = MakeButton(content(), {layout::kSortButtonsX[0], y}, XeLocalizedString("ATK"),
                            window_frames::kSmallButton, kSortCaption);
  sort_hp_ = MakeButton(content(), {layout::kSortButtonsX[1], y}, XeLocalizedString("HP"),
                        window_frames::kSmallButton, kSortCaption);
  arrange_ = MakeButton(content(), ButtonSpot(), XeLocalizedString("ARRANGEMENT"),
                        window_frames::kButton, kArrange);
  arrange_->SetUnVisibleSprite(kWaitingLook, {.color = palette::kCharcoal},
                               XeLocalizedString("WAITING"));
  cursor_sprite_ = LayerAddSprite(content(), window_file(), kCursor, {}, {.z = 25});
}

void ChampsPickWindow::WriteUnderCard(engine::Sprite& holder, Point under,
                                      const HeroModel& hero) const {
  SpriteAddText(&holder, LevelText(hero.level), under - Point(0, 14), kLevel);
}

bool ChampsPickWindow::MayCarry(const HeroModel& hero) const { return my_turn_ && MayPick(hero); }

void ChampsPickWindow::_Sort(bool by_hp) {
  // Only the pointers change order, so heroes already placed are unaffected. The strip must be
  // built again, because SelectCard reads the index it is given against this new order.
  SortCandidates(candidates_, by_hp, false);
  strip_->Build();
}

// A card shows whether its hero's troops beat the enemy's across from it.
void ChampsPickWindow::CreateSetCard(int slot, bool entering) {
  // The old card goes first, so the same call serves to fill a place, to redraw it and to clear it
  // after slots_ has been set to null.
  slot_cards_[slot].reset();
  const HeroModel* hero = slots_[slot];
  if (numbers_[slot]) numbers_[slot]->SetVisible(!hero);
  if (!hero) return;
  auto face = CreatePartyFace(*hero);
  // The foe is the one with the same place number. The sign of the advantage chooses the mark, and
  // at 0, or with nobody across, the card carries none.
  if (const HeroModel* foe = enemy_slots_[slot]) {
    const int advantage = UnitAdvantage(UnitTypeOf(*hero), UnitTypeOf(*foe));
    if (advantage != 0) {
      SpriteAddSprite(face.get(), GetAniFile(AniFile::CardCommon), advantage > 0 ? kBeats : kBeaten,
                      kCounterAt, {.z = 4});
    }
  }
  LayerAddSprite(content(), face, InFrame(FaceCorner(kOwnPlaces[slot])), 20);
  if (entering) PlayPartyFaceEntry(*face, *hero);
  slot_cards_[slot] = face;
}

void ChampsPickWindow::_CreateEnemyCard(int slot) {
  enemy_cards_[slot].reset();
  const HeroModel* hero = enemy_slots_[slot];
  if (!hero) return;
  auto face = CreatePartyFace(*hero);
  LayerAddSprite(content(), face, InFrame(FaceCorner(kEnemyPlaces[slot])), 20);
  enemy_cards_[slot] = face;
}

void ChampsPickWindow::_ShowTotals() {
  // The totals are summed afresh from the places, not adjusted by the change, so whatever alters
  // slots_ has to come here afterwards. SetRecommend leaves that to SetCard.
  totals_ = content()->AddChild(engine::MakeRef<engine::Node>(), 6);
  const auto write = [&](const PartyTotals& totals, Point at) {
    WritePartyTotals(totals_.get(), totals, InFrame(at), layout::kTotalsGap, kText);
  };
  write(TotalsOf(slots_), layout::kOwnTotals);
  PartySlots enemies{};
  std::ranges::copy(enemy_slots_, enemies.begin());
  write(TotalsOf(enemies), layout::kEnemyTotals);
}

// The places of the turn: the player's own in his turn, else the opponent's.
void ChampsPickWindow::_ShowMarkers() {
  markers_ = content()->AddChild(engine::MakeRef<engine::Node>(), 21);
  for (const int slot : record_.picking_slots) {
    // The number comes from the record and indexes the arrays of places, so one outside 0 to 4 is
    // passed over.
    if (!IsPlace(slot)) continue;
    const Point middle = my_turn_ ? kOwnPlaces[slot] : kEnemyPlaces[slot];
    LayerAddSprite(markers_.get(), window_file(), kMarker, InFrame(middle + kMarkerOnPlace));
  }
}

void ChampsPickWindow::_ShowTurn() {
  // Reads my_turn_ and record_, which RefreshView must have set by now.
  arrange_->SetVisible(my_turn_);
  cursor_sprite_->SetVisible(my_turn_);
  own_turn_->SetText(my_turn_ ? XeLocalizedString("CHAMPS_MY_TURN") : "");
  enemy_turn_->SetText(my_turn_ ? "" : XeLocalizedString("CHAMPS_OPP_TURN"));
  if (!my_turn_) {
    // Without a countdown ProcLogic stops writing the remaining seconds, which would otherwise
    // replace the waiting text in the same label, and _TimeUp stays false.
    countdown_.reset();
    turn_->SetText(XeLocalizedString("CHAMPS_WAIT_OPP"));
    turn_->SetColor(kWaitingColor);
    return;
  }
  turn_->SetColor(palette::kCream);
  // A record that arrives within the player's turn starts the clock again from its own remaining
  // time and puts the cursor back to the first empty place of the turn.
  countdown_ = std::make_unique<Timer>(record_.turn_ends_in);
  cursor_ = record_.picking_slots.empty() ? 0 : record_.picking_slots.front();
  SetCursor(cursor_, false);
}

void ChampsPickWindow::SetCursor(int slot, bool keep) {
  if (!my_turn_) return;
  // With `keep`, a place outside the turn changes nothing: if the turn has places 1 and 2 and the
  // cursor is at 1, asking for 4 leaves it at 1. Without it, the first empty place of the turn
  // wins over the one asked for.
  cursor_ = PickCursor(record_.picking_slots, slots_, slot, keep, cursor_);
  if (IsPlace(cursor_)) {
    cursor_sprite_->SetPosition(ToEngine(InFrame(kOwnPlaces[cursor_])));
  }
}

// ---- The record ----

// Places are read only where the record's lists agree and name a hero of the side.
void ChampsPickWindow::RefreshView(const MsgChamps& record) {
  // Stored before anything else, since the markers, the cursor and _InTurn all read the turn's
  // places from record_.
  record_ = record;
  bool appeared = false;
  for (size_t i = 0; i < record_.slot_ids.size() && i < record_.hero_ids.size(); ++i) {
    const int slot = record_.slot_ids[i];
    // A filled place keeps its hero, so a record that repeats earlier picks adds only the new
    // ones, and heroes the player has just placed are not drawn again or announced by the sound.
    if (!IsPlace(slot) || slots_[slot]) continue;
    HeroModel* hero = Find(roster_, record_.hero_ids[i]);
    if (!hero) continue;
    slots_[slot] = hero;
    CreateSetCard(slot, false);
    // There is no strip between ScrollViewDel and ViewInit, and a record may still be applied
    // then.
    if (strip_) strip_->Rebuild(*hero, true);
    appeared = true;
  }
  for (size_t i = 0; i < record_.opp_slot_ids.size() && i < record_.opp_hero_ids.size(); ++i) {
    const int slot = record_.opp_slot_ids[i];
    if (!IsPlace(slot) || enemy_slots_[slot]) continue;
    HeroModel* hero = Find(enemies_, record_.opp_hero_ids[i]);
    if (!hero) continue;
    enemy_slots_[slot] = hero;
    _CreateEnemyCard(slot);
    // If one record brings both heroes of place 2, the loop above drew the player's card while
    // enemy_slots_[2] was still null; this second drawing gives it the mark.
    CreateSetCard(slot, false);  // Its counter mark.
    appeared = true;
  }
  if (appeared) PlayEffectSound(EFFECT_SOUND_TYPE::ChaosCube1);
  // Any status other than PICK is shown and handled as the opponent's turn. It must be set before
  // the three calls below, which depend on it.
  my_turn_ = record_.status == "PICK";
  _ShowTurn();
  _ShowMarkers();
  _ShowTotals();
}

// ---- What the scene asks before it sends ----

void ChampsPickWindow::SetRecommend() {
  EnemyKinds kinds;
  for (int slot = 0; slot < kPartySlots; ++slot) {
    if (enemy_slots_[slot]) kinds[slot] = UnitTypeOf(*enemy_slots_[slot]);
  }
  // The recommendation takes the first fitting hero in the order of candidates_, so the sort
  // chosen in the strip, by attack or by HP, decides between heroes of the same kind.
  recommended_ = RecommendPicks(candidates_, slots_, record_.picking_slots, kinds);
  // Only slots_ changes here. The cards, the numbers and the totals still show the old state until
  // SetCard runs.
  for (const HeroSlot& pick : recommended_) slots_[pick.slot] = Find(roster_, pick.hero_id);
}

void ChampsPickWindow::ScrollViewDel() { strip_.reset(); }

void ChampsPickWindow::ViewInit() {
  // The cast is made here because PartyStrip::Owner is a private base: inside a member the
  // conversion is allowed, inside make_unique it would not compile.
  strip_ = std::make_unique<PartyStrip>(
      content(), frame(),
      PartyStrip::Layout{
          .band_top = layout::kStripTop, .places = kOwnPlaces, .enemies = kEnemyBoxes},
      candidates_, slots_, static_cast<PartyStrip::Owner&>(*this));
  strip_->Build();
}

void ChampsPickWindow::SetCard() {
  for (int slot = 0; slot < kPartySlots; ++slot) CreateSetCard(slot, false);
  _ShowTotals();
}

// ---- Input ----

int ChampsPickWindow::ProcLogic() {
  // Once closing it has said all it had to.
  if (ProcTransition()) return 0;
  if (countdown_) {
    // Held at 0, so a clock that has run past its end while a hero's page is closing shows no
    // negative seconds.
    turn_->SetText(StringFormat("%s : %d%s", XeLocalizedString("REMAIN_TIME"),
                                std::max(0, countdown_->GetTime()), XeLocalizedString("SECOND")));
  }
  switch (state_) {
    case State::Idle: return _PollIdle();
    case State::HeroPage:
      // The clock does not wait for a page: it goes, and the turn ends.
      if (_TimeUp()) page_.Close();
      // Closing the page does not send anything by itself. Once Poll reports that it is gone, the
      // state returns to Idle and the next call finds the time still up and returns 1.
      if (page_.Poll()) state_ = State::Idle;
      return 0;
  }
  return 0;
}

bool ChampsPickWindow::_TimeUp() const {
  return my_turn_ && countdown_ && countdown_->GetTime() <= 0;
}

// The turn ends by the confirmation, by the clock or by the back key, each once.
int ChampsPickWindow::_PollIdle() {
  // The clock is looked at before any touch, so a click in the frame in which the time runs out no
  // longer counts.
  if (_TimeUp()) {
    countdown_->Stop();
    // my_turn_ stays true until the next record, so dropping the countdown is what keeps _TimeUp
    // from being true again in the next frame.
    countdown_.reset();
    return 1;
  }
  // In the opponent's turn there is nothing to send, and the window stays.
  if (my_turn_ && TouchExit()) {
    left_ = true;
    if (countdown_) countdown_->Stop();
    return 1;
  }
  if (sort_attack_->Clicked()) {
    _Sort(false);
    return 0;
  }
  if (sort_hp_->Clicked()) {
    _Sort(true);
    return 0;
  }
  if (my_turn_ && arrange_->Clicked()) {
    // Only the places of this turn are asked for, not all five; with places 1 and 2 to fill, 3 and
    // 4 may be empty.
    const bool full = std::ranges::all_of(
        record_.picking_slots, [this](int slot) { return GetSelectedHero(slot) != nullptr; });
    if (full) return 1;
    CreateWarningWindow(XeLocalizedString("NEED_MORE_SELECT"));
    return 0;
  }
  // The strip gets the touch only in a frame in which none of the buttons above took it.
  strip_->PollTouch();
  strip_->Update();
  return 0;
}

bool ChampsPickWindow::_InTurn(int slot) const {
  return std::ranges::find(record_.picking_slots, slot) != record_.picking_slots.end();
}

void ChampsPickWindow::_Empty(int slot) {
  // The place is cleared before the strip's card and the place are redrawn, since CreateSetCard
  // takes what it shows from slots_. An empty place leaves the strip alone.
  if (HeroModel* hero = std::exchange(slots_[slot], nullptr)) strip_->Rebuild(*hero);
  CreateSetCard(slot, false);
}

void ChampsPickWindow::MoveCursor(int slot) { SetCursor(slot, true); }

// A hero placed in an earlier turn stays where it is.
void ChampsPickWindow::SelectCard(int index, bool tapped) {
  if (!my_turn_ || !_InTurn(cursor_)) return;
  HeroModel* hero = candidates_[index];
  PlayEffectSound(EFFECT_SOUND_TYPE::Click);
  // A hero stands in one place at most, so he leaves his old one first. A tap ends there and takes
  // him back; a carried hero goes on to the cursor's place. With A at 1 in a turn of 1 and 2, a
  // tap empties 1, while carrying A to 2 empties 1 and fills 2.
  if (const auto placed = std::ranges::find(slots_, hero); placed != slots_.end()) {
    const int slot = static_cast<int>(placed - slots_.begin());
    if (!_InTurn(slot)) return;
    _Empty(slot);
    if (tapped) {
      SetCursor(slot, false);
      return _ShowTotals();
    }
  }
  // Whoever holds the cursor's place goes back to the strip, so choosing a hero for a full place
  // replaces the one there.
  _Empty(cursor_);
  const int placed_at = cursor_;
  slots_[placed_at] = hero;
  strip_->Rebuild(*hero, true);
  CreateSetCard(placed_at, true);
  // The next number is only a wish and may be past the last place: after filling 4 in a turn of 3
  // and 4, the cursor goes to 3, whether that is still empty or, as the turn's first place,
  // already full.
  SetCursor(placed_at + 1, false);
  _ShowTotals();
}

void ChampsPickWindow::RemoveFromSlot(int slot) {
  if (!my_turn_ || !_InTurn(slot) || !slots_[slot]) return;
  PlayEffectSound(EFFECT_SOUND_TYPE::Click);
  _Empty(slot);
  // The cursor comes to the emptied place unless an earlier one of the turn is empty too.
  SetCursor(slot, false);
  _ShowTotals();
}

void ChampsPickWindow::OpenPlaced(HeroModel& hero) {
  // The strip is not polled while the page is open, so a touch it is following has to be ended
  // first.
  strip_->EndTouch();
  page_.Open(content(), parent(), z_order(), hero, {.buttons = VIEW_BTN_READONLY});
  state_ = State::HeroPage;
}

bool ChampsPickWindow::OpenEnemy(int slot) {
  // The result tells the strip whether a page was opened; an empty place opens none.
  if (!IsPlace(slot) || !enemy_slots_[slot]) return false;
  OpenPlaced(*enemy_slots_[slot]);
  return true;
}
