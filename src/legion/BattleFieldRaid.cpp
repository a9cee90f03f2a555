// The battlefield's raid page: the elite force that both legions attack, its heroes and hit
// points, the two attacks, the share of the damage and the newest attacks, and the reward at its
// end.

#include <algorithm>

#include "Battle/TacticsWindow.h"
#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Models/LegionApi.h"
#include "Common/Models/LegionEliteApi.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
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
#include "animation/SpriteFunctions.h"
#include "legion/BattleFieldView.h"
#include "legion/RaidHistoryWindow.h"
#include "legion/RaidRewardWindow.h"
#include "messages/Constants.h"
#include "platform-bridge/Analytics.h"

namespace {

// Of the legion file.
constexpr Frame kBase{18, 1};
constexpr Frame kSearchFrame{18, 2};
constexpr Frame kSharePanel{28, 0};
constexpr Frame kStrip{25, 0};
constexpr GaugeFrames kRaidTime{.row = 31, .back = 0, .fill = 1};
constexpr ButtonFrames kInfoButton{23, 0, 1};
constexpr ButtonFrames kAttackButton{29, 0, 1};
// Of the gauge file.
constexpr GaugeFrames kHpGauge{.row = 0, .back = 0, .fill = 1};
// Of the window file, the menu file and the card file.
constexpr Frame kNameStrip{46, 2};
constexpr Frame kHpIcon{25, 0};
constexpr Frame kHpDigits{27, 0};
constexpr int kResultRow = 49;
constexpr Frame kGradeStar{8, 0};

constexpr int kBaseHeight = 400;
constexpr int kRaidFlag = 2;
// Ends just below the second log line: 845 + 2 * 140 = 1125. More lines in CreateRaidHistory, or a
// larger pitch, need a taller sheet.
constexpr int kSheetHeight = 1125;
constexpr int kSearchHeight = 700;
constexpr int kHpWidth = 444;
// Sizes both sides of kHeroPlaces and caps the heroes drawn, so a larger number needs new rows and
// columns in that table.
constexpr int kMaxHeroes = 5;

// Measured from the sheet's top-left corner.
constexpr Point kBaseAt{0, 0};
constexpr Point kTitle{10, 10};
constexpr Point kRemain{650, 10};  // Its right end, over the time bar.
constexpr Point kRaidBar{450, 66};
constexpr Point kHpAt{20, 416};
constexpr Point kAttackFirst{170, 515};
constexpr Point kAttackAll{490, 515};
constexpr Point kAttackDetailAt{0, 12};  // From an attack button's middle, under its caption.
constexpr Point kResultAt{320, 440};
constexpr Point kResultCheck{320, 515};
constexpr Point kShareAt{10, 565};
constexpr Point kShareInfo{400, 623};
// The log's strip under the share's panel, and its button under the strip's right end.
constexpr Point kStripAt{0, 714};
constexpr Point kMoreView{552, 798};
constexpr int kFirstLine = 845;
// The page without a raid, from the sheet's corner.
constexpr Point kSearchPanel{0, 380};
constexpr Point kSearchInfo{470, 428};  // 490 into the frame and 528 below its top.
constexpr int kLinePitch = 140;

constexpr TextStyle kTitleStyle{.size = 31, .color = palette::kRed, .fit = {450, 40}};
constexpr TextStyle kRemainStyle{.size = 21, .color = palette::kPurple, .align = Align::Right};
constexpr TextStyle kEscape{.size = 31, .color = {255, 60, 60}, .align = Align::Center};
constexpr TextStyle kNoRaid{.size = 36, .color = palette::kGrey, .align = Align::Center};
constexpr TextStyle kNoRaidText{.size = 25,
                                .color = palette::kRed,
                                .align = Align::Center,
                                .valign = VAlign::Center,
                                .fit = {600, 100}};
constexpr TextStyle kHeroLevel{.size = 21, .align = Align::Center};
constexpr CaptionStyle kAttackCaption{.size = 31, .offset = {0, 18}};
constexpr TextStyle kAttackDetail{.size = 21, .color = palette::kBlack, .align = Align::Center};
constexpr TextStyle kStripTitle{.size = 31, .color = palette::kOrange};

// Where each of up to five heroes stands, and how large, by their number.
struct HeroPlace {
  int x;
  float scale;
};
// The row is the number of heroes less one, the column the hero's index. Three heroes use the
// third row: the first large at 360, the others smaller at 140 and 580. The places left out are
// zero and are not read, as the index stays below the count.
constexpr HeroPlace kHeroPlaces[kMaxHeroes][kMaxHeroes] = {
    {{360, 0.8f}},
    {{360, 0.8f}, {520, 0.6f}},
    {{360, 0.8f}, {140, 0.5f}, {580, 0.5f}},
    {{360, 0.8f}, {140, 0.5f}, {520, 0.5f}, {640, 0.4f}},
    {{360, 0.7f}, {200, 0.5f}, {520, 0.5f}, {80, 0.5f}, {640, 0.4f}},
};

// These numbers are given to the buttons of the sheet and come back in ProcBtnRaid as
// click.action. kInfo serves two buttons, one on the page without a raid and one on the damage
// panel.
enum Action {
  kInfo = 1,
  kResultCheckAction,
  kMoreViewAction,
  kAttackFirstAction,
  kAttackAllAction
};

bool IsStatus(const std::string& status, const std::string& value) { return status == value; }

}  // namespace

