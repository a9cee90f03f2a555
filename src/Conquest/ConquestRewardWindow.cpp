/*
 * Presents the outcome of a conquest in three tabs and, in a live window, claims the rewards from
 * the server. Choosing a tab tears down the head and the list and builds them anew from the same
 * battle record. Each list is a single tall row whose sheet is drawn by a callback, with a running
 * y that sets where the next part goes. Polling is a state machine: an open help, report or bonus
 * dialog takes over until it closes, and closing the bonus closes the window too.
 */
#include "Conquest/ConquestRewardWindow.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Widgets/Emblem.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/PercentBar.h"
#include "Common/Widgets/RewardIcons.h"
#include "Common/Widgets/ToolTip.h"
#include "Common/Windows/BonusWindow.h"
#include "Conquest/ConquestFortReportWindow.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/CommonAniFiles.h"
#include "animation/SZ_Math.h"
#include "animation/SpriteFunctions.h"
#include "messages/Constants.h"
#include "messages/LegionMessages.h"

namespace {

constexpr Frame kWindowFrame{70, 0};
constexpr Frame kRewardBlock{70, 4};
constexpr Frame kRewardPicture{35, 2};
constexpr Frame kDamageBar{74, 0};
constexpr ButtonFrames kHelpButton{32, 0, 1};
// Of the menu file.
constexpr int kOutcomeRow = 49;  // Frame 0 won, 1 lost.
constexpr Frame kTroops{33, 3};
// Of the legion file.
constexpr Frame kAllyFlag{32, 1};
constexpr Frame kEnemyFlag{32, 2};
constexpr Frame kOwnPartyMark{32, 3};
constexpr Frame kFortPlate{32, 5};
constexpr GaugeFrames kUnitGauge{.row = 31, .back = 6, .fill = 7};
constexpr int kEmptyUnitGauge = 5;
constexpr int kOwnTeamPanel = 34;
constexpr int kOtherTeamPanel = 35;

// x is the canvas's, y measured from the frame's top.
constexpr Point kOutcome{360, 150};
constexpr int kTabsDrop = 239;  // The tabs stand 378 below the frame's top.
constexpr int kListTop = 420;
constexpr int kListBottom = 130;

struct HeadSide {
  LegionBanner banner;
  Point count;
};
// Index 0 is the player's legion on the left and 1 the opponent on the right, as in ctf_.legions.
// The drawing loops run over exactly two sides, which the static_assert guards.
constexpr HeadSide kRewardHead[] = {
    {{.emblem = {300, 222}, .name = {160, 212}, .name_size = 26, .scale = 0.7f}, {290, 270}},
    {{.emblem = {420, 222}, .name = {560, 212}, .name_size = 26, .scale = 0.7f}, {410, 270}},
};
static_assert(std::size(kRewardHead) == 2);
constexpr HeadSide kOtherHead[] = {
    {{.emblem = {215, 212}, .name = {215, 248}, .name_size = 23, .scale = 0.7f}, {300, 180}},
    {{.emblem = {510, 212}, .name = {510, 248}, .name_size = 23, .scale = 0.7f}, {396, 180}},
};
static_assert(std::size(kOtherHead) == 2);
constexpr int kFlagsY = 295;
constexpr int kOwnFlagsX = 74;
constexpr int kOtherFlagsX = 645;
constexpr Point kHelp{520, 142};
constexpr Point kUnitGaugeAt{120, 284};
constexpr int kUnitGaugeEnd = 575;
constexpr Point kTroopsAt[] = {{96, 302}, {624, 302}};

// Measured from the top-left corner of the tab's content.
constexpr int kBlockX = 10;
constexpr int kBlockStep = 148;
constexpr Point kBlockHeading{20, 9};
constexpr int kRewardIconDx = -100;
constexpr int kRewardIconY = 96;
constexpr int kRewardTextDx = 40;
constexpr int kRewardTextY = 80;
constexpr int kRewardTextWithBonusY = 65;
constexpr int kBonusY = 105;
constexpr int kContributionTitleY = 38;

constexpr int kFortColumns = 4;
constexpr int kFortPitch = 160;
constexpr Point kFirstFort{90, 140};
constexpr int kFlagRise = 50;
constexpr Size kFortTap{100, 140};

constexpr int kMedalersTop = 60;
constexpr int kMedalerHeight = 120;
constexpr int kPanelEdge = 10;
constexpr int kMedalersGap = 80;

constexpr TextStyle kCount{.size = 44, .color = palette::kEmber, .align = Align::Center};
constexpr TextStyle kShare{.size = 18};
constexpr TextStyle kHeading{.size = 25, .color = palette::kBody};
constexpr TextStyle kRewardText{
    .size = 25, .color = palette::kOrange, .align = Align::Center, .fit = {180, 36}};
constexpr TextStyle kBonus{.size = 23, .color = palette::kGreen, .align = Align::Center};
constexpr TextStyle kContributionTitle{.size = 21, .align = Align::Center, .fit = {260, 26}};
constexpr TextStyle kFortName{
    .size = 19, .color = {224, 123, 3}, .align = Align::Center, .fit = {120, 26}};
constexpr TextStyle kListHeading{.size = 25};
constexpr TextStyle kSiegeColumn{.size = 21, .color = palette::kOrange, .align = Align::Center};
constexpr TextStyle kLevel{.size = 25, .color = palette::kOrange};
constexpr TextStyle kName{.size = 25, .fit = {230, 36}};  // As tall as a line of its size.
constexpr TextStyle kKillTitle{.size = 21, .color = palette::kLime, .align = Align::Right};
constexpr TextStyle kMedalTitle{.size = 21, .color = {40, 179, 251}, .align = Align::Right};
constexpr TextStyle kDamage{.size = 23};
constexpr TextStyle kSiegeCount{.size = 23, .color = palette::kOrange, .align = Align::Center};
constexpr Color kOwnTeam{0, 179, 254};
constexpr Color kOtherTeam{200, 50, 12};

// _DrawMedaler sets these from right to left, so the first one present stands rightmost and MVP_1
// leftmost. A title that isn't listed here isn't drawn.
constexpr std::array<std::string_view, 6> kTitleOrder{"2", "3", "4", "MVP_SIEGE", "MVP_2", "MVP_1"};

bool IsKill(std::string_view title) { return title == "2" || title == "3" || title == "4"; }

// Keeps the order of the rewards. The pointers aim into `rewards`, so they hold only while that
// vector stays unchanged.
std::vector<const MsgReward*> Titled(const std::vector<MsgReward>& rewards,
                                     std::string_view title) {
  std::vector<const MsgReward*> found;
  for (const MsgReward& reward : rewards) {
    if (reward.title == title) found.push_back(&reward);
  }
  return found;
}

// Positions stand 300 apart: a count of 2 from 180 gives 180 and 480, and a count of 0 gives an
// empty list.
std::vector<int> Spread(int count, int first) {
  std::vector<int> xs;
  for (int i = 0; i < count; ++i) xs.push_back(first + 300 * i);
  return xs;
}

}  // namespace

