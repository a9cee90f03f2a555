/*
 * Carries a spin from the tap on the run button to the prize. Proc polls the buttons in Idle; a
 * tap sends the request, and the reply stores the prize, plants its symbols on the reels and moves
 * to Spinning. Once all three reels have stopped, _Reward goes back to Idle, rebuilds the run
 * button and shows the prize. Which button and labels appear depends on the free-spin flag in
 * SlotMachineDataManager together with machine_, a local copy that is refreshed after a reply.
 */
#include "SlotMachine/SvSlotMachine.h"

#include "Common/Models/GameController.h"
#include "Common/Navigation/BackBtnManager.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/RewardIcons.h"
#include "Fx/NodeTree.h"
#include "Fx/SvFileCreator.h"
#include "Fx/SvFxAnimationBase.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "SlotMachine/SlotMachineDataManager.h"
#include "animation/DesignSpace.h"
#include "engine/actions/Actions.h"

using engine::Vec2;

namespace {

constexpr char kNormalPicture[] = "Cryptex/cryptex_normal.tln";
constexpr char kSpecialPicture[] = "Cryptex/cryptex_special.tln";
constexpr char kRewardEffect[] = "Cryptex/reward.tln";
constexpr char kJackpotEffect[] = "Cryptex/jackpot_effect.tln";
constexpr char kHint[] = "Cryptex/touch.tln";

constexpr int kRunArea = 4;
constexpr int kCloseArea = 5;
constexpr int kRewardArea = 6;
constexpr int kReelHolders[] = {1, 2, 3};
constexpr int kMiddleHolder = 2;
// The middle of the places 0 to 14, the same on all three reels.
constexpr int kChosenPlace = 7;

const PictureButtonLooks kClose{"Cryptex/close_button_normal.png", "Cryptex/close_button_up.png"};
const PictureButtonLooks kFree{"Cryptex/free_button.png", "Cryptex/free_button_up.png",
                               "Cryptex/run_button_disable.png"};
const PictureButtonLooks kPaid{"Cryptex/run_button.png", "Cryptex/run_button_up.png",
                               "Cryptex/run_button_disable.png"};
const PictureButtonLooks kReel{"Cryptex/TempSlot.png", "Cryptex/TempSlot.png"};

// In the timeline's nodes, y up.
constexpr float kReelScale = 120.f / SvSlotMachineSlotSet::kWindow;
// Spacing of the reels' tap areas and hints. It equals the width of a scaled reel: a window of 270
// times 120/270 gives 120, so neighbouring areas meet edge to edge.
constexpr float kReelX[] = {-120, 0, 120};
constexpr float kHintY = 210;
constexpr Vec2 kLabelsAt{0, -56};  // Under the run button.
constexpr Vec2 kCostIconAt{-20, -37};
constexpr Vec2 kCostAt{20, -15};
constexpr Vec2 kOneMoreAt{0, 15};
constexpr float kPrizeIconSize = 96;

constexpr auto kClickSound = EFFECT_SOUND_TYPE::Ok;
constexpr auto kSpinSound = EFFECT_SOUND_TYPE::ChaosCube3;
constexpr auto kPrizeSound = EFFECT_SOUND_TYPE::CardGet;
constexpr float kPrizeSoundDelay = 1;

constexpr TextStyle kFreeSpins{.size = 31, .fit = {160, 50}};
constexpr TextStyle kNextDay{.size = 18, .fit = {150, 30}};
constexpr TextStyle kCost{.size = 18, .fit = {80, 30}};
constexpr TextStyle kOneMore{.size = 21, .fit = {150, 30}};
constexpr TextStyle kPrizeText{.size = 36, .fit = {500, 70}};

// Gives null for a null node as well as for one that is not an animation, so callers test the
// result before using it.
SvFxAnimationBase* AsAnimation(engine::Node* node) {
  return dynamic_cast<SvFxAnimationBase*>(node);
}

}  // namespace

