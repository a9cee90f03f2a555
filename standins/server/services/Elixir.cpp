// The laboratory's elixir extractor: one batch at a time, of one kind of elixir, paid for by the
// unit, and collected once it is done.

#include <algorithm>
#include <utility>

#include "messages/BuildingMessages.h"
#include "messages/TaskMessages.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

// Makes elixirs in timed batches: Info lists the kinds and the state of the running batch, Make
// takes payment and starts the task, and Collect finishes it and books the elixirs. A batch is
// kept in two places that have to agree: the account's ELIXIR task tells whether one is running
// and for how long, and the Extractor state remembers what it yields. Make fills both; Collect
// finishes the one and empties the other.
constexpr int kMostUnits = 100;

struct OptionData {
  const char* id;  // The elixir that it makes.
  const char* name;
  int seconds;
  int gold;
  int food;
  int magic_stone;
};

constexpr OptionData kOptions[] = {
    {"POW_ELIXIR", "Might", 120, 900, 600, 0},
    {"INT_ELIXIR", "Wits", 150, 700, 900, 1},
    {"LDS_ELIXIR", "Command", 240, 1500, 1500, 2},
};

struct Extractor {
  std::string option_id;  // Of the batch; empty when there is none.
  int units = 0;
};

const OptionData& OptionOf(std::string_view id) {
  return Find(kOptions, &OptionData::id, id, "elixir");
}

// The presence of an ELIXIR task is what makes the extractor busy; null means that it is idle. The
// pointer reaches into account.tasks, so do not keep it across a call that starts or finishes a
// task.
const MsgTask* Batch(const Account& account) {
  const auto task = std::ranges::find(account.tasks, "ELIXIR", &MsgTask::type_task);
  return task == account.tasks.end() ? nullptr : &*task;
}

MsgBuildingElixirResponse Info(Account& account) {
  MsgBuildingElixirResponse reply;
  for (const OptionData& data : kOptions) {
    MsgElixirOption& option = reply.elixir_options.emplace_back();
    option.option_id = data.id;
    option.name = data.name;
    option.need_time = data.seconds;
    option.need_gold = data.gold;
    option.need_food = data.food;
    option.need_magic_stone = data.magic_stone;
  }
  reply.status_task = "NORMAL";
  if (const MsgTask* batch = Batch(account)) {
    // due_to is read as the seconds left: above zero the batch is still brewing, otherwise it
    // waits to be collected.
    reply.status_task = batch->due_to > 0 ? "INPROGRESS" : "CANCOMPLETE";
    reply.elixir_option_id = account.State<Extractor>().option_id;
    reply.remain_time = batch->due_to;
  }
  return reply;
}

MsgBuildingElixirmakeResponse Make(Account& account, const MsgBuildingElixirmakeRequest& request) {
  if (Batch(account)) throw Refusal{"The extractor is already at work."};
  if (request.amount < 1 || request.amount > kMostUnits)
    throw Refusal{"That amount is not possible."};
  const OptionData& option = OptionOf(request.option_id);
  // Price and time both grow with the units: three of INT_ELIXIR come to 2100 gold, 2700 food, 3
  // magic stones and 450 seconds.
  const int units = request.amount;
  account.Spend({.gold = option.gold * units, .food = option.food * units});
  if (account.lord.magic_stone < option.magic_stone * units) {
    throw Refusal{"You do not have enough magic stones."};
  }
  account.lord.magic_stone -= option.magic_stone * units;
  account.State<Extractor>() = {.option_id = option.id, .units = units};

  MsgBuildingElixirmakeResponse reply;
  reply.task = account.StartTask("ELIXIR", option.id, {}, option.seconds * units);
  reply.lord = account.lord;
  return reply;
}

MsgTaskElixirResponse Collect(Account& account, const MsgTaskElixirRequest& request) {
  account.FinishTask(request.task_id, false);
  // Reads the batch and empties the state in one step, so the same units are not left there to be
  // booked again.
  const Extractor batch = std::exchange(account.State<Extractor>(), {});
  const MsgReward elixirs = MakeReward("ITEM", batch.units, batch.option_id);
  account.Give(elixirs);

  MsgTaskElixirResponse reply;
  MsgRewardGain& gain = reply.reward_gains.emplace_back();
  gain.type_reward = elixirs.type_reward;
  gain.amount = elixirs.value;
  gain.reward_id = elixirs.id;
  gain.reward_name = elixirs.name;
  reply.lord = account.lord;
  return reply;
}

const Service kElixir{Info, Make, Collect};

}  // namespace
}  // namespace standins
