/*
 * Guards the platform's operations and passes them on to the network, the market or a sign-in
 * provider. A guarded operation first checks the state it needs; the exclusive ones then claim the
 * shared isBusy flag, and a wrapped callback gives it back when the answer comes. Operations that
 * need a provider sign in there first and carry on from its answer. network exists from a
 * successful Initialize to Dispose, so the checks also keep a null pointer from being used. Login
 * state and tokens live in FZData.
 */
#include "platform-library/FZCore.h"

#include "platform-library/FZData.h"
#include "platform-library/FZLog.h"
#include "platform-library/FZMarket.h"
#include "platform-library/FZNetwork.h"
#include "platform-library/FZPush.h"
#include "platform-library/FZThirdParty.h"

namespace {

constexpr char kLoginRequired[] = "Login required!";

// The push token goes out before the caller hears of the login, and a failed login sends none.
FZCallback SendingPushToken(const FZCallback& callback) {
  return [callback](const FZResult& login) {
    if (login.ok()) FZCore::SendPushToken();
    FZ::Report(callback, login);
  };
}

}  // namespace

std::unique_ptr<FZNetwork> FZCore::network;
bool FZCore::isBusy = false;
bool FZCore::isInitialized = false;

void FZCore::Initialize(const std::string& config_path, const FZCallback& callback) {
  if (isInitialized) return FZ::Report(callback, FZ::RESULT_FAIL);
  FZ::Log("FZL.Initialize");
  // The address for FZNetwork comes from this load. A failure here leaves isInitialized false, so
  // Initialize can be tried again.
  if (!FZData::Load(config_path)) return FZ::Report(callback, FZ::RESULT_FAIL);

  network = std::make_unique<FZNetwork>(FZData::addressStr);
  FZPush::Initialize();
  FZMarket::GetInstance().Initialize();
  // Set before the report, so that the callback can already call Prepare.
  isInitialized = true;
  FZ::Report(callback, FZ::RESULT_OK);
}

void FZCore::Dispose() {
  // isBusy has to fall here as well: the answer that would clear it is dropped, and after the next
  // Initialize all six exclusive operations would be refused.
  isInitialized = isBusy = false;
  network.reset();
  FZMarket::DestroyInstance();
  FZThirdParty::DestroyAll();
  FZData::Unload();
}

bool FZCore::IsInitialized() { return isInitialized; }
bool FZCore::IsLoggedIn() { return FZData::isLoggedIn; }
// A stored token is enough, so this can hold while IsLoggedIn does not, as after a restart.
bool FZCore::HasAccount() { return !FZData::accessToken.empty(); }
bool FZCore::IsTermsAgreed() { return FZData::accountInfo.termsAgreed; }
bool FZCore::IsAdAgreed() { return FZData::accountInfo.adAgreed; }
bool FZCore::IsLinked(const std::string& provider) {
  return FZData::accountInfo.IsLinked(provider);
}
bool FZCore::IsPushEnabled() { return FZData::pushEnabled; }
std::string FZCore::GetMarketType() { return FZData::marketType; }
std::string FZCore::GetVersion() { return FZData::version; }
std::string FZCore::GetAccessToken() { return FZData::accessToken; }
std::string FZCore::ClientInfo(const std::string& name) { return FZData::clientInfo[name]; }

void FZCore::Prepare(const FZCallback& callback) {
  if (!_RequireInitialized(callback)) return;
  FZ::Log("FZL.Prepare");
  network->send_auth_prepare(callback);
}

void FZCore::SetAgree(bool terms, bool advertising, const FZCallback& callback) {
  if (_RequireInitialized(callback)) network->send_auth_agreement(terms, advertising, callback);
}

void FZCore::Signup(const std::string& provider, const FZCallback& callback) {
  // The flag is claimed last. Were it claimed before the login check, a refusal there would leave
  // it set and block the next operation.
  if (!_Require(!IsLoggedIn(), "Logout required!", callback) || !_TryBeginBusy(callback)) return;
  // One callback serves both the provider's failure and the server's answer, so the flag is
  // released on either path.
  const FZCallback done = _EndingBusy(SendingPushToken(callback));
  _WithProvider(provider, SignIn::Reuse, "FZL.Signup", done, [=](const std::string& token) {
    network->send_auth_signup(provider, token, done);
  });
}

void FZCore::Login(const FZCallback& callback) {
  if (!_Require(HasAccount(), "No account!", callback) || !_TryBeginBusy(callback)) return;
  FZ::Log("FZL.Login");
  network->send_auth_login(_EndingBusy(SendingPushToken(callback)));
}

void FZCore::Logout(const FZCallback& callback) {
  if (!_Require(IsLoggedIn(), "Logout before login?", callback) || !_TryBeginBusy(callback)) return;
  FZ::Log("FZL.Logout");
  network->send_auth_logout(_EndingBusy(callback));
}

void FZCore::LinkAccount(const std::string& provider, const FZCallback& callback) {
  if (!_Require(IsLoggedIn(), kLoginRequired, callback) || !_TryBeginBusy(callback)) return;
  const FZCallback done = _EndingBusy(callback);
  _WithProvider(provider, SignIn::Afresh, "FZL.LinkAccount", done,
                [=](const std::string& token) { network->send_auth_link(provider, token, done); });
}

void FZCore::Products(const std::vector<std::string>& product_ids, const FZCallback& callback) {
  if (!_Require(IsLoggedIn(), kLoginRequired, callback) || !_TryBeginBusy(callback)) return;
  FZ::Log("FZL.Products");
  FZMarket::GetInstance().Products(product_ids, _EndingBusy(callback));
}

