/*
 * Runs the scrolling list of one land's fields, from the request for them until the player leaves.
 * The constructor sends the request, and its answer fills fields_ and builds an entry for each
 * field. From then on ProcLogic must be polled: it moves state_ along and returns 1 once the view
 * is over. A tap sets selected_, from which the hero picker, the party request, the tactics window
 * and the field map all work. Gauges and countdowns hang on the scroll view rather than on their
 * entries, so they are kept by entry index and have to be removed on their own.
 */
#include "World/WorldMapArea.h"

#include <algorithm>
#include <cstdint>

#include "Battle/TacticsWindow.h"
#include "Common/Models/FieldReward.h"
#include "Common/Models/GameController.h"
#include "Common/Models/WorldModel.h"
#include "Common/Navigation/BackBtnManager.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SvSoundManager.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/TimeDigits.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/PollDialog.h"
#include "Fx/ShineEffects.h"
#include "Hero/HeroView.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "World/WorldMenuBar.h"
#include "animation/AniFileData.h"
#include "animation/CommonAniFiles.h"
#include "animation/GameCtrl.h"
#include "animation/SZ_Math.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "menu/MenuBar.h"
#include "platform-bridge/Analytics.h"

namespace {

// From the top of one slot to the top of the next. An entry reaches to 280 in its own slot, so it
// covers the first 30 of the slot below, which that slot's own entry leaves free.
constexpr int kPitch = 250;
// An entry stands this far below the top of its slot: the first clears the top bar, and each
// lies where a tap finds it (the slot's 30 to 280).
constexpr int kEntryMargin = 30;
// Even and odd entries stand at different x, so the list zigzags and the connectors lead
// alternately right and left.
constexpr int kEvenX = 40;
constexpr int kOddX = 170;
// Also the origin from which TouchFieldList works out where the slots stand on the screen, so
// drawing and tapping must share it.
constexpr int kListTop = 80;
// Where the list rests once it has slid in. SlidingIn and ProcBattleRet compare the scroll view's
// x with exactly this value, so EntryView has to end on it.
constexpr int kListShownX = 0;
constexpr int kBarsBelow = 228;
constexpr int kTouchTop = 109;
constexpr int kPickerZ = 30;
constexpr int kPopupZ = 6;
constexpr int kRounds = 5;
constexpr float kSlideSeconds = 0.5f;

constexpr Frame kEntry{14, 0};
constexpr Frame kLockCover{14, 1};
constexpr Frame kInvaderCover{14, 2};
constexpr Frame kConnectorEven{14, 3};
constexpr Frame kConnectorOdd{14, 4};
constexpr Frame kPartyHere{15, 0};
constexpr Frame kNoParty{15, 1};
constexpr Frame kArmyMark{16, 2};
constexpr Frame kInvaderMark{16, 3};
constexpr GaugeFrames kGauge{16, 0, 1};
constexpr ColorWord kGaugeColor = 0xB5E03CFF;

// Inside an entry, from its top-left corner.
constexpr Point kNameAt{30, 40};
// The word is right-aligned to end at 415 and the round starts at 430, so 15 stay between them
// however wide either is drawn.
constexpr Point kClearAt{415, 72};
constexpr Point kRoundAt{430, 72};
constexpr Point kRemainAt{310, 120};
constexpr Point kInvaderCardAt{70, 60};
// Small enough to leave the line of the invader's name below it.
constexpr float kInvaderCardScale = 0.7f;
constexpr Point kInvaderMarkAt{26, 165};
constexpr Point kInvaderNameAt{140, 169};
constexpr Point kPartyIconAt{40, 70};
constexpr Point kArmyMarkAt{42, 160};
constexpr Point kArmyAt{90, 177};
constexpr Point kRewardAt{240, 168};
// The reward's icon and its amount follow the word, on the icon's line.
constexpr int kRewardIconY = 156;
constexpr int kAmountY = 154;
constexpr int kRewardIconGap = 8;
constexpr int kAmountGap = 6;
constexpr Point kConnectorOddAt{-88, 130};
constexpr Point kConnectorEvenAt{502, 130};
// Below the words of the time left, from the entry's top-left corner.
constexpr Point kCountdownOffset{312, 170};
// Beside the name, from the top of the entry's slot.
constexpr Point kGaugeOffset{298, 56};

constexpr Color kOrange{255, 168, 73};
constexpr TextStyle kName{
    .size = 25, .color = {217, 198, 173}, .valign = VAlign::Center, .fit = {220, 46}};
constexpr TextStyle kClear{.size = 27, .color = kOrange, .align = Align::Right};
constexpr TextStyle kRound{.size = 27};
constexpr TextStyle kRemain{
    .size = 27, .color = kOrange, .valign = VAlign::Center, .fit = {165, 30}};
// Across the plate under it, from the middle of its top.
constexpr TextStyle kInvaderName{.size = 23, .align = Align::Center, .fit = {220, 36}};
constexpr TextStyle kArmy{.size = 23, .valign = VAlign::Center, .fit = {90, 34}};
constexpr TextStyle kReward{
    .size = 27, .color = kOrange, .valign = VAlign::Center, .fit = {90, 46}};
constexpr TextStyle kAmount{.size = 27};

constexpr int kLoneRewardY = 250;  // Of a boss's win that brought no reward of the kill.

// Any kind other than gold and food gets the third icon. The caller lets just GOLD, FOOD and RUNE
// through, so here that means RUNE.
Frame RewardIcon(std::string_view kind) {
  if (kind == "GOLD") return {0, 1};
  if (kind == "FOOD") return {0, 0};
  return {0, 2};
}

// Searches the parties of the whole realm by field id, so the answer follows Game() and not the
// copy in fields_.
bool HasParty(const MsgField& field) {
  return std::ranges::any_of(Game().realm.parties, [&](const MsgParty& party) {
    return party.field_id == field.field_id;
  });
}

// Of the server's two figures, widened so that no point can overflow, and as much as a gauge holds.
int Percent(const MsgField& field) {
  // A maximum of zero would divide by zero, so such a field counts as unexplored.
  if (field.pioneer_point_max <= 0) return 0;
  // 30,000,000 points times 100 is 3,000,000,000, more than a 32-bit int holds. Points beyond the
  // maximum give more than 100, which the clamp brings back to 100.
  const std::int64_t percent = std::int64_t{field.pioneer_point} * 100 / field.pioneer_point_max;
  return static_cast<int>(std::clamp<std::int64_t>(percent, 0, 100));
}

}  // namespace

