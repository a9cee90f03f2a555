/*
 * Runs the inside of one place on the world map, a land's field or a dungeon floor, as a state
 * machine polled once a frame. ProcLogic moves the markers and the banner on in each frame, but
 * takes a step of the current state only while no request is under way. A press leads from idle
 * through the marker's own window, a request and a reward, then back to idle, and state_ decides
 * which of these is polled. Indices such as pressed_ and first_spawn_ point into markers_, so they
 * hold only until the markers are built again. Leaving takes two states: one reports it to the
 * caller, the next waits for the picture to fade.
 */
#include "World/WorldMapField.h"

#include <algorithm>

#include "Battle/TacticsWindow.h"
#include "City/CityWindowPrison.h"
#include "Common/Models/EventScenePlayer.h"
#include "Common/Models/GameController.h"
#include "Common/Navigation/BackBtnManager.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SvSoundManager.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Palette.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Common/Windows/BonusSubWindow.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/CardDialogCtrl.h"
#include "Common/Windows/PollDialog.h"
#include "Common/Windows/SelectWindow.h"
#include "Fx/ShineEffects.h"
#include "Trigger/TriggerOBJManager.h"
#include "World/CampWindow.h"
#include "World/DungeonSkipWindow.h"
#include "World/ExpandCheckWindow.h"
#include "World/ExploitationWindow.h"
#include "World/RaidWindow.h"
#include "World/VisitorFindWindow.h"
#include "World/WorldAreaPositions.h"
#include "World/WorldMenuBar.h"
#include "World/WorldNameBar.h"
#include "engine/actions/Actions.h"
#include "engine/platform/PropertyList.h"
#include "menu/MenuBar.h"

