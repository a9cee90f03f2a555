// What the account and payment platform knows: its users, their tokens, codes and payments.
// Every user plays the same game account.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace standins {

struct PlatformUser {
  std::string id;
  std::map<std::string, std::string> providers = {};  // Provider type to the user's id there.
  bool terms_agreed = false;
  bool ads_agreed = false;
};

struct TransferCode {
  std::string user_id;
  int64_t expires_at = 0;
  bool used = false;
};

class PlatformUsers {
 public:
  PlatformUser& Add();
  // The user whom this provider account is linked to, or null.
  PlatformUser* FindLinked(const std::string& provider, const std::string& provider_user_id);

  std::string IssueToken(const PlatformUser& user);
  void Revoke(const std::string& token);
  // Refuses the call unless the token is good. One from an earlier run of the server is adopted
  // as a guest who has agreed to the terms, so that a profile outlives the server's memory.
  PlatformUser& Authenticate(const std::string& token);

  std::map<std::string, PlatformUser> users;  // By id.
  std::map<std::string, TransferCode> codes;
  std::set<std::string> credited_payments;

 private:
  std::map<std::string, std::string> tokens_;  // To the user's id; to "" once revoked.
};

}  // namespace standins