// The request leaves from here, so the view is busy as soon as it exists, unless NetInit_Area has
// already failed.
WorldMapArea::WorldMapArea(int land_index, AniFileData* world_ani, engine::Node* map,
                           engine::Node* parent, EFFECT_SOUND_TYPE click_sound)
    : land_index_(land_index),
      world_ani_(world_ani),
      map_(map),
      parent_(parent),
      click_sound_(click_sound),
      list_(parent, 1),
      return_(game_target::kDevan, game_target::kBoss) {
  list_.SetScrollSpeeds({.deceleration_rate = 0.8f,
                         .stop_distance = 1.0f,
                         .bounce_duration = 0.15f,
                         .inset_ratio = 0.05f});
  // Stays off until the list has slid in; ProcLogic turns it on when it enters Idle.
  list_.SetTouchEnabled(false);
  NetInit_Area();
}

WorldMapArea::~WorldMapArea() = default;

// Finds the entry under a lifted finger, given the screen y of each slot's top. Nothing is hit if
// the movement was no tap or if it ended above the first entry or below the last.
std::optional<int> WorldMapArea::HitField(const std::vector<int>& tops, Point at, int down_y,
                                          int screen_height) {
  if (!ListTap::IsTap(at, down_y, kTouchTop, screen_height)) return std::nullopt;
  for (size_t i = 0; i < tops.size(); ++i) {
    // Both ends count, so neighbours share one line and the upper entry wins it. With tops 80 and
    // 330, y 360 is 80 + 280 and also 330 + 30, and gives entry 0; y 361 gives entry 1.
    if (tops[i] + kEntryMargin <= at.y && at.y <= tops[i] + 280) return static_cast<int>(i);
  }
  return std::nullopt;
}

