// The new world's map: what a tap on an object leads to, its menu of buttons, and the marches,
// attacks, retreats and castle moves that those send.
#include <utility>

#include "Battle/TacticsWindow.h"
#include "Common/Models/GameController.h"
#include "Common/Models/HeroModel.h"
#include "Common/Models/WonderEventModel.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/MathUtil.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/PanZoomLayer.h"
#include "Common/Widgets/TimeDigits.h"
#include "Common/Windows/StandardPopups.h"
#include "Hero/HeroBattleSelView.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "NewWorld/CastleWindow.h"
#include "NewWorld/LordInfoWindow.h"
#include "NewWorld/MapResInfoWindow.h"
#include "NewWorld/NewWorldTileLayer.h"
#include "NewWorld/StatueWindow.h"
#include "NewWorld/SvTileMap.h"
#include "NewWorld/WonderWindow.h"
#include "NewWorld/WorkWaitingBarController.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "engine/platform/Log.h"
#include "messages/Constants.h"

using engine::Vec2;

namespace {

// First tags of the buttons that are no server action. SendTargetAction compares them and the
// server's action ids in one chain, so a new tag must differ from both.
constexpr std::string_view kMove = "MOVE";
constexpr std::string_view kInfo = "INFO";
constexpr std::string_view kPeace = "PEACE";
constexpr ButtonFrames kInfoButton{112, 3, 4};
constexpr ButtonFrames kActionButton{112, 1, 2};
constexpr ButtonFrames kMoveButton{112, 5, 6};
constexpr Frame kDisabledAction{111, 0};
constexpr Frame kPeaceMark{10, 0};  // Of the menu's language file.
constexpr int kMenuZ = 20;
constexpr CaptionStyle kMenuCaption{.size = 24, .fit = {92, 40}, .bold = true};
constexpr int kPeaceMarkZ = 15;
constexpr int kHomeLayout = 2;
constexpr float kMenuMargin = 70;  // From a button's middle to the screen's edge, at least.
constexpr int kMoveButtonAbove = 100;
constexpr int kPartyPlaces = 5;
constexpr int kHighestWindow = 30;

// The offsets are added to the object's centre in map points, with y growing upwards. Place 0 is
// the info button's and the actions follow from 1.
struct Layout {
  int layout;
  Vec2 places[5];
};
// The fifth place stands for every later one.
constexpr Layout kLayouts[] = {
    {2, {{-80, 100}, {80, 100}, {80, 100}, {80, 100}, {80, 100}}},
    {3, {{-130, 0}, {0, 130}, {130, 0}, {130, 0}, {130, 0}}},
    {4, {{-130, 0}, {0, 130}, {130, 0}, {0, -130}, {0, -130}}},
    {5, {{-80, 100}, {0, 130}, {80, 100}, {-80, -100}, {60, 100}}},
};
static_assert(std::size(kLayouts) == 4);
// For a layout without a row: an object of another side with no actions has layout 1, and its info
// button stands alone, straight above the centre.
constexpr Vec2 kOtherLayout{0, 130};

// The march's reply names no heroes, so the game holds the party it sent as the server does: every
// window counts it away from the moment it leaves, until a hero list says that it is home.
void HoldOnTheMap(const std::vector<std::string>& hero_ids) {
  // An id that the game has no model for is skipped.
  for (const std::string& id : hero_ids) {
    if (HeroModel* hero = Game().GetHero(id)) hero->is_locked = hero->is_map_party = true;
  }
}

}  // namespace

// The index is clamped to the five places, so a sixth action shares the last one: GetPoint(2, 7)
// reads place 4 and gives (80, 100). An unknown layout gives the same point for any index.
Vec2 GetPoint(int layout, int index) {
  for (const Layout& entry : kLayouts) {
    if (entry.layout == layout) return entry.places[std::clamp(index, 0, 4)];
  }
  return kOtherLayout;
}

// Empty places are skipped, so the two lists have equal length and are read in pairs: heroes in
// places 0 and 3 give two ids and the slots 0 and 3.
ChosenParty PartyOf(const HeroBattleSelView& picker) {
  ChosenParty party;
  for (int slot = 0; slot < kPartyPlaces; ++slot) {
    if (const HeroModel* hero = picker.GetSelectedHero(slot)) {
      party.hero_ids.push_back(hero->id);
      party.slot_ids.push_back(slot);
    }
  }
  return party;
}

