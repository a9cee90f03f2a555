/*
 * Tracks notice pages by id: a page is open from the request to the activity until the browser's
 * close call arrives through the binder.
 */
#include "platform-bridge/NotiWebView.h"

#include "platform-bridge/JniUtil.h"

void NotiWebView::createNotiWebView(const NoticePage& page) {
  if (SARVOTH::JniUtil::CallVoidFunctionSSSSSB("createNotiWebview", page.picture_address,
                                               page.link_address, page.id, page.first_caption,
                                               page.second_caption, page.flag))
    open_pages_.push_back(page.id);
}

void NotiWebView::OnClose(const std::string& page_id, bool closed_for_one_day) {
  // Removes every copy of the id, so one close ends a page that was opened twice.
  std::erase(open_pages_, page_id);
  if (closed_for_one_day) closed_for_one_day_.push_back(page_id);
}

void NotiWebView::Clear() {
  open_pages_.clear();
  closed_for_one_day_.clear();
}
