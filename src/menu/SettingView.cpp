/*
 * Runs the settings window as a state machine that its owner steps through ProcLogic. Each step
 * first shows failures left by platform calls, then hands control to the dialog, entry or question
 * that state_ names, or to the tabs and buttons while idle. CreateSettingList tears down and
 * rebuilds the picture of the current tab, so pointers into that picture are dropped there. A
 * tapped button runs an Action, which usually opens a dialog and sets the state that waits for it.
 * Choices that need fresh resources save the user data first, then reset the managers and change
 * the scene.
 */
#include "menu/SettingView.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SvSoundManager.h"
#include "Common/Util/NamedEnums.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/Timer.h"
#include "Common/Widgets/WindowTabs.h"
#include "Common/Windows/CustomPopupWin.h"
#include "Common/Windows/InputBoxWindow.h"
#include "Common/Windows/ListWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Common/Windows/SvWaitWindowGlobal.h"
#include "Network/SvNetAPI.h"
#include "Table/CommonTextTable.h"
#include "Table/SvTableLoader.h"
#include "animation/AniFileResourceManager.h"
#include "animation/SpriteFunctions.h"
#include "menu/CodeInputView.h"
#include "menu/CouponView.h"
#include "menu/SettingLayout.h"
#include "messages/AuthMessages.h"
#include "platform-bridge/Analytics.h"
#include "platform-library/FZCore.h"

using namespace setting_layout;

namespace {

// The order must follow the values of Tab: the index of a tapped caption is cast straight back to
// a Tab. The assertion below guards the count, not the order.
constexpr const char* kTabCaptions[] = {"GAME", "ACCOUNT", "EVENT", "CODE"};
static_assert(std::size(kTabCaptions) == 4);

// The flag pictures of the languages that the list offers, by country code.
constexpr const char* kFlagNumbers[] = {"02", "01", "08", "07", "10", "03", "05", "14", "04"};
// Nine, so valid codes run from 0 to 8. The list's rows, the flag lookup and the stored language's
// row are all bounded by it, and a picture added to the table adds a row.
constexpr int kLanguages = std::size(kFlagNumbers);

// Returns null when the flag picture itself is not found, so callers must test it. The written
// name is optional: without its picture the flag comes back bare.
engine::RefPtr<engine::Sprite> Flag(int country_code, int text_x) {
  const std::string number = SettingView::FlagNumber(country_code);
  auto flag =
      engine::Sprite::FromFile(SvPathGetter::Get()->GetFullPath("NationalFlag/" + number + ".png"));
  if (!flag) return flag;
  if (auto text = engine::Sprite::FromFile(
          SvPathGetter::Get()->GetFullPath("NationalFlag/" + number + "_text.png"))) {
    // Anchored at its left middle, so the writing begins at text_x however wide its picture is.
    text->SetAnchor({0, 0.5f});
    text->SetPosition({static_cast<float>(text_x), 30});
    flag->AddChild(text);
  }
  return flag;
}

// A tap beside the frame leaves it open: only the exit button and the back key close it.
constexpr WindowOptions kWindowOptions{.outside_taps = false};

// Each manager is skipped if it does not exist. Callers save the user data before this and change
// the scene after it.
void ResetResources() {
  if (auto* paths = SvPathGetter::Get()) paths->RequestReset();
  if (auto* tables = SvTableLoader::Get()) tables->RequestReset();
  if (auto* files = AniFileResourceManager::Get()) files->RequestReset();
}

}  // namespace

// --- Rules ---

const char* SettingView::FlagNumber(int country_code) {
  // Both ends are checked because the code indexes a plain array. Code 3 gives "07", while -1 and
  // 9 give "02".
  return country_code >= 0 && country_code < kLanguages ? kFlagNumbers[country_code] : "02";
}

// Falls back to English twice: for text that names no country, and for a known country whose code
// has no row. Code 8 is the last row, so 9 becomes the English one.
int SettingView::LanguageRow(std::string_view stored) {
  const int code = static_cast<int>(String2COUNTRY_CODESafe(stored, COUNTRY_CODE::EN));
  return code < kLanguages ? code : static_cast<int>(COUNTRY_CODE::EN);
}

// Minutes are not carried into hours, and the seconds are not padded: 60 gives "1m 0s" and 3725
// gives "62m 5s".
std::string SettingView::CodeTimeText(int seconds) {
  if (seconds > 59) return StringFormat("%dm ", seconds / 60) + StringFormat("%ds", seconds % 60);
  return StringFormat("%ds", seconds);
}

