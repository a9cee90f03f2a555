/*
 * Asks for the record of one fort's battle, from the running event or from a stored one, and
 * builds the window only when the reply has arrived. Both reply handlers pass their fort to one
 * shared step, which keeps the copy that drawing and taps read later. The two toggles change only
 * what a tap on a fight opens; the list stays the same. A tap fetches the fight's report and fills
 * the game's battle data from it, and then the battle scene or the written report opens, and this
 * window waits until that has ended.
 */
#include "Conquest/ConquestFortReportWindow.h"

#include <algorithm>

#include "Battle/Result/BattleTextView.h"
#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Widgets/Emblem.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "messages/LegionMessages.h"
#include "messages/ReportMessages.h"

namespace {

constexpr Frame kWindowFrame{70, 3};
constexpr Frame kWinnerMark{58, 4};
constexpr int kWonSpreeRow = 71;
constexpr int kLostSpreeRow = 72;
constexpr ButtonFrames kSelectedToggle{47, 0, 1};
constexpr ButtonFrames kOtherToggle{47, 2, 3};
// Of the menu file.
constexpr int kHolderRow = 49;  // Frame 0 held by the player's legion, 1 otherwise.
// Of the legion file.
constexpr int kRowFrames = 25;
constexpr int kWonRow = 8;
constexpr int kLostRow = 9;
constexpr int kUnfoughtRow = 10;
constexpr int kUnitGaugeRow = 31;
constexpr int kUnitGaugeBack = 9;
// The fill follows the side on which the winner stands: 11 on the left for the player's legion, 10
// on the right for the other.
constexpr int kOtherWonFill = 10;
constexpr int kOwnWonFill = 11;

// x is the canvas's, y measured from the frame's top.
constexpr Point kHolder{360, 145};
struct HeadSide {
  LegionBanner banner;
  Point siege;
  Align siege_align;
  Point wins;
  Color siege_color;
};
// Indexed like the event's legions: entry 0 is the player's legion on the left, entry 1 the other
// one on the right.
constexpr HeadSide kHeads[] = {
    {{.emblem = {312, 210}, .name = {185, 180}, .name_size = 23, .scale = 0.7f},
     {260, 226},
     Align::Right,
     {70, 200},
     {0, 0, 255}},
    {{.emblem = {407, 210}, .name = {534, 180}, .name_size = 23, .scale = 0.7f},
     {440, 226},
     Align::Left,
     {630, 200},
     palette::kRed},
};
// CreateViewTopRet walks sides 0 and 1 and indexes the table with them.
static_assert(std::size(kHeads) == 2);
constexpr Point kListHint{50, 300};
constexpr Point kFirstToggle{390, 320};
constexpr int kTogglePitch = 170;
constexpr int kListTop = 350;
constexpr int kListBottom = 147;
constexpr Point kNoHistory{360, 600};

// Measured from a fight's row; the player's side is on the left.
constexpr int kRowHeight = 130;
// The plate starts this far below its row's top, and the list is padded by twice as much.
constexpr int kRowTop = 20;
struct SideLayout {
  Point card;
  Point level;
  Point gauge;
};
constexpr SideLayout kOwnSide{{10, 10}, {106, 20}, {10, 100}};
constexpr SideLayout kOtherSide{{540, 10}, {330, 20}, {387, 100}};
constexpr Point kOwnWinMark{180, 70};
constexpr Point kOtherWinMark{470, 70};
constexpr Point kSpree{320, 70};

constexpr TextStyle kSiege{.size = 21};
constexpr TextStyle kWins{.size = 44, .color = palette::kEmber, .align = Align::Center};
constexpr TextStyle kHint{.size = 25, .color = palette::kBody, .fit = {250, 34}};
constexpr TextStyle kNoHistoryText{.size = 25, .color = palette::kBody, .align = Align::Center};
constexpr TextStyle kLevel{.size = 19, .color = palette::kOrange};
constexpr TextStyle kName{.size = 19, .color = palette::kBody, .fit = {110, 26}};
constexpr CaptionStyle kToggleCaption{.size = 25, .color = palette::kBlack};

// The fort's own request: a refusal closes the window; a failed transfer is the request object's,
// back to the title.
constexpr AwaitOptions kFortRequest{.refusal = OnRefusal::Close};

// An empty id stands for a missing lord. Such a fight is drawn on the unfought plate, without
// winner mark, gauges or tap area, and counts for neither legion.
bool BothLords(const MsgCtfBattle& fight) {
  return !fight.win_lord.id.empty() && !fight.lose_lord.id.empty();
}

}  // namespace

