/*
 * Plays the duel as a chain of one-shot steps. The constructor makes the commanders, the folded
 * bars and the blows from the report, Enter clears the field, and Update runs whichever step is
 * due. A step starts an announcement, an action or a timer and hands it _GoTo with the step to
 * follow. A duel with blows goes through the bars, the fight, the verdict and the capture; one
 * that is refused or has no blows skips to the withdrawal, and both end in _Rally and
 * _RewardWinner.
 */
#include "Battle/Duel/BattleManToManLayer.h"

#include "Battle/Bars/BattleHpBarManager.h"
#include "Battle/BattleArt.h"
#include "Battle/Duel/ManToManHpBarNew.h"
#include "Battle/Objects/BattleBossCard.h"
#include "Battle/Objects/BattleCombatCard.h"
#include "Battle/Objects/BattleCombatCardManager.h"
#include "Battle/Result/BattleReportQueries.h"
#include "Battle/Sequence/BattleCombatLayer.h"
#include "Battle/Skills/BattleSkillManager.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Util/StringFormat.h"
#include "Fx/NodeTree.h"
#include "Table/CommonTextTable.h"
#include "engine/actions/Actions.h"
#include "messages/Constants.h"

namespace {

// The dimming lies under the commanders and the bars, so the verdict leaves them bright.
constexpr int kDimZ = 0;
constexpr int kCommanderZ = 1;
constexpr int kBarsZ = 2;
constexpr float kFolded = 0.0001f;

// Seconds.
constexpr float kFirstBlowDelay = 0.7f;
constexpr float kBarsZoom = 0.15f;
constexpr float kBarsToggle = 0.2f;
constexpr float kVerdictSoundDelay = 0.5f;
constexpr float kDimFade = 0.2f;
constexpr float kVerdictHold = 1;
constexpr float kAgonyHold = 0.5f;
constexpr float kRallyWait = 2;
constexpr float kRewardHold = 1.5f;

MANTOMAN_CARDTYPE::Enum SideOf(bool friendly) {
  return friendly ? MANTOMAN_CARDTYPE::Friendly : MANTOMAN_CARDTYPE::Enemy;
}

// `hero` is the data of either kind of card.
std::string TextAbout(std::string_view key, const auto& hero) {
  return StringFormat(CommonText(key), hero.level, hero.nick + " " + hero.name);
}

}  // namespace

BattleManToManLayer::BattleManToManLayer(SequenceLayerHolder* holder) : SequenceLayerBase(holder) {
  const MsgBattleDualInfo& duel = CurrentBattle().duel;
  winner_id_ = duel.hero_id_winner;
  if (duel.status_hero_loser == g_api_constants.HERO_STATUS_AGONY) {
    // Whoever is not the winner is the loser: with provoker A and provokee B, a win by A makes B
    // the captive.
    captive_id_ =
        winner_id_ == duel.hero_id_provoker ? duel.hero_id_provokee : duel.hero_id_provoker;
  }

  provoker_ = _CreateCommander(duel.hero_id_provoker, duel.pow_provoker);
  // No provokee is made without a provoker, so a set provokee_ implies a set provoker_; _PlanBlows
  // relies on this.
  if (provoker_) provokee_ = _CreateCommander(duel.hero_id_provokee, duel.pow_provokee);

  bars_ = AddChild(engine::MakeRef<ManToManHpBarNew>(), kBarsZ);
  bars_->SetPosition(GetWinSize().Center());
  bars_->SetScale(kFolded);
  bars_->SetVisible(false);
  if (provokee_) _PlanBlows();
}

