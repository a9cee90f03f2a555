#include "menu/FriendRules.h"

#include <algorithm>
#include <set>

BoxProgress BoxesFor(int points, int price) {
  if (price <= 0 || points <= 0) return {};
  return {.boxes = points / price, .towards_next = points % price};
}

SendLook SendLookFor(bool social_friend, bool shows_picture, int last_login_ago, int exchange_count,
                     const MsgFriendSetting& setting) {
  const bool away = last_login_ago > setting.fb_comeback_time;
  // The call back goes to a friend of the social network whatever his picture; the label waits
  // for the picture.
  SendLook look{.caption = shows_picture && away ? "FRIEND_FB_COMEBACK" : "LEGION_FRIEND_SEND",
                .comeback = social_friend && away};
  if (exchange_count > 0) {
    look.points = shows_picture && away ? setting.sarvoth_point_take_fb_comeback
                  : shows_picture       ? setting.sarvoth_point_take_fb
                                        : setting.sarvoth_point_take;
  }
  return look;
}

namespace {

// The share of the way from one threshold to the next; a way of no length has no share.
float Fill(int count, int from, int to) {
  if (to <= from || count <= from) return 0;
  return std::min(static_cast<float>(count - from) / static_cast<float>(to - from), 1.0f);
}

}  // namespace

std::vector<ReferralStep> ReferralSteps(std::span<const int> thresholds, int count, int last) {
  const std::size_t places = std::min<std::size_t>(thresholds.size(), kReferralPlaces);
  std::vector<ReferralStep> steps(places);
  for (std::size_t i = 0; i < places; ++i) {
    const int previous = i == 0 ? 0 : thresholds[i - 1];
    steps[i].fill = Fill(count, previous, thresholds[i]);
    if (i > 0 && count > previous) steps[i - 1].fill = 1;
  }
  for (std::size_t i = 0; i < places; ++i) {
    const bool full = steps[i].fill >= 1;
    if (full && last >= thresholds[i]) {
      steps[i].mark = ReferralStep::Mark::Redeemed;
    } else if (!full && (i == 0 ? last < thresholds[0]
                                : steps[i - 1].fill >= 1 && last >= thresholds[i - 1])) {
      steps[i].mark = ReferralStep::Mark::NextGoal;
    }
  }
  for (std::size_t i = 0; i < places; ++i) {
    if (steps[i].fill >= 1 && thresholds[i] > last) {
      steps[i].can_redeem = true;
      break;
    }
  }
  return steps;
}

std::vector<int> DrawInvitees(std::span<const std::string> ids, std::function<long()> random,
                              int limit) {
  std::vector<int> chosen;
  if (std::ssize(ids) <= limit) {
    for (int i = 0; i < std::ssize(ids); ++i) chosen.push_back(i);
    return chosen;
  }
  // Drawing stops when the distinct ids run out, so that a list of repeated ids ends.
  const std::size_t distinct = std::set<std::string>(ids.begin(), ids.end()).size();
  const std::size_t wanted = std::min<std::size_t>(limit, distinct);
  std::set<std::string> taken;
  while (taken.size() < wanted) {
    const int index = static_cast<int>(random() % std::ssize(ids));
    if (taken.insert(ids[index]).second) chosen.push_back(index);
  }
  return chosen;
}
