// Friends: the list and its applicants, the lords the server suggests or finds by name, the
// points that friends send each other, the box those points buy, and the rewards for being named
// as the one who brought others to the game.
#include <algorithm>
#include <cctype>

#include "messages/AuthMessages.h"
#include "messages/FriendMessages.h"
#include "standins/server/Account.h"
#include "standins/server/Catalogue.h"
#include "standins/server/DemoAccount.h"
#include "standins/server/IdLists.h"
#include "standins/server/Service.h"
#include "standins/server/World.h"
#include "standins/server/services/Battlefield.h"
#include "standins/server/services/Mail.h"

namespace standins {
namespace {

constexpr int kHour = 3600;
// How long a friend who was sent points waits before he can be sent more.
constexpr int kExchangeWait = 4 * kHour;

// Every other lord that the demo's friends' list knows, friends and strangers alike: Aldwyn and
// Mira of the player's legion, the rest of the world's. Each is as his own books have him.
constexpr const char* kRealm[] = {"lord-aldwyn",  "lord-mira",    "lord-brannoc",
                                  "lord-tomas",   "lord-isolde",  "lord-garrick",
                                  "lord-elspeth", "lord-wulfric", "lord-maren"};

// The social network's accounts of the two lords who are the player's friends there too.
constexpr struct {
  const char* social_id;
  const char* lord_id;
} kSocialLinks[] = {{"social-Mira", "lord-mira"}, {"social-Tomas", "lord-tomas"}};

struct Referral {
  int level;
  const char* kind;
  int amount;
  const char* name;
};
constexpr Referral kReferrals[] = {
    {1, "GOLD", 20000, "Gold"}, {3, "RUNE", 50, "Runes"},   {5, "FOOD", 30000, "Food"},
    {10, "RUNE", 150, "Runes"}, {20, "RUNE", 300, "Runes"},
};

// What a friend-point box may hold, in the order the demo hands it out.
constexpr struct {
  const char* kind;
  int amount;
} kBoxContents[] = {{"GOLD", 5000}, {"FOOD", 8000}, {"RUNE", 5}};

struct Friends {
  explicit Friends(Account& account) {
    // Mira was sent points a while ago.
    waits[1] = account.now + 2 * kHour;
  }

