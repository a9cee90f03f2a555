#include <gtest/gtest.h>

#include "engine/text/TextEngine.h"

namespace engine {
namespace {

// Each test has a process of its own, so the libraries are still being loaded when the text asks.
TEST(TextEngineTest, TheFirstTextTakesTheLibrariesThatAnotherThreadIsLoading) {
  TextEngine engine;
  engine.LoadLibrariesAhead();
  const Size size = engine.Measure("Sarvoth", {.size = 20});
  EXPECT_GT(size.width, 20);
  EXPECT_GT(size.height, 10);
  engine.LoadLibrariesAhead();  // Again, as a second run of the game in the same process does.
}

}  // namespace
}  // namespace engine