// The result is both the morale checked before an attack and the amount handed to the tactics
// window, so the two cannot differ.
int RaidMoraleNeeded(bool all_out) { return all_out ? 4 : 1; }

// Draws the heroes in the order given, and that order decides their place, size and depth. Heights
// are counted up from the bottom of the base and turned into points below its top: with a base of
// 400, the cards stand at 336, the stars at 352 and the levels at 366.
void CreateDevanHeroes(engine::Node* parent, const std::vector<MsgHero>& heroes, int base_height) {
  // Besides leaving out the name strip, this keeps count at 1 or more, which the index count - 1
  // below relies on.
  if (heroes.empty()) return;
  SpriteAddSprite(parent, GetAniFile(AniFile::WindowCommon), kNameStrip, {0, base_height - 64},
                  {.z = 10});
  // Heroes after the fifth are not drawn.
  const int count = std::min<int>(std::ssize(heroes), kMaxHeroes);
  for (int index = 0; index < count; ++index) {
    const MsgHero& hero = heroes[index];
    const HeroPlace place = kHeroPlaces[count - 1][index];
    const auto card = engine::Sprite::FromFile(SvPathGetter::Get()->GetCardFileName_Mid(
        hero.card_id, {.first = hero.has_P, .second = hero.has_I, .third = hero.has_L}));
    // Without its picture a hero still gets its stars and its level.
    if (card) {
      card->SetScale(place.scale);
      // Anchored at the middle of the lower edge, so cards of different scale stand on one line.
      card->SetAnchor({0.5f, 0});
      // A hero without hit points, or in agony, is tinted red.
      if (hero.hp_64 < 1 || hero.status_hero == g_api_constants.HERO_STATUS_AGONY) {
        card->SetColor({255, 80, 80});
      }
      // Earlier heroes lie in front: the first has z 5, the fifth z 1. All of them stay below the
      // name strip at 10 and the stars at 11.
      SpriteAddSprite(parent, card, {place.x - 32, base_height - 64}, 5 - index);
    }
    const int grade = GetHeroGradeNo(hero.grade);
    // Grades count from zero, so grade 0 has one star and grade 2 has three.
    for (int star = 0; star <= grade; ++star) {
      // Each grade moves the first star 12 to the left, half of the 24 between stars, which keeps
      // the row centred. For grade 2 at x 360 the stars stand at 292, 316 and 340, around the same
      // 316 where a single star would be.
      SpriteAddSprite(parent, GetAniFile(AniFile::CardCommon), kGradeStar,
                      {place.x - 44 - 12 * grade + 24 * star, base_height - 48}, {.z = 11});
    }
    SpriteAddText(parent, LevelText(hero.level), {place.x - 32, base_height - 34},
                  kHeroLevel.Sized(21).Aligned(Align::Center));
  }
}

// --- Loading ---

