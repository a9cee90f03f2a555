/*
 * Runs a state machine that takes at most one step a frame. It opens a page for each banner that
 * is switched on, waits until none is open, reports the pages that were closed for a day, and then
 * changes to the first game scene. With nothing to report it goes straight to Leaving.
 */
#include "scenes/NewsScene.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Network/SvNetAPI.h"
#include "messages/AuthMessages.h"
#include "platform-bridge/NotiWebView.h"
#include "platform-bridge/SvProgressStamper.h"

namespace {

constexpr int kDaysHidden = 1;

const std::vector<MsgNoticeBanner>& Banners() {
  return Game().setting().url_setting.notice_banners;
}

}  // namespace

GameScene::ScenePtr NewsScene::scene() { return Create<NewsScene>(scene_tags::kNews); }

bool NewsScene::HasNews() { return std::ranges::any_of(Banners(), &MsgNoticeBanner::is_banner_on); }

void NewsScene::Init() { NotiWebView::Get()->Clear(); }

int NewsScene::gameLogic(float dt) {
  if (GameScene::gameLogic(dt)) return 1;
  if (life_.busy()) return 0;
  switch (state_) {
    case State::Entered: state_ = State::Opening; break;
    case State::Opening:
      _OpenPages();
      state_ = State::Reading;
      break;
    case State::Reading:
      // With no banner switched on nothing was opened, so this already holds on the first frame of
      // Reading.
      if (NotiWebView::Get()->open_pages().empty()) state_ = State::Reporting;
      break;
    // The state stays at Reporting once the request is sent. The busy check above keeps the same
    // report from being sent again each frame, until a callback sets Leaving.
    case State::Reporting: _ReportHiddenPages(); break;
    case State::Leaving:
      ChangeToFirstGameScene();
      state_ = State::Left;
      break;
    case State::Left: break;
  }
  return 0;
}

void NewsScene::_OpenPages() {
  for (const MsgNoticeBanner& banner : Banners()) {
    if (!banner.is_banner_on) continue;
    NotiWebView::Get()->createNotiWebView({.picture_address = banner.banner_img,
                                           .link_address = banner.banner_link,
                                           .id = banner.banner_id,
                                           .first_caption = XeLocalizedString("NOTIVIEW_DONT"),
                                           .second_caption = XeLocalizedString("NOTIVIEW_OK")});
  }
}

void NewsScene::_ReportHiddenPages() {
  const std::vector<std::string>& ids = NotiWebView::Get()->closed_for_one_day();
  if (ids.empty()) {
    state_ = State::Leaving;
    return;
  }
  // The two lists run in parallel, one day count for each id: three ids go out with prevent_days
  // {1, 1, 1}.
  SvNetAPI::Create().auth_bannerprevent(
      {.banner_ids = ids, .prevent_days = std::vector<int32_t>(ids.size(), kDaysHidden)},
      life_.Await(this, &NewsScene::OnSuccess_Hidden, &NewsScene::OnCompleteCloseNotiView));
}

void ChangeToFirstGameScene() {
  SvProgressStamper::Get()->StampStep(PROGRESS_STEP::GAME_LOADING);
  Scenes().SceneChange(Game().realm.champs_pending ? SCENE_CHAMPS : SCENE_CITY);
}