int WorldMapArea::_EntryX(int index) const { return index % 2 == 0 ? kEvenX : kOddX; }
int WorldMapArea::_EntryY(int index) const { return index * kPitch; }

// Turns the land's index into the area id that the server expects. Without a world model, or with
// an index or id the model lacks, no request is sent and the next ProcLogic ends the view.
void WorldMapArea::NetInit_Area() {
  const WorldModel* world = Game().world.model.get();
  const size_t land = static_cast<size_t>(land_index_);
  if (!world || land >= world->areas.size()) {
    state_ = State::Failed;
    return;
  }
  // In the order of the land indices. The area is then looked up by id, so the order of the
  // model's areas doesn't matter. An index above 4 is read as the last key.
  static constexpr std::string_view kKeys[] = {"COAST", "PLAIN", "DESERT", "FOREST", "MOUNTAIN"};
  const auto area =
      std::ranges::find(world->areas, kKeys[std::min<size_t>(land, 4)], &MsgAreaSimple::area_id);
  if (area == world->areas.end()) {
    state_ = State::Failed;
    return;
  }
  // A refused or failed list ends the view, and the lands come back.
  SvNetAPI::Create().land_area(
      {.area_id = area->area_id},
      life_.Await(this, &WorldMapArea::OnSuccess_Area, &WorldMapArea::OnRefused));
}

// Shared by the list request and the party request; ProcLogic returns 1 on its next call.
void WorldMapArea::OnRefused() { state_ = State::Failed; }

void WorldMapArea::OnSuccess_Area(const MsgLandAreaResponse& reply) {
  // The fields must be in place before InitView, which builds the entries from them.
  SvPacketAdapter::ConvertPacket(reply, fields_);
  InitView();
  net_ok_ = true;
}

// Builds the entries, chooses the row to scroll to and sets the first state, which depends on
// whether the player comes back from a battle.
void WorldMapArea::InitView() {
  const int n = static_cast<int>(fields_.size());
  // Cleared before the entries are built, because an entry with an invader sets it again.
  invader_music_ = false;
  // The list starts one screen width to the right, out of sight. Its content is the slots plus one
  // margin, because the last entry ends 30 below its slot: four fields need 4 * 250 + 30 = 1030.
  list_.SetView({kScreenWidth, kListTop, kScreenWidth, ScreenHeight() - kBarsBelow},
                n * kPitch + kEntryMargin);
  for (int i = 0; i < n; ++i) CreateFieldList(i, true);
  // Rows below zero are raised to the top, so the callers may subtract without checking, even for
  // an empty or very short list.
  const auto scroll_to = [&](int row) { list_.SetContentOffset(0, std::max(row, 0) * kPitch); };
  // A target still set means that a battle has just been fought. The tapped field is read back
  // from the navigation data, and two rows above it are left in view.
  if (!Game().IsNowGameTargetType(game_target::kNone)) {
    selected_ = Game().navigation.field_index;
    scroll_to(selected_ - 2);
    state_ = State::BattleResult;
    return_.Start();
    EntryView();
    return;
  }
  // Without a party or a locked field the list opens near its end. Otherwise the last field with a
  // party decides: at index 6 of 10 it gives row 5, an offset of 1250.
  int row = n - 2;
  for (int k = n - 1; k >= 0; --k) {
    if (HasParty(fields_[static_cast<size_t>(k)])) {
      row = k - 1;
      break;
    }
    // Reached when no field has a party. The first locked field then decides: at index 6 it gives
    // row 4, which keeps the two open fields before it in view.
    if (k == 0) {
      const auto locked = std::ranges::find_if(fields_, &MsgField::is_locked);
      if (locked != fields_.end()) row = static_cast<int>(locked - fields_.begin()) - 2;
    }
  }
  scroll_to(row);
  // This path doesn't call EntryView; the state just waits until the list stands at kListShownX.
  state_ = State::SlidingIn;
}

