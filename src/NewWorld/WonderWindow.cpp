#include "NewWorld/WonderWindow.h"

#include <cstdlib>

#include "Common/Models/GameController.h"
#include "Common/Models/WonderEventModel.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/RecoveryWindow.h"
#include "Network/SvNetAPI.h"
#include "NewWorld/CleaningGauge.h"
#include "NewWorld/WonderRules.h"
#include "animation/CommonAniFiles.h"
#include "animation/SZ_Math.h"
#include "messages/Constants.h"

namespace {

// Of the common window file.
constexpr Frame kWindowFrame{114, 10};
constexpr Frame kStatusBar{114, 3};
constexpr Frame kColumnHeader{114, 15};
constexpr Frame kCleanRow{114, 16};
constexpr Frame kPollutionRow{114, 17};
constexpr int kAttackButtonRow = 50;
constexpr int kAttackPressed = 7;
constexpr int kMoraleFrameOffset = 3;
constexpr Frame kHeaderPlate{25, 0};  // Of the legion file.
constexpr Frame kCleanIcon{28, 0};    // Of the menu file.
constexpr Frame kEventIcon{13, 0};
constexpr const char* kPollutionIcon = "SpwanIcon/S_1905.png";

constexpr float kEventIconScale = 0.6f;
constexpr float kPollutionScale = 0.3f;
constexpr float kCleanIconScale = 0.7f;
constexpr float kStatusBarWidth = 0.8f;
constexpr int kHeaderRowHeight = 60;
constexpr int kRowHeight = 56;

// Measured from the frame's top-left corner.
constexpr Point kEventTimer{70, 60};
constexpr Point kBossPlate{18, 98};
constexpr Point kPlateText{30, 14};  // On its plate.
constexpr int kBossY = 290;          // The picture's middle, on the screen's.
constexpr Point kStatusBarAt{100, 340};
constexpr Point kDevanAt{340, 365};
constexpr int kAttackY = 510;
constexpr Point kLogPlate{18, 574};
constexpr int kLogTop = 630;
// Measured from a log row's top-left corner.
constexpr Point kNameAt{130, 12};
constexpr Point kIconAt{25, 27};
constexpr Point kDamageAt{360, 27};  // Its middle.
constexpr Point kShareAt{550, 12};

constexpr TextStyle kPlateStyle{.size = 31, .color = palette::kCream, .fit = {560, 36}};
constexpr TextStyle kDevan{.size = 29,
                           .color = palette::kCream,
                           .align = Align::Center,
                           .valign = VAlign::Center,
                           .fit = {560, 36},
                           .z = 21};  // Over its bar.
constexpr Size kDevanTimeFit{460, 36};
constexpr TextStyle kColumn{.size = 25, .color = palette::kCream, .align = Align::Center};
// The name's box ends where the damage's begins, at 265: boxes of 150 and 230 would overlap there.
constexpr TextStyle kLordName{.size = 25, .fit = {135, 32}};
constexpr TextStyle kDamage{
    .size = 25, .align = Align::Center, .valign = VAlign::Center, .fit = {190, 48}};
constexpr TextStyle kShare{.size = 21, .color = palette::kBody, .align = Align::Center};
constexpr CaptionStyle kAttackCaption{.size = 31};

// A refused refresh ends the window; a failed one is the request object's.
constexpr AwaitOptions kRefresh{.refusal = OnRefusal::Close};

}  // namespace

WonderWindow::WonderWindow(engine::Node* parent, const MsgWorldMapObject& wonder,
                           AniFileData* battlefield_art, const WonderEventModel& event,
                           MsgWorldmapWonderdetailResponse& detail, int z)
    : object_(wonder), event_(event), battlefield_art_(battlefield_art) {
  Init(parent, kWindowFrame, z);
  CreateTitle(XeLocalizedString(object_.type_object));
  _TakeDetail(detail);
  _CreatePhaseView();
  _CreateBattleStatus();
  OpenWindow();
}

WonderWindow::~WonderWindow() = default;

bool WonderWindow::_InBattle() const {
  return wonder_.type_status == g_api_constants.WONDER_STATUS_BATTLE;
}

void WonderWindow::_PauseOwnLists(bool paused) {
  if (history_list_) history_list_->SetTouchEnabled(!paused);
}

