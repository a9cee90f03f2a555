/*
 * Runs the battlefield window as one view with three pages, chosen by mode_. SendNet asks for a
 * page's data, and the reply's handler clears the old page and draws the new one; the
 * battlefield's is a list whose row kinds and heights are worked out before its rows are built.
 * ProcLogic runs the countdowns and then lets state_ decide whether the page or a sub-window over
 * it gets the input. A countdown that calls for new data sets reload_when_idle_, and the reload
 * waits for the idle state. Drawing and tapping both go by rows_ and row_kinds_.
 */
#include "legion/BattleFieldView.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "Battle/TacticsWindow.h"
#include "Common/Models/GameController.h"
#include "Common/Models/LegionApi.h"
#include "Common/Models/MenuBarPort.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Navigation/SceneLayer.h"
#include "Common/Settings/TimeSpanText.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Emblem.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/SimpleNumber.h"
#include "Common/Widgets/TimeDigits.h"
#include "Common/Widgets/ToolTip.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Common/Windows/RecoveryWindow.h"
#include "Common/Windows/SelectWindow.h"
#include "Fx/ShineEffects.h"
#include "Hero/HeroView.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "World/WorldBossWindow.h"
#include "animation/AniFileResourceManager.h"
#include "animation/CommonAniFiles.h"
#include "animation/SZ_Math.h"
#include "animation/SpriteFunctions.h"
#include "legion/LegionSkillWindow.h"
#include "legion/LegionTargetView.h"
#include "legion/MemberWindow.h"
#include "legion/RaidHistoryWindow.h"
#include "legion/RaidRewardWindow.h"
#include "legion/RewardInfoWindow.h"
#include "messages/Constants.h"
#include "messages/LegionMessages.h"

namespace {

using Bar = BattleFieldBar;

constexpr Frame kWindowFrame{46, 0};

// Of the legion file.
constexpr Frame kBackground{18, 0};
constexpr Point kBackgroundAt{20, 100};  // From the frame's corner.
constexpr Scale kBackgroundStretch{1, 1.088f};
// Of the flag file, on the background.
constexpr int kBattlefieldFlag = 1;
constexpr Point kFlagAt{40, 100};
constexpr Frame kOwnCard{19, 0};
constexpr Frame kEnemyCard{19, 1};
constexpr Frame kVersus{19, 2};
constexpr Frame kStrip{19, 3};
constexpr int kBarPlateRow = 20;  // A plate for each bar, in the order of BattleFieldBar.
constexpr Frame kOverlay{20, 5};
constexpr GaugeFrames kBossHp{.row = 20, .back = 7, .fill = 8};
constexpr GaugeFrames kBossTime{.row = 31, .back = 0, .fill = 1};
constexpr ButtonFrames kInfoButton{23, 0, 1};
// Of the legion's language file.
constexpr Frame kRankDigits{2, 0};
constexpr Frame kConquestShine{4, 3};
constexpr Frame kRankMark{2, 10};
constexpr int kRankStep = 18;  // As the legion card's rank.
// Of the menu file.
constexpr Frame kRankUp{0, 13};
constexpr Frame kRankDown{0, 14};
constexpr Frame kMedal{46, 0};
constexpr Frame kHpIcon{25, 0};
constexpr Frame kHpDigits{27, 0};
constexpr Frame kPadlock{7, 0};
// Of the window file.
constexpr ButtonFrames kSeeMemberButton{50, 0, 1};

// Down the page, from the list's top: the opponent's card, the versus between the cards and the
// strip, and the first bar's row, whose plate is drawn 110 below it; without an opponent, the strip
// and the bars 200 higher.
constexpr int kEnemyCardTop = 220;
constexpr Point kVersusAt{340, 215};
constexpr float kVersusScale = 0.9f;
constexpr int kStripTop = 415;
constexpr int kFirstBarY = 380;
constexpr int kWithoutOpponentRise = 200;
constexpr int kBarPlateDrop = 110;
constexpr int kBarHeight = 162;
constexpr int kBossGaugeWidth = 285;

// Measured from a row's top-left corner. A bar's row begins with its plate.
constexpr Point kBarPlate{4, 0};
constexpr Point kEmblem{70, 100};
constexpr Point kLegionName{140, 14};
constexpr Point kTeam{140, 62};
constexpr Point kRank{150, 112};
constexpr Point kMedalIcon{152, 160};
constexpr Point kMedalCount{172, 148};
constexpr Point kMight{300, 148};
constexpr Point kSeeMember{540, 134};
constexpr Point kInfo{40, 32};
constexpr Point kCaption{524, 13};  // Its middle, over the action's, from its top.
constexpr Point kNeedLevel{410, 8};
constexpr Point kPadlockAt{384, 24};
constexpr Point kAction{518, 96};
constexpr Point kOverlayAt{120, 80};
constexpr Point kOverlayText{290, 92};
constexpr Point kRowTimer{290, 104};
constexpr Point kBossGauge{150, 50};

constexpr TextStyle kName{.size = 31, .color = palette::kOrange, .fit = {300, 44}};
constexpr TextStyle kTeamStyle{.size = 21};
constexpr TextStyle kFigure{.size = 21, .color = palette::kBody};
constexpr TextStyle kCaptionStyle{
    .size = 21, .color = palette::kBody, .align = Align::Center, .fit = {200, 36}};
constexpr TextStyle kStripText{.size = 25,
                               .color = palette::kOrange,
                               .align = Align::Center,
                               .valign = VAlign::Center,
                               .fit = {600, 50}};
constexpr TextStyle kOverlayStyle{.size = 21, .align = Align::Right, .fit = {170, 30}};
constexpr TextStyle kNeedLevelStyle{.size = 21, .color = palette::kRed, .fit = {200, 28}};
constexpr Color kOwnTeam{0, 126, 255};
constexpr Color kRankFell{245, 105, 29};
constexpr Color kRankRose{46, 214, 217};
constexpr Color kArenaWait{255, 60, 60};

// The mode tabs: the first one's middle at a window's tabs' x, closer to the frame's top; each
// caption just inside its tab.
constexpr TabStyle kModeTabs{.first = {118, 60}, .pitch = 160, .caption_fit = {}};

// The pages, in the order of BattleFieldView::Mode.
constexpr const char* kTabCaptions[] = {"LEGION_TAB_1", "LEGION_TAB_2", "LEGION_TAB_3"};
constexpr TriggerOBJId::Enum kTabTutorialIds[] = {TriggerOBJId::LEGION_ARENA_TAB,
                                                  TriggerOBJId::LEGION_RAID_TAB,
                                                  TriggerOBJId::LEGION_RANKING_TAB};
// Both tables are indexed by Mode, and the constructor clamps to the length of the first, so a new
// page needs an entry in each at the same place.
static_assert(std::size(kTabCaptions) == std::size(kTabTutorialIds));

bool IsPhase(const MsgLegionIndexResponse& index, const std::string& phase) {
  return index.ctf_phase == phase;
}

}  // namespace