void BattleFieldView::OnSuccess_RaidInfo(const MsgLegionRaidinfoResponse& reply) {
  // The old page goes before the data it was drawn from changes, and the new one can be built only
  // after _StoreRaid, since the raid page reads the status, the heroes and the timer stored there.
  ClearPage();
  _StoreRaid(reply);
  InitView();
  OpenWindow();
}

void BattleFieldView::_StoreRaid(const MsgLegionRaidinfoResponse& reply) {
  status_raid_ = reply.status_raid;
  all_out_factor_ = reply.all_out_factor;
  type_raid_result_ = reply.type_raid_result;
  hit_count_ = reply.hit_count;
  rewards_ = reply.rewards;
  basic_rewards_ = reply.basic_rewards;
  // The adapter puts the elite into the game's legion data, where _TakeElite picks it up.
  // _TakeElite also reads status_raid_, so it has to come last.
  SvPacketAdapter::ConvertPacket(reply);
  _TakeElite();
}

// The elite that the adapter has just stored: its heroes, highest grade first, and while it is
// fought, the countdown of its time.
void BattleFieldView::_TakeElite() {
  const auto& elite = Game().legion.raid_target;
  elite_heroes_.clear();
  // A copy, so that sorting it leaves the order in the elite's own record as it was.
  if (elite) elite_heroes_ = elite->heroes;
  std::ranges::sort(elite_heroes_, hero_taget_sort_grade);
  // The old timer and bar go in any case, so a raid that is over, or has no elite, keeps no
  // countdown from the one before.
  raid_timer_.reset();
  raid_bar_.reset();
  if (elite && IsStatus(status_raid_, g_api_constants.RAID_STATUS_BATTLE) &&
      elite->remaining_seconds > 0) {
    raid_timer_.emplace(static_cast<int>(elite->remaining_seconds));
  }
}

// --- The page ---

void BattleFieldView::CreateViewRaid() {
  const bool none = IsStatus(status_raid_, g_api_constants.RAID_STATUS_NONE);
  if (none) CreateLegionBg(kRaidFlag);
  list_ = std::make_unique<ScrollList>(content(), ListArea(100, 54),
                                       none ? kSearchHeight : kSheetHeight);
  // Without its elite, a raid that is not "NONE" leaves the page empty but for the tabs.
  const bool empty = !none && !Game().legion.raid_target;
  // The whole page is one tall row that scrolls as a piece. It is made only when there is no raid
  // or when the elite is present, and CreateRaidBase, CreateRaidDamageGraph and CreateRaidHistory
  // count on that: they read raid_target without a check of their own.
  list_->SetRows(empty ? 0 : 1, [this](const ScrollList::Row& row) { _CreateRaidSheet(row); });
}

void BattleFieldView::_CreateRaidSheet(const ScrollList::Row& row) {
  if (IsStatus(status_raid_, g_api_constants.RAID_STATUS_NONE)) return CreateRaidSearch(row);
  CreateRaidBase(row);
  CreateRaidDamageGraph(row);
  CreateRaidHistory(row);
}

void BattleFieldView::CreateRaidSearch(const ScrollList::Row& row) {
  engine::Sprite* panel =
      row.AddFrame(GetAniFile(AniFile::LegionCommon), kSearchFrame, kSearchPanel);
  SpriteAddText(panel, XeLocalizedString("LEGION_RAID_NO"), {320, 30}, kNoRaid);
  SpriteAddSvLabeTTF(panel, XeLocalizedString("LEGION_RAID_NO_TEXT"), {320, 170}, kNoRaidText);
  row.AddButton(GetAniFile(AniFile::LegionCommon), kInfoButton, kSearchInfo, kInfo);
}

