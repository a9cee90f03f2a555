/*
 * Copies an account reply into maps that are looked up by provider or network type.
 */
#include "platform-library/FZAccountInfo.h"

#include "platform-library/api/Records.h"

void FZAccountInfo::Load(const FZ::API::MsgAccountInfo& info) {
  *this = {.userID = info.user_id, .termsAgreed = info.terms_agree, .adAgreed = info.ad_agree};
  // The assignment above emptied both maps, so a provider missing from this reply is no longer
  // linked.
  for (const auto& each : info.accounts) accounts[each.type_provider] = each.provider_user_id;
  for (const auto& each : info.socials) socials[each.type_sns] = each.sns_user_id;
}

std::string FZAccountInfo::GetUserID(const std::string& provider) const {
  return IsLinked(provider) ? accounts.at(provider) : std::string();
}
