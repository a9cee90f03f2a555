/*
 * Runs the city as a two-level state machine: mode_ picks the handler that runs and step_ says how
 * far it has got. A frame first feeds the triggers, the touch poller, the map and the menu bar,
 * and the handler runs only when the bar is free. Control goes from the whole city to a building's
 * menu, on to the window of a tab, and back the same way; a pending game target jumps straight to
 * the window.
 */
#include "scenes/CityScene.h"

#include "City/CityLayer.h"
#include "City/CityMenu.h"
#include "Common/Models/GameController.h"
#include "Common/Models/GameServices.h"
#include "Common/Navigation/BackBtnManager.h"
#include "Common/Sound/SvSoundManager.h"
#include "Trigger/SvTriggerManager.h"
#include "engine/platform/Log.h"
#include "menu/MenuBar.h"
#include "menu/chat/Chat.h"
#include "scenes/BackKeyCtrl.h"

GameScene::ScenePtr CityScene::scene() { return Create<CityScene>(scene_tags::kCity); }

CityScene::CityScene() = default;

CityScene::~CityScene() {
  // Cleared only while it still points at this map: a city built before this one is destroyed has
  // already put its own map there.
  if (Game().views.city_layer == map_.get()) Game().views.city_layer = nullptr;
  if (auto* sound = SvSoundManager::Get()) sound->StopAll();
}

void CityScene::Init() {
  Game().views.menu_bar = nullptr;
  // The menu keeps to this map by reference, so the map is made first; being declared first, it is
  // also destroyed after the menu.
  map_ = std::make_unique<CityLayer>(this);
  Game().views.city_layer = map_.get();
  menu_ = std::make_unique<CityMenu>(this, *map_, EFFECT_SOUND_TYPE::TabSelect);
  bar_ = std::make_unique<MenuBar>(this, MenuBarKind::City, 5, 2, 40);
}

void CityScene::OnEntered() { PullAllChat(); }

void CityScene::PlayBGM() { PlayMusic(Game().is_night() ? BGM_TYPE::City2 : BGM_TYPE::City1); }

bool CityScene::IsBuildingTabOpen(CitySlot slot, int tab_index) const {
  return menu_->slot() == slot && menu_->chosen() == GetTabId(slot, tab_index);
}

int CityScene::gameLogic(float dt) {
  UpdateTriggers(dt);
  bar_->UpdateBtnQuest(false);
  GameScene::gameLogic(dt);
  map_->ProcLogic();
  // A busy bar ends the frame here, after the map has had its own step, so no tap reaches the mode
  // handlers.
  if (bar_->ProcLogic() != MenuBar::kFree) return 1;
  switch (mode_) {
    case Mode::City: ProcCity(); break;
    case Mode::Building: ProcBuilding(); break;
    case Mode::BuildingWindow: ProcBuildingWindow(); break;
    case Mode::TaskCompletion: ProcCityTask(); break;
  }
  return 0;
}

void CityScene::_Enter(Mode mode, Step step) {
  mode_ = mode;
  step_ = step;
}

// ---- The whole city ----

void CityScene::ProcCity() {
  switch (step_) {
    case Step::Entering:
      // Set before SetTarget, which may enter the building window with step Entering; set
      // afterwards, it would overwrite that. If the target is refused, the city is simply idle.
      step_ = Step::Idle;
      if (Game().IsNowGameTargetType(game_target::kCity)) SetTarget();
      break;
    case Step::Idle: _PollCity(); break;
    case Step::Pressed:
      if (map_->ProcBtnMapIcon()) _OpenBuildingMenu();
      break;
    case Step::ConfirmingExit:
      if (back_key().Proc()) step_ = Step::Idle;
      break;
  }
}

void CityScene::_PollCity() {
  const CityLayer::Tap tap = map_->TouchBtnMapIcon();
  if (tap == CityLayer::Tap::Completing) {
    // Only the mode changes. step_ stays Idle, so once ProcCityTask restores the mode, the city
    // polls again without a second look for a target.
    mode_ = Mode::TaskCompletion;
  } else if (tap == CityLayer::Tap::Selected) {
    step_ = Step::Pressed;
    bar_->SetBackButton(true);
  } else if (IsBackKeyPressed()) {
    ExitGame();
    step_ = Step::ConfirmingExit;
  }
}

void CityScene::_OpenBuildingMenu() {
  _Enter(Mode::Building);
  map_->SelCity(false);
  menu_->SetMenuOn(static_cast<CitySlot>(map_->GetCityNo()));
  bar_->BtnVipConfigVisible(false);
}

void CityScene::SetTarget() {
  // Taken as a copy before the shared target is reset. A target is thus used up even when its
  // index is refused, as kCitySlots itself is, being one past the last slot.
  const GameTarget target = Game().navigation.target;
  Game().InitGameTargetData();
  if (target.index < 0 || target.index >= kCitySlots) {
    return engine::Log::Warning("The city has no building site %d", target.index);
  }
  const auto slot = static_cast<CitySlot>(target.index);
  bar_->SetBackButton(true);
  _Enter(Mode::BuildingWindow);
  map_->SelCity(false);
  map_->CityMove(ViewOf(slot));
  menu_->SetMenuOn(slot);
  menu_->SetMoveStep(target.step);
}

void CityScene::ProcCityTask() {
  if (map_->ProcCityTask()) mode_ = Mode::City;
}

// ---- One building ----

void CityScene::ProcBuilding() {
  if (step_ == Step::Entering) {
    // Tabs are not polled until the map's move has ended.
    if (map_->IsMoveEndKey()) step_ = Step::Idle;
  } else if (step_ == Step::Idle) {
    _PollBuilding();
  } else if (bar_->ProcBackButton() || IsBackKeyPressed()) {
    BackCity();
  }
}

void CityScene::_PollBuilding() {
  if (bar_->TouchBackButton(0)) {
    step_ = Step::Pressed;
    return;
  }
  const CityMenu::Choice choice = menu_->ProcLogic();
  if (choice == CityMenu::Choice::Tab) {
    _Enter(Mode::BuildingWindow);
  } else if (choice == CityMenu::Choice::Neighbour) {
    // The step stays Idle here, so the menu goes on being polled while the map moves to the
    // neighbour.
    map_->CityMove(ViewOf(menu_->slot()));
  } else if (IsBackKeyPressed() && !menu_->IsInfoOpen()) {
    // While it zooms the popup leaves the key alone, and must not be left behind on the map.
    step_ = Step::Pressed;
    bar_->ForceTrouchBackBtn();
  }
}

// Takes back the menu, the back button and the hidden VIP button of the way in. The city starts at
// Entering, so it looks for a game target once more.
void CityScene::BackCity() {
  map_->CityMove(kWholeCityView);
  menu_->SetMenuOut();
  bar_->SetBackButton(false);
  bar_->BtnVipConfigVisible(true);
  _Enter(Mode::City);
}

void CityScene::ProcBuildingWindow() {
  if (step_ == Step::Entering) {
    // Lets one frame pass between the choice of the tab and the first poll of its window.
    step_ = Step::Idle;
  } else if (menu_->ProcDetailWindow()) {
    menu_->EndWindow();
    map_->ViewMap(MapLook::Table, CityLayer::ReportEnd::Yes);
    _Enter(Mode::Building);
  }
}