// Builds one entry from fields_. Pass false for with_gauge when the entry's gauge is still in
// gauges_, or the field would get a second one.
void WorldMapArea::CreateFieldList(int index, bool with_gauge) {
  const MsgField& field = fields_[static_cast<size_t>(index)];
  engine::RefPtr<engine::Sprite> entry = world_ani_->CreateSprite(kEntry);
  if (!entry) return;
  engine::Sprite* e = entry.get();
  const int x = _EntryX(index);
  const int y = _EntryY(index) + kEntryMargin;
  // The index is also the tag by which DeleteFieldList removes the sprite later.
  list_.AddSprite(entry, {x, y}, 1, index);
  // Each entry carries the connector to the next one, so the last entry has none.
  if (index + 1 < static_cast<int>(fields_.size())) {
    if (index % 2 == 1) {
      SpriteAddSprite(e, world_ani_, kConnectorOdd, kConnectorOddAt, {.z = 0});
    } else {
      SpriteAddSprite(e, world_ani_, kConnectorEven, kConnectorEvenAt, {.z = 0});
    }
  }
  SpriteAddSvLabeTTF(e, field.name, kNameAt, kName);
  SpriteAddText(e, "CLEAR", kClearAt, kClear);
  // Rounds up to 5 show as a share, such as 3/5; from 6 on just the number is shown.
  SpriteAddText(e,
                field.round < 6 ? StringFormat("%d/%d", field.round, kRounds)
                                : StringFormat("%d", field.round),
                kRoundAt, kRound);
  // The order matters: a locked field shows nothing but its cover even if an invader is set, and
  // an invader takes the place of party, reward and gauge.
  if (field.is_locked) {
    SpriteAddSprite(e, world_ani_, kLockCover, {0, 0});
  } else if (field.is_set.devan_invader) {
    _ShowInvader(*e, field, index);
  } else {
    _ShowPartyAndReward(*e, field, index, with_gauge);
  }
  // The id is the first one plus the index, so the four trigger ids must follow each other without
  // a gap.
  if (index < 4)
    RegisterTriggerObject(
        e, static_cast<TriggerOBJId::Enum>(TriggerOBJId::WORLD_AREA_COAST1_TAB + index));
}

// A shining cover over the entry, with the time the invader stays, his card and his name; his
// music plays.
void WorldMapArea::_ShowInvader(engine::Sprite& entry, const MsgField& field, int index) {
  engine::Sprite* cover = SpriteAddSprite(&entry, world_ani_, kInvaderCover, {0, 0});
  EffectShineRepeatCreate(cover, world_ani_, kInvaderCover);
  SpriteAddSvLabeTTF(&entry, XeLocalizedString("REMAIN_TIME"), kRemainAt, kRemain);
  const int seconds = Game().GetTaskRemainTime("INVADER", field.field_id);
  // The timer belongs to the scroll view, so its place is worked out in the list's content. For
  // index 1 that is (170, 280) + (312, 170) = (482, 450).
  auto timer = std::make_unique<Timer>(
      list_.GetScrollview(), StandardTimeDigits(), seconds,
      list_.ContentPoint(Point{_EntryX(index), _EntryY(index) + kEntryMargin} + kCountdownOffset),
      TimerOptions{.coords = Coords::Engine});
  timer->Start();
  // Kept with its index so that _ProcCountdowns can find the field, and DeleteFieldList the timer.
  countdowns_.emplace_back(index, std::move(timer));
  if (!field.devan_invader.heroes.empty())
    CreateHeroCard_face(&entry, &field.devan_invader.heroes.front(), kInvaderCardAt,
                        {.scale = kInvaderCardScale});
  SpriteAddSprite(&entry, world_ani_, kInvaderMark, kInvaderMarkAt);
  SpriteAddSvLabeTTF(&entry,
                     StringFormat("%s Lv.%d", field.devan_invader.name, field.devan_invader.level),
                     kInvaderNameAt, kInvaderName);
  if (auto* sound = SvSoundManager::Get()) sound->PlayBGM(BGM_TYPE::Devan);
  // PlayBGM picks the tune from this flag on each idle poll, so without it the world's music would
  // take over.
  invader_music_ = true;
}

