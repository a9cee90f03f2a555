// The request object: one call to the game server, with its touch lock, its loading indicator and
// the standard popups for a refusal or a failure. A call is one statement:
//
//   SvNetAPI::Create().depobox_receive({.depo_id = id}, {this, &GiftWindow::OnSuccess_Receive});
//   SvNetAPI::Create({.lock_touch = false}).land_index({this, &Map::OnIndex, &Map::OnFail});
//
// The success member also runs when the server refuses; `response.reply` is then null, and the
// server's message is shown afterwards. Without a failure member, a failed call sends the player
// back to the title scene. See Receiver.h for what targets and members may be.
#pragma once

#include <vector>

#include "Network/APIClient.h"
#include "Network/NetOptions.h"

namespace engine {
class Node;
}

class SvNetAPI : public APIClient {
 public:
  using NET_API_TYPE = NetApiType;

  // A request owned by the pending-request manager, and pending from now on: send it at once.
  static SvNetAPI& Create(const NetOptions& options = {});

  explicit SvNetAPI(const NetOptions& options);  // For Create.
  ~SvNetAPI() override;

  // Keeps `child` alive for as long as the request, typically as its target.
  SvNetAPI& AddChild(engine::RefPtr<engine::Ref> child);

  NET_API_TYPE kind() const { return options_.kind; }
  bool IsFinished() const { return finished_; }
  bool IsSent() const { return sent_; }

 private:
  void _send(std::string_view service, std::string_view method, const std::string& params,
             ReplyHandler handler, bool secure) override;
  void _call_success(const ResponseContainer& response) override;
  void _call_fail(const ResponseContainer& response) override;

  void _Init();
  void _ManageMe();
  void _EraseMe() { finished_ = true; }
  void _ReleaseChilds();

  void _LockTouch() const;
  void _UnLockTouch() const;
  void _ShowLodingImage();
  void _HideLoadingImage();

  void _ShowNetDataErrMessage(const ResponseContainer& response) const;
  void _ShowNetErrMessage(const ResponseContainer& response) const;
  static void _ShowForceNetErrMessage(const std::string& message);
  static void _ProcessDefaultFail();

  NetOptions options_;
  bool finished_ = false;
  bool sent_ = false;
  engine::WeakPtr<engine::Node> loading_image_;
  std::vector<engine::RefPtr<engine::Ref>> children_;
};