namespace {

// kBaseZ and kPopupZ order children of parent_, so windows lie above the whole field; kMapZ orders
// the map inside base_, above the backdrop at 0.
constexpr int kBaseZ = 2;
constexpr int kMapZ = 1;
constexpr int kPopupZ = 6;
constexpr int kFlashZ = 100;
constexpr int kPictureSide = 1024;
constexpr float kPictureScale = 1.5f;
constexpr int kContentSide = 1536;
// The map lies between the menu bar's top strip and its bottom one.
constexpr int kMapTop = 148;
// Both strips together: 148 points at the top leave 80 for the bottom one.
constexpr int kMapBars = 228;
constexpr float kFadeSeconds = 0.5f;
constexpr engine::Color kBackdropTint{90, 90, 90};
// In map content points, before the zoom: 768 is half of 1536, so the boss stands in the middle
// from left to right.
constexpr Point kBossAt{768, 900};
// How far inside the map's edges a marker's point stands for its picture to be seen whole.
constexpr float kMarkerReach = 60;
constexpr engine::ScrollSpeeds kMapSpeeds{.deceleration_rate = 0.75f,
                                          .stop_distance = 5.0f,
                                          .bounce_duration = 0.15f,
                                          .inset_ratio = 0.05f};

constexpr std::string_view kCoastAppears = "AppearCoastFieldBoss";

// Indexed by land, and the number is the field's index plus one; the order of the entries is
// therefore the order of the lands.
constexpr const char* kFieldPictures[] = {"Land/COAST_%02d.jpg", "Land/plain_%02d.jpg",
                                          "Land/desert_%02d.jpg", "Land/forest_%02d.jpg",
                                          "Land/dragon_%02d.jpg"};

bool IsKind(std::string_view kind, std::initializer_list<std::string_view> kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

// Stores the shared parts and builds nothing: the public constructors delegate here, copy their
// field or floor, and only then call InitView.
WorldMapField::WorldMapField(Mode mode, int land_index, int field_index, AniFileData* world_ani,
                             engine::Node* parent)
    : mode_(mode),
      land_index_(land_index),
      field_index_(field_index),
      world_ani_(world_ani),
      parent_(parent) {}

WorldMapField::WorldMapField(int land_index, int field_index, const MsgField& field,
                             AniFileData* world_ani, engine::Node* parent)
    : WorldMapField(Mode::Field, land_index, field_index, world_ani, parent) {
  // The copy has to come before InitView, which already reads it to build the view.
  field_ = field;
  InitView();
}

WorldMapField::WorldMapField(int land_index, int field_index, const MsgDungeon& floor,
                             AniFileData* world_ani, engine::Node* parent)
    : WorldMapField(Mode::Dungeon, land_index, field_index, world_ani, parent) {
  floor_ = floor;
  InitView();
}

WorldMapField::~WorldMapField() {
  // Another view may have registered itself since, so the shared pointer is cleared only while it
  // still names this one.
  if (Game().views.world_field == this) Game().views.world_field = nullptr;
}

// The id a place is known by to the windows opened from it. The reference is to a member, so it
// lasts no longer than the view and changes with field_ or floor_.
const std::string& WorldMapField::_PlaceId() const {
  return is_dungeon() ? floor_.dungeon_id : field_.field_id;
}

// ---- Building ----

void WorldMapField::InitView() {
  Game().views.world_field = this;
  const GameController& game = Game();
  const MsgVip* vip = game.GetMyVipGrade();
  mode_button_shown_ = vip && vip->can_land_skip;
  simple_mode_ = SvClientUserDataManager::Get()->data().simple_mode;
  // The saved choice of simple mode counts only where the player may use it, by VIP grade or by
  // the experience allowance; without either, a setting left from earlier is ignored here.
  if (!mode_button_shown_ && !game.IsExperienceLandSkip()) simple_mode_ = false;

  base_ = parent_->AddChild(engine::MakeRef<engine::Layer>(), kBaseZ);
  CreateLayer();

  const int view_height = ScreenHeight() - kMapBars;
  // The larger of the two ratios makes the square content cover the view both ways. With a view
  // 640 wide and 768 high, the ratios are 0.417 and 0.5; at 0.5 the content is 768 square, which
  // fills the height and can be dragged sideways.
  zoom_ = std::max(static_cast<float>(view_height) / kContentSide,
                   static_cast<float>(kScreenWidth) / kContentSide);
  map_ = engine::MakeRef<engine::ScrollView>(engine::Size(kScreenWidth, view_height));
  map_->SetDirection(engine::ScrollView::Direction::Both);
  map_->SetScrollSpeeds(kMapSpeeds);
  map_->SetContentSize({kContentSide, kContentSide});
  // The y given is the lower edge of the map, the top strip plus the view's height, since the
  // scroll view is placed by its bottom left corner.
  map_->SetPosition(ToEngine({0, kMapTop + view_height}));
  // Equal limits fix the zoom, so zoom_ stays valid for the sums in _ScrollToMarker and _InView.
  // Letting the player zoom would mean reading the current scale there instead.
  map_->SetMinScale(zoom_);
  map_->SetMaxScale(zoom_);
  map_->SetZoomScale(zoom_);
  base_->AddChild(map_.get(), kMapZ);
  LoadFieldView();

  CreateButton();
  UpdateNameBar(0, true);
  CreateCampGauge();
  CreateManaGauge();
  if (auto* sound = SvSoundManager::Get()) sound->PlayBGM(BGM_TYPE::World);
  state_ = State::FadingIn;
}

std::string WorldMapField::_FieldPicture() const {
  // A land beyond the table takes the nearest end: index 7 gives the fifth picture set, and a
  // negative index the first. Field index 0 gives picture 01.
  const int land = std::clamp(land_index_, 0, static_cast<int>(std::size(kFieldPictures)) - 1);
  return StringFormat(kFieldPictures[land], field_index_ + 1);
}

// The floors of a dungeon share a picture ten at a time; a floor beyond the pictures takes the
// first. The abyss is drawn as the tower.
std::string WorldMapField::_SetDungeonBgName() const {
  std::string folder = floor_.dungeon_id == "ABYSS" ? "TOWER" : floor_.dungeon_id;
  // The id becomes part of a file path, so anything but a bare name gets the placeholder picture
  // before a path is made from it.
  if (!SvPathGetter::IsBareName(folder)) return kNotFoundImage;
  // Floors 1 to 10 give picture 1 and floor 11 gives picture 2; the subtraction keeps floor 10
  // with the first ten.
  const int picture = (floor_.floor - 1) / 10 + 1;
  std::string name = StringFormat("Dungeon_bg/%s/%s_%02d.jpg", folder, folder, picture);
  if (SvPathGetter::Get()->IsFileFullPath(name)) return name;
  name = StringFormat("Dungeon_bg/%s/%s_01.jpg", folder, folder);
  return SvPathGetter::Get()->IsFileFullPath(name) ? name : std::string(kNotFoundImage);
}

void WorldMapField::LoadFieldView() {
  const std::string picture = is_dungeon() ? _SetDungeonBgName() : _FieldPicture();
  // The same picture, dimmed, fills the screen behind the menu bar's strips around the map.
  backdrop_ = engine::Sprite::FromFile(picture);
  if (backdrop_) {
    backdrop_->SetAnchor(engine::anchor::kCenter);
    backdrop_->SetPosition(ToEngine(ScreenCenter()));
    // Scaled by height alone, keeping the picture's proportions, so that it reaches from the top
    // of the screen to the bottom.
    backdrop_->SetScale(static_cast<float>(ScreenHeight()) / backdrop_->GetContentSize().height);
    backdrop_->SetColor(kBackdropTint);
    backdrop_->SetOpacity(0);
    backdrop_->Run(engine::FadeIn(kFadeSeconds));
    base_->AddChild(backdrop_.get(), 0);
  }
  background_ = engine::Sprite::FromFile(picture);
  // Without a picture the view still works: both fade polls treat a null background_ as a fade
  // already ended.
  if (!background_) return;
  background_->SetAnchor(engine::anchor::kBottomLeft);
  background_->SetPosition({0, 0});
  // Brings the picture to the content's 1536 points whatever its file's width: 1024 pixels are
  // scaled by 1.5, 2048 by 0.75. Marker positions therefore don't depend on the file's resolution.
  background_->SetScale(kPictureScale * kPictureSide / background_->GetContentSize().width);
  background_->SetOpacity(0);
  background_->Run(engine::FadeIn(kFadeSeconds));
  map_->AddChild(background_.get(), 0);
}

// pressed_ is an index into markers_, so it has to go with them; left as it was, it could name a
// marker of the next build or lie past the end.
void WorldMapField::SetRelese() {
  markers_.clear();
  pressed_ = -1;
}

// The marker is added to the map's container rather than to the view, so it scrolls and zooms with
// the picture, and `at` is in content points.
void WorldMapField::_AddMarker(const MsgSpawn& spawn, int index, Point at) {
  markers_.push_back(
      std::make_unique<WorldMapSpwan>(&map_->GetContainer(), world_ani_, index, spawn, at.x, at.y));
}

// A boss has no entry in spawns_, so one is made up for the marker. Its type_location is what
// TouchFieldObject later goes by to choose between the field boss and the floor boss.
void WorldMapField::_AddBossMarker(std::string_view kind) {
  boss_spawn_ = {};
  boss_spawn_.name = "BOSS";
  boss_spawn_.type_location = std::string(kind);
  _ScrollToBoss();
  _AddMarker(boss_spawn_, 0, kBossAt);
}

// Centres the point as far as the map's edges allow. In a view 640 wide at zoom 0.5, x 768 lies at
// 384 in the scaled content, so the offset is 320 - 384 = -64; the clamp then keeps the map from
// being pulled past its edge.
void WorldMapField::_ScrollToMarker(Point at) {
  const engine::Size view = map_->GetViewSize();
  const engine::Vec2 low = map_->GetMinOffset();
  const engine::Vec2 high = map_->GetMaxOffset();
  const engine::Vec2 offset{std::clamp(view.width / 2 - at.x * zoom_, low.x, high.x),
                            std::clamp(view.height / 2 - at.y * zoom_, low.y, high.y)};
  map_->SetContentOffset(offset, engine::ScrollView::Animated::Yes);
}

void WorldMapField::_ScrollToBoss() { _ScrollToMarker(kBossAt); }

// The reverse of the sum in _ScrollToMarker: offset plus scaled point is the place in the view.
// The margin is measured there, after zooming, so in a view 640 wide x has to lie between 60 and
// 580.
bool WorldMapField::_InView(Point at) const {
  const engine::Size view = map_->GetViewSize();
  const engine::Vec2 offset = map_->GetContentOffset();
  const float x = offset.x + at.x * zoom_;
  const float y = offset.y + at.y * zoom_;
  return x >= kMarkerReach && x <= view.width - kMarkerReach && y >= kMarkerReach &&
         y <= view.height - kMarkerReach;
}

// The encounters in view all explored, the map goes on to the first one left, which the count
// beside it still counts: the player would not know to drag the map to find it.
void WorldMapField::_ScrollToWaitingMarker() {
  std::optional<Point> first;
  for (size_t i = 0; i < markers_.size(); ++i) {
    const WorldMapSpwan& marker = *markers_[i];
    // The pressed marker is passed over because its encounter has just been dealt with, even if
    // its picture has not ended yet.
    if (static_cast<int>(i) == pressed_ || marker.ended() ||
        marker.effect() != WorldMapSpwan::Effect::Waiting)
      continue;
    // One waiting marker in sight is enough to leave the map where the player has put it.
    if (_InView(marker.point())) return;
    if (!first) first = marker.point();
  }
  if (first) _ScrollToMarker(*first);
}

// Replaces the whole set of markers from spawns_ and the field's or floor's boss flags. It can be
// called again at any time in the view's life, since the old markers and pressed_ are dropped
// first; DelSpwan does so when a floor's boss is due.
void WorldMapField::BuildObject() {
  SetRelese();
  if (is_dungeon()) {
    BuildObject_Dungeon();
  } else {
    BuildObject_Field();
  }
  EntrySubLayer();
  SetSpawnInfo();
  // Gold and silver are taken without a window, so the first marker of another kind is the one
  // registered as the first spawn.
  const auto first = std::find_if(markers_.begin(), markers_.end(), [](const auto& marker) {
    return !marker->CheckTypeLoction(spawn_kind::kGold) &&
           !marker->CheckTypeLoction(spawn_kind::kSilver);
  });
  // Stays -1 if no such marker exists or it has no icon; _PollMarkers then never matches it and
  // reports no click for it.
  first_spawn_ = -1;
  if (first != markers_.end() && (*first)->icon()) {
    first_spawn_ = static_cast<int>(first - markers_.begin());
    RegisterTriggerObject((*first)->icon()->GetSprite(), TriggerOBJId::WORLD_AREA_FIELD_FIRSTSPAWN);
  }
  ReportTriggerClick(TriggerOBJId::WORLD_SPAWN_COMPLETE_PROCCESS);
}

void WorldMapField::BuildObject_Field() {
  // A field whose boss is out shows him alone: spawns_ is not looked at, and the positions file is
  // not read.
  if (field_.is_set.field_boss) {
    _AddBossMarker(spawn_kind::kFieldBoss);
    if (markers_.back()->icon())
      RegisterTriggerObject(markers_.back()->icon()->GetSprite(),
                            TriggerOBJId::WORLD_AREA_BOSS_BTN);
    if (auto* triggers = TriggerOBJManager::Get(); triggers && land_index_ == 0)
      triggers->SetEvent(kCoastAppears, field_.field_id);
    return;
  }
  // The file is read again for each build, so that an update takes effect at once.
  _AddSpawnMarkers(engine::PropertyList::Load(kWorldAreaPositionsFile));
}

// A marker keeps its spawn's place in the list, which picks its frame, even where a spawn before
// it has no place on the map. The first marker built decides where the map scrolls.
void WorldMapField::_AddSpawnMarkers(const engine::PropertyList& positions) {
  for (size_t i = 0; i < spawns_.size(); ++i) {
    const MsgSpawn& spawn = spawns_[i];
    // A spawn without a position gets no marker but stays in spawns_. From there on the indices of
    // the two lists differ, which is why DelSpwan matches them by position.
    const auto at = FindSpawnPosition(positions, land_index_, field_index_, spawn.position);
    if (!at) continue;
    _AddMarker(spawn, static_cast<int>(i), *at);
    if (markers_.size() == 1) _ScrollToMarker(*at);
  }
}

// A boss with a position of his own stands among the encounters as a gatekeeper from the start.
// One without a position waits until spawns_ is empty and then stands alone; before that, only the
// encounters are built.
void WorldMapField::BuildObject_Dungeon() {
  const bool boss = floor_.is_set.boss;
  const bool boss_placed = boss && floor_.is_set.boss_position;
  if (boss && !boss_placed && spawns_.empty()) {
    _AddBossMarker(spawn_kind::kFloorBoss);
    return;
  }
  const engine::PropertyList positions = engine::PropertyList::Load(kWorldAreaPositionsFile);
  _AddSpawnMarkers(positions);
  if (!boss_placed) return;
  const auto at = FindSpawnPosition(positions, land_index_, field_index_, floor_.boss_position);
  if (!at) return;
  boss_spawn_ = {};
  boss_spawn_.name = floor_.boss.name;
  boss_spawn_.type_location = std::string(spawn_kind::kGatekeeper);
  boss_spawn_.position = floor_.boss_position;
  // Added after the encounters, so the gatekeeper doesn't become the first marker, which decides
  // the scroll, while an encounter has been placed.
  _AddMarker(boss_spawn_, 0, *at);
}

// ---- Each frame ----

std::optional<FieldResult> PollFieldOver(WorldMapField& field, ScrollViewEx& list,
                                         engine::Node* beneath) {
  FieldResult result = FieldResult::None;
  const int finished = field.ProcLogic(&result);
  // Shown comes once the field covers the screen, and hides what lies beneath; Leaving comes as it
  // starts to fade, and shows it again so that the fade uncovers it. Other results leave the list
  // alone.
  if (result == FieldResult::Shown || result == FieldResult::Leaving) {
    const bool shown = result == FieldResult::Leaving;
    list.SetVisible(shown);
    if (beneath) beneath->SetVisible(shown);
  }
  // An empty optional means the field goes on. A value ends it, and may be None: the field was
  // left without being cleared.
  if (!finished) return std::nullopt;
  return result;
}

// An idle list takes the word before an open field does, so callers pass null for a list that is
// not idle. False means that nobody took it.
bool PassScrollWord(bool enabled, ScrollViewEx* idle_list, WorldMapField* open_field) {
  if (idle_list) {
    idle_list->SetTouchEnabled(enabled);
    return true;
  }
  if (!open_field) return false;
  open_field->SetTouchEnabled(enabled);
  return true;
}

// `result` is written in each call, mostly with None, so Shown and Leaving are seen in one frame
// only and the caller has to act on them at once. It may be null.
int WorldMapField::ProcLogic(FieldResult* result) {
  FieldResult outcome = FieldResult::None;
  _ProcEveryFrame();
  const int finished = life_.busy() ? 0 : _ProcState(outcome);
  if (result) *result = outcome;
  return finished;
}

void WorldMapField::_ProcEveryFrame() {
  for (auto& marker : markers_) {
    marker->Proc();
    if (marker->ProcAni()) marker->EndLogic();
  }
  if (banner_ && banner_->ProcLogic()) banner_.reset();
  const MenuBar* bar = WorldMenuBar();
  const bool bar_idle = !bar || bar->IsIdle();
  // Acts only when the bar's idleness changes; otherwise a lock set by a window would be undone in
  // the next frame.
  if (bar_idle != map_touch_on_) {
    // Set before the call, because _SetMapTouch combines its argument with this very flag.
    map_touch_on_ = bar_idle;
    _SetMapTouch(bar_idle);
  }
}

// The bar has the last word: while it is busy, turning the map on has no effect.
void WorldMapField::_SetMapTouch(bool on) { map_->SetTouchEnabled(on && map_touch_on_); }

void WorldMapField::SetTouchEnabled(bool on) {
  // Outside Idle the word is dropped, so a caller can't unlock the map under an open window or
  // during a fade.
  if (state_ == State::Idle) _SetMapTouch(on);
}

int WorldMapField::_ProcState(FieldResult& result) {
  switch (state_) {
    case State::FadingIn: _PollFadingIn(result); break;
    case State::Idle:
      // Anything left to celebrate goes before input; in the frame it is started, no touch is
      // read.
      if (!CheckPushScene()) _PollIdle();
      break;
    case State::MarkerPressed:
      // The press animation of the marker runs to its end before its window or request follows.
      if (pressed_ >= 0 && markers_[pressed_]->ProcBtn()) TouchFieldObject();
      break;
    case State::Exploring: ProcExpWindow(); break;
    case State::NextPressed: ProcNextBtn(); break;
    case State::SidePressed:
    case State::Prison:
    case State::Help:
    case State::RefreshConfirm:
    case State::RefreshNotice: ProcSideButton(); break;
    case State::Reward: ProcRewardWindow(); break;
    case State::FloorReward:
      if (PollDialog(reward_)) FadeOut();
      break;
    case State::Skip: _PollSkip(); break;
    case State::Treasure: SendNet_Reward(); break;
    case State::CampPressed:
    case State::Camp: ProcCampWindow(); break;
    case State::Tactics: ProcTacticsWindow(); break;
    case State::CapacityForFieldBoss: _ProcCapacityCheck(false); break;
    case State::CapacityForFloorBoss: _ProcCapacityCheck(true); break;
    case State::Raid:
      if (PollDialog(raid_)) _AfterRaid();
      break;
    case State::Visitor:
      if (PollDialog(visitor_)) _BackToIdle();
      break;
    case State::GoingBack:
      if (auto* bar = WorldMenuBar(); !bar || bar->ProcBackButton()) FadeOut();
      break;
    case State::Leaving:
      // Lasts a single frame, so that the caller is told once, before the wait for the fade
      // begins.
      result = FieldResult::Leaving;
      state_ = State::FadingOut;
      break;
    case State::FadingOut: return _PollFadingOut(result);
    case State::ScenePushed: _ProcScenePushed(); break;
    case State::EventScene: _PollEventScene(); break;
    case State::HeroCard: _PollHeroCard(); break;
  }
  return 0;
}

// Once the field is in, it asks for its markers.
void WorldMapField::_PollFadingIn(FieldResult& result) {
  if (background_ && background_->GetOpacity() < 255) return;
  result = FieldResult::Shown;
  SendNet_InfoStart();
}

// Non-zero once the field is out, cleared or not.
int WorldMapField::_PollFadingOut(FieldResult& result) {
  if (background_ && background_->GetOpacity() > 0) return 0;
  // If the field was not cleared, the result stays None while the return value still says that the
  // view has finished.
  if (cleared_) result = FieldResult::Cleared;
  return 1;
}

void WorldMapField::_PollSkip() {
  const auto skip = PollDialog(skip_);
  if (!skip) return;
  if (skip->confirmed()) return SendNet_Skip();
  _BackToIdle();
}

// The raiders have been told of: the invader is gone from the field and the floor.
void WorldMapField::_AfterRaid() {
  // Were this flag to stay set, the next reward or returning scene would flash red and close the
  // field again.
  invader_appeared_ = false;
  field_.is_set.devan_invader = false;
  floor_.is_set.devan_invader = false;
  _BackToIdle();
}

void WorldMapField::_PollEventScene() {
  // A null event scene counts as one that has ended, so the view can't be stuck in this state.
  if (Game().event_scene() && !Game().event_scene()->ProcLogic()) return;
  Game().InitEventScene();
  _BackToIdle();
}

// An advanced hero picked on the field is told of first; his card follows once that has played.
void WorldMapField::_PollHeroCard() {
  if (!card_dialog_ || !card_dialog_->EntryEnd()) return;
  Scenes().PushHeroCard(E_HEROCARD_VIEW::HEROCARD_PICK, {pick_result_});
  state_ = State::ScenePushed;
}

// ---- Input ----

void WorldMapField::_PollIdle() {
  MenuBar* bar = WorldMenuBar();
  if (bar && bar->TouchBackButton(0)) {
    state_ = State::GoingBack;
    return;
  }
  if (IsBackKeyPressed()) {
    BackBtnManager::Get()->ResetBtnState();
    if (bar) {
      // The device's back key is passed on as a press of the bar's own button, so both ways go
      // through GoingBack. Without a bar there is nothing to wait for, and the fade starts at
      // once.
      bar->ForceTrouchBackBtn();
      state_ = State::GoingBack;
    } else {
      FadeOut();
    }
    return;
  }
  ProcSideButton();
  // A side button may have changed the state; the markers are then left alone, so one touch can't
  // open two things.
  if (state_ != State::Idle) return;
  _PollMarkers();
}

bool WorldMapField::_PollMarkers() {
  for (size_t i = 0; i < markers_.size(); ++i) {
    // The first marker that takes the touch wins, and the rest are not asked in that frame. The
    // map is locked so that it can't be dragged while the press plays.
    if (!markers_[i]->ProcTouch(*map_)) continue;
    if (static_cast<int>(i) == first_spawn_)
      ReportTriggerClick(TriggerOBJId::WORLD_AREA_FIELD_FIRSTSPAWN);
    pressed_ = static_cast<int>(i);
    _SetMapTouch(false);
    state_ = State::MarkerPressed;
    return true;
  }
  return false;
}

// Chooses by the marker's kind. Gold and silver go straight to the reward request; a field boss
// first needs room for heroes and in the bag, a floor boss only in the bag; a gatekeeper opens the
// tactics at once. Any other kind, a new one included, opens the exploration window.
void WorldMapField::TouchFieldObject() {
  WorldMapSpwan& marker = *markers_[pressed_];
  const std::string& kind = marker.GetSpwan().type_location;
  if (IsKind(kind, {spawn_kind::kGold, spawn_kind::kSilver})) {
    marker.CreateEffect();
    _SetMapTouch(true);
    state_ = State::Treasure;
  } else if (kind == spawn_kind::kFieldBoss) {
    capacity_ = std::make_unique<ExpandCheckWindow>(
        parent_, ExpandCheckWindow::EXPAND_TYPE::HeroesThenBag, kPopupZ);
    ReportTriggerClick(TriggerOBJId::WORLD_AREA_BOSS_BTN);
    state_ = State::CapacityForFieldBoss;
  } else if (kind == spawn_kind::kFloorBoss) {
    capacity_ =
        std::make_unique<ExpandCheckWindow>(parent_, ExpandCheckWindow::EXPAND_TYPE::Bag, kPopupZ);
    state_ = State::CapacityForFloorBoss;
  } else if (kind == spawn_kind::kGatekeeper) {
    SetTacticsDungeon();
  } else {
    exploration_ = std::make_unique<ExploitationWindow>(parent_, _PlaceId(), marker.GetSpwan(),
                                                        simple_mode_, kPopupZ);
    _SetMapTouch(false);
    state_ = State::Exploring;
  }
}

// Shared by both bosses: a refusal leads back to idle, and going ahead opens the tactics for the
// field or the floor that `floor_boss` names.
void WorldMapField::_ProcCapacityCheck(bool floor_boss) {
  const auto check = PollDialog(capacity_);
  if (!check) return;
  if (!check->go_ahead()) {
    _BackToIdle();
  } else if (floor_boss) {
    SetTacticsDungeon();
  } else {
    SetTacticsField();
  }
}

void WorldMapField::ProcExpWindow() {
  const auto window = PollDialog(exploration_);
  if (!window) return;
  _SetMapTouch(true);
  if (!window->go()) {
    state_ = State::Idle;
    return;
  }
  // The effect starts before the request is sent, so the marker already responds while the reply
  // is awaited.
  markers_[pressed_]->CreateEffect();
  SendNet_Reward({.picked_hero = window->picked_hero(), .deal = window->deal()});
}

void WorldMapField::SetTacticsField() {
  const PlaceData place{.id = field_.field_id, .name = field_.name, .round = field_.round};
  tactics_ = std::make_unique<TacticsWindow>(parent_, BATTLE_VIEW_FIELD_BOSS, place,
                                             field_.field_boss, kPopupZ);
  state_ = State::Tactics;
}

void WorldMapField::SetTacticsDungeon() {
  // The floor's number serves as the round, and the place points at the view's own floor_, which
  // has to stay in place while the window is open.
  const PlaceData place{.id = floor_.dungeon_id,
                        .name = floor_.name,
                        .is_dungeon = true,
                        .round = floor_.floor,
                        .dungeon = &floor_};
  tactics_ =
      std::make_unique<TacticsWindow>(parent_, BATTLE_VIEW_FIELD_BOSS, place, floor_.boss, kPopupZ);
  state_ = State::Tactics;
}

void WorldMapField::ProcTacticsWindow() {
  TacticsOutcome outcome = TacticsOutcome::Closed;
  if (!tactics_ || !tactics_->ProcLogic(&outcome)) return;
  tactics_.reset();
  // Comes before the outcome is looked at, so that the Leaving set by FadeOut below is the state
  // that stands.
  _BackToIdle();
  if (is_dungeon()) {
    CreateCampGauge();
    CreateManaGauge();
  }
  switch (outcome) {
    case TacticsOutcome::Escaped:
    case TacticsOutcome::QuickLost: FadeOut(); break;
    case TacticsOutcome::QuickWon:
      if (pressed_ >= 0) markers_[pressed_]->ClearEffect();
      // Cleared before the calls below, so that they work from a floor whose boss is beaten.
      // DelSpwan goes by the same flag, and won't bring him out again.
      floor_.is_set.boss = false;
      SetSpawnInfo();
      CreateNextBtn();
      SetPrisonInfo();
      break;
    case TacticsOutcome::Closed:
    case TacticsOutcome::PushedBack:
    case TacticsOutcome::PartyChosen: break;
  }
}

void WorldMapField::ProcRewardWindow() {
  if (!PollDialog(reward_)) return;
  // Has to be Idle before DelSpwan: _AfterReward plays an event scene only if the state is still
  // Idle, and may itself set another one.
  state_ = State::Idle;
  if (gain_lord_) {
    GameController::sharedGameController().ChangeLordModel(*gain_lord_, Game().views.menu_bar);
  }
  banner_.reset();
  DelSpwan();
}

void WorldMapField::DelSpwan() {
  ReportTriggerClick(TriggerOBJId::WORLD_SPAWNDETAIL_WIN_PIONEER_COMPLETE_PROCCESS);
  std::string removed_kind;
  if (pressed_ >= 0) {
    // Matched by position, not by index: markers_ keeps its length while spawns_ shrinks, and
    // leaves out spawns without a place. If the first of three spawns has no place, marker 0
    // belongs to spawn 1.
    const int position = markers_[pressed_]->GetSpwan().position;
    const auto found = std::find_if(spawns_.begin(), spawns_.end(), [&](const MsgSpawn& spawn) {
      return spawn.position == position;
    });
    if (found != spawns_.end()) {
      // Copied before the erase, which destroys the entry; the visitor's window still needs the
      // kind afterwards.
      removed_kind = found->type_location;
      spawns_.erase(found);
      if (!is_dungeon()) --field_.spawn_count;
    }
  }
  // The floor's last encounter gone, its boss comes out to wait where the next button and the
  // markers lead to him; until the markers are built again only the skip would be left.
  if (is_dungeon() && spawns_.empty() && floor_.is_set.boss && !floor_.is_set.boss_position)
    BuildObject();
  else
    _ScrollToWaitingMarker();
  SetSpawnInfo();
  UpdateNameBar(gain_.added_pioneer_point, false);
  CreateNextBtn();
  _AfterReward(removed_kind);
}

// Decides what follows a reward. Visitors and the raid open a window, lock the map and return
// early; equipment pushes its own scene; other gains may lead to a celebration, the invader's
// flash or an event scene. Whatever does not return early gets a new mana gauge and an unlocked
// map.
void WorldMapField::_AfterReward(const std::string& removed_kind) {
  const std::string& kind = gain_.type_spawn_gain;
  if (IsKind(kind, {"VISITOR_TOLMERO", "VISITOR_THIEFGUILD"})) {
    visitor_ = std::make_unique<VisitorFindWindow>(parent_, removed_kind, gain_, kPopupZ);
    state_ = State::Visitor;
    _SetMapTouch(false);
    return;
  }
  if (kind == "DEVAN_ELITE_MEDAL") {
    raid_ = std::make_unique<RaidWindow>(
        parent_, is_dungeon() ? floor_.devan_invader : field_.devan_invader, &gain_, kPopupZ);
    state_ = State::Raid;
    _SetMapTouch(false);
    return;
  }
  if (IsKind(kind, {"EQUIP", "EQUIP_BOX"})) {
    if (!gain_.equips.empty()) {
      Scenes().PushEquipPick(gain_.equips);
      state_ = State::ScenePushed;
    }
  } else {
    // A pushed scene goes before the invader: invader_appeared_ stays set, and _ProcScenePushed
    // flashes and leaves once the player is back.
    if (!CheckPushScene() && invader_appeared_) {
      EffectScreenShineCreate(parent_, kFlashZ, palette::kRed, kFadeSeconds,
                              [](engine::Node& flash) { flash.RemoveFromParent(); });
      FadeOut();
      return;
    }
    if (state_ == State::Idle && !IsKind(kind, {"HERO", "HERO_EXP"})) {
      if (IsKind(kind, {"STAT_LDS", "UNIT", "UNIT_ALL", "UNIT_TRANSFER", "SUPPLY_GOBLIN"}))
        CreateCampGauge();
      if (EventScenePlayer* event = Game().event_scene()) {
        event->Play();
        state_ = State::EventScene;
        _SetMapTouch(false);
        return;
      }
    }
  }
  CreateManaGauge();
  _SetMapTouch(true);
}

// What a reply left to celebrate, before the player goes on: a level, a hero found, or a hero's
// experience. True when a scene was pushed for it.
bool WorldMapField::CheckPushScene() {
  // Starts one thing per call and leaves the rest for a later one. If a reply brings both a level
  // and a hero, the level's scene comes first, and pending_hero_ waits until the view is idle
  // again.
  GameController& game = Game();
  if (game.handover.level_up) {
    if (MenuBar* bar = WorldMenuBar()) bar->SetLevel();
    game.handover.level_up = false;
    Scenes().PushLevelUp();
    state_ = State::ScenePushed;
    return true;
  }
  // Emptied as it is read, so the same hero is not shown again in the next idle frame.
  switch (std::exchange(pending_hero_, PendingHero::None)) {
    case PendingHero::Picked:
      if (pick_result_.is_advanced) {
        if (auto* sound = SvSoundManager::Get()) sound->PlayEffect(EFFECT_SOUND_TYPE::Positive);
        // The dialog is given the address of a member, so pick_result_ must not be overwritten
        // while it is open. This path returns true as well, though the card's scene is pushed
        // later, by _PollHeroCard.
        card_dialog_ = std::make_unique<CardDialogCtrl>(&pick_result_.picked_hero,
                                                        XeLocalizedString("SPAWN_ADV_TALK"));
        state_ = State::HeroCard;
      } else {
        Scenes().PushHeroCard(E_HEROCARD_VIEW::HEROCARD_PICK, {pick_result_});
        state_ = State::ScenePushed;
      }
      return true;
    case PendingHero::Experience:
      Scenes().PushHeroGrowth(hero_);
      state_ = State::ScenePushed;
      return true;
    case PendingHero::None: break;
  }
  // Reached when nothing was left to celebrate. The VIP grade may have risen since the view was
  // built, so the button can still appear; the flag keeps it from being created twice.
  if (!mode_button_shown_) {
    const MsgVip* vip = game.GetMyVipGrade();
    if (vip && vip->can_land_skip) {
      mode_button_shown_ = true;
      CreateModeBtn(false);  // In its place at once: the side layers slid in long ago.
    }
  }
  return false;
}

void WorldMapField::_ProcScenePushed() {
  // Waits until the scene manager reports the scene as running before going on; until then the
  // state stays ScenePushed.
  if (!Scenes().IsRunningScene()) return;
  state_ = State::Idle;
  _SetMapTouch(false);
  _SetMapTouch(true);
  // Looked at before the gauges and the event, since the field is about to close and neither would
  // be of use.
  if (invader_appeared_) {
    EffectScreenShineCreate(parent_, kFlashZ, palette::kRed, kFadeSeconds,
                            [](engine::Node& flash) { flash.RemoveFromParent(); });
    FadeOut();
    return;
  }
  // The pushed scene may have changed what the gauges show, so both are made again.
  CreateCampGauge();
  CreateManaGauge();
  if (EventScenePlayer* event = Game().event_scene()) {
    event->Play();
    state_ = State::EventScene;
    _SetMapTouch(false);
  }
}

void WorldMapField::FadeOut() {
  for (engine::Sprite* picture : {background_.get(), backdrop_.get()}) {
    if (!picture) continue;
    // A fade-in may still be running; left alone, it would go on setting the opacity against the
    // fade-out, and _PollFadingOut waits for the background's to reach 0.
    picture->StopAllActions();
    picture->Run(engine::FadeOut(kFadeSeconds));
  }
  for (auto& marker : markers_) marker->FadeOut();
  ExitSubLayer();
  if (WorldNameBar* bar = Game().views.world_name_bar) bar->SetOutMove();
  if (MenuBar* bar = WorldMenuBar()) bar->DeleteGauge();
  // Not FadingOut yet: the Leaving state first tells the caller to show what lies beneath.
  state_ = State::Leaving;
}