SvSlotMachine::SvSlotMachine(engine::Node* layer, const MsgRoulette& machine)
    : layer_(layer),
      machine_(machine),
      special_(SlotMachineDataManager::Get()->IsSpecial()),
      root_(engine::MakeRef<engine::Node>()) {
  layer->AddChild(root_.get());
  root_->SetPosition(ToEngine(ScreenCenter()));
  SvFxBase* picture = SvFileCreator::CreateFx(special_ ? kSpecialPicture : kNormalPicture);
  root_->AddChild(picture);
  picture_ = picture;
  for (int i = 0; i < 3; ++i) {
    holders_[i] = FindNodeByTag(picture_, kReelHolders[i]);
    auto reel = SvSlotMachineSlotSet::Create();
    reel->SetScale(kReelScale);
    reel->CreateInitSlot();
    // The parent node keeps the reel alive after the local reference goes; reels_ only points to
    // it. A missing holder falls back to the picture itself, so the loops over reels_ need no null
    // checks.
    reels_[i] = (holders_[i] ? holders_[i] : picture_)->AddChild(reel.get());
  }
  run_area_ = FindNodeByTag(picture_, kRunArea);
  close_area_ = FindNodeByTag(picture_, kCloseArea);
  reward_area_ = FindNodeByTag(picture_, kRewardArea);
  labels_ = engine::MakeRef<engine::Node>();
  labels_->SetPosition(kLabelsAt);
  if (run_area_) run_area_->AddChild(labels_.get(), 6);
  _CreateButtons();
  // The reels move on the root node's schedule and not in Proc, so they are still updated in
  // frames where Proc returns early.
  root_->Schedule([this](float dt) {
    for (SvSlotMachineSlotSet* reel : reels_) reel->Update(dt);
  });
}

SvSlotMachine::~SvSlotMachine() = default;

// --- The buttons and labels ---

void SvSlotMachine::_CreateButtons() {
  close_ = std::make_unique<PictureButton>(close_area_, layer_, kClose);
  engine::Node* middle = FindNodeByTag(picture_, kMiddleHolder);
  for (int i = 0; i < 3; ++i) {
    // All three tap areas hang from the middle reel's holder and are shifted sideways from there,
    // so they share one coordinate frame.
    reel_buttons_[i] = std::make_unique<PictureButton>(middle, layer_, kReel, Vec2{kReelX[i], 0});
  }
  _CreateRunBtn();
  _UpdateBtn();
}

// Picks the run button from the free-spin flag and machine_. Free mode with a free use left gives
// the free button; neither of these, but a cost, gives the paid one, even if can_use is false;
// neither free use nor can_use gives a disabled button. Other mixes, such as a free use left while
// free mode is off, leave run_ null, which _PollIdle allows for.
void SvSlotMachine::_CreateRunBtn() {
  run_.reset();
  const bool free_mode = SlotMachineDataManager::Get()->free_spin();
  const bool has_cost = machine_.is_set.cost;
  if (free_mode && machine_.can_free_use) {
    run_ = std::make_unique<PictureButton>(run_area_, layer_, kFree);
    run_is_paid_ = false;
  } else if (!machine_.can_free_use && !free_mode && has_cost) {
    run_ = std::make_unique<PictureButton>(run_area_, layer_, kPaid);
    run_is_paid_ = true;
  } else if (!machine_.can_free_use && !machine_.can_use) {
    run_ = std::make_unique<PictureButton>(run_area_, layer_, kFree);
    run_->SetEnabled(false);
  }
}

void SvSlotMachine::_ClearRunLabels() { labels_->RemoveAllChildren(); }