// A single win stands at 320, and two stand at 180 and 480.
std::vector<int> ConquestWinRewardXs(int count) { return Spread(count, count == 2 ? 180 : 320); }
std::vector<int> ConquestJoinRewardXs(int count) { return Spread(count, count == 1 ? 320 : 180); }

// Up to five flags keep a step of 45, so five span 180 from first to last. From six on the row is
// squeezed: 6 gives 33 and 10 gives 20, which keeps the last flag within 200 of the first. The
// test also keeps a count of 0 away from the division.
int ConquestFlagStep(int count) { return count >= 6 ? 200 / count : 45; }

// The sum is taken in double so that two large counts can't overflow an int, and two empty armies
// give 0 instead of a division by zero. 30 allied units against 90 enemy ones give 25.
double ConquestUnitShare(int ally_units, int enemy_units) {
  const double total = double(ally_units) + enemy_units;
  return total > 0 ? ally_units / total * 100 : 0;
}

// The kill titles have fixed wording; any other title is looked up as a key of the conquest text
// table.
std::string ConquestMedalTitleText(std::string_view title) {
  if (title == "2") return "Double Kill";
  if (title == "3") return "Triple Kill";
  if (title == "4") return "ACE";
  return XeLocalizedString(title, text_table::kConquest);
}

