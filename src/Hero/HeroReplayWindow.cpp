/*
 * Shows the first of a hero's events, with its name, speakers and reward, and plays it again on
 * request. The constructor fills in the texts once, hiding speakers and reward behind "?" until
 * the event is cleared. ProcLogic then waits for the button, hands a copy of the event to a
 * controller, and polls that until it ends.
 */
#include "Hero/HeroReplayWindow.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "Hero/HeroRatingRules.h"
#include "Table/Trigger/TriggerTalkTable.h"
#include "Talk/HeroEventCtrl.h"
#include "Talk/HeroEventTalkTable.h"

namespace {

constexpr Frame kWindow{105, 0};
constexpr TextStyle kName{.size = 29, .color = palette::kGold, .fit = {420, 40}};
constexpr TextStyle kText{.size = 23, .color = palette::kBody, .fit = {420, 90}};

}  // namespace

HeroReplayWindow::HeroReplayWindow(engine::Node* parent, int z, std::vector<MsgSceneData> scenes,
                                   HeroModel hero)
    : scenes_(std::move(scenes)), hero_(std::move(hero)) {
  // The parameters were moved from in the initialiser list, so from here on only the members may
  // be read.
  Init(parent, kWindow, z);
  CreateTitle(XeLocalizedString("BATTLE_REPLAY"));
  LayerAddSprite(content(), CreateHeroCard_face(&hero_, {.scale = 0.7f}),
                 frame().corner() + Point(40, 120), 2);
  _CreateText(hero_.name, {40, 230}, kName);
  // An empty list gives a default scene, so the texts below need no check of their own.
  const MsgSceneData scene = scenes_.empty() ? MsgSceneData{} : scenes_.front();
  _CreateText(scene.scene_name, {200, 120}, kName);
  std::string appearing = "?";
  std::string reward = "?";
  if (scene.is_cleared) {
    const TriggerTalkTableBase* talk =
        HeroEventTalkTable::Get() ? HeroEventTalkTable::Get()->table() : nullptr;
    // The scene's id doubles as the id of the event's first line. Without a talk table the names
    // stay empty instead of "?".
    appearing = talk ? AppearanceText([talk](std::string_view id) { return talk->GetTalkInfo(id); },
                                      scene.scene_id)
                     : "";
    reward = scene.reward_desc2;
  }
  _CreateText(XeLocalizedString("CONDITION_APPEAR") + " " + appearing, {200, 170}, kText);
  _CreateText(XeLocalizedString("CONDITION_REWARD") + " " + reward, {200, 270}, kText);
  replay_ = MakeButton(content(), ButtonSpot(), XeLocalizedString("BATTLE_REPLAY"));
  replay_->SetVisible(scene.is_cleared);
  OpenWindow();
}

HeroReplayWindow::~HeroReplayWindow() = default;

int HeroReplayWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle:
      // A touch on the exit comes first, so it cannot start the event as well.
      if (!TouchExit() && Clicked(replay_)) _Play();
      break;
    case State::Playing:
      if (PollDialog(event_)) state_ = State::Idle;
      break;
  }
  return 0;
}

// The event plays over the window, as it did when it was first met, and the window stays.
void HeroReplayWindow::_Play() {
  if (scenes_.empty()) return;
  const MsgSceneData& data = scenes_.front();
  // The controller takes another message type than the list holds, so the fields are copied one by
  // one; scenes_ stays whole for the next replay.
  MsgScene scene;
  scene.scene_id = data.scene_id;
  scene.scene_name = data.scene_name;
  scene.main_hero_id = data.main_hero_id;
  scene.type_reward = data.type_reward;
  scene.reward_id = data.reward_id;
  scene.reward_value = data.reward_value;
  scene.reward_name = data.reward_name;
  scene.reward_desc1 = data.reward_desc1;
  scene.reward_desc2 = data.reward_desc2;
  scene.reward_desc3 = data.reward_desc3;
  event_ = std::make_unique<HeroEventCtrl>(std::move(scene));
  event_->Play();
  state_ = State::Playing;
}
