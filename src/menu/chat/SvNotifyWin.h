// The chat banner along the bottom of the menu bar: the newest line, fading in and out, and a
// pulsing icon while the legion has unseen lines. It outlives the scenes and moves from bar to bar.
#pragma once

#include "Common/Util/Singleton.h"
#include "Common/Widgets/LabelEx.h"
#include "animation/Attached.h"
#include "engine/scene/Layer.h"
#include "menu/chat/SvMessageListenerBase.h"

struct SvMsgChat;

class SvNotifyWin : public engine::Layer,
                    public SvMessageListenerBase,
                    public Sv::Singleton<SvNotifyWin> {
 public:
  // Both chat managers must exist.
  SvNotifyWin();
  ~SvNotifyWin() override;

  // Leaving a scene stops the banner's step and its icon's pulse. These start them again.
  void Reset();
  void ResetNotiIcon();
  // The player has read the legion's lines.
  void EraseNotiIcon();

  void OnRevNewMessage(MESSAGE_CHAT_TYPE type, MESSAGE_CHAT_EVENT_TYPE, bool has_new) override;
  void OnRevNotiLegion(MESSAGE_CHAT_TYPE type) override;

 private:
  enum class State { Idle, FadingIn, Shown, FadingOut };

  void OnUpdate(float dt) override;
  void _SetState(State state);
  void _ReadyToShow();
  void _ShowIn();
  void _ReadyToHide();
  void _ShowOut();
  void _EndFade(State next, uint8_t opacity);

  void _CreateBackGround();
  void _CreateNotiIcon();
  void _ConvertData(const SvMsgChat& line);

  engine::Node* background_ = nullptr;
  Attached<engine::Node> legion_icon_;
  Attached<LabelEx> label_;
  TextOption pending_{.text = ""};  // Only the newest of the lines that wait is kept.
  bool show_next_ = false;
  State state_ = State::Idle;
  float state_time_ = 0;
};
