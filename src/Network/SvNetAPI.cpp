/*
 * Wraps a server call in what the player sees of it. A new request lists itself with the manager;
 * sending it locks touch and shows the loading image before the base class takes over. The reply
 * hides the image, runs the receiver's member, shows any message that is due and marks the request
 * finished. The object lives on until the manager lets go of it, and only its destructor releases
 * the touch lock.
 */
#include "Network/SvNetAPI.h"

#include <chrono>

#include "Common/Models/GameController.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Widgets/TouchLockLayer.h"
#include "Common/Windows/BlockingNotice.h"
#include "Common/Windows/SvInfoWinText.h"
#include "Common/Windows/SvLoadingImg.h"
#include "Network/SvNetAPIManager.h"
#include "Table/CommonTextTable.h"
#include "engine/core/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "messages/Constants.h"

namespace {

using engine::Director;

constexpr std::chrono::seconds kTimeout{10};
// All requests share one lock, and the first of them to be released removes it.
constexpr int kTouchLockTag = 150;
constexpr int kServerMessageFontSize = 38;
// The one refusal after which the player must sign in again.
constexpr std::string_view kReturnToTitleCode = "EC_0064";
constexpr char kWarningTitle[] = "Warning!";

// Matches the stored country code exactly: "KR" gives LANG_KR, while an unlisted code such as
// "US", or missing settings, gives LANG_EN.
std::string RequestLanguage() {
  const apiConstants& api = g_api_constants;
  const std::pair<std::string_view, const std::string&> languages[] = {
      {"KR", api.LANG_KR}, {"FR", api.LANG_FR}, {"DE", api.LANG_DE}, {"IT", api.LANG_IT},
      {"PT", api.LANG_PT}, {"ES", api.LANG_ES}, {"AE", api.LANG_AE}, {"RU", api.LANG_RU},
      {"TH", api.LANG_TH}, {"ID", api.LANG_ID}};
  if (const auto* settings = SvClientUserDataManager::Get()) {
    for (const auto& [country_code, language] : languages) {
      if (settings->data().country_code == country_code) return language;
    }
  }
  return api.LANG_EN;
}

}  // namespace

SvNetAPI& SvNetAPI::Create(const NetOptions& options) {
  return *engine::MakeRef<SvNetAPI>(options);  // The manager holds it by now.
}

SvNetAPI::SvNetAPI(const NetOptions& options)
    : APIClient(Game().account.server_address, RequestLanguage()), options_(options) {
  _Init();
}

SvNetAPI::~SvNetAPI() {
  engine::Log::Debug("Network release");
  _ReleaseChilds();
  // The children are released in any case, but the image and the touch lock are only undone while
  // the Director still exists.
  if (!Director::Exists()) return;
  _HideLoadingImage();
  _UnLockTouch();
}

void SvNetAPI::_Init() {
  engine::HttpClient::SetConnectTimeout(kTimeout);
  engine::HttpClient::SetReadTimeout(kTimeout);
  _ManageMe();
}

void SvNetAPI::_ManageMe() {
  if (!SvNetAPIManager::Get()) SvNetAPIManager::CreateInstance();
  SvNetAPIManager::Get()->Add(this);
}

SvNetAPI& SvNetAPI::AddChild(engine::RefPtr<engine::Ref> child) {
  ENGINE_ASSERT(child, "Child is NULL!!");
  ENGINE_ASSERT(!dynamic_cast<engine::Node*>(child.get()), "Child's data type is worng!!");
  // A null child is never stored, even if the assertion above lets it through.
  if (child) children_.push_back(std::move(child));
  return *this;
}

void SvNetAPI::_ReleaseChilds() {
  for (auto& child : children_) child.reset();
  children_.clear();
}

void SvNetAPI::_send(std::string_view service, std::string_view method, const std::string& params,
                     ReplyHandler handler, bool secure) {
  // The manager's update drops requests without this flag, so it must be set for the call to stay
  // listed until its reply.
  sent_ = true;
  _LockTouch();
  _ShowLodingImage();
  APIClient::_send(service, method, params, handler, secure);
}

void SvNetAPI::_call_success(const ResponseContainer& response) {
  _HideLoadingImage();
  APIClient::_call_success(response);
  // Comes after the receiver's member, so a refusal's message appears on top of whatever the
  // member has done.
  _ShowNetDataErrMessage(response);
  // Only sets a flag: the object must outlive its own reply handler, so the manager releases it
  // later.
  _EraseMe();
}

void SvNetAPI::_call_fail(const ResponseContainer& response) {
  _HideLoadingImage();
  APIClient::_call_fail(response);
  // With nobody to handle the failure, the player is told of a network error and sent to the
  // title.
  if (!HasFailureMember()) _ProcessDefaultFail();
  _ShowNetErrMessage(response);
  _EraseMe();
}

void SvNetAPI::_LockTouch() const {
  if (options_.lock_touch) TouchLockLayer::Lock(kTouchLockTag);
}

void SvNetAPI::_UnLockTouch() const {
  if (options_.lock_touch) TouchLockLayer::Unlock(kTouchLockTag);
}

void SvNetAPI::_ShowLodingImage() {
  if (!options_.show_loading_image) return;
  // Only one image is tracked, so an earlier one has to leave the Director before its pointer is
  // overwritten.
  _HideLoadingImage();
  SvLoadingImg* image = SvLoadingImg::create();
  image->On(LOADING_TYPE::Network);
  Director::Get().AddCustomRenderNode(image);
  loading_image_ = image;
}

void SvNetAPI::_HideLoadingImage() {
  if (loading_image_) Director::Get().DelCustomRenderNode(loading_image_.get());
  loading_image_.reset();
}

// The order of the tests decides: maintenance and the return-to-title code come before the
// caller's options. A refusal with "EC_0064" leads to the title even when `warn_of_refusal` is
// set.
void SvNetAPI::_ShowNetDataErrMessage(const ResponseContainer& response) const {
  if (response.IsOk()) return;
  if (response.result_code == g_api_constants.STATUS_MAINTENANCE) {
    _ShowForceNetErrMessage(response.message);
  } else if (response.msg_code == kReturnToTitleCode) {
    NotifyThenGoToTitle(response.message);
  } else if (options_.warn_of_refusal) {
    engine::Device::ShowMessageBox(response.message, kWarningTitle);
  } else {
    SvInfoWinText::Create(response.message, kServerMessageFontSize);
  }
}

void SvNetAPI::_ShowNetErrMessage(const ResponseContainer& response) const {
  // Maintenance is reported whatever the options say; any other failure shows nothing here unless
  // `show_failure_message` is set, which it is not by default.
  if (response.result_code == g_api_constants.STATUS_MAINTENANCE) {
    _ShowForceNetErrMessage(response.message);
  } else if (options_.show_failure_message) {
    SvInfoWinText::Create(CommonText("Network_Failed"));
  }
}

void SvNetAPI::_ShowForceNetErrMessage(const std::string& message) {
  ReportFailureThenGoToTitle(message);
}

void SvNetAPI::_ProcessDefaultFail() { _ShowForceNetErrMessage(CommonText("NetworkError")); }
