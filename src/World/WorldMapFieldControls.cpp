// The controls beside the field view's map: the next button, the camp, the prison and its counter,
// the spawn counter and the dungeon's help, on side layers that slide in with the markers.
#include <algorithm>

#include "City/CityWindowPrison.h"
#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/AlertBadge.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/PollDialog.h"
#include "Common/Windows/SelectWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Table/CommonTextTable.h"
#include "World/CampWindow.h"
#include "World/DungeonSkipWindow.h"
#include "World/WorldMapField.h"
#include "World/WorldMenuBar.h"
#include "World/WorldNameBar.h"
#include "animation/AniFileResourceManager.h"
#include "animation/CommonAniFiles.h"
#include "animation/SZ_Math.h"
#include "animation/SpriteFunctions.h"
#include "engine/actions/Actions.h"
#include "menu/MenuBar.h"
#include "messages/Constants.h"

namespace {

constexpr char kPopupFile[] = "Common/world_popup";
constexpr char kButtonFile[] = "Common/world_button";

// Side layers and popups are both children of the same parent, so the larger popup order is what
// keeps a window drawn over the sliding controls.
constexpr int kLayerZ = 2;
constexpr int kPopupZ = 6;
// EntrySubLayer compares a layer's x with this very value, so the starting place and the length of
// the slide must stay the same constant.
constexpr int kSlide = 240;      // The next and camp layers, from off the right edge.
constexpr int kInfoSlide = 340;  // The info layer, from off the left edge.
constexpr float kSlideSeconds = 0.1f;
constexpr float kBelowManaGauge = 40;

// Of the button file.
constexpr ButtonFrames kCampButton{1, 0, 1};
constexpr ButtonFrames kNextRefreshCost{1, 8, 9};
constexpr ButtonFrames kNextFreeRefresh{1, 10, 11};
constexpr ButtonFrames kNextProceed{1, 4, 5};
constexpr ButtonFrames kNextBoss{1, 6, 7};
constexpr ButtonFrames kNextFloor{1, 12, 13};
constexpr ButtonFrames kNextSkip{1, 14, 15};
// The simple mode's switch, on and off: for a VIP grade that allows it, and for its trial.
constexpr ButtonFrames kModeVipOn{0, 2, 3};
constexpr ButtonFrames kModeVipOff{0, 0, 1};
constexpr ButtonFrames kModeTrialOn{0, 6, 7};
constexpr ButtonFrames kModeTrialOff{0, 4, 5};
constexpr int kModeZ = 10;
// Of the world map's file.
constexpr Frame kCounterBox{0, 6};
// Of the city's common file.
constexpr ButtonFrames kPrisonButton{7, 2, 3};

// Tags on the dungeon's next button, by which CreateNextBtn can tell after a rebuild whether the
// look has changed. It uses -1 when there was no button before.
enum NextLook { kProceedLook = 0, kBossLook = 1 };

namespace layout {
constexpr int kCampFromRight = 120;
constexpr int kCampFromBottom = 250;
constexpr int kNextFromBottom = 360;
constexpr int kModeFromRight = 110;
constexpr int kModeY = 290;
constexpr int kModeOffScreen = 130;  // Beyond the right edge, to slide in with the side layers.
constexpr Point kCounterBox{36, 180};
// In the middle of the box, whose width leaves the prison button its place.
constexpr Point kCounterText{48, 12};
constexpr Point kPrison{170, 182};
constexpr Point kPrisonTouch{170, 200};  // Its picture's lower part, with the counter, takes taps.
// Both halves of the prison counter are placed at this one point. The count is right-aligned to
// it, so its digits grow away from the maximum, which brings its own leading " / ".
constexpr Point kPrisonCount{56, 12};
constexpr Point kPersuadeBadge{20, -20};
constexpr int kBadgeZ = 10;
// On the next button, from its middle: on the ribbon across its foot, inside its rim.
constexpr Point kRefreshCount{0, 19};
constexpr Point kRefreshCost{0, 15};
// The skip's floor above its picture's middle and its food below it, both inside its rim.
constexpr Point kSkipFood{0, 18};
constexpr Point kSkipFloor{0, -44};
constexpr Point kRefreshNotice{68, 180};
constexpr Point kRefreshText{68, 170};
constexpr Point kRefreshWarning{68, 270};
}  // namespace layout

constexpr TextStyle kCounter{.size = 25, .align = Align::Center};
constexpr TextStyle kPrisonCount{.size = 25, .align = Align::Right};
constexpr TextStyle kPrisonMax{.size = 25};
constexpr TextStyle kRefreshCount{.size = 21, .color = palette::kBlack, .align = Align::Center};
constexpr TextStyle kRefreshCost{.size = 25, .align = Align::Center, .outline = 2};
constexpr TextStyle kSkipFood{
    .size = 21, .color = palette::kBlack, .align = Align::Center, .fit = {72, 28}};
constexpr TextStyle kSkipFloor{
    .size = 31, .color = palette::kBlack, .align = Align::Center, .fit = {64, 36}};
constexpr TextStyle kRefreshNotice{.size = 32, .color = palette::kBody, .fit = {520, 250}};
constexpr TextStyle kRefreshText{.size = 31, .color = palette::kBody, .fit = {570, 70}};
constexpr TextStyle kRefreshWarning{.size = 25, .color = palette::kRed, .fit = {570, 70}};

// A button that has just changed its look draws the eye to it.
void PopIn(CommonBtnText& button) {
  engine::Sprite* sprite = button.GetSprite();
  if (!sprite) return;
  // Twice the size at first, held for 0.1 s, then bounced down to normal over 0.4 s: half a second
  // in all, ending at scale 1 as the other looks have it.
  sprite->SetScale(2.0f);
  sprite->Run(
      engine::Sequence(engine::Delay(0.1f), engine::EaseBounceOut(engine::ScaleTo(0.4f, 1.0f))));
}

// Makes an empty layer pushed sideways by x. Its children are placed as if the layer stood at 0,
// so sliding it back by the same distance brings them to their screen positions.
Attached<engine::Layer> SideLayer(engine::Node* parent, int x) {
  Attached<engine::Layer> layer = parent->AddChild(engine::MakeRef<engine::Layer>(), kLayerZ);
  layer->SetPosition({static_cast<float>(x), 0});
  return layer;
}

}  // namespace

