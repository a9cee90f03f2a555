/*
 * Shows the top level of the world map and leads from it into a land's area or the dungeon.
 * ProcLogic drives it as a state machine: a tap starts loading an area, the highlight fades, the
 * map zooms in, and once the area ends the map zooms out and its labels return. Coming back from a
 * battle skips the tap and the zoom and opens the land directly. The steps share container_, whose
 * scale and position are the zoom, and area_, which has to exist while the loading and open states
 * poll it.
 */
#include "World/WorldMapLand.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Models/WorldModel.h"
#include "Common/Navigation/BackBtnManager.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SvSoundManager.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/TriggerObjects.h"
#include "World/WorldMapArea.h"
#include "World/WorldMenuBar.h"
#include "World/WorldNameBar.h"
#include "animation/AniFileResourceManager.h"
#include "animation/CommonAniFiles.h"
#include "animation/GameCtrl.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "menu/MenuBar.h"

namespace {

// All that differs between the lands. The key is matched with the area_id of the world model.
struct LandLayout {
  std::string_view key;
  Point label;  // From the picture's top-left corner.
  Point zoom;   // Where the picture's corner goes, zoomed in, measured up from the screen's top.
  Rect touch;
};

// The order carries meaning: a land's index also picks its highlight frame, its entry and its
// trigger id, and settles overlaps. A tap at {500, 600} lies in both COAST and MOUNTAIN, and COAST
// wins if it is open.
constexpr std::array<LandLayout, WorldMapLand::kLands> kLandLayout{{
    {"COAST", {589, 603}, {-1074, -1168}, {494, 275, 294, 600}},
    {"PLAIN", {158, 800}, {0, -1510}, {0, 640, 300, 348}},
    {"DESERT", {420, 366}, {-724, -510}, {258, 0, 440, 542}},
    {"FOREST", {171, 516}, {-58, -664}, {0, 400, 310, 280}},
    {"MOUNTAIN", {400, 670}, {-610, -1256}, {292, 502, 241, 310}},
}};
constexpr Point kDungeonLabel{171, 266};
constexpr Rect kDungeonTouch{0, 0, 372, 400};
// The dungeon's entry comes right after the last land's.
constexpr int kDungeonIndex = WorldMapLand::kLands;

constexpr std::string_view kMapFile = "Common/world_map";
constexpr std::string_view kWorldAniFile = "Common/world_ani";
constexpr int kBaseGroup = 0;
constexpr int kHighlightGroup = 1;
constexpr int kOverlayGroup = 2;
constexpr Frame kDungeonPicture{3, 1};
constexpr Frame kDungeonHighlight{3, 0};
constexpr Frame kPlate{2, 0};
constexpr Frame kLock{4, 0};
constexpr Frame kFinishedMarker{2, 0};  // Of the menu's file.
constexpr Point kPictureAt{0, 100};
constexpr Point kPlateOffset{0, 14};
constexpr Point kLockOffset{-94, 3};
constexpr Point kLabelOffset{2, 14};
constexpr Point kMarkerOffset{0, -30};
constexpr TextStyle kLabel{.size = 21,
                           .color = {70, 31, 6},
                           .align = Align::Center,
                           .valign = VAlign::Center,
                           .fit = {150, 30},  // One line, its middle on the plate's.
                           .z = 4};

constexpr float kZoom = 2.5f;
constexpr float kZoomSeconds = 0.2f;
constexpr float kBackSeconds = 0.3f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kHighlightSeconds = 0.4f;

// True while the game target is a boss or an invader. InitView then builds the map hidden, and the
// Idle state opens the land without a tap.
bool IsReturningFromField() {
  const GameController& game = Game();
  return game.IsNowGameTargetType(game_target::kDevan) ||
         game.IsNowGameTargetType(game_target::kBoss);
}

// Turns the table's y, measured from the top, into the engine's, measured from the bottom. On a
// screen 1000 high, COAST gives {-1074, 2168}.
engine::Vec2 ZoomedCorner(int land) {
  const Point zoom = kLandLayout[static_cast<size_t>(land)].zoom;
  return {static_cast<float>(zoom.x), static_cast<float>(ScreenHeight() - zoom.y)};
}

// An exploration whose time has run out waits for its party to come back.
bool HasFinishedExploration() {
  return std::ranges::any_of(Game().tasks(), [](const TaskModel& task) {
    return task.type == "PIONEER" && task.remaining <= 0;
  });
}

}  // namespace

