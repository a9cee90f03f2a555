/*
 * Walks through a list of social ids and downloads the missing pictures one after another, driven
 * by a call each frame. The bridge's friend entries are looked up afresh by id each time, and a
 * finished picture is stored on them rather than here. The two free functions match lords to
 * social ids through the server's links.
 */
#include "menu/SocialPictures.h"

#include <algorithm>

#include "Common/Widgets/ResourceDownloader.h"
#include "engine/platform/Log.h"
#include "platform-bridge/FacebookManager.h"

namespace {

// Points into the bridge's own list, so the result is for immediate use. Null means no bridge or
// no such id.
fbFriend* Entry(bool invitable, std::string_view id) {
  auto* social = FacebookManager::Get();
  if (!social) return nullptr;
  auto& list = social->friends(invitable);
  const auto entry = std::ranges::find(list, id, &fbFriend::id);
  return entry == list.end() ? nullptr : &*entry;
}

}  // namespace

SocialPictures::SocialPictures(std::vector<std::string> ids, bool invitable)
    : ids_(std::move(ids)), invitable_(invitable) {}

// Defined here, where ResourceDownloader is a complete type. The header only declares it.
SocialPictures::~SocialPictures() = default;

void SocialPictures::SetFriendTex() {
  // Every entry of that id shares it; a failed transfer leaves them without one.
  if (auto* social = FacebookManager::Get()) {
    for (fbFriend& entry : social->friends(invitable_)) {
      if (entry.id == downloader_->name() && downloader_->texture()) {
        entry.picture = engine::RefPtr(downloader_->texture());
      }
    }
  }
}

bool SocialPictures::CreateFbFriend_down() {
  if (downloader_) {
    if (!downloader_->IsDone()) return false;
    SetFriendTex();
    downloader_.reset();
    return false;
  }
  // One step a frame, as each entry is looked at.
  if (cursor_ == ids_.size()) return true;
  // The cursor moves on before the entry is judged, so an unknown id, a picture already there or
  // an empty address costs one frame and is not tried again.
  const fbFriend* entry = Entry(invitable_, ids_[cursor_++]);
  if (!entry || entry->picture || entry->picture_address.empty()) return false;
  engine::Log::Debug("facebook name:%s", entry->name);
  downloader_ = engine::MakeRef<ResourceDownloader>();
  downloader_->startDownload(entry->picture_address, entry->id);
  return false;
}

std::vector<std::string> LinkedSocialIds(const std::vector<MsgFacebook>& links,
                                         const std::vector<std::string>& lord_ids) {
  std::vector<std::string> ids;
  for (const MsgFacebook& link : links) {
    if (std::ranges::find(lord_ids, link.lord_id) != lord_ids.end())
      ids.push_back(link.facebook_id);
  }
  return ids;
}

// Goes from lord to link to friend, and gives null if either step finds nothing.
fbFriend* SocialFriendOf(const std::vector<MsgFacebook>& links, std::string_view lord_id) {
  const auto link = std::ranges::find(links, lord_id, &MsgFacebook::lord_id);
  return link == links.end() ? nullptr : Entry(false, link->facebook_id);
}
