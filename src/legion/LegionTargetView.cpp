/*
 * Lists the members of an opposing legion as targets, under their fortress while it stands, and
 * leads the player from a tap to an attack or a reconnaissance. A reply fills targets_ and
 * fortress_, from which the page is built anew. A tap may first pass through questions about
 * peace, practice or morale, whose follow-up waits in on_yes_, before a request is sent. ProcLogic
 * polls the page only in the idle state and otherwise the one dialog that is open. Row numbers are
 * indices into targets_, so the list is reloaded only when idle.
 */
#include "legion/LegionTargetView.h"

#include <algorithm>

#include "Battle/TacticsWindow.h"
#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneLayer.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Util/LevelText.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/SimpleNumber.h"
#include "Common/Widgets/TimeDigits.h"
#include "Common/Widgets/ToolTip.h"
#include "Common/Windows/RecoveryWindow.h"
#include "Common/Windows/SelectWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/CommonAniFiles.h"
#include "animation/GameCtrl.h"
#include "animation/SZ_Math.h"
#include "animation/SpriteFunctions.h"
#include "legion/BattleFieldView.h"
#include "platform-bridge/Analytics.h"

namespace {

constexpr Frame kWindowFrame{46, 0};
constexpr char kFortressPicture[] = "Legion/pic_legion_fort.png";

// Of the list file.
constexpr Frame kBackground{18, 0};
// From the frame's corner, over the list, as the battlefield lays it.
constexpr Point kBackgroundAt{20, 100};
constexpr Scale kBackgroundStretch{1, 1.088f};
constexpr Frame kRowPlate{21, 0};
constexpr ButtonFrames kInfoButton{23, 0, 1};
constexpr GaugeFrames kFortHp{.row = 24, .back = 0, .fill = 1};
// The frame number is worked out in _CreateAttackControl: a cost of 2 morale uses frame 5.
constexpr int kAttackButtonRow = 26;  // Frame 3 + the morale that the attack costs.
constexpr ButtonFrames kReconButton{27, 7, 8};
// Of the menu file and its language file.
constexpr Frame kMedal{0, 12};
constexpr Frame kGold{0, 1};
constexpr Frame kFood{0, 0};
constexpr Frame kHpIcon{25, 0};
constexpr Frame kHpDigits{27, 0};
constexpr Frame kShielded{22, 0};
constexpr Frame kPeace{10, 0};

constexpr int kRowHeight = 140;
constexpr int kFortressHeight = 350;
constexpr int kFortGaugeWidth = 444;

// Measured from the frame's top-left corner.
constexpr Point kFortPicture{36, 120};
constexpr Point kFortGauge{46, 306};    // Over the attack, on the picture's lower part.
constexpr Point kFortRemain{350, 128};  // Its right end, before the time bar.
constexpr Point kFortTimer{480, 140};
constexpr Point kFortAttack{360, 390};
constexpr Point kFortInfo{80, 160};

// Measured from a row's top-left corner.
// A row: its plate 10 below the row's top, across the list from its left edge. What stands on the
// plate is measured from its corner, the buttons and the countdown from the row's.
constexpr Point kPlate{0, 10};
constexpr Point kFace{97, 10};
constexpr float kFaceScale = 0.75f;
constexpr Point kMedalIcon{48, 44};  // The medals, in the column left of the card.
constexpr Point kMedals{48, 64};
constexpr Point kLevel{223, 22};
constexpr Point kMarker{550, 75};
constexpr Point kPeaceMark{540, 50};
constexpr Point kPeaceTimer{480, 116};
constexpr Point kAttack{563, 82};
constexpr Point kRowNumber{626, 100};
constexpr Point kRecon{352, 102};
constexpr Point kFoundGold{223, 52};  // On the plate; its figure 30 further right.
constexpr Point kFoundFood{223, 82};
constexpr int kFoundFigure = 30;

constexpr TextStyle kLevelStyle{.size = 21, .color = palette::kOrange};
constexpr TextStyle kNameStyle{.size = 21, .color = palette::kBody, .fit = {190, 30}};
constexpr TextStyle kRowNumberStyle{.size = 18, .color = {108, 88, 69}, .align = Align::Right};
constexpr TextStyle kFound{.size = 21, .color = palette::kBody};
constexpr TextStyle kRemain{.size = 21, .color = palette::kPurple, .align = Align::Right};

// A failed transfer is the request object's, back to the title. A refused list closes the window;
// a refused attack or reconnaissance leaves it as it was.
constexpr AwaitOptions kList{.refusal = OnRefusal::Close};

// Returns a reference into the target, good only until the next reply replaces targets_.
const MsgLegionMember& MemberOf(const MsgOppLegionMember& target) { return target.legion_member; }

}  // namespace