bool WorldMapAreaPos::TouchCheck(Point at) const {
  // The index matters for lands only; the dungeon has a single area.
  const Rect area =
      kind == POS_MAP::Land ? kLandLayout[static_cast<size_t>(index)].touch : kDungeonTouch;
  const bool inside =
      area.x <= at.x && at.x <= area.right() && area.y <= at.y && at.y <= area.bottom();
  if (inside) engine::Log::Debug("Touch Struct: %d", index);
  return inside;
}

LandTap FindLandTap(Point at, const std::array<bool, 5>& open_lands, bool dungeon_open,
                    bool dungeon_shown) {
  // A locked land doesn't swallow the tap, so whatever lies beneath still gets its turn. At {300,
  // 200} DESERT opens if it is unlocked; otherwise the dungeon can.
  for (int i = 0; i < WorldMapLand::kLands; ++i) {
    if (open_lands[static_cast<size_t>(i)] &&
        WorldMapAreaPos{WorldMapAreaPos::POS_MAP::Land, i}.TouchCheck(at))
      return {.land = i};
  }
  const bool dungeon = dungeon_shown && dungeon_open &&
                       WorldMapAreaPos{WorldMapAreaPos::POS_MAP::Dungeon, 0}.TouchCheck(at);
  return {.dungeon = dungeon};
}

WorldMapLand::WorldMapLand(engine::Node* parent, int z, EFFECT_SOUND_TYPE click_sound)
    : parent_(parent),
      click_sound_(click_sound),
      map_file_(AniFileResourceManager::Get()->GetAnifileData(kMapFile)),
      world_ani_(AniFileResourceManager::Get()->GetAnifileData(kWorldAniFile)),
      container_(parent->AddChild(engine::MakeRef<engine::Node>(), z)) {
  container_->SetPosition(ToEngine({0, 0}));
  // The bar hangs on the parent and not on container_, so the zoom leaves it alone.
  name_bar_ = std::make_unique<WorldNameBar>(parent, world_ani_, FIELD_KIND::World);
  Game().views.world_name_bar = name_bar_.get();
  name_bar_->SetName(XeLocalizedString("WORLDNAME_01"), XeLocalizedString("WORLDAREA_00"));
  // On a return the land opens at once, so the bar starts already moved out.
  if (IsReturningFromField()) {
    name_bar_->SetOutMove_ToEnd();
  } else {
    name_bar_->SetInMove();
  }
}

WorldMapLand::~WorldMapLand() {
  // The area goes first, while the container and the name bar still exist.
  area_.reset();
  // Cleared only if it still points to this bar; another map may have put its own there by now.
  if (Game().views.world_name_bar == name_bar_.get()) Game().views.world_name_bar = nullptr;
}

// Null without a world model or when the key is not in it. The pointer leads into the model's own
// list, so it must not be kept across a change of that list.
const MsgAreaSimple* WorldMapLand::GetAreaSimple(std::string_view key) const {
  const WorldModel* world = Game().world.model.get();
  if (!world) return nullptr;
  const auto found = std::ranges::find(world->areas, key, &MsgAreaSimple::area_id);
  return found == world->areas.end() ? nullptr : &*found;
}

// A land that the model doesn't list counts as closed.
bool WorldMapLand::_IsOpen(int index) const {
  const MsgAreaSimple* area = GetAreaSimple(kLandLayout[static_cast<size_t>(index)].key);
  return area && !area->is_locked;
}

bool WorldMapLand::_DungeonOpen() const {
  const WorldModel* world = Game().world.model.get();
  return world && !world->is_dungeon_locked;
}