// Whether a party is on the field, the reward of its clearing and, `with_gauge`, how far it is
// explored.
void WorldMapArea::_ShowPartyAndReward(engine::Sprite& entry, const MsgField& field, int index,
                                       bool with_gauge) {
  const bool party = HasParty(field);
  SpriteAddSprite(&entry, world_ani_, party ? kPartyHere : kNoParty, kPartyIconAt);
  SpriteAddSprite(&entry, world_ani_, kArmyMark, kArmyMarkAt);
  SpriteAddSvLabeTTF(&entry, XeLocalizedString(party ? "WORLD_ARMY" : "WORLD_ARMY_NONE"), kArmyAt,
                     kArmy);
  // The icon and the amount are laid out from the value returned here, because the word's width
  // changes with the language. With 80 the icon stands at 240 + 80 + 8 = 328, and an icon 40 wide
  // puts the amount at 374.
  const int word = SpriteAddSvLabeTTF(&entry, XeLocalizedString("REWARD"), kRewardAt, kReward);
  const std::string& kind = field.type_clear_reward;
  // A reward of another kind, or none, leaves the word standing alone.
  if (kind == "GOLD" || kind == "FOOD" || kind == "RUNE") {
    AniFileData* icons = GetAniFile(AniFile::MenuCommon);
    const int icon_x = kRewardAt.x + word + kRewardIconGap;
    SpriteAddSprite(&entry, icons, RewardIcon(kind), {icon_x, kRewardIconY});
    const int amount_x = icon_x + GetFrameWidth(icons, RewardIcon(kind)) + kAmountGap;
    SpriteAddText(&entry, SZ_NumberChangeCommain(field.clear_reward_amount), {amount_x, kAmountY},
                  kAmount);
  }
  if (!with_gauge) return;
  // Measured from the top of the slot, without the entry's margin: index 2 gives (40 + 298, 500 +
  // 56) = (338, 556).
  auto gauge = std::make_unique<PercentBar>(
      list_.GetScrollview(), world_ani_, kGauge,
      list_.ContentPoint(Point{_EntryX(index), _EntryY(index)} + kGaugeOffset),
      GaugeOptions{.coords = Coords::Engine});
  gauge->SetData(Percent(field), true, kGaugeColor);
  gauges_.emplace_back(index, std::move(gauge));
}

// Removes the entry and its countdown but leaves its gauge, so a caller that rebuilds with a gauge
// must be sure that none is left.
void WorldMapArea::DeleteFieldList(int index) {
  list_.DelSprite(index);
  std::erase_if(countdowns_, [&](const auto& each) { return each.first == index; });
}

void WorldMapArea::DelFieldList() {
  list_.DelSprite();
  gauges_.clear();
  countdowns_.clear();
}

// Earlier actions are stopped first so that two slides can't pull at the list together. The y is
// passed on unchanged, which keeps the height at which the list stands.
void WorldMapArea::EntryView() {
  engine::ScrollView* view = list_.GetScrollview();
  view->StopAllActions();
  view->Run(engine::EaseBounceOut(
      engine::MoveTo(kSlideSeconds, {static_cast<float>(kListShownX), view->GetPosition().y})));
}

// The list gets the word in Idle and the open field in FieldOpen; in the other states neither is
// handed over.
bool WorldMapArea::SetScrollEnabled(bool on) {
  return PassScrollWord(on, state_ == State::Idle ? &list_ : nullptr,
                        state_ == State::FieldOpen ? field_view_.get() : nullptr);
}

