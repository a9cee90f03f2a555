/*
 * Builds one of three pages, chosen once from the event's phase when the window is made, and then
 * polls it. The two pages of a running event first ask the server, and are drawn and opened by the
 * handler of the reply; the sleeping page needs no reply and opens at once. After that ProcLogic
 * drives everything: state_ says whether the window's own buttons or a dialog over it gets the
 * input. Picking a wonder redraws its text and boss and records its tile, which the owner reads
 * after the window closes.
 */
#include "NewWorld/DestructionEyeWindow.h"

#include "Common/Models/GameController.h"
#include "Common/Models/WonderEventModel.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "Fx/ShineEffects.h"
#include "Network/SvNetAPI.h"
#include "NewWorld/CleaningGauge.h"
#include "NewWorld/SvTileMap.h"
#include "NewWorld/WonderRewardInfoWindow.h"
#include "NewWorld/WonderRules.h"
#include "animation/AniFileResourceManager.h"
#include "animation/CommonAniFiles.h"
#include "animation/SZ_Math.h"
#include "legion/RankBadge.h"
#include "messages/Constants.h"

namespace {

// Of the common window file.
constexpr Frame kSleepingFrame{32, 0};
constexpr Frame kEventFrame{114, 10};
constexpr Frame kMarker{114, 13};
constexpr Frame kHeaderPlate{25, 0};  // Of the legion file.
constexpr Frame kKillerRow{21, 1};
constexpr Frame kOwnRowShine{21, 2};
constexpr ButtonFrames kHelpButton{32, 0, 1};  // Of the menu file.
// Of the world language file.
constexpr Frame kWonStamp{1, 0};
constexpr Frame kLostStamp{1, 1};

constexpr float kSleepingEyeScale = 1.6f;
constexpr float kSmallEyeScale = 0.6f;
constexpr float kInvaderScale = 2.0f;

// Measured from the frame's top-left corner.
constexpr Point kHelpAt{58, 58};
// Heights paired with the screen's centre go through BelowFrameTop; points with an x of their own
// inside the frame go through InFrame.
constexpr int kSleepingEyeY = 220;
constexpr int kStatusY = 365;              // The middle of its box, under the eye.
constexpr Point kSleepingGauge{150, 500};  // Below the foot of a help note over the window.
// The eye's fill at a full thousandth; a wonder's cleaning gauge fills kCleaningGaugeWidth.
constexpr int kEyeGaugeWidth = 399;
constexpr Point kHeadingEye{60, 140};
constexpr Point kHeadingTimer{95, 140};
constexpr Point kHeadingText{40, 178};
constexpr Point kRewardButton{590, 140};
constexpr Point kFirstWonder{160, 290};
// From centre to centre. With boxes of 180 by 150 this leaves 20 between columns and 25 between
// rows, so the touch areas do not overlap.
constexpr Size kWonderPitch{200, 175};
constexpr Size kWonderBox{180, 150};
constexpr Point kWonderName{55, 546};
constexpr Point kWonderDesc{55, 580};
constexpr Point kBossCaption{55, 654};
// The boss's picture fills the band below its caption; the button that takes the map to its
// wonder and the boss's help stand under it.
constexpr int kBossY = 845;
constexpr int kMoveFromBottom = 44;
constexpr int kBossHelpX = 620;
constexpr Point kInvader{170, 400};
constexpr Point kRemainRow{360, 360};
constexpr Point kKillRow{360, 415};
constexpr int kValueGap = 200;
constexpr Point kKillerPlate{20, 470};
constexpr Point kKillerCaption{50, 484};
// The killers' list, 530 below the frame's top and 40 above its bottom.
constexpr int kKillerListTop = 530;
constexpr int kKillerHeader = 35;
constexpr int kKillerRowHeight = 140;
// Measured from a killer's row.
constexpr Point kRowPlate{12, 4};
constexpr Point kRowFace{80, 14};
// Labels are right-aligned and end here, and values start 17 further right, so both columns meet
// at the same gap whatever the label's length.
constexpr int kRowLabelX = 283;
constexpr int kRowValueX = 300;

constexpr TextStyle kStatus{.size = 31,
                            .color = palette::kCream,
                            .align = Align::Center,
                            .valign = VAlign::Center,
                            .fit = {600, 160}};
constexpr TextStyle kGaugeText{.size = 21, .align = Align::Center};
constexpr TextStyle kHeading{.size = 23, .color = palette::kBody, .fit = {630, 34}};
constexpr TextStyle kName{.size = 31, .color = palette::kGold, .fit = {590, 32}};
constexpr TextStyle kDesc{.size = 25, .color = palette::kBody, .fit = {590, 80}};
constexpr TextStyle kCaption{.size = 27, .color = palette::kCream, .fit = {500, 34}};
constexpr TextStyle kCount{.size = 25, .color = palette::kOrange, .fit = {190, 32}};
constexpr TextStyle kCountValue{.size = 25, .fit = {130, 32}};
constexpr TextStyle kRowLabel{.size = 21, .color = palette::kOrange, .align = Align::Right};
constexpr TextStyle kRowValue{.size = 21, .color = palette::kBody, .fit = {320, 30}};
constexpr TextStyle kHeader{.size = 21, .color = palette::kCream, .align = Align::Center};
constexpr CaptionStyle kButtonCaption{.size = 25};
constexpr Color kLostTint{100, 100, 100};

}  // namespace

