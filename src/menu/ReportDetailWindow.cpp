/*
 * Shows one report or one gift in a window and runs what its buttons start. A report's text is
 * drawn first, then SendNet_Load fetches what its kind needs; the reply stores its data, adds the
 * buttons and opens the window. A gift needs no request and opens at once. From then on state_
 * decides what ProcLogic polls: the window's own buttons when Idle, otherwise the dialog or scene
 * in front. Receiving or deleting a gift ends the window, while a closed report dialog returns it
 * to Idle.
 */
#include "menu/ReportDetailWindow.h"

#include <algorithm>

#include "Battle/Result/BattleTextView.h"
#include "Battle/TacticsWindow.h"
#include "Common/Models/BattleData.h"
#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Emblem.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/RewardIcons.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/RecoveryWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Conquest/ConquestRewardWindow.h"
#include "Item/ExpandSelWindow.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "Talk/HeroEventCtrl.h"
#include "animation/SpriteFunctions.h"
#include "legion/RaidHistoryWindow.h"
#include "messages/DepoboxMessages.h"
#include "messages/LegionMessages.h"
#include "messages/ReportMessages.h"
#include "platform-bridge/Analytics.h"

namespace {

constexpr Frame kReportFrame{13, 2};
constexpr Frame kGiftFrame{13, 0};

// Measured from the frame's top-left corner.
constexpr int kTextTop = 120;
constexpr int kTextBottomMargin = 380 - kTextTop;  // The view is the frame's height less 380.
constexpr int kTextLeft = 32;
constexpr int kTextGap = 25;
constexpr Point kDate{620, 424};
constexpr int kReportButtonsAbove = 80;
constexpr int kGiftButtonsAbove = 85;
constexpr int kGiftTextY = 140;

constexpr TextStyle kBody{.size = 25, .color = palette::kBody, .box = {560, 0}};
constexpr TextStyle kDateStyle{.size = 21, .color = palette::kGrey, .align = Align::Right};
constexpr TextStyle kGiftDesc{.size = 25,
                              .color = palette::kBody,
                              .align = Align::Center,
                              .valign = VAlign::Center,
                              .fit = {560, 200}};
constexpr TextStyle kFortScore{.size = 44, .color = palette::kEmber, .align = Align::Center};
constexpr TextStyle kRevengeLine{.size = 19, .align = Align::Center};
constexpr TextStyle kPeaceLine{.size = 21, .color = palette::kRed, .fit = {520, 250}};

constexpr ButtonFrames kNarrowButton{12, 40, 41};  // For a row of three.

constexpr Frame kMoraleCost{50, 7};  // Plus the morale.
constexpr int kMoraleCosts = 20;     // Of the pictures there are.
constexpr Point kMoraleIcon{-76, -15};

// The fort battle's two legions.
constexpr int kLegionX[] = {235, 510};
constexpr int kLegionNameY = 290;
constexpr int kLegionEmblemY = 360;
constexpr float kLegionEmblemScale = 0.8f;
constexpr Point kFortScoreAt{355, 290};

bool IsAny(std::string_view value, std::initializer_list<std::string_view> any) {
  return std::ranges::find(any, value) != any.end();
}

}  // namespace

// When the constructor returns only the body exists, unless the report needs no loading; the
// buttons and OpenWindow wait for the reply.
ReportDetailWindow::ReportDetailWindow(engine::Node* parent, const MsgReport& report,
                                       std::string_view title, int z)
    : report_(report) {
  _InitFrame(parent, kReportFrame, z);
  _CreateReportBody(title);
  SendNet_Load();
}

// Fills gift_ and not report_, so none of the buttons made here may carry an action that reads
// report_.
ReportDetailWindow::ReportDetailWindow(engine::Node* parent, const MsgDeposit& gift,
                                       std::string_view title, int z)
    : gift_(gift) {
  _InitFrame(parent, kGiftFrame, z);
  CreateTitle(title);
  _CreateGiftBody();
  OpenWindow();
}

