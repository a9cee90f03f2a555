// The world boss's window: the page of the boss with its chosen part, its parts, the rewards and
// the attacks, or the page without a boss; the attack through the window before a battle, the
// morale it needs and the buy-off of the cool time between attacks.

#include "World/WorldBossWindow.h"

#include <algorithm>

#include "Battle/TacticsWindow.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/RewardIcons.h"
#include "Common/Widgets/SimpleNumber.h"
#include "Common/Widgets/TimeDigits.h"
#include "Common/Windows/RecoveryWindow.h"
#include "Common/Windows/SelectWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "World/WorldBossRecieveWindow.h"
#include "World/WorldBossRewardWindow.h"
#include "World/WorldBossRules.h"
#include "animation/CommonAniFiles.h"
#include "animation/SZ_Math.h"
#include "animation/SpriteFunctions.h"
#include "legion/BattleFieldView.h"

namespace {

// Of the window file. The page without a boss has a frame of its own, of the same size.
constexpr Frame kBossFrame{79, 3};
constexpr Frame kNoBossFrame{79, 4};
// Of the legion file.
constexpr ButtonFrames kAttackButton{29, 0, 1};
constexpr ButtonFrames kPartButton{40, 0, 1};
constexpr Frame kPartMarker{40, 2};
constexpr Frame kHpTrack{40, 3};
constexpr Frame kHpFill{40, 4};
constexpr Frame kSmallHpTrack{40, 5};
constexpr Frame kSmallHpFill{40, 6};
constexpr Frame kPreviousBadge{40, 7};
// Of the menu file.
constexpr GaugeFrames kBossTime{.row = 60, .back = 0, .fill = 1};
constexpr Frame kHpDigits{27, 0};
// Of the window file: the morale an attack costs, one picture for each, as a revenge shows it.
constexpr Frame kMoraleCost{50, 7};        // Plus the morale.
constexpr Point kMoraleCostAt{-106, -30};  // In the button's top-left corner, clear of its lines.

constexpr int kHpWidth = 399;
constexpr int kSmallHpWidth = 92;
constexpr int kRewardIconSize = 60;
constexpr int kRewardPitch = 100;
constexpr float kThumbScale = 0.75f;
constexpr Color kDestroyed{110, 110, 110};

// Measured from the frame's top-left corner. The pictures stand 34 from the screen's left and as
// wide as it less 68, from 108 below the frame's top to 723 (the boss) or 323 (no boss) above its
// bottom.
constexpr Rect kPicture{24, 108, 652, 229};
constexpr Rect kNoBossPicture{24, 108, 652, 629};
constexpr Point kLevelLine{44, 118};
constexpr Point kRemain{656, 118};
// Right of the part's picture, which stands in the middle of the background.
constexpr Point kBossTimeAt{570, 176};
constexpr int kBossTimeWidth = 190;
constexpr Point kHpAt{40, 352};
constexpr Point kHpDigitsAt{455, 364};
constexpr Point kPartCaption{40, 380};  // Clear of the selection marker under it.
constexpr int kPartsY = 478;            // The middle of the part buttons.
constexpr int kPartNameY = 543;         // Under them.
constexpr int kPartHpY = 570;
constexpr Point kRewardsBase{40, 596};  // Two columns, with their icons under them.
constexpr Point kRewardsFinal{370, 596};
constexpr int kRewardIconsY = 656;
constexpr Point kNoRewards{350, 648};
constexpr Point kAttackAt{190, 790};
constexpr Point kAllOutAt{510, 790};
constexpr Point kAttackCount{510, 844};
constexpr Point kNextBattle{190, 760};
constexpr Point kCoolTimeAt{150, 800};
constexpr Point kNoBossTitle{350, 770};
constexpr Point kNoBossText{60, 806};
constexpr Point kPreviousBadgeOnButton{104, -28};  // On its top-right corner, from its middle.
// Measured from the screen's left: the part buttons and their marker, by the part's number.
constexpr int kFirstPartLeft = 67;
constexpr int kPartPitch = 123;
constexpr int kPartWidth = 118;
constexpr int kFirstMarkerLeft = 57;
constexpr int kMarkerWidth = 138;

constexpr TextStyle kLevelStyle{
    .size = 27, .color = palette::kTitle, .fit = {330, 36}, .outline = 2};
constexpr TextStyle kRemainStyle{
    .size = 21, .color = palette::kCream, .align = Align::Right, .outline = 2};
constexpr TextStyle kCaption{.size = 23, .color = palette::kOrange};
constexpr TextStyle kPartName{
    .size = 19, .color = palette::kBody, .align = Align::Center, .fit = {kPartWidth, 26}};
constexpr TextStyle kRewardCount{.size = 17, .color = palette::kBody, .align = Align::Center};
constexpr TextStyle kNoRewardsStyle{.size = 23, .color = palette::kGrey, .align = Align::Center};
constexpr CaptionStyle kAttackCaption{.size = 29, .offset = {0, 18}};
constexpr TextStyle kAttackDetail{.size = 19, .color = palette::kCream, .align = Align::Center};
constexpr TextStyle kAttackCountStyle{.size = 21, .color = palette::kBody, .align = Align::Center};
constexpr TextStyle kNextBattleStyle{.size = 25, .color = palette::kOrange, .align = Align::Center};
constexpr TextStyle kNoBossTitleStyle{.size = 31, .color = palette::kGold, .align = Align::Center};
constexpr TextStyle kNoBossTextStyle{.size = 25, .color = palette::kBody, .fit = {580, 124}};
constexpr TextStyle kRuneText{
    .size = 25, .color = palette::kBody, .align = Align::Center, .fit = {580, 150}};
constexpr TextStyle kRuneCount{.size = 21, .color = palette::kOrange, .align = Align::Center};
constexpr Point kRuneTextAt{350, 200};
constexpr Point kRuneCountAt{350, 330};

std::string BossText(std::string_view key) {
  return XeLocalizedString(key, text_table::kWorldBoss);
}

// In the screen's coordinates: part 0 has its middle at 67 + 59 = 126, part 1 at 249. What is
// drawn on a holder must take frame_left() off it.
int PartCenterX(int index) { return kFirstPartLeft + kPartPitch * index + kPartWidth / 2; }

}  // namespace