// Decides which bars show and in what order. With an opponent, all switches on and no boss, that
// is LegionBattle, ArenaSeason, Conquest, ArenaMatch, WorldBoss; with a boss there or its reward
// waiting, WorldBoss moves to the front. An opponent without members counts as none, which also
// takes away LegionBattle and Conquest.
BattleFieldRows BattleFieldLayout(const MsgSetting& setting, const MsgAlert& alert,
                                  const MsgLegion& opponent) {
  const MsgEventSwitch& on = setting.event_switch;
  BattleFieldRows rows{.opponent = opponent.member_count != 0};
  const bool boss_now =
      on.enable_world_boss && (alert.has_world_boss || alert.has_world_boss_reward);
  if (boss_now) rows.bars.push_back(Bar::WorldBoss);
  if (rows.opponent) rows.bars.push_back(Bar::LegionBattle);
  if (on.enable_arena) rows.bars.push_back(Bar::ArenaSeason);
  if (rows.opponent && on.enable_ctf_content) rows.bars.push_back(Bar::Conquest);
  if (on.enable_champs) rows.bars.push_back(Bar::ArenaMatch);
  // The opposite of the first test, so the boss's bar comes in once at most. _RowOf and the row
  // countdowns, which go by bar, rely on that.
  if (on.enable_world_boss && !boss_now) rows.bars.push_back(Bar::WorldBoss);
  return rows;
}

// Gives the filled part of a gauge, cut down to a whole number. With hp 300 of 1200 and full 285
// it is 71.25, so 71. Without a maximum the hp counts as its own, so any hp above 0 fills the
// gauge. The product is taken in double, where a large hp does not overflow, and hp below 0 or
// over the maximum is clamped to an end.
int GaugeWidth(std::int64_t hp, std::int64_t hp_max, int full) {
  const std::int64_t max = hp_max != 0 ? hp_max : hp;
  if (max <= 0) return 0;  // Nothing left of nothing is an empty gauge.
  return static_cast<int>(std::clamp<double>(hp * double(full) / double(max), 0, full));
}

// The mode comes in as a plain int and is clamped before the cast, so -1 becomes 0 and 9 becomes
// 2, the last page.
BattleFieldView::BattleFieldView(engine::Node* parent, int mode, int z)
    : mode_(static_cast<Mode>(std::clamp<int>(mode, 0, std::ssize(kTabCaptions) - 1))) {
  Init(parent, kWindowFrame, z, {.outside_taps = false});
  SetExitTutorialId(TriggerOBJId::MAINMENU_LEGION_WIN_CLOSE_BTN);
  first_raid_load_ = mode_ == Mode::Raid;
  AniFileResourceManager& files = *AniFileResourceManager::Get();
  rank_file_ = files.GetAnifileData("Common/rank");
  flag_file_ = files.GetAnifileData("Common/flag");
  gauge_file_ = files.GetAnifileData("Common/raid_gage");
  // Last, as the reply's handlers draw from the files loaded above.
  SendNet();
}

// The pages start their own music, so the scene gets its own back when the view goes. The cast
// gives null when the scene layer is missing or of another type, and then nothing is started.
BattleFieldView::~BattleFieldView() {
  if (auto* scene = dynamic_cast<SceneLayer*>(Game().views.scene_layer)) scene->PlayBGM();
}

// --- Loading a mode ---

void BattleFieldView::SendNet() {
  // Left set, this would make _PollIdle send the same request again on its next call. A tab change
  // drops a pending reload too, since it loads afresh anyway.
  reload_when_idle_ = false;
  switch (mode_) {
    case Mode::Battlefield:
      return SvNetAPI::Create().legion_index(Await(&BattleFieldView::OnSuccess_SendInfo, kLoading));
    case Mode::Raid:
      return SvNetAPI::Create().legion_raidinfo(
          Await(&BattleFieldView::OnSuccess_RaidInfo, kLoading));
    case Mode::Rankings: return SendNet_Ranking();
  }
}