// The next invaders' attack is only counted down while they can come: a time of 0 or less would
// ask for the wonder again on every frame.
void WonderWindow::_TakeDetail(MsgWorldmapWonderdetailResponse& detail) {
  history_ = std::exchange(detail.histories, {});
  need_morale_ = detail.need_morale;
  wonder_ = detail.wonder;
  devan_attacks_in_ = detail.devan_attacks_in;
  devan_countdown_.reset();
  if (_InBattle() && devan_attacks_in_ > 0) {
    devan_countdown_ = std::make_unique<Timer>(devan_attacks_in_);
    devan_countdown_->Start();
  }
}

void WonderWindow::SendNetDetail() {
  SvNetAPI::Create().worldmap_wonderdetail(
      {.event_id = event_.event_id(), .wonder_id = object_.type_object},
      Await(&WonderWindow::OnSuccessDetail, kRefresh));
}

void WonderWindow::OnSuccessDetail(const MsgWorldmapWonderdetailResponse& reply) {
  MsgWorldmapWonderdetailResponse detail = reply;
  _TakeDetail(detail);
  _CreateBoss();
  _CreateAttackButton();
  _CreateBattleStatus();
  _CreateHistory();
}

// ---- Building ----

void WonderWindow::_CreatePhaseView() {
  LayerAddSprite(content(), GetAniFile(AniFile::LegionCommon), kHeaderPlate, InFrame(kBossPlate),
                 {.z = 2});
  _CreateText(XeLocalizedString("WONDER_BOSS_ATK"),
              {kBossPlate.x + kPlateText.x, kBossPlate.y + kPlateText.y}, kPlateStyle);
  LayerAddSprite(content(), battlefield_art_.get(), kEventIcon, InFrame(kEventTimer),
                 {.z = 2, .scale = kEventIconScale});
  // A text, over the icon.
  event_countdown_ =
      std::make_unique<Timer>(content(), DigitRow{}, event_.expires_in(), InFrame(kEventTimer));
  event_countdown_->Start();
  _CreateBoss();
  _CreateAttackButton();
  LayerAddSprite(content(), GetAniFile(AniFile::LegionCommon), kHeaderPlate, InFrame(kLogPlate),
                 {.z = 2});
  _CreateText(XeLocalizedString("WONDER_ATK"),
              {kLogPlate.x + kPlateText.x, kLogPlate.y + kPlateText.y}, kPlateStyle);
  _CreateHistory();
}

void WonderWindow::_CreateBoss() {
  boss_.Clear();
  DrawWonderBoss(content(), battlefield_art_.get(), object_.type_object, &wonder_,
                 BelowFrameTop({kScreenCenterX, kBossY}), kStampOnBoss, boss_);
}

// Its look tells the morale that an attack costs; a cost that has no picture shows none.
void WonderWindow::_CreateAttackButton() {
  attack_.reset();
  if (!_InBattle()) return;
  const Point at = BelowFrameTop({kScreenCenterX, kAttackY});
  const Frame normal{kAttackButtonRow, need_morale_ + kMoraleFrameOffset};
  if (window_file() && window_file()->FindFrame(normal)) {
    attack_ = std::make_unique<CommonBtnText>(
        content(), window_file(), ButtonFrames{kAttackButtonRow, normal.frame, kAttackPressed}, at);
  } else {
    attack_ = std::make_unique<CommonBtnText>(content(), Rect(at.x - 120, at.y - 40, 240, 80));
  }
  attack_->SetText(XeLocalizedString("ATTACK"), kAttackCaption);
}

// The bar under the next invaders' attack, while the wonder can still be fought for.
void WonderWindow::_CreateBattleStatus() {
  if (!_InBattle()) {
    status_bar_ = nullptr;
    if (devan_label_) devan_label_->SetVisible(false);
    return;
  }
  if (!status_bar_) {
    status_bar_ = LayerAddSprite(content(), window_file(), kStatusBar, InFrame(kStatusBarAt),
                                 {.z = 20, .scale = Scale(kStatusBarWidth, 1)});
  }
  if (!devan_label_) {
    devan_label_ = CreateSvLabelEx(content(), "", InFrame(kDevanAt), kDevan);
  }
  devan_label_->SetVisible(true);
}