WorldBossWindow::WorldBossWindow(engine::Node* parent, int z) {
  // Only the frame is set up here, and the boss is asked for. ProcLogic may run before a page
  // exists, so it has to bear null members, as its test of boss_time_ does.
  Init(parent, kBossFrame, z);
  SendNet();
}

WorldBossWindow::~WorldBossWindow() = default;

// ---- The page ----

const MsgWorldBossPart* WorldBossWindow::_Part() const {
  // Null without a boss, and also when the chosen part is out of range or has no body. SetView
  // tests this once; the drawing methods reached from it then dereference the part without a test
  // of their own.
  return has_boss_ ? DrawablePart(boss_, selected_part_) : nullptr;
}

// Members that the next page does not make stay null, so the buttons of the boss page and those of
// the page without a boss do not outlive their page.
void WorldBossWindow::ClearScreen() {
  _ClearPart();
  sheet_.reset();
  no_boss_frame_.reset();
  legion_skills_.reset();
  ranking_.reset();
  previous_ranking_.reset();
  parts_.clear();
  boss_time_.reset();
}

// Covers just what _CreatePartView makes, so the strip of parts and the boss's time survive a
// change of part. It also destroys the cool timer: whoever redraws the part must save the
// remaining seconds first.
void WorldBossWindow::_ClearPart() {
  art_.reset();
  part_sheet_.reset();
  attack_.reset();
  all_out_.reset();
  rewind_.reset();
  cool_timer_.reset();
}

// The boss page needs the selected part and its body; without them the page of no boss shows.
void WorldBossWindow::SetView() {
  ClearScreen();
  // What is written on the pictures, which lie under it and under the rest of the page.
  sheet_ = _AddHolder(2);
  const bool boss_page = _Part() != nullptr;
  // The window's own frame is hidden, not removed, on the page without a boss, which lays
  // kNoBossFrame in its place.
  if (frame_sprite()) frame_sprite()->GetSprite()->SetVisible(boss_page);
  if (boss_page) {
    CreateTitle(boss_.name);
    CreateViewWorldBoss();
  } else {
    // The boss page gets its art holder from _CreatePartView, which does not run on this branch,
    // and _AddPicture needs one.
    art_ = _AddHolder(1);
    CreateTitle(BossText("WORLD_BOSS"));
    CreateViewWorldBoss_No();
  }
}