// Puts the members with the most medals first. The sort is not stable, so members with equal
// medals may change places from one load to the next.
void SortTargets(std::vector<MsgOppLegionMember>& targets) {
  std::ranges::sort(targets, std::ranges::greater{}, [](const MsgOppLegionMember& target) {
    return target.legion_member.medal_remains;
  });
}

LegionTargetView::LegionTargetView(engine::Node* parent, AniFileData* list_file,
                                   const MsgLegionPair& pair, int z)
    : list_file_(list_file ? list_file : GetAniFile(AniFile::LegionCommon)), pair_(pair) {
  Init(parent, kWindowFrame, z, {.outside_taps = false});
  // The name stands alone until the reply comes, which adds the number of members in brackets.
  CreateTitle(pair_.opp_legion.name);
  SendNet();
}

LegionTargetView::~LegionTargetView() {
  // OnSuccess_SendInfo changes the music to the battlefield's, so closing the view gives the scene
  // its own back. The cast yields null when the current layer is not a SceneLayer, and then the
  // music is left alone.
  if (auto* scene = dynamic_cast<SceneLayer*>(Game().views.scene_layer)) scene->PlayBGM();
}

// --- Loading ---

void LegionTargetView::SendNet() {
  // Cleared as the request goes out, so that one ended peace leads to one reload. A timer that
  // ends later sets it again.
  reload_when_idle_ = false;
  SvNetAPI::Create().legion_opplegionmember(Await(&LegionTargetView::OnSuccess_SendInfo, kList));
}

void LegionTargetView::OnSuccess_SendInfo(const MsgLegionOpplegionmemberResponse& reply) {
  // The old page goes before its data does: its list builds rows by indexing targets_, which is
  // about to be replaced.
  ClearPage();
  // The peace times in the reply count from this moment, and rows built later subtract what has
  // passed since.
  loaded_at_ = WallTimeNow();
  fortress_ = reply.fortress;
  has_fortress_ = reply.is_set.fortress;
  targets_ = reply.members;
  title()->SetText(pair_.opp_legion.name + "(" + std::to_string(targets_.size()) + ")");
  // Every member is registered with scout_ before the page is built, because each row asks it
  // whether that member's resources are known.
  for (const MsgOppLegionMember& target : targets_) scout_.SetScout(MemberOf(target).id);
  // Must come before the page is built. From then on a row's number is its index in targets_, and
  // selected_ and the callbacks rely on that order.
  SortTargets(targets_);
  CreateLegionTarget();
  PlayMusic(BGM_TYPE::BattleField);
  OpenWindow();
}

// --- The page ---

void LegionTargetView::ClearPage() {
  // The peace timers are placed on the list's content, so they are dropped ahead of the list. Only
  // the picture is cleared here: the targets, the fortress's figures and state_ stay for the next
  // build.
  peace_timers_.Clear();
  fort_timer_.reset();
  fort_attack_.reset();
  fort_info_.reset();
  list_.reset();
  sprites().Clear();
  labels().Clear();
}

void LegionTargetView::CreateLegionTarget() {
  // The list starts 450 below the frame's top while the fortress stands, and 100 below it
  // otherwise.
  const int above = 100 + (has_fortress_ ? kFortressHeight : 0);
  const Rect area = ListArea(above, 54);
  sprites().AddSprite(content(), list_file_.get(), kBackground, InFrame(kBackgroundAt),
                      {.scale = kBackgroundStretch});
  if (has_fortress_) CreateLegionFort();
  list_ =
      std::make_unique<ScrollList>(content(), area, kRowHeight, ScrollListOptions{.padding = 20});
  list_->SetRows(std::ssize(targets_),
                 [this](const ScrollList::Row& row) { CreateTargetList(row); });
}

