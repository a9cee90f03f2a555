/*
 * Runs the new world's map screen as a state machine. ProcLogic hands each call to the handler of
 * mode_: Idle culls the map, asks for scans and reads the input, while the other modes mostly wait
 * for one window to close and then act on what it chose. Opening a window holds the map; its
 * handler must release it, start a request or lead to another window. While a request is pending,
 * life_ is busy and no mode runs. Positions move between tiles, map points and the screen through
 * the pan layer's position and scale.
 */
#include "NewWorld/NewWorldTileLayer.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "Battle/TacticsWindow.h"
#include "Common/Models/WonderEventModel.h"
#include "Common/Navigation/BackBtnManager.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/PanZoomLayer.h"
#include "Common/Windows/PollDialog.h"
#include "Common/Windows/StandardPopups.h"
#include "Hero/HeroBattleSelView.h"
#include "NewWorld/CastleWindow.h"
#include "NewWorld/DestructionEyeWindow.h"
#include "NewWorld/LordInfoWindow.h"
#include "NewWorld/MapJumpWindow.h"
#include "NewWorld/MapResInfoWindow.h"
#include "NewWorld/MoveDetailWindow.h"
#include "NewWorld/NewWorldMiniMap.h"
#include "NewWorld/StatueWindow.h"
#include "NewWorld/SvTileMap.h"
#include "NewWorld/WonderWindow.h"
#include "NewWorld/WorkWaitingBarController.h"
#include "animation/CommonAniFiles.h"
#include "animation/GameCtrl.h"
#include "animation/SpriteFunctions.h"
#include "engine/core/Director.h"
#include "engine/platform/Log.h"
#include "messages/Constants.h"

using engine::Vec2;

namespace {

constexpr const char* kMapFile = "WorldMap/worldmap_new.tmx";
constexpr const char* kBattlefieldArt = "Common/world_Battlefield";
constexpr const char* kButtonArt = "Common/world_button";
constexpr Frame kMoveCursor{0, 2};  // Of the battlefield art.
constexpr engine::Vec2 kMoveCursorAt{32, 16};
constexpr Frame kSelectionMarker{112, 0};  // Of the common window file.
constexpr ButtonFrames kMinimapButton{2, 0, 1};
constexpr ButtonFrames kMyCastleButton{2, 5, 6};
constexpr ButtonFrames kJumpButton{0, 3, 3};
constexpr int kEyeNormal = 0;
constexpr int kEyePressed = 1;
constexpr Point kMinimapAt{70, 300};
constexpr int kMyCastleFromRight = 100;
constexpr Point kJumpFromTop{kScreenCenterX, 150};
constexpr int kEyeFromRight = 60;
constexpr int kEyeY = 420;
constexpr CaptionStyle kMyCastleCaption{.size = 30, .fit = {160, 55}};
constexpr TextStyle kCoordinates{.size = 31, .align = Align::Center, .z = 12};
constexpr int kCoordinatesUp = 20;  // The label's top, above the button's middle.

}  // namespace

Vec2 NewWorldTileLayer::CentreOf(Vec2 pan_position, float scale, engine::Size window) {
  // The map point under the middle of the window. With the pan at (-1000, -600), a window of 640
  // by 960 and a scale of 2, it is (1320, 1080) / 2 = (660, 540). The _CentreOn methods solve the
  // same equation for the pan, so the two must change together.
  return (-pan_position + window.Center()) / scale;
}

bool IsScanDue(Vec2 last_scan, Vec2 centre) {
  // The distances on both axes are added, so a move of 3 by 4 tiles counts as 7, and a sum equal
  // to the limit is not yet due.
  return std::abs(centre.x - last_scan.x) + std::abs(centre.y - last_scan.y) > kScanDistance;
}