// An empty sprite at the frame's top-left corner. Its children are placed in the frame's
// coordinates and go together when the holder is dropped.
Attached<engine::Sprite> WorldBossWindow::_AddHolder(int z) {
  auto holder = engine::MakeRef<engine::Sprite>();
  LayerAddSprite(content(), holder, InFrame({0, 0}), z);
  return holder;
}

void WorldBossWindow::CreateViewWorldBoss() {
  _CreatePartView();
  _CreateWorldBossTimeBar();
  _CreateWorldBossParts();
  _CreateRankButton();
}

// What shows the chosen part, which another part's choice draws anew: its picture, its hit points,
// its marker, its rewards and the attack. The boss's time, the strip of parts and the ranking stay
// as they are.
void WorldBossWindow::_CreatePartView() {
  art_ = _AddHolder(1);
  part_sheet_ = _AddHolder(2);
  _CreateWorldBossInfo();
  _CreateWorldBossPartHp();
  _CreatePartMarker();
  _CreateWorldBossStatus();
  _CreateWorldBossAtkBtn();
}

// A background covers its box and is cut at its edges; any other picture is made smaller to fit.
engine::Sprite* WorldBossWindow::_AddPicture(const std::string& file, Rect box, bool fills) {
  auto picture = engine::Sprite::FromFile(SvPathGetter::Get()->GetFullPath(file));
  if (!picture)
    picture = engine::Sprite::FromFile(SvPathGetter::Get()->GetFullPath(kNotFoundImage));
  // When even the not-found picture cannot be loaded nothing is drawn, and the caller has to
  // expect null.
  if (!picture) return nullptr;
  const engine::Size size = picture->GetContentSize();
  const float wide = box.width / size.width;
  const float high = box.height / size.height;
  if (fills) {
    // The larger ratio makes both sides reach the box. A picture of 326 x 229 in the box of 652 x
    // 229 has the ratios 2 and 1, so it grows to 652 x 458 and the clip cuts 229 off its height.
    // For that box the clip runs from -337 to -108 in the holder's upward points.
    picture->SetScale(std::max(wide, high));
    // The art holder's own points run up from the frame's top, as the engine's do.
    art_->SetClipRect(engine::Rect{static_cast<float>(box.x), static_cast<float>(-box.bottom()),
                                   static_cast<float>(box.width), static_cast<float>(box.height)});
  } else if (wide < 1 || high < 1) {
    picture->SetScale(std::min(wide, high));
  }
  picture->SetAnchor({0.5f, 0.5f});
  SpriteAddNode(art_.get(), picture, box.center());
  return picture.get();
}

void WorldBossWindow::_CreateWorldBossInfo() {
  const MsgWorldBossPart& part = *_Part();
  // The background goes first, so that the part's picture lies over it. The clip it sets belongs
  // to art_ and so holds for the picture and the lines added there afterwards.
  _AddPicture(WorldBossPicture(boss_.type_boss, "_BG.PNG"), kPicture, true);
  engine::Sprite* picture =
      _AddPicture(WorldBossPicture(boss_.type_boss, "_" + part.part_id + ".PNG"), kPicture, false);
  // A destroyed part can still be chosen. Its picture is darkened here, and _CreateWorldBossAtkBtn
  // hides both attacks for it.
  if (picture && IsPartDestroyed(part)) picture->SetColor(kDestroyed);
  SpriteAddSvLabeTTF(art_.get(), LevelText(boss_.level) + " " + part.name, kLevelLine, kLevelStyle);
  SpriteAddText(art_.get(), XeLocalizedString("REMAIN_TIME"), kRemain, kRemainStyle);
}

void WorldBossWindow::_CreateWorldBossPartHp() {
  const MsgHero& body = _Part()->heroes.front();
  SpriteAddSprite(part_sheet_.get(), GetAniFile(AniFile::LegionCommon), kHpTrack, kHpAt);
  engine::Sprite* fill = SpriteAddSprite(part_sheet_.get(), GetAniFile(AniFile::LegionCommon),
                                         kHpFill, kHpAt, {.z = 1});
  // GaugeWidth answers a width out of 399, and the division turns it into a scale: 133 draws a
  // third of the bar.
  fill->SetScaleX(static_cast<float>(GaugeWidth(body.hp_64, body.hp_max_64, kHpWidth)) / kHpWidth);
  // Hit points below zero are written as 0.
  SprSimpleDrawNum(std::max<int64_t>(body.hp_64, 0), part_sheet_.get(),
                   GetAniFile(AniFile::MenuCommon), kHpDigitsAt, {.zero = kHpDigits, .step = 16});
}