void LegionTargetView::CreateLegionFort() {
  AniSprite& picture = sprites().AddSprite(content(), kFortressPicture, InFrame(kFortPicture));
  (void)picture;
  AniSprite& gauge = sprites().AddSprite(content(), list_file_.get(), {kFortHp.row, kFortHp.back},
                                         InFrame(kFortGauge));
  AniSprite& fill = sprites().AddSprite(content(), list_file_.get(), {kFortHp.row, kFortHp.fill},
                                        InFrame(kFortGauge));
  // GaugeWidth gives pixels out of 444, and the division turns them into a scale: 222 pixels make
  // 0.5.
  fill.GetSprite()->SetScaleX(
      static_cast<float>(GaugeWidth(fortress_.hp, fortress_.hp_max, kFortGaugeWidth)) /
      kFortGaugeWidth);
  SpriteAddSprite(gauge.GetSprite(), GetAniFile(AniFile::MenuCommon), kHpIcon,
                  {kFortGaugeWidth + 24, 12});
  SprSimpleDrawNum(fortress_.hp, gauge.GetSprite(), GetAniFile(AniFile::MenuCommon),
                   {kFortGaugeWidth + 64, 12}, {.zero = kHpDigits, .step = 16});

  labels().AddSvLabelTTF(XeLocalizedString("REMAIN_TIME"), InFrame(kFortRemain), kRemain);
  fort_timer_ = std::make_unique<TimeBar>(content(), window_file(), window_frames::kTimeGauge,
                                          InFrame(kFortTimer));
  // When this bar runs out, ProcLogic takes the fortress away without asking the server.
  fort_timer_->SetTimePos(StandardTimeDigits(),
                          {.total = fortress_.life_time, .remaining = fortress_.expires_in},
                          {-120, -5});

  fort_attack_ = MakeButton(content(), InFrame(kFortAttack), XeLocalizedString("ATTACK"),
                            window_frames::kButton, {.size = 31});
  fort_info_ =
      std::make_unique<CommonBtnText>(content(), list_file_.get(), kInfoButton, InFrame(kFortInfo));
}

void LegionTargetView::CreateTargetList(const ScrollList::Row& row) {
  if (row.index >= std::ssize(targets_)) return;
  const MsgOppLegionMember& target = targets_[row.index];
  const MsgLegionMember& member = MemberOf(target);
  engine::Sprite* plate = row.AddFrame(list_file_.get(), kRowPlate, kPlate);
  if (engine::Sprite* face =
          CreateHeroCard_face(plate, &member.head_hero, kFace, {.scale = kFaceScale})) {
    CreateHeroCard_SeasonFrame(face, member.season_frame);
  }
  SpriteAddSprite(plate, GetAniFile(AniFile::MenuCommon), kMedal, kMedalIcon);
  const std::string medals = std::to_string(member.medal_remains);
  // The text shrinks by one size for each digit, to stay within its narrow column: 950 is drawn at
  // 28 and 12345 at 26.
  SpriteAddText(plate, medals, kMedals,
                kLevelStyle.Sized(31 - static_cast<int>(medals.size())).Aligned(Align::Center));
  const int level_width = SpriteAddText(plate, LevelText(member.level), kLevel, kLevelStyle);
  // The name follows the level, whose width varies: a level 60 wide puts it at 223 + 60 + 8 = 291.
  SpriteAddSvLabeTTF(plate, member.name, {kLevel.x + level_width + 8, kLevel.y}, kNameStyle);
  SpriteAddText(plate, std::to_string(row.index + 1), kRowNumber, kRowNumberStyle);

  _CreateAttackControl(row, target);
  // Resources already found take the place of the reconnaissance button, so a member can't be
  // scouted again from the same row.
  if (const auto found = scout_.IsOpenCheck(member.id)) {
    CreateTargetList_Add(row, *found);
  } else {
    // Action 1 is how _PollIdle knows this button. The attack buttons keep the default action,
    // which must stay different from 1.
    row.AddButton(list_file_.get(), kReconButton, kRecon, /*action=*/1)
        .SetText(SZ_NumberChangeCommain(target.recon_cost), {.size = 21});
  }
}