// Decides what a tapped tile opens. Wonders and invaders need a request of their own, statues and
// castles open their window at once, and an ordinary object or bare ground falls through the loop
// to the general detail request, whose reply builds the menu.
void NewWorldTileLayer::SendNetDetail(Vec2 tile) {
  for (const MsgWorldMapObject& object : objects_) {
    if (!map_->IsTouchedPosition(object, tile)) continue;
    const std::string& kind = object.type_object;
    if (IsWonderKind(kind)) {
      // Outside a phase the tap ends in a warning, with nothing sent and the mode unchanged. This
      // test is also what lets SendNetIndexWonder use wonder_event_ without a check of its own.
      if (!wonder_event_ || !wonder_event_->IsPhase()) {
        CreateWarningMsgWindow(XeLocalizedString("WONDER_PHASE_0"));
        return;
      }
      // Stored before sending, since the request takes the wonder's id from it and the reply opens
      // the window with it.
      target_object_ = object;
      return SendNetIndexWonder();
    }
    // A match on part of the kind, so longer names that contain the statue's constant count too;
    // the invader below must match in full.
    if (kind.find(g_api_constants.MAP_OBJECT_STATUE) != kind.npos) {
      statue_ = std::make_unique<StatueWindow>(parent_, object, kHighestWindow);
      mode_ = Mode::Statue;
      return _Hold();
    }
    if (IsCastleKind(kind)) {
      castle_ =
          std::make_unique<CastleWindow>(parent_, 0, battlefield_art_.get(), *map_, kHighestWindow);
      mode_ = Mode::Castle;
      return _Hold();
    }
    if (kind == g_api_constants.MAP_OBJECT_INVADER) {
      target_object_ = object;
      return SendNetInvaderDetail();
    }
  }
  // The old menu goes before the answer comes, so it stays closed even if the server refuses.
  _ClearBtnMenu();
  SvNetAPI::Create().worldmap_detail(
      {.x = static_cast<int>(tile.x), .y = static_cast<int>(tile.y)},
      life_.Await(this, &NewWorldTileLayer::OnSuccessDetail, &NewWorldTileLayer::OnRefusedIdle,
                  &NewWorldTileLayer::OnFailNormal));
}

void NewWorldTileLayer::OnSuccessDetail(const MsgWorldmapDetailResponse& reply) {
  target_ = TargetApi(reply);
  target_object_ = reply.object;
  for (const MsgHero& hero : reply.pot_info.heroes) SvPacketAdapter::ChangeHeroModel(hero);
  _ClearBtnMenu();
  _ShowMarker(reply.object);
  // Another side's object with two actions has layout 3: info at (-130, 0), the actions at (0,
  // 130) and (130, 0). An allied object gets the info button alone, though its actions still count
  // towards the layout.
  const int layout = (reply.object.is_ally ? 0 : 1) + static_cast<int>(reply.actions.size());
  _ObjectAddBtnInfo(reply.object, layout, &reply);
  int index = 1;
  for (const MsgWorldMapAction& action : reply.actions) {
    // After the loop this holds the last action offered, with or without a button for it.
    // SendTargetAction sets it anew when gold, food or battle is chosen.
    action_id_ = action.id;
    if (!reply.object.is_ally) _ObjectAddBtnAction(reply.object, layout, index++, action);
  }
  _KeepMenuOnScreen();
  mode_ = Mode::Idle;
}

// A menu near the screen's edge brings the map along, so that all its buttons can be tapped.
void NewWorldTileLayer::_KeepMenuOnScreen() {
  const float scale = pan_->GetScale();
  const Vec2 position = pan_->GetPosition();
  // How far the buttons reach past each edge, margin included. Starting from 0 keeps left and
  // bottom at or below zero and right and top at or above it, so 0 means that the side needs no
  // shift.
  float left = 0, right = 0, bottom = 0, top = 0;
  for (int id = 0; id < menu_.size(); ++id) {
    const CommonBtnText* button = menu_.GetBtn(id);
    const engine::Sprite* look = button ? button->GetSprite() : nullptr;
    if (!look || !look->GetParent()) continue;
    // Buttons are children of the pan layer, so their map position is scaled and moved to get the
    // point on the screen.
    const Vec2 at = position + look->GetPosition() * scale;
    left = std::min(left, at.x - kMenuMargin);
    right = std::max(right, at.x + kMenuMargin - window_size_.width);
    bottom = std::min(bottom, at.y - kMenuMargin);
    top = std::max(top, at.y + kMenuMargin - window_size_.height);
  }
  // A button whose middle is at x = 20 gives left = -50, and the map moves 50 to the right, which
  // puts the button at 70. If the menu overruns both sides, the left and the bottom win.
  const Vec2 shift(left < 0 ? -left : -right, bottom < 0 ? -bottom : -top);
  // The shift is taken whole or not at all: where the pan layer refuses the new position, the map
  // stays where it is.
  if (shift == Vec2() || !pan_->IsPossibleMove(position + shift)) return;
  pan_->SetPosition(position + shift);
}