// --- Building ---

SettingView::SettingView(engine::Node* parent, int z) : linking_provider_("unknown") {
  Init(parent, kWindowFrame, z, kWindowOptions);
  _Build(Tab::Game);
}

SettingView::SettingView(engine::Node* parent, int z, Tab tab) {
  Init(parent, kWindowFrame, z, kWindowOptions);
  _Build(tab);
}

// The master push switch is written back only here and when a tab is built, so a change made just
// before closing would be lost without this.
SettingView::~SettingView() { _SaveUsePush(); }

// tab_ is set first because CreateSettingList reads it to choose what to build.
void SettingView::_Build(Tab tab) {
  tab_ = tab;
  CreateTitle(XeLocalizedString("SETTING"));
  CreateSettingList();
  OpenWindow();
}

void SettingView::CreateSettingList() {
  // Must come before master_push_ is emptied below: until now the visibility of its check mark is
  // the only record of what the player chose.
  _SaveUsePush();
  actions_.clear();
  sounds_ = {};
  master_push_ = {};
  pushes_.clear();
  alarms_ = {};
  ok_code_.reset();
  google_picture_.reset();
  // These are plain pointers to labels of the old picture, so they are nulled along with it.
  // _PollEntry accepts a null field.
  name_field_ = code_field_ = nullptr;
  sprites().Clear();
  labels().Clear();
  push_labels_.Clear();
  _CreateTabs();
  switch (tab_) {
    case Tab::Game: return CreateSettingGame();
    case Tab::Account: return CreateSettingAccountGlobal();
    case Tab::Event: return CreateSettingEvent();
    case Tab::Code: return CreateSettingCodeInput();
  }
}

void SettingView::_CreateTabs() {
  tabs_.Reset(content(), frame_top(), static_cast<int>(tab_), kTabs);
  for (const char* caption : kTabCaptions) tabs_.Add(XeLocalizedString(caption));
}

// The reference points into actions_ and is good only until the next button is added, so use it at
// once.
SettingView::ActionButton& SettingView::_AddAction(Button button, Action action) {
  return actions_.emplace_back(ActionButton{std::move(button), action});
}

// The mark is the switch's visible state. check stays null if no mark was asked for or its sprite
// could not be made, so test it before use.
SettingView::Switch SettingView::_MakeSwitch(Point at, bool checked, bool shows_check) {
  Switch made;
  made.button =
      std::make_unique<CommonBtnText>(content(), window_file(), kSwitch, at, ButtonOptions{.z = 3});
  made.button->GetSprite()->SetScale(kSwitchScale);
  if (shows_check) {
    made.check = SpriteAddSprite(made.button->GetSprite(), window_file(), kCheckMark, {}, {.z = 1});
    if (made.check) made.check->SetVisible(checked);
  }
  return made;
}

void SettingView::CreateSettingGame() {
  sprites().AddSprite(content(), window_file(), kGamePanel, frame().corner());
  const auto text = [this](const char* key, Point at, const TextStyle& style) {
    _TabText(XeLocalizedString(key), at, style);
  };
  text("SOUND", kSoundHeading, kHeading);
  text("BGM", kBgmLabel, kLabel);
  text("SE", kSeLabel, kLabel);
  text("PUSH_SYSTEM", kPushHeading, kHeading.Fitted({kPushHeadingWidth, 40}));
  _CreateSoundSwitches();
  master_push_ = _MakeSwitch(BelowFrameTop(kMasterPush), Game().account.push_enabled);
  // Given the same value as the master switch above, so that the push switches and the master's
  // mark agree from the start.
  CreateSettingPush(Game().account.push_enabled);
  _AddAction(MakeButton(content(), BelowFrameTop(kDownloadButton),
                        XeLocalizedString("HIGH_DOWNLOAD"), kBlueButton, {.size = 25}),
             Action::Download);
  _CreateLanguageButton();
}

// Takes the frame's left edge off x, since the tab's places give x on the screen. With the frame
// 40 from the left, a place at x 130 becomes 90 inside it; y is already the frame's own.
SvLabelTTF* SettingView::_TabText(std::string_view text, Point at, const TextStyle& style) {
  return _CreateText(text, {at.x - frame_left(), at.y}, style);
}

