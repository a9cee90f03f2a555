// The lords of the season map, as their sheets show them, and their reconnaissance.

#include <string_view>

#include "messages/WorldmapMessages.h"
#include "standins/server/Service.h"
#include "standins/server/services/NewWorld.h"

namespace standins {
namespace {

// Answers a reconnaissance by finding the lord's castle, charging gold and returning a sheet of
// what the scout saw. NewWorldLordSheet copies the lord's standing from the rankings and works his
// other figures out from his level. It stops after the public part unless told that he has been
// reconnoitred. Nothing here remembers a scouting, so whoever asks for a sheet must know which
// part to show.
constexpr int kReconGold = 500;
constexpr int kTruceSeconds = 3 * 60 * 60;

MsgWorldmapReconResponse Recon(Account& account, const MsgWorldmapReconRequest& request) {
  const std::optional<NewWorldLordPlace> place = FindNewWorldLord(account, request.target_lord_id);
  if (!place) throw Refusal{"That lord has no castle in the new world."};
  if (place->castle.is_ally) throw Refusal{"There is no need to reconnoitre an ally."};
  account.Spend({.gold = kReconGold});
  MsgWorldmapReconResponse reply;
  reply.lord_info.target_lord = NewWorldLordSheet(*place, true);
  reply.lord_info.recon_cost.type_cost = "GOLD";
  reply.lord_info.recon_cost.need_count = kReconGold;
  reply.lord = account.lord;
  return reply;
}

const Service kNewWorldLords{Recon};

}  // namespace

MsgLord NewWorldLordSheet(const NewWorldLordPlace& place, bool reconnoitred) {
  const MsgWorldMapObject& castle = place.castle;
  const MsgLegionMember& books = place.lord;
  const int level = books.level;
  MsgLord lord;
  lord.id = castle.place_id;
  lord.name = books.name;
  lord.level = level;
  lord.fame = 120 * level;
  lord.fame_max = 200 * level;
  lord.legion_id = books.legion_id;
  lord.family_name = books.family_name;
  lord.medal_raid = books.medal_raid;
  lord.medal_pvp = books.medal_pvp;
  lord.medal_remains = books.medal_remains;
  lord.rank = books.rank;
  lord.rank_delta = books.rank_delta;
  lord.is_set.rank_delta = true;
  lord.might = 4000 * level;
  lord.card_id = books.head_hero.card_id;
  // The stores are left unset for an unscouted lord. At level 10 he shows might 40000 either way,
  // but gold 25000 and supplies 250 of 400 only below this line.
  if (!reconnoitred) return lord;
  lord.gold = 2500 * level;
  lord.food = 1800 * level;
  lord.supply_max = 40 * level;
  lord.supply_remains = 25 * level;
  lord.peace_expires_in = place.at_peace ? kTruceSeconds : 0;
  lord.is_set.peace_expires_in = true;
  return lord;
}

}  // namespace standins
