#include "engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

// The count of an object being destroyed: high enough that references taken and dropped by its
// destructors cannot destroy it again.
constexpr int kDying = 1 << 30;

std::vector<RefPtr<const Ref>> autorelease_pool;

}  // namespace

void Ref::Destroy() const {
  count_ = kDying;
  lifetime_.reset();
  delete this;
}

std::weak_ptr<const bool> Ref::WatchLifetime() const {
  if (!lifetime_ && count_ < kDying) lifetime_ = std::make_shared<const bool>();
  return lifetime_;
}

void KeepUntilFrameEnd(RefPtr<const Ref> object) {
  if (object) autorelease_pool.push_back(std::move(object));
}

void DrainAutoreleasePool() {
  // Destructors may put more objects into the pool.
  while (!autorelease_pool.empty()) std::exchange(autorelease_pool, {}).clear();
}

}  // namespace engine