// ---- Building ----

void WorldMapField::CreateLayer() {
  // Has to run before CreateButton, which puts its buttons on these layers and takes their
  // pictures from the button file loaded here.
  AniFileResourceManager& files = *AniFileResourceManager::Get();
  popup_file_ = files.GetAnifileData(kPopupFile);
  button_file_ = files.GetAnifileData(kButtonFile);
  next_layer_ = SideLayer(parent_, kSlide);
  camp_layer_ = SideLayer(parent_, kSlide);
  info_layer_ = SideLayer(parent_, -kInfoSlide);
  // Below the menu bar's mana stone gauge, once the laboratory shows it.
  const MsgBuilding* laboratory = GetBuildingModel(GetInfoId(CitySlot::Lab));
  // A missing laboratory counts as no gauge; a level equal to the limit already counts as having
  // one.
  const bool below_gauge =
      laboratory && laboratory->level >= Game().setting().elixir_lab_level_limit;
  // Only y changes, to -40. The x must remain exactly -340 for EntrySubLayer to recognise the
  // layer as waiting, and the slides move by 0 in y, so the lowering lasts through them.
  if (below_gauge) info_layer_->SetPosition({-kInfoSlide, -kBelowManaGauge});

  engine::Sprite* box =
      LayerAddSprite(info_layer_.get(), world_ani_, kCounterBox, layout::kCounterBox);
  if (box) {
    // Without the box no label is made; the counter pointer then stays null and SetSpawnInfo does
    // nothing.
    const auto label = CreateLabelEx2("", layout::kCounterText, kCounter);
    spawn_counter_ = label.get();
    SpriteAddLabel(box, label, layout::kCounterText);
  }
  const MsgBuilding* prison = GetBuildingModel(CitySlot::Prison);
  // A missing or locked prison leaves the button null, which SetPrisonInfo, the badge check and
  // the polling each test before use.
  if (prison && !prison->is_locked) {
    prison_button_ = std::make_unique<CommonBtnText>(
        info_layer_.get(), GetAniFile(AniFile::CityCommon), kPrisonButton, layout::kPrison);
    // The touch stays on the screen where the layer has come to stand.
    const int lowered = below_gauge ? static_cast<int>(kBelowManaGauge) : 0;
    // Touch points count y downward while the layer's y counts upward, so the layer's -40 becomes
    // +40 here: the touch centre goes from y 200 to y 240.
    prison_button_->SetTouchPos(layout::kPrisonTouch + Point(0, lowered));
    SetPrisonInfo();
  }
}

