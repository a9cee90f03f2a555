#include "platform-library/FZThirdParty.h"

#include "platform-library/FZConstants.h"
#include "platform-library/FZThirdPartyGoogle.h"
#include "platform-library/FZThirdPartyGuest.h"

namespace {

std::unique_ptr<FZThirdParty> CreateProvider(const std::string& type) {
  if (type == FZ::TYPE_PROVIDER_GUEST) return std::make_unique<FZThirdPartyGuest>();
  if (type == FZ::TYPE_PROVIDER_GOOGLE) return std::make_unique<FZThirdPartyGoogle>();
  if (type == FZ::TYPE_PROVIDER_GAMECENTER) return std::make_unique<FZThirdPartyGameCenter>();
  return std::make_unique<FZThirdParty>();
}

}  // namespace

std::map<std::string, std::unique_ptr<FZThirdParty>> FZThirdParty::_thirdParties;

FZThirdParty& FZThirdParty::GetThirdParty(const std::string& type) {
  std::unique_ptr<FZThirdParty>& provider = _thirdParties[type];
  if (!provider) provider = CreateProvider(type);
  return *provider;
}

void FZThirdParty::DestroyAll() { _thirdParties.clear(); }

void FZThirdParty::ThirdPartyInit(const std::string& type, const FZCallback& callback) {
  FZThirdParty& provider = GetThirdParty(type);
  if (provider.IsInitialized()) return FZ::Report(callback, FZ::RESULT_OK);
  provider.Initialize(callback);
}

void FZThirdParty::ThirdPartyLogin(const std::string& type, bool force,
                                   const FZCallback& callback) {
  ThirdPartyInit(type, [=](const FZResult& initialized) {
    if (!initialized.ok()) return FZ::Report(callback, initialized);
    FZThirdParty& provider = GetThirdParty(type);
    if (provider.IsLoggedIn()) {
      if (!force) return FZ::Report(callback, FZ::RESULT_OK);
      provider.Logout();
    }
    provider.Login(callback);
  });
}

void FZThirdParty::Initialize(const FZCallback& callback) {
  FZ::Report(callback, FZ::RESULT_UNSUPPORTED);
}

void FZThirdParty::Login(const FZCallback& callback) {
  FZ::Report(callback, FZ::RESULT_UNSUPPORTED);
}
