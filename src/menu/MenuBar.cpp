// What the bar shows. Its controls, and what they open, are in MenuBarLogic.cpp.
#include "menu/MenuBar.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Widgets/TriggerObjects.h"
#include "engine/scene/Layer.h"
#include "menu/MenuBottomBar.h"
#include "menu/MenuEventIcon.h"
#include "menu/MenuGauges.h"
#include "menu/MenuSideButtons.h"
#include "menu/MenuTopBar.h"
#include "menu/chat/Chat.h"
#include "menu/chat/MsgChatView.h"

namespace {

// Income fills a store up to its capacity.
int WithIncome(int stock, int income, int capacity) {
  return static_cast<int>(std::min<int64_t>(int64_t{stock} + income, capacity));
}

}  // namespace

MenuBar::MenuBar(engine::Node* parent, MenuBarKind kind, int top_z, int bottom_z, int window_z)
    : parent_(parent),
      kind_(kind),
      window_z_(window_z),
      top_layer_(parent->AddChild(engine::MakeRef<engine::Layer>(), top_z)),
      bottom_layer_(parent->AddChild(engine::MakeRef<engine::Layer>(), bottom_z)),
      top_bar_(std::make_unique<MenuTopBar>(top_layer_.get(), kind)),
      gauges_(std::make_unique<MenuGauges>(top_layer_.get())),
      side_(std::make_unique<MenuSideButtons>(bottom_layer_.get(), kind)),
      bottom_bar_(std::make_unique<MenuBottomBar>(bottom_layer_.get(), kind)),
      chat_banner_(StartChat(bottom_layer_.get())),
      chat_(std::make_unique<MsgChatView>(parent, window_z)) {
  Game().SetWindowKey();
  if (kind == MenuBarKind::City) {
    gauges_->ShowCityTroops();
    gauges_->ShowManaStones();
    if (const int seconds = Game().lord().rune_event_expires_in; seconds > 0)
      event_icon_ = std::make_unique<MenuEventIcon>(top_layer_.get(), seconds);
  }
  Game().views.menu_bar = this;
  _Start();
}

MenuBar::~MenuBar() {
  // Scenes overlap as they change, so the next one's bar may have registered already.
  if (Game().views.menu_bar == this) Game().views.menu_bar = nullptr;
}

// ---- The lord and the resources ----

void MenuBar::SetName(const std::string& name) {
  Game().lord().name = name;
  top_bar_->ShowName();
}

void MenuBar::SetLevel() { top_bar_->ShowLevel(); }

// A new level always comes with new fame, and nobody announces it by itself.
void MenuBar::SetExp() {
  top_bar_->ShowFame();
  SetLevel();
}

void MenuBar::SetAP(int points, int maximum) {
  Game().lord().action_point = points;
  Game().lord().action_point_max = maximum;
  top_bar_->ShowActionPoints();
}

void MenuBar::SetMorale(int morale) { top_bar_->ShowMorale(morale); }

void MenuBar::SetRune(int runes) {
  Game().lord().rune = runes;
  top_bar_->ShowRunes();
}

void MenuBar::SetGold(int gold) {
  Game().lord().gold = gold;
  top_bar_->ShowGold();
}

void MenuBar::SetFood(int food) {
  Game().lord().food = food;
  top_bar_->ShowFood();
}

void MenuBar::AddGold(int amount) {
  const LordModel& lord = Game().lord();
  if (lord.gold < lord.gold_max) SetGold(WithIncome(lord.gold, amount, lord.gold_max));
}

void MenuBar::AddFood(int amount) {
  const LordModel& lord = Game().lord();
  if (lord.food < lord.food_max) SetFood(WithIncome(lord.food, amount, lord.food_max));
}

// ---- Gauges, marks and buttons ----

void MenuBar::CreateUnitGauge() {
  if (!gauges_->shows_troops()) return;
  if (kind_ == MenuBarKind::City) {
    gauges_->ShowCityTroops();
  } else if (!party_name_.empty()) {
    gauges_->ShowCamp(party_name_);
  }
  CreateManaStoneGauge();
}

void MenuBar::CreateCampGauge(const std::string& party_name) {
  party_name_ = party_name;
  gauges_->ShowCamp(party_name_);
}

void MenuBar::CreateManaStoneGauge() { gauges_->ShowManaStones(); }

void MenuBar::DeleteGauge() { gauges_->Clear(); }

void MenuBar::CreatePeaceMode() { side_->CreatePeaceMode(); }

void MenuBar::CreateBtnBooster() { side_->CreateBoosters(); }

void MenuBar::DeleteFever() { side_->RemoveFevers(); }

void MenuBar::BtnVipConfigVisible(bool show) { side_->ShowVip(show); }

void MenuBar::UpdateBtnQuest(bool rebuild) { side_->UpdateQuestColumn(rebuild); }

void MenuBar::UpdateBtnMenu() { side_->CreateSubMenu(); }

void MenuBar::UpdateBtnReport() {
  if (MenuBarIcon* mail = bottom_bar_->Find(MenuIconId::Mail)) mail->CheckAlert();
}

void MenuBar::CreateRaidAndBackBtn() { bottom_bar_->CreateRaidAndBackBtn(); }

void MenuBar::UnLock(int icon) {
  const auto id = static_cast<MenuIconId>(icon);
  if (MenuBarIcon* locked = bottom_bar_->Find(id)) locked->UnLock();
  if (id == MenuIconId::Legion) UpdateBtnQuest(true);  // That flag locks the quest column.
}

// ---- The back icon ----

void MenuBar::SetBackButton(bool on) {
  bottom_bar_->SetBackMode(on);
  side_->SetBackMode(on);
  if (event_icon_) event_icon_->SetVisible(!on);
}

bool MenuBar::TouchBackButton(int max_open_windows) {
  MenuBarIcon* back = bottom_bar_->Find(MenuIconId::Back);
  if (!back || Game().GetIsOpenCnt() > max_open_windows || !back->ProcTouch()) return false;
  ReportTriggerClick(TriggerOBJId::BACK_BTN);
  return true;
}

// A press of another control after the click ends every icon's touch, and with it the back
// icon's latch; the scene has taken the click by then and waits for this, so it stands all the
// same, or the scene would take neither the key nor a touch again.
bool MenuBar::ProcBackButton() {
  MenuBarIcon* back = bottom_bar_->Find(MenuIconId::Back);
  if (!back || !back->GetVisible()) return false;
  back->Proc();
  return true;
}

void MenuBar::ForceTrouchBackBtn() {
  if (MenuBarIcon* back = bottom_bar_->Find(MenuIconId::Back)) back->button().ForceTouch();
}
