/*
 * Runs a story event as a state machine that ProcLogic advances: darken the screen, show the
 * title, play the dialogue, present the reward, and brighten again. Play must come first, since it
 * creates the sprite and the title that the later states use.
 */
#include "Talk/HeroEventCtrl.h"

#include <utility>

#include "Common/Models/GameController.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Widgets/CommonFrames.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/CardDialogCtrl.h"
#include "Talk/HeroEventTalkTable.h"
#include "Trigger/SvTriggerManager.h"
#include "animation/CommonAniFiles.h"
#include "engine/actions/Actions.h"
#include "platform-bridge/Analytics.h"

namespace {
constexpr int kZ = 50;
constexpr Timing kFade{.duration = 0.2f};
constexpr float kTitleSeconds = 1.3f;
constexpr TextStyle kTitle{.size = 40, .align = Align::Center, .box = {640, 60}, .z = kZ};
}  // namespace

HeroEventCtrl::HeroEventCtrl(MsgScene scene) : scene_(std::move(scene)) {}

// Defined here because the header only declares CardDialogCtrl, and unique_ptr needs the complete
// type to delete it.
HeroEventCtrl::~HeroEventCtrl() = default;

void HeroEventCtrl::Play() {
  engine::Layer* layer = Game().views.scene_layer;
  dim_ = std::make_unique<AniSprite>(layer, GetAniFile(AniFile::WindowCommon), window_frames::kDim,
                                     Point(), SpriteOptions{.z = kZ});
  dim_->SpriteChangeAlpha(0);
  dim_->SpriteChangeAlphaTo(255, kFade);
  title_ = CreateLabelEx(layer, scene_.scene_name, ScreenCenter() - Point(0, 100), kTitle);
  *state_ = State::Dimming;
}

int HeroEventCtrl::ProcLogic() {
  switch (*state_) {
    case State::Built:
    case State::Telling: break;
    case State::Dimming:
      if (!dim_->SpriteChangeAlphaVisible()) break;
      // The dialogue starts 1.5 seconds later: 1.3 of waiting and 0.2 of fading. Moving to Telling
      // at once keeps the next call from starting the sequence again.
      title_->Run(engine::Sequence(engine::Delay(kTitleSeconds), engine::FadeTo(kFade.duration, 0),
                                   engine::Call([this] { EntryEvent(); })));
      *state_ = State::Telling;
      break;
    case State::Told: Callback_End(); break;
    case State::Rewarding:
      if (!reward_->EntryEnd()) break;
      dim_->SpriteChangeAlphaTo(0, kFade);
      *state_ = State::Clearing;
      break;
    // The only result that can differ from 0: it tells the caller that the event is over.
    case State::Clearing: return dim_->SpriteChangeAlphaVisible();
  }
  return 0;
}

void HeroEventCtrl::EntryEvent() {
  if (auto* triggers = SvTriggerManager::Get()) triggers->SetSuspended(false);
  // The callback only sets the state; the reward is opened by the next ProcLogic.
  HeroEventTalkTable::Get()->AddTalk(scene_.scene_id, [state = state_] { *state = State::Told; });
}

// Leaving Told first makes this run once, so the reward is shown and counted a single time.
void HeroEventCtrl::Callback_End() {
  *state_ = State::Rewarding;
  reward_ =
      std::make_unique<CardDialogCtrl>(Game().GetHero(scene_.main_hero_id), scene_.reward_desc1,
                                       scene_.reward_desc2, scene_.reward_desc3);
  PlayEffectSound(EFFECT_SOUND_TYPE::CardGet);
  AnalysisReward(scene_.type_reward, "HERO_EVENT", scene_.reward_name, scene_.reward_value);
}
