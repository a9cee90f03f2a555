// The game's one door to the account and payment platform: sign-in, linking, push and the store.
// Main thread only. Whatever has to wait answers once, through its callback.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform-library/FZConstants.h"
#include "platform-library/FZResult.h"

class FZNetwork;
class FZThirdParty;

class FZCore {
 public:
  FZCore() = delete;

  // Until Initialize has succeeded, and after Dispose, every operation answers RESULT_FAIL.
  static void Initialize(const std::string& config_path, const FZCallback& callback);
  // Forgets everything but the stored settings. Answers still on their way are dropped.
  static void Dispose();

  static bool IsInitialized();
  static bool IsLoggedIn();
  static bool HasAccount();
  static bool IsTermsAgreed();
  static bool IsAdAgreed();
  static bool IsLinked(const std::string& provider);
  static bool IsPushEnabled();
  static std::string GetMarketType();
  static std::string GetVersion();
  // What the game server is shown at sign-up. Never log it.
  static std::string GetAccessToken();
  // A named text of the last Prepare, such as "address"; empty when there is none.
  static std::string ClientInfo(const std::string& name);

  // Asks whether the game may be played: RESULT_OK, _INREVIEW, _MAINTENANCE or _UPDATE.
  static void Prepare(const FZCallback& callback);
  static void SetAgree(bool terms, bool advertising, const FZCallback& callback);

  // These six exclude each other: while one runs, the others answer RESULT_BUSY.
  static void Signup(const std::string& provider, const FZCallback& callback);
  static void Login(const FZCallback& callback);
  static void Logout(const FZCallback& callback);
  static void LinkAccount(const std::string& provider, const FZCallback& callback);
  static void Products(const std::vector<std::string>& product_ids, const FZCallback& callback);
  static void Purchase(const std::string& product_id, const FZCallback& callback);

  static void SendReceipt(const std::string& product_id, const std::string& receipt,
                          const FZCallback& callback);

  // Transfer codes. Using one logs out; signing up with the provider then enters the moved account.
  static void CreateAccountCode(const std::string& provider, const FZCallback& callback);
  static void CheckAccountCode(const std::string& code, const FZCallback& callback);
  static void UseAccountCode(const std::string& provider, const std::string& code,
                             const FZCallback& callback);

  static void SendPushToken();
  static void SetPushEnabled(bool enabled);
  static void PushRegister(int number, const std::string& text);
  static void PushCancel();

  // These four act only for the provider account that the platform account is linked to.
  static void ReportScore(const std::string& provider, int score);
  static void ShowLeaderboard(const std::string& provider);
  static void UnlockAchievement(const std::string& provider, const std::string& achievement_id);
  static void ShowAchievements(const std::string& provider);

  // Signs out of the provider itself; the platform login stays.
  static void ThirdPartyLogout(const std::string& provider);

 private:
  enum class SignIn { Reuse, Afresh };
  using TokenStep = std::function<void(const std::string& provider_token)>;
  using ProviderStep = std::function<void(FZThirdParty&)>;

  // These three answer the callback when they say no.
  static bool _RequireInitialized(const FZCallback& callback);
  static bool _Require(bool condition, const char* refusal, const FZCallback& callback);
  static bool _TryBeginBusy(const FZCallback& callback);

  static FZCallback _EndingBusy(const FZCallback& callback);
  static void _WithProvider(const std::string& provider, SignIn sign_in, const char* log_line,
                            const FZCallback& on_failure, const TokenStep& step);
  static void _WithLinkedProvider(const std::string& provider, const ProviderStep& step);

  static std::unique_ptr<FZNetwork> network;
  static bool isBusy;
  static bool isInitialized;
};