// Shows exactly one thing on the right of a row, and the order of the tests decides which: the
// shield, then peace with its countdown, then an attack that costs morale, and last the practice
// attack.
void LegionTargetView::_CreateAttackControl(const ScrollList::Row& row,
                                            const MsgOppLegionMember& target) {
  const MsgLegionMember& member = MemberOf(target);
  // While the fortress stands, it shields every member.
  if (has_fortress_) {
    row.AddFrame(GetAniFile(AniFile::MenuLanguage), kShielded, kMarker);
    // Leaving here also means that no peace timer runs while the fortress stands. The timers start
    // when the rows are built again after its fall.
    return;
  }
  // A row built after the fortress fell counts the shield from the reply, not from its own making.
  const int peace_left = member.peace_expires_in + SecondsUntil(loaded_at_);
  // loaded_at_ lies in the past, so SecondsUntil gives a negative number: a peace of 300 seconds,
  // drawn 120 seconds after loading, has 300 - 120 = 180 left. With one second or less left, the
  // row gets its attack button at once.
  if (member.is_peace_mode && peace_left > 1) {
    row.AddFrame(GetAniFile(AniFile::MenuLanguage), kPeace, kPeaceMark);
    auto timer = std::make_unique<Timer>(row.list.content(), StandardTimeDigits(), peace_left,
                                         row.ContentPoint(kPeaceTimer),
                                         TimerOptions{.coords = Coords::Engine});
    // A row can be built more than once, for instance after a reconnaissance. The timer kept under
    // its number is removed first, or two would count for the same row.
    peace_timers_.DelTimer(row.index);
    peace_timers_.AddTimer(std::move(timer), row.index);
    return;
  }
  if (target.need_morale != 0) {
    // The picture is the morale's own; a cost that has none shows no button.
    const int face = target.need_morale + 3;
    if (!list_file_->FindFrame({kAttackButtonRow, face})) return;
    row.AddButton(list_file_.get(), {kAttackButtonRow, face, face}, kAttack)
        .SetText(XeLocalizedString("ATTACK"), {.size = 31});
  } else {
    // A target that costs no morale can only be attacked for practice, and SetBtnAttack warns of
    // it by the same test.
    row.AddButton(window_file(), window_frames::kMediumButton, kAttack)
        .SetText(XeLocalizedString("PRACTICE_ATTACK"), {.size = 25});
  }
}

// Both lines hang on the row and not on its plate, so the plate's offset is added: the gold icon
// stands at 223 across and 62 down, its figure at 253 across.
void LegionTargetView::CreateTargetList_Add(const ScrollList::Row& row,
                                            LegionScout::Resources found) {
  AniFileData* menu = GetAniFile(AniFile::MenuCommon);
  SpriteAddSprite(row.sprite, menu, kGold, kPlate + kFoundGold, {.scale = 0.6f});
  SpriteAddText(row.sprite, SZ_NumberChangeCommain(found.gold),
                kPlate + kFoundGold + Point(kFoundFigure, 0), kFound);
  SpriteAddSprite(row.sprite, menu, kFood, kPlate + kFoundFood, {.scale = 0.6f});
  SpriteAddText(row.sprite, SZ_NumberChangeCommain(found.food),
                kPlate + kFoundFood + Point(kFoundFigure, 0), kFound);
}

// --- Input ---

int LegionTargetView::ProcLogic() {
  // A lord whose peace has ended may be attacked: the list is loaded again, once it is in front.
  if (peace_timers_.ProcTimer() != TimerArr::kNone) reload_when_idle_ = true;
  if (fort_timer_ && fort_timer_->Proc()) {
    // The fortress has fallen to time: every member may now be attacked. A finger that is down
    // pressed a button of the old page, and its release must not act on the new one.
    has_fortress_ = false;
    // Also resets fort_timer_, so this branch can't run again on the next poll. has_fortress_ had
    // to be false already, since the new rows choose their attack control by it.
    ClearPage();
    CreateLegionTarget();
    // The state does not change, but the list is new: if a dialog is open, the list has to be
    // locked again behind it.
    _SetState(state_);
    SwallowTouch();
  }
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle:
      // A reload replaces targets_, and an open question or tactics window still depends on
      // selected_ or a captured row. The wish to reload therefore waits until all of them are
      // done.
      if (reload_when_idle_) return SendNet(), 0;
      _PollIdle();
      break;
    case State::Question: _PollQuestion(); break;
    case State::Tooltip:
      if (PollDialog(tooltip_)) _SetState(State::Idle);
      break;
    case State::Recovery:
      if (PollDialog(recovery_)) _SetState(State::Idle);
      break;
    case State::Tactics:
      if (PollDialog(tactics_)) _SetState(State::Idle);
      break;
  }
  return 0;
}

