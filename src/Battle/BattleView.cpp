/*
 * Leads a battle from the entry screen through the fight to its result, as a state machine that
 * the caller drives through ProcLogic. The two entries slide in, a versus animation plays,
 * BattleCombatMainLayer runs the replay and BattleResultView follows. A level-up scene and an
 * event scene may come after that. ProcLogic returns 0 while there is more to do and a non-zero
 * value at the end.
 */
#include "Battle/BattleView.h"

#include "Battle/BattleArt.h"
#include "Battle/BattleCombatMainLayer.h"
#include "Battle/Result/BattleReportQueries.h"
#include "Battle/Result/BattleResultView.h"
#include "Common/Models/EventScenePlayer.h"
#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Util/StringFormat.h"
#include "Common/Util/WindowCensus.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/Pictures.h"
#include "engine/actions/Actions.h"

namespace {

using namespace engine;

constexpr char kEntryFile[] = "Common/battle_in";
constexpr Frame kBackdrop{0, 0};
constexpr Frame kEntryTrim{2, 0};   // The defender's follows.
constexpr Frame kEntryPlate{3, 0};  // Likewise.
constexpr int kVersusRow = 1;
constexpr int kPartingRow = 5;

constexpr int kBackdropZ = 1;
constexpr int kEntryZ = 2;
constexpr int kVersusZ = 5;
constexpr int kResultZ = 10;
constexpr int kPortraitZ = 2;
constexpr int kTrimZ = 3;
constexpr TextStyle kLordLine{.size = 36, .box = {660, 45}, .z = 4};

// Where the two entries wait, off the screen. Both come to rest at 0.
constexpr int kAttackerWing = -730;
constexpr int kDefenderWing = 720;
constexpr int kStillFrames = 15;
constexpr float kSlideSeconds = 0.2f;
constexpr float kDefenderLag = 0.1f;

void AddPortrait(Sprite& entry, const MsgHero& hero, bool defending, int entry_width) {
  const RefPtr<Sprite> portrait =
      CreatePicture(SvPathGetter::Get()->GetCardFileName_Mid(hero.card_id));
  portrait->SetAnchor(anchor::kTopLeft);
  portrait->SetFlippedX(defending);
  // The defender's portrait lies against the left edge of the entry, the attacker's against the
  // right: 400 wide in an entry of 640, it starts at x 240.
  portrait->SetPositionX(defending ? 0 : entry_width - portrait->GetContentSize().width);
  entry.AddChild(portrait, kPortraitZ);
}

}  // namespace

BattleView::BattleView(E_BATTLE_VIEW kind, Node* scene_layer, std::string viewer_id)
    : kind_(kind),
      viewer_id_(std::move(viewer_id)),
      scene_layer_(scene_layer),
      file_(AniFileData::AniLoad(kEntryFile)),
      layer_(scene_layer->AddChild(MakeRef<Layer>())) {
  WindowCensus::Count(*this);
  backdrop_ = std::make_unique<AniSprite>(layer_.get(), file_, kBackdrop, ScreenCenter(),
                                          SpriteOptions{.z = kBackdropZ});
  attacker_entry_ = _CreateEntry(false);
  defender_entry_ = _CreateEntry(true);
}

BattleView::~BattleView() = default;

Sprite* BattleView::_CreateEntry(bool defending) {
  const ::Rect plate = GetFrameRect(file_, kEntryPlate + defending);
  // The attacker's plate stands on the bottom of the screen, the defender's on the upper edge of
  // the backdrop, measured with y down. With a screen 960 high, a backdrop of 200 and a plate of
  // 300, the defender's bottom is 480 - 100 = 380 and its top is 80.
  const int bottom =
      defending ? ScreenHeight() / 2 - GetFrameHeight(file_, kBackdrop) / 2 : ScreenHeight();
  Sprite* entry = layer_->AddChild(MakeRef<Sprite>(), kEntryZ);
  entry->SetPosition(ToEngine({defending ? kDefenderWing : kAttackerWing, bottom - plate.height}));
  SpriteAddSprite(entry, file_, kEntryPlate + defending, {});

  const BattleData& battle = CurrentBattle();
  // A party with no hero in the first place gets a plate without a portrait.
  if (const MsgHero* hero = battle.GetHero(defending, 0)) {
    AddPortrait(*entry, *hero, defending, plate.width);
  }
  SpriteAddSprite(entry, file_, kEntryTrim + defending, {}, {.z = kTrimZ});
  const MsgBattlePartyInfo& party = battle.party(defending);
  SpriteAddText(entry, StringFormat("Lv.%d     %s", party.lord_level, party.lord_name),
                {defending ? 40 : 320, plate.height - 50}, kLordLine);
  return entry;
}