// Its end changes nothing: only the end of the cool time asks for the boss again.
void WorldBossWindow::_CreateWorldBossTimeBar() {
  boss_time_ = std::make_unique<TimeBar>(content(), GetAniFile(AniFile::MenuCommon), kBossTime,
                                         InFrame(kBossTimeAt));
  // A negative expires_in reaches the bar as 0.
  boss_time_->SetTimePos(StandardTimeDigits(),
                         {.total = boss_.life_time, .remaining = std::max(boss_.expires_in, 0)},
                         {-kBossTimeWidth / 2, 24});
}

void WorldBossWindow::_CreateWorldBossParts() {
  SpriteAddText(sheet_.get(), BossText("PART_SEL"), kPartCaption, kCaption);
  AniFileData* legion = GetAniFile(AniFile::LegionCommon);
  for (int index = 0; index < std::ssize(boss_.parts); ++index) {
    const MsgWorldBossPart* part = DrawablePart(boss_, index);
    if (!part) {
      // The empty entry keeps parts_ in step with boss_.parts, because _PollControls hands a
      // button's index on as the part's number. If part 1 were skipped without it, a tap on part 2
      // would choose part 1.
      parts_.emplace_back();  // Nothing to draw, and nothing to tap.
      continue;
    }
    const MsgHero& body = part->heroes.front();
    const bool destroyed = IsPartDestroyed(*part);
    // The reference is good only until the next emplace_back, which may move the vector's
    // elements, so it must not be kept past this turn of the loop. The button is placed from the
    // screen's left, hence PartCenterX without a correction.
    Button& button = parts_.emplace_back(std::make_unique<CommonBtnText>(
        content(), legion, kPartButton, BelowFrameTop({PartCenterX(index), kPartsY})));
    // Without a thumbnail the button is still made and keeps its place in the strip.
    if (auto thumb = engine::Sprite::FromFile(SvPathGetter::Get()->GetFullPath(
            SvPathGetter::Get()->GetCardFileName_Thumb(body.card_id)))) {
      thumb->SetScale(kThumbScale);
      thumb->SetAnchor({0.5f, 0.5f});
      if (destroyed) thumb->SetColor(kDestroyed);
      SpriteAddNode(button->GetSprite(), thumb, {0, 0});
    }
    // The sheet's points start at the frame's corner and not at the screen's, so the frame's left
    // is taken off. The small gauge begins 46 left of this middle, half of its 92.
    const int x = PartCenterX(index) - frame_left();
    SpriteAddSvLabeTTF(sheet_.get(), body.name, {x, kPartNameY}, kPartName);
    SpriteAddSprite(sheet_.get(), legion, kSmallHpTrack, {x - kSmallHpWidth / 2, kPartHpY});
    engine::Sprite* fill = SpriteAddSprite(sheet_.get(), legion, kSmallHpFill,
                                           {x - kSmallHpWidth / 2, kPartHpY}, {.z = 1});
    fill->SetScaleX(static_cast<float>(GaugeWidth(body.hp_64, body.hp_max_64, kSmallHpWidth)) /
                    kSmallHpWidth);
  }
}

void WorldBossWindow::_CreatePartMarker() {
  // Marker and button share one middle: 57 + 69 = 126 for part 0, the same as PartCenterX(0). A
  // change to the left or width of one must be matched in the other, or the marker slips off its
  // button.
  const int marker_left = kFirstMarkerLeft + kPartPitch * selected_part_ - frame_left();
  SpriteAddSprite(part_sheet_.get(), GetAniFile(AniFile::LegionCommon), kPartMarker,
                  {marker_left + kMarkerWidth / 2, kPartsY}, {.z = 2});
}

void WorldBossWindow::_CreateRewardColumn(std::string_view caption,
                                          const std::vector<MsgReward>& rewards, Point at) {
  SpriteAddText(part_sheet_.get(), BossText(caption), at, kCaption);
  for (int index = 0; index < std::ssize(rewards); ++index) {
    const MsgReward& reward = rewards[index];
    // The icons' middles stand 100 apart, the first half an icon right of the caption's start: 70,
    // 170 and 270 for the base rewards, 400, 500 and 600 for the final ones.
    const Point icon{at.x + kRewardIconSize / 2 + kRewardPitch * index, kRewardIconsY};
    const RewardPicture picture = CreateRewardSpr(RewardLook::Of(reward), kRewardIconSize);
    // A reward without a picture still gets its count written, and the icons after it keep their
    // places.
    if (picture.sprite) {
      picture.sprite->SetAnchor({0.5f, 0.5f});
      SpriteAddNode(part_sheet_.get(), picture.sprite, icon);
    }
    SpriteAddText(part_sheet_.get(), "x" + SZ_NumberChangeCommain(reward.value),
                  icon + Point(0, kRewardIconSize / 2 + 4), kRewardCount);
  }
}

