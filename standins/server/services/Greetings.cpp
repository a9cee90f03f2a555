/*
 * Answers the requests for the attendance calendar, the VIP gift and the last raid, and adds the
 * same state to the login and alert replies. The handlers share the account's Greetings record and
 * the alert flags of its lord, so a flag set there shows in the next reply that reads it. A claim
 * clears its flag in the same step that tests it. A repeated claim of a reward is refused, while a
 * repeated question about the raid gets an empty reply.
 */
#include "standins/server/services/Greetings.h"

#include <utility>

#include "messages/AuthMessages.h"
#include "messages/ReportMessages.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"
#include "standins/server/services/Mail.h"
#include "standins/server/services/Rival.h"

namespace standins {
namespace {

constexpr int kCalendarDays = 28;
constexpr int kTributeDays = 14;
constexpr int kSecondsPerDay = 86400;

// The week repeats until the days run out, so days 0, 7, 14 and 21 of the calendar all bring the
// same gold.
std::vector<MsgReward> DailyRewards(int days) {
  const MsgReward week[] = {
      MakeReward("GOLD", 5000),           MakeReward("FOOD", 5000),
      MakeReward("ITEM", 2, "AP_POTION"), MakeReward("RUNE", 20),
      MakeReward("ITEM", 1, "EXP_TOME"),  MakeReward("ITEM", 1, "PEACE_SHIELD"),
      MakeReward("CARD", 1, "BRENNA")};
  std::vector<MsgReward> rewards;
  for (int day = 0; day < days; ++day) {
    rewards.push_back(week[day % std::ssize(week)]);
    // Only a reward that came without a description gets this one.
    if (rewards.back().desc.empty()) rewards.back().desc = "A token of your people's loyalty.";
  }
  return rewards;
}

// At midnight itself this gives the whole 86400 seconds, not 0; one second before midnight it
// gives 1.
int UntilMidnight(const Account& account) { return kSecondsPerDay - account.now % kSecondsPerDay; }

MsgPackItem FoundersPackage() {
  MsgPackItem package;
  package.type = "FOUNDER";
  package.name = "Founder's Chest";
  package.items = {MakeReward("RUNE", 500), MakeReward("GOLD", 100000),
                   MakeReward("ITEM", 10, "AP_POTION"), MakeReward("ITEM", 3, "PEACE_SHIELD")};
  return package;
}

MsgAuthAttendinfoResponse AttendInfo(Account& account) {
  const Greetings& greetings = account.State<Greetings>();
  MsgAuthAttendinfoResponse reply;
  reply.event_title = "Harvest Festival";
  reply.rewards = DailyRewards(kCalendarDays);
  reply.attended_count = greetings.attended_days;
  reply.can_get_reward = greetings.can_attend;
  reply.attend_resets_in = UntilMidnight(account);
  return reply;
}

MsgAuthAttendrewardResponse AttendReward(Account& account) {
  Greetings& greetings = account.State<Greetings>();
  if (!std::exchange(greetings.can_attend, false)) throw Refusal{"Come back tomorrow."};
  MsgAuthAttendrewardResponse reply;
  reply.rewards = DailyRewards(kCalendarDays);
  // The count of days attended is also the index of the next reward, so it is read before it moves
  // on. With 10 days attended the reward is rewards[10], the fourth of the week (10 % 7 = 3): 20
  // runes.
  reply.gained_reward = reply.rewards.at(greetings.attended_days);
  // The 28th claim wraps the count from 27 to 0, and that 0 is what marks the calendar as finished
  // below.
  greetings.attended_days = (greetings.attended_days + 1) % kCalendarDays;
  reply.attended_count = greetings.attended_days;
  reply.is_finished = greetings.attended_days == 0;
  reply.attend_resets_in = UntilMidnight(account);
  return reply;
}

MsgAuthViprewardclaimResponse ClaimVipReward(Account& account) {
  if (!std::exchange(account.lord.alert.has_vip_reward, false))
    throw Refusal{"There is no VIP gift today."};
  MsgAuthViprewardclaimResponse reply;
  reply.rewards = {MakeReward("RUNE", 10)};
  // Copied after the flag was cleared, so the reply no longer announces the gift.
  reply.alert = account.lord.alert;
  return reply;
}

MsgReportLastdefenseResponse LastDefence(Account& account) {
  MsgReportLastdefenseResponse reply;
  // No new attack is an ordinary answer here, so the reply goes back with its defaults instead of
  // a refusal.
  if (!std::exchange(account.lord.alert.has_new_attack, false)) return reply;
  // The raid that the mail reports, as its battle ended and as long ago as the letter is dated.
  const CityRaid raid = LastRaidOnTheCity(account);
  if (raid.report == nullptr) return reply;
  const MsgHero champion = MakeHero(kRivalCards.front(), kRivalHeroLevel);
  reply.type_party_winner = raid.battle->type_party_winner;
  reply.attacked_ago = static_cast<int32_t>(account.now - raid.report->created_at);
  reply.attacker.name = raid.battle->battle_party_attack.lord_name;
  reply.attacker.level = raid.battle->battle_party_attack.lord_level;
  reply.attacker.head_hero.card_id = champion.card_id;
  reply.attacker.head_hero.grade = champion.grade;
  return reply;
}

const Service kGreetings{AttendInfo, AttendReward, ClaimVipReward, LastDefence};

}  // namespace

void AddGreetings(Account& account, MsgAuthLogin2Response& reply) {
  const Greetings& greetings = account.State<Greetings>();
  reply.has_attend_event = true;
  reply.has_attend_reward = greetings.can_attend;
  reply.chaos_cube_on_sale = greetings.chaos_cube_on_sale;
  reply.rune_event_expires_in = greetings.rune_sale_seconds;
  if (greetings.special_offer) reply.package_banners = {FoundersPackage()};
  // Day 0 means that no tribute was earned, and the personal track keeps its defaults.
  if (greetings.tribute_day == 0) return;
  MsgPersonalAttend& track = reply.personal_attend;
  track.rewards = DailyRewards(kTributeDays);
  track.attended_count = greetings.tribute_day;
  // The day counts from 1 and the rewards from 0. Days 1 to 14 are valid; at() throws beyond them.
  track.gained_reward = track.rewards.at(greetings.tribute_day - 1);
  track.attend_resets_in = UntilMidnight(account);
}

void AddGreetings(Account& account, MsgAuthAlertResponse& reply) {
  const Greetings& greetings = account.State<Greetings>();
  reply.chaos_cube_on_sale = greetings.chaos_cube_on_sale;
  reply.rune_event_expires_in = greetings.rune_sale_seconds;
}

}  // namespace standins
