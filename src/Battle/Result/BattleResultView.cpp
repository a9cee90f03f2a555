/*
 * Runs the result window as a state machine that ProcLogic advances. The constructor settles who
 * won and whether to celebrate, then builds the rows and buttons from that. Once the opening
 * transition is over, the banner plays and a timer moves on: after a defeat straight to Idle,
 * after a celebration through the offers of equipment and of a hero, each a notice followed by a
 * pushed scene. Buttons are polled only in Idle, where they share the battle, open the text
 * report, ask for a new arena target or close the window.
 */
#include "Battle/Result/BattleResultView.h"

#include "Battle/Result/BattleReportKit.h"
#include "Battle/Result/BattleReportQueries.h"
#include "Battle/Result/BattleResultBanner.h"
#include "Battle/Result/BattleResultContent.h"
#include "Battle/Result/BattleTextView.h"
#include "Common/Models/BattleChampsData.h"
#include "Common/Models/FieldReward.h"
#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/AlertBadge.h"
#include "Common/Windows/SelectWindow.h"
#include "Common/Windows/SvInfoWinText.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "messages/ArenaMessages.h"
#include "platform-bridge/Analytics.h"

namespace {

constexpr Frame kInvaderWindow{0, 0};
constexpr Frame kBossWindow{0, 1};
constexpr Frame kPlainWindow{0, 2};

constexpr char kUnshareableId[] = "REPLAY";  // The id of a battle that was itself a replay.
constexpr int kLeftButtonX = 200;
constexpr int kRightButtonX = 520;
constexpr int kButtonStripHeight = 140;
constexpr int kSheetZ = 1;
constexpr int kEffectZ = 2;
constexpr int kNoticeSize = 31;

Frame WindowFrameOf(E_BATTLE_VIEW kind) {
  if (kind == BATTLE_VIEW_FIELD_BOSS) return kBossWindow;
  return kind == BATTLE_VIEW_FIELD_INVADER ? kInvaderWindow : kPlainWindow;
}

bool CanBeShared(const BattleData& battle, E_BATTLE_VIEW kind) {
  // These conditions only decide whether a share button is created; views of the arena kind never
  // get this far, as their left button is taken.
  return !battle.is_wonder_report && kind != BATTLE_VIEW_NEWWORLD_INVADER &&
         battle.id != kUnshareableId;
}

}  // namespace

BattleResultView::BattleResultView(E_BATTLE_VIEW kind, engine::Node* parent, std::string viewer_id,
                                   int z)
    : kind_(kind), viewer_id_(std::move(viewer_id)), file_(AniFileData::AniLoad(kBattlePopupFile)) {
  const bool defending = IsViewerDefending(CurrentBattle(), viewer_id_);
  // A replay of an arena match counts as won whatever its outcome, since neither side is the
  // viewer's and the banner of victory is the one to play.
  celebrates_ = won_ = kind == BATTLE_VIEW_CHAMPS_REPLAY || HasWon(CurrentBattle(), defending);
  if (const auto* match = Game().battle_champs_data(); match && kind == BATTLE_VIEW_CHAMPS) {
    // Here the banner follows the medals and not the fight: a win that brought 0 medals plays the
    // banner of defeat, while won_ still marks the viewer's side as victor. After a forfeit the
    // medals decide both.
    celebrates_ = match->medal_gained > 0;
    if (IsArenaMatchForfeit()) won_ = celebrates_;
  }

  Init(parent, WindowFrameOf(kind), z, {.file = file_});
  CreateTitle(XeLocalizedString("BATTLE_RESULT"));
  auto* sheet = content()->AddChild(engine::MakeRef<engine::Sprite>(), kSheetZ);
  sheet->SetPosition(ToEngine({0, frame_top()}));
  // won_ is copied into the options and the rows are drawn at once, so it must have its final
  // value by now.
  rows_ = std::make_unique<BattleResultContent>(
      sheet, file_,
      BattleResultContent::Options{.kind = kind, .defending = defending, .won = won_});
  _CreateButtons();
  OpenWindow();
}

// Defined here, where the classes held by unique_ptr are complete, as their deletion requires.
BattleResultView::~BattleResultView() = default;

void BattleResultView::_CreateButtons() {
  // The close area covers the frame except for a strip of 140 units left to the buttons.
  close_area_ = std::make_unique<CommonBtnText>(
      content(), Rect(frame().corner(), {frame().width, frame().height - kButtonStripHeight}));
  if (kind_ == BATTLE_VIEW_CHAMPS && IsArenaMatchForfeit()) return;  // Nothing was fought.

  const BattleData& battle = CurrentBattle();
  if (kind_ == BATTLE_VIEW_ARENA) {
    // The left spot holds either the attack button or the share button, never both. The one that
    // is not made stays null.
    reattack_ = MakeButton(content(), ButtonSpot(kLeftButtonX),
                           XeLocalizedString("REATTACK", text_table::kArena));
  } else if (CanBeShared(battle, kind_)) {
    share_ = MakeButton(content(), ButtonSpot(kLeftButtonX), XeLocalizedString("SHARE"));
    // Sets the look and the text for the moment when OnSuccess_Share switches the button to
    // invisible.
    share_->SetUnVisibleSprite(window_frames::kDisabledButton, {.color = palette::kBlack},
                               XeLocalizedString("SHARE_END"));
  }
  detail_ = MakeButton(content(), ButtonSpot(kRightButtonX), XeLocalizedString("BATTLE_DETAIL"));
  if (!battle.prisoners.empty()) CreateAlert(detail_->GetSprite(), 0);
}

