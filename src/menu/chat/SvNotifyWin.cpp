/*
 * Shows one chat line at a time in a cycle of fade in, rest and fade out. A reply makes
 * OnRevNewMessage read the store and put the latest line into pending_, and OnUpdate picks it up
 * when the banner is idle. A line that comes while another is shown cuts that one's rest short,
 * and a still newer one replaces it in pending_. The legion's icon runs apart from this cycle,
 * from a notice of unseen lines until it is erased.
 */
#include "menu/chat/SvNotifyWin.h"

#include <algorithm>

#include "Fx/NodeTree.h"
#include "animation/AniFileData.h"
#include "animation/CommonAniFiles.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "menu/chat/SvChannelChatMessageManager.h"
#include "menu/chat/SvMessageContainer.h"
#include "menu/chat/SvTimeLineChatMessageManager.h"
#include "messages/Constants.h"

namespace {

// Of AniFile::MenuCommon. The banner is laid out from the screen's bottom-left corner, y up.
constexpr Frame kEmblem{8, 0};
constexpr Frame kTrim{8, 2};
constexpr Frame kStrip{8, 3};
constexpr Frame kLegionIcon{26, 3};
constexpr engine::Vec2 kLegionIconAt{60, 30};
constexpr engine::Vec2 kLabelAt{80, 40};

constexpr float kIconRestScale = 0.8f;
constexpr float kIconBeatSeconds = 0.5f;
constexpr float kFadeSeconds = 1;
constexpr float kDisplaySeconds = 120;
constexpr float kTextSize = 22;
constexpr float kNoWrap = -1;
constexpr float kLabelHeight = 1000;
constexpr Color kNoticeColor{239, 138, 34};
constexpr Color kLegionColor{58, 245, 224};

}  // namespace

// The banner is made with the game, at launch, but its pictures wait until it is first put on a
// screen: their sheet need not be read and decoded before the first picture.
SvNotifyWin::SvNotifyWin() {
  SvTimeLineChatMessageManager::Get()->AddTarget(this);
  SvChannelChatMessageManager::Get()->AddTarget(this);
}

// The managers may be gone already, so each is looked up again before the banner leaves it.
SvNotifyWin::~SvNotifyWin() {
  if (auto* timeline = SvTimeLineChatMessageManager::Get()) timeline->RemoveTarget(this);
  if (auto* channel = SvChannelChatMessageManager::Get()) channel->RemoveTarget(this);
}

void SvNotifyWin::Reset() {
  _CreateBackGround();
  ScheduleUpdate();
}

// Builds the pictures once: background_ is set last, and a missing file leaves it null, so that a
// later call tries again. The label later goes in at depth 1, between the strip and the trim.
void SvNotifyWin::_CreateBackGround() {
  if (background_) return;
  const AniFileData* file = GetAniFile(AniFile::MenuCommon);
  ENGINE_ASSERT(file, "pFileData is NULL");
  if (!file) return;
  AddChild(file->CreateSprite(kStrip), 0);
  AddChild(file->CreateSprite(kTrim), 2);
  background_ = AddChild(file->CreateSprite(kEmblem), 3);
}

void SvNotifyWin::_CreateNotiIcon() {
  _CreateBackGround();
  const AniFileData* file = GetAniFile(AniFile::MenuCommon);
  if (!file || !background_) return;
  legion_icon_ = background_->AddChild(engine::MakeRef<engine::Node>());
  legion_icon_->SetPosition(kLegionIconAt);
  legion_icon_->SetScale(kIconRestScale);
  legion_icon_->AddChild(file->CreateSprite(kLegionIcon));
  // One beat takes a second: half to grow from 0.8 to 1, half to shrink back.
  legion_icon_->Run(engine::RepeatForever(engine::Sequence(
      engine::ScaleTo(kIconBeatSeconds, 1), engine::ScaleTo(kIconBeatSeconds, kIconRestScale))));
}

void SvNotifyWin::ResetNotiIcon() {
  if (legion_icon_) _CreateNotiIcon();
}

