/*
 * Draws a raid's log as a scrolling list and replays the battle behind a tapped line. Both
 * constructors store the lines in reverse order and share InitView; `live_` decides whether the
 * head row shows the damage split or a stored result. Row 0 is that head, so log line n stands in
 * row n + 1. A tap requests the battle report, and the reply stores it, pushes the battle scene
 * and leaves the window in Replaying until its own scene runs again. CreateRaidLogLine and
 * CreateRaidDamageShare are free functions that need no window.
 */
#include "legion/RaidHistoryWindow.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Models/LegionApi.h"
#include "Common/Models/LegionEliteApi.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/TimeSpanText.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Widgets/Emblem.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/SimpleNumber.h"
#include "Fx/ShineEffects.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "messages/Constants.h"
#include "messages/ReportMessages.h"

namespace {

constexpr Frame kWindowFrame{11, 14};
// Of the legion file.
constexpr Frame kStrip{25, 0};
constexpr Frame kOwnLine{25, 1};
constexpr Frame kOtherLine{25, 2};
constexpr Frame kSharePanel{28, 0};
constexpr Frame kShareOwn{28, 1};
constexpr Frame kShareOther{28, 2};
// Of the menu file.
constexpr Frame kNormalAttack{0, 9};
constexpr Frame kAllOutAttack{0, 10};
constexpr Frame kDigits{27, 0};
constexpr int kResultRow = 49;  // Won, lost, any other end.

constexpr int kHeadHeight = 280;
constexpr int kLineHeight = 140;
constexpr int kShareWidth = 272;

// Measured from a line's top-left corner; the other legion's lines are mirrored.
struct LineLayout {
  int card_x;
  // The edge the texts start from: their left edge on the player's lines, their right edge on the
  // mirrored ones.
  int text_x;
  Align align;
  // The attack icon's place. The digits start 30 to its right, and the words for a discovery or
  // last hit are centred 40 to its right.
  int mark_x;
};
constexpr LineLayout kOwnLayout{.card_x = 36, .text_x = 150, .align = Align::Left, .mark_x = 420};
constexpr LineLayout kOtherLayout{
    .card_x = 500, .text_x = 476, .align = Align::Right, .mark_x = 80};
constexpr int kFirstLineY = 18;
constexpr int kAgeY = 48;
constexpr int kMarkTextY = 42;  // The top of the discovery's or last hit's word.
constexpr int kMarkY = 52;      // The middle of the attack's icon and its digits.

constexpr TextStyle kLevel{.size = 21, .color = palette::kOrange};
constexpr TextStyle kName{.size = 21, .color = palette::kBody, .fit = {160, 30}};
constexpr TextStyle kAge{.size = 21, .color = palette::kBody};
constexpr TextStyle kMark{.size = 31, .color = palette::kRed, .align = Align::Center};
constexpr TextStyle kShare{.size = 21, .align = Align::Center};
constexpr TextStyle kStripTitle{.size = 31, .color = palette::kOrange};
constexpr TextStyle kHint{
    .size = 21, .color = palette::kBody, .align = Align::Right, .fit = {280, 30}};

}  // namespace

EmblemChoice EmblemOf(const LegionApi& legion) {
  // The names do not pair up one to one: `emblem_frame` gives the background and
  // `emblem_background` the pattern.
  return {.background = legion.emblem_frame,
          .pattern = legion.emblem_background,
          .symbol = legion.emblem_mark};
}