ReportDetailWindow::~ReportDetailWindow() = default;

void ReportDetailWindow::_InitFrame(engine::Node* parent, Frame frame, int z) {
  // A tap beside the frame leaves it open: only the exit button and the back key close it.
  Init(parent, frame, z, {.outside_taps = false});
}

// --- The picture ---

void ReportDetailWindow::_CreateReportBody(std::string_view title) {
  const MsgReport& report = *report_;
  // A declaration of war takes its heading from the report itself; other kinds keep the title
  // passed in.
  CreateTitle(report.type_report == "DECLARE_WAR" ? XeLocalizedString(ReportHeadingKey(report))
                                                  : std::string(title));
  const Rect view = ListArea(kTextTop, kTextBottomMargin);
  text_ = std::make_unique<ScrollViewEx>(content(), TextStyle::kDefaultZ);
  text_->SetScrollSpeeds(kListScrollSpeeds);
  text_->ScrollViewInitSize(view);
  const auto heading = CreateLabelEx2(report.title, {}, kBody);
  const auto desc = CreateLabelEx2(report.desc, {}, kBody);
  const int heading_height = static_cast<int>(heading->GetContentSize().height);
  // The 50 holds the gap of 25 between the texts and 25 below them: heights of 60 and 300 give
  // 410, with the second text from 85 to 385.
  const int height = heading_height + static_cast<int>(desc->GetContentSize().height) + 50;
  // A short text still gets the full height of the view, so the scrolled content is not smaller
  // than the area it is seen through.
  text_->SetView(view, std::max(height, view.height));
  text_->AddSprite(heading, {kTextLeft, 0}, 0, 0);
  text_->AddSprite(desc, {kTextLeft, heading_height + kTextGap}, 0, 1);
  _CreateText(ReportDate(report.created_at), kDate, kDateStyle);
}

void ReportDetailWindow::_CreateGiftBody() {
  const MsgDeposit& gift = *gift_;
  const MsgReward& reward = gift.reward;
  labels().AddLabel(CreateSvLabelEx(content(), gift.desc,
                                    BelowFrameTop({kScreenCenterX, kGiftTextY}), kGiftDesc));
  const int y = frame_top() + frame().height - kGiftButtonsAbove;
  // A CUSTOM_MAIL is treated as a plain letter: it offers Delete and OK, and returns before the
  // reward icon is made.
  if (reward.type_reward == "CUSTOM_MAIL") {
    buttons_.push_back(
        {MakeButton(content(), {200, y}, XeLocalizedString("DELETE")), Action::Delete});
    buttons_.push_back({MakeOkButton(content(), {520, y}), Action::Ok});
    return;
  }
  buttons_.push_back({MakeButton(content(), {kScreenCenterX, y}, XeLocalizedString("REWARD_GET")),
                      Action::Receive});

  const std::string_view kind = reward.type_reward;
  const int digits = static_cast<int>(std::to_string(reward.value).size());
  // Longer numbers start further left, so that icon and amount stay near the centre: 5000 has 4
  // digits, which gives 320 - 124 / 3 = 279.
  const int currency_x = 320 - (31 * digits) / 3;
  Point at{260, 260};
  if (IsAny(kind, {"GOLD", "FOOD", "RUNE"})) at = {currency_x, 260};
  if (kind == "RUNE_PRESENT") at = {currency_x, 300};
  if (kind == "CARD") at = {180, 260};
  RewardLook look = RewardLook::Of(reward);
  look.special = reward.is_unique || reward.is_chaos;
  CreateRewardIcon(content(), look, BelowFrameTop(at), {.scale = 1, .text_size = 31});
}