// Writes the labels for the same cases that _CreateRunBtn tells apart, so the two are called
// together and their conditions must change together. With three picks left in free mode the label
// ends in "X3". Outside Idle it does nothing, and the labels stay as they are.
void SvSlotMachine::_UpdateBtn() {
  if (state_ != State::Idle) return;
  _ClearRunLabels();
  const bool free_mode = SlotMachineDataManager::Get()->free_spin();
  if (machine_.can_free_use && free_mode) {
    AddNodeLabel(
        labels_.get(),
        StringFormat("%s X%d", XeLocalizedString("SLOT_MACHINE_FREE_SPIN"), machine_.pick_remains),
        {}, kFreeSpins);
    return;
  }
  if (machine_.can_free_use || free_mode || !machine_.is_set.cost) {
    // A machine that can still be used, but has neither the free nor the paid button, gets no
    // label.
    if (machine_.can_free_use || machine_.can_use) return;
    AddNodeLabel(labels_.get(), XeLocalizedString("SLOT_MACHINE_NEXT_DAY"), {}, kNextDay);
    return;
  }
  AddNodeChild(labels_.get(), CreateCostSmallIcon(machine_.cost), kCostIconAt, 0.8f);
  AddNodeLabel(labels_.get(), std::to_string(machine_.cost.need_count), kCostAt, kCost);
  AddNodeLabel(labels_.get(), XeLocalizedString("SLOT_MACHINE_ONE_MORE_SPIN"), kOneMoreAt,
               kOneMore);
}

// --- Input ---

void SvSlotMachine::Proc(float dt) {
  // While a request is in flight no input is read, so neither a second spin nor a close can start
  // before the reply.
  if (life_.busy() || close_requested_) return;
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::Spinning: _PollSpinning(dt); break;
  }
}

void SvSlotMachine::_PollIdle() {
  // Each branch returns, so one frame handles one action: close goes before the back key, and that
  // before a spin.
  if (close_->Clicked()) return OnClick_Close();
  if (IsBackKeyPressed()) return keyBackClicked();
  if (!run_ || !run_->Clicked()) return;
  // Both handlers send the same request; whether the spin is free is read from the data manager in
  // SendNet_Run.
  run_is_paid_ ? OnClick_RunRune() : OnClick_Run();
}

void SvSlotMachine::_PollSpinning(float dt) {
  for (int i = 0; i < 3; ++i) {
    if (reel_buttons_[i]->Clicked()) OnClick_Slot(i);
  }
  spin_time_ += dt;
  // Stops whatever the player has not stopped. The flag limits this to once a spin, and reels that
  // are already stopping ignore the call.
  if (spin_time_ > kAutoStopSeconds && !auto_stopped_) {
    auto_stopped_ = true;
    for (SvSlotMachineSlotSet* reel : reels_) reel->GotoChoiceSlot(true);
  }
  if (std::ranges::all_of(reels_,
                          [](const SvSlotMachineSlotSet* reel) { return reel->IsStopped(); })) {
    // This sets the state back to Idle, so a spin pays out its prize display just once.
    _Reward();
  }
}

void SvSlotMachine::OnClick_Close() { close_requested_ = true; }

void SvSlotMachine::keyBackClicked() {
  BackBtnManager::Get()->ResetBtnState();
  close_requested_ = true;
}

void SvSlotMachine::OnClick_Run() {
  PlayEffectSound(kClickSound);
  SendNet_Run();
}

void SvSlotMachine::OnClick_RunRune() {
  PlayEffectSound(kClickSound);
  SendNet_Run();
}

void SvSlotMachine::OnClick_Slot(int reel) {
  if (reels_[reel]->IsStopping()) return;
  reels_[reel]->GotoChoiceSlot(true);
  hints_[reel].reset();
  PlayEffectSound(kClickSound);
}

// --- A spin ---

void SvSlotMachine::SendNet_Run() {
  for (SvSlotMachineSlotSet* reel : reels_) reel->Reset();
  // The reward effect is only switched off, as _Reward uses it again; the jackpot effect is
  // dropped and made anew when needed.
  if (auto* reward = AsAnimation(reward_effect_.get())) reward->SetAnimation("disable", 0.1f);
  jackpot_.reset();
  SvNetAPI::Create().building_roulette(
      {.roulette_id = machine_.id, .is_free_use = SlotMachineDataManager::Get()->free_spin()},
      life_.Await(this, &SvSlotMachine::OnSuccess_Run, &SvSlotMachine::OnRefused_Run));
}

