// The settings' account, event and code tabs, and the device link.
#include <rapidjson/document.h>

#include "Common/Models/GameController.h"
#include "Common/Models/SvURLHolder.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/Timer.h"
#include "Common/Windows/CustomPopupWin.h"
#include "Common/Windows/InputBoxWindow.h"
#include "Common/Windows/SelectWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Common/Windows/SvWaitWindowGlobal.h"
#include "Network/SvNetAPI.h"
#include "Table/CommonTextTable.h"
#include "animation/SpriteFunctions.h"
#include "menu/CodeInputView.h"
#include "menu/SettingLayout.h"
#include "menu/SettingView.h"
#include "messages/AuthMessages.h"
#include "platform-bridge/SupportDesk.h"
#include "platform-library/FZConstants.h"
#include "platform-library/FZCore.h"

using namespace setting_layout;

namespace {

constexpr TextStyle kEntryText{.size = 25,
                               .color = palette::kGrey,
                               .align = Align::Center,
                               .valign = VAlign::Center,
                               .fit = {340, 50}};
constexpr TextStyle kBigNote{.size = 31,
                             .color = palette::kBody,
                             .align = Align::Center,
                             .valign = VAlign::Center,
                             .fit = {550, 170}};
constexpr TextStyle kCurrentServer{
    .size = 21, .align = Align::Center, .valign = VAlign::Center, .fit = {300, 30}};
constexpr TextStyle kDialogText{.size = 32,
                                .color = palette::kBody,
                                .align = Align::Center,
                                .valign = VAlign::Center,
                                .fit = {600, 260}};
constexpr TextStyle kCodeText{.size = 31,
                              .color = palette::kGrey,
                              .align = Align::Center,
                              .valign = VAlign::Center,
                              .fit = {460, 50}};
constexpr TextStyle kSignOutBodyStyle{
    .size = 31, .color = palette::kBody, .align = Align::Center, .valign = VAlign::Center};
constexpr TextStyle kDeviceQuestionStyle{
    .size = 32, .color = palette::kBody, .valign = VAlign::Top, .fit = {600, 260}};
// A line of the device link's windows: which device this is, and when a code expires.
constexpr TextStyle kDeviceLine{.size = 31,
                                .color = palette::kBody,
                                .align = Align::Center,
                                .valign = VAlign::Center,
                                .fit = {520, 60}};

// Gives an empty string when there is no server list, so callers must cope with a missing name.
// _ShowSupport does so by leaving the server out.
std::string ServerName(std::string_view address) {
  auto* servers = SvURLHolder::Get();
  return servers ? servers->NameOf(address) : std::string();
}

// A reference into the live account, not a copy: once OnSignedOut has overwritten the provider,
// this reads "unknown" as well.
const std::string& Provider() { return Game().account.provider; }
// "unknown" is what OnSignedOut stores, so an account with no provider gets the guest's wording
// and the guest's sign-out action.
bool IsGuest() { return Provider() == FZ::TYPE_PROVIDER_GUEST || Provider() == "unknown"; }

void Notice(std::string_view key) {
  CustomPopupWin::AutoCreateCustomPopupWin(XeLocalizedString(key));
}

}  // namespace

// --- The account tab ---