void NewWorldTileLayer::_ShowMarker(const MsgWorldMapObject& object) {
  if (!marker_) return;
  marker_->SetPosition(map_->getObjectCenterPosition(object));
  marker_->SetVisible(true);
}

void NewWorldTileLayer::_AddMenuButton(ButtonFrames frames, Vec2 at, MenuEntry entry,
                                       std::string_view caption) {
  auto button = std::make_unique<CommonBtnText>(
      pan_.get(), GetAniFile(AniFile::WindowCommon), frames, Point(at.x, at.y),
      ButtonOptions{.z = kMenuZ, .coords = Coords::Engine, .sound = EFFECT_SOUND_TYPE::Click});
  button->SetText(caption, kMenuCaption);
  button->SetTagName(entry.first_tag);
  button->SetTagName2(entry.second_tag);
  // The button's id is the index its entry is about to get in menu_entries_. The two lists must
  // therefore grow together here and be emptied together in _ClearBtnMenu.
  CommonBtnText& added = menu_.AddBtn(std::move(button), static_cast<int>(menu_entries_.size()));
  if (entry.first_tag == kPeace) {
    SpriteAddSprite(added.GetSprite(), GetAniFile(AniFile::MenuLanguage), kPeaceMark, {},
                    {.z = kPeaceMarkZ});
  }
  // Moved last, because the tags are still read from the entry above.
  menu_entries_.push_back(std::move(entry));
}

// Without a detail, as for the player's own castle, has_info stays false, and a tap then opens the
// player's own lord window instead of one about the object.
void NewWorldTileLayer::_ObjectAddBtnInfo(const MsgWorldMapObject& object, int layout,
                                          const MsgWorldmapDetailResponse* detail) {
  MenuEntry entry{.first_tag = std::string(kInfo), .second_tag = object.type_object};
  if (detail) {
    entry.has_info = true;
    // Just one of the two copies is renewed; the other keeps what an earlier detail left.
    // _OpenInfo chooses between them by the same kind.
    if (object.type_object == g_api_constants.MAP_OBJECT_LORD) {
      lord_info_copy_ = detail->lord_info;
    } else {
      pot_info_ = detail->pot_info;
    }
  }
  _AddMenuButton(kInfoButton, map_->getObjectCenterPosition(object) + GetPoint(layout, 0),
                 std::move(entry), XeLocalizedString("NEWWORLD_INFO"));
}

void NewWorldTileLayer::_ObjectAddBtnAction(const MsgWorldMapObject& object, int layout, int index,
                                            const MsgWorldMapAction& action) {
  // A battle that must still wait becomes a peace button: with available_in at 3600 a tap shows
  // the time left, with 0 it goes on to scouting. The peace entry carries the action for its wait,
  // the others carry the object. The caption comes from the action's id in both cases.
  const bool peace = action.id == g_api_constants.ACTION_BATTLE && action.available_in >= 1;
  MenuEntry entry{.first_tag = peace ? std::string(kPeace) : action.id};
  if (peace) {
    entry.action = action;
  } else {
    entry.object = object;
  }
  _AddMenuButton(kActionButton, map_->getObjectCenterPosition(object) + GetPoint(layout, index),
                 std::move(entry), FindLocalizedString(action.id).value_or(action.name));
  // The button just added has the index of the last entry as its id.
  menu_.GetBtn(static_cast<int>(menu_entries_.size()) - 1)
      ->SetUnVisibleSprite(kDisabledAction, {.color = palette::kBlack});
}

void NewWorldTileLayer::_ObjectAddBtnMove(int layout, int index) {
  _AddMenuButton(kMoveButton, map_->getObjectCenterPosition(home_) + GetPoint(layout, index),
                 {.first_tag = std::string(kMove), .object = home_},
                 XeLocalizedString("NEWWORLD_MOVE"));
}