// The span refers to a constant with static lifetime, so a caller may keep it.
std::span<const std::string_view> ConquestMedalTitleOrder() { return kTitleOrder; }

ConquestRewardWindow::ConquestRewardWindow(const MsgCtf& ctf, engine::Node* parent, bool live,
                                           int z)
    : ctf_(ctf),
      live_(live),
      won_(!ctf.legions.empty() && ctf.winner_legion_id == ctf.legions[0].id) {
  Init(parent, kWindowFrame, z);
  // The head hangs on the content, so it comes after Init, and ViewInit already draws into it
  // through the first tab.
  head_ = content()->AddChild(engine::MakeRef<engine::Layer>(), 5);
  ViewInit();
  OpenWindow();
}

ConquestRewardWindow::~ConquestRewardWindow() = default;

void ConquestRewardWindow::ViewInit() {
  CreateTitle(XeLocalizedString("BATTLE_RESULT"));
  LayerAddSprite(content(), menu_file(), {kOutcomeRow, won_ ? 0 : 1}, BelowFrameTop(kOutcome),
                 {.z = 2, .scale = 0.8f});
  _ShowTab(Tab::Reward);
}

// Everything that belongs to one tab is dropped before the next is built, so help_ stays null
// outside the reward tab and unit_gauge_ stays null on it. tab_ is set first because the tab strip
// and the button are built from it.
void ConquestRewardWindow::_ShowTab(Tab tab) {
  tab_ = tab;
  head_->RemoveAllChildren();
  help_.reset();
  unit_gauge_.reset();
  list_.reset();
  CreateTapBtn();
  CreateBtn();
  switch (tab_) {
    case Tab::Reward: CreateViewReward(); break;
    case Tab::Forts: CreateViewDetail(); break;
    case Tab::Contributions: CreateViewContributions_New(); break;
  }
}

void ConquestRewardWindow::CreateTapBtn() {
  tabs_.Reset(content(), frame_top() + kTabsDrop, static_cast<int>(tab_));
  // The captions must follow the order of Tab's values: the strip is given tab_ as a number, and
  // _PollIdle casts the number it gets back to Tab.
  for (const char* caption : {"REWARD", "CONQUERE", "CONTRIBUTIONS"}) {
    tabs_.Add(XeLocalizedString(caption, text_table::kConquest));
  }
}

// A live window claims from its reward tab; a stored one keeps its first "OK" on every tab.
void ConquestRewardWindow::CreateBtn() {
  if (!live_ && bottom_) return;
  // Set together with the button, so that _PollIdle knows whether a tap on it claims the rewards
  // or just closes the window.
  claims_ = live_ && tab_ == Tab::Reward;
  bottom_ = claims_ ? MakeButton(content(), ButtonSpot(), XeLocalizedString("RESULT_RECEIVE"),
                                 window_frames::kRewardButton)
                    : MakeButton(content(), ButtonSpot(), XeLocalizedString("OK"),
                                 window_frames::kPlainButton);
}

int ConquestRewardWindow::_CountForts(const std::string& legion_id) const {
  return static_cast<int>(
      std::ranges::count(ctf_.fort_simples, legion_id, &MsgFortSimple::winner_legion_id));
}

// The player's legion is the first of the two; a record of any other count has no head.
std::optional<int> ConquestRewardWindow::_OwnIndex() const {
  return ctf_.legions.size() == 2 ? std::optional<int>(0) : std::nullopt;
}

void ConquestRewardWindow::_SetList(int height, ScrollList::RowBuilder build) {
  list_ = std::make_unique<ScrollList>(content(), ListArea(kListTop, kListBottom), height);
  // The whole tab is one row, drawn in one go by `build`, so positions on the sheet are counted
  // from the top of the entire content.
  list_->SetRows(1, std::move(build));
  RefreshOwnLists();
}

