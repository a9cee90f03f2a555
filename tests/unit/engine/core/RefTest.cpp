/*
 * Checks when counted objects die, what weak handles report meanwhile, and how the autorelease
 * pool empties.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Ref.h"

namespace engine {
namespace {

// Takes and drops a reference to itself while being built and while dying; neither may destroy it,
// or destroy it again.
struct Mortal : Ref {
  Mortal() { const RefPtr<Mortal> passing = this; }
  ~Mortal() override {
    const RefPtr<Mortal> passing = this;
    if (on_death) on_death();
  }
  std::function<void()> on_death;
};

TEST(RefTest, DiesOnceWithItsLastOwnerAndWeakHandlesKnowFirst) {
  auto first = MakeRef<Mortal>();
  const WeakPtr<Mortal> weak = first;
  int deaths = 0;
  first->on_death = [&] {
    ++deaths;
    EXPECT_FALSE(weak.Lock());
  };

  RefPtr<Ref> second = first;
  first.reset();
  EXPECT_TRUE(weak);
  second = nullptr;
  EXPECT_EQ(deaths, 1);
}

TEST(RefTest, ThePoolAlsoReleasesWhatDestructorsPutIntoIt) {
  WeakPtr<Mortal> heir;
  const WeakPtr<Mortal> pooled = Create<Mortal>();
  const RefPtr<Mortal> kept = Create<Mortal>();
  // The heir enters the pool while the pool is draining, and the same drain must release it.
  pooled->on_death = [&] { heir = Create<Mortal>(); };

  DrainAutoreleasePool();
  EXPECT_FALSE(pooled);
  EXPECT_FALSE(heir);
  EXPECT_EQ(kept->GetRefCount(), 1);
}

}  // namespace
}  // namespace engine
