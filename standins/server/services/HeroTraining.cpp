// Training a hero: the experience that each of its remaining levels takes.

#include "messages/HeroMessages.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

MsgHeroTraininfoResponse TrainInfo(Account& account, const MsgHeroTraininfoRequest& request) {
  const MsgHero& hero = account.Hero(request.hero_id);
  MsgHeroTraininfoResponse reply;
  for (int level = hero.level; level <= hero.level_max; ++level) {
    MsgExpTable& row = reply.exp_table.emplace_back();
    row.level = level;
    row.need_exp = MakeHero(hero.card_id, level).exp_max;
  }
  return reply;
}

const Service kHeroTraining{TrainInfo};

}  // namespace
}  // namespace standins
