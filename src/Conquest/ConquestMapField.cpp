/*
 * Runs the conquest map as a state machine over one event record, ctf_. The constructor sets up
 * the scrolling map and asks for the record; the first reply brings the forts, the info bar and
 * the buttons that suit the phase. From then on ProcLogic, called once a frame, polls either the
 * map's own input or the window that is open, and then the phase's clock. Windows are handed the
 * same record, and the map redraws from it when they close. When the clock runs out, the map asks
 * for a fresh record or ends, depending on the phase. A refused request ends it too.
 */
#include "Conquest/ConquestMapField.h"

#include <string>

#include "Common/Models/GameController.h"
#include "Common/Navigation/BackBtnManager.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/PollDialog.h"
#include "Common/Windows/StandardPopups.h"
#include "Conquest/ConquestCampWindow.h"
#include "Conquest/ConquestFortReportWindow.h"
#include "Conquest/ConquestFortSpwan.h"
#include "Conquest/ConquestFortWindow.h"
#include "Conquest/ConquestInfoBar.h"
#include "Conquest/ConquestResultEft.h"
#include "Conquest/ConquestRewardWindow.h"
#include "Conquest/ConquestRules.h"
#include "Network/SvNetAPI.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "menu/MenuBar.h"
#include "messages/LegionMessages.h"

namespace {

constexpr std::string_view kMapFile = "Conquest/conquer_map";
constexpr std::string_view kPopupFile = "Conquest/conquest_popup";
constexpr Frame kMap{0, 0};

// The map lies between the menu bar's top and a strip of this height at the bottom.
constexpr int kMapTop = 80;
constexpr int kStripBelow = 148;
// Added to the zoom that would just fill the view's height, so that there is something left to
// pan.
constexpr float kZoomMargin = 0.2f;
constexpr engine::ScrollSpeeds kMapScrollSpeeds{
    .deceleration_rate = 0.75f, .stop_distance = 5, .bounce_duration = 0.15f, .inset_ratio = 0.05f};
constexpr float kMapFadeIn = 0.5f;
// Where the map first stands: its foot this far below the view's, in the view's points.
constexpr engine::Vec2 kFirstOffset{0, -77};
constexpr int kHelpDelayFrames = 30;  // Half a second.

// Over the three phases' names of the phase bar.
constexpr int kPhaseHelpLeft = 50;
constexpr int kPhaseHelpTop = 90;
constexpr int kPhaseHelpHeight = 50;

constexpr Frame kRewardPlate{0, 4};  // Of the reward popup's file.
constexpr int kRewardPlateAbove = 320;
constexpr ButtonFrames kRewardButton{12, 11, 12};
constexpr int kButtonsAbove = 250;
constexpr CaptionStyle kRewardCaption{.size = 31};
constexpr ButtonFrames kCampButton{1, 0, 1};  // Of the popup file.
constexpr int kCampButtonFromRight = 120;
constexpr CaptionStyle kCampCaption{.size = 31, .offset = {50, -25}};

constexpr const char* kPhaseTitles[] = {"CTF_PHASE_1", "CTF_PHASE_2", "CTF_PHASE_3"};
constexpr const char* kPhaseHelps[] = {"CTF_PHASE_HELP_1", "CTF_PHASE_HELP_2", "CTF_PHASE_HELP_3"};
constexpr int kPhaseHelpTextSize = 25;

std::string ConquestText(std::string_view key) {
  return XeLocalizedString(key, text_table::kConquest);
}

}  // namespace

ConquestMapField::ConquestMapField(engine::Node* parent, int z, MenuBar& bar)
    : bar_(bar), layer_(engine::MakeRef<engine::Layer>()) {
  parent->AddChild(layer_.get(), z);
  map_file_ = AniFileData::AniLoad(kMapFile);
  popup_file_ = AniFileData::AniLoad(kPopupFile);
  layer_->AddChild(scroll_.GetScrollview(), 1);
  scroll_.SetScrollSpeeds(kMapScrollSpeeds);
  // Three areas, each a quarter of the screen wide: at a width of 640 they begin at 50, 210 and
  // 370, and the last ends at 530.
  const int width = kScreenWidth / 4;
  for (int i = 0; i < std::ssize(phase_help_buttons_); ++i) {
    const Rect area{kPhaseHelpLeft + i * width, kPhaseHelpTop, width, kPhaseHelpHeight};
    phase_help_buttons_[i] = std::make_unique<CommonBtnText>(layer_.get(), area);
  }
  LoadField();
  // Until the reply comes the state is Idle, but the busy request keeps ProcLogic from polling
  // input, so nothing can be opened on an empty record.
  SendNet_Field();
}