void NewWorldTileLayer::_AddBtnHome() {
  // With the move button already in the menu there is nothing to rebuild, so repeated calls leave
  // the menu and the map's position alone.
  if (menu_.IsBtn(kMove)) return;
  _ClearBtnMenu();
  _ShowMarker(home_);
  _ObjectAddBtnInfo(home_, kHomeLayout, nullptr);
  _ObjectAddBtnMove(kHomeLayout, 1);
  _KeepMenuOnScreen();
}

void NewWorldTileLayer::_ClearBtnMenu() {
  if (move_cursor_) move_cursor_->SetVisible(false);
  if (marker_) marker_->SetVisible(false);
  menu_.Clear();
  menu_entries_.clear();
  // This button hangs on the root layer and is not part of menu_, so clearing the menu would leave
  // it on the screen.
  move_button_.reset();
}

// The title is a key that is looked up here, while the text must come already localized.
void NewWorldTileLayer::_ShowMessage(std::string_view title, std::string_view text) {
  popup_ = CreateSysytemWindow(XeLocalizedString(title), text);
  mode_ = Mode::Message;
  _Hold();
}

// Carries out a menu entry by its first tag; an unknown tag does no more than remove the move
// button. _ClearBtnMenu destroys the stored entries, so a branch must be done with the entry and
// its tag before it clears, in case the caller passed one of those.
void NewWorldTileLayer::SendTargetAction(const MenuEntry& entry) {
  move_button_.reset();
  const std::string& tag = entry.first_tag;
  if (tag == kPeace) {
    const int wait = entry.action ? entry.action->available_in : 0;
    _ShowMessage("WARNING", StringFormat("%s\n%s:%s", XeLocalizedString("BATTLE_PEACE_TEXT"),
                                         XeLocalizedString("REMAIN_TIME"),
                                         SARVOTH::MathUtil::retDHMS2_inTime3(wait)));
    return _ClearBtnMenu();
  }
  // Gathering needs no scouting: the party picker opens directly, with the target left by the last
  // detail.
  if (tag == g_api_constants.ACTION_TAKE_GOLD || tag == g_api_constants.ACTION_TAKE_FOOD) {
    action_id_ = tag;
    _SetBattleRes();
    return _ClearBtnMenu();
  }
  if (tag == g_api_constants.ACTION_BATTLE) {
    // The scout request and the later attack read their coordinates from target_object_, so it is
    // set before either is sent.
    if (entry.object) target_object_ = *entry.object;
    action_id_ = g_api_constants.ACTION_BATTLE;
    SendNetScout();
    return _ClearBtnMenu();
  }
  if (tag == kMove) {
    // Clearing comes first here because it also hides the cursor and drops the move button, which
    // the lines below bring up. Nothing after it reads the entry.
    _ClearBtnMenu();
    if (marches_->IsMyAction(home_)) return _ShowMessage("WARNING", XeLocalizedString("MOVE_CANT"));
    if (!move_cursor_) return;
    move_cursor_->SetVisible(true);
    // The cursor stays on the tile under the screen's centre, and the button above it.
    move_button_ = std::make_unique<CommonBtnText>(
        root_.get(), GetAniFile(AniFile::WindowCommon), kMoveButton,
        Point(kScreenCenterX, ScreenHeight() / 2 - kMoveButtonAbove), ButtonOptions{.z = 12});
    move_button_->SetText(XeLocalizedString("NEWWORLD_MOVE"), kMenuCaption);
    return;
  }
  if (tag == kInfo) {
    // An empty kind stands for the player's own lord.
    _OpenInfo(entry.has_info ? entry.second_tag : std::string());
    _ClearBtnMenu();
  }
}

void NewWorldTileLayer::_OpenInfo(const std::string& kind) {
  _Hold();
  if (kind.empty()) {
    lord_info_ = std::make_unique<LordInfoWindow>(parent_, true, false, nullptr, z_ + 5);
    mode_ = Mode::LordInfo;
  } else if (kind == g_api_constants.MAP_OBJECT_LORD) {
    lord_info_ = std::make_unique<LordInfoWindow>(parent_, false, target_object_.is_ally,
                                                  &lord_info_copy_, z_ + 5);
    mode_ = Mode::LordInfo;
  } else {
    res_info_ =
        std::make_unique<MapResInfoWindow>(parent_, battlefield_art_.get(), button_art_.get(),
                                           target_object_, pot_info_, *map_, z_ + 5);
    mode_ = Mode::ResInfo;
  }
}

void NewWorldTileLayer::SendNetScout() {
  SvNetAPI::Create().worldmap_scout(
      {.x = target_object_.x, .y = target_object_.y},
      life_.Await(this, &NewWorldTileLayer::OnSuccessScout, &NewWorldTileLayer::OnRefusedClear));
}

