// The prison: persuading the captives, alone or several times over, winning one over with runes,
// setting one free, holding one longer, and what comes of a persuasion once it is over.
// A captive is won over once his loyalty reaches 100; one whose time has run out escapes.

#include "standins/server/services/Prison.h"

#include <fmt/format.h>

#include <algorithm>

#include "messages/PrisonMessages.h"
#include "messages/TaskMessages.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

// Holds the captives and a log of what became of them in the account's Prison state, and runs each
// persuasion as a task of the account. StartPersuasion takes the gold, notes the tries on the
// captive and starts the task; FinishPersuasion ends it, raises his loyalty and decides whether he
// is won, escapes or stays. Whether someone is talking to him is read from the tasks, not from a
// flag, and it bars a second persuasion, the runes and a release, but not an extension. Moments
// are stored on the account's clock and become seconds left or gone by when a reply is built.
constexpr int kHour = 60 * 60;
constexpr int kDay = 24 * kHour;
constexpr int kLoyaltyPerTry = 25;
constexpr int kFullLoyalty = 100;
constexpr int kExtension = kDay;
constexpr std::string_view kArtifact = "ARTIFACT";

struct CaptiveData {
  const char* card_id;
  int level;
  int loyalty;
  // Seconds from the moment the prison is set up, not a point in time.
  int escapes_in;
};

// At 25 loyalty a try, KAEL needs one try to reach 100, OSRIC three and MAGNUS four.
constexpr CaptiveData kCaptives[] = {
    {"KAEL", 28, 80, 3 * kDay},
    {"MAGNUS", 25, 10, 40 * 60},
    {"OSRIC", 22, 40, kDay},
};

Captive MakeCaptive(Account& account, const CaptiveData& data) {
  Captive captive;
  MsgPrisoner& prisoner = captive.prisoner;
  prisoner.hero = MakeHero(data.card_id, data.level);
  // Requests and the persuasion task's target both name the captive by this id, so it must be set
  // before he is listed.
  prisoner.hero.id = account.NewId("captive");
  prisoner.hero.lord_name = "Morcant";
  prisoner.royal = data.loyalty;
  prisoner.need_time = 10 * 60;
  prisoner.need_gold = 1000;
  // Both pairs are prices for one try; this one applies when several tries are run in a row.
  prisoner.need_time_auto = 15 * 60;
  prisoner.need_gold_auto = 1200;
  prisoner.need_rune = 50;
  prisoner.extension_need_artifact = 1;
  prisoner.extension_type_cost = "GOLD";
  prisoner.extension_need_cost = 5000;
  captive.escapes_at = account.now + data.escapes_in;
  return captive;
}

// The reference points into the captives' vector, so it must not be used once Remove has erased
// from it. Callers that remove a captive copy his hero first.
Captive& CaptiveOf(Prison& prison, std::string_view hero_id) {
  for (Captive& captive : prison.captives) {
    if (captive.prisoner.hero.id == hero_id) return captive;
  }
  throw Refusal{"There is no such prisoner."};
}

// Null when nobody is persuading him. A persuasion whose time is up still counts until
// FinishPersuasion ends its task.
const MsgTask* PersuasionOf(const Account& account, std::string_view prisoner_id) {
  const auto task = std::ranges::find_if(account.tasks, [&](const MsgTask& each) {
    return each.type_task == "PERSUADE" && each.target_id == prisoner_id;
  });
  return task == account.tasks.end() ? nullptr : &*task;
}

void Record(Account& account, const MsgHero& hero, std::string_view action) {
  PrisonEvent& event = account.State<Prison>().events.emplace_back();
  event.entry.hero_name = hero.name;
  event.entry.hero_lv = hero.level;
  event.entry.type_prison_action = action;
  event.at = account.now;
}

void Remove(Account& account, std::string_view hero_id) {
  std::erase_if(account.State<Prison>().captives,
                [&](const Captive& each) { return each.prisoner.hero.id == hero_id; });
}

std::vector<MsgPrisoner> Prisoners(Account& account) {
  std::vector<MsgPrisoner> prisoners;
  for (const Captive& captive : account.State<Prison>().captives) {
    MsgPrisoner& prisoner = prisoners.emplace_back(captive.prisoner);
    // A captive whose time is up is still listed, with 0 seconds left: the clock alone does not
    // remove him. He goes when a persuasion ends without winning him, and an extension can still
    // hold him.
    prisoner.escapes_in = static_cast<int>(std::max<int64_t>(captive.escapes_at - account.now, 0));
    prisoner.status_task = "NORMAL";
    if (const MsgTask* task = PersuasionOf(account, prisoner.hero.id)) {
      prisoner.status_task = task->due_to > 0 ? "INPROGRESS" : "CANCOMPLETE";
      prisoner.persuading_hero_id = task->hero_id;
      prisoner.is_auto_persuade = captive.tries > 1;
    }
  }
  return prisoners;
}