// ---- The reward tab ----

void ConquestRewardWindow::CreateViewReward() {
  CreateViewResult();
  const int blocks = static_cast<int>(ctf_.rewards.size());
  // The height goes by the number of rewards: five give 148 * 5 + 20 = 760. Rewards of one kind
  // may share a block.
  _SetList(kBlockStep * blocks + 20,
           [this](const ScrollList::Row& row) { _CreateRewardSheet(row.sprite); });
}

void ConquestRewardWindow::CreateViewResult() {
  // Without exactly two legions there is no head, and no help button either.
  if (!_OwnIndex()) return;
  engine::Layer* head = head_.get();
  AniFileData* legion_file = GetAniFile(AniFile::LegionCommon);
  for (int side = 0; side < 2; ++side) {
    const MsgLegion& legion = ctf_.legions[side];
    const HeadSide& at = kRewardHead[side];
    LegionBanner banner = at.banner;
    banner.emblem.y += frame_top();
    banner.name.y += frame_top();
    CreateConquestLegionEmblem(head, legion, banner);
    const int forts = _CountForts(legion.id);
    CreateLabelEx(head, std::to_string(forts), BelowFrameTop(at.count), kCount);
    const int step = ConquestFlagStep(forts);
    for (int i = 0; i < forts; ++i) {
      // The player's flags grow rightwards from 74, the opponent's leftwards from 645. Ten forts
      // have a step of 20, so the player's last flag stands at 74 + 180 = 254.
      const int x = side == 0 ? kOwnFlagsX + step * i : kOtherFlagsX - step * i;
      LayerAddSprite(head, legion_file, side == 0 ? kAllyFlag : kEnemyFlag,
                     BelowFrameTop({x, kFlagsY}));
    }
  }
  help_ = std::make_unique<CommonBtnText>(head, menu_file(), kHelpButton, BelowFrameTop(kHelp));
}

void ConquestRewardWindow::CreateViewResult2() {
  if (!_OwnIndex()) return;
  engine::Layer* head = head_.get();
  const double share = ConquestUnitShare(ctf_.ally_unit_count, ctf_.enemy_unit_count);
  // A copy, because the back frame is swapped for the empty one when the share is 0, and
  // kUnitGauge is constant.
  GaugeFrames frames = kUnitGauge;
  if (share == 0) frames.back = kEmptyUnitGauge;
  unit_gauge_ = std::make_unique<PercentBar>(head, GetAniFile(AniFile::LegionCommon), frames,
                                             BelowFrameTop(kUnitGaugeAt));
  unit_gauge_->SetData(static_cast<int>(share));
  // The bar drops the fraction while this label rounds up, and the other label is what remains of
  // 100. One unit against two is a share of 33.3: the bar gets 33, and the labels read 34% and
  // 66%.
  const int shown = static_cast<int>(std::ceil(share));
  CreateLabelEx(head, std::to_string(shown) + "%", BelowFrameTop({kUnitGaugeAt.x, 285}), kShare);
  CreateLabelEx(head, std::to_string(100 - shown) + "%", BelowFrameTop({kUnitGaugeEnd, 285}),
                kShare.Aligned(Align::Right));
  for (int side = 0; side < 2; ++side) {
    const MsgLegion& legion = ctf_.legions[side];
    const HeadSide& at = kOtherHead[side];
    LegionBanner banner = at.banner;
    banner.emblem.y += frame_top();
    banner.name.y += frame_top();
    CreateConquestLegionEmblem(head, legion, banner);
    CreateLabelEx(head, std::to_string(_CountForts(legion.id)), BelowFrameTop(at.count), kCount);
    LayerAddSprite(head, menu_file(), kTroops, BelowFrameTop(kTroopsAt[side]));
  }
}

