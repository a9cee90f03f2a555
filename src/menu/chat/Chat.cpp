#include "menu/chat/Chat.h"

#include "menu/chat/SvChannelChatMessageManager.h"
#include "menu/chat/SvMessageContainer.h"
#include "menu/chat/SvNotifyWin.h"
#include "menu/chat/SvTimeLineChatMessageManager.h"

namespace {

// Each member uses those above it.
struct Chat : Sv::Singleton<Chat> {
  SvMessageContainer store;
  SvChannelChatMessageManager channel;
  SvTimeLineChatMessageManager timeline;
  Attached<SvNotifyWin> banner = engine::MakeRef<SvNotifyWin>();
};

}  // namespace

void CreateChat() { Chat::CreateInstance(); }

void DestroyChat() { Chat::DestroyInstance(); }

Attached<engine::Node> StartChat(engine::Node* layer) {
  Chat* chat = Chat::Get();
  if (!chat) return {};
  // Scenes overlap as they change. With a holder of its own, the outgoing bar cannot take the
  // banner away from the incoming one.
  engine::Node* holder = layer->AddChild(engine::MakeRef<engine::Node>());
  holder->AddChild(chat->banner.get());
  chat->banner->Reset();
  chat->channel.Enable();
  chat->timeline.Enable();
  return holder;
}

void UpdateChat(float dt) {
  Chat* chat = Chat::Get();
  if (!chat) return;
  chat->channel.Update(dt);
  chat->timeline.Update(dt);
}

void PullAllChat() {
  Chat* chat = Chat::Get();
  if (!chat) return;
  chat->timeline.PullNewMessage(false);
  chat->channel.PullMessage(false);
}

void ForgetChat() {
  Chat* chat = Chat::Get();
  if (!chat) return;
  chat->timeline.ClearPos();
  chat->store.ClearChannelChatMessage();
  chat->store.ClearTimeLineChatMessage();
}
