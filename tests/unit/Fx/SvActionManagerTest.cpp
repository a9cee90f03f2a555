/*
 * Drives the action manager by hand, one frame at a time, and checks where nodes end up, how often
 * completion is reported and whether the queue empties. `Then` puts a step behind those already
 * queued and `Now` starts one beside them. The snapshot and number-rolling helpers are checked
 * here as well, without the manager.
 */
#include <gmock/gmock.h>

#include "Fx/BattleCardActions.h"
#include "Fx/SvActionManager.h"
#include "Fx/SvCustomRenderTexture.h"
#include "Fx/SvInterpolationNumCreater.h"
#include "support/EngineTest.h"

namespace {

using engine::Node;
using engine::Vec2;

class SvActionManagerTest : public support::EngineTest {
 protected:
  void Play(float seconds) {
    for (float time = 0; time < seconds; time += kFrame) {
      Step();
      // The pointer is tested on each turn because a completion callback may destroy the manager
      // in the middle of this loop.
      if (actions_) actions_->Update(kFrame);
    }
  }

  std::unique_ptr<SvActionManager> actions_ = std::make_unique<SvActionManager>();
  int completions_ = 0;
};

TEST_F(SvActionManagerTest, QueuedStepsRunInTurnAndCompleteOnce) {
  Node* node = Add<Node>();
  actions_->Then<Action_Delay_Timer>(node, 0.5f);
  actions_->Then<AppearCard_Move_Target>(node, Vec2(100, 50));
  actions_->Now<Action_Scale>(node, 0.1f, 2);
  actions_->SetOnComplete([&] { ++completions_; });
  // The delay and the scaling have started, while the move still waits behind the delay: two of
  // the three.
  EXPECT_EQ(actions_->GetStartedCount(), 2);

  Play(0.4f);
  EXPECT_EQ(node->GetScale(), 2);
  EXPECT_EQ(node->GetPosition(), Vec2());
  EXPECT_EQ(completions_, 0);
  Play(1);
  EXPECT_EQ(node->GetPosition(), Vec2(100, 50));
  EXPECT_EQ(completions_, 1);
}

TEST_F(SvActionManagerTest, ACallbackThatQueuesMoreIsCalledAgainAndMayDestroyTheManager) {
  Node* node = Add<Node>();
  actions_->Now<Action_Delay_Timer>(node, 0.1f);
  actions_->SetOnComplete([&] {
    // Work queued from inside the callback earns a second completion, and that second call
    // destroys the manager that is calling it.
    if (++completions_ == 1) return actions_->Now<Action_Delay_Timer>(node, 0.1f);
    actions_.reset();
  });
  Play(1);
  EXPECT_EQ(completions_, 2);
}

TEST_F(SvActionManagerTest, NeitherALostTargetNorALostManagerLeavesAnythingHanging) {
  Node* node = Add<Node>();
  actions_->Now<Action_BattleCard_DefaultAttack>(nullptr);
  actions_->Now<Action_BattleCard_ReadyToAction>(node, true);  // Not a card.
  EXPECT_TRUE(actions_->IsEmpty());

  actions_->Now<Action_Delay_Timer>(node, 60);
  node->RemoveFromParent();
  // A 60 s delay cannot run out in 0.1 s, so the queue empties here because the target has gone.
  Play(0.1f);
  EXPECT_TRUE(actions_->IsEmpty());

  node = Add<Node>();
  actions_->Now<Action_FadeInOut>(node, false, 0.2f);
  // The fade is cut off from its manager before its first step, yet the node must still end fully
  // transparent.
  actions_.reset();
  Play(0.3f);
  EXPECT_EQ(node->GetOpacity(), 0);
}

struct Card : engine::Sprite, BattleCardActor {
  Card() { SetTextureRect({0, 0, 100, 140}); }
  bool IsFriendly() const override { return false; }
  CardPose GetHomePose() const override { return {.position = {80, 900}, .scale = 0.5f}; }
};

TEST_F(SvActionManagerTest, ACardStepsOutStrikesAndGoesHome) {
  Card* card = Add<Card>();
  actions_->Then<Action_BattleCard_ReadyToAction>(card, true);
  Play(0.3f);
  EXPECT_NEAR(card->GetPosition().y, 1280 * 2.2 / 3, 0.01);
  // One and a half times the home scale of 0.5.
  EXPECT_NEAR(card->GetScale(), 0.75, 0.001);

  actions_->Then<Action_BattleCard_DefaultAttack>(card);
  actions_->Then<Action_BattleCard_ReadyToAction>(card, false);
  // The attack starts as soon as it is queued on an empty manager, so its child is on the card
  // before any frame has run.
  EXPECT_EQ(card->GetChildren().size(), 1u);
  Play(0.6f);
  EXPECT_TRUE(card->GetChildren().empty());
  EXPECT_NEAR(card->GetPosition().x, 80, 0.01);
  EXPECT_TRUE(actions_->IsEmpty());
}

TEST_F(SvActionManagerTest, ASnapshotHoldsTheWholeNodeUnscaledAndLeavesItAsItWas) {
  const auto box = engine::Sprite::Box({100, 60}, {255, 0, 0});
  box->SetPosition(300, 700);
  box->SetScale(2);
  Add<SvCustomRenderTexture>()->GenTexture(box);
  EXPECT_EQ(PixelAt({3, 3}), engine::Color(255, 0, 0));
  EXPECT_EQ(PixelAt({97, 57}), engine::Color(255, 0, 0));
  // At its scale of 2 the box would be 200 wide and cover this point; unscaled it ends at 100.
  EXPECT_EQ(PixelAt({104, 57}), engine::kBlack);
  EXPECT_EQ(box->GetPosition(), Vec2(300, 700));
  EXPECT_EQ(box->GetScale(), 2);
}

TEST(SvInterpolationNumCreaterTest, AChainRollsThroughItsStagesAFrameBehind) {
  SvInterpolationNumCreaterSet chain;
  chain.Add(0, 100, 1);
  chain.Add(100, 500, 1);
  // The share counts over the whole chain: 0.75 of 2 s is 1.5 s, halfway through the second stage
  // from 100 to 500.
  EXPECT_EQ(chain.GetNum(0.75f), 300);
  chain.Add(500, 7, 0);

  std::vector<float> shown;
  for (int frame = 0; frame < 20 && !chain.IsArrival(); ++frame) {
    chain.Update(0.25f);
    shown.push_back(chain.GetNum());
  }
  // A stage's first update still shows its start and its fourth already shows its end, so 75 and
  // 400 are skipped. The stage without length gives 7 in a single update.
  EXPECT_THAT(shown, testing::ElementsAre(0, 25, 50, 100, 100, 200, 300, 500, 7));
}

TEST_F(SvActionManagerTest, AShakeEndsWhereItBeganAndADamageTextFliesOffAndFades) {
  Node* shaken = Add<Node>();
  Node* text = Add<Node>();
  Node* digit = text->AddChild(engine::MakeRef<engine::Sprite>());
  actions_->Now<Action_Shake_LeftToRight>(shaken, 10);
  actions_->Now<Action_ShowUp_BattleCard_HpText>(text);
  Play(0.04f);
  EXPECT_GT(shaken->GetPosition().Length(), 1);

  Play(0.95f);
  EXPECT_NEAR(shaken->GetPosition().Length(), 0, 0.001);
  EXPECT_NEAR((text->GetPosition() - Vec2(50, 130)).Length(), 0, 0.01);
  // The child is read instead of the text node, so the fade has to reach what hangs below it.
  EXPECT_NEAR(digit->GetOpacity(), 128, 12);
  Play(0.3f);
  EXPECT_TRUE(actions_->IsEmpty());
}

}  // namespace