// Places a block at `y` and moves `y` on to the next free spot, so the order of calls is the order
// on the sheet. The caller draws into the returned block, with positions counted from the block
// and not from the sheet.
engine::Sprite* ConquestRewardWindow::_AddBlock(engine::Node* sheet, int& y,
                                                std::string_view heading) {
  engine::Sprite* block = SpriteAddSprite(sheet, window_file(), kRewardBlock, {kBlockX, y});
  SpriteAddText(block, heading, kBlockHeading, kHeading);
  y += kBlockStep;
  return block;
}

void ConquestRewardWindow::_CreateRewardSheet(engine::Node* sheet) {
  // Passed by reference through the four steps: the first block stands at 10 and the second at
  // 158. A step that adds no block leaves it alone, so no gap appears.
  int y = 10;
  _CreateReward_BattleResult(sheet, y);
  _CreateReward_Fort(sheet, y);
  _CreateReward_Contributions(sheet, y);
  _CreateReward_Join(sheet, y);
}

void ConquestRewardWindow::_CreateReward_BattleResult(engine::Node* sheet, int& y) {
  const std::string reward_word = " " + XeLocalizedString("REWARD");
  // A defeat reward decides the block: it is drawn alone, and win rewards aren't looked at.
  if (const MsgReward* defeat = GetRewardTitle(ctf_.rewards, g_api_constants.CTF_MEDAL_DEFEAT)) {
    engine::Sprite* block = _AddBlock(sheet, y, XeLocalizedString("DEFEAT") + reward_word);
    return _CreateReward(block, *defeat, 320);
  }
  engine::Sprite* block = _AddBlock(sheet, y, XeLocalizedString("WIN") + reward_word);
  const auto wins = Titled(ctf_.rewards, g_api_constants.CTF_MEDAL_WIN);
  const std::vector<int> xs = ConquestWinRewardXs(static_cast<int>(wins.size()));
  for (size_t i = 0; i < wins.size(); ++i) _CreateReward(block, *wins[i], xs[i]);
}

void ConquestRewardWindow::_CreateReward_Fort(engine::Node* sheet, int& y) {
  const std::string heading =
      XeLocalizedString("WIN") + " " + XeLocalizedString("CONQUERE", text_table::kConquest);
  // Each fort reward gets a block of its own, while wins, contribution medals and joins stand side
  // by side in one.
  for (const MsgReward* fort : Titled(ctf_.rewards, g_api_constants.CTF_REWARD_FORT)) {
    _CreateReward(_AddBlock(sheet, y, heading), *fort, 320);
  }
}

void ConquestRewardWindow::_CreateReward_Contributions(engine::Node* sheet, int& y) {
  std::vector<const MsgReward*> present;
  // Places are dealt in this fixed order, not in the order of the record, and only to titles that
  // are present. Without MVP_1, MVP_2 takes the first place.
  for (const std::string& title : {g_api_constants.CTF_MEDAL_MVP_1, g_api_constants.CTF_MEDAL_MVP_2,
                                   g_api_constants.CTF_MEDAL_MVP_SIEGE}) {
    if (const MsgReward* reward = GetRewardTitle(ctf_.rewards, title)) present.push_back(reward);
  }
  // Tested before _AddBlock, so that a party without medals gets neither an empty block nor a step
  // of `y`.
  if (present.empty()) return;
  engine::Sprite* block =
      _AddBlock(sheet, y, XeLocalizedString("CONTRIBUTIONS", text_table::kConquest));
  const bool alone = present.size() == 1;
  for (size_t i = 0; i < present.size(); ++i) {
    const int step = 300 * static_cast<int>(i);
    // A single medal has its title and its reward at 320. With two, the titles stand at 240 and
    // 540, the rewards at 180 and 480.
    SpriteAddSvLabeTTF(block, XeLocalizedString(present[i]->title, text_table::kConquest),
                       {(alone ? 320 : 240) + step, kContributionTitleY}, kContributionTitle);
    _CreateReward(block, *present[i], (alone ? 320 : 180) + step);
  }
}