void SettingView::CreateSettingAccountGlobal() {
  sprites().AddSprite(content(), window_file(), kAccountPanel, frame().corner());
  _CreateProviderLine();

  const bool linked = FZCore::IsLinked(Provider());
  if (Provider() != FZ::TYPE_PROVIDER_GOOGLE) {
    // The picture and its tap area share their bottom-left corner.
    auto picture = engine::Sprite::FromFile(
        SvPathGetter::Get()->GetFullPath("Common/welcome/icon_googleplus_normal.png"));
    // If the picture can't be loaded, the layout's own size stands in for it, so the tap area
    // still exists and Google can still be linked.
    const Size size = picture
                          ? Size(picture->GetContentSize().width, picture->GetContentSize().height)
                          : kGoogleSize;
    // The layout gives the bottom edge, so the height comes off to reach the corner that the
    // rectangle starts from. With a bottom at 300 and a picture 80 high, the corner lies at 220.
    const Point corner =
        BelowFrameTop({linked ? kGoogleLinkedX : kGoogleX, kGoogleBottom}) - Point(0, size.height);
    if (picture) {
      LayerAddSprite(content(), picture, corner, 3);
      // Moved last, because the layer call above still needs the pointer.
      google_picture_ = std::move(picture);
    }
    _AddAction(std::make_unique<CommonBtnText>(content(), Rect{corner, size}), Action::LinkGoogle);
  }
  if (linked) {
    ActionButton& device =
        _AddAction(MakeButton(content(), BelowFrameTop(kDeviceLinkAt),
                              XeLocalizedString("DEVICE_LINK"), kDeviceLinkButton, {.size = 32}),
                   Action::DeviceLink);
    // Drawn smaller, and touched where it is drawn.
    constexpr float kDeviceLinkScale = 0.85f;
    device.button->SetScale(kDeviceLinkScale);
    // The size is read before it is replaced, and both sides shrink by the scale of the drawing: a
    // touch area of 200 by 60 becomes 170 by 51.
    const Size full = device.button->touch_rect().size();
    device.button->SetSize({full.width * kDeviceLinkScale, full.height * kDeviceLinkScale});
  } else {
    _TabText(XeLocalizedString("ACCOUNT_NUMBER_TEXT"), kAccountNumberText, kNote);
  }
  const bool guest = IsGuest();
  _AddAction(MakeButton(content(), BelowFrameTop(kSignOutAt),
                        XeLocalizedString(guest ? "LOG_INIT" : "LOG_EDIT"),
                        window_frames::kRetreatButton, {.size = 25}),
             guest ? Action::GuestSignOut : Action::SignOut);
  // Has no picture or caption. Its x is taken as it stands, while its y counts from the top of the
  // frame, so it follows the frame up and down. Each press ends in _PressHidden.
  _AddAction(
      std::make_unique<CommonBtnText>(content(), Rect{kHiddenArea.x, frame_top() + kHiddenArea.y,
                                                      kHiddenArea.width, kHiddenArea.height}),
      Action::Hidden);
  _TabText(XeLocalizedString("ACCOUNT_INIT_TEXT"), kAccountInitText, kNote.Fitted({620, 55}));
  CreateSettingBtn_AccountDown();
}

// Measures the translated heading first, so the provider's name starts 20 to the right of it in
// any language. A provider that is not in the table, such as "unknown", leaves the heading alone
// on its line.
void SettingView::_CreateProviderLine() {
  const SvLabelTTF* heading = _TabText(XeLocalizedString("ACCOUNT"), kAccountHeading, kHeading);
  const int after = kAccountHeading.x + static_cast<int>(heading->GetContentSize().width) + 20;
  const std::string& provider = Provider();
  const struct {
    const char* provider;
    const char* name;
    std::optional<Frame> icon;
    int shift;
  } kinds[] = {{FZ::TYPE_PROVIDER_FACEBOOK, "facebook", kFacebookIcon, 0},
               {FZ::TYPE_PROVIDER_GOOGLE, "Google+", kGoogleIcon, 0},
               {FZ::TYPE_PROVIDER_GAMECENTER, "GameCenter", kGoogleIcon, 35},
               {FZ::TYPE_PROVIDER_GUEST, "Guest", std::nullopt, 0}};
  for (const auto& kind : kinds) {
    if (provider != kind.provider) continue;
    // The shift is applied here and once more after the icon. For GameCenter with an icon 60 wide,
    // the icon's left edge is at after + 35 and the name begins at after + 35 + 60 + 12 + 35 =
    // after + 142. For Google with the same width the name begins at after + 72.
    int x = after + kind.shift;
    // The icon begins where the name would, and the name follows it: Facebook's is as wide as a
    // button.
    if (kind.icon) {
      const int width = GetFrameWidth(window_file(), *kind.icon);
      // In the tab's sprites, which go with the tab.
      engine::Sprite* icon = sprites()
                                 .AddSprite(content(), window_file(), *kind.icon,
                                            BelowFrameTop({x + width / 2, kAccountHeading.y + 18}))
                                 .GetSprite();
      // Flattened to half its height only. The width stays whole, which the step to the name
      // relies on.
      if (icon) icon->SetScaleY(0.5f);
      x += width + 12 + kind.shift;
    }
    _TabText(kind.name, {x, kAccountHeading.y}, kHeading);
  }
}