void WorldMapField::CreateButton() {
  CreateNextBtn();
  camp_button_ = std::make_unique<CommonBtnText>(
      camp_layer_.get(), button_file_, kCampButton,
      Point(kScreenWidth - layout::kCampFromRight, ScreenHeight() - layout::kCampFromBottom));
  camp_button_->SetTutorialId(TriggerOBJId::WORLD_EXPEDITION_BTN);
  // This first switch starts off the screen and waits for EntrySubLayer; SetSimpleMode later makes
  // it anew in its final place.
  CreateModeBtn(true);
}

// Only a VIP grade that allows the simple mode, or its trial, has the switch.
void WorldMapField::CreateModeBtn(bool slide) {
  // The old button goes before the grade is looked at, so a player who no longer qualifies is left
  // with none. While the trial runs, its frames win over those of the VIP grade.
  mode_button_.reset();
  const MsgVip* vip = Game().GetMyVipGrade();
  const bool trial = Game().IsExperienceLandSkip();
  if (!(vip && vip->can_land_skip) && !trial) return;
  const ButtonFrames frames = trial ? (simple_mode_ ? kModeTrialOn : kModeTrialOff)
                                    : (simple_mode_ ? kModeVipOn : kModeVipOff);
  // The switch hangs on the base layer and not on a side layer, so EntrySubLayer and ExitSubLayer
  // have to move its sprite separately.
  mode_button_ = std::make_unique<CommonBtnText>(
      base_.get(), button_file_, frames,
      Point(kScreenWidth - layout::kModeFromRight, layout::kModeY), ButtonOptions{.z = kModeZ});
  // Puts the sprite at the screen's width + 130. EntrySubLayer looks for exactly that x and moves
  // it by -(110 + 130) = -240, which ends at the width - 110, the place given above.
  if (slide && mode_button_->GetSprite()) {
    engine::Sprite* sprite = mode_button_->GetSprite();
    sprite->SetPosition(
        {static_cast<float>(kScreenWidth + layout::kModeOffScreen), sprite->GetPosition().y});
  }
}

// The trial's notice is shown once on the device; the mode itself is remembered there too.
void WorldMapField::SetSimpleMode() {
  SvClientUserDataManager& settings = *SvClientUserDataManager::Get();
  // Must be worked out before the settings change below, which sets the very flag that is read
  // here.
  const bool first_trial = Game().IsExperienceLandSkip() && !settings.data().experience_land_skip;
  simple_mode_ = !simple_mode_;
  settings.Change([this, first_trial](SvClientUserData& data) {
    if (first_trial) data.experience_land_skip = true;
    data.simple_mode = simple_mode_;
  });
  // The new frames need a new button. It does not slide, as the controls are already in view when
  // the switch is pressed.
  CreateModeBtn(false);
  if (!first_trial) return _BackToIdle();
  // If the table has no such text, the bare "%d" still gives the format a valid string, and the
  // notice shows just the level.
  const char* notice = CommonTextTable::Get()->GetDesc("ExperienceVipNotice");
  select_ =
      CreateSysytemWindow(XeLocalizedString("NOTICE"),
                          StringFormat(notice ? notice : "%d", Game().setting().vip_tour_lv_max));
  // The notice borrows the help's state: ProcSideButton polls the same window there and returns to
  // idle once it is closed.
  state_ = State::Help;
}

