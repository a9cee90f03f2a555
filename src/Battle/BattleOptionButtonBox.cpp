/*
 * Builds the sliding option box and handles its buttons. The constructor places it off the screen
 * and creates the buttons first, because the turn panel and the speed icon are children of the
 * speed button. The speed button sets the Director's time scale, and so the pace of the whole
 * engine. The skip button either shows a one-time trial notice or calls the callback that the
 * owner has set.
 */
#include "Battle/BattleOptionButtonBox.h"

#include "Battle/BattleArt.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/CustomPopupWin.h"
#include "Table/CommonTextTable.h"
#include "animation/CommonAniFiles.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/ui/Menu.h"

namespace {

using engine::MenuItem;
using engine::RefPtr;
using engine::Vec2;

struct Speed {
  float time_scale;
  Frame icon;
};
// Each press moves one row on, so the icon and the time scale change together.
constexpr Speed kSpeeds[] = {{1, {18, 2}}, {5, {18, 3}}, {9, {18, 4}}, {18, {18, 5}}};
static_assert(std::size(kSpeeds) == 4);

constexpr Frame kTurnPanel{16, 0};
constexpr Frame kFace{16, 1};
constexpr Frame kPressedFace{16, 2};
constexpr Frame kButtonBack{16, 3};
constexpr Frame kSkipIcon{18, 0};
constexpr Frame kTrialMark{23, 0};  // Of the menu's language file.

constexpr Vec2 kIconPlace{70, 50};
constexpr TextStyle kTurnCaption{.size = 21, .align = Align::Center, .fit = {70, 45}};
constexpr TextStyle kTurnCount = kTurnCaption.Fitted({70, 50});

constexpr int kTouchPriority = -207;
constexpr int kSkipLift = 6;
constexpr int kMoveAction = 1;
constexpr float kMoveSeconds = 0.2f;

// For a screen 1000 wide the box waits at x 1065 and rests at x 940, at half the height in both
// places.
Vec2 HiddenPlace() { return {GetWinSize().width + 65, GetWinSize().height / 2}; }
Vec2 ShownPlace() { return {GetWinSize().width - 60, GetWinSize().height / 2}; }

// Makes a new node at each call, as the normal and the pressed image of a button are separate
// nodes. The node takes the size of the back, and both frames are centred on it.
RefPtr<engine::Node> CreateButtonImage(Frame face) {
  const engine::Size size = ToEngineSize(GetFrameRect(GetBattleAniFile(), kButtonBack).size());
  auto image = engine::MakeRef<engine::Node>();
  image->SetContentSize(size);
  AddBattleFrame(*image, kButtonBack, size.Center());
  AddBattleFrame(*image, face, size.Center());
  return image;
}

MenuItem* AddButton(engine::Menu& menu, std::function<void()> on_click) {
  return menu.AddChild(engine::MakeRef<MenuItem>(
      MenuItem::Images{CreateButtonImage(kFace), CreateButtonImage(kPressedFace)},
      [on_click = std::move(on_click)](MenuItem&) { on_click(); }));
}

bool MaySkip() {
  // The grade may be null; the trial skip counts even then.
  const MsgVip* grade = Game().GetMyVipGrade();
  return Game().IsExperienceBattleSkip() || (grade && grade->can_battle_skip);
}

// The notice is an overlay, and may outlast the battle.
void ResumeReportPlayer() {
  if (auto* player = BattleCombatPlayer::Get()) player->Resume();
}

void ShowTrialNotice() {
  CustomPopupWin* notice = CustomPopupWin::AutoCreateCustomPopupWin(
      StringFormat(CommonText("ExperienceVipNotice"), Game().setting().vip_tour_lv_max));
  // Both ways of ending the notice resume the player. A second call changes nothing, since Resume
  // just clears a flag.
  notice->SetCloseFunction(ResumeReportPlayer);
  notice->SetExitFunction(ResumeReportPlayer);
  // Holds the player alone, whereas the question before a skip pauses the whole engine.
  BattleCombatPlayer::Get()->Pause();
}

}  // namespace