BattleBossCard* BattleManToManLayer::_CreateCommander(const std::string& hero_id, int power) {
  const BattleCombatCard* card = hero_id.empty() ? nullptr : FindHeroCard(hero_id);
  if (!card) return nullptr;
  const BattleCombatCardData& hero = card->data();
  auto* commander = AddChild(engine::MakeRef<BattleBossCard>(BattleBossCardData{
                                 .id = hero_id,
                                 .friendly = card->IsFriendly(),
                                 .level = hero.level,
                                 .value = static_cast<float>(power),
                                 .nick = hero.nick,
                                 .name = hero.name,
                                 .picture = SvPathGetter::Get()->GetCardFileName_Mid(hero.card_id),
                             }),
                             kCommanderZ);
  // The commander starts one screen width off its place, a friendly one to the right and an enemy
  // to the left: on a screen 960 wide, x changes by +960 or -960.
  const float wing = card->IsFriendly() ? GetWinSize().width : -GetWinSize().width;
  commander->SetPositionX(commander->GetPosition().x + wing);
  return commander;
}

// Needs both commanders. When the winner has no card it returns before SetCard, so the scenario
// stays empty and _Answer picks the withdrawal.
void BattleManToManLayer::_PlanBlows() {
  provoker_->SetOpponent(provokee_);
  provokee_->SetOpponent(provoker_);
  const BattleCombatCard* winner = FindHeroCard(winner_id_);
  if (!winner) return;

  friendly_won_ = winner->IsFriendly();
  const bool we_provoke = provoker_->data().friendly;
  scenario_.SetFirstInterval(kFirstBlowDelay);
  scenario_.SetCard(we_provoke ? provoker_ : provokee_, we_provoke ? provokee_ : provoker_,
                    SideOf(we_provoke), SideOf(friendly_won_));
  scenario_.SetCallbacks({.enemy_bar = [this](float hp) { bars_->SetEnemyHpPos(hp); },
                          .friendly_bar = [this](float hp) { bars_->SetFriendlyHpPos(hp); },
                          .done = _GoTo(State::Verdict)});
}

// The step only records the state and Update acts on it, so a callback never runs the next step
// from within itself.
SequenceLayerBase::Step BattleManToManLayer::_GoTo(State state) {
  return [this, state] { state_ = state; };
}

void BattleManToManLayer::Enter() {
  // The next phase is queued before the early exit, so it is in line even when there is no duel to
  // show.
  holder().Queue<BattleCombatLayer>();
  if (!provoker_) return OnComplete();
  BattleCombatCardManager::Get()->MoveOut(true);
  BattleHpBarManager::Get()->Out();
  state_ = State::Challenge;
}

void BattleManToManLayer::Update(float dt) {
  SequenceLayerBase::Update(dt);
  // The state is reset before the step runs, not after; otherwise a successor named during the
  // step would be overwritten by Waiting.
  _RunStep(std::exchange(state_, State::Waiting));
  // fighting_ stays set after the last blow. The scenario reports done a single time, and its
  // further updates do nothing.
  if (fighting_) scenario_.Update(dt);
  if (provoker_) provoker_->update(dt);
  if (provokee_) provokee_->update(dt);
}

void BattleManToManLayer::_RunStep(State state) {
  switch (state) {
    case State::Waiting: break;
    case State::Challenge: _Challenge(); break;
    case State::Answer: _Answer(); break;
    case State::ShowBars:
      bars_->SetVisible(true);
      bars_->Run(
          engine::Sequence(engine::ScaleTo(kBarsZoom, 1), engine::Call(_GoTo(State::Fight))));
      break;
    case State::Fight: fighting_ = true; break;
    case State::Verdict: _ShowVerdict(); break;
    case State::Capture: _Capture(); break;
    case State::Withdraw:
    case State::Refused: _Withdraw(); break;
    case State::Agony: _ShowAgony(); break;
    case State::Rally: _Rally(); break;
  }
}

void BattleManToManLayer::ShowHpBar(bool shown) {
  // Hiding needs the bars visible too, as they go by shrinking to kFolded.
  bars_->SetVisible(true);
  bars_->Run(engine::ScaleTo(kBarsToggle, shown ? 1 : kFolded));
}