// The outcomes are tested in order: a pillage penalty ends in a message with the time left, a
// capture penalty of exactly 100 asks first, and anything else, 99 included, opens the tactics
// window. The target is replaced before the tests, so it is ready whichever way it goes.
void NewWorldTileLayer::OnSuccessScout(const MsgWorldmapScoutResponse& reply) {
  target_ = TargetApi(reply);
  _Hold();
  if (reply.pillage_penalty) {
    return _ShowMessage("WARNING", StringFormat(XeLocalizedString("WORLD_ATK_24_NO"),
                                                GetStringSec(reply.pillage_penalty_expires_in)));
  }
  if (reply.capture_penalty_pct == 100) {
    popup_ = CreateSelectWindow(XeLocalizedString("WARNING"), XeLocalizedString("CAPTURE_ZERO"));
    mode_ = Mode::ConfirmCapture;
    return;
  }
  _SetBattle();
}

void NewWorldTileLayer::_SetBattle() {
  tactics_ = std::make_unique<TacticsWindow>(parent_, BATTLE_VIEW_NEWWORLD, target_, 0, z_ + 5);
  mode_ = Mode::Tactics;
  _Hold();
}

void NewWorldTileLayer::_SetBattleRes() {
  party_ = std::make_unique<HeroBattleSelView>(parent_, HERO_BATTLE_VIEW_ALL, true, target_,
                                               BATTLE_VIEW_NEWWORLD, z_ + 5);
  mode_ = Mode::Party;
  _Hold();
}

void NewWorldTileLayer::_SetBattleInvader(int morale) {
  tactics_ = std::make_unique<TacticsWindow>(parent_, BATTLE_VIEW_NEWWORLD_INVADER, target_, morale,
                                             z_ + 5);
  mode_ = Mode::Tactics;
  _Hold();
}

void NewWorldTileLayer::SendTargetBattle(const HeroBattleSelView& picker) {
  _ClearBtnMenu();
  ChosenParty party = PartyOf(picker);
  // Copied before the list is moved into the request, since the reply has no heroes to read back.
  sent_hero_ids_ = party.hero_ids;
  SvNetAPI::Create().worldmap_action(
      {.x = target_object_.x,
       .y = target_object_.y,
       .action_id = action_id_,
       .hero_ids = std::move(party.hero_ids),
       .slot_ids = std::move(party.slot_ids)},
      life_.Await(this, &NewWorldTileLayer::OnSuccessBattle, &NewWorldTileLayer::OnRefusedIdle));
}

void NewWorldTileLayer::OnSuccessBattle(const MsgWorldmapActionResponse& reply) {
  mode_ = Mode::Idle;
  // The exchange empties the list, so these heroes are not marked again by a later reply. After a
  // refusal the list stays, and the next attack overwrites it.
  HoldOnTheMap(std::exchange(sent_hero_ids_, {}));
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  // SidesOf judges a march by the taken places, so the new list is stored before the marches are
  // set.
  taken_place_ids_ = reply.taked_place_ids;
  _SetActor(reply.actors);
}

void NewWorldTileLayer::SendTargetWonderBattle(const HeroBattleSelView& picker) {
  _ClearBtnMenu();
  ChosenParty party = PartyOf(picker);
  SvNetAPI::Create().worldmap_wonderattack(
      {.event_id = wonder_event_ ? wonder_event_->event_id() : std::string(),
       .wonder_id = target_object_.type_object,
       .hero_ids = std::move(party.hero_ids),
       .slot_ids = std::move(party.slot_ids)},
      life_.Await(this, &NewWorldTileLayer::OnSuccessWonderBattle,
                  &NewWorldTileLayer::OnRefusedIdle));
}

void NewWorldTileLayer::OnSuccessWonderBattle(const MsgWorldmapWonderattackResponse& reply) {
  mode_ = Mode::Idle;
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  _SetActor(reply.actors);
}

void NewWorldTileLayer::SendEscape() {
  SvNetAPI::Create().worldmap_retreat(
      {.x = target_object_.x, .y = target_object_.y},
      life_.Await(this, &NewWorldTileLayer::OnSuccessEscape, &NewWorldTileLayer::OnRefusedIdle));
}