// Picks the button's picture from three_buttons_, so that flag must be set before the first button
// is added. Use the returned reference before adding another button, since growing the container
// may move its elements.
ReportDetailWindow::BottomButton& ReportDetailWindow::_AddButton(std::string_view caption, int x,
                                                                 Action action,
                                                                 CaptionStyle style) {
  const Point at{x, frame_bottom() - kReportButtonsAbove};
  const ButtonFrames frames = three_buttons_ ? kNarrowButton : window_frames::kButton;
  return buttons_.emplace_back(
      BottomButton{MakeButton(content(), at, caption, frames, style), action});
}

// Must run after the reply's data is stored, since the choices below read it. ReportLoadOf gets
// the same arguments as in SendNet_Load, so the buttons match what was loaded.
void ReportDetailWindow::_CreateReportButtons() {
  const MsgReport& report = *report_;
  const std::string_view kind = report.type_report;
  switch (ReportLoadOf(report, report.is_set.link_id)) {
    case ReportLoad::Battle:
      if (kind == "CHAMPS") {
        _AddButton(XeLocalizedString("BATTLE_DETAIL"), 200, Action::Detail);
        _AddButton(XeLocalizedString("BATTLE_REPLAY"), 520, Action::ChampsReplay);
        return;
      }
      return _CreateBattleButtons();
    case ReportLoad::Ctf:
      if (!ctf_valid_) {
        _AddButton(XeLocalizedString("OK"), kScreenCenterX, Action::Ok);
        return;
      }
      _AddButton(XeLocalizedString("OK"), 520, Action::Ok);
      _AddButton(XeLocalizedString("CTF_INFO", text_table::kConquest), 200, Action::CtfInfo);
      return _CreateCtfBody();
    case ReportLoad::RaidHistory:
      _AddButton(XeLocalizedString("OK"), 520, Action::Ok);
      _AddButton(XeLocalizedString("RAID_HISTORY"), 200, Action::RaidHistory);
      return;
    case ReportLoad::None: _AddButton(XeLocalizedString("OK"), kScreenCenterX, Action::Ok); return;
  }
}

// Two buttons stand at 200 and 520; a third one moves them to 145 and 360 and takes 575.
void ReportDetailWindow::_CreateBattleButtons() {
  const ReportThird third = ReportThirdButton(*report_, player_attacked_, !map_target_.empty());
  if (third == ReportThird::None) {
    _AddButton(XeLocalizedString("BATTLE_DETAIL"), 200, Action::Detail);
    _AddButton(XeLocalizedString("BATTLE_REPLAY"), 520, Action::Replay);
    return;
  }
  three_buttons_ = true;
  _AddButton(XeLocalizedString("BATTLE_DETAIL"), 145, Action::Detail);
  _AddButton(XeLocalizedString("BATTLE_REPLAY"), 360, Action::Replay);
  if (third == ReportThird::MapTarget) {
    _AddButton(XeLocalizedString("MAP_POS_GO"), 575, Action::MapTarget, {.size = 32});
  } else {
    _CreateRevengeButton(575);
  }
}

// A need of 0 makes the rematch a practice fight. _Run uses the same test to choose the question,
// so the caption and the question must be changed together.
void ReportDetailWindow::_CreateRevengeButton(int x) {
  if (need_morale_ == 0) {
    _AddButton(XeLocalizedString("BATTLE_REATK2_PRACTICE"), x, Action::Revenge);
    return;
  }
  // The caption is shifted and fitted into 160 by 40, which leaves room for the bonus line and the
  // morale icon on the same face.
  BottomButton& revenge = _AddButton(XeLocalizedString("BATTLE_REATK2"), x, Action::Revenge,
                                     {.size = 31, .offset = {20, 10}, .fit = {160, 40}});
  engine::Sprite* face = revenge.button->GetSprite();
  SpriteAddText(face,
                StringFormat("%s%d%%%s", XeLocalizedString("ATTACK_ALL_T"), revenge_factor_,
                             XeLocalizedString("UP")),
                {0, 8}, kRevengeLine);
  // The frame is picked by the cost: 5 gives frame 7 + 5 = 12. A cost over 20 has no picture, so
  // the button goes without the icon.
  if (need_morale_ > 0 && need_morale_ <= kMoraleCosts) {
    SpriteAddSprite(face, window_file(), {kMoraleCost.row, kMoraleCost.frame + need_morale_},
                    kMoraleIcon);
  }
}

