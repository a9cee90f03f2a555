/*
 * Steps the panel through its states and keeps its list in line with the chat store. A tap on the
 * strip builds the widgets, clears the panel's read marks in SvMessageContainer and asks for new
 * lines. Each reply then leads to a callback here, and the view reads from the store what it has
 * not yet been handed. While idle, ProcLogic takes at most one action per call; the other open
 * states wait for a dialog or a replay. Closing first slides the panel out and only then drops the
 * widgets.
 */
#include "menu/chat/MsgChatView.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Navigation/BackBtnManager.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Util/SvCheatManager.h"
#include "Common/Util/WindowCensus.h"
#include "Common/Windows/InputBoxWindow.h"
#include "Common/Windows/ListWindow.h"
#include "Common/Windows/PollDialog.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "engine/actions/Actions.h"
#include "menu/chat/ChatInputBar.h"
#include "menu/chat/ChatList.h"
#include "menu/chat/SvChannelChatMessageManager.h"
#include "menu/chat/SvNotifyWin.h"
#include "menu/chat/SvTimeLineChatMessageManager.h"
#include "messages/Constants.h"
#include "messages/ReportMessages.h"

namespace {

constexpr Frame kFrame{59, 0};
constexpr int kDimOpacity = 168;
constexpr int kFrameRise = 60;
constexpr int kStripHeight = 43;
constexpr float kSlideSeconds = 0.2f;
constexpr float kOpenPollingTime = 10;
constexpr int kLinesPerRead = 30;
constexpr int kLongestMessage = 64;
constexpr int kTextEntryZ = 100;

SvMessageContainer& Store() { return *SvMessageContainer::Get(); }
SvChannelChatMessageManager& Channel() { return *SvChannelChatMessageManager::Get(); }
SvTimeLineChatMessageManager& Timeline() { return *SvTimeLineChatMessageManager::Get(); }

void SetPollingTime(float seconds) {
  Channel().SetPollingTime(seconds);
  Timeline().SetPollingTime(seconds);
}

// Centres the frame, then lifts it by 60, but not past the top edge. On a screen 960 high, art of
// height 700 at y 20 gets (960 - 720) / 2 - 60 = 60; a height of 860 would give -20, which becomes
// 0.
Rect PlaceFrame() {
  const Rect art = GetFrameRect(GetAniFile(AniFile::WindowCommon), kFrame);
  const int top = (ScreenHeight() - art.height - art.y) / 2 - kFrameRise;
  return {{(kScreenWidth - art.width - art.x) / 2, std::max(top, 0)}, art.size()};
}

// Node positions have y pointing up, so a negative y lies below. The same value is the slide's
// target and the test for its end.
engine::Vec2 BelowTheScreen() { return {0, -ScreenHeight()}; }

// The setting is read anew for each query, so a change counts from the next read on; lines already
// in the list stay until Reset empties it.
SvMessageContainer::Query PanelQuery(std::vector<std::string_view> kinds) {
  return {
      .option = {.skip_legion_battle = !SvClientUserDataManager::Get()->data().show_battle_message},
      .count = kLinesPerRead,
      .reader = chat_reader::kPanel,
      .kinds = std::move(kinds)};
}

}  // namespace

struct MsgChatView::Widgets {
  Attached<engine::Sprite> dimmer;
  Attached<engine::Sprite> frame;
  std::optional<ChatHeader> header;
  std::optional<ChatList> list;
  std::optional<ChatInputBar> input;
  std::vector<Button> ways_out;  // The close button, and the areas outside the frame.
};

MsgChatView::MsgChatView(engine::Node* parent, int z)
    : parent_(parent),
      panel_(parent->AddChild(engine::MakeRef<engine::Layer>(), z)),
      open_strip_(std::make_unique<CommonBtnText>(
          parent, Rect(0, ScreenHeight() - kStripHeight, kScreenWidth, kStripHeight))),
      frame_(PlaceFrame()) {
  WindowCensus::Count(*this);
  ResolveChatChannel(Channel().current_channel());  // Leaves a channel that no longer exists.
  Channel().AddTarget(this);
  Timeline().AddTarget(this);
}

MsgChatView::~MsgChatView() {
  if (!SvChannelChatMessageManager::Get()) return;  // The chat has gone first.
  // A panel that is sliding out does not count as open: SetOutView has already put the usual rate
  // back.
  if (_IsOpen()) SetPollingTime(ChatPoller::kUsualPollingTime);
  Channel().RemoveTarget(this);
  Timeline().RemoveTarget(this);
}

// ---- Opening and closing ----

int MsgChatView::ProcTouch() {
  if (!open_strip_->Clicked()) return 0;
  SetInView();
  return 1;
}

// The list stays empty until the next reply, whichever stream that is of.
void MsgChatView::SetInView() {
  open_key_.emplace();
  open_strip_->SetVisible(false);  // The input bar lies over it while the panel is out.
  CreateMassageList();
  // The new list is empty, so the store must forget what the panel was handed last time, or those
  // lines would not be handed out again.
  Store().ResetReader(chat_reader::kPanel);
  Timeline().PullNewMessage(true);
  SetPollingTime(kOpenPollingTime);

  SpriteChangeAlphaTo(widgets_->dimmer.get(), kDimOpacity, {.duration = kSlideSeconds});
  panel_->SetPosition(BelowTheScreen());
  panel_->Run(engine::MoveTo(kSlideSeconds, {0, 0}));
  state_ = State::Idle;
}

