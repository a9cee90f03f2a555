// The knight hall: the training of one hero at the cost of others, and the token trader who sells
// a hero for tokens, buys tokens back, and promotes a hero to one of a higher tier.

#include <algorithm>

#include "messages/BuildingMessages.h"
#include "messages/HeroMessages.h"
#include "messages/TaskMessages.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

// Keeps one training place and one token trader in the account's KnightHall state, and answers
// with copies of both. Training runs in two steps: Train fills the place, starts a task and
// removes the fed heroes, and FinishTraining later closes the task, pays out the experience and
// empties the place. The trader's requests name their vender and are refused if it is not the one
// in the state; what they cost, give or promote to is read from the same vender that the page
// shows.
constexpr int kSecondsPerFeed = 5 * 60;
constexpr int kExpPerFeed = 400;
constexpr int kDay = 24 * 60 * 60;
constexpr std::string_view kToken = "COIN_1";

// The catalogue makes a whole hero of level 1 only to have its names and grade copied; the hero is
// not added to the account.
MsgHeadHero HeadHero(std::string_view card_id) {
  const MsgHero hero = MakeHero(card_id, 1);
  MsgHeadHero head;
  head.card_id = hero.card_id;
  head.name = hero.name;
  head.nick = hero.nick;
  head.grade = hero.grade;
  head.level = 1;
  return head;
}

// An empty next or premium leaves that list empty. Promote reads an empty normal list as the end
// of the line, so the last tier must pass an empty next.
MsgPromoteHero Promotion(int tier, std::string_view card_id, std::string_view next,
                         std::string_view premium) {
  MsgPromoteHero promotion;
  promotion.tier = tier;
  promotion.hero = HeadHero(card_id);
  if (!next.empty()) promotion.next_heroes_normal.push_back(HeadHero(next));
  if (!premium.empty()) promotion.next_heroes_premium.push_back(HeadHero(premium));
  promotion.premium_pct = 10;
  return promotion;
}

MsgCost Cost(std::string_view type, std::string_view id, int count, std::string_view name) {
  MsgCost cost;
  cost.type_cost = type;
  cost.cost_id = id;
  cost.need_count = count;
  cost.cost_name = name;
  return cost;
}

// The trainee, the seconds and the feed count belong to one training and are reset together, while
// the vender outlives it. An empty trainee_id is the one sign of a free place, so nothing else
// needs to be cleared for Train to accept a new hero.
struct KnightHall {
  std::string trainee_id;  // Empty while nobody trains.
  int training_seconds = 0;
  int feed_count = 0;
  MsgTokenVender vender = [] {
    MsgTokenVender vender;
    vender.vender_id = "VENDER_KNIGHT";
    vender.desc = "Token Trader";
    vender.schedule_desc = "Here until the next new moon";
    vender.expires_in = 7 * kDay;
    vender.costs = {Cost("GOLD", "GOLD", 5000, "Gold"), Cost("ITEM", kToken, 3, "Knight Token")};
    vender.rewards = {MakeReward("CARD", 1, "IVOR")};
    vender.dump_costs = {Cost("ITEM", kToken, 1, "Knight Token")};
    vender.dump_rewards = {MakeReward("GOLD", 2000)};
    vender.reward_desc = "A promoted hero starts again at level 1.";
    vender.heroes = {Promotion(1, "PETRA", "IVOR", ""), Promotion(2, "IVOR", "DAGNA", "BRENNA"),
                     Promotion(3, "DAGNA", "", "")};
    return vender;
  }();
};

// The trader's offer with what the lord holds of each cost.
MsgTokenVender Vender(Account& account) {
  // A copy on purpose: the counts held are filled into the reply and do not go back into the
  // stored offer. They are read at the time of the call, so a handler that pays must ask for this
  // afterwards.
  MsgTokenVender vender = account.State<KnightHall>().vender;
  for (auto* costs : {&vender.costs, &vender.dump_costs}) {
    for (MsgCost& cost : *costs) {
      cost.have_count =
          cost.type_cost == "GOLD" ? account.lord.gold : account.Item(cost.cost_id).count;
      cost.is_set.have_count = true;
    }
  }
  return vender;
}

// A cost of a type other than GOLD or ITEM is passed over without payment, so a new type of cost
// needs a line here.
void Pay(Account& account, const std::vector<MsgCost>& costs) {
  for (const MsgCost& cost : costs) {
    if (cost.type_cost == "GOLD") account.Spend({.gold = cost.need_count});
    if (cost.type_cost == "ITEM") account.SpendItem(cost.cost_id, cost.need_count);
  }
}

// The state knows who trains and the account's task knows how long is left, so the two are joined
// by the trainee's id. While due_to is above 0 the training is INPROGRESS; at 0, or with no such
// task, it is CANCOMPLETE with a time of 0. A free hall is NORMAL.
MsgTrain Training(Account& account) {
  const KnightHall& hall = account.State<KnightHall>();
  MsgTrain train;
  train.status_task = "NORMAL";
  if (hall.trainee_id.empty()) return train;
  train.hero_id = hall.trainee_id;
  train.need_time = hall.training_seconds;
  const auto task = std::ranges::find(account.tasks, hall.trainee_id, &MsgTask::target_id);
  train.status_task =
      task != account.tasks.end() && task->due_to > 0 ? "INPROGRESS" : "CANCOMPLETE";
  train.time = task != account.tasks.end() ? task->due_to : 0;
  return train;
}

