// The settings: sound, notifications, language and the full download; the account, its links,
// signing out, support and the server; coupons; and the codes that move an account.
// Its owner polls it and drops it.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Widgets/CommonBtnText.h"
#include "Common/Widgets/WindowTabs.h"
#include "Common/Windows/WindowView.h"
#include "Network/Response.h"
#include "messages/Fwd.h"
#include "platform-library/FZResult.h"

class CodeInputView;
class CouponView;
class InputBoxWindow;
class ListWindow;
class SelectWindow;
class Timer;

class SettingView : public WindowView {
 public:
  enum class Tab { Game = 0, Account = 1, Event = 2, Code = 3 };

  SettingView(engine::Node* parent, int z);
  // The shop sends a guest to the account tab to link his account before he pays.
  SettingView(engine::Node* parent, int z, Tab tab);
  ~SettingView() override;

  int ProcLogic();

  // "02 " for English and so on: the number of a country's flag pictures.
  static const char* FlagNumber(int country_code);
  // The row of the language list for a stored country code: codes beyond the list read as English.
  static int LanguageRow(std::string_view stored);
  // "62m 5s", "59s".
  static std::string CodeTimeText(int seconds);

 private:
  enum class State {
    Idle,
    Working,  // A platform call is out; its completion moves on.
    ChoosingLanguage,
    ConfirmingLanguage,
    ConfirmingDownload,
    ConfirmingSignOut,
    InCoupon,
    ConfirmingServer,
    InTransfer,
    TypingName,
    TypingCode,
    ChoosingDevice,
    ChoosingNewDevice,
    ShowingSync,
    EnteringDeviceCode,
    TypingDeviceCode,
    ShowingDeviceCode,
    Finished,
  };
  enum class Action {
    Download,
    Support,
    SignOut,
    Coupon,
    LinkGoogle,
    GuestSignOut,
    DeviceLink,
    Language,
    NewServer,
    CheckCode,
    EnterName,
    EnterCode,
    Hidden,
  };
  struct ActionButton {
    Button button;
    Action action;
  };
  struct Switch {
    Button button;
    engine::Sprite* check = nullptr;  // Null where the switch shows no mark.
  };

  void _Build(Tab tab);

  // The picture.
  void CreateSettingList();
  void _CreateTabs();
  ActionButton& _AddAction(Button button, Action action);
  Switch _MakeSwitch(Point at, bool checked, bool shows_check = true);
  void CreateSettingGame();
  // The tabs' places are given with x on the screen and y from the frame's top.
  SvLabelTTF* _TabText(std::string_view text, Point at, const TextStyle& style);
  void _CreateSoundSwitches();
  void CreateSettingPush(bool enabled);
  void _CreateLanguageButton();
  void CreateSettingAccountGlobal();
  void _CreateProviderLine();
  void CreateSettingBtn_AccountDown();
  void CreateSettingEvent();
  void CreateSettingCodeInput();
  void _ShowCheckButton();
  void _SaveUsePush();

  // Input.
  void RenderWindow();
  void _PollIdle();
  bool _PollSwitches();
  void _Run(Action action);
  void _SendPush(int index);
  void _OpenLanguages();
  void _AfterLanguages(const ListWindow& list);
  void _AfterLanguageQuestion(bool confirmed);
  void _AskDownload();
  void _AfterDownloadQuestion(bool confirmed);
  void _ShowSupport();
  void _AskSignOut(bool guest);
  void _AfterSignOutQuestion(bool confirmed);
  void _AskServer();
  void _PollEntry(std::string& typed, SvLabelTTF* field);
  void _PressHidden();
  void _AfterQuestion();

  // The device link.
  void _AskDevice();
  void _AfterDeviceQuestion(int answer);
  void _AfterNewDeviceQuestion(int answer);
  void _AskDeviceCode();
  void _AfterDeviceCode(int answer);
  void _ProcIssuedCode();
  std::unique_ptr<SelectWindow> _DeviceQuestion(std::string_view text, std::string_view upper,
                                                std::string_view lower);

  // The server and the platform.
  // The call has no reply of its own: the member reads whether it went through.
  void OnSuccess_Push(const messages::None& reply);
  void SendNet_AccountPoke();
  void OnSuccess_AccountPoke(const MsgAuthAccountpokeResponse& reply);
  using Completed = void (SettingView::*)(const FZResult& result);
  FZCallback _Completion(Completed member);
  void OnLinked(const FZResult& result);
  void OnSignedOut(const FZResult& result);
  void OnDeviceLinkIssued(const FZResult& result);
  void OnDeviceLinkCheck(const FZResult& result);
  void OnDeviceLinkResult(const FZResult& result);
  void _ToTitle();

  State state_ = State::Idle;
  Tab tab_ = Tab::Game;
  int pushing_ = 0;  // The push switch whose request is out.
  int chosen_language_ = 11;
  std::string linking_provider_;
  bool move_error_ = false;
  std::string move_error_message_;
  bool sign_out_failed_ = false;
  int hidden_presses_ = 0;
  std::string typed_name_;
  std::string typed_code_;
  std::string device_code_;

  std::vector<ActionButton> actions_;
  std::array<Button, 2> sounds_;
  Switch master_push_;
  std::vector<Switch> pushes_;  // Of the server's push settings.
  XeLabelArr push_labels_;
  std::array<Switch, 2> alarms_;
  WindowTabs tabs_;
  SvLabelTTF* name_field_ = nullptr;
  SvLabelTTF* code_field_ = nullptr;
  SvLabelTTF* device_field_ = nullptr;
  Button ok_code_;  // The check of a transfer code, hidden until both entries hold text.
  Button device_entry_;
  Attached<engine::Sprite> google_picture_;
  std::unique_ptr<Timer> device_timer_;
  SvLabelTTF* device_timer_label_ = nullptr;

  std::unique_ptr<SelectWindow> question_;
  std::unique_ptr<ListWindow> languages_;
  std::unique_ptr<CouponView> coupon_;
  std::unique_ptr<CodeInputView> transfer_;
  std::unique_ptr<InputBoxWindow> entry_;
};
