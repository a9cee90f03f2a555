// The resource version check.

#include "messages/PackageMessages.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

// The placeholder pack is so small that the light package is the whole of it.
MsgPackageIndex2Response Index(Backend& backend, const MsgPackageIndex2Request& request) {
  MsgPackageIndex2Response reply;
  reply.client_version = backend.client_version;
  reply.resource_version = backend.resource_version;
  if (request.resource_version < backend.resource_version) {
    reply.resource_urls = backend.archive_urls;
  }
  return reply;
}

const Service kPackage{Index};

}  // namespace
}  // namespace standins