void BattleFieldView::OnSuccess_SendInfo(const MsgLegionIndexResponse& reply) {
  ClearPage();
  index_ = reply;
  SvPacketAdapter::ConvertPacket(index_);
  // Allows one reload again: ProcTimer sets this when the conquest countdown ends, and a new reply
  // may bring a new countdown.
  conquest_reloaded_ = false;
  // All five are dropped first, because each is made again only if the reply has a time for it;
  // otherwise a countdown from the last reply would run on.
  conquest_timer_.reset();
  boss_timer_.reset();
  boss_cool_timer_.reset();
  arena_timer_.reset();
  arena_reset_timer_.reset();
  if (index_.ctf_starts_in != 0) conquest_timer_.emplace(index_.ctf_starts_in);
  if (index_.world_boss_expires_in > 0) boss_timer_.emplace(index_.world_boss_expires_in);
  if (index_.world_boss_cool_time >= 1) boss_cool_timer_.emplace(index_.world_boss_cool_time);
  // The wait counts only while fights are left; with 0 left no countdown is made, and the arena's
  // bar shows no overlay.
  if (index_.arena_fight_available_in != 0 && index_.arena_fight_count_left != 0) {
    arena_timer_.emplace(index_.arena_fight_available_in);
  }
  if (index_.arena_resets_in != 0) arena_reset_timer_.emplace(index_.arena_resets_in);
  // Comes after the timers, since the bars look at which of them exist to choose their overlays,
  // gauges and texts.
  InitView();
  OpenWindow();
}

// --- The picture ---

void BattleFieldView::ClearPage() {
  // The row countdowns and the boss's time bar were made in the list's content, so they go before
  // the list does.
  row_timers_.Clear();
  boss_bar_.reset();
  // The raid's countdown goes with its page: its end reloads the raid, not another page.
  raid_timer_.reset();
  raid_bar_.reset();
  ranking_tabs_.Clear();
  reward_button_.reset();
  toggle_button_.reset();
  prev_.reset();
  next_.reset();
  list_.reset();
  tabs_.Clear();
  sprites().Clear();
  labels().Clear();
}

void BattleFieldView::InitView() {
  CreateTabInfo();
  // Any mode but the battlefield draws the raid here; the rankings do not pass through this method
  // but through OnSuccess_Ranking.
  mode_ == Mode::Battlefield ? CreateViewLegionInfo() : CreateViewRaid();
  PlayMusic(BGM_TYPE::BattleField);
}

void BattleFieldView::CreateTabInfo() {
  tabs_.Reset(content(), frame_top(), static_cast<int>(mode_), kModeTabs);
  // Tabs are added in the order of Mode, which lets _OnTabClicked take the polled index straight
  // back as a mode.
  for (int index = 0; index < std::ssize(kTabCaptions); ++index) {
    tabs_.Add(XeLocalizedString(kTabCaptions[index])).SetTutorialId(kTabTutorialIds[index]);
  }
  // Reported whenever a page is drawn, so opening the view on a page counts like tapping its tab.
  ReportTriggerClick(kTabTutorialIds[static_cast<int>(mode_)]);
}

// The page's picture, with a flag of the page's own in its corner.
void BattleFieldView::CreateLegionBg(int flag) {
  const AniSprite& background =
      sprites().AddSprite(content(), GetAniFile(AniFile::LegionCommon), kBackground,
                          InFrame(kBackgroundAt), {.scale = kBackgroundStretch});
  SpriteAddSprite(background.GetSprite(), flag_file_.get(), {0, flag}, kFlagAt);
}

// Works out the rows before the list is made: the own card, the enemy's card if there is an
// opponent, the strip, then the bars. row_kinds_ and heights must grow in step, one entry each per
// row, and the bars must stay last, as _RowOf, _CreateRow and ProcBtnLegion count them from the
// end.
void BattleFieldView::CreateViewLegionInfo() {
  const Rect area = ListArea(100, 54);
  CreateLegionBg(kBattlefieldFlag);
  rows_ = BattleFieldLayout(Game().setting(), Game().lord().alert, index_.legion_pair.opp_legion);
  const int rise = rows_.opponent ? 0 : kWithoutOpponentRise;
  const int strip_top = kStripTop - rise;
  row_kinds_ = {RowKind::OwnCard};
  // The heights are the gaps between the tops. With an opponent they are 220, 415 - 220 = 195 and
  // 380 + 110 - 415 = 75, so the first bar starts at 490. Without one the strip's top is 215, so
  // the card takes 215 and the strip again 75, and the bars start at 290.
  std::vector<int> heights{rows_.opponent ? kEnemyCardTop : strip_top};
  if (rows_.opponent) {
    row_kinds_.push_back(RowKind::EnemyCard);
    heights.push_back(strip_top - kEnemyCardTop);
  }
  row_kinds_.push_back(RowKind::Strip);
  heights.push_back(kFirstBarY - rise + kBarPlateDrop - strip_top);
  for (std::size_t bar = 0; bar < rows_.bars.size(); ++bar) {
    row_kinds_.push_back(RowKind::Bar);
    heights.push_back(kBarHeight);
  }
  list_ = std::make_unique<ScrollList>(content(), area, kBarHeight);
  list_->SetRows(std::move(heights), [this](const ScrollList::Row& row) { _CreateRow(row); });
}