bool IsTap(Point press, Point release) {
  const float dx = static_cast<float>(release.x - press.x);
  const float dy = static_cast<float>(release.y - press.y);
  // Measured in a straight line: 3 across and 4 down counts as 5. The limit itself still makes a
  // tap; beyond it the touch was a drag.
  return std::hypot(dx, dy) <= kTapSlack;
}

NewWorldTileLayer::NewWorldTileLayer(engine::Node* parent, const std::string& target_lord_id, int z)
    : parent_(parent),
      z_(z),
      find_target_(target_lord_id.empty() ? std::nullopt : std::optional(target_lord_id)),
      root_(engine::MakeRef<engine::Layer>()),
      battlefield_art_(AniFileData::AniLoad(kBattlefieldArt)),
      button_art_(AniFileData::AniLoad(kButtonArt)),
      language_art_(GetAniFile(AniFile::WorldLanguage)),
      window_size_(engine::Director::Get().GetDesignSize()) {
  parent_->AddChild(root_.get(), z_);
  pan_ = engine::MakeRef<PanZoomLayer>();
  root_->AddChild(pan_.get(), 0);
  map_ = std::make_unique<SvTileMap>(kMapFile, pan_.get(), language_art_, battlefield_art_.get());
  pan_->SetMap(map_.get());
  // Starts on the middle of the map; the formula leaves out the scale, so it holds for a scale of
  // 1.
  pan_->SetPosition(window_size_.Center() - map_->getContentSize().Center());

  if (battlefield_art_) move_cursor_ = battlefield_art_->CreateSprite(kMoveCursor);
  if (move_cursor_) {
    pan_->AddChild(move_cursor_.get(), 50);
    move_cursor_->SetVisible(false);
  }
  if (const AniFileData* common = GetAniFile(AniFile::WindowCommon)) {
    marker_ = common->CreateSprite(kSelectionMarker);
  }
  if (marker_) {
    pan_->AddChild(marker_.get(), 15);
    marker_->SetVisible(false);
  }
  SendNetIndex();
  _CreateScreenButtons();
  // The callbacks capture this layer, so the controller must not outlive it.
  marches_ = std::make_unique<WorkWaitingBarController>(
      root_.get(), pan_.get(), battlefield_art_.get(),
      WorkWaitingBarController::Callbacks{
          .clicked = [this](WorkWaitingBar& bar) { CallbackWaitBarDetail(bar); },
          .arrived = [this] { CallbackWaitBarArrive(); }});
}

NewWorldTileLayer::~NewWorldTileLayer() {
  // The windows first, while what they borrow still stands.
  move_detail_.reset();
  tactics_.reset();
  party_.reset();
  lord_info_.reset();
  res_info_.reset();
  minimap_.reset();
  jump_.reset();
  castle_.reset();
  statue_.reset();
  wonder_.reset();
  eye_.reset();
  popup_.reset();
  marches_.reset();
  menu_.Clear();
  move_button_.reset();
  // The map goes after the windows, several of which hold a reference to it.
  map_.reset();
}

void NewWorldTileLayer::_CreateScreenButtons() {
  AniFileData* art = battlefield_art_.get();
  minimap_button_ = std::make_unique<CommonBtnText>(root_.get(), art, kMinimapButton, kMinimapAt);
  my_castle_button_ = std::make_unique<CommonBtnText>(
      root_.get(), art, kMyCastleButton, Point(kScreenWidth - kMyCastleFromRight, kMinimapAt.y));
  my_castle_button_->SetText(XeLocalizedString("MYCITY_POS"), kMyCastleCaption);
  jump_button_ = std::make_unique<CommonBtnText>(root_.get(), art, kJumpButton, kJumpFromTop);
  jump_button_->SetTouchSizeOffset(-20, -20);
  coordinates_ = CreateSvLabelEx(root_.get(), "", {kJumpFromTop.x, kJumpFromTop.y - kCoordinatesUp},
                                 kCoordinates);
}