void WorldMapArea::SetClear() {
  state_ = State::BattleResult;
  return_.Start();
}

void WorldMapArea::PlayBGM() {
  if (invader_music_) {
    if (auto* sound = SvSoundManager::Get()) sound->PlayBGM(BGM_TYPE::Devan);
  } else if (auto* sound = SvSoundManager::Get()) {
    sound->PlayBGM(BGM_TYPE::World);
  }
}

// Returns 1 when the owner should drop the view, and 0 as long as it goes on.
int WorldMapArea::ProcLogic() {
  // Nothing moves while an answer is awaited. After the hero picker the state is already Idle, and
  // this line keeps a tap from changing selected_ before OnSuccess_Party uses it.
  if (life_.busy()) return 0;
  switch (state_) {
    case State::SlidingIn:
      if (list_.GetScrollview()->GetPosition().x != kListShownX) break;
      list_.SetTouchEnabled(true);
      state_ = State::Idle;
      break;
    case State::Idle: {
      PlayBGM();
      MenuBar* bar = WorldMenuBar();
      if (bar && bar->TouchBackButton(0)) {
        state_ = State::GoingBack;
      } else if (IsBackKeyPressed()) {
        // The back key is passed on as a press of the bar's own button, so both ways out go
        // through GoingBack.
        BackBtnManager::Get()->ResetBtnState();
        if (bar) bar->ForceTrouchBackBtn();
        state_ = State::GoingBack;
      } else {
        TouchFieldList();
      }
      break;
    }
    case State::OpeningField:
      // Reached one poll after the state was set, so the tap, the party's answer and a won battle
      // all open the field from this one place.
      CreateFieldMap();
      state_ = State::FieldOpen;
      break;
    case State::FieldOpen: ProcField(); break;
    case State::PickingHeroes: {
      const auto picker = PollDialog(picker_);
      if (!picker) break;
      // The state is set before the request, which is sent just when the picker was left through
      // its select button; otherwise the player is simply back at the list.
      state_ = State::Idle;
      list_.SetTouchEnabled(true);
      if (picker->TouchedSelBtn()) NetInit_Party(picker->chosen(), picker->supporter_lord_id());
      break;
    }
    case State::Tactics:
      if (!tactics_ || !tactics_->ProcLogic()) break;
      tactics_.reset();
      state_ = State::Idle;
      list_.SetTouchEnabled(true);
      break;
    case State::BattleResult: ProcBattleRet(); break;
    case State::GoingBack:
      // Waits for the bar's button to finish; without a bar the view ends at once.
      if (MenuBar* bar = WorldMenuBar(); bar && !bar->ProcBackButton()) break;
      DelFieldList();
      return 1;
    case State::Failed: return 1;
  }
  return 0;
}

void WorldMapArea::TouchFieldList() {
  // Runs before the tap is looked at, so an invader whose time has just run out is turned back
  // before the tap is handled.
  _ProcCountdowns();
  const GameCtrl& touch = PolledTouch();
  const std::optional<int> down_y = tap_.Lifted(touch);
  if (!down_y) return;
  std::vector<int> tops;
  for (int i = 0; i < static_cast<int>(fields_.size()); ++i)
    tops.push_back(list_.GetOffsetScroll(kListTop, _EntryY(i)));
  const std::optional<int> hit = HitField(tops, touch.TouchPos(), *down_y, ScreenHeight());
  // A locked entry swallows the tap and leaves selected_ as it was.
  if (!hit || fields_[static_cast<size_t>(*hit)].is_locked) return;
  selected_ = *hit;
  // Outlives this view: after a battle InitView and _BattleResult read the field from here.
  Game().navigation.field_index = selected_;
  if (auto* sound = SvSoundManager::Get()) sound->PlayEffect(click_sound_);
  engine::Log::Debug("Touch field: %d", selected_);
  // The list stays shut while something lies over it; the state that later returns to Idle opens
  // it again.
  list_.SetTouchEnabled(false);
  if (selected_ < 4)
    ReportTriggerClick(
        static_cast<TriggerOBJId::Enum>(TriggerOBJId::WORLD_AREA_COAST1_TAB + selected_));
  const MsgField& field = fields_[static_cast<size_t>(selected_)];
  // The party comes first, even on an invader's field. Once it is set, OnSuccess_Party makes the
  // same choice between tactics and field.
  if (!HasParty(field)) {
    CreateSelHeroView();
    state_ = State::PickingHeroes;
  } else if (field.is_set.devan_invader) {
    CreateTacticsWindow();
    state_ = State::Tactics;
  } else {
    state_ = State::OpeningField;
  }
}