// All changes of state go through here, so that the list takes touches only when no dialog is
// open.
void LegionTargetView::_SetState(State state) {
  state_ = state;
  if (list_) list_->SetTouchEnabled(state == State::Idle);
}

void LegionTargetView::_PollIdle() {
  if (TouchExit()) return;
  if (Clicked(fort_attack_)) return _OnFortressAttack();
  if (Clicked(fort_info_)) return _OnFortressInfo();
  const auto click = list_ ? list_->Poll() : std::nullopt;
  if (!click) return;
  // A row has at most two buttons, told apart by action: 1 is the reconnaissance, anything else
  // the attack.
  click->action == 1 ? _OnRecon(click->row) : SetBtnAttack(click->row);
}

void LegionTargetView::_Ask(std::string title, std::string text, std::function<void()> on_yes) {
  question_ = CreateSelectWindow(std::move(title), text);
  // Replaces whatever an earlier question left behind, as one answered with no keeps its callback
  // until the next one comes.
  on_yes_ = std::move(on_yes);
  _SetState(State::Question);
}

void LegionTargetView::_PollQuestion() {
  SelectResult answer = SelectResult::Closed;
  if (!ProcWindowSelect(question_.get(), answer)) return;
  question_.reset();
  // Must precede the callback, which may open the next dialog and set its state. Afterwards, it
  // would put the page back to idle under an open window.
  _SetState(State::Idle);
  // The callback is moved out of the member before it runs, because it may ask another question
  // and so assign on_yes_, which would destroy the function while it is being executed.
  if (answer == SelectResult::Right) std::exchange(on_yes_, {})();
}

// A question that leads to the morale's recovery, when the lord has too little of it.
bool LegionTargetView::_AskForMorale(int needed) {
  auto question = CheckMoraleWindow(needed);
  // No window means that the lord has morale enough. The result true tells the caller to stop: a
  // question now stands in the way of its request.
  if (!question) return false;
  question_ = std::move(question);
  // Leads to the recovery window only. The attack isn't resumed afterwards, and the player has to
  // tap it again.
  on_yes_ = [this] {
    recovery_ = std::make_unique<RecoveryWindow>(parent(), RecoveryKind::Morale, z_order() + 1);
    _SetState(State::Recovery);
  };
  _SetState(State::Question);
  return true;
}

void LegionTargetView::_OnFortressAttack() {
  const MsgLord& lord = Game().lord();
  // Only a lord who is in peace mode himself is asked first; the question's text begins with his
  // name.
  if (!lord.is_peace_mode) return SendNet_fortress();
  _Ask(XeLocalizedString("ATTACK"), lord.name + XeLocalizedString("ATTACK_PEACE_MSG"),
       [this] { SendNet_fortress(); });
}

void LegionTargetView::_OnFortressInfo() {
  tooltip_ =
      std::make_unique<ToolTip>(ToolTip::Kind::Small, parent(), z_order() + 1, window_file());
  // The last figure is the fortress's life time divided by 60 in whole numbers, so 7200 is told as
  // 120.
  tooltip_->SetDescCenter(
      StringFormat(XeLocalizedString("LEGION_FORTBATTLE_INFO", text_table::kLegion),
                   fortress_.recover_pct, fortress_.need_morale, fortress_.life_time / 60));
  _SetState(State::Tooltip);
}