// The button's look follows the records, and it is made anew after each change of them.
void WorldMapField::CreateNextBtn() {
  // Read before the reset, which destroys the button that carries the tag.
  const int previous_look = next_button_ ? next_button_->tag() : -1;
  next_button_.reset();
  const Point at(kScreenWidth - layout::kCampFromRight, ScreenHeight() - layout::kNextFromBottom);
  // All looks share one layer and one place. The returned pointer is only borrowed: next_button_
  // owns the button, and the next rebuild destroys it.
  const auto make = [&](ButtonFrames frames) {
    next_button_ = std::make_unique<CommonBtnText>(next_layer_.get(), button_file_, frames, at);
    return next_button_.get();
  };
  if (!is_dungeon()) {
    // A full gauge is looked at first, so a refresh is not offered once the boss is due. The boss
    // look appears even before the boss is set; pressing it then sends the request that
    // ProcNextBtn makes for a full gauge.
    const bool full = field_.pioneer_point >= field_.pioneer_point_max;
    const bool boss = field_.is_set.field_boss;
    if (full) {
      CommonBtnText* button = make(kNextBoss);
      if (!boss) PopIn(*button);
    } else if (field_.spawn_count > 0 || boss) {
      // Free refreshes are used up before any food is asked for. With 3 left the button shows that
      // count; with 0 it shows the cost. ProcNextBtn reads the same number to choose its window.
      const int free = Game().lord().free_land_refresh_count;
      if (free > 0) {
        CommonBtnText* button = make(kNextFreeRefresh);
        SpriteAddText(button->GetSprite(), CountFollowedBy(free, XeLocalizedString("ROUND")),
                      layout::kRefreshCount, kRefreshCount);
        PopIn(*button);
      } else {
        SpriteAddText(make(kNextRefreshCost)->GetSprite(),
                      SZ_NumberChangeCommain(field_.refresh_cost), layout::kRefreshCost,
                      kRefreshCost);
      }
    } else {
      // No encounters and no boss: all that is left is to go on.
      PopIn(*make(kNextProceed));
    }
    return;
  }
  const bool boss = floor_.is_set.boss;
  if (!boss) {
    CommonBtnText* button = make(kNextFloor);
    button->SetTag(kProceedLook);
    // Pops only when the look is new. After a rebuild that finds the same look, the previous tag
    // is 0 and the button stays still; on the first build it is -1 and the button pops.
    if (previous_look != kProceedLook) PopIn(*button);
  } else if (floor_.skip_dest_floor != 0) {
    // A destination of 0 means that no skip is offered. The skip comes ahead of the guard's look,
    // and ProcNextBtn_Dungeon tests in the same order; the two must be changed together.
    CommonBtnText* button = make(kNextSkip);
    SpriteAddSvLabeTTF(button->GetSprite(), SZ_NumberChangeCommain(floor_.skip_food_amount),
                       layout::kSkipFood, kSkipFood);
    SpriteAddSvLabeTTF(button->GetSprite(),
                       StringFormat("%d%s", floor_.skip_dest_floor, XeLocalizedString("FLOOR")),
                       layout::kSkipFloor, kSkipFloor);
  } else if (!spawns_.empty() || floor_.is_set.boss_position) {
    // The guard is reached through the floor's encounters.
  } else {
    // Reached when the guard is set, no skip is offered, no encounter is left and the guard has no
    // place of its own. The branch above makes no button at all, so code that uses next_button_
    // has to allow for null.
    make(kNextBoss)->SetTag(kBossLook);
  }
}

void WorldMapField::CreateCampGauge() {
  // Without a menu bar there is nowhere to put the gauge, and the call does nothing.
  if (MenuBar* bar = WorldMenuBar()) bar->CreateCampGauge(_PlaceId());
}

void WorldMapField::CreateManaGauge() {
  if (MenuBar* bar = WorldMenuBar()) bar->CreateManaStoneGauge();
}

// ---- Sliding ----

void WorldMapField::EntrySubLayer() {
  // A layer is started only from its exact waiting place. The move is relative, so starting it
  // again for a layer already at 0 would carry it on to -240.
  for (engine::Layer* layer : {next_layer_.get(), camp_layer_.get()}) {
    if (layer && layer->GetPosition().x == kSlide)
      layer->Run(engine::MoveBy(kSlideSeconds, {-kSlide, 0}));
  }
  if (info_layer_ && info_layer_->GetPosition().x == -kInfoSlide)
    info_layer_->Run(engine::MoveBy(kSlideSeconds, {kInfoSlide, 0}));
  engine::Sprite* mode = mode_button_ ? mode_button_->GetSprite() : nullptr;
  // The same test for the switch, whose waiting place is measured from the screen's right edge.
  if (mode && mode->GetPosition().x == kScreenWidth + layout::kModeOffScreen)
    mode->Run(
        engine::MoveBy(kSlideSeconds, {-(layout::kModeFromRight + layout::kModeOffScreen), 0}));
}