// The first countdown to end turns its field back to its ordinary look; one a frame.
void WorldMapArea::_ProcCountdowns() {
  for (auto& [index, timer] : countdowns_) {
    if (!timer->Proc()) continue;
    // Copied because the bound index lives in the vector element that DeleteFieldList erases. The
    // erasure also breaks the iteration, hence the return right after the rebuild.
    const int field = index;
    // Cleared before the rebuild so that CreateFieldList takes the party branch. An invader's
    // entry has no gauge, so asking for one doesn't double it.
    fields_[static_cast<size_t>(field)].is_set.devan_invader = false;
    DeleteFieldList(field);
    CreateFieldList(field, true);
    return;
  }
}

void WorldMapArea::CreateSelHeroView() {
  picker_ = std::make_unique<HeroView>(
      parent_, kPickerZ,
      HeroViewOptions{.mode = HEROVIEW_PARTY_SET, .opener = HEROVIEW_WHERE_WORLD_AREA});
}

void WorldMapArea::CreateTacticsWindow() {
  const MsgField& field = fields_[static_cast<size_t>(selected_)];
  const PlaceData place{.id = field.field_id, .name = field.name, .round = field.round};
  tactics_ = std::make_unique<TacticsWindow>(parent_, BATTLE_VIEW_FIELD_INVADER, place,
                                             field.devan_invader, kPopupZ);
}

// A refused or failed party ends the view, and the lands come back. A hero lent by another lord
// joins the party when the picker was given one.
void WorldMapArea::NetInit_Party(const std::vector<std::string>& hero_ids,
                                 const std::string& supporter_lord_id) {
  MsgLandSetpartyRequest request;
  request.field_id = fields_[static_cast<size_t>(selected_)].field_id;
  request.hero_ids = hero_ids;
  request.support_lord_id = supporter_lord_id;
  SvNetAPI::Create().land_setparty(
      request, life_.Await(this, &WorldMapArea::OnSuccess_Party, &WorldMapArea::OnRefused));
}

void WorldMapArea::OnSuccess_Party(const MsgLandSetpartyResponse& reply) {
  // Applied before the rebuild, because the new entry asks HasParty afresh.
  SvPacketAdapter::ConvertPacket(reply);
  DeleteFieldList(selected_);
  // DeleteFieldList leaves the gauge and CreateFieldList adds one, so the old gauge has to go in
  // between.
  std::erase_if(gauges_, [&](const auto& each) { return each.first == selected_; });
  CreateFieldList(selected_, true);
  if (fields_[static_cast<size_t>(selected_)].is_set.devan_invader) {
    CreateTacticsWindow();
    state_ = State::Tactics;
  } else {
    state_ = State::OpeningField;
  }
}

void WorldMapArea::CreateFieldMap() {
  field_view_ = std::make_unique<WorldMapField>(
      land_index_, selected_, fields_[static_cast<size_t>(selected_)], world_ani_, parent_);
}

void WorldMapArea::ProcField() {
  const std::optional<FieldResult> result = PollFieldOver(*field_view_, list_, map_);
  if (!result) return;
  // Set first, because SetClear then replaces it with BattleResult.
  state_ = State::Idle;
  list_.SetTouchEnabled(true);
  if (*result == FieldResult::Cleared) {
    SetClear();
  } else {
    SetFieldRefresh(*field_view_->GetField());
  }
  // Comes last: SetFieldRefresh reads the field out of this view, which must still exist then.
  field_view_.reset();
}