void WorldBossWindow::_CreateWorldBossStatus() {
  if (!has_boss_) {
    SpriteAddText(part_sheet_.get(), BossText("WORLDBOSS_REWARD_NONE"), kNoRewards,
                  kNoRewardsStyle);
    return;
  }
  const MsgWorldBossPart& part = *_Part();
  _CreateRewardColumn("WORLDBOSS_REWARD_BASE", part.attack_rewards, kRewardsBase);
  _CreateRewardColumn("WORLDBOSS_REWARD_FINAL", part.clear_rewards, kRewardsFinal);
}

void WorldBossWindow::_CreateWorldBossAtkBtn() {
  // During the cool time the attack buttons are not made at all. attack_ and all_out_ stay null
  // after _ClearPart, so _PollControls has no attack to start, and the button to end the wait
  // takes the all-out one's place.
  if (cool_time_ > 0) {
    SpriteAddText(part_sheet_.get(), XeLocalizedString("NEXT_BATTLE"), kNextBattle,
                  kNextBattleStyle);
    cool_timer_ =
        std::make_unique<Timer>(content(), StandardTimeDigits(), cool_time_, InFrame(kCoolTimeAt));
    rewind_ = MakeButton(content(), InFrame(kAllOutAt), XeLocalizedString("DEVELOP_JUMP"));
    return;
  }
  const MsgWorldBossPart& part = *_Part();
  AniFileData* legion = GetAniFile(AniFile::LegionCommon);
  attack_ = std::make_unique<CommonBtnText>(content(), legion, kAttackButton, InFrame(kAttackAt));
  attack_->SetText(XeLocalizedString("ATTACK"), kAttackCaption);
  all_out_ = std::make_unique<CommonBtnText>(content(), legion, kAttackButton, InFrame(kAllOutAt));
  all_out_->SetText(XeLocalizedString("ATTACK_ALL"), kAttackCaption);
  // True when at most one part of the boss still stands, which changes the line written on the
  // all-out button.
  const bool last_part = AlivePartCount(boss_) < 2;
  SpriteAddText(all_out_->GetSprite(),
                BossText(last_part ? "ATTACK_REFRESH_END" : "ATTACK_REFRESH"), {0, -2},
                kAttackDetail);
  SpriteAddText(all_out_->GetSprite(),
                XeLocalizedString("ATTACK_ALL_T") + std::to_string(part.all_out_factor) + "%" +
                    XeLocalizedString("UP"),
                {0, 20}, kAttackDetail);
  SpriteAddText(part_sheet_.get(),
                BossText("WORLD_BOSS_ATK_CNT") + " " + std::to_string(boss_.all_out_count) + "/" +
                    std::to_string(boss_.all_out_max),
                kAttackCount, kAttackCountStyle);
  for (const auto& [button, all_out] : {std::pair{attack_.get(), false}, {all_out_.get(), true}}) {
    // The cost picks the frame: 7 + 1 = 8 for the plain attack and 7 + 4 = 11 for the all-out one.
    // A new cost in WorldBossMorale needs a picture at the matching number.
    SpriteAddSprite(button->GetSprite(), window_file(),
                    {kMoraleCost.row, kMoraleCost.frame + WorldBossMorale(all_out)}, kMoraleCostAt,
                    {.z = 2});
  }
  // Both buttons are built in full and only then shown or hidden, which leaves the rule to
  // AttacksOf. A destroyed part shows neither; a standing one with an all_out_count of 0 keeps the
  // plain attack.
  const WorldBossAttacks shown = AttacksOf(boss_, has_boss_, part);
  attack_->SetVisible(shown.attack);
  all_out_->SetVisible(shown.all_out);
}

void WorldBossWindow::_CreateRankButton() {
  ranking_ = MakeButton(content(), ButtonSpot(), BossText("WORLD_BOSS_RANK_INFO"),
                        window_frames::kButton, {.size = 25});
}