// Turns a bar into its place in the list, or -1 if the layout left it out. With 3 rows above 4
// bars, the third bar is at 7 - 4 + 2 = 5; without an opponent only 2 rows stand above the bars.
int BattleFieldView::_RowOf(Bar bar) const {
  const auto found = std::ranges::find(rows_.bars, bar);
  if (found == rows_.bars.end()) return -1;
  return static_cast<int>(row_kinds_.size() - rows_.bars.size() + (found - rows_.bars.begin()));
}

void BattleFieldView::_CreateRow(const ScrollList::Row& row) {
  if (row.index >= std::ssize(row_kinds_)) return;
  switch (row_kinds_[row.index]) {
    case RowKind::OwnCard: return CreateLegionCard(row, true);
    case RowKind::EnemyCard: return CreateLegionCard(row, false);
    case RowKind::Strip: return CreateStrip(row);
    case RowKind::Bar: {
      const int first_bar = static_cast<int>(row_kinds_.size() - rows_.bars.size());
      return CreateBar(row, rows_.bars[row.index - first_bar]);
    }
  }
}

void BattleFieldView::CreateLegionCard(const ScrollList::Row& row, bool own) {
  // A card has two sources: name, emblem and rank come from the summary in Game().legion, medals
  // and might from the last reply. Without a summary the card is still drawn, from a default
  // LegionApi.
  const auto& summary = own ? Game().legion.own : Game().legion.opponent;
  const MsgLegion& legion = own ? index_.legion_pair.legion : index_.legion_pair.opp_legion;
  AniFileData* file = GetAniFile(AniFile::LegionCommon);
  engine::Sprite* card = row.AddFrame(file, own ? kOwnCard : kEnemyCard);
  // Between the two cards, over the edge of this one.
  if (!own) {
    // The versus belongs to the enemy's row, so it shows only with an opponent. Its y there is 215
    // - 220 = -5, which lets it reach up over the own card.
    row.AddFrame(file, kVersus, {kVersusAt.x, kVersusAt.y - kEnemyCardTop})->SetScale(kVersusScale);
  }
  const LegionApi shown = summary ? *summary : LegionApi{};
  CreateEmblem(card,
               {.background = shown.emblem_frame,
                .pattern = shown.emblem_background,
                .symbol = shown.emblem_mark},
               kEmblem);
  SpriteAddSvLabeTTF(card, shown.name, kLegionName, kName);
  const std::string team =
      XeLocalizedString(own ? "MY_TEAM" : "ENEMY_TEAM") + " " + XeLocalizedString("LEGION");
  SpriteAddText(card, team, kTeam, kTeamStyle.Colored(own ? kOwnTeam : palette::kRed));

  AniFileData* language = GetAniFile(AniFile::LegionLanguage);
  // The call returns how many digits it drew, which places what follows: rank 12 takes 2 digits,
  // so the mark stands at 150 + 36 = 186.
  const int digits =
      SprSimpleDrawNum(shown.rank, card, language, kRank, {.zero = kRankDigits, .step = kRankStep});
  Point after{kRank.x + kRankStep * digits, kRank.y};
  SpriteAddSprite(card, language, kRankMark, after);
  // Without a change there are no brackets at all. A fall of 3 shows as the opening bracket, the
  // down arrow, then 3 with the closing one; arrow and colour carry the sign, so the number is
  // printed without it.
  if (shown.rank_delta != 0) {
    // "(", the arrow, then the change and ")", so that the arrow stands in the gap.
    const bool fell = shown.rank_delta < 0;
    const TextStyle style = kFigure.Colored(fell ? kRankFell : kRankRose);
    const Point text_at{after.x + 36, kRank.y - 12};
    const int open = SpriteAddText(card, "(", text_at, style);
    SpriteAddSprite(card, GetAniFile(AniFile::MenuCommon), fell ? kRankDown : kRankUp,
                    {text_at.x + open + 14, kRank.y});
    SpriteAddText(card, StringFormat("%d)", std::abs(std::int64_t{shown.rank_delta})),
                  {text_at.x + open + 28, text_at.y}, style);
  }

  SpriteAddSprite(card, GetAniFile(AniFile::MenuCommon), kMedal, kMedalIcon, {.scale = 0.8f});
  SpriteAddText(card, SZ_NumberChangeCommain(legion.medal_count), kMedalCount, kFigure);
  SpriteAddText(card,
                XeLocalizedString("FAMILY_INFO_NAME3") + " " + SZ_NumberChangeCommain(legion.might),
                kMight, kFigure);
  // Has no action number of its own: ProcBtnLegion opens the members for whatever click the list
  // reports on a card.
  row.AddButton(window_file(), kSeeMemberButton, kSeeMember)
      .SetText(XeLocalizedString("SEE_MEMBER"), {.size = 21});
  if (own) RegisterTriggerObject(card, TriggerOBJId::LEGION_ARENA_FRIENDLYMEM_BTN);
}

void BattleFieldView::CreateStrip(const ScrollList::Row& row) {
  engine::Sprite* strip = row.AddFrame(GetAniFile(AniFile::LegionCommon), kStrip);
  SpriteAddSvLabeTTF(strip, XeLocalizedString("BATTLEFIELD_TARGET"), {330, 30}, kStripText);
}