// Defined here, where the window classes are complete: the header merely declares them, and the
// unique_ptr members cannot destroy an incomplete type.
ConquestMapField::~ConquestMapField() = default;

void ConquestMapField::LoadField() {
  map_size_ = GetFrameRect(map_file_.get(), kMap).size();
  const Rect view{0, kMapTop, kScreenWidth, ScreenHeight() - kMapTop - kStripBelow};
  // What scrolls is the map itself, its places measured from its top, even where it is shorter
  // than the view until it is zoomed: a content as tall as the view would leave a bare strip
  // below the map, and the forts higher than their places on it.
  scroll_.SetSize(map_size_.width, kScreenWidth - view.width, map_size_.height,
                  ScreenHeight() - map_size_.height);
  scroll_.ScrollViewInitSizeWH(view);
  engine::ScrollView* view_node = scroll_.GetScrollview();
  view_node->SetContentSize(
      {static_cast<float>(map_size_.width), static_cast<float>(map_size_.height)});
  // With a view 732 high and a map of 800 by 800 on a screen 640 wide, the height asks for 0.915 +
  // 0.2 = 1.115 and the width for 0.8. The larger one wins, so the map covers the view both ways,
  // here with 160 points of height to spare.
  const float fill_height = static_cast<float>(view.height) / map_size_.height + kZoomMargin;
  const float fill_width = static_cast<float>(kScreenWidth) / map_size_.width;
  zoom_ = std::max(fill_height, fill_width);
  // Equal limits pin the scale, so the player can pan the map but not zoom it.
  view_node->SetMinScale(zoom_);
  view_node->SetMaxScale(zoom_);
  view_node->SetZoomScale(zoom_);

  if (auto map = map_file_ ? map_file_->CreateSprite(kMap) : nullptr) {
    // The plain pointer is taken before the move, which leaves `map` empty, as the fade still
    // needs the sprite.
    engine::Sprite* sprite = map.get();
    scroll_.AddSprite(std::move(map), {0, 0}, 0, 0);
    SpriteChangeAlpha(sprite, 0);
    SpriteChangeAlphaTo(sprite, 255, {.duration = kMapFadeIn});
  }
  scroll_.SetTouchEnabled(true);
}

// ---- Requests ----

void ConquestMapField::SendNet_Field() {
  SvNetAPI::Create().legion_ctfinfo(
      life_.Await(this, &ConquestMapField::OnSuccess_Info, &ConquestMapField::OnRefused));
}

// Sent from whatever the map showed: the windows that the new record may outdate have gone.
void ConquestMapField::SendNet_Refresh() {
  // Idle matches no open window, and input stays unread while the request is busy. The reply then
  // unlocks the map through _BackToIdle.
  state_ = State::Idle;
  SvNetAPI::Create().legion_ctfinfo(
      life_.Await(this, &ConquestMapField::OnSuccess_Refresh, &ConquestMapField::OnRefused));
}