void NewWorldTileLayer::_CreateEyeButton() {
  // Without a wonder event there is no eye button, so eye_button_ may be null wherever it is read.
  if (!wonder_event_) return;
  const int group = wonder_event_->GetEyeAniNo();
  eye_button_ = std::make_unique<CommonBtnText>(root_.get(), battlefield_art_.get(),
                                                ButtonFrames{group, kEyeNormal, kEyePressed},
                                                Point(kScreenWidth - kEyeFromRight, kEyeY));
}

void NewWorldTileLayer::SetHold(bool held) {
  if (held) {
    // A separate pair of calls from the HoldingIn and UnHoldingIn that the layer's own modes use
    // through _Hold and _Release.
    pan_->Holding();
  } else {
    pan_->UnHolding();
  }
}

void NewWorldTileLayer::_Hold() { pan_->HoldingIn(); }
void NewWorldTileLayer::_Release() { pan_->UnHoldingIn(); }

void NewWorldTileLayer::_ToIdle() {
  mode_ = Mode::Idle;
  _Release();
}

Vec2 NewWorldTileLayer::_Centre() const {
  return CentreOf(pan_->GetPosition(), pan_->GetScale(), window_size_);
}

void NewWorldTileLayer::FocusTileMap(const MsgWorldMapObject& object) {
  _CentreOn(object);
  // Runs a pass at once, so that an idle layer culls around the new centre, and may ask for a scan
  // there, without waiting for the next call.
  ProcLogic();
}

void NewWorldTileLayer::_CentreOn(const MsgWorldMapObject& object) {
  // The point is scaled before the window's middle is added, because the pan's position is in
  // screen points and the object's in map points.
  pan_->SetPosition(-map_->getObjectCenterPosition(object) * pan_->GetScale() +
                    window_size_.Center());
}

// The middle of the tile comes to the middle of the screen, so that the centre is the tile asked
// for.
void NewWorldTileLayer::_CentreOn(Vec2 tile) {
  const Vec2 middle = map_->getPositionAt(tile) + map_->getTileSize().Center();
  pan_->SetPosition(-middle * pan_->GetScale() + window_size_.Center());
}

void NewWorldTileLayer::FocusTileMapPos(Vec2 tile) {
  _CentreOn(tile);
  ProcLogic();
}

void NewWorldTileLayer::_JumpTo(Vec2 tile) {
  if (tile == SvTileMap::kNoTile) return;
  // Asks for the target's surroundings directly instead of waiting for the idle pass to find the
  // scan due.
  SendNetScan(tile);
  _CentreOn(tile);
}

void NewWorldTileLayer::_LeaveForCity() {
  // Left has no handler and is not idle, so neither a further pass nor the phase timer can change
  // the scene a second time.
  mode_ = Mode::Left;
  Scenes().SceneChange(SCENE_CITY);
}

void NewWorldTileLayer::ProcLogic() {
  _ProcMode();
  // The timer is advanced in every mode, since Proc stands before the test for idleness; leaving
  // for the city needs both in the same call, so an open window or a pending request is not cut
  // off.
  if (phase_timer_ && phase_timer_->Proc() && _IsIdle()) {
    phase_timer_.reset();
    _LeaveForCity();
  }
}

bool NewWorldTileLayer::_IsIdle() const { return mode_ == Mode::Idle && !life_.busy(); }