void WorldBossWindow::CreateViewWorldBoss_No() {
  no_boss_frame_ = LayerAddSprite(content(), window_file(), kNoBossFrame, InFrame({0, 0}));
  // These names are fixed and come from no server record, so they do not go through
  // WorldBossPicture; _AddPicture's own fallback covers an absent file.
  _AddPicture("WorldBoss/ARGOTH_BG.PNG", kNoBossPicture, true);
  _AddPicture("WorldBoss/WORLDBOSS_BLACK.PNG", kNoBossPicture, false);
  SpriteAddText(sheet_.get(), BossText("WORLD_BOSS_ENTRY_NOT_TITLE"), kNoBossTitle,
                kNoBossTitleStyle);
  SpriteAddSvLabeTTF(sheet_.get(), BossText("WORLD_BOSS_ENTRY_NOT_TEXT"), kNoBossText,
                     kNoBossTextStyle);
  const std::string skills = XeLocalizedString("LEGION_SKILL_GO", text_table::kLegion);
  // Without a boss before this one there is a single button, and previous_ranking_ stays null.
  // Otherwise two buttons share the bottom, at 190 and 530.
  if (!previous_boss_) {
    legion_skills_ =
        MakeButton(content(), ButtonSpot(), skills, window_frames::kButton, {.size = 27});
    return;
  }
  legion_skills_ =
      MakeButton(content(), ButtonSpot(190), skills, window_frames::kButton, {.size = 27});
  previous_ranking_ = MakeButton(content(), ButtonSpot(530), BossText("PREV_WORLD_BOSS_RANK_INFO"),
                                 window_frames::kButton, {.size = 23});
  SpriteAddSprite(previous_ranking_->GetSprite(), GetAniFile(AniFile::LegionCommon), kPreviousBadge,
                  kPreviousBadgeOnButton);
}

// ---- Input ----

int WorldBossWindow::ProcLogic() {
  // Both clocks are driven ahead of the transition check and in every state, so they do not stop
  // while the window moves or a sub-window lies over it.
  if (boss_time_) boss_time_->Proc();
  _PollCoolTime();
  if (ProcTransition()) return IsClosed();
  // Each state polls just its own sub-window or question. The page's controls are polled only in
  // Idle, so nothing behind an open dialog reacts to a tap.
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::Ranking:
      if (PollDialog(ranking_window_)) state_ = State::Idle;
      break;
    case State::Receiving:
      if (PollDialog(receive_)) {
        // Closing the result closes this window as well; the flag is set before that.
        rewards_received_ = true;
        CloseWindow();
      }
      break;
    case State::Battle: _PollBattle(); break;
    case State::MoraleLack: _PollMoraleLack(); break;
    case State::Recovery:
      if (PollDialog(recovery_)) state_ = State::Idle;
      break;
    case State::RewindConfirm: _PollRewind(); break;
  }
  return 0;
}

// The end of the cool time asks for the boss again, but only once the window is idle, so that a
// sub-window open at that moment keeps its place.
void WorldBossWindow::_PollCoolTime() {
  // The end is handled in two steps. Here the timer goes and cool_time_ becomes 0, so that a part
  // chosen before the refresh is already drawn with its attack buttons. The flag then carries the
  // request over to the first idle step.
  if (cool_timer_ && cool_timer_->Proc()) {
    cool_timer_.reset();
    cool_time_ = 0;
    cool_time_ended_ = true;
  }
  if (cool_time_ended_ && state_ == State::Idle && !IsHeld() && IsInView()) {
    // Cleared before asking, or the next idle step would ask again.
    cool_time_ended_ = false;
    SendNet_Refresh();
  }
}

void WorldBossWindow::_PollIdle() {
  if (TouchExit()) return;
  _PollControls();
}

void WorldBossWindow::_PollControls() {
  // At most one control is handled in a step. The return after each matters, because the handler
  // may have redrawn the part, closed the window or changed the state.
  if (Clicked(attack_)) return SetBattle(false, WorldBossMorale(false));
  if (Clicked(all_out_)) return SetBattle(true, WorldBossMorale(true));
  if (Clicked(rewind_)) return CreateWindowCoolTime();
  if (Clicked(legion_skills_)) {
    // This window opens no skills itself: it leaves the wish in the flag and closes.
    opens_legion_skills_ = true;
    return CloseWindow();
  }
  for (int index = 0; index < std::ssize(parts_); ++index) {
    if (Clicked(parts_[index])) return _SelectPart(index);
  }
  if (Clicked(ranking_)) return _OpenRanking(false);
  if (Clicked(previous_ranking_)) return _OpenRanking(true);
}