  // Of each lord only the id is kept: the rest is his books'.
  std::vector<std::string> friends = {"lord-aldwyn", "lord-mira", "lord-brannoc"};
  std::vector<int64_t> waits = std::vector<int64_t>(3, 0);  // When each friend may be sent again.
  std::vector<std::string> applicants = {"lord-tomas", "lord-isolde"};
  std::vector<std::string> asked;  // Lords the player applied to.
  int last_referral = 0;
  int boxes_opened = 0;
};

void SeedReferrals(Account& account) {
  account.lord.recommend_get_count = 4;
  account.lord.is_set.recommend_get_count = true;
  account.lord.alert.has_recommended_reward = true;
}

// A lord as his books have him: the player's legion's for one of its members, the world's for
// another.
MsgLegionMember Known(Account& account, std::string_view id) {
  const Battlefield& field = account.State<Battlefield>();
  const auto member = std::ranges::find(field.members, id, &MsgLegionMember::id);
  if (member != field.members.end()) {
    MsgLegionMember known = *member;
    known.legion_id = field.own.id;
    known.family_name = field.own.name;
    known.is_set.last_login_ago = true;
    return known;
  }
  return account.State<World>().LordOf(id).lord;
}

std::vector<MsgLegionMember> Known(Account& account, const std::vector<std::string>& ids) {
  std::vector<MsgLegionMember> lords;
  for (const std::string& id : ids) lords.push_back(Known(account, id));
  return lords;
}

std::vector<MsgLegionMember> Realm(Account& account) {
  std::vector<MsgLegionMember> realm;
  for (const char* id : kRealm) realm.push_back(Known(account, id));
  return realm;
}

MsgFriend FriendAt(Account& account, const Friends& state, std::size_t index) {
  MsgFriend entry;
  entry.member = Known(account, state.friends[index]);
  entry.exchange_expires_in =
      static_cast<int>(std::max<int64_t>(state.waits[index] - account.now, 0));
  entry.is_set.exchange_expires_in = true;
  return entry;
}

std::vector<MsgFriend> ListFriends(Account& account) {
  const Friends& state = account.State<Friends>();
  std::vector<MsgFriend> list;
  for (std::size_t i = 0; i < state.friends.size(); ++i) {
    list.push_back(FriendAt(account, state, i));
  }
  return list;
}

template <typename Reply>
Reply FriendList(Account& account) {
  Reply reply;
  reply.friends = ListFriends(account);
  reply.applicants = Known(account, account.State<Friends>().applicants);
  reply.exchange_count = account.State<Mailbox>().exchange_count;
  reply.is_set.exchange_count = true;
  return reply;
}

MsgFriendListResponse List(Account& account) { return FriendList<MsgFriendListResponse>(account); }

MsgFriendList2Response List2(Account& account, const MsgFriendList2Request& request) {
  auto reply = FriendList<MsgFriendList2Response>(account);
  for (const auto& link : kSocialLinks) {
    if (std::ranges::find(request.facebook_friends, link.social_id) ==
        request.facebook_friends.end()) {
      continue;
    }
    MsgFacebook& entry = reply.facebook_friends.emplace_back();
    entry.facebook_id = link.social_id;
    entry.lord_id = link.lord_id;
  }
  return reply;
}

// Strangers: neither the player, nor a friend, nor an applicant.
std::vector<MsgLegionMember> Strangers(Account& account) {
  const Friends& state = account.State<Friends>();
  std::vector<MsgLegionMember> strangers;
  for (const MsgLegionMember& lord : Realm(account)) {
    if (!Contains(state.friends, lord.id) && !Contains(state.applicants, lord.id)) {
      strangers.push_back(lord);
    }
  }
  return strangers;
}

MsgFriendRecommendResponse Recommend(Account& account) {
  MsgFriendRecommendResponse reply;
  reply.members = Strangers(account);
  if (reply.members.size() > 3) reply.members.resize(3);
  return reply;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

MsgFriendSearchResponse Search(Account& account, const MsgFriendSearchRequest& request) {
  if (request.user_id.empty()) throw Refusal{"Give a name to look for."};
  MsgFriendSearchResponse reply;
  for (const MsgLegionMember& lord : Strangers(account)) {
    if (Lower(lord.name).find(Lower(request.user_id)) != std::string::npos) {
      reply.members.push_back(lord);
    }
  }
  return reply;
}

void Apply(Account& account, const MsgFriendApplyRequest& request) {
  Friends& state = account.State<Friends>();
  const auto strangers = Strangers(account);
  if (std::ranges::find(strangers, request.target_lord_id, &MsgLegionMember::id) ==
      strangers.end()) {
    throw Refusal{"That lord cannot be asked."};
  }
  if (Contains(state.asked, request.target_lord_id)) {
    throw Refusal{"You have already asked that lord."};
  }
  state.asked.push_back(request.target_lord_id);
}

std::string TakeApplicant(Friends& state, std::string_view id) {
  const auto applicant = std::ranges::find(state.applicants, id);
  if (applicant == state.applicants.end()) throw Refusal{"That lord no longer asks."};
  std::string taken = *applicant;
  state.applicants.erase(applicant);
  return taken;
}

MsgFriendAcceptResponse Accept(Account& account, const MsgFriendAcceptRequest& request) {
  Friends& state = account.State<Friends>();
  std::string lord_id = TakeApplicant(state, request.applicant_id);
  MsgFriendAcceptResponse reply;
  reply.is_success = std::ssize(state.friends) < account.setting.friend_setting.friend_max;
  if (reply.is_success) {
    state.friends.push_back(std::move(lord_id));
    state.waits.push_back(0);
    reply.added_friend = FriendAt(account, state, state.friends.size() - 1);
  }
  return reply;
}

void Reject(Account& account, const MsgFriendRejectRequest& request) {
  TakeApplicant(account.State<Friends>(), request.applicant_id);
}

std::size_t FriendIndex(const Friends& state, std::string_view id) {
  const auto entry = std::ranges::find(state.friends, id);
  if (entry == state.friends.end()) throw Refusal{"That lord is not your friend."};
  return static_cast<std::size_t>(entry - state.friends.begin());
}

MsgFriendBreakResponse Break(Account& account, const MsgFriendBreakRequest& request) {
  Friends& state = account.State<Friends>();
  const std::size_t index = FriendIndex(state, request.friend_id);
  state.friends.erase(state.friends.begin() + static_cast<std::ptrdiff_t>(index));
  state.waits.erase(state.waits.begin() + static_cast<std::ptrdiff_t>(index));
  return {};
}

// Points go out whatever the day's count; only while it lasts do they earn some back.
MsgFriendExchangeResponse Exchange(Account& account, const MsgFriendExchangeRequest& request) {
  Friends& state = account.State<Friends>();
  const std::size_t index = FriendIndex(state, request.friend_id);
  if (state.waits[index] > account.now) throw Refusal{"You have sent that friend points already."};
  state.waits[index] = account.now + kExchangeWait;
  int& count = account.State<Mailbox>().exchange_count;
  MsgFriendExchangeResponse reply;
  if (count > 0) {
    --count;
    const bool social = std::ranges::any_of(
        kSocialLinks, [&](const auto& link) { return request.friend_id == link.lord_id; });
    const MsgFriendSetting& setting = account.setting.friend_setting;
    reply.qp_gain = social ? setting.sarvoth_point_take_fb : setting.sarvoth_point_take;
    account.lord.sarvoth_point += reply.qp_gain;
  }
  reply.is_set.qp_gain = true;
  reply.exchange_count = count;
  reply.is_set.exchange_count = true;
  reply.exchanged_friend = FriendAt(account, state, index);
  reply.lord = account.lord;
  return reply;
}

MsgFriendQppickResponse PickBox(Account& account, const MsgFriendQppickRequest& request) {
  const int price = account.setting.friend_setting.sarvoth_point_pick;
  const int count = std::max(request.pick_count, 1);
  if (account.lord.sarvoth_point < price * count) throw Refusal{"Not enough friend points."};
  account.lord.sarvoth_point -= price * count;
  Friends& state = account.State<Friends>();
  MsgFriendQppickResponse reply;
  for (int i = 0; i < count; ++i) {
    const auto& content = kBoxContents[state.boxes_opened++ % std::size(kBoxContents)];
    MsgReward reward = MakeReward(content.kind, content.amount);
    account.Give(reward);
    reply.rewards.push_back(std::move(reward));
  }
  reply.lord = account.lord;
  return reply;
}

MsgAuthRecommenderResponse NameRecommender(Account& account,
                                           const MsgAuthRecommenderRequest& request) {
  if (account.lord.has_recommender) throw Refusal{"You have named your recommender already."};
  const auto realm = Realm(account);
  if (std::ranges::find(realm, request.lord_name, &MsgLegionMember::name) == realm.end()) {
    throw Refusal{"No lord has that name."};
  }
  account.lord.has_recommender = true;
  MsgAuthRecommenderResponse reply;
  reply.lord = account.lord;
  return reply;
}

MsgReward ReferralReward(const Referral& step) {
  MsgReward reward = MakeReward(step.kind, step.amount);
  reward.name = step.name;
  reward.level = step.level;
  return reward;
}

bool HasReferralWaiting(const Account& account, int last) {
  return std::ranges::any_of(kReferrals, [&](const Referral& step) {
    return step.level > last && step.level <= account.lord.recommend_get_count;
  });
}

MsgAuthRecommendrewardinfoResponse ReferralInfo(Account& account) {
  MsgAuthRecommendrewardinfoResponse reply;
  for (const Referral& step : kReferrals) reply.rewards.push_back(ReferralReward(step));
  reply.last_reward = account.State<Friends>().last_referral;
  reply.is_set.last_reward = true;
  reply.recommendee_count = account.lord.recommend_get_count;
  return reply;
}

// Only the next step that was reached can be taken.
MsgAuthRecommendrewardreceiveResponse TakeReferral(
    Account& account, const MsgAuthRecommendrewardreceiveRequest& request) {
  int& last = account.State<Friends>().last_referral;
  const auto next =
      std::ranges::find_if(kReferrals, [&](const Referral& step) { return step.level > last; });
  if (next == std::end(kReferrals) || next->level != request.reward_index ||
      next->level > account.lord.recommend_get_count) {
    throw Refusal{"That reward cannot be taken yet."};
  }
  account.Give(ReferralReward(*next));
  last = next->level;
  account.lord.alert.has_recommended_reward = HasReferralWaiting(account, last);
  MsgAuthRecommendrewardreceiveResponse reply;
  reply.alert = account.lord.alert;
  reply.last_reward = last;
  reply.is_set.last_reward = true;
  return reply;
}

// A lord who is away stays away: when each was last seen grows older with the game's clock, in
// the legion's books and the world's alike, so that every list that names him gives one age.
void LordsStayAway(Account& account, int seconds) {
  if (World* world = account.ExistingState<World>()) {
    for (World::Lord& lord : world->lords) lord.lord.last_login_ago += seconds;
  }
  if (Battlefield* field = account.ExistingState<Battlefield>()) {
    for (MsgLegionMember& member : field->members) {
      if (member.id != account.lord.id) member.last_login_ago += seconds;
    }
  }
}

const ClockWork kLordsStayAway{LordsStayAway};

const Service kFriends{List,        List2, Recommend, Search,  Apply,           Accept,
                       Reject,      Break, Exchange,  PickBox, NameRecommender, ReferralInfo,
                       TakeReferral};
const DemoSeed kReferralSeed{SeedReferrals};

}  // namespace
}  // namespace standins