void CreateRaidLogLine(engine::Node* row, const MsgRaidHistory& line, bool own) {
  AniFileData* legion_file = GetAniFile(AniFile::LegionCommon);
  AniFileData* menu = GetAniFile(AniFile::MenuCommon);
  const LineLayout& at = own ? kOwnLayout : kOtherLayout;
  engine::Sprite* plate = SpriteAddSprite(row, legion_file, own ? kOwnLine : kOtherLine, {0, 0});
  // A card whose picture can't be loaded is left out; the rest of the line is drawn as usual.
  if (auto card =
          engine::Sprite::FromFile(SvPathGetter::Get()->GetCardFileName_Thumb(line.card_id))) {
    card->SetScale(0.75f);
    SpriteAddSprite(plate, card, {at.card_x + 48, 64});
  }
  // The level stands nearer the card.
  const std::string level = LevelText(line.level);
  if (own) {
    // The width of the drawn level places the name. A level 40 wide puts the name at 150 + 40 + 10
    // = 200.
    const int width = SpriteAddText(plate, level, {at.text_x, kFirstLineY}, kLevel);
    SpriteAddSvLabeTTF(plate, line.name, {at.text_x + width + 10, kFirstLineY}, kName);
  } else {
    // Worked from the right here: the name is drawn first, ending at 476, and its width sets where
    // the level ends. A name 100 wide puts the level's right edge at 476 - 100 - 10 = 366.
    const int width =
        SpriteAddSvLabeTTF(plate, line.name, {at.text_x, kFirstLineY}, kName.Aligned(Align::Right));
    SpriteAddText(plate, level, {at.text_x - width - 10, kFirstLineY},
                  kLevel.Aligned(Align::Right));
  }
  SpriteAddText(plate,
                SARVOTH::MathUtil::retDHMS2_inTime2(line.created_ago, {.words = true, .ago = true}),
                {at.text_x, kAgeY}, kAge.Aligned(at.align));

  // One mark per line, in this order: a discovery or last hit shows its word and no damage, even
  // if the record holds some. A negative damage draws nothing, while 0 is drawn as a number.
  if (line.type_raid_history == g_api_constants.RAID_HISTORY_DISCOVER) {
    SpriteAddText(plate, XeLocalizedString("FIRSTSEARCH"), {at.mark_x + 40, kMarkTextY}, kMark);
  } else if (line.type_raid_history == g_api_constants.RAID_HISTORY_KILL) {
    SpriteAddText(plate, XeLocalizedString("LASTHIT"), {at.mark_x + 40, kMarkTextY}, kMark);
  } else if (line.damage >= 0) {
    // Only a morale of exactly 1 counts as a normal attack; any other value gets the all-out icon.
    SpriteAddSprite(plate, menu, line.morale == 1 ? kNormalAttack : kAllOutAttack,
                    {at.mark_x, kMarkY});
    SprSimpleDrawNum(line.damage, plate, menu, {at.mark_x + 30, kMarkY},
                     {.zero = kDigits, .step = 16});
  }
}

void CreateRaidDamageShare(engine::Node* panel, int own_percent, const LegionApi* own,
                           const LegionApi* opponent) {
  AniFileData* legion_file = GetAniFile(AniFile::LegionCommon);
  // The other legion's bar goes down first at full width. The player's is laid over it at the same
  // spot and shortened, so what stays uncovered is the other's share.
  SpriteAddSprite(panel, legion_file, kShareOther, {184, 90});
  engine::Sprite* bar = SpriteAddSprite(panel, legion_file, kShareOwn, {184, 90});
  // 45 percent gives 45 * 272 / 100 = 122.4, cut to 122, so the bar is scaled to 122 / 272. The
  // clamp keeps a percentage outside 0 to 100 from flipping or overshooting the bar.
  const int width =
      std::clamp(static_cast<int>(own_percent * double(kShareWidth) / 100.0), 0, kShareWidth);
  bar->SetScaleX(static_cast<float>(width) / kShareWidth);
  SpriteAddText(panel, std::to_string(own_percent) + "%", {215, 110}, kShare);
  // The other share is the remainder, not a value of its own, so the two texts add up to 100.
  SpriteAddText(panel, std::to_string(100 - own_percent) + "%", {420, 110}, kShare);
  // Either legion may be null; its emblem is then left out and the bar still stands.
  if (own) CreateEmblem(panel, EmblemOf(*own), {120, 102}, 0.8f);
  if (opponent) CreateEmblem(panel, EmblemOf(*opponent), {513, 102}, 0.8f);
}

// Copies the log in reverse, so later changes to the elite's log do not reach an open window.
RaidHistoryWindow::RaidHistoryWindow(engine::Node* parent, const LegionEliteApi& elite,
                                     const LegionApi& own, int z)
    : own_legion_id_(own.id),
      lines_(elite.raid_log.rbegin(), elite.raid_log.rend()),
      live_(true),
      own_percent_(elite.own_damage_percent) {
  Init(parent, kWindowFrame, z, {.outside_taps = false});
  InitView();
}

// `own_percent_` keeps its default here; with `live_` false it is not read.
RaidHistoryWindow::RaidHistoryWindow(engine::Node* parent, std::string own_legion_id,
                                     std::vector<MsgRaidHistory> histories, std::string result,
                                     int z)
    : own_legion_id_(std::move(own_legion_id)),
      lines_(histories.rbegin(), histories.rend()),
      live_(false),
      result_(std::move(result)) {
  Init(parent, kWindowFrame, z, {.outside_taps = false});
  InitView();
}

// SendNet_Replay leaves a viewpoint in the shared handover. Clearing it here keeps it from
// outlasting the window.
RaidHistoryWindow::~RaidHistoryWindow() { Game().handover.replay_viewpoint.clear(); }