// While a request is awaited nothing moves: its answer sets the mode. Each window releases the map
// when it goes, unless it leads to another.
void NewWorldTileLayer::_ProcMode() {
  if (life_.busy()) return;
  switch (mode_) {
    case Mode::Idle: _ProcIdle(); break;
    case Mode::PhaseIntro: break;
    case Mode::Button: _ProcButtonMode(); break;
    case Mode::MoveDetail:
      if (const auto window = PollDialog(move_detail_)) _AfterMoveDetail(*window);
      break;
    case Mode::Tactics:
      if (const auto window = PollDialog(tactics_)) _AfterTactics(*window);
      break;
    case Mode::Party:
      if (const auto picker = PollDialog(party_)) _AfterParty(*picker);
      break;
    case Mode::ConfirmCapture:
      if (const auto popup = PollDialog(popup_)) _AfterCaptureQuestion(popup->confirmed());
      break;
    case Mode::ConfirmMove:
      if (const auto popup = PollDialog(popup_)) _AfterMoveQuestion(popup->confirmed());
      break;
    case Mode::Message:
      if (PollDialog(popup_)) _ToIdle();
      break;
    case Mode::LordInfo:
      if (const auto window = PollDialog(lord_info_)) _AfterLordInfo(*window);
      break;
    case Mode::ResInfo:
      if (const auto window = PollDialog(res_info_)) _AfterResInfo(*window);
      break;
    case Mode::Minimap:
      if (const auto map = PollDialog(minimap_))
        _BackFromJump(map->jump_chosen(), map->chosen_tile());
      break;
    case Mode::Jump:
      if (const auto jump = PollDialog(jump_))
        _BackFromJump(jump->go_chosen(), {jump->x(), jump->y()});
      break;
    case Mode::Castle:
      if (PollDialog(castle_)) _ToIdle();
      break;
    case Mode::Statue:
      if (PollDialog(statue_)) _ToIdle();
      break;
    case Mode::Wonder:
      if (const auto window = PollDialog(wonder_)) _AfterWonder(*window);
      break;
    case Mode::DestructionEye:
      if (const auto eye = PollDialog(eye_)) _BackFromJump(eye->jump_chosen(), eye->chosen_tile());
      break;
    case Mode::Leave: _LeaveForCity(); break;
    case Mode::Left: break;
  }
}

void NewWorldTileLayer::_ProcIdle() {
  // Comes first because the tile, the cursor's place and the coordinates below are all results of
  // this cull.
  map_->CullTileMap(_Centre());
  const Vec2 tile = map_->last_cull_tile();
  // Its lower-left corner in the lower-left quarter of the tile, so that it stands over the middle.
  if (move_cursor_) move_cursor_->SetPosition(map_->last_cull_position() + kMoveCursorAt);
  coordinates_->SetText(
      fmt::format("X:{} Y:{}", static_cast<int>(tile.x), static_cast<int>(tile.y)));
  if (IsBackKeyPressed()) return _LeaveForCity();
  // The tile is remembered before sending, so the same centre does not ask again on the next pass.
  // A scan ends this pass, and input waits for the next one.
  if (tile != SvTileMap::kNoTile && IsScanDue(last_scan_tile_, tile)) {
    engine::Log::Debug("Scan called x : %f, y : %f", tile.x, tile.y);
    last_scan_tile_ = tile;
    return SendNetScan(tile);
  }
  // The menu's buttons move and scale with the map, so their touch test needs the pan's offset and
  // scale.
  const ScrollBand band{.offset = {pan_->GetPosition().x, pan_->GetPosition().y},
                        .height = ScreenHeight(),
                        .scale = pan_->GetScale()};
  bool consumed = false;
  if (menu_.TouchBtnScrollWH(band, &consumed)) {
    if (const CommonBtnText* button = menu_.ProcBtn()) {
      const int index = button->tag();
      // The tag is the entry's index; the check guards against a button whose tag matches no
      // entry.
      if (index >= 0 && index < std::ssize(menu_entries_)) {
        // A copy, which stays valid even if the action rebuilds or clears the entries.
        const MenuEntry entry = menu_entries_[index];
        return SendTargetAction(entry);
      }
    }
  }
  if (_PollScreenButtons() || _PollMoveButton()) return;
  bool march_clicked = false;
  marches_->ProcLogic(&march_clicked);
  // The marches' callbacks may have opened a window or sent a request just now; a tap must not
  // then be read as well.
  if (!_IsIdle()) return;
  for (const Button* button :
       {&minimap_button_, &my_castle_button_, &jump_button_, &eye_button_, &move_button_}) {
    // A finger on one of these buttons belongs to the button, not to the map beneath it.
    if (*button && (*button)->IsHeld()) consumed = true;
  }
  if (!consumed && !march_clicked) _TapTest();
}