void MsgChatView::CreateMassageList() {
  engine::Node* panel = panel_.get();
  const AniFileData* file = GetAniFile(AniFile::WindowCommon);
  widgets_ = std::make_unique<Widgets>();
  widgets_->dimmer = LayerAddSprite(panel, file, window_frames::kDim, {});
  SpriteChangeAlpha(widgets_->dimmer.get(), 0);
  widgets_->frame = LayerAddSprite(panel, file, kFrame, frame_.corner());
  CreateTabInfo();
  widgets_->list.emplace(panel, Rect(25, frame_.y + 160, kScreenWidth - 50, frame_.height - 214));
  widgets_->input.emplace(panel, frame_.x);
  widgets_->ways_out.push_back(MakeExitButton(panel, {646, frame_.y + 55}));
  CreateOutSide();
}

// Covers the full width above the frame, and the gap between the frame and the input bar. With a
// screen 960 high, a bar of 80 and a frame ending at 760, the lower area runs from 760 to 880.
// When the bar reaches up to the frame, no gap is left to cover.
void MsgChatView::CreateOutSide() {
  const auto add_area = [this](int top, int bottom) {
    widgets_->ways_out.push_back(
        std::make_unique<CommonBtnText>(panel_.get(), Rect(0, top, kScreenWidth, bottom - top)));
  };
  add_area(0, frame_.y);
  const int input_top = ScreenHeight() - ChatInputBar::kHeight;
  if (input_top > frame_.bottom()) add_area(frame_.bottom(), input_top);
}

void MsgChatView::CreateTabInfo() { widgets_->header.emplace(panel_.get(), frame_.corner(), tab_); }

// Starts the shown tab over. The list and the reader's marks have to be cleared together: with
// only the list cleared, lines handed out before would stay missing, and with only the marks
// cleared they would come twice.
void MsgChatView::Reset() {
  CreateTabInfo();
  widgets_->list->ClearPage();
  Store().ResetReader(chat_reader::kPanel);
  if (tab_ == ChatTab::Channel) return Channel().PullMessage(true);
  if (Store().IsTimeLineEmpty()) Timeline().PullPrevMessage(true, false);
  Timeline().PullNewMessage(true);
}

// From the change of state on, _IsOpen() is false and replies no longer touch the list, but the
// widgets stay alive so that they can be seen sliding away.
void MsgChatView::SetOutView() {
  open_key_.reset();
  panel_->StopAllActions();  // It may still be sliding in.
  panel_->Run(engine::MoveTo(kSlideSeconds, BelowTheScreen()));
  SetPollingTime(ChatPoller::kUsualPollingTime);
  SvNotifyWin::Get()->EraseNotiIcon();
  state_ = State::SlidingOut;
}

int MsgChatView::_ProcSlideOut() {
  if (panel_->GetPosition() != BelowTheScreen()) return 0;
  ClearMassageList();
  return 1;
}

void MsgChatView::ClearMassageList() {
  widgets_.reset();
  state_ = State::Closed;
  open_strip_->SetVisible(true);
}

// ---- Input ----

int MsgChatView::ProcLogic() {
  // Closed and SlidingOut return from inside the switch, because widgets_ is null or may just have
  // been dropped, and the code after the switch uses it.
  switch (state_) {
    case State::Closed: return 1;
    case State::Idle:
      if (!requests_.busy()) TouchCommon();
      break;
    case State::Writing: _PollWriting(); break;
    case State::ChoosingChannel: _PollChannelChoice(); break;
    case State::Replaying:
      if (Scenes().IsRunningScene()) state_ = State::Idle;
      break;
    case State::SlidingOut: return _ProcSlideOut();
  }
  // Worked out after the switch, since the action just taken may have opened a dialog, sent a
  // request or begun to close.
  widgets_->list->SetScrollable(state_ == State::Idle && !requests_.busy() &&
                                !Timeline().IsPullingPrev());
  return 0;
}

// The order of the branches is their priority: a control is asked only when none before it has
// reported anything.
void MsgChatView::TouchCommon() {
  Widgets& widgets = *widgets_;
  if (_CloseClicked()) {
    SetOutView();
  } else if (widgets.header->CheckBoxClicked()) {
    _ToggleBattleLines();
  } else if (widgets.input->WriteClicked()) {
    _StartWriting();
  } else if (widgets.header->ChannelClicked()) {
    _StartChoosingChannel();
  } else if (const auto tab = widgets.header->TabClicked()) {
    tab_ = *tab;
    Reset();
  } else if (const auto replay = widgets.list->PollReplay()) {
    SendNetReplay(replay->link_id, replay->sender);
  } else if (widgets.input->SendClicked()) {
    _Post();
  } else if (widgets.list->IsPulledDown()) {
    SendNet_Prev();
  }
}