// The countdown's seconds are the cool time of the page that is built anew.
void WorldBossWindow::_SelectPart(int index) {
  if (index == selected_part_) return;
  // Parts without a body have an empty entry instead of a button, so a tapped part keeps _Part()
  // non-null, as _CreatePartView requires.
  selected_part_ = index;
  // Has to come before _ClearPart destroys the timer. With 600 seconds at the start and 90 gone,
  // 510 are stored; without this line a change of part would put the countdown back to 600.
  if (cool_timer_) cool_time_ = std::max(cool_timer_->GetTime(), 0);
  _ClearPart();
  _CreatePartView();
}

void WorldBossWindow::_OpenRanking(bool previous) {
  // The second argument's type chooses the constructor: a headcount opens the boss before, a boss
  // record the one that is up. Both take the damage rank ahead of the count rank, two plain ints
  // that the compiler would let trade places.
  ranking_window_ =
      previous ? std::make_unique<WorldBossRewardWindow>(parent(), previous_headcount_,
                                                         damage_rank_, count_rank_, z_order() + 1)
               : std::make_unique<WorldBossRewardWindow>(parent(), boss_, damage_rank_, count_rank_,
                                                         z_order() + 1);
  state_ = State::Ranking;
}

void WorldBossWindow::SetBattle(bool all_out, int morale) {
  if (!_Part()) return;
  // With a morale of 3 the plain attack (1) goes on, while the all-out one (4) ends at the
  // question. The morale is only compared here and nothing is taken from it.
  if (Game().lord().morale < morale) {
    question_ = CheckMoraleWindow(morale);
    state_ = State::MoraleLack;
    return;
  }
  tactics_ = std::make_unique<TacticsWindow>(parent(), BATTLE_VIEW_WORLD_BOSS, boss_,
                                             selected_part_, z_order() + 1);
  // The tactics window is told the kind of attack by number: 1 for all-out, 0 for plain.
  tactics_->SelectTactics(all_out ? 1 : 0);
  state_ = State::Battle;
}

void WorldBossWindow::_PollBattle() {
  TacticsOutcome outcome = TacticsOutcome::Closed;
  if (!tactics_ || !tactics_->ProcLogic(&outcome)) return;
  tactics_.reset();
  state_ = State::Idle;
  // Only this outcome asks for the boss anew; any other leaves the page as it was. By now tactics_
  // is gone and the state is Idle, so the request does not start with a finished battle window
  // still held.
  if (outcome == TacticsOutcome::PushedBack) SendNet_Refresh();
}

void WorldBossWindow::_PollMoraleLack() {
  SelectResult answer = SelectResult::Closed;
  if (!ProcWindowSelect(question_.get(), answer)) return;
  question_.reset();
  state_ = State::Idle;
  // Any other answer just returns to the page. After the recovery window the state is Idle too,
  // and the attack is not resumed: the player taps it again and SetBattle compares the morale
  // afresh.
  if (answer != SelectResult::Right) return;
  recovery_ = std::make_unique<RecoveryWindow>(parent(), RecoveryKind::Morale, z_order() + 1);
  state_ = State::Recovery;
}

void WorldBossWindow::CreateWindowCoolTime() {
  // The question is made with an empty text, and the two labels below carry rewind_runes_ and
  // rewind_count_ in its place.
  question_ = CreateSelectWindow(XeLocalizedString("DEVELOP_JUMP"), {});
  question_->AddLabel2(StringFormat(XeLocalizedString("USE_RUNE_TEXT"), rewind_runes_), kRuneTextAt,
                       kRuneText);
  question_->AddLabel2(StringFormat(XeLocalizedString("USE_RUNE_TEXT_CNT"), rewind_count_),
                       kRuneCountAt, kRuneCount);
  state_ = State::RewindConfirm;
}

void WorldBossWindow::_PollRewind() {
  SelectResult answer = SelectResult::Closed;
  if (!ProcWindowSelect(question_.get(), answer)) return;
  question_.reset();
  state_ = State::Idle;
  // Only the right button sends the request. After any other answer the countdown simply goes on,
  // having run behind the question all the while.
  if (answer == SelectResult::Right) SendNet_DelCoolTime();
}
