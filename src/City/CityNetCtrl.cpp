/*
 * Drives what the player sees after a city task's completion request. Both constructors send at
 * once; the reply handlers then fill picks_, speaker_, training_ and event_ and set step_, and
 * ProcLogic, polled by the owner, walks from there through banner, talk, pushed scene and story
 * event. step_ starts as Finished, so when no request goes out and no prompt opens, the first poll
 * already ends the sequence.
 */
#include "City/CityNetCtrl.h"

#include <cstdlib>
#include <utility>

#include "City/CityResultWindow.h"
#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/CardDialogCtrl.h"
#include "Common/Windows/PollDialog.h"
#include "Item/ExpandSelWindow.h"
#include "Network/SvPacketAdapter.h"
#include "Talk/HeroEventCtrl.h"

namespace {
constexpr int kTrainingTalks = 5;
}

CityNetCtrl::CityNetCtrl(CityTaskOrder order) : order_(std::move(order)) { _Send(); }

CityNetCtrl::CityNetCtrl(std::string vender_id, const std::string& hero_id)
    : order_{.kind = CityWindowKind::TokenVender}, vender_id_(std::move(vender_id)) {
  SendNet_TokenComplete(hero_id);
}

// Defined here because the unique_ptr members hold classes that the header only declares, and
// deleting them needs the full types.
CityNetCtrl::~CityNetCtrl() = default;

void CityNetCtrl::SetResearch(MsgResearch& research) const {
  SvPacketAdapter::ConvertPacket(research_, research);
}

int CityNetCtrl::ProcLogic() {
  // While a request is out, step_ may still read Finished, so this test must come before the
  // switch and the return.
  if (life_.busy()) return 0;
  switch (step_) {
    case Step::Result:
      if (result_->ProcLogic()) _PlayEventOrFinish();
      break;
    case Step::ResultThenEquip:
      if (PollDialog(result_)) _PushEquips();
      break;
    case Step::ResultThenPicks:
      if (result_->ProcLogic() || result_->GoNextStep()) _AnnouncePicks();
      break;
    case Step::ResultThenGrowth:
      if (PollDialog(result_)) _AnnounceGrowth();
      break;
    case Step::Persuaded: _TalkThenPicks("PERSUADE_SUCCESS"); break;
    case Step::TalkThenPicks:
      if (talk_->EntryEnd()) _PushPicks();
      break;
    case Step::TalkThenGrowth:
      if (talk_->EntryEnd()) _PushGrowth();
      break;
    case Step::HeroesFull:
      if (PollDialog(capacity_prompt_)) step_ = Step::Finished;
      break;
    case Step::BagFull: _ProcBagFull(); break;
    // On the frame of a push the city is still the running scene.
    case Step::ScenePushed: step_ = Step::AwaitingReturn; break;
    case Step::AwaitingReturn:
      if (Scenes().IsRunningScene()) _PlayEventOrFinish();
      break;
    case Step::Event:
      if (PollDialog(event_)) step_ = Step::Finished;
      break;
    case Step::Reward:
      if (PollDialog(reward_)) step_ = Step::Finished;
      break;
    case Step::Finished: break;
  }
  return step_ == Step::Finished;
}

void CityNetCtrl::_AnnouncePicks() {
  // Only a lone advanced hero is announced by the speaker; several picks go straight to the card
  // scene. A rune persuasion sets no speaker, so _TalkThenPicks pushes its pick without a talk.
  if (picks_.size() == 1 && picks_.front().is_advanced) return _TalkThenPicks("SEARCH_ADV_TALK");
  _PushPicks();
}

void CityNetCtrl::_TalkThenPicks(std::string_view text_key) {
  if (!speaker_) return _PushPicks();
  talk_ = std::make_unique<CardDialogCtrl>(&*speaker_, XeLocalizedString(text_key));
  step_ = Step::TalkThenPicks;
}

void CityNetCtrl::_PushPicks() {
  Scenes().PushHeroCard(HEROCARD_GAIN, picks_);
  step_ = Step::ScenePushed;
}

void CityNetCtrl::_AnnounceGrowth() {
  if (!training_.is_advanced) return _PushGrowth();
  // The remainder runs from 0 to 4, so the texts TRAIN_ADV_TALK_0 to TRAIN_ADV_TALK_4 must exist.
  const std::string talk_key = StringFormat("TRAIN_ADV_TALK_%d", lrand48() % kTrainingTalks);
  talk_ = std::make_unique<CardDialogCtrl>(
      *speaker_, XeLocalizedString("GROWUP_SUCESS"), XeLocalizedString(talk_key),
      CardDialogCtrl::Gains{.exp = training_.exp_up, .level_max = training_.level_max_up});
  step_ = Step::TalkThenGrowth;
}

void CityNetCtrl::_PushGrowth() {
  Scenes().PushHeroGrowth(*speaker_);
  step_ = Step::ScenePushed;
}

void CityNetCtrl::_PushEquips() {
  Scenes().PushEquipPick(Game().handover.equips);
  step_ = Step::ScenePushed;
}

void CityNetCtrl::_ProcBagFull() {
  const auto answered = PollDialog(capacity_prompt_);
  if (!answered) return;
  if (answered->goes_on()) return SendNet_MissionComplete();
  step_ = Step::Finished;
}

// Drops the banner and the talk before the event that _Accept put aside starts to play; without
// one, the same poll reports the end.
void CityNetCtrl::_PlayEventOrFinish() {
  result_.reset();
  talk_.reset();
  step_ = event_ ? Step::Event : Step::Finished;
  if (event_) event_->Play();
}