// With exactly one server there is nothing to choose, so support stands alone at 360. Otherwise
// the two buttons stand 140 to either side of that, at 220 and 500. A missing or empty server list
// also takes the two-button layout.
void SettingView::CreateSettingBtn_AccountDown() {
  auto* servers = SvURLHolder::Get();
  const bool one_server = servers && servers->servers().size() == 1;
  if (one_server) {
    _AddAction(MakeButton(content(), BelowFrameTop({360, kBottomRowY}),
                          XeLocalizedString("AS_CENTER"), kBlueButton, {.size = 25}),
               Action::Support);
    return;
  }
  ActionButton& server =
      _AddAction(MakeButton(content(), BelowFrameTop({220, kBottomRowY}),
                            XeLocalizedString("NewServer"), kBlueButton, {.size = 25}),
                 Action::NewServer);
  // The label hangs on the button's own sprite, so it moves and goes away with the button. It
  // names the server in the saved client data.
  SpriteAddSvLabeTTF(server.button->GetSprite(),
                     XeLocalizedString("CURRENT_SERVER") +
                         ServerName(SvClientUserDataManager::Get()->data().server_addr),
                     kCurrentServerOnButton, kCurrentServer);
  _AddAction(MakeButton(content(), BelowFrameTop({500, kBottomRowY}),
                        XeLocalizedString("AS_CENTER"), kBlueButton, {.size = 25}),
             Action::Support);
}

void SettingView::_ShowSupport() {
  const LordModel& lord = Game().lord();
  SupportDesk::Metadata metadata = {
      {"LordName", lord.name}, {"vip_point", std::to_string(lord.vip_point)}, {"LordId", lord.id}};
  // Looked up from the live account's address, whereas the label on the account tab uses the saved
  // one.
  const std::string server = ServerName(Game().account.server_address);
  if (!server.empty()) metadata.emplace_back("Server", server);
  SupportDesk::showFAQs(metadata);
}

// Both kinds of sign-out share this window and State::ConfirmingSignOut. Only the wording differs:
// a guest's text is built around the lord's name, of which at most the first 511 bytes are used.
void SettingView::_AskSignOut(bool guest) {
  const std::string body =
      guest ? StringFormat(XeLocalizedString("ACCOUNT_DEL_TEXT"), Game().lord().name.substr(0, 511))
            : XeLocalizedString("LOG_OUT_TEXT");
  question_ = CreateSelectWindow(XeLocalizedString(guest ? "LOG_INIT" : "LOG_EDIT"), {});
  question_->AddLabel2(body, kSignOutBody.center(), kSignOutBodyStyle.Fitted(kSignOutBody.size()));
  state_ = State::ConfirmingSignOut;
}

// The state is set before the platform is called, so that a completion which runs at once and sets
// its own state is not overwritten afterwards.
void SettingView::_AfterSignOutQuestion(bool confirmed) {
  if (!confirmed) return;
  state_ = State::Working;
  Game().InitData();
  FZCore::Logout(_Completion(&SettingView::OnSignedOut));
}