void SvNotifyWin::EraseNotiIcon() {
  legion_icon_.reset();
  SvTimeLineChatMessageManager::Get()->SaveTailData();
}

void SvNotifyWin::OnRevNotiLegion(MESSAGE_CHAT_TYPE type) {
  if (type != MESSAGE_CHAT_TIMELINE) return;
  if (!legion_icon_) _CreateNotiIcon();
  show_next_ = true;
}

void SvNotifyWin::OnRevNewMessage(MESSAGE_CHAT_TYPE type, MESSAGE_CHAT_EVENT_TYPE, bool has_new) {
  if (!has_new) return;
  const auto& api = g_api_constants;
  const SvMessageContainer::Query query{.reader = chat_reader::kBanner,
                                        .kinds = {api.CHAT_ALL, api.CHAT_LEGION, api.CHAT_USER}};
  SvMessageContainer& store = *SvMessageContainer::Get();
  const bool channel = type == MESSAGE_CHAT_CHANNEL;
  // Without a count the read takes all the banner's new lines, so those before the last are tagged
  // as handed out and will not be shown later.
  const auto lines =
      channel ? store.GetChannelChatMessage(query) : store.GetTimeLineChatMessage(query);
  // The legion's lines are shown only after a notice that they are unseen.
  if (channel) show_next_ = true;
  // The exchange runs only when there is a line, so an empty read does not use up show_next_.
  if (!lines.empty() && std::exchange(show_next_, false)) _ConvertData(*lines.back());
}

// A sender 12 and the message hi give "[12] hi"; a line without a sender is its message alone.
void SvNotifyWin::_ConvertData(const SvMsgChat& line) {
  const MsgChat& chat = line.chat;
  pending_.text = (chat.from_user_id.empty() ? "" : "[" + chat.from_user_id + "] ") + chat.message;
  pending_.size = kTextSize;
  if (chat.type_chat == g_api_constants.CHAT_ALL) pending_.color = kNoticeColor;
  if (chat.type_chat == g_api_constants.CHAT_LEGION) pending_.color = kLegionColor;
  if (chat.type_chat == g_api_constants.CHAT_USER) pending_.color = palette::kWhite;
}

void SvNotifyWin::OnUpdate(float dt) {
  state_time_ += dt;
  switch (state_) {
    case State::Idle: _ReadyToShow(); break;
    case State::FadingIn: _EndFade(State::Shown, 255); break;
    case State::Shown: _ReadyToHide(); break;
    case State::FadingOut: _EndFade(State::Idle, 0); break;
  }
}

// Every change of state goes through here, so state_time_ counts from the entry into the state.
void SvNotifyWin::_SetState(State state) {
  state_ = state;
  state_time_ = 0;
}

void SvNotifyWin::_ReadyToShow() {
  if (pending_.text.empty()) return;
  _SetState(State::FadingIn);
  _ShowIn();
}

void SvNotifyWin::_ShowIn() {
  label_ = AddChild(engine::MakeRef<LabelEx>(kNoWrap, kLabelHeight), 1);
  label_->SetPosition(kLabelAt);
  std::ranges::replace(pending_.text, '\n', ' ');
  label_->PushNMake(pending_);
  // Cleared once the label has it, as an empty text means that nothing waits.
  pending_.text.clear();
  SetOpacityOfTree(*label_, 0);
  RunOnTree(*label_, engine::FadeIn(kFadeSeconds));
}

void SvNotifyWin::_ReadyToHide() {
  // The rest lasts until 120 seconds have passed or another line waits.
  if (pending_.text.empty() && state_time_ <= kDisplaySeconds) return;
  _SetState(State::FadingOut);
  _ShowOut();
}

void SvNotifyWin::_ShowOut() { RunOnTree(*label_, engine::FadeOut(kFadeSeconds)); }

// A change of scene cuts a fade short, so its end is set by hand.
void SvNotifyWin::_EndFade(State next, uint8_t opacity) {
  if (state_time_ <= kFadeSeconds) return;
  _SetState(next);
  // After fading out, the label stays in place at opacity 0 until _ShowIn puts a new one in its
  // stead.
  SetOpacityOfTree(*label_, opacity);
}
