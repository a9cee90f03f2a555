#include "Login/LoginView.h"

#include "Common/Models/GameController.h"
#include "Common/Models/SvURLHolder.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Util/WindowCensus.h"
#include "Common/Windows/BlockingNotice.h"
#include "Login/ServerSelWindow.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "Table/CommonTextTable.h"
#include "messages/AuthMessages.h"
#include "messages/Constants.h"
#include "platform-bridge/SupportDesk.h"
#include "platform-bridge/SvUserCohortAnalysis.h"
#include "platform-library/FZCore.h"

namespace {

constexpr int kPlanetId = 1;

void RememberServer(const std::string& address) {
  SvClientUserDataManager::Get()->Change(
      [&](SvClientUserData& data) { data.server_addr = address; });
}

void IntroduceLord(const MsgLord& lord) {
  SupportDesk::setUserIdentifier(lord.id);
  SupportDesk::login(lord.id, lord.name, "");
  FZCore::ReportScore(Game().account.provider, lord.might);
}

}  // namespace

LoginView::LoginView(engine::Node* parent) {
  WindowCensus::Count(*this);
  CreateSelLoginType(parent);
}

LoginView::~LoginView() = default;

void LoginView::CreateSelLoginType(engine::Node* parent) {
  const std::vector<MsgAddressInfo>& servers = SvURLHolder::Get()->servers();
  const std::string& remembered = SvClientUserDataManager::Get()->data().server_addr;
  if (servers.size() == 1) {
    SendNet_SignUp(servers.front().address_str);
  } else if (!remembered.empty()) {
    SendNet_SignUp(remembered);
  } else if (servers.empty()) {
    result_ = Result::Failed;
  } else {
    server_window_ = std::make_unique<ServerSelWindow>(parent, servers);
  }
}

int LoginView::ProcLogic() {
  if (const auto window = PollDialog(server_window_)) SignUp(window->selected());
  return result_.has_value();
}

void LoginView::SignUp(int index) {
  const std::string address = SvURLHolder::Get()->GetAddress(index);
  RememberServer(address);
  SendNet_SignUp(address);
}

void LoginView::SendNet_SignUp(const std::string& address) {
  Game().account.server_address = address;
  if (const auto* server =
          FindBy(SvURLHolder::Get()->servers(), &MsgAddressInfo::address_str, address)) {
    SvUserCohortAnalysis::setUserCohortVariable(SvUserCohortAnalysis::kCohortServer, server->name);
  }
  SvNetAPI::Create().auth_signupfz(
      {.access_token = FZCore::GetAccessToken(), .planet_id = kPlanetId},
      requests_.Await(this, &LoginView::OnSuccess_SignUp, &LoginView::OnRefused,
                      &LoginView::OnFail));
}

// A failed login is the request object's, back to the title; a refused one says whether the
// account is barred.
void LoginView::OnSuccess_SignUp(const MsgAuthSignupfzResponse& /*reply*/) {
  SvNetAPI::Create().auth_login2(requests_.Await(this, &LoginView::OnSuccess_Login));
}

void LoginView::OnRefused() { result_ = Result::Failed; }

// The server may have moved, so the next attempt asks for one again.
void LoginView::OnFail(const ResponseContainer& /*response*/) {
  result_ = Result::Failed;
  RememberServer("");
}

void LoginView::OnSuccess_Login(const Response<MsgAuthLogin2Response>& response) {
  if (!response.reply) {
    const bool forbidden = response.result_code == g_api_constants.STATUS_FORBIDDEN;
    result_ = forbidden ? Result::Forbidden : Result::Failed;
    return;
  }
  // A reply without a lord would open a city in which nothing can be done. It is a failure like
  // any other, and the player is told so before the notice takes the game back to the title.
  if (!response.reply->is_set.lord) return ReportFailureThenGoToTitle(CommonText("NetworkError"));
  Game().ResetCode();
  SvPacketAdapter::ConvertPacket(*response.reply, /*take_supporters=*/true);
  IntroduceLord(Game().lord());
  result_ = Result::SignedIn;
}