RefPtr<BattleOptionButtonBox> BattleOptionButtonBox::create() {
  return engine::MakeRef<BattleOptionButtonBox>();
}

BattleOptionButtonBox::BattleOptionButtonBox() {
  SetPosition(HiddenPlace());
  _CreateButtons();
  _CreateTurnPanel();
  _ShowSpeed();
}

void BattleOptionButtonBox::_CreateButtons() {
  engine::Menu& menu = *AddChild(engine::MakeRef<engine::Menu>());
  menu.SetPosition(0, 0);
  menu.SetTouchPriority(kTouchPriority);
  speed_button_ = AddButton(menu, [this] { MenuCallbackSpeedBtn(); });
  // Without the right to skip, the speed button stays alone and keeps its place, as no alignment
  // is done.
  if (!MaySkip()) return;

  MenuItem* skip = AddButton(menu, [this] { MenuCallbackExit(); });
  engine::Sprite* icon = AddBattleFrame(*skip, kSkipIcon, kIconPlace, 1);
  if (Game().IsExperienceBattleSkip()) {
    SpriteAddSprite(icon, GetAniFile(AniFile::MenuLanguage), kTrialMark, {0, 35}, {.scale = 0.85f});
  }
  menu.AlignVertically();
  // Comes after the alignment, which sets the positions and would undo the lift.
  skip->SetPositionY(skip->GetPosition().y + kSkipLift);
}

void BattleOptionButtonBox::_CreateTurnPanel() {
  engine::Sprite& panel = *AddBattleFrame(*speed_button_, kTurnPanel, {75, 98}, 1);
  AddBattleLabel(panel, CommonText("BattleTurnRemain"), {23, 30}, kTurnCaption);
  turn_label_ = AddBattleLabel(panel, "0", {-50, 30}, kTurnCount);
}

void BattleOptionButtonBox::SetRemainTurn(BattleCombatPlayer::TURN_TYPE /*kind*/, int count) {
  // Kept beside the label so that the owner can compare numbers before it sets a new one. The kind
  // of turn makes no difference here.
  remaining_turns_ = count;
  turn_label_->SetText(std::to_string(count));
}

void BattleOptionButtonBox::MoveIn() { _Move(ShownPlace()); }

void BattleOptionButtonBox::MoveOut() { _Move(HiddenPlace()); }

void BattleOptionButtonBox::_Move(Vec2 to) { Run(engine::MoveTo(kMoveSeconds, to), kMoveAction); }

void BattleOptionButtonBox::MoveToggle() {
  if (HasAction(kMoveAction)) return;
  // Changed before the slide starts, so the flag tells where the box is going, not where it is.
  // MoveIn and MoveOut leave it as it is.
  shown_ = !shown_;
  shown_ ? MoveIn() : MoveOut();
}

void BattleOptionButtonBox::_ShowSpeed() {
  speed_icon_ = AddBattleFrame(*speed_button_, kSpeeds[speed_step_].icon, kIconPlace, 1);
}

void BattleOptionButtonBox::MenuCallbackSpeedBtn() {
  // Wraps round at the end: from step 3, (3 + 1) % 4 is 0, so a speed of 18 is followed by 1.
  speed_step_ = (speed_step_ + 1) % std::size(kSpeeds);
  _ShowSpeed();
  engine::Director::Get().SetTimeScale(kSpeeds[speed_step_].time_scale);
}

void BattleOptionButtonBox::MenuCallbackExit() {
  SvClientUserDataManager& settings = *SvClientUserDataManager::Get();
  // The first press under the trial sets the flag and shows the notice without skipping. A later
  // press finds the flag set and goes on to on_skip_, which may be empty and is then not called.
  if (Game().IsExperienceBattleSkip() && !settings.data().experience_battle_skip) {
    settings.Change([](auto& data) { data.experience_battle_skip = true; });
    ShowTrialNotice();
  } else if (on_skip_) {
    on_skip_();
  }
}