// Also called after a toggle. The on and off pictures are different frames picked when the button
// is made, so a new state needs new buttons. Their x on the screen is 290 for music and 290 + 280
// = 570 for effects.
void SettingView::_CreateSoundSwitches() {
  const bool on[] = {SvSoundManager::Get()->IsBgmOn(), SvSoundManager::Get()->IsEffectOn()};
  for (int k = 0; k < 2; ++k) {
    sounds_[k] = std::make_unique<CommonBtnText>(
        content(), window_file(), on[k] ? kSoundOn : kSoundOff,
        BelowFrameTop({kFirstSoundX + kSoundPitch * k, kSoundY}), ButtonOptions{.z = 3});
  }
}

// Runs again on each tap of the master switch. The alarms are rebuilt too, because their labels
// share push_labels_, which is cleared here; unlike the push switches they stay visible and
// coloured when the master is off.
void SettingView::CreateSettingPush(bool enabled) {
  const auto& settings = Game().config.push_settings;
  pushes_.clear();
  push_labels_.Clear();
  // Four places: the list holds no more.
  for (int index = 0; index < std::min<int>(std::ssize(settings), 4); ++index) {
    const MsgPushSetting& setting = settings[index];
    // The first three stand in the right column at y 496, 566 and 636. The fourth goes to the left
    // column at 636, just under the two alarms at 496 and 566.
    const Point at =
        BelowFrameTop(index == 3 ? kFourthPush : kFirstPush + Point(0, kPushPitch * index));
    push_labels_.AddLabel(CreateSvLabelEx(content(), XeLocalizedString(setting.type_setting),
                                          at + kPushLabelOffset,
                                          kPushLabel.Colored(enabled ? kOrange : palette::kGrey)));
    Switch push = _MakeSwitch(at, setting.value);
    push.button->SetVisible(enabled);
    if (push.check) push.check->SetVisible(enabled && setting.value);
    // Index k here is index k of the server's settings. _SendPush and OnSuccess_Push rely on that
    // match.
    pushes_.push_back(std::move(push));
  }
  const SvClientUserData& data = SvClientUserDataManager::Get()->data();
  const struct {
    const char* key;
    bool on;
  } alarms[] = {{"SETTING_PUSH_DEVELOP", data.dev_alarm},
                {"SETTING_PUSH_PERSUADE", data.persuade_alarm}};
  for (int index = 0; index < 2; ++index) {
    const Point at = BelowFrameTop(kFirstAlarm + Point(0, kPushPitch * index));
    push_labels_.AddLabel(CreateSvLabelEx(content(), XeLocalizedString(alarms[index].key),
                                          at + kPushLabelOffset, kPushLabel));
    alarms_[index] = _MakeSwitch(at, alarms[index].on);
  }
}

void SettingView::_CreateLanguageButton() {
  ActionButton& language = _AddAction(
      MakeButton(content(), BelowFrameTop(kLanguageButton), {}, kBlueButton), Action::Language);
  // The code is not cut to the list here: one beyond it reaches FlagNumber, which answers "02".
  // Without a picture the button stays bare but still opens the list.
  const int code = static_cast<int>(String2COUNTRY_CODESafe(
      SvClientUserDataManager::Get()->data().country_code, COUNTRY_CODE::KR));
  if (auto flag = Flag(code, kFlagTextX)) {
    SpriteAddSprite(language.button->GetSprite(), flag, kFlagOnButton);
  }
}

void SettingView::_SaveUsePush() {
  // No mark means that the game tab is not the one built, or that nothing has been built yet. The
  // stored value must then stay as it is.
  if (!master_push_.check) return;
  const bool enabled = master_push_.check->IsVisible();
  Game().account.push_enabled = enabled;
  FZCore::SetPushEnabled(enabled);
}

// --- Input ---

