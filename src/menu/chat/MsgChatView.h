// The chat panel: slides up from the strip along the bottom of the screen and shows the channel's
// or the legion's lines. It lives as long as its menu bar, and is built anew at every opening.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Common/Models/WindowKey.h"
#include "Common/Util/CallbackTarget.h"
#include "Common/Widgets/StandardButtons.h"
#include "Common/Windows/RequestLife.h"
#include "Network/Response.h"
#include "engine/scene/Layer.h"
#include "menu/chat/ChatHeader.h"
#include "menu/chat/SvMessageListenerBase.h"

class InputBoxWindow;

class MsgChatView : public SvMessageListenerBase, public CallbackTarget {
 public:
  MsgChatView(engine::Node* parent, int z);
  ~MsgChatView() override;

  // While it is closed: opens the panel, and returns 1, when the strip has been tapped.
  int ProcTouch();
  // While it is open: returns 1 on the frame it has finished closing.
  int ProcLogic();

  void OnRevNewMessage(MESSAGE_CHAT_TYPE, MESSAGE_CHAT_EVENT_TYPE event, bool) override;
  void OnRevPrevMessage(MESSAGE_CHAT_TYPE, MESSAGE_CHAT_EVENT_TYPE, bool) override;

 private:
  std::optional<WindowKey> open_key_;  // While it is in view.
  enum class State {
    Closed,
    Idle,
    Writing,
    ChoosingChannel,
    Replaying,
    SlidingOut,
  };
  struct Widgets;

  void SetInView();
  void CreateMassageList();
  void CreateOutSide();
  void CreateTabInfo();
  void Reset();
  void SetOutView();
  int _ProcSlideOut();
  void ClearMassageList();
  bool _IsOpen() const { return state_ != State::Closed && state_ != State::SlidingOut; }

  void TouchCommon();
  bool _CloseClicked();
  void _ToggleBattleLines();
  void _StartWriting();
  void _PollWriting();
  void _StartChoosingChannel();
  void _PollChannelChoice();

  void _Post();
  void SendNet_Prev();
  void SendNetReplay(const std::string& link_id, const std::string& sender);
  void OnSuccess_Replay(const MsgReportReplaybattleResponse& reply);

  engine::Node* parent_;
  Attached<engine::Layer> panel_;
  Button open_strip_;
  Rect frame_;
  ChatTab tab_ = ChatTab::Legion;
  State state_ = State::Closed;
  std::string replay_sender_;
  RequestLife requests_;  // Of a panel that is no window: only busy, and a failure's popup.

  std::unique_ptr<Widgets> widgets_;  // Null while closed.
  std::unique_ptr<InputBoxWindow> text_entry_;
  std::unique_ptr<ListWindow> channel_list_;
};