bool NewWorldTileLayer::_PollScreenButtons() {
  const auto latch = [this](Opening opening) {
    // Only records what to open and holds the map; _ProcButtonMode makes the window on the next
    // pass.
    opening_ = opening;
    mode_ = Mode::Button;
    _Hold();
    return true;
  };
  if (minimap_button_->Clicked()) return latch(Opening::Minimap);
  if (jump_button_->Clicked()) return latch(Opening::Jump);
  if (my_castle_button_->Clicked()) {
    _ClearBtnMenu();
    // Runs a nested ProcLogic, so the true returned afterwards matters: it ends the outer pass,
    // whose tile is out of date by then.
    FocusTileMap(home_);
    return true;
  }
  if (eye_button_ && eye_button_->Clicked()) return latch(Opening::Eye);
  return false;
}

bool NewWorldTileLayer::_PollMoveButton() {
  if (!move_button_ || !move_button_->Clicked()) return false;
  popup_ =
      CreateSelectWindow(XeLocalizedString("WORLD_CITY_MOVE"),
                         StringFormat(XeLocalizedString("WORLD_CITY_MOVE_DESC"), move_rune_cost_));
  mode_ = Mode::ConfirmMove;
  // The held map keeps the centre tile that a yes will move the city to.
  _Hold();
  return true;
}

void NewWorldTileLayer::_TapTest() {
  const GameCtrl& touch = PolledTouch();
  // The press is remembered across passes, as the release usually comes in a later one.
  if (touch.TouchPress()) press_point_ = touch.TouchPos();
  if (!touch.TouchRelease() || !IsTap(press_point_, touch.TouchPos())) return;
  const Point release = touch.TouchPos();
  const Vec2 gl(release.x, ScreenHeight() - release.y);
  // Undoes the pan and then the scale. On a screen 960 high, a release at (300, 400) becomes (300,
  // 560); with the pan at (-100, -40) and a scale of 2 that is the map point (200, 300).
  const Vec2 point = (gl - pan_->GetPosition()) / pan_->GetScale();
  const Vec2 tile = map_->FindObjecCoordAt(point);
  const bool on_home = tile != SvTileMap::kNoTile && map_->IsTouchedPosition(home_, tile);
  // With a menu open, a tap off the map closes it, unless the move button is there, and a tap on
  // another tile asks for that tile's details in its stead.
  if (menu_.size() > 0) {
    if (on_home) return _AddBtnHome();
    if (tile == SvTileMap::kNoTile) {
      if (!move_button_) _ClearBtnMenu();
      return;
    }
    return SendNetDetail(tile);
  }
  if (tile == SvTileMap::kNoTile) return;
  // The home's menu is built without asking for details, and this comes before the move button's
  // test, so the home still answers while that button is shown.
  if (on_home) return _AddBtnHome();
  // With no menu open, the move button's presence keeps other tiles from being asked about.
  if (move_button_) return;
  SendNetDetail(tile);
}

void NewWorldTileLayer::_ProcButtonMode() {
  // Taken and cleared in one step, so an opening is used once; with nothing left to open the layer
  // returns to idle and releases the map.
  const Opening opening = std::exchange(opening_, Opening::None);
  switch (opening) {
    case Opening::Minimap:
      minimap_ =
          std::make_unique<NewWorldMiniMap>(battlefield_art_.get(), parent_, *map_, home_, 30);
      mode_ = Mode::Minimap;
      break;
    case Opening::Jump: {
      // The jump window starts from the tile last found under the screen's middle.
      const Vec2 tile = map_->last_cull_tile();
      jump_ =
          std::make_unique<MapJumpWindow>(parent_, battlefield_art_.get(), *map_,
                                          static_cast<int>(tile.x), static_cast<int>(tile.y), 30);
      mode_ = Mode::Jump;
      break;
    }
    case Opening::Eye:
      // Brings the event up to the timer's present time before the window is built from it. The
      // event is dereferenced without a check: this opening comes from the eye button, which is
      // made only when there is an event.
      if (phase_timer_) wonder_event_->SetTime(phase_timer_->GetTime());
      eye_ = std::make_unique<DestructionEyeWindow>(parent_, *wonder_event_, *map_,
                                                    battlefield_art_.get(), 30);
      mode_ = Mode::DestructionEye;
      break;
    case Opening::None: _ToIdle(); break;
  }
}