void ConquestMapField::OnSuccess_Info(const MsgLegionCtfinfoResponse& reply) {
  ctf_ = reply.ctf;
  // The result phase gets the reward plate and button, the other phases the camp button. The
  // polling therefore has to test both buttons for null.
  const bool result = PhaseOf(ctf_) == ConquestPhase::Result;
  if (result) {
    reward_plate_ = LayerAddSprite(layer_.get(), GetAniFile(AniFile::RewardPopup), kRewardPlate,
                                   {0, ScreenHeight() - kRewardPlateAbove}, {.z = 2});
    reward_button_ = std::make_unique<CommonBtnText>(
        layer_.get(), GetAniFile(AniFile::WindowCommon), kRewardButton,
        Point{kScreenCenterX, ScreenHeight() - kButtonsAbove}, ButtonOptions{.z = 3});
    reward_button_->SetText(XeLocalizedString("REWARD"), kRewardCaption);
    // Sorted once in the map's own record, before the windows that take it can be opened.
    SortByDamage(ctf_.winner_medalers);
    SortByDamage(ctf_.loser_medalers);
  }
  // BuildObject appends, so the list has to be empty before it runs.
  markers_.clear();
  CreateInfoBar();
  BuildObject();
  if (result) {
    // The first legion is taken as the player's own. Without a legion in the record the effect
    // shows a defeat.
    const bool won = !ctf_.legions.empty() && ctf_.winner_legion_id == ctf_.legions[0].id;
    result_ = std::make_unique<ConquestResultEft>(layer_.get(), won, 2);
    state_ = State::ResultEffect;
    return;
  }
  scroll_.SetTouchEnabled(true);
  camp_button_ = std::make_unique<CommonBtnText>(
      layer_.get(), popup_file_.get(), kCampButton,
      Point{kScreenWidth - kCampButtonFromRight, ScreenHeight() - kButtonsAbove},
      ButtonOptions{.z = 2});
  UpdateBtn(true);
  // Starts the wait that leads to CheckHelpText, which then decides whether there is a help to
  // show.
  help_wait_ = kHelpDelayFrames;
  state_ = State::HelpDelay;
}

// A refresh redraws what the record changed; the forts keep their pictures and the buttons stay.
void ConquestMapField::OnSuccess_Refresh(const MsgLegionCtfinfoResponse& reply) {
  // The new record must be in place first, as the flags and the info bar are drawn from it. The
  // contents change but the object stays, so references to ctf_ remain valid.
  ctf_ = reply.ctf;
  _RedrawFlags();
  if (info_bar_) info_bar_->Update(ctf_, true);
  _BackToIdle();
}

// ---- Building ----

void ConquestMapField::CreateInfoBar() {
  info_bar_ = std::make_unique<ConquestInfoBar>(layer_.get(), ctf_, 2);
}

void ConquestMapField::BuildObject() {
  // Stands in when the record has no legion. It is static so that the reference given to the
  // markers does not end with this call.
  static const MsgLegion kNoLegion;
  const MsgLegion& own = ctf_.legions.empty() ? kNoLegion : ctf_.legions[0];
  for (const MsgFortSimple& fort : ctf_.fort_simples) {
    // The markers keep the order of the record's list, which _RedrawFlags relies on when it pairs
    // them by index.
    markers_.push_back(
        std::make_unique<ConquestFortSpwan>(scroll_, map_file_.get(), GetFortPos(fort), fort, own));
  }
  scroll_.GetScrollview()->SetContentOffset(kFirstOffset);
}

void ConquestMapField::UpdateBtn(bool first) {
  // In the result phase there is no such button, and the call does nothing.
  if (!camp_button_) return;
  // Two parties out of five read "2 / 5".
  const std::string count =
      std::to_string(ctf_.my_party_count) + " / " + std::to_string(ctf_.my_party_count_max);
  // The first call sets the caption with its style and offset; later ones replace just the string.
  if (first) {
    camp_button_->SetText(count, kCampCaption);
  } else {
    camp_button_->SetString(count);
  }
}

// Each marker takes the fort of its own place in the new list, as far as both lists reach.
void ConquestMapField::_RedrawFlags() {
  for (size_t i = 0; i < markers_.size() && i < ctf_.fort_simples.size(); ++i) {
    markers_[i]->CreateFlag(ctf_.fort_simples[i]);
  }
}

// ---- The frame ----

void ConquestMapField::SetTouchEnabled(bool enabled) {
  // Requests from outside count only while the map itself has the input. Otherwise the scene could
  // free the map beneath an open window, which locked it on opening.
  if (state_ == State::Idle && !life_.busy()) scroll_.SetTouchEnabled(enabled);
}