void WorldMapField::ExitSubLayer() {
  const auto slide_out = [](engine::Layer* layer) {
    // Stops an entry still under way and sets the layer at 0 first, so that the relative move ends
    // at exactly 240, where EntrySubLayer will find it again. The y is kept.
    layer->StopAllActions();
    layer->SetPosition({0, layer->GetPosition().y});
    layer->Run(engine::MoveBy(kSlideSeconds, {kSlide, 0}));
  };
  // With no next button, as when the guard waits among the encounters, its layer has nothing to
  // show and is left where it is.
  if (next_button_ && next_layer_) slide_out(next_layer_.get());
  if (camp_button_ && camp_layer_) slide_out(camp_layer_.get());
  if (info_layer_) info_layer_->Run(engine::MoveBy(kSlideSeconds, {-kInfoSlide, 0}));
  if (mode_button_ && mode_button_->GetSprite())
    mode_button_->GetSprite()->Run(
        engine::MoveBy(kSlideSeconds, {layout::kModeFromRight + layout::kModeOffScreen, 0}));
}

// ---- Counters ----

void WorldMapField::SetSpawnInfo() {
  if (!spawn_counter_) return;
  int count = static_cast<int>(spawns_.size());
  // A guard waiting at its place is not in the spawn list but is still to be met. With 4
  // encounters left, such a guard and 10 at the start, the counter reads "5 / 10".
  if (is_dungeon() && floor_.is_set.boss && floor_.is_set.boss_position) ++count;
  const int original = is_dungeon() ? floor_.original_spawn_count : field_.original_spawn_count;
  spawn_counter_->SetText(StringFormat("%d / %d", count, original));
}

// The prisoners against the cells, red once they are all taken.
void WorldMapField::SetPrisonInfo() {
  if (!prison_button_) return;
  engine::Sprite* button = prison_button_->GetSprite();
  if (!button) return;
  // The labels of the last call are taken off before new ones are added, or the numbers would pile
  // up on the button. Both are null on the first call.
  for (engine::Label* label : {prison_count_, prison_max_}) {
    if (label) label->RemoveFromParent();
  }
  const MsgPrisonInfo& prison = Game().realm.prison_info;
  // A prison with 0 of 0 cells also passes this test, so its count is red.
  const bool full = prison.prisoner_count == prison.prisoner_max;
  const auto count = CreateLabelEx2(StringFormat("%d", prison.prisoner_count), {},
                                    kPrisonCount.Colored(full ? palette::kRed : palette::kWhite));
  const auto max = CreateLabelEx2(StringFormat(" / %d", prison.prisoner_max), {}, kPrisonMax);
  prison_count_ = count.get();
  prison_max_ = max.get();
  SpriteAddLabel(button, count, layout::kPrisonCount);
  SpriteAddLabel(button, max, layout::kPrisonCount);
  // The badge is dropped and tested for afresh, because the check returns early while one exists.
  // This is how it disappears after the prison window has settled the persuasion.
  if (persuade_badge_) persuade_badge_->RemoveFromParent();
  persuade_badge_ = nullptr;
  _CheckPersuadeBadge();
}

// A persuasion that has run its time waits in the prison for its answer.
void WorldMapField::_CheckPersuadeBadge() {
  if (!prison_button_ || persuade_badge_ || !prison_button_->GetSprite()) return;
  // Runs on each idle poll too, so a persuasion that ends while the map is open gets its badge
  // without a rebuild.
  const auto soonest = Game().GetSoonestTask(g_api_constants.TASK_PERSUADE);
  // The count comes first: with no persuasion there is no remaining time to judge. From 1 upwards
  // the task is still running.
  if (soonest.count == 0 || soonest.remaining >= 1) return;
  persuade_badge_ =
      CreateAlertComplete(prison_button_->GetSprite(), layout::kPersuadeBadge, layout::kBadgeZ);
}