int SettingView::ProcLogic() {
  // Comes before the state is looked at, because it may turn a waiting state back to Idle, and
  // that then counts in this same step.
  RenderWindow();
  if (state_ == State::Finished) return 1;
  // While the window is in transition no input is read. The result is non-zero once it has closed,
  // which is the other way to end besides State::Finished.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    // Nothing is polled here, so whatever set this state must also see to leaving it, by a
    // completion, a failure flag or a change of scene.
    case State::Working: break;
    case State::ChoosingLanguage:
      if (const auto list = PollDialog(languages_)) _AfterLanguages(*list);
      break;
    case State::InCoupon:
      if (PollDialog(coupon_)) state_ = State::Idle;
      break;
    case State::InTransfer:
      if (PollDialog(transfer_)) state_ = State::Idle;
      break;
    case State::TypingName: _PollEntry(typed_name_, name_field_); break;
    case State::TypingCode: _PollEntry(typed_code_, code_field_); break;
    case State::TypingDeviceCode: _PollEntry(device_code_, device_field_); break;
    case State::ShowingDeviceCode: _ProcIssuedCode(); break;
    case State::ConfirmingLanguage:
    case State::ConfirmingDownload:
    case State::ConfirmingSignOut:
    case State::ConfirmingServer:
    case State::ChoosingDevice:
    case State::ChoosingNewDevice:
    case State::ShowingSync:
    case State::EnteringDeviceCode: _AfterQuestion(); break;
    case State::Finished: break;
  }
  return state_ == State::Finished ? 1 : 0;
}

void SettingView::_PollIdle() {
  if (TouchExit()) return;
  // A tap on the current tab builds it afresh, and tells the platform of the push switch.
  if (const auto tab = tabs_.PollAny()) {
    tab_ = static_cast<Tab>(*tab);
    // Returns at once, as the buttons that the rest of this method would poll have just been
    // rebuilt.
    return CreateSettingList();
  }
  if (_PollSwitches()) return;
  // Of buttons touched together, the last one counts.
  std::optional<Action> touched;
  for (ActionButton& action : actions_) {
    if (action.button && action.button->Clicked()) touched = action.action;
  }
  // Asked after the list, so the check button wins over any action touched in the same step.
  if (Clicked(ok_code_)) touched = Action::CheckCode;
  if (touched) _Run(*touched);
}

// Handles at most one switch in a step and returns true if it did, which keeps _PollIdle from
// looking at the action buttons.
bool SettingView::_PollSwitches() {
  if (Clicked(master_push_.button) && master_push_.check) {
    const bool enabled = !master_push_.check->IsVisible();
    master_push_.check->SetVisible(enabled);
    // Replaces pushes_ and alarms_, so the method must return before the loops below walk them.
    // The new value is only shown for now; _SaveUsePush stores it later.
    CreateSettingPush(enabled);
    return true;
  }
  for (int index = 0; index < std::ssize(pushes_); ++index) {
    if (Clicked(pushes_[index].button)) {
      // The mark does not move yet: the server owns this setting, and OnSuccess_Push moves it.
      _SendPush(index);
      return true;
    }
  }
  auto* settings = SvClientUserDataManager::Get();
  for (int index = 0; index < 2; ++index) {
    if (!Clicked(alarms_[index].button)) continue;
    // The alarms are kept in the client's own data, so they flip and save at once, with no
    // request. The mark was built from the same value, and flipping both keeps them in step.
    settings->Change([index](SvClientUserData& data) {
      bool& alarm = index == 0 ? data.dev_alarm : data.persuade_alarm;
      alarm = !alarm;
    });
    settings->SaveClientData();
    if (alarms_[index].check) alarms_[index].check->SetVisible(!alarms_[index].check->IsVisible());
    return true;
  }
  for (int k = 0; k < 2; ++k) {
    if (!Clicked(sounds_[k])) continue;
    k == 0 ? SvSoundManager::Get()->ToggleBGM() : SvSoundManager::Get()->ToggleEffect();
    _CreateSoundSwitches();
    return true;
  }
  return false;
}

void SettingView::_Run(Action action) {
  switch (action) {
    case Action::Download: return _AskDownload();
    case Action::Language: return _OpenLanguages();
    case Action::Support: return _ShowSupport();
    case Action::SignOut: return _AskSignOut(false);
    case Action::GuestSignOut: return _AskSignOut(true);
    case Action::Coupon:
      coupon_ = std::make_unique<CouponView>(parent(), z_order() + 1);
      state_ = State::InCoupon;
      return;
    case Action::LinkGoogle:
      linking_provider_ = FZ::TYPE_PROVIDER_GOOGLE;
      SvWaitWindowGlobal::Get()->On(false);
      FZCore::LinkAccount(linking_provider_, _Completion(&SettingView::OnLinked));
      return;
    case Action::DeviceLink: return _AskDevice();
    case Action::NewServer: return _AskServer();
    case Action::CheckCode: return SendNet_AccountPoke();
    case Action::EnterName:
    case Action::EnterCode:
      // One entry box serves both fields; the state set below tells ProcLogic which text and which
      // label it fills.
      entry_ = std::make_unique<InputBoxWindow>(parent(),
                                                InputOptions{.max_length = 12, .z = z_order() + 1});
      state_ = action == Action::EnterName ? State::TypingName : State::TypingCode;
      return;
    case Action::Hidden: return _PressHidden();
  }
}