int ConquestMapField::ProcLogic() {
  // bar_guard_on_ holds whether the bar was idle on the frame before, so the map is switched only
  // when that changes. Switching it on at every idle frame would undo the lock that an open window
  // has put on it.
  const bool bar_idle = bar_.IsIdle();
  if (!bar_idle && bar_guard_on_) {
    scroll_.SetTouchEnabled(false);
    bar_guard_on_ = false;
  } else if (bar_idle && !bar_guard_on_) {
    scroll_.SetTouchEnabled(true);
    bar_guard_on_ = true;
  }

  // The clock still runs during a request, but buttons, forts and windows are not polled. Before
  // the first reply there is no info bar yet, and ProcTimer returns false.
  if (life_.busy()) return ProcTimer() ? 1 : 0;  // The event's record is on its way.
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::HelpDelay:
      // Set to 30, the count reaches zero on the thirtieth poll. CheckHelpText leaves this state
      // either way, so it runs once.
      if (--help_wait_ <= 0) CheckHelpText();
      break;
    case State::GoingBack:
      // The map stays until the bar has finished with its back button, and then ends.
      if (bar_.ProcBackButton()) FadeOut();
      break;
    case State::Finished: return 1;
    default: _PollChildren(); break;
  }
  // The poll above may just have ended the map. Without this second test the clock could still
  // send a refresh, which sets the state back to Idle and loses the ending.
  if (state_ == State::Finished) return 1;
  return ProcTimer() ? 1 : 0;
}

// Returns true when the scene is to close. The phase is read from the record in hand, so it is the
// one whose time has just run out.
bool ConquestMapField::ProcTimer() {
  if (!info_bar_ || !info_bar_->Proc()) return false;
  switch (PhaseOf(ctf_)) {
    case ConquestPhase::Setup:
    case ConquestPhase::Waiting:
      // Both windows show the outdated record, and after the refresh sets Idle nothing would poll
      // them any more, so they go first. The children's poll is over by now, so neither is
      // destroyed in the middle of its own.
      fort_window_.reset();
      camp_.reset();
      SendNet_Refresh();
      return false;
    case ConquestPhase::Result: return false;
    // When the time of another phase runs out, the map is not refreshed but closed.
    default: return true;
  }
}

void ConquestMapField::_PollIdle() {
  if (bar_.TouchBackButton(0)) {
    state_ = State::GoingBack;
    return;
  }
  // The device's back key is passed on to the bar's button, so both ways leave through the same
  // GoingBack state.
  if (IsBackKeyPressed()) {
    bar_.ForceTrouchBackBtn();
    state_ = State::GoingBack;
    return;
  }
  // Each hit returns at once, so one frame opens at most one window. The order decides who wins:
  // the buttons, then the forts in the record's order, then the phase helps.
  if (reward_button_ && reward_button_->Clicked()) return CreateRewardWindow();
  if (camp_button_ && camp_button_->Clicked()) return CreateCampWindow();
  const ScrollBand band = scroll_.Band();
  for (const auto& marker : markers_) {
    if (marker->ProcTouch(band)) return TouchFieldObject(*marker);
  }
  for (int i = 0; i < std::ssize(phase_help_buttons_); ++i) {
    if (phase_help_buttons_[i]->Clicked()) return CreatePhaseHelp(i);
  }
}

// ---- What the map opens ----

void ConquestMapField::TouchFieldObject(const ConquestFortSpwan& marker) {
  // Opening a window locks the map, and _BackToIdle frees it again. A new window state has to keep
  // to this pair.
  scroll_.SetTouchEnabled(false);
  const std::string& id = marker.fort().id;
  if (PhaseOf(ctf_) == ConquestPhase::Result) {
    // The windows hang on the layer's parent, beside the map and not within it, so their depth is
    // measured against the map's layer.
    fort_report_ =
        std::make_unique<ConquestFortReportWindow>(id, ctf_, layer_->GetParent(), true, 2);
    state_ = State::FortReport;
  } else {
    fort_window_ = std::make_unique<ConquestFortWindow>(id, ctf_, layer_->GetParent(), 2);
    state_ = State::FortWindow;
  }
}