void WorldMapField::UpdateNameBar(int added_points, bool slide) {
  WorldNameBar* bar = Game().views.world_name_bar;
  if (!bar) return;
  if (is_dungeon()) {
    // Only the first reward is shown; a floor without rewards gives an empty text, as front() must
    // not be called on an empty vector.
    const std::string reward = floor_.resource_rewards.empty()
                                   ? std::string()
                                   : SZ_NumberChangeCommain(floor_.resource_rewards.front().value);
    bar->SetName(StringFormat("%s %d%s", floor_.name, floor_.floor, XeLocalizedString("FLOOR")),
                 reward);
  } else {
    // The points go into the record itself and not just onto the bar, so the same gain must not be
    // passed twice; 0 merely redraws. The sum is capped: 95 + 10 with a maximum of 100 gives 100.
    field_.pioneer_point = std::min(field_.pioneer_point + added_points, field_.pioneer_point_max);
    // The division rounds down, so 199 of 200 shows 99 and only a full gauge shows 100. A maximum
    // of 0 shows 0 instead of dividing by it.
    const int percent =
        field_.pioneer_point_max > 0 ? field_.pioneer_point * 100 / field_.pioneer_point_max : 0;
    bar->SetName2(field_.name, percent, world_ani_);
  }
  if (slide) bar->SetInMove();
}

// ---- Input ----

// In the idle state: which side button was pressed. In the others: what it opened.
void WorldMapField::ProcSideButton() {
  switch (state_) {
    case State::Idle: _PollSideButtons(); break;
    case State::SidePressed: _OpenSideAction(); break;
    case State::Prison:
      // The poll yields a result only once the window is done. The prisoners may have changed
      // meanwhile, so the counter is renewed before the map takes input again.
      if (PollDialog(prison_)) {
        SetPrisonInfo();
        _BackToIdle();
      }
      break;
    case State::Help:
    case State::RefreshNotice:
      if (PollDialog(select_)) _BackToIdle();
      break;
    case State::RefreshConfirm:
      if (const auto answer = PollDialog(select_)) {
        // The view does not go back to idle here: the request takes over from the confirmed
        // window.
        if (answer->confirmed()) return SendNet_Refresh();
        _BackToIdle();
      }
      break;
    default: break;
  }
}

void WorldMapField::_PollSideButtons() {
  _CheckPersuadeBadge();
  // One chain, so a single poll accepts one button at most, the earlier in the order winning. Each
  // branch only notes the press; its action waits for a later state.
  if (camp_button_ && camp_button_->TouchCheck()) {
    state_ = State::CampPressed;
  } else if (prison_button_ && prison_button_->TouchCheck()) {
    side_action_ = State::Prison;
    state_ = State::SidePressed;
  } else if (next_button_ && next_button_->TouchCheck()) {
    // Ends the markers' touches before the view leaves idle, so that the press on the button is
    // not also carried on by a marker.
    for (auto& marker : markers_) marker->TouchEnd();
    state_ = State::NextPressed;
  } else if (mode_button_ && mode_button_->TouchCheck()) {
    // The switch opens no window and has no state of its own, so SidePressed itself serves as its
    // code in _OpenSideAction.
    side_action_ = State::SidePressed;  // The mode's switch.
    state_ = State::SidePressed;
  } else if (WorldNameBar* bar = Game().views.world_name_bar; bar && bar->TouchHelp()) {
    side_action_ = State::Help;
    state_ = State::SidePressed;
  }
  // The map is held still from the press until _BackToIdle lets it scroll again.
  if (state_ != State::Idle) _SetMapTouch(false);
}

// Once the pressed button has played: the prison, the mode's switch or the help.
void WorldMapField::_OpenSideAction() {
  // Until the button's Proc reports true no branch is taken and the state stays SidePressed, so
  // the test is repeated on the next poll.
  if (side_action_ == State::Prison && prison_button_->Proc()) {
    prison_ = std::make_unique<CityWindowPrison>(CityWindowPlace{
        .parent = parent_, .slot = CitySlot::Prison, .kind = CityWindowKind::Prison, .z = kPopupZ});
    state_ = State::Prison;
  } else if (side_action_ == State::SidePressed && mode_button_->Proc()) {
    SetSimpleMode();
  } else if (side_action_ == State::Help) {
    WorldNameBar* bar = Game().views.world_name_bar;
    // If the name bar has gone since the press, the help opens at once; waiting for its button
    // would hold the view in this state.
    if (!bar || bar->ProcBtnHelp()) {
      select_ =
          CreateSysytemWindow(XeLocalizedString("WARNING"), XeLocalizedString("DUNGEON_HELP"));
      state_ = State::Help;
    }
  }
}