MsgBuildingKnighthallResponse Info(Account& account) {
  MsgBuildingKnighthallResponse reply;
  reply.train = Training(account);
  reply.token_vender = Vender(account);
  return reply;
}

MsgHeroTrainResponse Train(Account& account, const MsgHeroTrainRequest& request) {
  KnightHall& hall = account.State<KnightHall>();
  if (!hall.trainee_id.empty()) throw Refusal{"The hall is already training a hero."};
  const MsgHero& trainee = account.Hero(request.hero_id);
  for (const std::string& id : request.ingredients) {
    if (id == trainee.id) throw Refusal{"A hero cannot train on himself."};
    // Called only to look the hero up, before the hall or the list of heroes has changed.
    account.Hero(id);
  }
  const int feeds = static_cast<int>(request.ingredients.size());
  hall.trainee_id = trainee.id;
  hall.feed_count = feeds;
  // Three fed heroes take 3 * 300 = 900 seconds. With none the time is still that of one feed, 300
  // seconds, though the experience gained will be 0.
  hall.training_seconds = kSecondsPerFeed * std::max(feeds, 1);

  MsgHeroTrainResponse reply;
  reply.task = account.StartTask("TRAIN", trainee.id, trainee.id, hall.training_seconds);
  // The fed heroes are gone from the start of the training, not from its end. Erasing shifts the
  // heroes that remain, so the trainee reference must not be used below this line; the reply looks
  // the hero up again by the id kept in the hall.
  std::erase_if(account.heroes, [&](const MsgHero& hero) {
    return std::ranges::find(request.ingredients, hero.id) != request.ingredients.end();
  });
  reply.hero = account.Hero(hall.trainee_id);
  reply.train = Training(account);
  reply.lord_simple = account.lord;
  return reply;
}

// Every fed hero is worth the same experience, and each level takes what the card says.
MsgTaskTrainResponse FinishTraining(Account& account, const MsgTaskTrainRequest& request) {
  const MsgTask task = account.FinishTask(request.task_id, request.is_quick);
  KnightHall& hall = account.State<KnightHall>();
  MsgHero& hero = account.Hero(task.hero_id);
  const int gained = kExpPerFeed * hall.feed_count;
  AddExperience(hero, gained);
  // Frees the place but carries the trader over. The feed count goes back to 0 here, so the
  // experience has to be worked out before: three feeds give 3 * 400 = 1200.
  hall = KnightHall{.vender = hall.vender};

  MsgTaskTrainResponse reply;
  reply.hero = hero;
  reply.add_exp = gained;
  reply.lord_simple = account.lord;
  return reply;
}

MsgBuildingTokenexchangeResponse Exchange(Account& account,
                                          const MsgBuildingTokenexchangeRequest& request) {
  const MsgTokenVender& vender = account.State<KnightHall>().vender;
  if (request.vender_id != vender.vender_id) throw Refusal{"The trader has moved on."};
  Pay(account, vender.costs);
  // Only the first reward of the offer is handed out, and it is taken to be a hero card, whose id
  // goes to AddHero.
  const MsgReward& prize = vender.rewards.front();

  MsgBuildingTokenexchangeResponse reply;
  reply.reward.type_reward = prize.type_reward;
  reply.reward.amount = prize.value;
  reply.reward.reward_id = prize.id;
  reply.reward.reward_name = prize.name;
  reply.reward.pick_result.picked_hero = account.AddHero(prize.id);
  reply.lord = account.lord;
  reply.token_vender = Vender(account);
  return reply;
}

MsgBuildingTokendumpResponse Dump(Account& account, const MsgBuildingTokendumpRequest& request) {
  const MsgTokenVender& vender = account.State<KnightHall>().vender;
  if (request.vender_id != vender.vender_id) throw Refusal{"The trader has moved on."};
  Pay(account, vender.dump_costs);
  for (const MsgReward& reward : vender.dump_rewards) account.Give(reward);

  MsgBuildingTokendumpResponse reply;
  reply.reward = vender.dump_rewards.front();
  reply.lord = account.lord;
  reply.token_vender = Vender(account);
  return reply;
}

// The promoted hero becomes the first of the next tier.
MsgBuildingPromoteheroResponse Promote(Account& account,
                                       const MsgBuildingPromoteheroRequest& request) {
  const MsgTokenVender& vender = account.State<KnightHall>().vender;
  if (request.vender_id != vender.vender_id) throw Refusal{"The trader has moved on."};
  // A copy, since the hero is erased below while the name and id are still needed for the refusal
  // and the reply.
  const MsgHero hero = account.Hero(request.hero_id);
  const auto tier = std::ranges::find_if(vender.heroes, [&](const MsgPromoteHero& each) {
    // A card is promoted only from a row with a normal successor: PETRA becomes IVOR and IVOR
    // becomes DAGNA, but DAGNA's own row has none and is refused.
    return each.hero.card_id == hero.card_id && !each.next_heroes_normal.empty();
  });
  if (tier == vender.heroes.end()) throw Refusal{hero.name + " cannot be promoted."};
  std::erase_if(account.heroes, [&](const MsgHero& each) { return each.id == hero.id; });

  MsgBuildingPromoteheroResponse reply;
  reply.pick_result.picked_hero = account.AddHero(tier->next_heroes_normal.front().card_id);
  reply.deleted_hero_id = hero.id;
  reply.lord = account.lord;
  return reply;
}

const Service kKnightHall{Info, Train, FinishTraining, Exchange, Dump, Promote};

}  // namespace
}  // namespace standins