int BattleResultView::ProcLogic() {
  // While a transition is being processed no state is handled, and the return value tells the
  // caller whether the window has closed.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Opening: _PlayBanner(); break;
    // Nothing to do: the timer set in _PlayBanner leads out of this state.
    case State::Banner: break;
    case State::Idle:
      rows_->Step();
      _PollButtons();
      break;
    case State::TextReport:
      // This window was hidden when the report opened, so the end of the report is its end too.
      if (PollDialog(text_report_)) CloseWindow();
      break;
    case State::EquipNotice:
    case State::HeroNotice:
      if (!notice_) _PushPickScene();
      break;
    case State::EquipPick:
      // After the equipment the hero is still to be offered; after the hero nothing is left, so
      // HeroPick returns to Idle.
      if (Scenes().IsRunningScene()) _OfferHero();
      break;
    case State::HeroPick:
      if (Scenes().IsRunningScene()) state_ = State::Idle;
      break;
    case State::Retarget: _PollRetarget(); break;
  }
  return 0;
}

void BattleResultView::_PlayBanner() {
  // Changed first, so that the next call of ProcLogic does not start a second banner.
  state_ = State::Banner;
  engine::Node& effects = *content()->AddChild(engine::MakeRef<engine::Layer>(), kEffectZ);
  if (celebrates_) {
    const bool with_caption = kind_ != BATTLE_VIEW_CHAMPS_REPLAY;
    // The banner starts while this argument is evaluated, and the 0.4 seconds it returns become
    // the delay before the offers.
    effects.ScheduleOnce([this] { _OfferEquipment(); },
                         PlayWinBanner(effects, file_, frame_top(), with_caption));
  } else {
    effects.ScheduleOnce([this] { state_ = State::Idle; },
                         PlayLoseBanner(effects, file_, frame_top()));
  }
}

void BattleResultView::_OfferEquipment() {
  // Without equipment the hero is offered at once, so both paths pass through _OfferHero.
  if (!Game().IsRewardEquip()) return _OfferHero();
  notice_ = SvInfoWinText::Create(XeLocalizedString("EQUIP_GET_TEXT"), kNoticeSize);
  state_ = State::EquipNotice;
}

void BattleResultView::_OfferHero() {
  // Idle is the result when there is no hero to offer; otherwise the last line replaces it.
  state_ = State::Idle;
  if (!Game().IsRewardHero()) return;
  notice_ = SvInfoWinText::Create(XeLocalizedString("HERO_PICK"), kNoticeSize);
  state_ = State::HeroNotice;
}

void BattleResultView::_PushPickScene() {
  // Dereferenced without a check: this is reached only from a notice, and a notice is shown only
  // after the controller has confirmed a reward.
  const FieldReward& reward = *Game().world.field_reward;
  if (state_ == State::EquipNotice) {
    Scenes().PushEquipPick(reward.equips);
    state_ = State::EquipPick;
  } else {
    Scenes().PushHeroCard(HEROCARD_GAIN, {reward.pick_result});
    state_ = State::HeroPick;
  }
}

void BattleResultView::_PollButtons() {
  // At most one action is taken per call, and leaving the window comes before any button.
  // Depending on the kind of battle, some of the buttons passed to Clicked were never created.
  if (TouchExit()) return;
  if (Clicked(share_)) {
    SendNet_Share();
  } else if (Clicked(detail_)) {
    _OpenTextReport();
  } else if (Clicked(reattack_)) {
    _AskToRetarget();
  } else if (Clicked(close_area_)) {
    CloseWindow();
  }
}

void BattleResultView::_OpenTextReport() {
  text_report_ = std::make_unique<BattleTextView>(
      parent(), z_order() + 1,
      BattleTextOptions{.viewer_id = viewer_id_,
                        .share = share_ && share_->IsEnabled(),
                        .other_lord = kind_ == BATTLE_VIEW_CHAMPS_REPLAY,
                        .file = file_});
  HideWindow();
  state_ = State::TextReport;
}

void BattleResultView::_AskToRetarget() {
  // Only a left button is given a text, and it also carries the rune icon and the price in runes.
  retarget_ = std::make_unique<SelectWindow>(
      SelectOptions{.title = XeLocalizedString("SYSTEM"), .left = XeLocalizedString("OK")});
  retarget_->SetContents(XeLocalizedString("ARENA_TARGRT_TEXT", text_table::kArena), {},
                         Align::Center, {600, 220});
  retarget_->SetBtnText(std::to_string(Game().handover.arena_designate_rune), SelectResult::Left,
                        {25, 0});
  retarget_->SetBtnSprite(menu_file()->CreateSprite(menu_frames::kRuneIcon), SelectResult::Left,
                          {-70, -22});
  state_ = State::Retarget;
}

void BattleResultView::_PollRetarget() {
  const auto answered = PollDialog(retarget_);
  if (!answered) return;
  // Either answer brings the buttons back; the request is sent only for the left one.
  state_ = State::Idle;
  if (answered->result() == SelectResult::Left) SendNet_Designate();
}

// A refusal of either leaves the window as it was; a failure is the request object's, back to the
// title.
void BattleResultView::SendNet_Share() {
  SvNetAPI::Create().chat_tlshare(MakeShareRequest(), Await(&BattleResultView::OnSuccess_Share));
}

void BattleResultView::OnSuccess_Share(const messages::None& /*reply*/) {
  share_->SetVisible(false);
}

void BattleResultView::SendNet_Designate() {
  SvNetAPI::Create().arena_designate(Await(&BattleResultView::OnSuccess_Designate));
}

void BattleResultView::OnSuccess_Designate(const MsgArenaDesignateResponse& reply) {
  // Runs only on the server's acceptance, so a refused request is not recorded as runes spent.
  AnalysisUseRune("ARENA_RETARGET", Game().handover.arena_designate_rune);
  // The lord's data is updated from the reply before the window closes.
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  CloseWindow();
}