int BattleView::ProcLogic(float dt) {
  // Null until EndCard makes it; from then on it is drawn whatever the state.
  if (versus_) versus_->AniDraw();
  switch (state_) {
    case State::Still:
      // Counted in calls of ProcLogic, not in seconds.
      if (frame_count_ > kStillFrames) InCard();
      break;
    case State::CardsEntering: break;
    case State::Versus:
      if (!versus_->IsAniPlay()) _StartFight();
      break;
    case State::Fighting: _ProcFight(dt); break;
    case State::Fought:
      result_ = std::make_unique<BattleResultView>(kind_, scene_layer_, viewer_id_, kResultZ);
      state_ = State::Result;
      break;
    case State::Result: _ProcResult(); break;
    case State::LevelUp:
      // The level-up scene was pushed over this one, so leaving waits until this scene runs again.
      if (Scenes().IsRunningScene()) state_ = State::Leaving;
      break;
    case State::Leaving: return _Leave();
    case State::Event: return _ProcEvent();
  }
  ++frame_count_;
  return 0;
}

// Each entry moves by its negated wing, so both end at 0: -730 + 730 and 720 - 720. The defender
// starts 0.1 seconds late and arrives last, after 0.1 + 0.2 = 0.3 seconds, which is why its
// sequence is the one that calls EndCard.
void BattleView::InCard() {
  attacker_entry_->Run(MoveBy(kSlideSeconds, {-kAttackerWing, 0}));
  defender_entry_->Run(Sequence(Delay(kDefenderLag), MoveBy(kSlideSeconds, {-kDefenderWing, 0}),
                                Call([this] { EndCard(); })));
  PlayEffectSound(EFFECT_SOUND_TYPE::BattleVersus, kDefenderLag + kSlideSeconds);
  // Set at once, so that the next ProcLogic does not start the slides again.
  state_ = State::CardsEntering;
}

void BattleView::EndCard() {
  versus_ = std::make_unique<AniCtrl>(file_);
  versus_->AniNoInit(layer_.get(), kVersusRow, {0, ScreenHeight() / 2}, kVersusZ);
  state_ = State::Versus;
}

void BattleView::OutCard() {
  attacker_entry_->Run(MoveBy(kSlideSeconds, {kAttackerWing, 0}));
  defender_entry_->Run(MoveBy(kSlideSeconds, {kDefenderWing, 0}));
  backdrop_.reset();
  // Plays another row on the object that EndCard made, so versus_ must exist by now.
  versus_->AniNoInit(layer_.get(), kPartingRow, {0, ScreenHeight() / 2}, kVersusZ);
}

// Touches versus_ without a check, so it may be called only after EndCard.
void BattleView::_ShowEntries(bool shown) {
  attacker_entry_->SetVisible(shown);
  defender_entry_->SetVisible(shown);
  versus_->setVisible(shown);
}

void BattleView::_StartFight() {
  main_layer_ = scene_layer_->AddChild(BattleCombatMainLayer::create());
  _ShowEntries(false);
  state_ = State::Fighting;
}

void BattleView::_ProcFight(float dt) {
  main_layer_->Update(dt);
  if (!main_layer_->IsComplete()) return;
  // The replay's layer is dropped before the entries return; the result view is made on the next
  // call, in the Fought state.
  main_layer_.reset();
  _ShowEntries(true);
  state_ = State::Fought;
}

void BattleView::_ProcResult() {
  if (!PollDialog(result_)) return;
  // Read and cleared in one step, so a later battle does not show the same level-up again.
  const bool level_up = std::exchange(Game().handover.level_up, false);
  if (level_up) Scenes().PushLevelUp();
  state_ = level_up ? State::LevelUp : State::Leaving;
}

// True when nothing follows.
bool BattleView::_Leave() {
  // The entries slide back to their wings while the state moves on. With no event the view ends on
  // this very call; otherwise _ProcEvent takes over from the next one.
  OutCard();
  state_ = State::Event;
  EventScenePlayer* event = Game().event_scene();
  if (event) event->Play();
  return !event;
}

bool BattleView::_ProcEvent() {
  EventScenePlayer* event = Game().event_scene();
  // Polled until the event reports its end; an event that is no longer there counts as ended.
  if (event && !event->ProcLogic()) return false;
  Game().InitEventScene();
  return true;
}