void ReportDetailWindow::_CreateCtfBody() {
  // A fort battle names two legions; a record that lacks one shows what it has.
  const int shown = std::min<int>(std::ssize(ctf_.legions), std::size(kLegionX));
  for (int index = 0; index < shown; ++index) {
    CreateConquestLegionEmblem(content(), ctf_.legions[index],
                               {.emblem = BelowFrameTop({kLegionX[index], kLegionEmblemY}),
                                .name = BelowFrameTop({kLegionX[index], kLegionNameY}),
                                .scale = kLegionEmblemScale});
  }
  // Counts the forts whose winner is this legion. A missing legion scores 0, and a fort won by
  // neither counts for no one: five forts, three won by the first and one by the second, read 3 :
  // 1.
  const auto won_by = [&](int index) {
    if (index >= std::ssize(ctf_.legions)) return 0;
    return static_cast<int>(std::ranges::count(ctf_.fort_simples, ctf_.legions[index].id,
                                               &MsgFortSimple::winner_legion_id));
  };
  _CreateText(StringFormat("%d : %d", won_by(0), won_by(1)), kFortScoreAt, kFortScore);
}

// --- Input ---

int ReportDetailWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::ShowingText:
      if (PollDialog(text_report_)) state_ = State::Idle;
      break;
    case State::ShowingRaids:
      if (PollDialog(raids_)) state_ = State::Idle;
      break;
    case State::InTactics:
      if (PollDialog(tactics_)) state_ = State::Idle;
      break;
    case State::ShowingConquest:
      if (PollDialog(conquest_)) state_ = State::Idle;
      break;
    case State::AskingCapacity:
      if (PollDialog(capacity_)) state_ = State::Idle;
      break;
    case State::AskingPractice:
    case State::AskingDelete:
    case State::AskingCapture:
    case State::AskingMorale: _AfterQuestion(state_); break;
    case State::Recovering:
      if (PollDialog(recovery_)) state_ = State::Idle;
      break;
    case State::AwayInBattle:
      // The battle is a scene pushed over this one; the buttons are polled again once this
      // window's scene is back in front.
      if (Scenes().IsRunningScene()) state_ = State::Idle;
      break;
    case State::ShowingReward:
      // The server has already handed the gift over, so there is nothing to go back to and the
      // window closes with the box.
      if (PollDialog(bonus_)) CloseWindow();
      break;
    case State::AwayInScene:
      if (Scenes().IsRunningScene()) _AfterScene();
      break;
    case State::PlayingEvent:
      if (PollDialog(event_)) CloseWindow();
      break;
  }
  return 0;
}

void ReportDetailWindow::_PollIdle() {
  // The exit comes first, so a tap on it wins over a button touched in the same frame.
  if (TouchExit()) return;
  // Of buttons touched together, the last one counts.
  std::optional<Action> touched;
  for (const BottomButton& bottom : buttons_) {
    if (bottom.button->Clicked()) touched = bottom.action;
  }
  if (touched) _Run(*touched);
}

