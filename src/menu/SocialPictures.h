// Fetches, one at a time, the pictures of the social network's friends whom a friend window is
// about to show, and keeps each picture on the bridge's entry, where later windows find it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "messages/Records.h"

class ResourceDownloader;
struct fbFriend;

class SocialPictures {
 public:
  // The entries of the bridge's list of friends (or of invitable friends) with these ids.
  SocialPictures(std::vector<std::string> ids, bool invitable);
  ~SocialPictures();

  // Once a frame: starts the next download, or waits for the one under way. True once every
  // entry has its picture or has failed to get one.
  bool CreateFbFriend_down();

 private:
  // Keeps the finished download's picture on every entry of its id.
  void SetFriendTex();

  std::vector<std::string> ids_;
  bool invitable_;
  std::size_t cursor_ = 0;
  engine::RefPtr<ResourceDownloader> downloader_;
};

// The social ids of the links whose lords are listed, in the links' order.
std::vector<std::string> LinkedSocialIds(const std::vector<MsgFacebook>& links,
                                         const std::vector<std::string>& lord_ids);
// The bridge's entry of the friend that plays as this lord, or null.
fbFriend* SocialFriendOf(const std::vector<MsgFacebook>& links, std::string_view lord_id);
