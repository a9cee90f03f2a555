/*
 * Keeps users by id and maps each token to such an id, so Authenticate goes from token to id to
 * user. A user must stay in `users` while a token names it, or that last lookup throws.
 */
#include "standins/server/PlatformUsers.h"

#include "standins/server/Refusal.h"
#include "standins/server/Secrets.h"

namespace standins {
namespace {

constexpr char kTokenPrefix[] = "dev-";

}  // namespace

PlatformUser& PlatformUsers::Add() {
  // The number comes from the map's size, so erasing a user could make a later id repeat one in
  // use.
  const std::string id = "user-" + std::to_string(users.size() + 1);
  return users[id] = {.id = id};
}

PlatformUser* PlatformUsers::FindLinked(const std::string& provider,
                                        const std::string& provider_user_id) {
  for (auto& [id, user] : users) {
    const auto link = user.providers.find(provider);
    if (link != user.providers.end() && link->second == provider_user_id) return &user;
  }
  return nullptr;
}

std::string PlatformUsers::IssueToken(const PlatformUser& user) {
  const std::string token = kTokenPrefix + RandomText(32);
  tokens_[token] = user.id;
  return token;
}

// The entry stays, emptied: if it were erased, Authenticate would take the token for one from an
// earlier run and adopt it.
void PlatformUsers::Revoke(const std::string& token) { tokens_[token].clear(); }

PlatformUser& PlatformUsers::Authenticate(const std::string& token) {
  if (token.starts_with(kTokenPrefix) && !tokens_.contains(token)) {
    PlatformUser& returning = Add();
    returning.providers["GUEST"] = returning.id;
    returning.terms_agreed = true;
    tokens_[token] = returning.id;
  }
  const auto known = tokens_.find(token);
  if (known == tokens_.end() || known->second.empty()) {
    throw Refusal{"The access token is not valid.", kStatusForbidden};
  }
  return users.at(known->second);
}

}  // namespace standins