void ReportDetailWindow::_Run(Action action) {
  const std::string& lord_id = Game().lord().id;
  switch (action) {
    case Action::Detail:
      text_report_ = std::make_unique<BattleTextView>(parent(), z_order() + 1,
                                                      BattleTextOptions{.viewer_id = lord_id});
      state_ = State::ShowingText;
      return;
    case Action::Replay:
      Scenes().PushBattle({.kind = BATTLE_VIEW_REPLAY, .viewer_lord_id = lord_id});
      state_ = State::AwayInBattle;
      return;
    case Action::ChampsReplay:
      Scenes().PushBattle({.kind = BATTLE_VIEW_CHAMPS, .viewer_lord_id = lord_id});
      state_ = State::AwayInBattle;
      return;
    case Action::MapTarget:
      // Changes the scene instead of pushing one, so no state is set for a return.
      Scenes().SceneChange(SCENE_NEWWORLD, NewWorldMapSceneData{.target_lord_id = map_target_});
      return;
    case Action::Revenge: return need_morale_ == 0 ? _AskPractice() : _AskRevenge();
    case Action::Ok: return CloseWindow();
    case Action::CtfInfo:
      conquest_ = std::make_unique<ConquestRewardWindow>(ctf_, parent(), false, z_order() + 1);
      state_ = State::ShowingConquest;
      return;
    case Action::RaidHistory:
      raids_ = std::make_unique<RaidHistoryWindow>(parent(), my_legion_id_, histories_,
                                                   report_->type_sentiment, z_order() + 1);
      state_ = State::ShowingRaids;
      return;
    case Action::Receive: return _Receive();
    case Action::Delete:
      question_ =
          CreateSelectWindow(XeLocalizedString("DELETE"), XeLocalizedString("MAIL_DEL_TEXT"));
      state_ = State::AskingDelete;
      return;
  }
}

void ReportDetailWindow::_AskPractice() {
  const bool peace = Game().lord().is_peace_mode;
  const std::string text =
      StringFormat(XeLocalizedString("PRACTICE_WARNING_TEXT"), Game().setting().novice_lord_lv);
  question_ =
      CreateSelectWindow(XeLocalizedString("WARNING"), text, {.text_size = peace ? 25 : 29});
  if (peace) question_->AddLabel(XeLocalizedString("PEACE_WARNING"), {68, 320}, kPeaceLine);
  state_ = State::AskingPractice;
}

void ReportDetailWindow::_AskRevenge() {
  // A null window means there is nothing to ask about morale, so the scout request goes out at
  // once. Otherwise a yes leads to the recovery window and not to the battle.
  question_ = CheckMoraleWindow(need_morale_);
  if (!question_) return SendNet_Scout();
  state_ = State::AskingMorale;
}

// The state is passed by value, so the switch still knows which question was answered after state_
// has been reset.
void ReportDetailWindow::_AfterQuestion(State asked) {
  SelectResult answer{};
  if (!ProcWindowSelect(question_.get(), answer)) return;
  const bool confirmed = answer == SelectResult::Right;
  question_.reset();
  // Set to Idle before the switch, because the branches below may move on to Recovering or
  // InTactics and must have the last word. After a no, the window simply stays Idle.
  state_ = State::Idle;
  if (!confirmed) return;
  switch (asked) {
    case State::AskingPractice: return SendNet_Scout();
    case State::AskingDelete: return SendNet_Delete();
    case State::AskingCapture:
      // Takes the kept reply out and leaves scout_ empty. The temporary lives until _OpenTactics
      // returns, so the reference stays valid for that call.
      return _OpenTactics(*std::exchange(scout_, std::nullopt), z_order() + 1);
    case State::AskingMorale:
      // Recovery ends in Idle, so the player has to press the revenge button again to go on.
      recovery_ = std::make_unique<RecoveryWindow>(parent(), RecoveryKind::Morale, z_order() + 1);
      state_ = State::Recovering;
      return;
    default: return;
  }
}

void ReportDetailWindow::_OpenTactics(const MsgLegionScoutResponse& scout, int z) {
  tactics_ = std::make_unique<TacticsWindow>(parent(), BATTLE_VIEW_REVENGE, scout, opponent_id_,
                                             need_morale_, /*scouted=*/true, z);
  tactics_->SetReportId(report_->id);
  state_ = State::InTactics;
}

