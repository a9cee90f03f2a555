// Everything the development server knows: the game account, and what surrounds it.
// Only the services that deal in sign-in, keys or downloads need more than the account.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "standins/server/Account.h"
#include "standins/server/DemoAccount.h"
#include "standins/server/PlatformUsers.h"

namespace standins {

struct Keys {
  std::string access;
  std::string secret;
};

struct Backend {
  Keys IssueKeys();

  DemoOptions demo;
  Account account;
  PlatformUsers platform;
  std::map<std::string, std::string, std::less<>> secrets;  // By access key.

  std::string server_list_url;
  int client_version = 1;
  int resource_version = 0;
  std::vector<std::string> archive_urls;
};

}  // namespace standins
