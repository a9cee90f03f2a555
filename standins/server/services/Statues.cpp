// The statues of the season map: each honours a legion of the last season by its place, and bears
// the inscription that the legion's leader wrote.

#include <map>
#include <utility>

#include "messages/WorldmapMessages.h"
#include "standins/server/Service.h"
#include "standins/server/services/Battlefield.h"
#include "standins/server/services/NewWorld.h"

namespace standins {
namespace {

constexpr int kLongestMemo = 129;  // Characters.

struct StatueInscriptions {
  std::map<std::pair<int, int>, std::string> memos{{{66, 56}, "Hold fast, and the north is ours."},
                                                   {{56, 66}, "The crows remember every insult."}};
};

// The statue of the first place is the player's legion's; the others, its rival's.
struct Statue {
  MsgWorldMapObject object;
  const MsgLegion* legion;
  int season_point;
};

Statue StatueAt(Account& account, int x, int y) {
  const MsgWorldMapObject object = NewWorldObjectAt(account, x, y);
  if (object.type_object != "STATUE") throw Refusal{"There is no statue there."};
  const Battlefield& field = account.State<Battlefield>();
  const bool first = object.building_level == 1;
  return {object, first ? &field.own : &field.enemy, first ? 1'284'500 : 986'250};
}

std::string& MemoOf(Account& account, const MsgWorldMapObject& statue) {
  return account.State<StatueInscriptions>().memos[{statue.x, statue.y}];
}

int CharactersIn(std::string_view text) {
  int count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

template <typename Reply>
Reply Inscription(Account& account, const Statue& statue) {
  Reply reply;
  reply.legion = *statue.legion;
  reply.season_point = statue.season_point;
  reply.memo = MemoOf(account, statue.object);
  return reply;
}

MsgWorldmapStatueinfoResponse StatueInfo(Account& account,
                                         const MsgWorldmapStatueinfoRequest& request) {
  return Inscription<MsgWorldmapStatueinfoResponse>(account,
                                                    StatueAt(account, request.x, request.y));
}

// Only the leader of the statue's legion may write on it.
MsgWorldmapStatuewriteResponse StatueWrite(Account& account,
                                           const MsgWorldmapStatuewriteRequest& request) {
  const Statue statue = StatueAt(account, request.x, request.y);
  if (account.lord.legion_id != statue.legion->id || !account.lord.is_leader) {
    throw Refusal{"Only the leader of its legion may write on this statue."};
  }
  if (CharactersIn(request.memo) > kLongestMemo) throw Refusal{"The inscription is too long."};
  MemoOf(account, statue.object) = request.memo;
  return Inscription<MsgWorldmapStatuewriteResponse>(account, statue);
}

const Service kStatues{StatueInfo, StatueWrite};

}  // namespace
}  // namespace standins