// The event and the map are held by reference and must outlive the window; the battlefield art is
// held by a counted pointer.
DestructionEyeWindow::DestructionEyeWindow(engine::Node* parent, const WonderEventModel& event,
                                           const SvTileMap& map, AniFileData* battlefield_art,
                                           int z)
    : event_(event), map_(map), battlefield_art_(battlefield_art) {
  if (event_.IsPhase(g_api_constants.WONDER_PHASE_PHASE1)) {
    Init(parent, kEventFrame, z);
    CreateTitle(XeLocalizedString("DES_EYE_1"));
    SendNetIndex();
  } else if (event_.IsPhase(g_api_constants.WONDER_PHASE_PHASE2)) {
    Init(parent, kEventFrame, z);
    CreateTitle(XeLocalizedString("DES_EYE_2"));
    // The ranks in the killers' rows are drawn from this file, so it is fetched before the reply
    // can build them.
    rank_file_ = AniFileResourceManager::Get()->GetAnifileData("Common/rank");
    SendNetScore();
  } else {
    // Any phase other than the two above lands here, not just the time before the event.
    Init(parent, kSleepingFrame, z);
    CreateTitle(XeLocalizedString("DES_EYE"));
    _CreatePhase0();
    OpenWindow();
  }
}

// Defined here because the header only declares WonderRewardInfoWindow, and a unique_ptr needs the
// whole type to delete it.
DestructionEyeWindow::~DestructionEyeWindow() = default;

const MsgWonder* DestructionEyeWindow::GetWonder(std::string_view wonder_id) const {
  // The list is filled by the index reply alone, so on the other two pages there is no wonder to
  // find.
  return FindWonder(wonders_, wonder_id);
}

void DestructionEyeWindow::_PauseOwnLists(bool paused) {
  // Only the killers' page makes this list; on the others the pointer stays null.
  if (killer_list_) killer_list_->SetTouchEnabled(!paused);
}

// ---- Requests ----

void DestructionEyeWindow::SendNetIndex() {
  SvNetAPI::Create().worldmap_wonderindex(Await(&DestructionEyeWindow::OnSuccessIndex));
}

void DestructionEyeWindow::OnSuccessIndex(const MsgWorldmapWonderindexResponse& reply) {
  // Stored before the page is built, because the stamps and the first boss are looked up in this
  // list.
  wonders_ = reply.wonders;
  _CreatePhase1();
  OpenWindow();
}

void DestructionEyeWindow::SendNetScore() {
  SvNetAPI::Create().worldmap_wonderscore({.event_id = event_.event_id()},
                                          Await(&DestructionEyeWindow::OnSuccessScore));
}

void DestructionEyeWindow::OnSuccessScore(const MsgWorldmapWonderscoreResponse& reply) {
  _CreatePhase2();
  _CreateDevanIcon(reply);
  _CreateKillerList(reply);
  OpenWindow();
}

// ---- Pages ----

