#include "Common/Models/GameController.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Hero/HeroView.h"
#include "messages/HeroMessages.h"
#include "messages/LandMessages.h"
#include "messages/LegionMessages.h"
#include "standins/server/Account.h"
#include "support/Stage.h"

namespace {

using standins::Account;
using standins::Fault;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kZ = 6;
constexpr int kWarehouse = 4;

class HeroViewTest : public support::Stage {
 protected:
  using Stage::Stage;

  void SetUp() override {
    Stage::SetUp();
    SignIn();
  }

  // The picker stays alive after it has finished, so that it can be asked.
  HeroView& Show(std::shared_ptr<HeroView> picker) {
    finished_ = exited_ = false;
    picker_ = picker.get();
    Poll([this, picker] {
      if (picker_ != picker.get()) return true;
      if (!finished_) finished_ = picker->ProcLogic(&exited_);
      return false;
    });
    player.Settle();
    return *picker;
  }

  HeroView& Show(E_HEROVIEW_TYPE mode, int context = hero_context::kGeneric,
                 std::string task_kind = {}, std::vector<std::string> grades = {}) {
    return Show(std::make_shared<HeroView>(&scene(), context, mode, kZ, task_kind, grades));
  }

  void SortBy(std::string_view current, std::string_view row) {
    player.Tap(current);
    player.Tap(row);
    player.Tap("OK");
  }

  // The names on the cards in view, from the top.
  std::vector<std::string> Cards() {
    std::map<float, std::string> by_height;
    for (const support::Seen& seen : support::Look()) {
      const bool is_name = std::ranges::count(Game().heroes(), seen.text, &HeroModel::name) > 0;
      if (is_name && seen.source.empty()) by_height[seen.bounds.Center().y] = seen.text;
    }
    std::vector<std::string> names;
    for (const auto& [y, name] : by_height) names.push_back(name);
    return names;
  }

  static HeroModel& Named(std::string_view name) {
    return *std::ranges::find(Game().heroes(), name, &HeroModel::name);
  }

  HeroView* picker_ = nullptr;
  bool finished_ = false;
  bool exited_ = false;
};

TEST_F(HeroViewTest, RecommendsTheCleverestBuilderAndTakesAnotherChoice) {
  HeroView& picker = Show(HEROVIEW_SELECT, kWarehouse, "DEVELOP");
  EXPECT_EQ(server.Last<MsgHeroIndexRequest>().type_task, "DEVELOP");
  EXPECT_EQ(Cards().front(), "Brenna");
  EXPECT_TRUE(player.Sees("Recommended"));
  EXPECT_TRUE(player.Sees("Building\n16.0%"));
  EXPECT_TRUE(player.Sees("Lv.43 Brenna"));
  player.Screenshot("hero-picker");

  player.TapAt({360, 20});  // Outside, while the bar is in.
  ASSERT_FALSE(finished_);
  player.TapHeroCard("Brenna");
  EXPECT_FALSE(player.Sees("Select"));
  EXPECT_FALSE(player.Sees("Chosen"));

  player.PickHero("Xander");
  ASSERT_TRUE(finished_ && picker.TouchedSelBtn());
  EXPECT_EQ(*picker.GetSelectHero(), Named("Xander").id);
  EXPECT_THAT(Game().handover.selected_hero_ids, ElementsAre(Named("Xander").id));

  HeroView& again = Show(HEROVIEW_SELECT, kWarehouse, "DEVELOP");
  EXPECT_THAT(Game().handover.selected_hero_ids, IsEmpty());
  player.PickHero("Brenna");
  EXPECT_EQ(*again.GetSelectHero(), Named("Brenna").id);
}

}  // namespace