void ConquestRewardWindow::_CreateReward_Join(engine::Node* sheet, int& y) {
  // The block is added whatever the record holds; only its contents depend on the join rewards.
  engine::Sprite* block = _AddBlock(sheet, y, XeLocalizedString("JOIN", text_table::kConquest));
  const auto joins = Titled(ctf_.rewards, g_api_constants.CTF_MEDAL_JOIN);
  const std::vector<int> xs = ConquestJoinRewardXs(static_cast<int>(joins.size()));
  for (size_t i = 0; i < joins.size(); ++i) {
    _CreateReward(block, *joins[i], xs[i]);
  }
}

// An amount with a bonus stands higher, its bonus under it.
void ConquestRewardWindow::_CreateReward(engine::Node* block, const MsgReward& reward, int x) {
  CreateRewardIcon_Spr(block, reward.type_reward, reward.id, {x + kRewardIconDx, kRewardIconY},
                       0.8f);
  const std::string text = reward.name + " x" + std::to_string(reward.value);
  const bool bonus = reward.value_bonus != 0;
  SpriteAddSvLabeTTF(block, text, {x + kRewardTextDx, bonus ? kRewardTextWithBonusY : kRewardTextY},
                     kRewardText);
  if (bonus) {
    SpriteAddText(block, "(+" + std::to_string(reward.value_bonus) + ")",
                  {x + kRewardTextDx, kBonusY}, kBonus);
  }
}

// ---- The forts tab ----

void ConquestRewardWindow::CreateViewDetail() {
  CreateViewResult2();
  // The division drops an unfinished row, which the fixed 240 makes up for: the first row stands
  // at 140, with 100 left below it. Nine forts give 160 * 2 + 240 = 560, and the ninth stands at
  // 460.
  const int rows = static_cast<int>(ctf_.fort_simples.size()) / kFortColumns;
  _SetList(kFortPitch * rows + 240, [this](const ScrollList::Row& row) { _CreateFortSheet(row); });
}

void ConquestRewardWindow::_CreateFortSheet(const ScrollList::Row& row) {
  AniFileData* legion_file = GetAniFile(AniFile::LegionCommon);
  // The conditional yields a temporary string, which the const reference keeps alive to the end of
  // the method. The size tests let a record with fewer than two legions be drawn too.
  const std::string& own = ctf_.legions.size() > 0 ? ctf_.legions[0].id : "";
  const std::string& other = ctf_.legions.size() > 1 ? ctf_.legions[1].id : "";
  for (int i = 0; i < std::ssize(ctf_.fort_simples); ++i) {
    const MsgFortSimple& fort = ctf_.fort_simples[i];
    // The grid fills row by row: index 5 is column 1 of row 1, at (250, 300).
    const Point at =
        kFirstFort + Point(kFortPitch * (i % kFortColumns), kFortPitch * (i / kFortColumns));
    engine::Sprite* plate = SpriteAddSprite(row.sprite, legion_file, kFortPlate, at);
    plate->SetScale(1.2f);
    SpriteAddSvLabeTTF(row.sprite, fort.name, at + Point(0, -13),
                       fort.is_open ? kFortName : kFortName.Colored(palette::kGrey));
    const Point mark = at - Point(0, kFlagRise);
    if (fort.has_my_party) SpriteAddSprite(row.sprite, legion_file, kOwnPartyMark, mark);
    // The empty checks keep a legion without an id from being matched with a fort that has no
    // winner id.
    if (!own.empty() && fort.winner_legion_id == own) {
      SpriteAddSprite(row.sprite, legion_file, kAllyFlag, mark);
    } else if (!other.empty() && fort.winner_legion_id == other) {
      SpriteAddSprite(row.sprite, legion_file, kEnemyFlag, mark);
    }
    // A closed fort has a grey name and no tap area, so no report opens from it. The index comes
    // back as click->action in _PollIdle and must stay an index into fort_simples. The fort at
    // (250, 300) takes taps from (200, 200) to (300, 340).
    if (fort.is_open) {
      row.AddTapArea(
          {at.x - kFortTap.width / 2, at.y - kFortTap.height + 40, kFortTap.width, kFortTap.height},
          i);
    }
  }
}

// ---- The contributions tab ----

