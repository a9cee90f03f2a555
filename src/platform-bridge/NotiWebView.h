// The notice pages that the app's browser shows over the game:
// which are still open, and which the player does not want to see again today.
#pragma once

#include <string>
#include <vector>

#include "Common/Util/Singleton.h"

struct NoticePage {
  std::string picture_address;
  std::string link_address;
  std::string id;
  std::string first_caption;
  std::string second_caption;
  bool flag = false;  // Handed to the browser as it is.
};

class NotiWebView : public Sv::Singleton<NotiWebView> {
 public:
  // A page that the activity could not be asked for does not count as open.
  void createNotiWebView(const NoticePage& page);
  void OnClose(const std::string& page_id, bool closed_for_one_day);
  void Clear();

  const std::vector<std::string>& open_pages() const { return open_pages_; }
  const std::vector<std::string>& closed_for_one_day() const { return closed_for_one_day_; }

 private:
  std::vector<std::string> open_pages_;
  std::vector<std::string> closed_for_one_day_;
};