// Call after the constructor and before the first ProcLogic, with the world model in place:
// pictures, entries and locks are all chosen from it here.
void WorldMapLand::InitView() {
  const bool returning = IsReturningFromField();
  int open = 0;
  // The picture depends on how many lands are open, not on which: three open give frame 2, all
  // five give frame 4.
  for (int i = 0; i < kLands; ++i) open += _IsOpen(i) ? 1 : 0;
  // With no land open the first picture stands, as with one.
  const int frame = std::max(open - 1, 0);
  base_ = SpriteAddSprite(container_.get(), map_file_, {kBaseGroup, frame}, kPictureAt);
  overlay_ = SpriteAddSprite(container_.get(), map_file_, {kOverlayGroup, frame}, kPictureAt);
  // Invisible until a tap; ProcTouch then sets the fitting frame before showing it.
  highlight_ =
      SpriteAddSprite(container_.get(), map_file_, {kHighlightGroup, frame}, kPictureAt, {.z = 1});
  SpriteChangeAlpha(highlight_, 0);
  // Otherwise the map would show at normal size until the first ProcLogic puts it in its zoomed
  // place.
  if (returning) {
    if (base_) base_->SetVisible(false);
    if (overlay_) overlay_->SetVisible(false);
  }

  // One slot per land even if its area is missing, so that indices stay aligned and the dungeon
  // keeps the last one.
  entries_.assign(kLands + 1, Entry{});
  for (int j = 0; j < kLands; ++j) {
    const MsgAreaSimple* area = GetAreaSimple(kLandLayout[static_cast<size_t>(j)].key);
    if (!area) continue;
    _AddEntry(j, kLandLayout[static_cast<size_t>(j)].label, XeLocalizedString(area->area_id),
              area->is_locked, returning);
    // Relies on the trigger ids of the lands following LAND_COAST in table order; FOREST, for
    // example, is LAND_COAST + 3.
    if (entries_[static_cast<size_t>(j)].label)
      RegisterTriggerObject(entries_[static_cast<size_t>(j)].label,
                            static_cast<TriggerOBJId::Enum>(TriggerOBJId::LAND_COAST + j));
  }
  if (HasFinishedExploration()) {
    marker_ = std::make_unique<AniCtrl>(GetAniFile(AniFile::MenuCommon));
    // Stands over the first land's label, at {589, 573}. It hangs on the parent and so doesn't
    // zoom with the map, which is why opening a land hides it.
    const Point at = kLandLayout[0].label + kMarkerOffset;
    marker_->FrameNoInit(parent_, kFinishedMarker, at, 2);
  }
  if (Game().setting().event_switch.enable_dungeon_content) CreateInfiniteDungeon(returning);
}

// Places plate, lock and text around one label point: for COAST at {589, 603} the plate goes to
// {589, 617}, the lock to {495, 606} and the text to {591, 617}. On a return they start unseen,
// and SetOutField brings them back.
void WorldMapLand::_AddEntry(int index, Point label_at, std::string_view text, bool locked,
                             bool returning) {
  Entry& entry = entries_[static_cast<size_t>(index)];
  entry.plate =
      SpriteAddSprite(container_.get(), world_ani_, kPlate, label_at + kPlateOffset, {.z = 2});
  if (locked)
    entry.lock =
        SpriteAddSprite(container_.get(), world_ani_, kLock, label_at + kLockOffset, {.z = 3});
  entry.label = CreateSvLabelExSpr(container_.get(), text, label_at + kLabelOffset, kLabel);
  if (!returning) return;
  SpriteChangeAlpha(entry.plate, 0);
  SpriteChangeAlpha(entry.lock, 0);
  if (entry.label) entry.label->SetVisible(false);
}

void WorldMapLand::CreateInfiniteDungeon(bool returning) {
  if (base_) SpriteAddSprite(base_, map_file_, kDungeonPicture, {0, 0}, {.z = 2});
  // From here on FindLandTap considers the dungeon. Its lock is drawn separately, so a locked
  // dungeon is visible but can't be tapped.
  dungeon_shown_ = true;
  Entry& entry = entries_[kDungeonIndex];
  entry.plate =
      SpriteAddSprite(container_.get(), world_ani_, kPlate, kDungeonLabel + kPlateOffset, {.z = 2});
  entry.label = CreateSvLabelExSpr(container_.get(), XeLocalizedString("DUNGEON_NAME"),
                                   kDungeonLabel + kLabelOffset, kLabel);
  if (!_DungeonOpen())
    entry.lock =
        SpriteAddSprite(container_.get(), world_ani_, kLock, kDungeonLabel + kLockOffset, {.z = 3});
  if (!returning) return;
  SpriteChangeAlpha(entry.plate, 0);
  SpriteChangeAlpha(entry.lock, 0);
  if (entry.label) entry.label->SetVisible(false);
}