void BattleFieldView::CreateBar(const ScrollList::Row& row, Bar bar) {
  row.AddFrame(GetAniFile(AniFile::LegionCommon), {kBarPlateRow, static_cast<int>(bar)}, kBarPlate);
  // Action 1 marks the info button. The bar's main button is added without a number, and
  // ProcBtnLegion takes any action but 1 for it.
  row.AddButton(GetAniFile(AniFile::LegionCommon), kInfoButton, kInfo, /*action=*/1);
  switch (bar) {
    case Bar::LegionBattle: return CreateBarPVP(row);
    case Bar::Conquest: return CreateBarConquest(row);
    case Bar::WorldBoss: return CreateBarWorldBoss(row);
    case Bar::ArenaSeason: return CreateBarArenaS(row);
    case Bar::ArenaMatch: return CreateBarChamps(row);
  }
}

void BattleFieldView::_CreateOverlay(const ScrollList::Row& row, std::string_view text,
                                     Color color) {
  row.AddFrame(GetAniFile(AniFile::LegionCommon), kOverlay, kOverlayAt);
  if (!text.empty())
    SpriteAddSvLabeTTF(row.sprite, text, kOverlayText, kOverlayStyle.Colored(color));
}

// Shows a countdown on a row. The source, kept by the view, goes on deciding when the time is up;
// the row gets a timer of its own that starts from the same remaining time, or from 0 if that is
// negative. It is made in the list's content and not on the row's sprite, so when a row is built
// again the old one must be deleted first, under the bar's number.
void BattleFieldView::_CreateRowTimer(const ScrollList::Row& row, Bar bar, const Timer& source) {
  auto timer = std::make_unique<Timer>(row.list.content(), StandardTimeDigits(),
                                       std::max(source.GetTime(), 0), row.ContentPoint(kRowTimer),
                                       TimerOptions{.coords = Coords::Engine});
  row_timers_.DelTimer(static_cast<int>(bar));
  row_timers_.AddTimer(std::move(timer), static_cast<int>(bar));
}

void BattleFieldView::_DisableAction(CommonBtnText& button) {
  button.SetUnVisibleSprite(window_frames::kDisabledMediumButton,
                            {.size = 25, .color = palette::kBlack});
  button.SetVisible(false);
}

void BattleFieldView::CreateBarPVP(const ScrollList::Row& row) {
  const MsgLord& lord = Game().lord();
  SpriteAddSvLabeTTF(
      row.sprite,
      StringFormat(XeLocalizedString("BATTLE_RET"), lord.pvp_win_count, lord.pvp_lose_count),
      kCaption, kCaptionStyle);
  row.AddButton(window_file(), window_frames::kMediumButton, kAction)
      .SetText(XeLocalizedString("ENTRY_IN"), {.size = 25});
}

void BattleFieldView::CreateBarConquest(const ScrollList::Row& row) {
  const auto& constants = g_api_constants;
  const bool not_available = IsPhase(index_, constants.CTF_PHASE_NOT_AVAILABLE);
  const bool battle = IsPhase(index_, constants.CTF_PHASE_BATTLE);
  SpriteAddSvLabeTTF(
      row.sprite,
      StringFormat(XeLocalizedString("BATTLE_RET"), index_.ctf_win_count, index_.ctf_lose_count),
      kCaption, kCaptionStyle);
  if (battle) {
    EffectShineRepeatCreate(
        row.AddFrame(GetAniFile(AniFile::LegionLanguage), kConquestShine, kBarPlate));
  }
  _CreateConquestButton(row, battle, not_available);
  _CreateConquestPhase(row, battle, not_available);
}

// The button: first match wins.
void BattleFieldView::_CreateConquestButton(const ScrollList::Row& row, bool battle,
                                            bool not_available) {
  const auto& constants = g_api_constants;
  std::string caption;
  std::string_view table = text_table::kConquest;
  // A result or a waiting reward comes before the phase, so it is offered even when the conquest
  // is not available. Standby gives SET_CONFIRM and any other available phase ENTRY_IN. What is
  // left, not available and no reward, gets no button.
  if (IsPhase(index_, constants.CTF_PHASE_RESULT) || index_.has_ctf_reward) {
    caption = "RESULT_CONFIRM";
  } else if (IsPhase(index_, constants.CTF_PHASE_STANDBY)) {
    caption = "SET_CONFIRM";
  } else if (!not_available) {
    caption = "ENTRY_IN";
    table = text_table::kGeneral;
  }
  if (caption.empty()) return;
  CommonBtnText& button = row.AddButton(window_file(), window_frames::kMediumButton, kAction);
  button.SetText(XeLocalizedString(caption, table), {.size = 25});
  // Caption and lock are decided apart: in battle the button is locked whatever it says, while in
  // the waiting phase a pending reward keeps it open.
  const bool waiting = IsPhase(index_, constants.CTF_PHASE_WAITING) && !index_.has_ctf_reward;
  if (battle || waiting) _DisableAction(button);
}