// Heroes and equipment need a free place, so a full roster or bag leads to the expansion window
// instead of the request. With 50 heroes and a maximum of 50, a CARD asks to expand, while GOLD
// goes straight to the server. After that window the player presses the button again.
void ReportDetailWindow::_Receive() {
  const LordModel& lord = Game().lord();
  const std::string_view kind = gift_->reward.type_reward;
  std::optional<ExpandSelWindow::Kind> full;
  if (IsAny(kind, {"CARD", "HERO_BOX"}) && lord.heroes_count_max == std::ssize(Game().heroes())) {
    full = ExpandSelWindow::Kind::Heroes;
  } else if (IsAny(kind, {"EQUIP", "EQUIP_BOX"}) && lord.equip_count_max == lord.equip_count) {
    full = ExpandSelWindow::Kind::Bag;
  }
  if (!full) return SendNet_Receive();
  capacity_ = std::make_unique<ExpandSelWindow>(parent(), *full, z_order() + 1);
  state_ = State::AskingCapacity;
}

// event_ is made only if the reply brought a scene. It is prepared before the card or equipment
// scene is pushed and starts here, after the return.
void ReportDetailWindow::_AfterScene() {
  if (!event_) return CloseWindow();
  event_->Play();
  state_ = State::PlayingEvent;
}

// --- The server ---

void ReportDetailWindow::SendNet_Load() {
  const MsgReport& report = *report_;
  const ReportLoad load = ReportLoadOf(report, report.is_set.link_id);
  // With nothing to fetch, the steps that otherwise follow a reply are done here.
  if (load == ReportLoad::None) {
    _CreateReportButtons();
    OpenWindow();
    return;
  }
  auto& api = SvNetAPI::Create();
  switch (load) {
    case ReportLoad::Battle:
      return api.report_battle({.report_id = report.id, .link_id = report.link_id},
                               Await(&ReportDetailWindow::OnSuccess_Battle));
    case ReportLoad::RaidHistory:
      return api.report_raidhistory({.report_id = report.id},
                                    Await(&ReportDetailWindow::OnSuccess_RaidHistory));
    case ReportLoad::Ctf:
      return api.report_ctf({.ctf_id = report.link_id}, Await(&ReportDetailWindow::OnSuccess_Ctf));
    case ReportLoad::None: return;
  }
}

void ReportDetailWindow::OnSuccess_Battle(const MsgReportBattleResponse& reply) {
  BattleData& battle = Game().InitBattleData(report_->link_id);
  SvPacketAdapter::ConvertPacket(reply.battle_report, battle);
  const std::string& lord_id = Game().lord().id;
  const MsgBattleReport& fought = reply.battle_report;
  player_attacked_ = fought.battle_party_attack.lord_id == lord_id;
  // The opponent is the side that is not the player: if B attacked the player, player_attacked_ is
  // false and B becomes the target of scouting and revenge.
  opponent_id_ =
      player_attacked_ ? fought.battle_party_defense.lord_id : fought.battle_party_attack.lord_id;
  need_morale_ = reply.need_morale;
  revenge_factor_ = reply.revenge_factor;
  const std::string_view kind = report_->type_report;
  // The map target is the attacker, and it is set only when the player was the defender in one of
  // these two kinds. Otherwise it stays empty, which _CreateBattleButtons passes on as having no
  // target.
  if (IsAny(kind, {"WORLDMAP", "RESOURCE"}) && reply.is_set.battle_report &&
      fought.battle_party_defense.lord_id == lord_id) {
    map_target_ = fought.battle_party_attack.lord_id;
  }
  if (kind == "WONDER_ATTACK") battle.is_wonder_report = true;
  _CreateReportButtons();
  OpenWindow();
}

void ReportDetailWindow::OnSuccess_RaidHistory(const MsgReportRaidhistoryResponse& reply) {
  histories_ = reply.histories;
  my_legion_id_ = reply.my_legion_id;
  _CreateReportButtons();
  OpenWindow();
}