void WorldMapField::ProcNextBtn() {
  if (!next_button_ || !next_button_->Proc()) return;
  if (is_dungeon()) return ProcNextBtn_Dungeon();
  const bool boss = field_.is_set.field_boss;
  const bool full = field_.pioneer_point >= field_.pioneer_point_max;
  // The next step is requested when no boss is set and either the encounters are used up or the
  // gauge is full. Past the boss test below, encounters remain and the gauge is not full, which
  // leaves only a refresh.
  if ((spawns_.empty() || full) && !boss) return SendNet_Info();
  if (boss) return _TapBoss();
  const int free = Game().lord().free_land_refresh_count;
  if (free > 0) {
    select_ =
        CreateSelectWindow(XeLocalizedString("CONFIRM"), XeLocalizedString("REFRESH_CONFIRM"));
    state_ = State::RefreshConfirm;
  } else if (Game().lord().food < field_.refresh_cost) {
    // Food equal to the cost is enough: with 500 against a cost of 500 the paid question below is
    // asked, with 499 this notice. It has its own state because closing it must not send anything.
    select_ = CreateSysytemWindow(XeLocalizedString("REFRESH"), {});
    select_->AddLabel2(
        SZ_NumberChangeCommain(field_.refresh_cost) + XeLocalizedString("REFRESH_NO_TEXT"),
        layout::kRefreshNotice, kRefreshNotice);
    state_ = State::RefreshNotice;
  } else {
    select_ = CreateSelectWindow(XeLocalizedString("REFRESH"), {});
    select_->AddLabel2(StringFormat(XeLocalizedString("REFRESH_TEXT"), field_.refresh_cost),
                       layout::kRefreshText, kRefreshText);
    select_->AddLabel2(XeLocalizedString("REFRESH_WARNING_TEXT"), layout::kRefreshWarning,
                       kRefreshWarning);
    // Free and paid refreshes share this state, and a confirmed answer sends the same request for
    // both.
    state_ = State::RefreshConfirm;
  }
}

void WorldMapField::ProcNextBtn_Dungeon() {
  const bool boss = floor_.is_set.boss;
  // No guard on this floor: the button leads straight on, whether or not encounters remain.
  if (!boss) return SendNet_Info();
  if (floor_.skip_dest_floor != 0) {
    skip_ = std::make_unique<DungeonSkipWindow>(parent_, floor_, kPopupZ);
    state_ = State::Skip;
    return;
  }
  // The guard is reached through the floor's encounters, or stands waiting at its place.
  if (!spawns_.empty() || floor_.is_set.boss_position) return _BackToIdle();
  // Only the case in which CreateNextBtn shows the boss look gets this far.
  _TapBoss();
}

// The boss marker acts as if it had been tapped: the capacity check comes first.
void WorldMapField::_TapBoss() {
  // Index 0 is taken as the boss's marker. With no markers the view returns to idle, so that
  // pressed_ never points past the list.
  if (markers_.empty()) return _BackToIdle();
  pressed_ = 0;
  TouchFieldObject();
}

void WorldMapField::ProcCampWindow() {
  // Handles two states in turn: the pressed button until it has played, then the open window until
  // it gives a result.
  if (state_ == State::CampPressed) {
    if (!camp_button_->Proc()) return;
    // A null floor tells the camp window that the place is a field.
    const MsgDungeon* floor = is_dungeon() ? &floor_ : nullptr;
    camp_ = std::make_unique<CampWindow>(_PlaceId(), floor, parent_, kPopupZ);
    state_ = State::Camp;
    return;
  }
  const auto camp = PollDialog(camp_);
  if (!camp) return;
  if (!camp->escaped()) return _BackToIdle();
  // The party has left the place: a floor's reward is shown first.
  if (is_dungeon()) {
    // The view does not fade yet: FloorReward holds it until the reward window has been dealt
    // with. A field has no such reward and fades out at once.
    reward_ = std::make_unique<BonusWindow>(floor_.resource_rewards);
    state_ = State::FloorReward;
    return;
  }
  FadeOut();
}

void WorldMapField::_BackToIdle() {
  state_ = State::Idle;
  _SetMapTouch(true);
}