// The winner's legion is compared with each id in turn, so a fight won by a legion that is neither
// of the two adds nothing.
FortWins CountFortWins(const MsgFortBattle& battle, const std::string& own_legion,
                       const std::string& other_legion) {
  FortWins wins;
  for (const MsgCtfBattle& fight : battle.battles) {
    if (!BothLords(fight)) continue;
    if (fight.win_lord.legion_id == own_legion) ++wins.own;
    if (fight.win_lord.legion_id == other_legion) ++wins.other;
  }
  return wins;
}

// A spree of 2 gives frame 0, 3 gives 1, and 4 or more gives 2: a spree of 7 is first cut to 4.
std::optional<int> KillingSpreeFrame(int spree) {
  if (spree < 2) return std::nullopt;
  return std::min(spree, 4) - 2;
}

// A whole percentage, rounded down: 37 units left of 80 give 3700 / 80 = 46. The early return
// avoids a division by zero, and the clamp holds a count above the maximum at 100.
int WinnerUnitShare(const MsgCtfBattle& fight) {
  if (fight.winner_unit_max <= 0) return 0;
  return std::clamp(fight.winner_unit_count * 100 / fight.winner_unit_max, 0, 100);
}

// Keeps a reference to `ctf`, not a copy, so the event's record must outlive the window.
ConquestFortReportWindow::ConquestFortReportWindow(std::string fort_id, const MsgCtf& ctf,
                                                   engine::Node* parent, bool live, int z)
    : fort_id_(std::move(fort_id)), ctf_(ctf) {
  Init(parent, kWindowFrame, z);
  SendNet_Report(live);
}

// Defined here because the header only forward-declares BattleTextView, and destroying its
// unique_ptr needs the complete type.
ConquestFortReportWindow::~ConquestFortReportWindow() = default;

// A stored event has to be named by its own id besides the fort's; the running one needs only the
// fort's.
void ConquestFortReportWindow::SendNet_Report(bool live) {
  if (live) {
    return SvNetAPI::Create().legion_ctffort(
        {.fort_id = fort_id_}, Await(&ConquestFortReportWindow::OnSuccess_LiveFort, kFortRequest));
  }
  SvNetAPI::Create().report_ctffort(
      {.ctf_id = ctf_.id, .fort_id = fort_id_},
      Await(&ConquestFortReportWindow::OnSuccess_StoredFort, kFortRequest));
}

void ConquestFortReportWindow::OnSuccess_LiveFort(const MsgLegionCtffortResponse& reply) {
  OnSuccess_Fort(reply.fort);
}

void ConquestFortReportWindow::OnSuccess_StoredFort(const MsgReportCtffortResponse& reply) {
  OnSuccess_Fort(reply.fort);
}

// The copy must be in place before InitView, since the title, the head and the list are all drawn
// from it.
void ConquestFortReportWindow::OnSuccess_Fort(const MsgFort& fort) {
  fort_ = fort;
  InitView();
  OpenWindow();
}

void ConquestFortReportWindow::InitView() {
  CreateTitle(fort_.name);
  CreateViewTopRet();
  CreateSvLabelEx(content(), XeLocalizedString("LIST_SEL_VIEW", text_table::kConquest),
                  InFrame(kListHint), kHint);
  CreateBtnToggle();
  CreateViewHistory();
  ok_ = MakeOkButton(content(), ButtonSpot());
}

void ConquestFortReportWindow::CreateViewTopRet() {
  // Both legions are indexed below, so an event with any other number of them gets no head at all.
  if (ctf_.legions.size() != 2) return;
  const bool held = fort_.fort_battle.winner_legion_id == ctf_.legions[0].id;
  LayerAddSprite(content(), menu_file(), {kHolderRow, held ? 0 : 1}, BelowFrameTop(kHolder),
                 {.z = 2, .scale = 0.8f});
  const FortWins wins = CountFortWins(fort_.fort_battle, ctf_.legions[0].id, ctf_.legions[1].id);
  for (int side = 0; side < 2; ++side) {
    const HeadSide& at = kHeads[side];
    // A copy, because the table's y values count from the frame's top. The other points go through
    // BelowFrameTop, but the banner is passed on whole and has to be shifted by hand.
    LegionBanner banner = at.banner;
    banner.emblem.y += frame_top();
    banner.name.y += frame_top();
    CreateConquestLegionEmblem(content(), ctf_.legions[side], banner);
    const int level = side == 0 ? fort_.siege_level : fort_.enemy_siege_level;
    CreateLabelEx(content(), XeLocalizedString("SIEGE") + " " + LevelText(level),
                  BelowFrameTop(at.siege), kSiege.Colored(at.siege_color).Aligned(at.siege_align));
    CreateLabelEx(content(), std::to_string(side == 0 ? wins.own : wins.other),
                  BelowFrameTop(at.wins), kWins);
  }
}

