/*
 * Runs the quest window against a scripted server: the tests alter or refuse its replies, tap
 * through the tabs and claim rewards. A claim goes from the Claim button to the quest.complete
 * call, then to the reward, shown in the window or in a scene of its own, and from there back to
 * the list. The list is asked for again when the day's countdown has run out, so some tests move
 * the clock and count the quest.list calls. A reply has to be set up before the call it answers.
 */
#include <algorithm>
#include <string_view>
#include <vector>

#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Navigation/SceneTags.h"
#include "Trigger/AchieveView.h"
#include "engine/scene/Sprite.h"
#include "messages/QuestMessages.h"
#include "support/Sight.h"
#include "support/StoryStage.h"

namespace {

using standins::Fault;

// Looks at the direct children only. A sprite is matched through the pack parts it draws, and any
// one of them is enough.
bool DrawsFrame(const engine::Node& node, std::string_view source) {
  return std::ranges::any_of(node.GetChildren(), [&](const auto& part) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(part.get());
    return sprite &&
           std::ranges::any_of(support::PackPartsOf(*sprite),
                               [&](const support::Seen& seen) { return seen.source == source; });
  });
}

// The z orders of the first countdown's pictures in its own layer: its background, then its fill.
std::vector<int> CountdownZ(const engine::Node& node) {
  const auto& children = node.GetChildren();
  // The countdown's layer is recognised by a child that itself holds the background frame; from
  // that layer just the sprite children count, in child order. Otherwise the search goes down
  // depth first and stops at the first subtree that yields something.
  if (std::ranges::any_of(
          children, [](const auto& child) { return DrawsFrame(*child, "Window_Common:55:1"); })) {
    std::vector<int> z;
    for (const auto& child : children) {
      if (dynamic_cast<const engine::Sprite*>(child.get())) z.push_back(child->GetZOrder());
    }
    return z;
  }
  for (const auto& child : children) {
    if (auto z = CountdownZ(*child); !z.empty()) return z;
  }
  return {};
}

class AchieveViewTest : public support::StoryStage {
 protected:
  void OpenQuests() { Open<AchieveView>(&scene(), 10); }

  void ClaimUntilAnotherScene() {
    player.WaitFor("Claim");
    const auto claim = player.Find("Claim")->bounds.Center();
    player.TouchDown(claim);
    player.TouchUp(claim);
    // Here IsRunningScene turning false marks the arrival of the prize's scene; the equipment test
    // waits for it to turn true again on the way back.
    player.WaitUntil("the prize's scene", [] { return !Scenes().IsRunningScene(); });
  }
};

TEST_F(AchieveViewTest, ListsCompletedQuestsFirstAndAClaimMovesTheStoryOn) {
  // A adds the quest FIRST and leaves tag a; B needs that tag and the end of FIRST, so B ends only
  // after a successful claim.
  Begin({.triggers = "A,,,,Add,,,a\nB,a,Claimed,,,,,b",
         .conditions = "Claimed,CheckEndQuest,FIRST",
         .actions = "Add,AddQuest,FIRST"});
  Pass();
  OpenQuests();
  EXPECT_LT(player.Find("Master Builder")->bounds.Center().y,
            player.Find("Conqueror")->bounds.Center().y);
  player.Screenshot("quests-achievements");
  player.Tap("Daily");
  EXPECT_TRUE(player.Sees("Foreman Lv.2"));
  // The day's countdown stands over the list, its fill over its background.
  EXPECT_EQ(CountdownZ(scene()), (std::vector{12, 13}));
  player.Screenshot("quests-daily");
  player.Tap("Limited");
  EXPECT_TRUE(player.Sees("Harvest Festival"));
  EXPECT_EQ(CountdownZ(scene()), (std::vector{10, 11}));
  player.Screenshot("quests-limited");
  player.Tap("Achievements");

  server.Break("quest.complete", Fault::Refuse("Not now."));
  player.TapBeside("Claim", "First Steps");
  player.Tap("Not now.");
  EXPECT_FALSE(HasEnded("B"));

  const int runes = Game().lord().rune;
  player.TapBeside("Claim", "First Steps");
  EXPECT_EQ(server.Last<MsgQuestCompleteRequest>().quest_id, "FIRST");
  EXPECT_EQ(Game().lord().rune, runes + 20);
  player.Screenshot("quests-reward");
  player.WaitUntilGone("First Steps");
  EXPECT_TRUE(HasEnded("B"));

  player.Tap("Close");
  EXPECT_EQ(open_windows(), 0);
  EXPECT_TRUE(objects().IsDirty(TriggerOBJId::QUEST_WIN_CLOSE_PROCESS));
}