// How near the wonders are to waking, in tenths of a per cent.
void DestructionEyeWindow::_CreatePhase0() {
  const int eye = event_.GetEyeAniNo();
  sprites().AddSprite(content(), battlefield_art_.get(), {eye, 0},
                      BelowFrameTop({kScreenCenterX, kSleepingEyeY}),
                      {.z = 2, .scale = kSleepingEyeScale});
  // The same eye number picks the row of the picture and, through EyeStatusNumber, the text, so
  // the two change together.
  _CreateText(XeLocalizedString(StringFormat("EYE_STATUS_%d", EyeStatusNumber(eye))),
              {frame().width / 2, kStatusY}, kStatus);
  // The clamp keeps the fill inside the bar. A progress of 453 fills 399 * 453 / 1000 = 180 points
  // and reads "45.3 %"; 1200 is drawn as 1000.
  const int permil = std::clamp(event_.event().progress_permil, 0, 1000);
  DrawCleaningGaugeBar(content(), battlefield_art_.get(), InFrame(kSleepingGauge),
                       kEyeGaugeWidth * permil / 1000, sprites());
  labels().AddSvLabelTTF(
      StringFormat("%.1f %%", permil / 10.0),
      InFrame({kSleepingGauge.x + kCleaningGaugeWidth / 2, kSleepingGauge.y + 2}), kGaugeText);
  _CreateHelpButton(kHelpAt);
}

// The countdown of the event and what the page is about, above either phase's page.
void DestructionEyeWindow::_CreateHeading(std::string_view caption) {
  reward_info_ =
      MakeButton(content(), InFrame(kRewardButton), XeLocalizedString("LEGION_INFO_BTN2"),
                 window_frames::kMediumButton, kButtonCaption);
  sprites().AddSprite(content(), battlefield_art_.get(), {event_.GetEyeAniNo(), 0},
                      InFrame(kHeadingEye), {.z = 2, .scale = kSmallEyeScale});
  countdown_ = std::make_unique<Timer>(content(), StandardTimeDigits(), event_.expires_in(),
                                       InFrame(kHeadingTimer));
  countdown_->Start();
  _CreateText(XeLocalizedString(caption), kHeadingText, kHeading);
}

void DestructionEyeWindow::_CreateHelpButton(Point at) {
  // There is a single help button for the window, on the sleeping page or beside the boss. The
  // invaders' page makes none.
  help_ = std::make_unique<CommonBtnText>(content(), menu_file(), kHelpButton, InFrame(at));
}

void DestructionEyeWindow::_CreatePhase1() {
  _CreateHeading("DES_EYE_1_TEXT");
  _CreateWonderIcon();
  // Both labels start empty and have to exist before _SetWonderInfo, which writes to them
  // unchecked. The first wonder is then chosen without a touch.
  wonder_name_ = CreateSvLabelEx(content(), "", InFrame(kWonderName), kName);
  wonder_desc_ = CreateSvLabelEx(content(), "", InFrame(kWonderDesc), kDesc);
  _SetWonderInfo(0);
  _CreateWonderBoss();
}

void DestructionEyeWindow::_CreateWonderIcon() {
  AniFileData* marks = GetAniFile(AniFile::WorldLanguage);
  for (int index = 0; index < std::ssize(kWonderIds); ++index) {
    // Three to a row: index 4 is column 1 of row 1, so its centre is 160 + 200 = 360 across and
    // 290 + 175 = 465 down.
    const Point at = InFrame({kFirstWonder.x + kWonderPitch.width * (index % 3),
                              kFirstWonder.y + kWonderPitch.height * (index / 3)});
    // Every wonder gets a button, even one with no picture or record, so that a button's index is
    // also its index in kWonderIds.
    wonder_buttons_.push_back(std::make_unique<CommonBtnText>(
        content(), Rect(at.x - kWonderBox.width / 2, at.y - kWonderBox.height / 2, kWonderBox.width,
                        kWonderBox.height)));
    const engine::RefPtr<engine::Sprite> picture = map_.GetMapObjSprite(kWonderIds[index], 0);
    const MsgWonder* wonder = GetWonder(kWonderIds[index]);
    if (picture) {
      const engine::Size size = picture->GetContentSize();
      // The smaller ratio fits both sides without stretching: a picture of 360 by 200 gives 0.5
      // and 0.75, and is drawn at 0.5 as 180 by 100. Smaller pictures are enlarged.
      const float scale = std::min(static_cast<float>(kWonderBox.width) / size.width,
                                   static_cast<float>(kWonderBox.height) / size.height);
      AniSprite& shown = sprites().AddSprite(content(), picture, at, {.z = 2, .scale = scale});
      if (wonder && wonder->type_status == g_api_constants.WONDER_STATUS_LOSE) {
        SpriteChangeColor(shown.GetSprite(), kLostTint);
      }
    }
    // A wonder without a record keeps its picture and button but gets no stamp, as does one
    // neither won nor lost.
    if (!wonder) continue;
    if (wonder->type_status == g_api_constants.WONDER_STATUS_WIN) {
      LayerAddSprite(content(), marks, kWonStamp, at, {.z = 4, .scale = 0.7f, .rotation = 325});
    } else if (wonder->type_status == g_api_constants.WONDER_STATUS_LOSE) {
      LayerAddSprite(content(), marks, kLostStamp, at, {.z = 4, .scale = 0.7f, .rotation = 325});
    }
  }
}