// On failure the saved settings and the account's provider are left alone, and sign_out_failed_
// records what happened. On success the account, the saved data and the support desk are all reset
// before the title is shown.
void SettingView::OnSignedOut(const FZResult& result) {
  if (!result.ok()) {
    SvWaitWindowGlobal::Get()->Off();
    sign_out_failed_ = true;
    state_ = State::Idle;
    return;
  }
  // Must come before the provider is overwritten below, since Provider() reads that same field and
  // would then name "unknown" to the platform.
  FZCore::ThirdPartyLogout(Provider());
  AccountState& account = Game().account;
  account.provider = account.market_type = "unknown";
  account.social_id.clear();
  account.push_enabled = true;
  auto* settings = SvClientUserDataManager::Get();
  // Both fields change in one step and are then saved, so the next start finds neither the old
  // login type nor the old server.
  settings->Change([](SvClientUserData& data) {
    data.qmv_login_type = "logout";
    data.server_addr.clear();
  });
  settings->SaveClientData();
  SupportDesk::logout();
  _ToTitle();
}

// Handles three outcomes. Success saves the new login type and goes to the title. RESULT_LINKED
// tells the player which provider it concerned. Anything else is recorded in move_error_ and its
// message, with no window opened here.
void SettingView::OnLinked(const FZResult& result) {
  SvWaitWindowGlobal::Get()->Off();
  if (result.ok()) {
    auto* settings = SvClientUserDataManager::Get();
    // The saved type is the provider that was being linked, not Provider(), which may still name
    // the one in use before.
    settings->Change([&](SvClientUserData& data) { data.qmv_login_type = linking_provider_; });
    settings->SaveClientData();
    SupportDesk::logout();
    return _ToTitle();
  }
  if (result.status == FZ::RESULT_LINKED) {
    // The names are what the player reads, so they differ from the provider constants. With a
    // provider outside these three the popup gets an empty text, because StringFormat must not be
    // handed a null name.
    const char* name = linking_provider_ == FZ::TYPE_PROVIDER_GOOGLE       ? "Google +"
                       : linking_provider_ == FZ::TYPE_PROVIDER_GAMECENTER ? "GameCenter"
                       : linking_provider_ == FZ::TYPE_PROVIDER_FACEBOOK   ? "facebook"
                                                                           : nullptr;
    CustomPopupWin::AutoCreateCustomPopupWin(
        name ? StringFormat(XeLocalizedString("NOTICE_DESC"), name) : std::string());
    return;
  }
  move_error_ = true;
  move_error_message_ = XeLocalizedString("QMV_ERR_INTERNAL_ERROR", text_table::kBase);
}

void SettingView::_AskServer() {
  question_ = CreateSelectWindow(XeLocalizedString("SYSTEM"), XeLocalizedString("NEW_SERVER_TEXT"));
  state_ = State::ConfirmingServer;
}

// The first five presses only count. The sixth resets the counter and shows the saved server
// address with the resource version, so another six are needed to see it again.
void SettingView::_PressHidden() {
  if (++hidden_presses_ < 6) return;
  hidden_presses_ = 0;
  const SvClientUserData& data = SvClientUserDataManager::Get()->data();
  CreateWarningWindow(data.server_addr + StringFormat("\nResource : %d", data.resource_version));
}

// --- The event and code tabs ---

void SettingView::CreateSettingEvent() {
  sprites().AddSprite(content(), window_file(), kCodePanel, frame().corner());
  _TabText(XeLocalizedString("COUPON_EVENT"), kTabHeading, kHeading);
  _AddAction(MakeButton(content(), BelowFrameTop(kCouponButton), XeLocalizedString("COUPON_INPUT"),
                        kBlueButton, {.size = 25}),
             Action::Coupon);
}