std::vector<MsgPrisonHistory> Histories(Account& account) {
  std::vector<MsgPrisonHistory> histories;
  for (const PrisonEvent& event : account.State<Prison>().events) {
    MsgPrisonHistory& entry = histories.emplace_back(event.entry);
    entry.registered_ago = static_cast<int>(account.now - event.at);
  }
  return histories;
}

// Starts `tries` persuasions in a row, as one task.
template <class Reply, class Request>
Reply StartPersuasion(Account& account, const Request& request, int tries) {
  Captive& captive = CaptiveOf(account.State<Prison>(), request.prisoner_id);
  if (PersuasionOf(account, request.prisoner_id)) throw Refusal{"Someone is already talking."};
  if (tries < 1) throw Refusal{"That count is not possible."};
  const MsgPrisoner& prisoner = captive.prisoner;
  const bool repeated = tries > 1;
  // One try costs 1000 gold and 10 minutes; three in a row cost 3 * 1200 = 3600 gold and 3 * 15 =
  // 45 minutes. Both refusals stand above this line, so a refused request costs nothing.
  account.Spend({.gold = (repeated ? prisoner.need_gold_auto : prisoner.need_gold) * tries});
  // The task is not told the number of tries, so the captive carries it until FinishPersuasion
  // works out the loyalty gained.
  captive.tries = tries;

  Reply reply;
  reply.task = account.StartTask("PERSUADE", prisoner.hero.id, request.hero_id,
                                 (repeated ? prisoner.need_time_auto : prisoner.need_time) * tries);
  reply.hero = account.Hero(request.hero_id);
  reply.prisoners = Prisoners(account);
  reply.histories = Histories(account);
  reply.lord_simple = account.lord;
  return reply;
}

MsgPrisonListResponse List(Account& account) {
  MsgPrisonListResponse reply;
  reply.prisoners = Prisoners(account);
  reply.histories = Histories(account);
  reply.prisoner_max = account.State<Prison>().cells;
  reply.lord_simple = account.lord;
  reply.artifact = account.Item(kArtifact);
  return reply;
}

MsgPrisonPersuadeResponse Persuade(Account& account, const MsgPrisonPersuadeRequest& request) {
  return StartPersuasion<MsgPrisonPersuadeResponse>(account, request, 1);
}

MsgPrisonPersuade2Response PersuadeOften(Account& account,
                                         const MsgPrisonPersuade2Request& request) {
  return StartPersuasion<MsgPrisonPersuade2Response>(account, request, request.count);
}

// The captive must be passed as a copy. Remove compares against his id while it erases him, so a
// reference into the prison would change under it.
MsgPickResult WinOver(Account& account, const MsgHero& captive) {
  MsgPickResult pick;
  pick.picked_hero = account.AddHero(captive.card_id, captive.level);
  Record(account, captive, "SURRENDER");
  Remove(account, captive.id);
  return pick;
}

MsgTaskPersuadeResponse FinishPersuasion(Account& account, const MsgTaskPersuadeRequest& request) {
  const MsgTask task = account.FinishTask(request.task_id, request.is_quick);
  Captive& captive = CaptiveOf(account.State<Prison>(), task.target_id);
  // Copied, since the hero is still needed for the reply after Remove has erased the captive.
  const MsgHero hero = captive.prisoner.hero;
  // All the tries count at once: OSRIC at 40 reaches 65 after one, and after three the sum of 115
  // is capped at 100.
  captive.prisoner.royal =
      std::min(kFullLoyalty, captive.prisoner.royal + kLoyaltyPerTry * captive.tries);
  // Prisoners takes more than one try as the sign of a repeated persuasion, so the count goes back
  // to one with the task.
  captive.tries = 1;

  MsgTaskPersuadeResponse reply;
  reply.try_hero = account.Hero(task.hero_id);
  // Loyalty is judged before the clock, so a captive won over late does not escape. If MAGNUS,
  // with 40 minutes left, is given four tries lasting an hour, he reaches 100 and joins; three
  // tries lasting 45 minutes leave him at 85, and he escapes.
  if (captive.prisoner.royal >= kFullLoyalty) {
    reply.type_persuade_result = "SUCCESS";
    reply.pick_result = WinOver(account, hero);
  } else if (captive.escapes_at <= account.now) {
    reply.type_persuade_result = "FAIL_N_JAILBREAK";
    reply.fail_result_text =
        fmt::format("{} slipped away while the guards were listening.", hero.name);
    reply.pick_result.picked_hero = hero;
    Record(account, hero, "ESCAPE");
    Remove(account, hero.id);
  } else {
    reply.type_persuade_result = "FAIL";
    reply.fail_result_text = fmt::format("{} would not listen, but wavers.", hero.name);
    reply.pick_result.picked_hero = hero;
  }
  reply.prisoners = Prisoners(account);
  reply.lord = account.lord;
  return reply;
}