// The name and story of a wonder, and the marker on its picture.
void DestructionEyeWindow::_SetWonderInfo(int index) {
  // The same sum as in _CreateWonderIcon; change both together, or the marker leaves the picture
  // it marks.
  const Point at = InFrame({kFirstWonder.x + kWonderPitch.width * (index % 3),
                            kFirstWonder.y + kWonderPitch.height * (index / 3)});
  // Made on the first choice and only moved afterwards. Layer 3 puts it over the pictures at 2 and
  // under the stamps at 4.
  if (!marker_) marker_ = LayerAddSprite(content(), window_file(), kMarker, at, {.z = 3});
  if (marker_) marker_->SetPosition(ToEngine(at));
  const std::string_view id = kWonderIds[index];
  wonder_name_->SetText(XeLocalizedString(id));
  wonder_desc_->SetText(XeLocalizedString(StringFormat("%s_T", id)));
  // Fitted again after each change, since the stories differ in length and share one box of 590 by
  // 80.
  wonder_desc_->FitRect(kDesc.fit);
}

void DestructionEyeWindow::_CreateWonderBoss() {
  _CreateText(XeLocalizedString("BOSS_INFO"), kBossCaption, kCaption);
  const int bottom_row = frame().height - kMoveFromBottom;
  _CreateHelpButton({kBossHelpX, bottom_row});
  // Made once for all the wonders: a new choice changes only the picture and the target, and this
  // button acts on whatever was chosen last.
  move_ = MakeButton(content(), BelowFrameTop({kScreenCenterX, bottom_row}),
                     XeLocalizedString("NOW_MOVE"), window_frames::kMediumButton, kButtonCaption);
  _SetWonderBoss(0);
}

// A wonder missing from the list shows its boss alone, and the eye cannot take the map to it.
void DestructionEyeWindow::_SetWonderBoss(int index) {
  // The boss has an array of its own, so clearing it takes away the last boss and its marks and
  // leaves the rest of the page alone.
  boss_.Clear();
  const std::string_view id = kWonderIds[index];
  const MsgWonder* wonder = GetWonder(id);
  DrawWonderBoss(content(), battlefield_art_.get(), id, wonder,
                 BelowFrameTop({kScreenCenterX, kBossY}), kStampBesideGauge, boss_);
  // Set on every choice, because chosen_tile_ keeps the previous wonder's tile when this one has
  // no record. The tile counts only when a jump is chosen.
  has_target_ = wonder != nullptr;
  if (wonder) chosen_tile_ = {static_cast<float>(wonder->x), static_cast<float>(wonder->y)};
}

// Only the heading can be drawn without the reply; OnSuccessScore adds the counts and the list.
void DestructionEyeWindow::_CreatePhase2() { _CreateHeading("DES_EYE_2_TEXT"); }

void DestructionEyeWindow::_CreateDevanIcon(const MsgWorldmapWonderscoreResponse& reply) {
  // Without a picture the page still shows both counts.
  if (const engine::RefPtr<engine::Sprite> invader = map_.GetMapObjSprite("INVADER", 5)) {
    sprites().AddSprite(content(), invader, InFrame(kInvader), {.z = 2, .scale = kInvaderScale});
  }
  const auto line = [&](std::string_view key, int value, Point at) {
    _CreateText(XeLocalizedString(key), at, kCount);
    _CreateText(StringFormat("%d", value), {at.x + kValueGap, at.y}, kCountValue);
  };
  line("REMAIN_DEVAN", reply.remain_invader, kRemainRow);
  line("MY_KILL_POINT", reply.invader_slain, kKillRow);
}