// Builds one of three forms. A finished move shows a note, an unlinked account shows a warning,
// and a linked one gets the two entry fields with their check button. The typed texts are cleared
// before the choice, so nothing from an earlier visit is left in them.
void SettingView::CreateSettingCodeInput() {
  sprites().AddSprite(content(), window_file(), kCodePanel, frame().corner());
  typed_name_.clear();
  typed_code_.clear();
  _TabText(XeLocalizedString("MOVE_ACCOUNT"), kTabHeading, kHeading);
  if (Game().setting().account_link_status == "FINISH") {
    _TabText(XeLocalizedString("ACCOUNT_MOVED"), kCodeNote, kBigNote);
    return;
  }
  if (!FZCore::IsLinked(Provider())) {
    _TabText(XeLocalizedString("ACCOUNT_MOVE_WARNING"), kCodeNote, kBigNote);
    return;
  }
  // As tall as a line of the heading's size, which the font sets a little above 40.
  const TextStyle label = kHeading.Aligned(Align::Right).Fitted({130, 44});
  _TabText(XeLocalizedString("LORD_NAME_2"), kNameLabel, label);
  _TabText(XeLocalizedString("CODE"), kCodeLabel, label);
  _AddAction(MakeButton(content(), BelowFrameTop(kNameField), {}, kEntryField), Action::EnterName);
  _AddAction(MakeButton(content(), BelowFrameTop(kCodeField), {}, kEntryField), Action::EnterCode);
  // Each entry field is a button without a caption, which takes the tap, and a separate label at
  // the same point, which shows the typed text. The two must keep sharing their position.
  name_field_ = CreateSvLabelEx(content(), {}, BelowFrameTop(kNameField), kEntryText.Sized(25));
  code_field_ = CreateSvLabelEx(content(), {}, BelowFrameTop(kCodeField), kEntryText.Sized(25));
  labels().AddLabel(name_field_);
  labels().AddLabel(code_field_);
  _TabText(XeLocalizedString("CODE_ISSUE_INFO"), kCodeIssueInfo, kNote.Fitted({550, 100}));
  ok_code_ = MakeOkButton(content(), BelowFrameTop(kCheckCodeAt));
  ok_code_->SetUnVisibleSprite(window_frames::kDisabledButton);
  // Both texts were cleared above, so the button starts in its disabled look.
  _ShowCheckButton();
}

// Has to run after either text changes. A name without a code, or a code without a name, keeps the
// button disabled. The null check covers a tab that built no check button.
void SettingView::_ShowCheckButton() {
  if (ok_code_) ok_code_->SetVisible(!typed_name_.empty() && !typed_code_.empty());
}

// A refusal returns to the tab with both texts kept; a failed call is the request's own, back to
// the title.
void SettingView::SendNet_AccountPoke() {
  SvNetAPI::Create().auth_accountpoke({.name = typed_name_, .code = typed_code_},
                                      Await(&SettingView::OnSuccess_AccountPoke));
}

void SettingView::OnSuccess_AccountPoke(const MsgAuthAccountpokeResponse& reply) {
  // The view stands one layer above this one and gets the same name and code that the server has
  // just accepted, with the level turned into text. It is owned by transfer_ while the state is
  // InTransfer.
  transfer_ = std::make_unique<CodeInputView>(parent(), z_order() + 1, typed_name_, typed_code_,
                                              std::to_string(reply.level));
  state_ = State::InTransfer;
}

// --- The device link ---

// The upper answer is the right one, 2.
std::unique_ptr<SelectWindow> SettingView::_DeviceQuestion(std::string_view text,
                                                           std::string_view upper,
                                                           std::string_view lower) {
  auto window = std::make_unique<SelectWindow>(
      SelectOptions{.title = XeLocalizedString("DEVICE_LINK"),
                    .left = std::string(lower),
                    .right = std::string(upper),
                    .frame = kDeviceQuestionFrame,
                    .stacked = StackedAnswers{.frames = kDeviceAnswer,
                                              .right_above_bottom = kUpperAnswerAboveBottom,
                                              .left_above_bottom = kLowerAnswerAboveBottom}});
  window->AddLabel2(text, kDeviceQuestionText, kDeviceQuestionStyle);
  return window;
}

// First step of the link. The old device goes on to _AfterNewDeviceQuestion, where a code can be
// issued, and the new device goes to _AskDeviceCode, where that code is entered.
void SettingView::_AskDevice() {
  question_ = _DeviceQuestion(XeLocalizedString("DEVICE_LINK_DESC"),
                              XeLocalizedString("OLD_DEVICE"), XeLocalizedString("NEW_DEVICE"));
  question_->AddLabel2(XeLocalizedString("DEVICE_LINK_DESC2"), kWhichDeviceText, kDeviceLine);
  state_ = State::ChoosingDevice;
}

