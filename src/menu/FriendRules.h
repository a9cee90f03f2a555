// The rules of the friend windows that need no screen: boxes that points buy, the send button's
// words, the steps of the referral rewards and the choice of friends to invite.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "messages/Records.h"

// How many boxes the points buy, and how far they are towards the next. A price of 0 buys none.
struct BoxProgress {
  int boxes = 0;
  int towards_next = 0;
};
BoxProgress BoxesFor(int points, int price);

// The words and the points of a friend's send button.
struct SendLook {
  const char* caption;        // A key of the friend texts.
  std::optional<int> points;  // Shown while the day's sendings last.
  bool comeback = false;      // The friend is called back through the social network first.
};
SendLook SendLookFor(bool social_friend, bool shows_picture, int last_login_ago, int exchange_count,
                     const MsgFriendSetting& setting);

// A step of the referral rewards as the tab draws it.
struct ReferralStep {
  enum class Mark { None, NextGoal, Redeemed };
  float fill = 0;  // Of its gauge, from 0 to 1.
  Mark mark = Mark::None;
  bool can_redeem = false;
};
inline constexpr int kReferralPlaces = 5;
// For the thresholds in order, `count` recommendations and the last threshold redeemed. Only the
// first kReferralPlaces steps have places.
std::vector<ReferralStep> ReferralSteps(std::span<const int> thresholds, int count, int last);

// Up to `limit` entries of distinct ids, drawn at random when there are more entries than that,
// else all of them in order. `random` gives non-negative numbers.
inline constexpr int kInviteLimit = 20;
std::vector<int> DrawInvitees(std::span<const std::string> ids, std::function<long()> random,
                              int limit = kInviteLimit);