TEST_F(AchieveViewTest, ANewDayWaitsUntilTheRewardHasBeenShown) {
  server.Edit([](standins::Account& account) { account.lord.alert.has_completed_quest = false; });
  server.EditReply<MsgQuestListResponse>([](auto& reply) {
    // The list lasts 100 seconds. The clock moves 60 with another tab in view and 60 more after
    // the claim, 120 in all, so the list has expired while the reward is on screen, yet no second
    // call goes out until it has been shown.
    reply.daily_fixed_expires_in = 100;
    reply.daily_fixed_quests.front().icon_id = "../Item/GOLD_POUCH";
    reply.events.clear();
  });
  SignIn();
  OpenQuests();
  EXPECT_TRUE(player.Sees("Morning Audience"));  // The tab with something to claim.
  // An icon id that climbs out of its folder shows the placeholder picture, and a reply without
  // events gives no Limited tab.
  EXPECT_TRUE(player.Sees("Common/NotFound.png"));
  EXPECT_FALSE(player.Sees("Limited"));

  // Looking at another tab does not wind the countdown back.
  player.Tap("Achievements");
  clock.Advance(60s);
  player.Tap("Daily");
  player.Tap("Claim");
  clock.Advance(60s);
  EXPECT_EQ(server.Count("quest.list"), 1);
  player.WaitUntil("the new list", [&] { return server.Count("quest.list") == 2; });
}

// The list of a new day refused: the window zooms out as its exit would have it, rather than
// vanishing in one frame.
TEST_F(AchieveViewTest, ARefusedListOfANewDayPlaysTheClosing) {
  server.EditReply<MsgQuestListResponse>([](auto& reply) { reply.daily_fixed_expires_in = 30; });
  SignIn();
  const auto& window = OpenAndKeep<AchieveView>(&scene(), 10);
  player.Tap("Daily");
  server.Break("quest.list", Fault::Refuse("Closed."));
  clock.Advance(1s);  // It plays its frames out at once; the rest of the day goes frame by frame.
  bool zoomed_out = false;
  player.WaitUntil(
      "the closing",
      [&] {
        const float scale = window.content()->GetScale();
        // Latched, since the scale lies between 0 and 1 in passing frames only; the window must
        // still count as open in such a frame.
        zoomed_out |= open_windows() == 1 && scale > 0 && scale < 1;
        return open_windows() == 0;
      },
      3000);
  EXPECT_TRUE(zoomed_out);
  EXPECT_EQ(server.Count("quest.list"), 2);
}

TEST_F(AchieveViewTest, AWonHeroIsShownInItsOwnSceneAndThenTheListGoesOn) {
  const MsgHero hero = server.account().heroes.front();
  server.EditReply<MsgQuestCompleteResponse>(
      [&](auto& reply) { reply.pick_results.emplace_back().picked_hero = hero; });
  SignIn();
  OpenQuests();
  ClaimUntilAnotherScene();
  EXPECT_EQ(TriggerScene()->GetTag(), scene_tags::kHeroCard.scene);

  Scenes().SceneBack();
  player.WaitFor("Conqueror");
  player.Settle();
  EXPECT_FALSE(player.Sees("Master Builder"));
  player.Tap("Close");
  EXPECT_EQ(open_windows(), 0);
}

TEST_F(AchieveViewTest, WonEquipmentIsShownInItsOwnSceneAndThenTheListGoesOn) {
  server.EditReply<MsgQuestCompleteResponse>(
      [](auto& reply) { reply.equips.emplace_back().name = "Spoils"; });
  SignIn();
  OpenQuests();
  ClaimUntilAnotherScene();
  EXPECT_EQ(TriggerScene()->GetTag(), scene_tags::kPickResult.scene);
  player.WaitFor("Spoils");
  player.TapAt({360, 200});

  player.WaitUntil("the way back", [] { return Scenes().IsRunningScene(); });
  player.WaitUntilGone("Master Builder");
  player.Tap("Close");
  EXPECT_EQ(open_windows(), 0);
}

TEST_F(AchieveViewTest, SaysWhenTheDayHasNoQuestsAndClosesWhenTheListIsRefused) {
  SignIn();
  server.Reply(MsgQuestListResponse());
  OpenQuests();
  player.Tap("Daily");
  EXPECT_TRUE(player.Sees("No quests are left today."));
  // An empty list is a valid answer and is not asked for again.
  EXPECT_EQ(server.Count("quest.list"), 1);
  player.PressBack();

  server.Break("quest.list", Fault::Refuse("Closed."));
  OpenQuests();
  // When the very first list is refused, no window is left open by the time OpenQuests returns.
  EXPECT_EQ(open_windows(), 0);
}

}  // namespace