// A refused spin closes the machine before the reels start; a failed one goes back to the title.
void SvSlotMachine::OnRefused_Run() { close_requested_ = true; }

// The order matters: the machines are stored before _RunSlots reads the current one back, and the
// prize's icons are set before GetChoicedIcon is asked for them. The lord is kept aside until
// _Reward, so the result is not applied while the reels still turn.
void SvSlotMachine::OnSuccess_Run(const MsgBuildingRouletteResponse& reply) {
  prize_ = reply.reward;
  lord_ = reply.lord;
  has_lord_ = reply.is_set.lord;
  SlotMachineDataManager& shared = *SlotMachineDataManager::Get();
  shared.SetMachines(reply.roulettes);
  shared.SetChoicedIons(prize_.icon, prize_.icon_count);
  for (int i = 0; i < 3; ++i) {
    // Replaces whatever stood at this place, including the last spin's chosen symbol, so a reel
    // has one chosen symbol at a time.
    reels_[i]->AddSlot({.file = shared.GetChoicedIcon(i), .chosen = true, .index = kChosenPlace});
  }
  _RunSlots();
}

void SvSlotMachine::_RunSlots() {
  state_ = State::Spinning;
  spin_time_ = 0;
  auto_stopped_ = false;
  PlayEffectSound(kSpinSound);
  for (SvSlotMachineSlotSet* reel : reels_) reel->Start();
  for (int i = 0; i < 3; ++i) {
    SvFxBase* hint = SvFileCreator::CreateFx(kHint);
    AddNodeChild(run_area_, hint, {kReelX[i], kHintY});
    hints_[i] = hint;
  }
  SlotMachineDataManager& shared = *SlotMachineDataManager::Get();
  // If no machine is in use any more, the old copy stays.
  if (const MsgRoulette* now = shared.GetSlotNowMachineData()) machine_ = *now;
  // Must follow the refresh above, because it tests the new counts. After the last free spin
  // can_free_use is false, so free mode ends here and _Reward can offer the paid button if there
  // is a cost.
  if (shared.free_spin() && !machine_.can_free_use) shared.set_free_spin(false);
  _ClearRunLabels();
  run_.reset();
}

void SvSlotMachine::_Reward() {
  // Has to come before _UpdateBtn, which writes no labels outside Idle.
  state_ = State::Idle;
  for (auto& hint : hints_) hint.reset();
  PlayEffectSound(kPrizeSound, kPrizeSoundDelay);
  SvPacketAdapter::ChangeLordModel(has_lord_, lord_);
  _CreateRunBtn();
  _UpdateBtn();

  if (!reward_effect_) {
    SvFxBase* effect = SvFileCreator::CreateFx(kRewardEffect);
    AddNodeChild(reward_area_, effect, {});
    reward_effect_ = effect;
  }
  if (auto* reward = AsAnimation(reward_effect_.get())) reward->SetAnimation("enable", 0.1f);
  if (prize_.type_result == "JACKPOT") {
    SvFxBase* jackpot = SvFileCreator::CreateFx(kJackpotEffect);
    AddNodeChild(run_area_, jackpot, {});
    jackpot_ = jackpot;
  }
  // The effect is kept from spin to spin, so the previous prize's icon and texts must go or the
  // new ones would pile up on them.
  for (const int tag : {1, 2, 3}) {
    if (engine::Node* node = FindNodeByTag(reward_effect_.get(), tag)) node->RemoveAllChildren();
  }
  const RewardPicture icon = CreateRewardSpr(RewardLook::Of(prize_.reward), kPrizeIconSize);
  AddNodeChild(FindNodeByTag(reward_effect_.get(), 1), icon.sprite, {}, 1);
  AddNodeLabel(FindNodeByTag(reward_effect_.get(), 2), XeLocalizedString("SLOT_MACHINE_REWARD"), {},
               kPrizeText);
  AddNodeLabel(FindNodeByTag(reward_effect_.get(), 3),
               prize_.reward.name + "  " + std::to_string(prize_.reward.value), {}, kPrizeText);
}