void FZCore::Purchase(const std::string& product_id, const FZCallback& callback) {
  if (!_Require(IsLoggedIn(), kLoginRequired, callback) || !_TryBeginBusy(callback)) return;
  FZ::Log("FZL.Purchase");
  FZMarket::GetInstance().Purchase(product_id, _EndingBusy(callback));
}

void FZCore::SendReceipt(const std::string& product_id, const std::string& receipt,
                         const FZCallback& callback) {
  // No busy flag is taken, so a receipt can be sent while a purchase still runs.
  if (!_Require(IsLoggedIn(), kLoginRequired, callback)) return;
  FZ::Log("FZL.SendReceipt");
  network->send_payment_purchase(product_id, receipt, callback);
}

void FZCore::CreateAccountCode(const std::string& provider, const FZCallback& callback) {
  if (!_RequireInitialized(callback)) return;
  // The provider's token is not needed here; the sign-in only has to succeed.
  _WithProvider(provider, SignIn::Reuse, "FZL.CreateAccountCode", callback,
                [=](const std::string&) { network->send_auth_codecreate(callback); });
}

void FZCore::CheckAccountCode(const std::string& code, const FZCallback& callback) {
  if (!_RequireInitialized(callback)) return;
  FZ::Log("FZL.CheckAccountCode");
  network->send_auth_codepoke(code, callback);
}

void FZCore::UseAccountCode(const std::string& provider, const std::string& code,
                            const FZCallback& callback) {
  if (!_RequireInitialized(callback)) return;
  _WithProvider(provider, SignIn::Reuse, "FZL.UseAccountCode", callback,
                [=](const std::string& token) {
                  network->send_auth_codelink(provider, token, code, callback);
                });
}

void FZCore::SendPushToken() {
  // A login, a new push token and a changed setting all end up here, in no fixed order; the send
  // happens once both a login and a token are there.
  if (!IsLoggedIn() || FZData::pushToken.empty()) return;
  FZ::Log("FZL.SendPushToken");
  network->send_auth_pushupdate([](const FZResult& result) {
    if (!result.ok()) FZ::Warn("PushUpdate FAILED: %s", result.message);
  });
}

void FZCore::SetPushEnabled(bool enabled) {
  if (!isInitialized) return;  // Saving now would wipe the stored token, which is not loaded.
  FZ::Log("FZL.SetPushEnabled");
  FZData::pushEnabled = enabled;
  // Saved before the send, so the choice is kept even when there is no login yet.
  FZData::Save();
  SendPushToken();
}

void FZCore::PushRegister(int number, const std::string& text) { FZPush::Register(number, text); }

void FZCore::PushCancel() { FZPush::Cancel(); }

void FZCore::ReportScore(const std::string& provider, int score) {
  _WithLinkedProvider(provider, [score](FZThirdParty& linked) { linked.ReportScore(score); });
}

void FZCore::ShowLeaderboard(const std::string& provider) {
  _WithLinkedProvider(provider, &FZThirdParty::ShowLeaderboard);
}

void FZCore::UnlockAchievement(const std::string& provider, const std::string& achievement_id) {
  _WithLinkedProvider(provider,
                      [=](FZThirdParty& linked) { linked.UnlockAchievement(achievement_id); });
}

void FZCore::ShowAchievements(const std::string& provider) {
  _WithLinkedProvider(provider, &FZThirdParty::ShowAchievements);
}

void FZCore::ThirdPartyLogout(const std::string& provider) {
  FZThirdParty::GetThirdParty(provider).Logout();
}

// Hands the condition back, so that callers can chain checks with || and stop at the first
// refusal.
bool FZCore::_Require(bool condition, const char* refusal, const FZCallback& callback) {
  if (!condition) FZ::Report(callback, {FZ::RESULT_FAIL, refusal});
  return condition;
}

bool FZCore::_RequireInitialized(const FZCallback& callback) {
  return _Require(isInitialized, "", callback);
}

bool FZCore::_TryBeginBusy(const FZCallback& callback) {
  if (!_RequireInitialized(callback)) return false;
  // exchange sets the flag and returns its old value: the first caller gets false and goes on, the
  // second gets true and is answered RESULT_BUSY.
  if (!std::exchange(isBusy, true)) return true;
  FZ::Report(callback, FZ::RESULT_BUSY);
  return false;
}

// The flag is cleared first, so that the callback may start the next operation.
FZCallback FZCore::_EndingBusy(const FZCallback& callback) {
  return [callback](const FZResult& result) {
    isBusy = false;
    FZ::Report(callback, result);
  };
}

void FZCore::_WithProvider(const std::string& provider, SignIn sign_in, const char* log_line,
                           const FZCallback& on_failure, const TokenStep& step) {
  FZThirdParty::ThirdPartyLogin(provider, sign_in == SignIn::Afresh, [=](const FZResult& result) {
    FZ::Log("%s", log_line);
    if (!result.ok()) return FZ::Report(on_failure, result);
    step(FZThirdParty::GetThirdParty(provider).GetAccessToken());
  });
}

void FZCore::_WithLinkedProvider(const std::string& provider, const ProviderStep& step) {
  // Dispose empties accountInfo, so this also turns calls away after it.
  if (!IsLinked(provider)) return;
  FZThirdParty::ThirdPartyLogin(provider, false, [=](const FZResult& result) {
    FZThirdParty& signed_in = FZThirdParty::GetThirdParty(provider);
    // The device may be signed in to the provider as someone else. If the platform account is
    // linked to id 7 and the sign-in is id 9, the step is skipped without a word.
    if (result.ok() && signed_in.GetUserID() == FZData::accountInfo.GetUserID(provider)) {
      step(signed_in);
    }
  });
}