// Does the work of one state per call, so a change of state takes effect on the next call.
int WorldMapLand::ProcLogic() {
  switch (state_) {
    case State::Idle:
      // Asked before touch and back key, so that a returning player's land opens before any input
      // counts.
      if (IsReturningFromField()) {
        SetInField_ToEnd(Game().navigation.land_index);
        state_ = State::AreaOpen;
      } else if (ProcTouch()) {
        // SetInDungeon has already set Leaving. Overwriting it with AreaLoading would poll an area
        // that was never made.
        state_ = state_ == State::Leaving ? State::Leaving : State::AreaLoading;
      } else if (IsBackKeyPressed()) {
        BackBtnManager::Get()->ResetBtnState();
        Scenes().SceneChange(SCENE_CITY);
        state_ = State::Leaving;
      }
      break;
    case State::AreaLoading:
      // An area that ends while still loading has failed to get its list; GetNetOk tells that the
      // list is there.
      if (area_->ProcLogic()) {
        _AfterAreaFailed();
      } else if (area_->GetNetOk()) {
        state_ = State::Highlighting;
      }
      break;
    case State::Highlighting:
      // The highlight fades while the list loads, so only the rest is waited for: a list that
      // arrives after 0.1 seconds waits about 0.3 more, one that takes a second waits no longer.
      if (highlight_ && GetSpriteAlpha(highlight_) > 0) break;
      if (MenuBar* bar = WorldMenuBar()) bar->SetBackButton(true);
      WorldZoomIn();
      state_ = State::AreaOpen;
      break;
    case State::AreaOpen:
      if (!area_->ProcLogic()) break;
      // An area can end because the player goes back or because its list failed. The failure has
      // to be told apart here too, since a return from battle skips AreaLoading.
      if (!area_->GetNetOk()) {
        _AfterAreaFailed();
        break;
      }
      SetBackMain();
      state_ = State::ZoomingBack;
      break;
    case State::ZoomingBack:
      // The area is kept until the map is back at normal size. The exact comparison counts on
      // ScaleTo ending on its target of 1.
      if (container_->GetScale() != 1.0f) break;
      area_.reset();
      SetOutField();
      state_ = State::LabelsReturning;
      break;
    case State::LabelsReturning:
      // The first plate stands for all, as the entries fade together. If it doesn't exist there is
      // nothing to wait for.
      if (entries_.empty() || !entries_[0].plate || GetSpriteAlpha(entries_[0].plate) >= 255) {
        if (MenuBar* bar = WorldMenuBar()) bar->SetBackButton(false);
        name_bar_->SetName(XeLocalizedString("WORLDNAME_01"), XeLocalizedString("WORLDAREA_00"));
        state_ = State::Idle;
      }
      break;
    case State::Leaving: break;
  }
  return 0;
}

// The area's list could not be had: the lands come back, and a battle's result that waited for
// it is dropped, or the land would open again and ask for ever.
void WorldMapLand::_AfterAreaFailed() {
  area_.reset();
  Game().InitGameTargetData();
  // The map may be zoomed in at this point, as after SetInField_ToEnd, so it is put back at once,
  // without animation.
  container_->StopAllActions();
  container_->SetScale(1);
  container_->SetPosition(ToEngine({0, 0}));
  if (base_) base_->SetVisible(true);
  if (overlay_) overlay_->SetVisible(true);
  if (MenuBar* bar = WorldMenuBar()) bar->SetBackButton(false);
  SetOutField();
  state_ = State::LabelsReturning;
}

// Returns 1 when a tap opened something. The marker is drawn from here, so it advances only while
// the map is idle.
int WorldMapLand::ProcTouch() {
  if (marker_) marker_->AniDraw();
  if (!PolledTouch().TouchPress()) return 0;
  std::array<bool, kLands> open{};
  for (int i = 0; i < kLands; ++i) open[static_cast<size_t>(i)] = _IsOpen(i);
  const LandTap tap = FindLandTap(PolledTouch().TouchPos(), open, _DungeonOpen(), dungeon_shown_);
  if (tap.land) {
    if (auto* sound = SvSoundManager::Get()) sound->PlayEffect(click_sound_);
    ReportTriggerClick(static_cast<TriggerOBJId::Enum>(TriggerOBJId::LAND_COAST + *tap.land));
    // Highlight frames are numbered by land. The frame is set first, then shown in full and faded
    // out; the Highlighting state waits for that fade.
    map_file_->SpriteChange(highlight_, {kHighlightGroup, *tap.land});
    SpriteChangeAlpha(highlight_, 255);
    SpriteChangeAlphaTo(highlight_, 0, {.duration = kHighlightSeconds});
    SetInField(*tap.land);
    return 1;
  }
  if (!tap.dungeon) return 0;
  if (auto* sound = SvSoundManager::Get()) sound->PlayEffect(click_sound_);
  map_file_->SpriteChange(highlight_, kDungeonHighlight);
  SpriteChangeAlpha(highlight_, 255);
  SpriteChangeAlphaTo(highlight_, 0, {.duration = kHighlightSeconds});
  SetInDungeon();
  return 1;
}