// A refusal leaves the switch as it was; a failed call is the request's own, back to the title.
void SettingView::_SendPush(int index) {
  // at() throws on an index outside the list instead of reading past it. The reply carries no
  // index, so pushing_ keeps it for OnSuccess_Push, and the value sent is the opposite of the one
  // held.
  const MsgPushSetting& setting = Game().config.push_settings.at(index);
  pushing_ = index;
  SvNetAPI::Create().auth_pushsetting(
      {.type_setting = setting.type_setting, .value = !setting.value},
      Await(&SettingView::OnSuccess_Push));
}

void SettingView::OnSuccess_Push(const messages::None& /*reply*/) {
  // The two lists are checked apart, since either may have changed while the request was out.
  // After a move to another tab pushes_ is empty: the setting still flips, and the mark is drawn
  // from it when the game tab is next built.
  if (pushing_ >= std::ssize(Game().config.push_settings)) return;
  MsgPushSetting& setting = Game().config.push_settings[pushing_];
  setting.value = !setting.value;
  if (pushing_ < std::ssize(pushes_) && pushes_[pushing_].check) {
    pushes_[pushing_].check->SetVisible(setting.value);
  }
}

void SettingView::_OpenLanguages() {
  const int row = LanguageRow(SvClientUserDataManager::Get()->data().country_code);
  languages_ = std::make_unique<ListWindow>(kLanguages, XeLocalizedString("LANGUAGE"), row);
  languages_->SetBaseData(kLanguageListTop, kLanguageRowHeight);
  for (int code = 0; code < kLanguages; ++code) {
    // The row's number is the country code itself, so the selected row can later be stored as the
    // language without a lookup.
    languages_->AddList({}, code, Flag(code, kLanguageTextX));
  }
  state_ = State::ChoosingLanguage;
}

void SettingView::_AfterLanguages(const ListWindow& list) {
  const int row = list.selected();
  state_ = State::Idle;
  // -1 means that the list was closed without a choice, and the settings simply go on.
  if (row == -1) return;
  if (row >= 0 && row < kLanguages) chosen_language_ = row;
  question_ =
      CreateSelectWindow(XeLocalizedString("CONFIRM"), XeLocalizedString("LANGUAGE_CONFIRM"));
  state_ = State::ConfirmingLanguage;
}

void SettingView::_AfterLanguageQuestion(bool confirmed) {
  // Whatever the answer, the settings end here.
  state_ = State::Finished;
  if (!confirmed) return;
  auto* settings = SvClientUserDataManager::Get();
  // A copy, because country_code is overwritten below while the old value is still needed for the
  // record.
  const std::string before = settings->data().country_code;
  AnalysisTrack("LANGUAGE", "CHANGE_FROM", before);
  const std::string chosen =
      COUNTRY_CODE2StringSafe(static_cast<COUNTRY_CODE::Enum>(chosen_language_), "KR");
  settings->Change([&](SvClientUserData& data) { data.country_code = chosen; });
  settings->SaveClientData();
  ResetResources();
  Scenes().SceneChange(SCENE_TITLE);
  AnalysisTrack("LANGUAGE", "CHANGE", chosen);
}

void SettingView::_AskDownload() {
  // Only an installation marked as the light version has a fuller one to fetch. Otherwise a
  // warning is shown and the state stays Idle.
  if (!SvClientUserDataManager::Get()->data().update_file_light_version) {
    return CreateWarningWindow(XeLocalizedString("HIGH_DOWNLOAD_FAIL_TEXT"));
  }
  question_ = CreateSelectWindow(XeLocalizedString("HIGH_DOWNLOAD"),
                                 XeLocalizedString("HIGH_DOWNLOAD_TEXT"));
  state_ = State::ConfirmingDownload;
}