// Right means this is the old device, so the kind of the new one is asked next. Left means this is
// the new device. Any other answer leaves the state as it is.
void SettingView::_AfterDeviceQuestion(int answer) {
  if (answer == static_cast<int>(SelectResult::Right)) {
    question_ = _DeviceQuestion(XeLocalizedString("DEVICE_LINK_DESC3"),
                                XeLocalizedString("AOS_DEVICE"), XeLocalizedString("OTHER_DEVICE"));
    state_ = State::ChoosingNewDevice;
  } else if (answer == static_cast<int>(SelectResult::Left)) {
    _AskDeviceCode();
  }
}

void SettingView::_AskDeviceCode() {
  // A code from an earlier attempt must not be sent if the player confirms without typing.
  device_code_.clear();
  question_ = CreateSysytemWindow(XeLocalizedString("Code_Input"), {});
  question_->AddLabel(XeLocalizedString("DEVICE_LINK_INPUT"), {360, 160},
                      kDialogText.Fitted({600, 80}));
  // Taking off the frame's x cancels the one in its corner, so the field lands at 360 on the
  // screen wherever the frame starts. For a frame at x 40, that is 40 + 320 = 360. The y stays
  // relative to the frame, 280 below its top.
  const Point at = question_->frame().corner() + Point(360 - question_->frame().x, 280);
  device_entry_ = MakeButton(question_->content(), at, {}, kEntryField, {}, {.z = 20});
  device_field_ = CreateSvLabelEx(question_->content(), {}, at, kEntryText);
  state_ = State::EnteringDeviceCode;
}

// An Android device needs no code, so that answer just explains syncing through Google Play. The
// other answer asks the platform for a code, and OnDeviceLinkIssued turns the wait window off
// again.
void SettingView::_AfterNewDeviceQuestion(int answer) {
  if (answer == static_cast<int>(SelectResult::Right)) {
    question_ = CreateSysytemWindow(XeLocalizedString("DEVICE_SYNC"), {});
    // In the middle of the frame, between the title and the button.
    question_->AddLabel2(StringFormat(XeLocalizedString("DEVICE_SYNC_DESC"), "Google Play"),
                         {kScreenCenterX, question_->frame().height / 2 - 20},
                         kDialogText.Sized(31).Fitted({520, 250}));
    state_ = State::ShowingSync;
  } else if (answer == static_cast<int>(SelectResult::Left)) {
    SvWaitWindowGlobal::Get()->On(true);
    state_ = State::Working;
    FZCore::CreateAccountCode(Provider(), _Completion(&SettingView::OnDeviceLinkIssued));
  }
}

// The wait window goes up here and stays up through both calls, the check and then the use of the
// code. Each way out of the two completions has to turn it off once.
void SettingView::_AfterDeviceCode(int answer) {
  if (answer != static_cast<int>(SelectResult::Left)) return;
  SvWaitWindowGlobal::Get()->On(true);
  // An empty code goes too: the platform is the one to judge it.
  FZCore::CheckAccountCode(device_code_, _Completion(&SettingView::OnDeviceLinkCheck));
}