void ReportDetailWindow::OnSuccess_Ctf(const MsgReportCtfResponse& reply) {
  ctf_ = reply.ctf;
  // Pointers, because an initializer list of the lists themselves would hold copies and the sort
  // would be lost. Damage goes from high to low, so 900 comes before 400.
  for (auto* medalers : {&ctf_.winner_medalers, &ctf_.loser_medalers}) {
    std::ranges::sort(*medalers, std::ranges::greater{}, &MsgCtfMedaler::damage_given);
  }
  ctf_valid_ = reply.is_valid;
  _CreateReportButtons();
  OpenWindow();
  if (!ctf_valid_) CreateWarningWindow(XeLocalizedString("NO_CTF_INFO", text_table::kConquest));
}

void ReportDetailWindow::SendNet_Scout() {
  SvNetAPI::Create().legion_scout({.target_id = opponent_id_},
                                  Await(&ReportDetailWindow::OnSuccess_Scout));
}

void ReportDetailWindow::OnSuccess_Scout(const MsgLegionScoutResponse& reply) {
  // A penalty of exactly 100 needs a confirmation first; another value, such as 99, opens the
  // tactics window directly.
  if (reply.capture_penalty_pct != 100) return _OpenTactics(reply, z_order());
  // The player answers in a later frame, when the reference to the reply may no longer be valid,
  // so the reply is kept.
  scout_ = reply;
  question_ = CreateSelectWindow(XeLocalizedString("WARNING"), XeLocalizedString("CAPTURE_ZERO"));
  state_ = State::AskingCapture;
}

void ReportDetailWindow::SendNet_Receive() {
  SvNetAPI::Create().depobox_receive({.depo_id = gift_->depo_id},
                                     Await(&ReportDetailWindow::OnSuccess_Receive));
}

// Picked heroes or a piece of equipment push a scene, hide the window and leave the rest to
// _AfterScene; other rewards are shown in a BonusWindow, and the window closes after it.
void ReportDetailWindow::OnSuccess_Receive(const MsgDepoboxReceiveResponse& reply) {
  received_ = true;
  if (reply.is_set.scene) event_ = std::make_unique<HeroEventCtrl>(reply.scene);
  SvPacketAdapter::ConvertPacket(reply);
  const MsgReward& reward = gift_->reward;
  if (!reply.pick_results.empty()) {
    Scenes().PushHeroCard(HEROCARD_PICK, reply.pick_results);
    AnalysisHero(reply.pick_results, "DEPO");
    HideWindow();
    state_ = State::AwayInScene;
  } else if (reply.is_set.equip) {
    // Stored in Game().handover first, so the list passed to PushEquipPick does not end with this
    // function.
    Game().handover.equips = {reply.equip};
    Scenes().PushEquipPick(Game().handover.equips);
    HideWindow();
    state_ = State::AwayInScene;
  } else {
    bonus_ = reward.type_reward == "PRISONER_BOX"
                 ? std::make_unique<BonusWindow>(XeLocalizedString("PRISONER_BOX_SUCCESS"))
                 : std::make_unique<BonusWindow>(reward, BonusWindow::Added::Show);
    AnalysisReward(reward, "PRESENT");
    state_ = State::ShowingReward;
  }
}

// Deleting a letter uses the same request as receiving a gift; the reply goes to another handler,
// and a refusal closes the window.
void ReportDetailWindow::SendNet_Delete() {
  SvNetAPI::Create().depobox_receive(
      {.depo_id = gift_->depo_id},
      Await(&ReportDetailWindow::OnSuccess_Delete, {.refusal = OnRefusal::Close}));
}

// A letter that cannot be put away stays in the mailbox, and the window ends.
void ReportDetailWindow::OnSuccess_Delete(const MsgDepoboxReceiveResponse& reply) {
  received_ = true;
  SvPacketAdapter::ConvertPacket(reply);
  bonus_ = std::make_unique<BonusWindow>(XeLocalizedString("MAIL_DEL_COM_TEXT"));
  // ShowingReward also serves for this confirmation, so dismissing it closes the window.
  state_ = State::ShowingReward;
}