void RaidHistoryWindow::InitView() {
  CreateTitle(XeLocalizedString("RAID_HISTORY"));
  list_ = std::make_unique<ScrollList>(content(), ListArea(103, 54), kLineHeight);
  // One height per log line plus one for the head: three lines give 280, 140, 140, 140. The extra
  // entry also makes `heights[0]` valid when the log is empty.
  std::vector<int> heights(lines_.size() + 1, kLineHeight);
  heights[0] = kHeadHeight;
  list_->SetRows(std::move(heights), [this](const ScrollList::Row& row) { _CreateRow(row); });
  OpenWindow();
}

void RaidHistoryWindow::_CreateRow(const ScrollList::Row& row) {
  if (row.index == 0) {
    live_ ? CreateRaidDamageGraph(row) : CreateRaidResult(row);
    return _CreateStrip(row);
  }
  // The comparison is > and not >= because of the head row: with three lines, row 3 is still valid
  // and shows `lines_[2]`.
  if (row.index > std::ssize(lines_)) return;
  const MsgRaidHistory& line = lines_[row.index - 1];
  // The legion id alone decides the side; a line from any other legion is drawn mirrored.
  CreateRaidLogLine(row.sprite, line, line.legion_id == own_legion_id_);
  // Only log lines get a tap area. The head gets none, as it has no battle to replay.
  row.AddTapArea({0, 0, 636, 130});
}

void RaidHistoryWindow::CreateRaidDamageGraph(const ScrollList::Row& row) {
  engine::Sprite* panel = row.AddFrame(GetAniFile(AniFile::LegionCommon), kSharePanel, {10, 0});
  // The percentage was fixed when the window was made, but the two legions are read from the
  // controller each time this row is built.
  CreateRaidDamageShare(panel, own_percent_, Game().legion.own.get(), Game().legion.opponent.get());
}

void RaidHistoryWindow::CreateRaidResult(const ScrollList::Row& row) {
  // Any result other than the two named ones falls to the third picture.
  const int frame = result_ == "GOOD" ? 0 : result_ == "BAD" ? 1 : 2;
  engine::Sprite* picture =
      row.AddFrame(GetAniFile(AniFile::MenuCommon), {kResultRow, frame}, {320, 110});
  if (frame == 0) EffectShineRepeatCreate(picture, 200);
}

void RaidHistoryWindow::_CreateStrip(const ScrollList::Row& row) {
  // Placed low in the head row, whose 280 points hold the graph or result above and this strip
  // below.
  engine::Sprite* strip = row.AddFrame(GetAniFile(AniFile::LegionCommon), kStrip, {-12, 204});
  SpriteAddText(strip, XeLocalizedString("RAID_HISTORY"), {32, 10}, kStripTitle);
  SpriteAddSvLabeTTF(strip, XeLocalizedString("RAID_HISTORY_REPLAY"), {640, 16}, kHint);
}

int RaidHistoryWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle:
      if (TouchExit()) break;
      // Takes off the head row: a tap on row 1 replays `lines_[0]`, the newest entry.
      if (const auto click = list_->Poll()) SendNet_Replay(click->row - 1);
      break;
    case State::Replaying:
      // The battle scene was pushed over this one. Taps stay off until this scene runs again, so a
      // second replay can't start underneath it.
      if (!Scenes().IsRunningScene()) break;
      list_->SetTouchEnabled(true);
      state_ = State::Idle;
      break;
  }
  return 0;
}

void RaidHistoryWindow::SendNet_Replay(int line) {
  const MsgRaidHistory& entry = lines_[line];
  // Kept in members because the reply handler runs later and needs both: the link to set up the
  // battle data, the name for the battle's viewer.
  replayed_name_ = entry.name;
  replayed_link_ = entry.link_id;
  Game().handover.replay_viewpoint = entry.name;
  // A line without a link has no battle to fetch. The player gets a warning, and the window stays
  // in Idle with its list active.
  if (entry.link_id.empty()) return CreateWarningWindow(XeLocalizedString("NO_HISTORY"));
  SvNetAPI::Create().report_replaybattle({.link_id = entry.link_id},
                                         Await(&RaidHistoryWindow::OnSuccess_Replay));
}

void RaidHistoryWindow::OnSuccess_Replay(const MsgReportReplaybattleResponse& reply) {
  // The report goes into the controller's battle data before the scene is pushed, so it is in
  // place when the battle starts.
  SvPacketAdapter::ConvertPacket(reply.battle_report, Game().InitBattleData(replayed_link_));
  list_->SetTouchEnabled(false);
  state_ = State::Replaying;
  Scenes().PushBattle({.kind = BATTLE_VIEW_REPLAY, .viewer_lord_id = replayed_name_});
}
