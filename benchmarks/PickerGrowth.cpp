// The main thread's time to open the hero picker with 2,000 heroes, against that with 200: the
// request, decoding and storing the reply, sorting, and building and drawing the first cards.
#include "Common/Models/GameController.h"
#include "Hero/HeroView.h"
#include "Measure.h"
#include "support/Stage.h"

namespace benchmarks {
namespace {

constexpr double kLimit = 10;
constexpr int kRounds = 15;
constexpr int kZ = 6;

class PickerGrowth : public support::Stage {
 protected:
  double TimeOpening(int heroes) {
    server.Edit([&](standins::Account& account) {
      account.heroes = standins::MakeDemoAccount({.heroes = heroes}, clock.Now()).heroes;
    });
    SignIn();

    std::unique_ptr<HeroView> picker;
    const double milliseconds = ThreadMilliseconds([&] {
      picker = std::make_unique<HeroView>(&scene(), hero_context::kGeneric, HEROVIEW_INFO, kZ);
      player.WaitUntil("the heroes", [this] { return !phone.IsBusy(); });
      engine::Director::Get().Draw();
    });
    EXPECT_EQ(std::ssize(Game().heroes()), heroes);
    player.Settle();
    EXPECT_TRUE(std::ranges::any_of(support::Look(), [](const support::Seen& seen) {
      return std::ranges::count(Game().heroes(), seen.text, &HeroModel::name) > 0;
    }));
    return milliseconds;
  }
};

TEST_F(PickerGrowth, picker_growth) {
  const Side many = [this] { return TimeOpening(2000); };
  const Side few = [this] { return TimeOpening(200); };
  Report(Compare("2,000 heroes and 200", kRounds, many, few), kLimit);
}

}  // namespace
}  // namespace benchmarks