void ConquestMapField::CreateCampWindow() {
  scroll_.SetTouchEnabled(false);
  camp_ = std::make_unique<ConquestCampWindow>(ctf_, layer_->GetParent(), 6);
  state_ = State::Camp;
}

void ConquestMapField::CreateRewardWindow() {
  scroll_.SetTouchEnabled(false);
  reward_ = std::make_unique<ConquestRewardWindow>(ctf_, layer_->GetParent(), true, 6);
  state_ = State::Reward;
}

void ConquestMapField::CreatePhaseHelp(int phase) {
  scroll_.SetTouchEnabled(false);
  const MsgSetting& setting = Game().setting();
  const std::string format = ConquestText(kPhaseHelps[phase]);
  std::string text;
  // The number of values has to match the placeholders of each text: the first phase's takes two,
  // the other two take one each. `phase` is the index of the button pressed, from 0 to 2.
  switch (phase) {
    case 0: text = StringFormat(format, setting.ctf_army_set_time, setting.ctf_party_limit); break;
    case 1: text = StringFormat(format, setting.ctf_battle_wait_time); break;
    default: text = StringFormat(format, setting.ctf_battle_progress_time); break;
  }
  help_ = CreateSysytemWindow(ConquestText(kPhaseTitles[phase]), text, kPhaseHelpTextSize);
  state_ = State::PhaseHelp;
}

// The set-up's and the stand-by's help are each shown once a run.
void ConquestMapField::CheckHelpText() {
  RunMemory& memory = Game().memory;
  const ConquestPhase phase = PhaseOf(ctf_);
  // Points at the flag of the current phase, and is null for a phase that has no such help. The
  // flags live with the game and not with the map, so a map made anew does not show the help
  // again.
  bool* seen = phase == ConquestPhase::Setup     ? &memory.conquest_setup_help_seen
               : phase == ConquestPhase::Standby ? &memory.conquest_standby_help_seen
                                                 : nullptr;
  // With no help to show, the map still has to leave the delay and take input.
  if (!seen || *seen) return _BackToIdle();
  *seen = true;
  help_ = CreateSysytemWindow(
      XeLocalizedString("INFO"),
      ConquestText(phase == ConquestPhase::Setup ? "CTF_SETUP_HELP" : "CTF_STANDBY_HELP"));
  state_ = State::HelpText;
}

void ConquestMapField::_PollChildren() {
  switch (state_) {
    case State::FortWindow:
      if (PollDialog(fort_window_)) {
        // The map is redrawn from its own record without a new request, so what the window changed
        // has to be in ctf_ by the time it closes.
        _RedrawFlags();
        // The countdown runs on, since no new time has come from the server.
        info_bar_->Update(ctf_, false);
        UpdateBtn(false);
        _BackToIdle();
      }
      break;
    case State::FortReport:
      if (PollDialog(fort_report_)) _BackToIdle();
      break;
    case State::Camp:
      // PollDialog gives the window back once it has closed. It is held here so that it can still
      // be asked whether the parties changed; if they did not, the redrawing is skipped.
      if (const auto camp = PollDialog(camp_)) {
        if (camp->parties_changed()) {
          _RedrawFlags();
          info_bar_->Update(ctf_, false);
          UpdateBtn(false);
        }
        _BackToIdle();
      }
      break;
    case State::Reward:
      if (const auto reward = PollDialog(reward_)) {
        // Once the reward has been received the whole map ends. Closing the window without it
        // leads back to the map, where it can be opened again.
        if (reward->received()) return FadeOut();
        _BackToIdle();
      }
      break;
    case State::PhaseHelp:
    case State::HelpText:
      if (PollDialog(help_)) _BackToIdle();
      break;
    case State::ResultEffect:
      if (PollDialog(result_)) _BackToIdle();
      break;
    default: break;
  }
}

void ConquestMapField::_BackToIdle() {
  state_ = State::Idle;
  // Undoes the lock set when a window was opened.
  scroll_.SetTouchEnabled(true);
}