void ConquestRewardWindow::CreateViewContributions_New() {
  CreateViewResult2();
  const int count = static_cast<int>(ctf_.winner_medalers.size() + ctf_.loser_medalers.size());
  // The fixed 240 is the 60 on top plus an edge of 10 and a gap of 80 for each of two panels.
  // Three medalers and two need 120 * 5 + 240 = 840.
  _SetList(kMedalerHeight * count + 240,
           [this](const ScrollList::Row& row) { _CreateContributionSheet(row.sprite); });
}

void ConquestRewardWindow::_CreateContributionSheet(engine::Node* sheet) {
  int largest = 0;
  // The largest damage is sought over both teams, so that bars can be compared across the two
  // panels.
  for (const auto* list : {&ctf_.winner_medalers, &ctf_.loser_medalers}) {
    for (const MsgCtfMedaler& medaler : *list) largest = std::max(largest, medaler.damage_given);
  }
  // The record divides the medalers by winner and loser, the sheet by own team and enemy; won_
  // translates between them.
  const auto& own = won_ ? ctf_.winner_medalers : ctf_.loser_medalers;
  const auto& other = won_ ? ctf_.loser_medalers : ctf_.winner_medalers;
  int y = kMedalersTop;
  y = CreateViewMedalers(sheet, own, true, largest, y);
  CreateViewMedalers(sheet, other, false, largest, y);
}

int ConquestRewardWindow::CreateViewMedalers(engine::Node* sheet,
                                             const std::vector<MsgCtfMedaler>& list, bool own,
                                             int largest, int y) {
  // An empty team takes no room: `y` comes back unchanged, and the next panel starts in its place.
  if (list.empty()) return y;
  const int count = static_cast<int>(list.size());
  AniFileData* legion_file = GetAniFile(AniFile::LegionCommon);
  const int panel = own ? kOwnTeamPanel : kOtherTeamPanel;
  SpriteAddText(sheet, XeLocalizedString(own ? "MY_TEAM" : "ENEMY_TEAM"), {30, y - 36},
                kListHeading.Colored(own ? kOwnTeam : kOtherTeam));
  SpriteAddSprite(sheet, legion_file, {panel, 0}, {0, y});
  engine::Sprite* middle = SpriteAddSprite(sheet, legion_file, {panel, 1}, {0, y + kPanelEdge});
  // The stretch has to agree with kMedalerHeight, by which the bottom edge is placed: 12 for each
  // medaler fills 120 from a piece 10 high. Change the two together.
  middle->SetScaleY(12.0f * count);
  SpriteAddSprite(sheet, legion_file, {panel, 2}, {0, y + kPanelEdge + kMedalerHeight * count});
  SpriteAddText(sheet, XeLocalizedString("SIEGE_DEV_COUNT", text_table::kConquest), {575, y + 20},
                kSiegeColumn);
  for (int i = 0; i < count; ++i) _DrawMedaler(sheet, list[i], largest, y + kMedalerHeight * i);
  // Three medalers from 60 put the next panel at 60 + 10 + 360 + 80 = 510. The gap also leaves
  // room for that panel's heading, which stands 36 above it.
  return y + kPanelEdge + kMedalerHeight * count + kMedalersGap;
}