// The phase and what lies under it.
void BattleFieldView::_CreateConquestPhase(const ScrollList::Row& row, bool battle,
                                           bool not_available) {
  const auto& constants = g_api_constants;
  std::string phase_text;
  // Kept by the phases without a branch of their own, waiting and result among them, which share
  // the text CONQUEST_NEXT.
  Color color = palette::kPurple;
  if (IsPhase(index_, constants.CTF_PHASE_SETUP)) {
    phase_text = "CONQUEST_SET";
    color = palette::kGreen;
  } else if (IsPhase(index_, constants.CTF_PHASE_STANDBY)) {
    phase_text = "CONQUEST_STANDBY";
    color = palette::kAmber;
  } else if (battle) {
    phase_text = "CONQUEST_BATTLE";
    color = palette::kRed;
  } else if (!not_available) {
    phase_text = "CONQUEST_NEXT";
  }
  if (not_available) {
    return _CreateOverlay(
        row,
        StringFormat(XeLocalizedString("CONQUEST_NOT_TEXT", text_table::kConquest),
                     Game().setting().ctf_need_ranking),
        palette::kRed);
  }
  _CreateOverlay(row, XeLocalizedString(phase_text, text_table::kConquest), color);
  // ProcTimer drops the timer when it ends, so a row built after that, or from a reply without a
  // time, shows the stand-by text in the same spot.
  if (conquest_timer_) {
    _CreateRowTimer(row, Bar::Conquest, *conquest_timer_);
  } else {
    SpriteAddText(row.sprite, XeLocalizedString("STAND_BY"), kRowTimer, kFigure.Colored(color));
  }
}

void BattleFieldView::CreateBarWorldBoss(const ScrollList::Row& row) {
  const MsgAlert& alert = Game().lord().alert;
  if (!alert.has_world_boss_reward && alert.has_world_boss && boss_timer_) {
    auto bar = std::make_unique<TimeBar>(row.list.content(), GetAniFile(AniFile::LegionCommon),
                                         kBossTime, row.ContentPoint({300, 24}),
                                         GaugeOptions{.coords = Coords::Engine});
    bar->SetTimePos(StandardTimeDigits(),
                    {.total = index_.world_boss_life_time, .remaining = boss_timer_->GetTime()},
                    {-120, -5});
    // Held by the view and not by the row: ProcTimer takes it away when boss_timer_ ends, and
    // building the row again replaces it.
    boss_bar_ = std::move(bar);
  }
  if (alert.has_world_boss && index_.world_boss_hp != 0) {
    AniFileData* file = GetAniFile(AniFile::LegionCommon);
    row.AddFrame(file, {kBossHp.row, kBossHp.back}, kBossGauge);
    engine::Sprite* fill = row.AddFrame(file, {kBossHp.row, kBossHp.fill}, kBossGauge);
    // The fill is placed whole and then narrowed by its scale. At hp 300 of 1200 GaugeWidth gives
    // 71, and 71 / 285 is a scale of about 0.25.
    const int width = GaugeWidth(index_.world_boss_hp, index_.world_boss_hp_max, kBossGaugeWidth);
    fill->SetScaleX(static_cast<float>(width) / kBossGaugeWidth);
    row.AddFrame(GetAniFile(AniFile::MenuCommon), kHpIcon, {kBossGauge.x + 14, kBossGauge.y + 44});
    SprSimpleDrawNum(index_.world_boss_hp, row.sprite, GetAniFile(AniFile::MenuCommon),
                     {kBossGauge.x + 44, kBossGauge.y + 32}, {.zero = kHpDigits, .step = 16});
  }
  // The time between bosses: while a cool time runs the overlay counts it down, and without one it
  // only says to stand by.
  if (!alert.has_world_boss && index_.world_boss_expires_in <= 0) {
    if (!boss_cool_timer_) {
      _CreateOverlay(row, XeLocalizedString("STAND_BY_WORLDBOSS", text_table::kWorldBoss),
                     palette::kGreen);
    } else {
      _CreateOverlay(row, XeLocalizedString("NEXT_WORLBOSS", text_table::kWorldBoss),
                     palette::kPurple);
      _CreateRowTimer(row, Bar::WorldBoss, *boss_cool_timer_);
    }
  }
  CommonBtnText& button = row.AddButton(window_file(), window_frames::kMediumButton, kAction);
  button.SetText(XeLocalizedString(alert.has_world_boss_reward ? "REWARD" : "ENTRY_IN"),
                 {.size = 25});
  // Without a reward the button keeps a disabled look under it, and stays enabled.
  if (!alert.has_world_boss_reward) {
    button.SetUnVisibleSprite(window_frames::kDisabledMediumButton,
                              {.size = 25, .color = palette::kBlack});
  }
}

void BattleFieldView::CreateBarArenaS(const ScrollList::Row& row) {
  CommonBtnText& button = row.AddButton(window_file(), window_frames::kMediumButton, kAction);
  button.SetText(XeLocalizedString("ENTRY_IN"), {.size = 25});
  const int limit = Game().setting().arena_level_limit;
  if (Game().lord().level < limit) {
    _DisableAction(button);
    row.AddFrame(GetAniFile(AniFile::MenuCommon), kPadlock, kPadlockAt);
    SpriteAddSvLabeTTF(row.sprite, StringFormat(XeLocalizedString("LORD_NEED_LV"), limit),
                       kNeedLevel, kNeedLevelStyle);
  }
  // Independent of the level: a cooldown puts its overlay on a locked bar too, and it leaves the
  // button as it is.
  if (arena_timer_) {
    _CreateOverlay(row, XeLocalizedString("NEXT_COOLTIME", text_table::kArena), kArenaWait);
    _CreateRowTimer(row, Bar::ArenaSeason, *arena_timer_);
  }
}