void NewWorldTileLayer::_AfterMoveDetail(const MoveDetailWindow& window) {
  // Released before the branches, since either request may follow; the closed window's task id
  // tells which march is meant. With neither choice made there is no answer to wait for, and the
  // mode is set to idle here.
  _Release();
  if (window.quicken_chosen()) return SendNetQuickSpeed(window.task_id());
  if (window.recall_chosen()) return SendNetBackHome(window.task_id());
  mode_ = Mode::Idle;
}

// A quick win or a pushed battle has changed the map; a chosen party marches.
void NewWorldTileLayer::_AfterTactics(const TacticsWindow& window) {
  _Release();
  const TacticsOutcome outcome = window.outcome();
  if (outcome == TacticsOutcome::QuickWon || outcome == TacticsOutcome::PushedBack) {
    mode_ = Mode::Idle;
    return SendNetBattleIndex();
  }
  // The picker belongs to the tactics window and may be null, so it is tested here and used while
  // the window still stands.
  if (outcome == TacticsOutcome::PartyChosen && window.party_picker()) {
    return SendTargetBattle(*window.party_picker());
  }
  mode_ = Mode::Idle;
}

void NewWorldTileLayer::_AfterParty(const HeroBattleSelView& picker) {
  _Release();
  // Closing the picker without its select button sends nothing. Otherwise the target's kind
  // decides, as wonders have a request of their own.
  if (!picker.TouchedSelBtn()) {
    mode_ = Mode::Idle;
  } else if (IsWonderKind(target_object_.type_object)) {
    SendTargetWonderBattle(picker);
  } else {
    SendTargetBattle(picker);
  }
}

void NewWorldTileLayer::_AfterCaptureQuestion(bool confirmed) {
  // A yes goes on with the map still held, because the battle's next step takes over; just the
  // refusal releases it.
  if (confirmed) return _SetBattle();
  _ToIdle();
}

void NewWorldTileLayer::_AfterMoveQuestion(bool confirmed) {
  // The idle pass, which culls around the centre, does not run while the question stands, so this
  // is still the tile shown when the move button was clicked.
  if (confirmed) return SendNetMove(map_->last_cull_tile());
  _ClearBtnMenu();
  _ToIdle();
}

void NewWorldTileLayer::_AfterLordInfo(const LordInfoWindow& window) {
  if (!window.attack_chosen()) return _ToIdle();
  // Set before the scouting request goes out, so that the action is already known when its answer
  // is handled.
  action_id_ = g_api_constants.ACTION_BATTLE;
  SendNetScout();
}

void NewWorldTileLayer::_AfterResInfo(const MapResInfoWindow& window) {
  if (window.attack_chosen()) return _SetBattleRes();
  if (window.escape_chosen()) return SendEscape();
  _ToIdle();
}

void NewWorldTileLayer::_AfterWonder(const WonderWindow& window) {
  if (window.attack_chosen()) return _SetBattleRes();
  _ToIdle();
}

// Back from a window that may have chosen a tile to go to.
void NewWorldTileLayer::_BackFromJump(bool chosen, Vec2 tile) {
  if (chosen) _JumpTo(tile);
  // Reached with or without a chosen tile. After a jump the mode is idle at once, but _ProcMode
  // does nothing for as long as the scan keeps life_ busy.
  _ToIdle();
}