void WorldMapLand::_FadeEntries(bool in, float seconds) {
  for (const Entry& entry : entries_) {
    SpriteChangeAlphaTo(entry.plate, in ? 255 : 0, {.duration = seconds});
    SpriteChangeAlphaTo(entry.lock, in ? 255 : 0, {.duration = seconds});
    if (entry.label) LabelChangeAlphaTo(entry.label, in ? 255 : 0, {.duration = seconds});
  }
}

// Notes the land in the navigation data too, where a later map finds it when returning from
// battle. area_ must be set before ProcLogic runs again, as AreaLoading uses it unchecked.
void WorldMapLand::SetInField(int index) {
  land_ = index;
  Game().navigation.land_index = index;
  _FadeEntries(false, kFadeSeconds);
  if (marker_) marker_->setVisible(false);
  name_bar_->SetOutMove();
  area_ = std::make_unique<WorldMapArea>(index, world_ani_, container_.get(), parent_,
                                         EFFECT_SOUND_TYPE::TabSelect);
}

void WorldMapLand::SetInDungeon() {
  _FadeEntries(false, kFadeSeconds);
  Scenes().SceneChange(SCENE_DUNGEON);
  // Stops ProcLogic from taking further input while the scene changes.
  state_ = State::Leaving;
}

// Reaches the state after SetInField and WorldZoomIn in one step. The index comes from the
// navigation data and is clamped to the table: 7 becomes 4, -1 becomes 0.
void WorldMapLand::SetInField_ToEnd(int index) {
  land_ = std::clamp(index, 0, kLands - 1);
  _FadeEntries(false, 0);
  for (const Entry& entry : entries_) {
    SpriteChangeAlpha(entry.plate, 0);
    SpriteChangeAlpha(entry.lock, 0);
    if (entry.label) entry.label->SetVisible(false);
  }
  if (marker_) marker_->setVisible(false);
  name_bar_->SetOutMove_ToEnd();
  SpriteChangeAlpha(highlight_, 0);
  if (base_) base_->SetVisible(true);
  if (overlay_) overlay_->SetVisible(true);
  if (MenuBar* bar = WorldMenuBar()) bar->SetBackButton(true);
  area_ = std::make_unique<WorldMapArea>(land_, world_ani_, container_.get(), parent_,
                                         EFFECT_SOUND_TYPE::TabSelect);
  // Saved before the map is moved, as SetBackMain returns to this position; taken later, it would
  // be the zoomed corner.
  saved_position_ = container_->GetPosition();
  container_->SetScale(kZoom);
  container_->SetPosition(ZoomedCorner(land_));
}

void WorldMapLand::WorldZoomIn() {
  // Drops fractions, so the way back ends on whole units: 12.7 becomes 12.
  saved_position_ = {std::trunc(container_->GetPosition().x),
                     std::trunc(container_->GetPosition().y)};
  WorldMapArea* area = area_.get();
  container_->Run(
      engine::Sequence(engine::Together(engine::ScaleTo(kZoomSeconds, kZoom),
                                        engine::MoveTo(kZoomSeconds, ZoomedCorner(land_))),
                       engine::Call([area] { area->EntryView(); })));
}

void WorldMapLand::SetBackMain() {
  container_->SetVisible(true);
  // Drops a zoom in that is still running, along with its EntryView call, so the two movements
  // don't compete.
  container_->StopAllActions();
  container_->Run(engine::Together(engine::MoveTo(kBackSeconds, saved_position_),
                                   engine::ScaleTo(kBackSeconds, 1.0f)));
  if (auto* sound = SvSoundManager::Get()) sound->PlayBGM(BGM_TYPE::World);
}

void WorldMapLand::SetOutField() {
  container_->SetVisible(true);
  name_bar_->SetName(XeLocalizedString("WORLDNAME_01"), XeLocalizedString("WORLDAREA_00"));
  name_bar_->SetInMove();
  for (const Entry& entry : entries_) {
    // InitView and SetInField_ToEnd hide labels outright, so they are made visible before the fade
    // raises their alpha.
    if (entry.label) entry.label->SetVisible(true);
  }
  _FadeEntries(true, kFadeSeconds);
}

bool WorldMapLand::SetScrollEnabled(bool enabled) {
  return area_ && area_->SetScrollEnabled(enabled);
}