void LegionTargetView::SetBtnAttack(int row) {
  selected_ = row;
  // With a morale cost the attack goes straight to the morale check. Without one it is for
  // practice, and the warning names the level from the game's settings before the same check
  // follows.
  if (targets_[row].need_morale != 0) return _CheckMoraleAndScout(row);
  _Ask(XeLocalizedString("WARNING"),
       StringFormat(XeLocalizedString("PRACTICE_WARNING_TEXT"), Game().setting().novice_lord_lv),
       [this, row] { _CheckMoraleAndScout(row); });
}

void LegionTargetView::_CheckMoraleAndScout(int row) {
  // SendNet_pvp runs only when no morale question was opened.
  if (_AskForMorale(targets_[row].need_morale)) return;
  SendNet_pvp(row);
}

void LegionTargetView::_OnRecon(int row) {
  selected_ = row;
  const MsgLord& lord = Game().lord();
  if (!lord.is_peace_mode) return SendNet_scout(row);
  _Ask(XeLocalizedString("SCOUT"), lord.name + XeLocalizedString("SCOUT_PEACE_MSG"),
       [this, row] { SendNet_scout(row); });
}

// --- Requests ---

void LegionTargetView::SendNet_fortress() {
  // Checked here and not at the tap, so that both ways in, with and without the peace question,
  // pass through it.
  if (_AskForMorale(fortress_.need_morale)) return;
  SvNetAPI::Create().legion_fortress(Await(&LegionTargetView::OnSuccess_fortress));
}

void LegionTargetView::OnSuccess_fortress(const MsgLegionFortressResponse& reply) {
  // The third argument only tells whether the attack costs morale. fortress_ keeps its figures
  // even if the fortress falls to time while the request is under way.
  tactics_ = std::make_unique<TacticsWindow>(parent(), BATTLE_VIEW_FORTRESS,
                                             fortress_.need_morale != 0, z_order() + 1);
  tactics_->SetTarget(pair_.opp_legion, reply);
  _SetState(State::Tactics);
}

void LegionTargetView::SendNet_pvp(int row) {
  selected_ = row;
  // The names cross over: an attack on a member asks legion_scout for the data of its tactics
  // window, while the reconnaissance button asks legion_recon.
  SvNetAPI::Create().legion_scout({.target_id = MemberOf(targets_[row]).id},
                                  Await(&LegionTargetView::OnSuccess_pvp));
}

void LegionTargetView::OnSuccess_pvp(const MsgLegionScoutResponse& reply) {
  // Only a penalty of exactly 100 percent brings up the warning. The callback holds its own copy
  // of the reply, since the answer comes long after this call has returned.
  if (reply.capture_penalty_pct != 100) return _OpenPvpTactics(reply);
  _Ask(XeLocalizedString("WARNING"), XeLocalizedString("CAPTURE_ZERO"),
       [this, scout = reply] { _OpenPvpTactics(scout); });
}

void LegionTargetView::_OpenPvpTactics(const MsgLegionScoutResponse& scout) {
  // The reply is not asked whom it is about: the target is the row that SendNet_pvp noted in
  // selected_, so targets_ must not be reordered in between.
  const MsgOppLegionMember& target = targets_[selected_];
  tactics_ = std::make_unique<TacticsWindow>(parent(), BATTLE_VIEW_PVP, scout, MemberOf(target).id,
                                             target.need_morale, scout.scout_skill_factor != 0,
                                             z_order() + 1);
  _SetState(State::Tactics);
}

void LegionTargetView::SendNet_scout(int row) {
  selected_ = row;
  SvNetAPI::Create().legion_recon({.target_id = MemberOf(targets_[row]).id},
                                  Await(&LegionTargetView::OnSuccess_scout));
}

void LegionTargetView::OnSuccess_scout(const MsgLegionReconResponse& reply) {
  // The lord's model is brought up to date first, from the part of the reply that may carry him;
  // the flag tells whether it does.
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord_simple, reply.lord_simple);
  const MsgOppLegionMember& target = targets_[selected_];
  // Must be stored before the row is rebuilt, since CreateTargetList asks scout_ whether to draw
  // these figures or the button again.
  scout_.SetOpenCheck(MemberOf(target).id, {.gold = reply.gold, .food = reply.food});
  list_->RebuildRow(selected_);
  AnalysisUseRes("SCOUT", target.recon_cost, 0, 0);
}