void DestructionEyeWindow::_CreateKillerList(const MsgWorldmapWonderscoreResponse& reply) {
  sprites().AddSprite(content(), GetAniFile(AniFile::LegionCommon), kHeaderPlate,
                      InFrame(kKillerPlate), {.z = 2});
  _CreateText(XeLocalizedString("KILLER"), kKillerCaption, kCaption);
  // The callback below captures only the window, so the ranking must be in killers_ before the
  // rows are set.
  killers_ = reply.invader_ranker;
  // One height for each row, the header first: three killers give 35, 140, 140, 140. An empty
  // ranking leaves the header alone.
  std::vector<int> heights{kKillerHeader};
  heights.insert(heights.end(), killers_.size(), kKillerRowHeight);
  killer_list_ =
      std::make_unique<ScrollList>(content(), ListArea(kKillerListTop, 40), kKillerRowHeight);
  killer_list_->SetRows(std::move(heights),
                        [this](const ScrollList::Row& row) { _CreateKillerRow(row); });
  RefreshOwnLists();
}

// The header, then a row for each killer in the order sent, the player's own shining.
void DestructionEyeWindow::_CreateKillerRow(const ScrollList::Row& row) {
  if (row.index == 0) {
    SpriteAddText(row.sprite, XeLocalizedString("KILLER_INFO"), {330, 4}, kHeader);
    return;
  }
  // Row 0 is the header, so row 1 shows the killer at place 0.
  const int place = row.index - 1;
  if (place >= std::ssize(killers_)) return;
  const MsgLegionMember& lord = killers_[place].legion_member;
  engine::Sprite* plate = row.AddFrame(GetAniFile(AniFile::LegionCommon), kKillerRow, kRowPlate);
  if (engine::Sprite* face =
          CreateHeroCard_face(plate, &lord.head_hero, kRowFace, {.scale = 0.75f})) {
    CreateHeroCard_SeasonFrame(face, lord.season_frame);
  }
  const auto line = [&](std::string_view label, std::string_view value, int y) {
    SpriteAddText(plate, XeLocalizedString(label), {kRowLabelX, y}, kRowLabel);
    SpriteAddSvLabeTTF(plate, value, {kRowValueX, y}, kRowValue);
  };
  line("LORD_NAME_2", LevelText(lord.level) + " " + lord.name, 20);
  line("LEGION", lord.family_name, 52);
  line("KILL_NUM", StringFormat("%d", killers_[place].value), 84);
  // The rank is the place in the reply plus one. Nothing is sorted here, and equal scores still
  // get different numbers.
  CreateRankNumber(plate, rank_file_.get(), place + 1);
  if (lord.id == Game().lord().id) {
    EffectShineRepeatCreate(plate, GetAniFile(AniFile::LegionCommon), kOwnRowShine);
  }
}

// ---- Input ----

int DestructionEyeWindow::ProcLogic() {
  // Runs before the checks below, so the time goes on during a transition or under a dialog. The
  // sleeping page has no countdown.
  if (countdown_) countdown_->Proc();
  // During a transition no button or dialog is polled, and this is the only way a non-zero result
  // gets out.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollButtons(); break;
    // While a dialog is up the window's own buttons are not polled, so one touch cannot act on
    // both.
    case State::Tooltip:
      if (PollDialog(tooltip_)) state_ = State::Idle;
      break;
    case State::RewardInfo:
      if (PollDialog(reward_window_)) state_ = State::Idle;
      break;
  }
  return 0;
}

// At most one action is taken in a call: each branch returns, so a choice cannot follow a close.
void DestructionEyeWindow::_PollButtons() {
  if (TouchExit()) return;
  if (Clicked(help_)) {
    tooltip_ = std::make_unique<ToolTip>(ToolTip::Kind::Small, parent(), z_order() + 1);
    tooltip_->SetDescCenter(XeLocalizedString("DES_EYE_PHASE_0_HELP"));
    state_ = State::Tooltip;
    return;
  }
  if (Clicked(move_)) {
    // The window closes either way; the jump is chosen only if the wonder shown has a record, and
    // so a tile.
    jump_chosen_ = has_target_;
    return CloseWindow();
  }
  if (Clicked(reward_info_)) {
    reward_window_ = std::make_unique<WonderRewardInfoWindow>(parent(), event_, z_order() + 1);
    state_ = State::RewardInfo;
    return;
  }
  // Empty except on the wonders' page, so elsewhere the loop does nothing. Text and boss are
  // changed together, to keep the marker, the story and the target on one wonder.
  for (int index = 0; index < std::ssize(wonder_buttons_); ++index) {
    if (!wonder_buttons_[index]->Clicked()) continue;
    _SetWonderInfo(index);
    return _SetWonderBoss(index);
  }
}
