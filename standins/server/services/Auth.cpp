// Signing in to the game, and the calls that concern the account as a whole.

#include "messages/AuthMessages.h"
#include "standins/server/Catalogue.h"
#include "standins/server/ChatLog.h"
#include "standins/server/Service.h"
#include "standins/server/services/Greetings.h"

namespace standins {
namespace {

// Handles the calls that concern an account as a whole, from its first keys to its deletion.
// SignUp authenticates the access token before it asks for keys, so if that call throws, none are
// issued. The handlers for a signed-in account change it in place first and copy the results into
// the reply last, so that the player sees the state after the change. The table at the end lists
// them for the server.
MsgAuthSignupfzResponse SignUp(Backend& backend, const MsgAuthSignupfzRequest& request) {
  backend.platform.Authenticate(request.access_token);
  const Keys keys = backend.IssueKeys();
  MsgAuthSignupfzResponse reply;
  reply.access_key = keys.access;
  reply.secret_key = keys.secret;
  return reply;
}

// Most of the reply is a copy of the account's stored state. The hero cards and VIP grades come
// from calls that take no account. Alert passes its reply through AddGreetings too.
MsgAuthLogin2Response Login(Account& account) {
  account.State<ChatLog>().SignedIn();
  MsgAuthLogin2Response reply;
  reply.lord = account.lord;
  reply.alert = account.lord.alert;
  reply.city = account.city;
  reply.setting = account.setting;
  reply.heroes = account.heroes;
  reply.supporter_heroes = account.supporters;
  reply.buildings = account.buildings;
  reply.tasks = account.tasks;
  reply.parties = account.parties;
  reply.episodes = account.episodes;
  reply.expand_pairs = account.expand_pairs;
  reply.push_settings = account.push_settings;
  reply.loading.hero_datas = HeroCards();
  reply.vips = VipGrades();
  reply.channel_id = 1;
  reply.champs.status = "NONE";
  AddGreetings(account, reply);
  return reply;
}

MsgAuthAlertResponse Alert(Account& account) {
  MsgAuthAlertResponse reply;
  reply.lord = account.lord;
  reply.alert = account.lord.alert;
  AddGreetings(account, reply);
  return reply;
}

MsgAuthCityResponse City(Account& account) {
  MsgAuthCityResponse reply;
  reply.lord = account.lord;
  reply.city = account.city;
  return reply;
}

MsgAuthChangenameResponse ChangeName(Account& account, const MsgAuthChangenameRequest& request) {
  // Checked before the item is spent, so a refused name costs nothing.
  if (request.new_name.empty()) throw Refusal{"A lord needs a name."};
  account.SpendItem("ITEM013", 1);  // The herald's scroll that proclaims it.
  account.lord.name = request.new_name;
  // Ids and save data are paired by position, and the shorter list sets the limit: three ids with
  // two save datas update two episodes.
  for (size_t i = 0; i < std::min(request.episode_ids.size(), request.save_datas.size()); ++i) {
    Find(account.episodes, &MsgEpisode::id, request.episode_ids[i], "episode").save_data =
        request.save_datas[i];
  }
  MsgAuthChangenameResponse reply;
  reply.lord = account.lord;
  return reply;
}

MsgAuthExpandResponse Expand(Account& account, const MsgAuthExpandRequest& request) {
  const std::string& type = request.type_expand;
  MsgExpandPair& offer = Find(account.expand_pairs, &MsgExpandPair::type_expand, type, "expansion");
  if (offer.current_expand.is_max) throw Refusal{"There is nothing more to expand."};

  // A reference into the offer, so price and amount must be read before the offer is replaced
  // below.
  const MsgExpand& step = offer.next_expand;
  // Gives the price for the matching currency and 0 for the others: a step of 300 in FOOD spends 0
  // gold, 300 food and 0 runes.
  const auto price_in = [&](const char* kind) { return step.type_cost == kind ? step.price : 0; };
  account.Spend({.gold = price_in("GOLD"), .food = price_in("FOOD"), .runes = price_in("RUNE")});
  // Expansion amounts are totals, so the gain is their difference: from 40 to 50 adds 10.
  const int added = step.expand_amount - offer.current_expand.expand_amount;
  if (type.starts_with("BAG_")) account.lord.equip_count_max += added;
  offer = MakeExpansion(type, std::stoi(step.id));
  ApplyBuildingEffects(account);

  MsgAuthExpandResponse reply;
  reply.lord = account.lord;
  reply.expand_pair = offer;
  return reply;
}

void SetPush(Account& account, const MsgAuthPushsettingRequest& request) {
  Find(account.push_settings, &MsgPushSetting::type_setting, request.type_setting, "switch").value =
      request.value;
}

void HideBanners(Account& account, const MsgAuthBannerpreventRequest& request) {
  for (MsgNoticeBanner& banner : account.setting.url_setting.notice_banners) {
    // Banners can only be switched off here; ids that match no banner have no effect.
    if (std::ranges::count(request.banner_ids, banner.banner_id) > 0) banner.is_banner_on = false;
  }
}

void Delete(Backend& backend) {
  // The new account takes over the old one's clock, so time does not jump.
  backend.account = MakeDemoAccount(backend.demo, backend.account.now);
}

const Service kAuth{
    SignUp, Login, Alert, City, Expand, SetPush, HideBanners, ChangeName, {"auth.delete", Delete}};

}  // namespace
}  // namespace standins