void ConquestRewardWindow::_DrawMedaler(engine::Node* sheet, const MsgCtfMedaler& medaler,
                                        int largest, int y) {
  const MsgLegionMember& lord = medaler.lord;
  // The season frame is attached to the face, so it is left out when no face was made.
  if (engine::Sprite* face =
          CreateHeroCard_face(sheet, &lord.head_hero, {30, y + 20}, {.scale = 0.7f})) {
    CreateHeroCard_SeasonFrame(face, lord.season_frame);
  }
  // The name starts 10 behind the measured level text, so a wider level pushes it to the right
  // instead of running into it.
  const int width = SpriteAddText(sheet, LevelText(lord.level), {140, y + 20}, kLevel);
  SpriteAddSvLabeTTF(sheet, lord.name, {150 + width, y + 20}, kName);
  // The right edge for the next title. Both title styles align right, so each one drawn moves it
  // left by its own width plus 10: a title 90 wide takes it from 520 to 420.
  int x = 520;
  for (std::string_view title : kTitleOrder) {
    if (std::ranges::find(medaler.titles, title) == medaler.titles.end()) continue;
    x -= SpriteAddText(sheet, ConquestMedalTitleText(title), {x, y + 55},
                       IsKill(title) ? kKillTitle : kMedalTitle) +
         10;
  }
  engine::Sprite* bar = SpriteAddSprite(sheet, window_file(), kDamageBar, {140, y + 85});
  // The bar's length is a share of the largest damage: 3000 against 12000 gives 0.25. If nobody
  // did damage, the test avoids a division by zero.
  bar->SetScaleX(largest > 0 ? float(medaler.damage_given) / float(largest) : 0.f);
  SpriteAddText(sheet, SZ_NumberChangeCommain(medaler.damage_given), {150, y + 87}, kDamage);
  SpriteAddText(sheet, std::to_string(medaler.siege_dev_count), {575, y + 87}, kSiegeCount);
}

// ---- Input ----

int ConquestRewardWindow::ProcLogic() {
  // While a transition runs, no state is polled and no input is handled; the caller just learns
  // whether the window has closed.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::Help:
      if (PollDialog(tooltip_)) state_ = State::Idle;
      break;
    case State::FortReport:
      if (PollDialog(fort_report_)) state_ = State::Idle;
      break;
    case State::Popup:
      // The rewards have been received by now, so the window leaves with the popup instead of
      // going back to idle.
      if (PollDialog(popup_)) CloseWindow();
      break;
  }
  return 0;
}

// Takes at most one action per call, in the order exit, button, help, tabs, list. Each branch
// returns at once, since it may have changed the state or replaced the widgets that the later
// tests use.
void ConquestRewardWindow::_PollIdle() {
  if (TouchExit()) return;
  if (Clicked(bottom_)) {
    if (claims_) return SendNet_Reward();
    return CloseWindow();
  }
  if (Clicked(help_)) {
    tooltip_ = std::make_unique<ToolTip>(ToolTip::Kind::ConquestResult, parent(), z_order() + 1);
    state_ = State::Help;
    return;
  }
  if (const auto tab = tabs_.Poll()) return _ShowTab(static_cast<Tab>(*tab));
  if (!list_ || tab_ != Tab::Forts) {
    // The list is polled on the other tabs too, with its result unused, as their sheets add no tap
    // areas.
    if (list_) list_->Poll();
    return;
  }
  if (const auto click = list_->Poll()) {
    fort_report_ = std::make_unique<ConquestFortReportWindow>(ctf_.fort_simples[click->action].id,
                                                              ctf_, parent(), live_, z_order() + 1);
    state_ = State::FortReport;
  }
}

void ConquestRewardWindow::_PauseOwnLists(bool paused) {
  // list_ is null until the first tab sets it and again while a tab is being rebuilt, hence the
  // test.
  if (list_) list_->SetTouchEnabled(!paused);
}

// A claim that did not get through leaves the window idle, for another claim, after the network
// failure popup.
void ConquestRewardWindow::SendNet_Reward() {
  // state_ isn't changed here; OnSuccess_Reward moves it on once the reply has come.
  SvNetAPI::Create().legion_ctfreward(
      Await(&ConquestRewardWindow::OnSuccess_Reward, {.failure = OnFailure::Resume}));
}

void ConquestRewardWindow::OnSuccess_Reward(const MsgLegionCtfrewardResponse& reply) {
  // The lord's new values are handed over before the popup is built, so they don't wait for the
  // player to dismiss it.
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  popup_ = std::make_unique<BonusWindow>(
      BonusPicture{.file = window_file(), .frame = kRewardPicture, .y = 0, .text_y = 300},
      XeLocalizedString("CONQUEST_REWARD", text_table::kConquest));
  received_ = true;
  // From here on ProcLogic polls the popup and no longer the button, so the same window can't send
  // a second claim.
  state_ = State::Popup;
}