MsgPrisonRunepersuadeResponse PersuadeWithRunes(Account& account,
                                                const MsgPrisonRunepersuadeRequest& request) {
  const Captive& captive = CaptiveOf(account.State<Prison>(), request.prisoner_id);
  if (PersuasionOf(account, request.prisoner_id)) throw Refusal{"Someone is already talking."};
  // Runes win him at a fixed price whatever his loyalty, with no task and no hero to do the
  // talking.
  account.Spend({.runes = captive.prisoner.need_rune});
  MsgPrisonRunepersuadeResponse reply;
  reply.pick_result = WinOver(account, MsgHero(captive.prisoner.hero));
  reply.prisoners = Prisoners(account);
  reply.lord = account.lord;
  return reply;
}

// A released captive is made to pay for the trouble.
MsgPrisonDismissResponse Dismiss(Account& account, const MsgPrisonDismissRequest& request) {
  const MsgHero hero = CaptiveOf(account.State<Prison>(), request.prisoner_id).prisoner.hero;
  if (PersuasionOf(account, request.prisoner_id)) throw Refusal{"Someone is still talking."};
  Record(account, hero, "SETFREE");
  Remove(account, hero.id);
  // The ransom grows with his level: a captive of level 28 brings 14000 gold.
  const MsgReward ransom = MakeReward("GOLD", 500 * hero.level);
  account.Give(ransom);

  MsgPrisonDismissResponse reply;
  reply.prisoners = Prisoners(account);
  reply.histories = Histories(account);
  reply.reward_gain.type_reward = ransom.type_reward;
  reply.reward_gain.amount = ransom.value;
  reply.reward_gain.reward_name = ransom.name;
  reply.lord = account.lord;
  return reply;
}

MsgPrisonExtensionResponse Extend(Account& account, const MsgPrisonExtensionRequest& request) {
  Captive& captive = CaptiveOf(account.State<Prison>(), request.prisoner_id);
  const MsgPrisoner& prisoner = captive.prisoner;
  account.SpendItem(kArtifact, prisoner.extension_need_artifact);
  const int cost = prisoner.extension_need_cost;
  // Only the currency named on the prisoner is charged and the other stays at 0; MakeCaptive sets
  // 5000 gold.
  account.Spend({.gold = prisoner.extension_type_cost == "GOLD" ? cost : 0,
                 .food = prisoner.extension_type_cost == "FOOD" ? cost : 0});
  // Time still left is kept: with two hours to go he is held for 26. If his time has already run
  // out, the day counts from now, so that the extension is never partly spent.
  captive.escapes_at = std::max(captive.escapes_at, account.now) + kExtension;

  MsgPrisonExtensionResponse reply;
  reply.lord = account.lord;
  reply.message = fmt::format("The chains hold {} for another day.", prisoner.hero.name);
  return reply;
}

const Service kPrison{List,    Persuade, PersuadeOften, FinishPersuasion, PersuadeWithRunes,
                      Dismiss, Extend};

}  // namespace

MsgPrisonInfo PrisonInfo(Account& account) {
  const Prison& prison = account.State<Prison>();
  MsgPrisonInfo info;
  info.prisoner_count = static_cast<int>(prison.captives.size());
  info.is_set.prisoner_count = true;
  info.prisoner_max = prison.cells;
  return info;
}

// Captives' times start from the account's clock at this moment. The log opens with an escape of
// two hours ago, by a hero who was never among the captives, so the history has an entry from the
// start.
Prison::Prison(Account& account) {
  for (const CaptiveData& data : kCaptives) captives.push_back(MakeCaptive(account, data));
  const MsgHero escaped = MakeHero("QUILL", 18);
  PrisonEvent& escape = events.emplace_back();
  escape.entry.hero_name = escaped.name;
  escape.entry.hero_lv = escaped.level;
  escape.entry.type_prison_action = "ESCAPE";
  escape.at = account.now - 2 * kHour;
}

}  // namespace standins