void SettingView::_AfterDownloadQuestion(bool confirmed) {
  if (!confirmed) return;
  auto* settings = SvClientUserDataManager::Get();
  // Version 0 and the cleared mark are saved before the file loading scene starts. With the mark
  // gone, _AskDownload answers with its warning from then on.
  settings->Change([](SvClientUserData& data) {
    data.resource_version = 0;
    data.update_file_light_version = false;
  });
  settings->SaveClientData();
  ResetResources();
  state_ = State::Working;
  Scenes().SceneChange(SCENE_FILELOAD);
}

// Copies the text into the field at each step, so the player sees it there while typing. The final
// text is taken before entry_ is dropped, as the box owns it.
void SettingView::_PollEntry(std::string& typed, SvLabelTTF* field) {
  if (!entry_) return;
  if (field) field->SetText(entry_->text());
  if (!entry_->ProcLogic()) return;
  typed = entry_->text();
  entry_.reset();
  if (state_ == State::TypingDeviceCode) {
    // The question that asked for the device code is still open beneath the entry box, so control
    // goes back to it and not to Idle.
    state_ = State::EnteringDeviceCode;
    return;
  }
  state_ = State::Idle;
  _ShowCheckButton();
}

// One poll for every question: its answer goes to the step of the state it was asked in.
void SettingView::_AfterQuestion() {
  // Tapping the field is not an answer: question_ is kept, and the box opens 10 above this window
  // to lie over it.
  if (state_ == State::EnteringDeviceCode && Clicked(device_entry_)) {
    entry_ = std::make_unique<InputBoxWindow>(parent(),
                                              InputOptions{.max_length = 12, .z = z_order() + 10});
    state_ = State::TypingDeviceCode;
    return;
  }
  SelectResult answer{};
  if (!ProcWindowSelect(question_.get(), answer)) return;
  question_.reset();
  // The state falls to Idle before the step runs, so a step that does nothing, such as a refused
  // download, leaves the window usable, and one that goes on sets its own state afterwards.
  // question_ is already empty by then and free for a follow-up question.
  const State asked = std::exchange(state_, State::Idle);
  const bool confirmed = answer == SelectResult::Right;
  const int number = static_cast<int>(answer);
  switch (asked) {
    case State::ConfirmingLanguage: return _AfterLanguageQuestion(confirmed);
    case State::ConfirmingDownload: return _AfterDownloadQuestion(confirmed);
    case State::ConfirmingSignOut: return _AfterSignOutQuestion(confirmed);
    case State::ConfirmingServer:
      if (!confirmed) return;
      SvClientUserDataManager::Get()->Change(
          [](SvClientUserData& data) { data.server_addr.clear(); });
      SvClientUserDataManager::Get()->SaveClientData();
      state_ = State::Working;
      return Scenes().SceneChange(SCENE_TITLE);
    case State::ChoosingDevice: return _AfterDeviceQuestion(number);
    case State::ChoosingNewDevice: return _AfterNewDeviceQuestion(number);
    case State::EnteringDeviceCode:
      device_entry_.reset();
      // A plain pointer that nothing else clears when this question goes, so it is nulled here.
      device_field_ = nullptr;
      return _AfterDeviceCode(number);
    case State::ShowingSync: return;
    default: return;
  }
}

void SettingView::RenderWindow() {
  // Reading the flag also clears it, so one failure gives one popup. The message is emptied in the
  // same way, and a later failure without its own text gets the common one.
  if (std::exchange(move_error_, false)) {
    const std::string text = move_error_message_.empty() ? CommonText("AcountMoveErr")
                                                         : std::exchange(move_error_message_, {});
    CustomPopupWin::AutoCreateCustomPopupWin(text);
    state_ = State::Idle;
  }
  if (std::exchange(sign_out_failed_, false)) {
    CustomPopupWin::AutoCreateCustomPopupWin(CommonText("LogOutFail"));
    state_ = State::Idle;
  }
}

// Wraps a member function as a platform callback, so that OnLinked, for example, can be handed to
// LinkAccount. The lifetime is tested before `this` is used.
FZCallback SettingView::_Completion(Completed member) {
  // The platform may answer after the window has gone; the answer then touches nothing.
  return [alive = lifetime(), this, member](FZResult result) {
    if (!alive.expired()) (this->*member)(result);
  };
}

void SettingView::_ToTitle() {
  // Set first, so that no further tap is taken while the scene changes.
  state_ = State::Working;
  Scenes().SceneChange(SCENE_TITLE);
}