void BattleFieldView::CreateBarChamps(const ScrollList::Row& row) {
  // The text takes the fights played first and the wins second: 7 wins and 3 losses give 10 and 7.
  const int played = index_.champs_win_count + index_.champs_lose_count;
  SpriteAddSvLabeTTF(
      row.sprite,
      XeLocalizedString("MY_WAR_RECORD") + " : " +
          StringFormat(XeLocalizedString("WAR_RECORD_TEXT"), played, index_.champs_win_count),
      kCaption, kCaptionStyle.Sized(25));
  CommonBtnText& button = row.AddButton(window_file(), window_frames::kMediumButton, kAction);
  button.SetText(XeLocalizedString("ENTRY_IN"), {.size = 25});
  const int limit = Game().setting().champs_level_limit;
  if (Game().lord().level < limit) {
    _DisableAction(button);
    SpriteAddSvLabeTTF(row.sprite, StringFormat(XeLocalizedString("LORD_NEED_LV"), limit),
                       kNeedLevel + Point(0, 40), kNeedLevelStyle);
  }
}

// --- Input ---

int BattleFieldView::ProcLogic() {
  // Timers run first and in any state, so a countdown goes on under a sub-window. During a
  // transition the input below is skipped, and the result tells the caller whether the view has
  // closed.
  ProcTimer();
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle:
      // The comma runs CheckAlert and then returns 0. As long as first_raid_load_ is set, which
      // happens when the view is opened on the raid, no tab, exit or row is polled.
      if (first_raid_load_) return CheckAlert(), 0;
      _PollIdle();
      break;
    case State::Question: _PollQuestion(); break;
    case State::Tactics:
      if (PollDialog(tactics_)) _Resume();
      break;
    case State::RaidReward: ProcWindowReward(); break;
    case State::RaidHistory:
      if (PollDialog(history_)) _Resume();
      break;
    case State::Recovery:
      if (PollDialog(recovery_)) _Resume();
      break;
    case State::RewardPlans:
      if (PollDialog(rewards_info_)) _Resume();
      break;
    case State::LordHeroes:
      if (PollDialog(lord_heroes_)) _Resume();
      break;
    case State::Tooltip:
      if (PollDialog(tooltip_)) _Resume();
      break;
    case State::Members:
      if (PollDialog(members_)) _Resume();
      break;
    case State::Targets:
      if (PollDialog(targets_)) _Resume();
      break;
    case State::WorldBoss:
      // Unlike the plain cases above, this one needs the closed window itself, whose answers
      // decide what comes next.
      if (const auto window = PollDialog(world_boss_)) _OnWorldBossClosed(*window);
      break;
    case State::LegionSkills:
      if (PollDialog(skills_)) _Resume();
      break;
    case State::ArenaPushed:
      // The arena was pushed over this scene, so its end is noticed by this scene running again.
      if (Scenes().IsRunningScene()) _OnArenaBack();
      break;
    // The scene is on its way out; nothing is polled, so a second tap cannot start another change.
    case State::SceneChanging: break;
  }
  return 0;
}

void BattleFieldView::_SetState(State state) {
  state_ = state;
  // The list takes touches only in the idle state, so it does not scroll under a sub-window. It is
  // null until a reply has been drawn.
  if (list_) list_->SetTouchEnabled(state == State::Idle);
}

void BattleFieldView::_Resume() { _SetState(State::Idle); }

void BattleFieldView::_PollIdle() {
  // A countdown that ended while a sub-window stood over the hub reloads it only now.
  if (reload_when_idle_) return SendNet();
  if (const auto tab = tabs_.Poll()) return _OnTabClicked(static_cast<Mode>(*tab));
  if (TouchExit()) return;
  if (mode_ == Mode::Rankings) return ProcRanking();
  if (!list_) return;
  const auto click = list_->Poll();
  if (!click) return;
  mode_ == Mode::Battlefield ? ProcBtnLegion(*click) : ProcBtnRaid(*click);
}

void BattleFieldView::_OnTabClicked(Mode mode) {
  // SendNet picks the request by mode_, so it is set first. The old page stays up until the
  // reply's handler clears it.
  mode_ = mode;
  SendNet();
}

void BattleFieldView::ProcBtnLegion(const ScrollList::Click& click) {
  const RowKind kind = row_kinds_[click.row];
  if (kind == RowKind::OwnCard || kind == RowKind::EnemyCard) {
    const bool own = kind == RowKind::OwnCard;
    if (own) ReportTriggerClick(TriggerOBJId::LEGION_ARENA_FRIENDLYMEM_BTN);
    members_ = std::make_unique<MemberWindow>(
        parent(), GetAniFile(AniFile::LegionCommon),
        own ? index_.legion_pair.legion : index_.legion_pair.opp_legion, own, z_order() + 1);
    return _SetState(State::Members);
  }
  if (kind != RowKind::Bar) return;
  const int first_bar = static_cast<int>(row_kinds_.size() - rows_.bars.size());
  const Bar bar = rows_.bars[click.row - first_bar];
  click.action == 1 ? _OpenTooltip(bar) : _OnBarAction(bar);
}