void BattleFieldView::CreateRaidBase(const ScrollList::Row& row) {
  const LegionEliteApi& elite = *Game().legion.raid_target;
  AniFileData* legion_file = GetAniFile(AniFile::LegionCommon);
  engine::Sprite* base = row.AddFrame(legion_file, kBase, kBaseAt);
  CreateDevanHeroes(base, elite_heroes_, kBaseHeight);
  SpriteAddSvLabeTTF(row.sprite, LevelText(elite.level) + " " + elite.name, kTitle, kTitleStyle);
  SpriteAddText(row.sprite, XeLocalizedString("REMAIN_TIME"), kRemain, kRemainStyle);

  // The bar hangs on the list's content and not on the row's sprite like the rest, so its place is
  // converted with ContentPoint and given in the engine's coordinates.
  raid_bar_ =
      std::make_unique<TimeBar>(row.list.content(), legion_file, kRaidTime,
                                row.ContentPoint(kRaidBar), GaugeOptions{.coords = Coords::Engine});
  // _TakeElite starts the timer only during a battle with time left; otherwise the bar shows zero.
  // A countdown that has run below zero is shown as zero too.
  const int remaining = raid_timer_ ? std::max(raid_timer_->GetTime(), 0) : 0;
  raid_bar_->SetTimePos(StandardTimeDigits(),
                        {.total = static_cast<int>(elite.life_seconds), .remaining = remaining},
                        {-120, -5});

  if (IsStatus(status_raid_, g_api_constants.RAID_STATUS_BATTLE)) {
    // The back is added before the fill at the same place, so that the fill lies over it.
    row.AddFrame(gauge_file_.get(), {kHpGauge.row, kHpGauge.back}, kHpAt);
    engine::Sprite* fill = row.AddFrame(gauge_file_.get(), {kHpGauge.row, kHpGauge.fill}, kHpAt);
    // The fill's frame is as wide as the full gauge, so the width in pixels becomes a share of it:
    // 222 of 444 is a scale of 0.5.
    fill->SetScaleX(static_cast<float>(GaugeWidth(elite.hp, elite.hp_max, kHpWidth)) / kHpWidth);
    // Icon and number follow the end of the gauge: 20 + 444 + 24 = 488 for the icon and 528 for
    // the first digit.
    row.AddFrame(GetAniFile(AniFile::MenuCommon), kHpIcon, kHpAt + Point(kHpWidth + 24, 12));
    SprSimpleDrawNum(elite.hp, row.sprite, GetAniFile(AniFile::MenuCommon),
                     kHpAt + Point(kHpWidth + 64, 12), {.zero = kHpDigits, .step = 16});

    // Both attacks share this layout and differ in place, action and texts.
    const auto attack = [&](Point at, int action, std::string_view caption, std::string detail) {
      CommonBtnText& button = row.AddButton(legion_file, kAttackButton, at, action);
      button.SetText(XeLocalizedString(caption), kAttackCaption);
      SpriteAddText(button.GetSprite(), detail, kAttackDetailAt, kAttackDetail);
    };
    attack(kAttackFirst, kAttackFirstAction, "ATTACK_FIRST", XeLocalizedString("ATTACK_FIRST_T"));
    attack(kAttackAll, kAttackAllAction, "ATTACK_ALL",
           XeLocalizedString("ATTACK_ALL_T") + std::to_string(all_out_factor_) + "%" +
               XeLocalizedString("UP"));
    // While the raid is fought there is no result yet, so the rest is left out.
    return;
  }
  raid_bar_->Stop();
  if (IsStatus(status_raid_, g_api_constants.RAID_STATUS_REWARD)) {
    const bool won = type_raid_result_ == g_api_constants.RAID_RESULT_WIN;
    row.AddFrame(GetAniFile(AniFile::MenuCommon), {kResultRow, won ? 0 : 1}, kResultAt);
  } else {
    // Any status other than battle and reward ends here as an escape; a status of none does not
    // reach this method, as _CreateRaidSheet turns it away first.
    SpriteAddText(row.sprite, XeLocalizedString("RAID_ESCAPE"), kResultAt - Point(0, 16), kEscape);
  }
  // Shown after a win, a loss and an escape alike, since each of them is closed by the same
  // request.
  row.AddButton(window_file(), window_frames::kButton, kResultCheck, kResultCheckAction)
      .SetText(XeLocalizedString("RESULT_CHECK"), {.size = 31});
}