bool MsgChatView::_CloseClicked() {
  if (!IsBackKeyPressed()) return std::ranges::any_of(widgets_->ways_out, Clicked);
  BackBtnManager::Get()->ResetBtnState();
  return true;
}

void MsgChatView::_ToggleBattleLines() {
  SvClientUserDataManager::Get()->Change(
      [](SvClientUserData& data) { data.show_battle_message = !data.show_battle_message; });
  Reset();
}

void MsgChatView::_StartWriting() {
  text_entry_ =
      std::make_unique<InputBoxWindow>(parent_, InputOptions{.max_length = kLongestMessage,
                                                             .z = kTextEntryZ,
                                                             .text = widgets_->input->text()});
  state_ = State::Writing;
}

void MsgChatView::_PollWriting() {
  const auto entry = PollDialog(text_entry_);
  if (!entry) return;
  // The text only goes back into the bar; posting it takes a tap on the send button.
  widgets_->input->SetText(entry->text());
  state_ = State::Idle;
}

void MsgChatView::_StartChoosingChannel() {
  channel_list_ = CreateChatChannelList(Channel().current_channel());
  state_ = State::ChoosingChannel;
}

void MsgChatView::_PollChannelChoice() {
  const auto list = PollDialog(channel_list_);
  if (!list) return;
  state_ = State::Idle;
  // The server's limit is held against the row, which is one less than the channel.
  const int row = list->selected();
  if (row < 0 || row > Channel().channel_max()) return;
  Channel().SetChannel(row + 1);
  // Shows the new number at once, while current_channel() follows only with the server's answer.
  widgets_->header->_UpdateNationData(row + 1);
}

// ---- Requests and replies ----

void MsgChatView::_Post() {
  const std::string text = widgets_->input->text();
  if (tab_ == ChatTab::Channel) {
    Channel().PushMessage(text);
  } else {
    Timeline().PushMessage(text);
  }
  if (auto* cheats = SvCheatManager::Get()) cheats->Command(text);
  widgets_->input->SetText("");
}

// Only the legion has a history, but its reply also pages the channel back through the store.
void MsgChatView::SendNet_Prev() {
  widgets_->list->SetScrollable(false);  // Lets go of the finger.
  widgets_->list->ScrollToTop();
  Timeline().PullPrevMessage(true, true);
}

// The kind of reply is ignored: whichever stream it came from, the tab's own stream is read, and
// the reader's tags keep lines from coming twice. On the channel tab, a legion reply may thus
// bring in channel lines.
void MsgChatView::OnRevNewMessage(MESSAGE_CHAT_TYPE, MESSAGE_CHAT_EVENT_TYPE event, bool) {
  if (!_IsOpen()) return;
  const auto& api = g_api_constants;
  const bool own_post = event == MESSAGE_CHAT_EVENT_POST;
  if (tab_ == ChatTab::Channel) {
    widgets_->list->Append(Store().GetChannelChatMessage(PanelQuery({api.CHAT_ALL, api.CHAT_USER})),
                           ChatRowLayout::Wide, own_post);
  } else {
    widgets_->list->Append(
        Store().GetTimeLineChatMessage(PanelQuery({api.CHAT_LEGION, api.CHAT_USER})),
        ChatRowLayout::Stamped, own_post);
  }
}

// Each reply adds up to 30 older lines. With 80 wanted lines in the store, the first read of new
// lines gives 51 to 80, and the next two calls here give 21 to 50 and then 1 to 20.
void MsgChatView::OnRevPrevMessage(MESSAGE_CHAT_TYPE, MESSAGE_CHAT_EVENT_TYPE, bool) {
  if (!_IsOpen()) return;
  const auto& api = g_api_constants;
  if (tab_ == ChatTab::Channel) {
    widgets_->list->Prepend(Store().GetChannelPrevChatMessage(
                                PanelQuery({api.CHAT_ALL, api.CHAT_LEGION, api.CHAT_USER})),
                            ChatRowLayout::Narrow);
  } else {
    widgets_->list->Prepend(
        Store().GetTimeLinePrevChatMessage(PanelQuery({api.CHAT_LEGION, api.CHAT_USER})),
        ChatRowLayout::Stamped);
  }
}

void MsgChatView::SendNetReplay(const std::string& link_id, const std::string& sender) {
  // Refused or failed, the panel takes input again as it was.
  SvNetAPI::Create().report_replaybattle({.link_id = link_id},
                                         requests_.Await(this, &MsgChatView::OnSuccess_Replay));
  replay_sender_ = sender;
  Game().handover.replay_viewpoint = sender;
}

void MsgChatView::OnSuccess_Replay(const MsgReportReplaybattleResponse& reply) {
  state_ = State::Replaying;
  // The battle data has to be filled before the battle is pushed.
  SvPacketAdapter::ConvertPacket(reply.battle_report, Game().InitBattleData("REPLAY"));
  Scenes().PushBattle({.kind = BATTLE_VIEW_REPLAY, .viewer_lord_id = replay_sender_});
}