// Which frames a toggle shows is settled when it is made, so a change of view makes both again and
// replaces the old ones. They stand at x 390 and 560.
void ConquestFortReportWindow::CreateBtnToggle() {
  for (int i = 0; i < 2; ++i) {
    const bool selected = static_cast<int>(view_) == i;
    toggles_[i] =
        MakeButton(content(), BelowFrameTop({kFirstToggle.x + kTogglePitch * i, kFirstToggle.y}),
                   XeLocalizedString(i == 0 ? "BATTLE_DETAIL" : "REPLAY"),
                   selected ? kSelectedToggle : kOtherToggle, kToggleCaption);
  }
}

void ConquestFortReportWindow::CreateViewHistory() {
  const auto& fights = fort_.fort_battle.battles;
  list_ = std::make_unique<ScrollList>(content(), ListArea(kListTop, kListBottom), kRowHeight,
                                       ScrollListOptions{.padding = 2 * kRowTop});
  if (fights.empty()) {
    CreateSvLabelEx(content(), XeLocalizedString("NO_CONQUEST_HISTORY", text_table::kConquest),
                    BelowFrameTop(kNoHistory), kNoHistoryText);
  }
  // The rows are drawn through the callback, which looks the fights up in `fort_` by index; their
  // order there must not change while the list lives.
  list_->SetRows(static_cast<int>(fights.size()),
                 [this](const ScrollList::Row& row) { CreateHistoryData(row); });
  RefreshOwnLists();
}

void ConquestFortReportWindow::CreateHistoryData(const ScrollList::Row& row) {
  const auto& fights = fort_.fort_battle.battles;
  if (row.index >= std::ssize(fights)) return;
  const MsgCtfBattle& fight = fights[row.index];
  const std::string own_legion = ctf_.legions.empty() ? "" : ctf_.legions[0].id;
  // The winner alone decides the sides. When its legion is not the player's, the loser is drawn on
  // the left, whatever legion it belongs to.
  const bool won = fight.win_lord.legion_id == own_legion;
  const bool both = BothLords(fight);
  AniFileData* legion_file = GetAniFile(AniFile::LegionCommon);
  engine::Sprite* plate = row.AddFrame(
      legion_file, {kRowFrames, both ? (won ? kWonRow : kLostRow) : kUnfoughtRow}, {0, kRowTop});
  if (both) {
    SpriteAddSprite(plate, window_file(), kWinnerMark, won ? kOwnWinMark : kOtherWinMark);
    // The width is the won plate's for lost fights too.
    row.AddTapArea(
        {0, kRowTop, GetFrameWidth(legion_file, {kRowFrames, kWonRow}), kRowHeight - 10});
  }
  const MsgLord& own_lord = won ? fight.win_lord : fight.lose_lord;
  const MsgLord& other_lord = won ? fight.lose_lord : fight.win_lord;
  const MsgHeadHero& own_hero = won ? fight.win_head_hero : fight.lose_head_hero;
  const MsgHeadHero& other_hero = won ? fight.lose_head_hero : fight.win_head_hero;
  const int share = WinnerUnitShare(fight);
  auto draw_side = [&](const MsgLord& lord, const MsgHeadHero& hero, const SideLayout& at,
                       bool side_won, int fill) {
    // A missing lord leaves its half of the plate blank, while the other half is still drawn.
    if (lord.id.empty()) return;
    if (engine::Sprite* face = CreateHeroCard_face(plate, &hero, at.card, {.scale = 0.625f})) {
      CreateHeroCard_SeasonFrame(face, lord.season_frame);
    }
    // The name follows the level text, whose width varies, with a gap of 6.
    const int width = SpriteAddText(plate, LevelText(lord.level), at.level, kLevel);
    SpriteAddSvLabeTTF(plate, lord.name, at.level + Point(width + 6, 0), kName);
    if (!both) return;
    SpriteAddSprite(plate, legion_file, {kUnitGaugeRow, kUnitGaugeBack}, at.gauge);
    // Only the winner's gauge is filled, scaled to its share: 46 percent gives 0.46. The loser
    // keeps the bare background, as does a winner whose share is 0.
    if (side_won && share > 0) {
      engine::Sprite* bar = SpriteAddSprite(plate, legion_file, {kUnitGaugeRow, fill}, at.gauge);
      bar->SetScaleX(share / 100.f);
    }
  };
  draw_side(own_lord, own_hero, kOwnSide, won, kOwnWonFill);
  draw_side(other_lord, other_hero, kOtherSide, !won, kOtherWonFill);
  if (const auto spree = KillingSpreeFrame(fight.killing_spree)) {
    SpriteAddSprite(plate, window_file(), {won ? kWonSpreeRow : kLostSpreeRow, *spree}, kSpree);
  }
}