void NewWorldTileLayer::OnSuccessEscape(const MsgWorldmapRetreatResponse& reply) {
  taken_place_ids_ = reply.taked_place_ids;
  // The old object is taken off the map before the new one is put there; in the other order, the
  // removal could take away the tile just set.
  map_->RemoveObjectTile(target_object_);
  map_->SetObjectTile(reply.object);
  _SetActor(reply.actors);
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  // Heroes sent out stay marked as away until a hero list clears them, so a retreat asks for a
  // fresh one.
  _RefreshHeldHeroes();
  _ToIdle();
}

void NewWorldTileLayer::SendNetMove(Vec2 tile) {
  move_button_.reset();
  if (move_cursor_) move_cursor_->SetVisible(false);
  SvNetAPI::Create().worldmap_move(
      {.x = static_cast<int>(tile.x), .y = static_cast<int>(tile.y)},
      life_.Await(this, &NewWorldTileLayer::OnSuccessMove, &NewWorldTileLayer::OnRefusedClear,
                  &NewWorldTileLayer::OnFailNormal));
}

void NewWorldTileLayer::OnSuccessMove(const MsgWorldmapMoveResponse& reply) {
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  // home_ still holds the old place here. It must be removed from the map before the reply's home
  // replaces it, or the old castle's position would be lost.
  map_->RemoveObjectTile(home_);
  for (const MsgWorldMapObject& object : reply.objects) map_->SetObjectTile(object);
  home_ = reply.home;
  map_->SetObjectTile(home_);
  _ToIdle();
  FocusTileMap(home_);
}

void NewWorldTileLayer::OnRefusedClear() {
  _ClearBtnMenu();
  _ToIdle();
}

void NewWorldTileLayer::SendNetIndexWonder() {
  SvNetAPI::Create().worldmap_wonderdetail(
      {.event_id = wonder_event_->event_id(), .wonder_id = target_object_.type_object},
      life_.Await(this, &NewWorldTileLayer::OnSuccessIndexWonder,
                  &NewWorldTileLayer::OnRefusedIdle));
}

void NewWorldTileLayer::OnSuccessIndexWonder(const MsgWorldmapWonderdetailResponse& reply) {
  MsgWorldmapWonderdetailResponse detail = reply;  // The window takes what it keeps.
  // The target is built before the window, which may take parts out of detail.
  target_ = TargetApi(detail);
  wonder_ = std::make_unique<WonderWindow>(parent_, target_object_, battlefield_art_.get(),
                                           *wonder_event_, detail, z_ + 10);
  _Hold();
  mode_ = Mode::Wonder;
}

void NewWorldTileLayer::SendNetInvaderDetail() {
  SvNetAPI::Create().worldmap_invaderdetail(
      {.event_id = wonder_event_ ? wonder_event_->event_id() : std::string(),
       .invader_id = target_object_.place_id},
      life_.Await(this, &NewWorldTileLayer::OnSuccessInvaderDetail,
                  &NewWorldTileLayer::OnRefusedIdle));
}

void NewWorldTileLayer::OnSuccessInvaderDetail(const MsgWorldmapInvaderdetailResponse& reply) {
  target_ = TargetApi(reply, wonder_event_ ? wonder_event_->event_id() : std::string(),
                      target_object_.place_id);
  _SetBattleInvader(reply.need_morale);
}

// Asks for the same detail as a tap, but without looking through the objects first, and its reply
// opens the info window directly instead of a menu.
void NewWorldTileLayer::SendNetDetailRes(Vec2 tile) {
  SvNetAPI::Create().worldmap_detail(
      {.x = static_cast<int>(tile.x), .y = static_cast<int>(tile.y)},
      life_.Await(this, &NewWorldTileLayer::OnSuccessDetailRes, &NewWorldTileLayer::OnRefusedIdle,
                  &NewWorldTileLayer::OnFailNormal));
}

void NewWorldTileLayer::OnSuccessDetailRes(const MsgWorldmapDetailResponse& reply) {
  target_ = TargetApi(reply);
  target_object_ = reply.object;
  pot_info_ = reply.pot_info;
  for (const MsgHero& hero : reply.pot_info.heroes) SvPacketAdapter::ChangeHeroModel(hero);
  // Set before the call below, which puts the mode of the window it opens in its place; set
  // afterwards, it would cover that mode.
  mode_ = Mode::Idle;
  // Acts as if the info button had been tapped. The entry is a temporary outside menu_entries_, so
  // clearing the menu does not touch it, and has_info makes the kind count.
  SendTargetAction(
      {.first_tag = std::string(kInfo), .second_tag = reply.object.type_object, .has_info = true});
}
