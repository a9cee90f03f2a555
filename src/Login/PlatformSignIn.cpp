/*
 * Holds the steps shared by the ways into the platform: a callback wrapper that brackets the
 * request with the wait screen, and the copying of the platform's account details into the
 * client's state.
 */
#include "Login/PlatformSignIn.h"

#include <utility>

#include "Common/Models/GameController.h"
#include "Common/Models/SvURLHolder.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Windows/SvWaitWindowGlobal.h"
#include "platform-library/FZCore.h"
#include "platform-library/FZLog.h"

namespace {

void ListGameServers(SvURLHolder& servers) {
  const std::string list =
      FZCore::ClientInfo(Game().account.review_build ? "address_review" : "address");
  FZ::Log("Clientinfo address : %s", list);
  // Emptied first, so that signing in again does not add to the earlier list.
  servers.ResetURLs();
  servers.AddMulti(list);
}

}  // namespace

FZCallback BehindWaitScreen(FZCallback on_answer) {
  SvWaitWindowGlobal::Get()->On(true);
  return [on_answer = std::move(on_answer)](FZResult result) {
    // Off comes first, so that whatever on_answer puts up is not covered by this wait.
    SvWaitWindowGlobal::Get()->Off();
    on_answer(std::move(result));
  };
}

void AdoptPlatformAccount(std::string provider) {
  AccountState& account = Game().account;
  account.provider = std::move(provider);
  account.push_enabled = FZCore::IsPushEnabled();
  account.market_type = FZCore::GetMarketType();
  ListGameServers(*SvURLHolder::Get());
  SvClientUserDataManager::Get()->Change([&](SvClientUserData& data) {
    // Read from the account because the parameter was moved from above.
    data.qmv_login_type = account.provider;
    data.qmv_ios_login_normal = true;
  });
}