// Copies what may have changed while the field was open and rebuilds its entry. The field is found
// by id, and an unknown one is ignored.
void WorldMapArea::SetFieldRefresh(const MsgField& field) {
  const auto found = std::ranges::find(fields_, field.field_id, &MsgField::field_id);
  if (found == fields_.end()) return;
  MsgField& mine = *found;
  mine.spawn_count = field.spawn_count;
  mine.pioneer_point = field.pioneer_point;
  mine.field_boss = field.field_boss;
  mine.devan_invader = field.devan_invader;
  mine.original_spawn_count = field.original_spawn_count;
  // The flags travel with their values, since CreateFieldList goes by the flag when it chooses an
  // invader's look.
  mine.is_set.devan_invader = field.is_set.devan_invader;
  mine.is_set.field_boss = field.is_set.field_boss;
  const int index = static_cast<int>(found - fields_.begin());
  DeleteFieldList(index);
  // Built without a gauge because the old one is kept and given its new figure below, or dropped
  // if an invader has come.
  CreateFieldList(index, false);
  const auto gauge = std::ranges::find(gauges_, index, &decltype(gauges_)::value_type::first);
  if (gauge == gauges_.end()) return;
  if (mine.is_set.devan_invader) {
    gauges_.erase(gauge);
  } else {
    gauge->second->SetData(Percent(mine), true, kGaugeColor);
  }
}

// After a battle the scene is made anew; the result shows once the list has slid in.
void WorldMapArea::ProcBattleRet() {
  const bool list_in = list_.GetScrollview()->GetPosition().x == kListShownX;
  if (const auto battle =
          return_.Poll(list_in, std::bind_front(&WorldMapArea::_BattleResult, this)))
    _AfterBattle(*battle);
}

std::unique_ptr<BonusWindow> WorldMapArea::_BattleResult(const BattleReturn::Battle& battle,
                                                         const FieldReward* reward) {
  switch (battle.foe) {
    case BattleReturn::Foe::Invader:
      // The scene was rebuilt after the battle, so the selection is restored here; _AfterBattle
      // then opens the field by it.
      if (battle.won) selected_ = Game().navigation.field_index;
      return BattleReturn::InvaderResult(battle.won);
    case BattleReturn::Foe::Boss:
      if (battle.won && reward) return _BossWon(*reward);
      selected_ = Game().navigation.field_index;
      return BattleReturn::BossLost();
    case BattleReturn::Foe::None: return nullptr;  // Any other target has no result here.
  }
  return nullptr;
}

// The first fields of the coast are steps of the tutorial.
std::unique_ptr<BonusWindow> WorldMapArea::_BossWon(const FieldReward& reward) {
  auto result = BattleReturn::BossWon(reward.place.name + " " + XeLocalizedString("BOSS_WIN"),
                                      &reward, kLoneRewardY);
  const auto cleared = std::ranges::find(fields_, reward.place.id, &MsgField::field_id);
  // Means something just when the field was found, so the test below checks that before it uses
  // the position as an offset into consecutive trigger ids.
  const long position = cleared - fields_.begin();
  if (cleared != fields_.end() && position < 3)
    ReportTriggerClick(static_cast<TriggerOBJId::Enum>(
        TriggerOBJId::WORLD_AREA_COAST1_COMPLETE_PROCESS + position));
  AnalysisFieldClear(reward.place);
  return result;
}

// A won invader opens its field; the rest leaves the list to the player.
void WorldMapArea::_AfterBattle(const BattleReturn::Battle& battle) {
  if (battle.foe == BattleReturn::Foe::Invader && battle.won) {
    // The next ProcLogic creates the field map from selected_. The list is opened to touch later,
    // when ProcField sees the field close.
    state_ = State::OpeningField;
    return;
  }
  state_ = State::Idle;
  if (battle.foe != BattleReturn::Foe::None) list_.SetTouchEnabled(true);
}
