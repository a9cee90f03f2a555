/*
 * Passes each call of the GameServices interface on to the feature that does the work, and keeps
 * no state of its own. Where a manager is needed, it is looked up through Get() at the time of the
 * call and skipped when that returns null. What OpenRuneShop and CreateEventScene build belongs to
 * the caller.
 */
#include "scenes/AppServices.h"

#include "Common/Sound/SvSoundManager.h"
#include "Item/ItemView.h"
#include "Network/SvNetAPIManager.h"
#include "Talk/HeroEventCtrl.h"
#include "Trigger/EpisodeAdapter.h"
#include "Trigger/SvTriggerManager.h"
#include "Trigger/TriggerIconMenuManager.h"
#include "Trigger/TriggerWindowCreator.h"
#include "Update/FileStorer.h"
#include "Update/FileUpdateManager.h"
#include "animation/CommonAniFiles.h"
#include "menu/chat/Chat.h"
#include "menu/chat/SvChannelChatMessageManager.h"
#include "platform-bridge/JavaSnapshot.h"
#include "platform-bridge/SvExternCallBackFunctionBinder.h"

void AppServices::CreateManagers() {
  FileUpdateManager::CreateInstance();  // And the downloader with it.
  SvNetAPIManager::CreateInstance();
  CreateChat();
  SvTriggerManager::CreateInstance();
}

// The triggers, created last, go first, and the file updater, created first, goes last. FileStorer
// is taken down here too, though CreateManagers does not name it.
void AppServices::DestroyManagers() {
  SvTriggerManager::DestroyInstance();
  SvNetAPIManager::DestroyInstance();
  DestroyChat();
  FileStorer::DestroyInstance();
  FileUpdateManager::DestroyInstance();
}

// The cast checks no range, so the caller must keep to the values of AniFile.
void AppServices::LoadAniFile(int index) { GetAniFile(static_cast<AniFile>(index)); }

void AppServices::UnloadAniFiles() {
  // Covers the values 0 to kCommonAniFiles - 1; a file numbered higher is not released here.
  for (int index = 0; index < kCommonAniFiles; ++index) DelAniFile(static_cast<AniFile>(index));
}

void AppServices::PollChat(float dt) { UpdateChat(dt); }

void AppServices::UpdateSound(float dt) {
  if (auto* sound = SvSoundManager::Get()) sound->Update(dt);
}

void AppServices::ReleaseFinishedRequests() {
  if (auto* requests = SvNetAPIManager::Get()) requests->Update();
}

void AppServices::UpdateTutorialWindows(float /*dt*/) {
  if (auto* windows = TriggerWindowCreator::Get()) windows->Update();
}

void AppServices::AddEpisodes(const std::vector<MsgEpisode>& episodes) {
  AddTriggerEpisodes(episodes);
}

void AppServices::InitChatChannel(int channel, int channel_max) {
  if (auto* chat = SvChannelChatMessageManager::Get()) chat->InitChannel(channel, channel_max);
}

void AppServices::PullChannelChat() {
  if (auto* chat = SvChannelChatMessageManager::Get()) chat->PullMessage(true);
}

void AppServices::ShowTutorialIcons(bool show) {
  if (auto* icons = TriggerIconMenuManager::Get()) icons->ShowIcon(show);
}

void AppServices::ExchangeWithJava(float dt) {
  // The callbacks run before the snapshot is published, and it is published even without a binder.
  if (auto* callbacks = SvExternCallBackFunctionBinder::Get()) callbacks->Update(dt);
  JavaSnapshot::Publish();
}

std::unique_ptr<ShopPort> AppServices::OpenRuneShop(engine::Node* parent, int z) {
  return std::make_unique<ItemView>(parent, ShopTab::Rune, ShopView::OneTab, z);
}

std::unique_ptr<EventScenePlayer> AppServices::CreateEventScene(const MsgScene& scene) {
  return std::make_unique<HeroEventCtrl>(scene);
}