// The state becomes Idle before the result is looked at, so the two early returns leave the tab
// usable. Only a result that opens the window moves on to ShowingDeviceCode.
void SettingView::OnDeviceLinkIssued(const FZResult& result) {
  SvWaitWindowGlobal::Get()->Off();
  state_ = State::Idle;
  // This status has a message of its own, so it is tested before the general failure.
  if (result.status == FZ::RESULT_LINKED) return Notice("DEVICE_LINK_DUPLICATE");
  if (!result.ok()) return CreateNetWorkFailWindow();
  question_ = CreateSysytemWindow(XeLocalizedString("DEVICE_LINK_ISSUE"), {});
  question_->AddLabel(XeLocalizedString("DEVICE_LINK_ISSUE_DESC"), {360, 140},
                      kDialogText.Fitted({600, 80}));
  rapidjson::Document data;
  data.Parse(result.data.c_str());
  // Text that is not valid JSON leaves the document null, so IsObject() stops it first. The type
  // checks must come before GetString and GetInt, which require a matching value. If one fails,
  // the window opens with its description alone and no timer starts.
  if (data.IsObject() && data.HasMember("code") && data["code"].IsString() &&
      data.HasMember("expire") && data["expire"].IsInt()) {
    const Point plate = {kScreenCenterX, question_->frame().y + 260};
    LayerAddSprite(question_->content(), window_file(), kCodePlate, plate, {.z = 5});
    CreateSvLabelEx(question_->content(), data["code"].GetString(), plate, kCodeText);
    device_timer_ = std::make_unique<Timer>(data["expire"].GetInt());
    device_timer_label_ = CreateSvLabelEx(
        question_->content(), {}, {kScreenCenterX, question_->frame().y + 300}, kDeviceLine);
  }
  state_ = State::ShowingDeviceCode;
}

// Runs while the issued code is on show. It counts the time down and then looks for an answer, so
// the window can be closed both before and after the code expires.
void SettingView::_ProcIssuedCode() {
  if (device_timer_) {
    const bool over = device_timer_->Proc();
    // A negative remainder is shown as zero.
    const int left = over ? 0 : std::max(device_timer_->GetTime(), 0);
    if (device_timer_label_) {
      device_timer_label_->SetText(StringFormat(XeLocalizedString("DEVICE_LINK_EXPIREIN"),
                                                over ? std::string("0") : CodeTimeText(left)));
    }
    if (over) {
      // Dropping the timer makes the expiry notice appear once. The label keeps its last text,
      // "0", and the window stays until the player answers.
      device_timer_.reset();
      Notice("DEVICE_LINK_EXPIRE");
    }
  }
  SelectResult answer{};
  if (!ProcWindowSelect(question_.get(), answer)) return;
  // The timer label was created inside this window's content, so its pointer is cleared along with
  // the window.
  question_.reset();
  device_timer_.reset();
  device_timer_label_ = nullptr;
  state_ = State::Idle;
}

// A good code is used straight away, with the wait window left on for the second call. A refusal
// turns it off and says why: a wrong code and RESULT_MOVED have their own messages, and the rest
// counts as a network failure.
void SettingView::OnDeviceLinkCheck(const FZResult& result) {
  state_ = State::Idle;
  if (result.ok()) {
    FZCore::UseAccountCode(Provider(), device_code_, _Completion(&SettingView::OnDeviceLinkResult));
    return;
  }
  SvWaitWindowGlobal::Get()->Off();
  if (result.status == FZ::RESULT_WRONG_CODE) return Notice("DEVICE_LINK_WRONG");
  if (result.status == FZ::RESULT_MOVED) return Notice("DEVICE_LINK_DUPLICATE");
  CreateNetWorkFailWindow();
}

// After a success the view stays in Working until the player closes the message, and only then are
// the data saved and the title opened.
void SettingView::OnDeviceLinkResult(const FZResult& result) {
  SvWaitWindowGlobal::Get()->Off();
  if (result.ok()) {
    state_ = State::Working;
    // The message can outlive this view, and the scene change can end it. The captured lifetime is
    // therefore checked before the state is touched. The calls ahead of that check use no member
    // of the view.
    CreateWarningMsgWindow(XeLocalizedString("DEVICE_LINK_SUCCESS"), [alive = lifetime(), this] {
      SvClientUserDataManager::Get()->SaveClientData();
      SupportDesk::logout();
      Scenes().SceneChange(SCENE_TITLE);
      if (!alive.expired()) state_ = State::Working;
    });
    return;
  }
  if (result.status == FZ::RESULT_FAIL) return Notice("DEVICE_LINK_FAILED");
  if (result.status == FZ::RESULT_MOVED) return Notice("DEVICE_LINK_DUPLICATE");
  CreateNetWorkFailWindow();
}