void BattleFieldView::CreateRaidDamageGraph(const ScrollList::Row& row) {
  engine::Sprite* panel = row.AddFrame(GetAniFile(AniFile::LegionCommon), kSharePanel, kShareAt);
  // The legions are passed as pointers because they can be missing: CreateRaidHistory checks for
  // its own legion as well.
  CreateRaidDamageShare(panel, Game().legion.raid_target->own_damage_percent,
                        Game().legion.own.get(), Game().legion.opponent.get());
  row.AddButton(GetAniFile(AniFile::LegionCommon), kInfoButton, kShareInfo, kInfo);
}

void BattleFieldView::CreateRaidHistory(const ScrollList::Row& row) {
  engine::Sprite* strip = row.AddFrame(GetAniFile(AniFile::LegionCommon), kStrip, kStripAt);
  SpriteAddText(strip, XeLocalizedString("RAID_HISTORY"), {20, 8}, kStripTitle);
  row.AddButton(window_file(), window_frames::kSmallButton, kMoreView, kMoreViewAction)
      .SetText(XeLocalizedString("MORE_VIEW"), {.size = 21});

  const auto& log = Game().legion.raid_target->raid_log;
  const std::string own_name = Game().legion.own ? Game().legion.own->name : std::string();
  for (int line = 0; line < 2 && line < std::ssize(log); ++line) {
    const MsgRaidHistory& entry = log[log.size() - 1 - line];
    // Each line gets an empty sprite of its own as parent, so CreateRaidLogLine need not know
    // where on the sheet the line stands.
    const auto sheet = engine::MakeRef<engine::Sprite>();
    SpriteAddSprite(row.sprite, sheet, {12, kFirstLine + kLinePitch * line});
    // Here a line is the legion's own by its name.
    CreateRaidLogLine(sheet.get(), entry, entry.family_name == own_name);
  }
}

// --- Input ---

void BattleFieldView::ProcBtnRaid(const ScrollList::Click& click) {
  switch (click.action) {
    case kInfo: {
      // The two info buttons share one action, and the status tells which of them was on the page.
      const bool none = IsStatus(status_raid_, g_api_constants.RAID_STATUS_NONE);
      tooltip_ = std::make_unique<ToolTip>(none ? ToolTip::Kind::NoRaid : ToolTip::Kind::RaidDamage,
                                           parent(), z_order() + 1, window_file());
      return _SetState(State::Tooltip);
    }
    case kResultCheckAction: return SendNet_RaidComplete();
    case kMoreViewAction:
      // The history window is built from both records, so without either of them the click does
      // nothing.
      if (!Game().legion.raid_target || !Game().legion.own) return;
      history_ = std::make_unique<RaidHistoryWindow>(parent(), *Game().legion.raid_target,
                                                     *Game().legion.own, z_order() + 1);
      return _SetState(State::RaidHistory);
    case kAttackFirstAction: return SendNet_RaidRefresh(false);
    case kAttackAllAction: return SendNet_RaidRefresh(true);
  }
}

// An attack first asks for the raid's present state, as either legion may have changed it since
// the page was loaded. all_out_ carries the player's choice over to the reply, which does not say
// which button was pressed.
void BattleFieldView::SendNet_RaidRefresh(bool all_out) {
  all_out_ = all_out;
  previous_status_ = status_raid_;
  SvNetAPI::Create().legion_raidinfo(Await(&BattleFieldView::OnSuccess_RaidRefresh));
}

void BattleFieldView::OnSuccess_RaidRefresh(const MsgLegionRaidinfoResponse& reply) {
  ClearPage();
  _StoreRaid(reply);
  InitView();
  // The page has been redrawn by now, so a raid that ended in the meantime shows its new state
  // behind the notice and no attack follows.
  if (!IsStatus(status_raid_, g_api_constants.RAID_STATUS_BATTLE) || !Game().legion.raid_target) {
    return _Notice("RAID_REFRESH");
  }
  const int need = RaidMoraleNeeded(all_out_);
  // A question comes back only when the morale does not cover the need. Accepting it opens the
  // recovery window, and the attack is not started from here.
  if (auto question = CheckMoraleWindow(need)) {
    return _Ask(std::move(question), [this] {
      recovery_ = std::make_unique<RecoveryWindow>(parent(), RecoveryKind::Morale, z_order() + 1);
      _SetState(State::Recovery);
    });
  }
  SendNet_Raid(need);
}