// The log's rows follow each reply; its header stays.
void WonderWindow::_CreateHistory() {
  // A wonder that nobody has attacked yet says so under the header.
  std::vector<int> heights{kHeaderRowHeight};
  heights.insert(heights.end(), std::max<std::size_t>(history_.size(), 1), kRowHeight);
  if (!history_list_) {
    history_list_ = std::make_unique<ScrollList>(content(), ListArea(kLogTop, 40), kRowHeight);
  }
  history_list_->SetRows(std::move(heights),
                         [this](const ScrollList::Row& row) { _CreateHistoryRow(row); });
  RefreshOwnLists();
}

// A cleaning in one look, a pollution in another, each with its part of the wonder.
void WonderWindow::_CreateHistoryRow(const ScrollList::Row& row) {
  if (row.index == 0) {
    row.AddFrame(window_file(), kColumnHeader, {0, 0});
    SpriteAddText(row.sprite, XeLocalizedString("LORD_NAME_2"), {110, 14}, kColumn);
    SpriteAddText(row.sprite, XeLocalizedString("CLEAN_CONTRIBUTION"), {430, 14}, kColumn);
    return;
  }
  if (history_.empty()) {
    SpriteAddText(row.sprite, XeLocalizedString("WONDER_NO_ATTACK"), {330, 16}, kColumn);
    return;
  }
  const int entry = row.index - 1;
  if (entry >= std::ssize(history_)) return;
  const MsgWonderHistory& attack = history_[entry];
  const bool polluted = attack.damage_dealt < 0;
  engine::Sprite* plate = row.AddFrame(window_file(), polluted ? kPollutionRow : kCleanRow, {0, 0});
  const bool own = attack.name == Game().lord().name;
  SpriteAddSvLabeTTF(plate, attack.name, kNameAt,
                     kLordName.Colored(own ? palette::kGreen : palette::kWhite));
  if (polluted) {
    if (auto icon = engine::Sprite::FromFile(kPollutionIcon)) {
      icon->SetScale(kPollutionScale);
      SpriteAddSprite(plate, icon, kIconAt);
    }
  } else {
    SpriteAddSprite(plate, GetAniFile(AniFile::MenuCommon), kCleanIcon, kIconAt,
                    {.scale = kCleanIconScale});
  }
  const std::string damage = SZ_NumberChangeCommain64(std::abs(int64_t{attack.damage_dealt}));
  SpriteAddSvLabeTTF(
      plate, StringFormat(XeLocalizedString(polluted ? "POLLUTION_DAM" : "CLEAN_DAM"), damage),
      kDamageAt, kDamage);
  SpriteAddText(plate, WonderShareText(attack.damage_dealt, wonder_.hp_max), kShareAt, kShare);
}

// ---- Input ----

int WonderWindow::ProcLogic() {
  const bool busy = ProcTransition();
  _ProcTimers();
  if (busy) return IsClosed();
  switch (state_) {
    case State::Idle: _PollButtons(); break;
    case State::Recovery:
      if (!PollDialog(recovery_)) break;
      state_ = State::Idle;
      if (Game().lord().morale >= need_morale_) _Attack();
      break;
  }
  return 0;
}

// The next invaders' attack changes the wonder: once it is due, and the window is at rest, it is
// asked for again. A window that is closing, or has a dialog over it, is left as it is.
void WonderWindow::_ProcTimers() {
  if (event_countdown_) event_countdown_->Proc();
  if (!devan_countdown_) return;
  const bool due = devan_countdown_->Proc();
  if (!due) {
    if (devan_label_) {
      devan_label_->SetText(StringFormat(XeLocalizedString("DEVAN_NEXT_TIME"),
                                         GetStringSec(std::max(devan_countdown_->GetTime(), 0))));
      devan_label_->FitRect(kDevanTimeFit);
    }
    return;
  }
  if (!IsInView() || IsBusy() || IsHeld() || state_ != State::Idle) return;
  devan_countdown_.reset();
  SendNetDetail();
}

void WonderWindow::_PollButtons() {
  if (TouchExit()) return;
  if (Clicked(attack_)) _Attack();
}

// Without the morale that an attack costs, the player may first recover it.
void WonderWindow::_Attack() {
  if (Game().lord().morale < need_morale_) {
    recovery_ = std::make_unique<RecoveryWindow>(parent(), RecoveryKind::Morale, z_order() + 1);
    state_ = State::Recovery;
    return;
  }
  attack_chosen_ = true;
  CloseWindow();
}
