// The world map's list of areas.

#include "messages/LandMessages.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

MsgLandIndexResponse Index(Account& account) {
  MsgLandIndexResponse reply;
  reply.lord = account.lord;
  reply.is_dungeon_locked = true;
  return reply;
}

const Service kWorldMap{Index};

}  // namespace
}  // namespace standins