// Sends nothing itself: it opens the tactics window with the elite and the morale that the attack
// takes. The caller has already checked that there is an elite.
void BattleFieldView::SendNet_Raid(int need_morale) {
  LegionEliteApi& elite = *Game().legion.raid_target;
  // The record holds the seconds as of its loading, while the timer has run on. With 600 stored
  // and 580 on the timer, the tactics window gets 580.
  if (raid_timer_) elite.remaining_seconds = std::max(raid_timer_->GetTime(), 0);
  tactics_ = std::make_unique<TacticsWindow>(parent(), BATTLE_VIEW_RAID, elite, need_morale,
                                             z_order() + 1);
  // Preselects the tactics that belong to the pressed button: 1 for the all-out attack, 0 for the
  // other.
  tactics_->SelectTactics(all_out_ ? 1 : 0);
  _SetState(State::Tactics);
}

void BattleFieldView::SendNet_RaidComplete() {
  SvNetAPI::Create().legion_raidreward(Await(&BattleFieldView::OnSuccess_Reward));
}

void BattleFieldView::OnSuccess_Reward(const MsgLegionRaidrewardResponse& reply) {
  RaidResult result = RaidResult::Ended;
  // Has to be read before the reply overwrites status_raid_ below. A raid that is not at its
  // reward stage counts as ended, neither won nor lost.
  if (IsStatus(status_raid_, g_api_constants.RAID_STATUS_REWARD)) {
    result =
        type_raid_result_ == g_api_constants.RAID_RESULT_WIN ? RaidResult::Won : RaidResult::Lost;
  }
  // Copied now, because the adapter may replace or drop the elite when it stores the reply.
  const std::string elite_name = Game().legion.raid_target ? Game().legion.raid_target->name : "";
  status_raid_ = reply.status_raid;
  SvPacketAdapter::ConvertPacket(reply);
  ClearPage();
  _TakeElite();
  // The rewards and the hit count are those stored with the last raid info; this reply brings the
  // new status and elite.
  reward_ = std::make_unique<RaidRewardWindow>(parent(), result, basic_rewards_, rewards_,
                                               elite_name, hit_count_, z_order());
  HideWindow();  // The reward stands in its place.
  AnalysisReward(basic_rewards_, "RAID_REWARD");
  _SetState(State::RaidReward);
}

void BattleFieldView::ProcWindowReward() {
  if (!PollDialog(reward_)) return;
  ShowWindow();
  InitView();
  // An elite that is present after the reward means there is a raid to look at, so the player is
  // told of the refresh. That notice resumes the page when it is answered; without one it is
  // resumed here.
  if (Game().legion.raid_target) return _Notice("RAID_REFRESH");
  _Resume();
}

void BattleFieldView::CheckAlert() {
  // The flag is cleared whatever the status, so the notice can appear only on the first check and
  // not when a later raid ends.
  if (!first_raid_load_) return;
  first_raid_load_ = false;
  if (IsStatus(status_raid_, g_api_constants.RAID_STATUS_NONE)) _Notice("INFO_REFRESH");
}

void BattleFieldView::_Notice(std::string_view text) {
  // The empty function means that either answer just closes the notice.
  _Ask(CreateSysytemWindow(XeLocalizedString("REFRESH"), XeLocalizedString(text), 25), {});
}

// Replaces the question and its follow-up together, so an answer cannot run the action of an
// earlier question.
void BattleFieldView::_Ask(std::unique_ptr<SelectWindow> question, std::function<void()> on_yes) {
  question_ = std::move(question);
  on_yes_ = std::move(on_yes);
  _SetState(State::Question);
}

void BattleFieldView::_PollQuestion() {
  SelectResult answer = SelectResult::Closed;
  if (!ProcWindowSelect(question_.get(), answer)) return;
  // The order matters: the question is dropped and the page resumed before the follow-up runs,
  // because the follow-up may set a state of its own, such as Recovery, which _Resume would
  // otherwise undo.
  question_.reset();
  _Resume();
  // The function is taken out of on_yes_ before it is called, so it runs once and may itself ask a
  // new question that fills on_yes_ again.
  if (answer == SelectResult::Right && on_yes_) std::exchange(on_yes_, {})();
}