void BattleManToManLayer::_Challenge() {
  provoker_->MoveIn();
  PlayEffectSound(EFFECT_SOUND_TYPE::BattleDuel);
  const BattleBossCardData& hero = provoker_->data();
  _Announce(TextAbout(hero.friendly ? "Battle_Text_Provoke2" : "Battle_Text_Provoke1", hero),
            _GoTo(State::Answer));
}

void BattleManToManLayer::_Answer() {
  if (!provokee_) {
    PlayEffectSound(EFFECT_SOUND_TYPE::Negative);
    const bool ours = provoker_->data().friendly;
    _Announce(CommonText(ours ? "Battle_Text_Response2" : "Battle_Text_Response1"),
              _GoTo(State::Refused));
    return;
  }
  provokee_->MoveIn();
  const BattleBossCardData& hero = provokee_->data();
  // There are no blows when the report's winner is not on the field.
  _Announce(TextAbout(hero.friendly ? "Battle_Text_Response3" : "Battle_Text_Response4", hero),
            _GoTo(scenario_.HasBlows() ? State::ShowBars : State::Withdraw));
}

// Reached only through the fight, which needs planned blows, so both commanders exist here.
void BattleManToManLayer::_ShowVerdict() {
  PlayEffectSound(friendly_won_ ? EFFECT_SOUND_TYPE::Positive : EFFECT_SOUND_TYPE::Negative,
                  kVerdictSoundDelay);
  for (BattleBossCard* card : {provoker_, provokee_}) {
    card->data().id == winner_id_ ? card->RenderWinEffect() : card->RenderLoseEffect();
  }
  dim_ = AddBattleDim(*this, GetWinSize().Center(), kDimZ);
  RunOnTree(*dim_, engine::FadeIn(kDimFade));
  _After(kDimFade + kVerdictHold, _GoTo(State::Capture));
}

void BattleManToManLayer::_Capture() {
  BattleCombatCard* captive = FindHeroCard(captive_id_);
  if (!captive) return _Withdraw();
  const char* key = captive->IsFriendly() ? "Battle_Text_Duel4" : "Battle_Text_Duel3";
  _Announce(TextAbout(key, captive->data()), _GoTo(State::Withdraw));
  // The change runs beside the announcement; the withdrawal waits for the announcement alone.
  captive->tasks().ChangeToPrisoner(captive_id_);
}

// Also ends a refused duel, where there is neither dimming nor provokee. The next step hangs on
// the provoker's exit, because Enter lets no duel start without that card.
void BattleManToManLayer::_Withdraw() {
  if (dim_) RunOnTree(*dim_, engine::FadeOut(kDimFade));
  if (provokee_) provokee_->MoveOut();
  provoker_->MoveOut(_GoTo(State::Agony));
  bars_->Run(engine::ScaleTo(kBarsZoom, kFolded));
}

// The captive falls into agony before _Rally calls the cards back. Without a captive the rally
// follows in the same update.
void BattleManToManLayer::_ShowAgony() {
  BattleCombatCard* captive = FindHeroCard(captive_id_);
  if (!captive) return _Rally();
  captive->SetState(BATTLE_OBJECT_STATE::Agony);
  _After(kAgonyHold, _GoTo(State::Rally));
}

void BattleManToManLayer::_Rally() {
  BattleCombatCardManager::Get()->MoveIn(true);
  BattleHpBarManager::Get()->In();
  _After(kRallyWait, [this] { _RewardWinner(); });
}

// A winner without a card earns no effect and the phase ends at once; otherwise the effect gets
// 1.5 seconds before OnComplete.
void BattleManToManLayer::_RewardWinner() {
  const BattleCombatCard* winner = FindHeroCard(winner_id_);
  if (!winner) return OnComplete();
  BattleSkillManager::Get()->CreateManToManEffect(winner->GetTeam());
  _After(kRewardHold, [this] { OnComplete(); });
}