// Returns 0 as long as the window lives and a nonzero value once it has closed. During a
// transition no state is polled.
int ConquestFortReportWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::TextReport:
      if (PollDialog(text_report_)) state_ = State::Idle;
      break;
    case State::Replaying:
      // The battle runs as a scene of its own on top, so the window waits until its own scene is
      // the running one again.
      if (!Scenes().IsRunningScene()) break;
      // Set before the refresh, because _PauseOwnLists lets the list take touches only in Idle.
      state_ = State::Idle;
      RefreshOwnLists();
      break;
  }
  return 0;
}

void ConquestFortReportWindow::_PollIdle() {
  if (TouchExit()) return;
  if (Clicked(ok_)) return CloseWindow();
  for (int i = 0; i < std::ssize(toggles_); ++i) {
    // A tap on the view already selected does nothing.
    if (!Clicked(toggles_[i]) || i == static_cast<int>(view_)) continue;
    view_ = static_cast<View>(i);
    // Leaves the loop at once, since the buttons it walks over have just been replaced.
    return CreateBtnToggle();
  }
  if (const auto click = list_->Poll()) SendNet_BattleData(click->row);
}

// The list takes touches only when nothing pauses the window and no report or replay is open.
// Before the reply there is no list yet, hence the check.
void ConquestFortReportWindow::_PauseOwnLists(bool paused) {
  if (list_) list_->SetTouchEnabled(!paused && state_ == State::Idle);
}

void ConquestFortReportWindow::SendNet_BattleData(int fight) {
  const MsgCtfBattle& battle = fort_.fort_battle.battles[fight];
  // Without a link id there is no report to ask for, so a warning takes the place of the request.
  if (battle.link_id.empty()) {
    return CreateWarningWindow(XeLocalizedString("NO_CONQUEST_HISTORY", text_table::kConquest));
  }
  const std::string own_legion = ctf_.legions.empty() ? "" : ctf_.legions[0].id;
  // The reply does not say which fight was asked for, so the index, the label and the viewer are
  // kept for OnSuccess_BattleData.
  fight_ = fight;
  battle_label_ = battle.link_id;
  // The fight is shown from the side of the player's legion: its lord is the winner if the winner
  // belongs to it, and otherwise the loser.
  viewer_lord_id_ =
      battle.win_lord.legion_id == own_legion ? battle.win_lord.id : battle.lose_lord.id;
  SvNetAPI::Create().report_replaybattle({.link_id = battle.link_id},
                                         Await(&ConquestFortReportWindow::OnSuccess_BattleData));
}

void ConquestFortReportWindow::OnSuccess_BattleData(const MsgReportReplaybattleResponse& reply) {
  const MsgCtfBattle& battle = fort_.fort_battle.battles[fight_];
  const std::string& me = Game().lord().id;
  // The link id stays as the label only for a fight in which the player took part.
  if (me != battle.lose_lord.id && me != battle.win_lord.id) battle_label_ = "REPLAY";
  // Must come before either view opens: both are given only the viewer's id and not the report
  // itself.
  SvPacketAdapter::ConvertPacket(reply.battle_report, Game().InitBattleData(battle_label_));
  if (view_ == View::Replay) {
    state_ = State::Replaying;
    RefreshOwnLists();
    Scenes().PushBattle({.kind = BATTLE_VIEW_REPLAY, .viewer_lord_id = viewer_lord_id_});
    return;
  }
  text_report_ = std::make_unique<BattleTextView>(parent(), z_order() + 1,
                                                  BattleTextOptions{.viewer_id = viewer_lord_id_});
  state_ = State::TextReport;
}