void BattleFieldView::_OpenTooltip(Bar bar) {
  using Kind = ToolTip::Kind;
  // In the order of BattleFieldBar, whose value is the index; a bar added there needs its kind at
  // the same place.
  const Kind kinds[] = {Kind::WorldBoss, Kind::LegionBattle, Kind::Large2, Kind::Conquest,
                        Kind::ArenaLeague};
  tooltip_ = std::make_unique<ToolTip>(kinds[static_cast<int>(bar)], parent(), z_order() + 1,
                                       window_file());
  if (bar == Bar::ArenaSeason) {
    tooltip_->SetDescCenter(StringFormat(XeLocalizedString("LEGION_ARENA_INFO", text_table::kArena),
                                         Game().setting().arena_max_refresh_rune),
                            120);
    // The reset is told only when the last reply named one.
    std::string reset = XeLocalizedString("LEGION_ARENA_INFO_TIME", text_table::kArena);
    if (arena_reset_timer_) {
      reset +=
          " " + SARVOTH::MathUtil::retDHMS2_inTime2(std::max(arena_reset_timer_->GetTime(), 0));
    }
    tooltip_->SetDesc(reset, {360, 560}, palette::kGold, Align::Center, {530, 60});
  }
  _SetState(State::Tooltip);
}

void BattleFieldView::_OnBarAction(Bar bar) {
  switch (bar) {
    case Bar::LegionBattle:
      targets_ = std::make_unique<LegionTargetView>(parent(), GetAniFile(AniFile::LegionCommon),
                                                    Game().legion.pair, z_order() + 1);
      return _SetState(State::Targets);
    case Bar::Conquest:
      _SetState(State::SceneChanging);
      return Scenes().SceneChange(SCENE_CONQUEST);
    case Bar::WorldBoss:
      world_boss_ = std::make_unique<WorldBossWindow>(parent(), z_order() + 1);
      return _SetState(State::WorldBoss);
    case Bar::ArenaSeason:
      _SetState(State::ArenaPushed);
      // The callback may come after the view is gone, so it holds a token of the view's lifetime
      // and writes only while that is live. It merely stores the wait; _OnArenaBack applies it
      // once the scene is running again.
      return Scenes().PushArena([this, alive = lifetime()](int fight_wait) {
        if (!alive.expired()) arena_wait_ = fight_wait;
      });
    case Bar::ArenaMatch:
      _SetState(State::SceneChanging);
      return Scenes().SceneChange(SCENE_CHAMPS);
  }
}

void BattleFieldView::_OnWorldBossClosed(const WorldBossWindow& window) {
  if (window.opens_legion_skills()) {
    skills_ =
        std::make_unique<LegionSkillWindow>(parent(), index_.legion_pair.legion, z_order() + 1);
    return _SetState(State::LegionSkills);
  }
  if (window.rewards_received()) {
    if (MenuBarPort* bar = Game().views.menu_bar) bar->CreateRaidAndBackBtn();
  }
  _Resume();
}

void BattleFieldView::_OnArenaBack() {
  // Deleted by hand, because the rebuilt row replaces this countdown only if arena_timer_ is set;
  // without a new wait the old one would stay on the bar.
  row_timers_.DelTimer(static_cast<int>(Bar::ArenaSeason));
  arena_timer_.reset();
  // Takes the wait and leaves 0 behind, so a later return that reports nothing is not given this
  // one again. With 0 the bar comes back without a cooldown.
  if (const int wait = std::exchange(arena_wait_, 0); wait != 0) {
    index_.arena_fight_available_in = wait;
    arena_timer_.emplace(wait);
  }
  // Last, since CreateBarArenaS reads arena_timer_ to decide on the overlay. The row is -1 when
  // the layout has no arena bar.
  if (const int row = _RowOf(Bar::ArenaSeason); row >= 0) list_->RebuildRow(row);
  _Resume();
}

void BattleFieldView::ProcTimer() {
  // Tells of an end once: the timer is dropped as it ends, and a missing one counts as not ended.
  const auto ended = [](std::optional<Timer>& timer) {
    if (!timer || !timer->Proc()) return false;
    timer.reset();
    return true;
  };
  row_timers_.ProcTimer();
  if (ended(raid_timer_)) {
    if (raid_bar_) raid_bar_->Stop();
    reload_when_idle_ = true;
  }
  // ended stands first in the chain, so the countdown is run on the other pages as well; only
  // after it ends is it asked whether a reload is due. In the result phase, or when a reload has
  // been asked for already, the end is passed over.
  if (ended(conquest_timer_) && mode_ == Mode::Battlefield &&
      !IsPhase(index_, g_api_constants.CTF_PHASE_RESULT) && !conquest_reloaded_) {
    conquest_reloaded_ = true;
    reload_when_idle_ = true;
  }
  if (ended(boss_timer_)) boss_bar_.reset();
  if (ended(boss_cool_timer_)) row_timers_.DelTimer(static_cast<int>(Bar::WorldBoss));
  if (ended(arena_timer_)) {
    row_timers_.DelTimer(static_cast<int>(Bar::ArenaSeason));
    if (const int row = _RowOf(Bar::ArenaSeason); row >= 0 && list_) list_->RebuildRow(row);
  }
  // Stopped but kept, unlike the timers above, so the arena's tooltip can still show the reset,
  // then at 0.
  if (arena_reset_timer_ && arena_reset_timer_->Proc()) arena_reset_timer_->Stop();
}
