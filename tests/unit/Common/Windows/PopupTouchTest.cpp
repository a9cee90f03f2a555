// Whatever kind a popup is, the touch that closes it, and a touch that lands while it goes and is
// still down once it has gone, act on nothing beneath it until every finger has lifted. A layer
// that stays over another, such as a march's bar over the map, keeps the taps that it takes.

#include <functional>
#include <memory>
#include <string>

#include "City/CityResultWindow.h"
#include "Common/Models/GameController.h"
#include "Common/Widgets/CommonBtnText.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/CustomPopupWin.h"
#include "Common/Windows/ListWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Common/Windows/SvInfoWinYESNO.h"
#include "NewWorld/WorkWaitingBar.h"
#include "World/DungeonBonusWindow.h"
#include "animation/AniFileData.h"
#include "menu/AttendanceRewardWindow.h"
#include "messages/Constants.h"
#include "standins/server/Catalogue.h"
#include "support/Stage.h"

namespace {

using standins::MakeReward;

// Once a frame, non-zero once the popup has gone; for a layer that stays, on the frame in which it
// took a tap. A popup of the engine's has nothing to poll.
using PolledPopup = std::function<int()>;

template <class Popup>
PolledPopup Polled(std::shared_ptr<Popup> popup) {
  return [popup = std::move(popup)] { return popup->ProcLogic(); };
}

template <class Popup>
PolledPopup Polled(std::unique_ptr<Popup> popup) {
  return Polled(std::shared_ptr<Popup>(std::move(popup)));
}

PolledPopup EnginePopup() { return nullptr; }

// The waiting bar of a march at the screen's top, over the map: a tap on its magnifier opens the
// march's details, and must not also tap the castle under it.
PolledPopup MarchBar() {
  MsgWorldMapActor march;
  march.action_id = "BATTLE";
  march.task_id = "march-1";
  march.dest.type_object = "LORD";
  march.dest.name = "Morcant";
  engine::Node* screen = Game().views.scene_layer;
  auto art = AniFileData::AniLoad("Common/world_Battlefield");
  auto bar = std::make_shared<WorkWaitingBar>(screen, screen, art.get(), march);
  bar->Set({.total_seconds = 600, .remaining_seconds = 300, .has_bar = true, .ally = true});
  return [bar, art] { return bar->ProcLogic() == 1 ? 1 : 0; };
}

struct PopupKind {
  const char* name;
  std::function<PolledPopup()> open;
  const char* closed_by = nullptr;  // What its closing touch taps; else the middle of the screen.
  // A layer that stays, over what is polled after it in every frame; its touch is a tap on it.
  bool stays = false;
};

MsgRewardGain Elixirs() {
  MsgRewardGain gain;
  gain.type_reward = "ITEM";
  gain.amount = 100;
  gain.reward_id = "POW_ELIXIR";
  gain.reward_name = "Elixir of Might";
  return gain;
}

const PopupKind kKinds[] = {
    {"notice", [] { return Polled(CreateSysytemWindow("Notice", "The gate is shut.")); }, "OK"},
    {"question", [] { return Polled(CreateSelectWindow("Retreat", "Leave the field?")); },
     "Cancel"},
    {"reward",
     [] {
       return Polled(
           std::make_shared<BonusWindow>(MakeReward("GOLD", 5000), BonusWindow::Added::Show));
     }},
    {"received", [] { return Polled(std::make_shared<BonusWindow>(std::vector{Elixirs()})); }},
    {"+1000",
     [] {
       return Polled(std::make_shared<BonusWindow>(RewardLook{.kind = "GOLD", .count = 1000},
                                                   BonusWindow::Sparkle::No));
     }},
    {"a text alone", [] { return Polled(std::make_shared<BonusWindow>("Your fame has grown")); }},
    {"task finished",
     [] {
       auto result = std::make_shared<CityResultWindow>(CityWindowKind::BattleResearch);
       result->SetText("Warfare has reached Lv.3");
       return Polled(std::move(result));
     }},
    {"attendance reward",
     [] {
       return Polled(std::make_shared<AttendanceRewardWindow>(
           Game().views.scene_layer, MakeReward("RUNE", 50), "Received", 60));
     }},
    {"list", [] { return Polled(std::make_shared<ListWindow>(3, "Sort by", 0)); }, "Close"},
    {"toast",
     [] {
       CreateWarningMsgWindow("Not enough gold.");
       return EnginePopup();
     }},
    {"engine notice",
     [] {
       CustomPopupWin::AutoCreateCustomPopupWinSingle("The connection was lost.");
       return EnginePopup();
     },
     "OK"},
    {.name = "a march's bar", .open = MarchBar, .closed_by = "March details", .stays = true},
};

class PopupTouchTest : public support::Stage {
 protected:
  static constexpr engine::Vec2 kBeneath{360, 560};

  // The owner polls its popup while there is one, and the button beneath from the frame in which
  // the popup has gone; beside an engine's popup, or after a layer that stays, all the time. What
  // lies beneath takes taps over the whole screen, as a map does.
  void SetUp() override {
    Stage::SetUp();
    beneath_ = std::make_unique<CommonBtnText>(&scene(), Rect(0, 0, kScreenWidth, ScreenHeight()));
    EveryFrame([this] {
      if (stays_) {
        taken += popup_();
        clicks += beneath_->Clicked();
        return;
      }
      if (popup_ && popup_()) popup_ = nullptr;
      if (!popup_) clicks += beneath_->Clicked();
    });
  }
  void TearDown() override {
    Drop();
    Stage::TearDown();
  }

  void Show(const PopupKind& kind) {
    stays_ = kind.stays;
    popup_ = kind.open();
    player.Settle();
  }

  void Drop() {
    popup_ = nullptr;
    stays_ = false;
  }

  int clicks = 0;
  int taken = 0;  // By a layer that stays.

 private:
  std::unique_ptr<CommonBtnText> beneath_;
  PolledPopup popup_;
  bool stays_ = false;
};

TEST_F(PopupTouchTest, NoTouchOfAPopupReachesTheButtonBeneathIt) {
  for (const PopupKind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    if (kind.stays) {
      Show(kind);
      player.Screenshot(std::string("popup-touch-") + kind.name);
      clicks = taken = 0;
      player.Tap(kind.closed_by);
      player.Settle();
      EXPECT_EQ(taken, 1);
      EXPECT_EQ(clicks, 0);
      // Beside it, the tap is the map's.
      player.TapAt(kBeneath);
      EXPECT_EQ(clicks, 1);
      Drop();
      continue;
    }
    for (const bool second_touch : {false, true}) {
      SCOPED_TRACE(second_touch ? "and another while it goes" : "its closing touch");
      clicks = 0;
      Show(kind);
      player.Screenshot(std::string("popup-touch-") + kind.name);
      const engine::Vec2 close =
          kind.closed_by ? player.Find(kind.closed_by)->bounds.Center() : kBeneath;
      if (second_touch) {
        player.TouchDown(close);
        player.TouchUp(close);
        player.WaitFrames(2);
        player.TouchDown(kBeneath);
      } else {
        player.TouchDown(close);
      }
      player.Wait(std::chrono::seconds(1));  // Past the end of a popup that closes at a press.
      player.TouchUp(second_touch ? kBeneath : close);
      player.Settle();
      EXPECT_EQ(Game().GetIsOpenCnt(), 0);
      EXPECT_EQ(clicks, 0);
      // The popup has gone for good, and the next touch is a tap again.
      player.TapAt(kBeneath);
      EXPECT_EQ(clicks, 1);
    }
  }
}

// A popup that a touch lands on while it opens, and what a tap of its own chooses there: the chests
// of a dungeon's cleared floor come as its banner closes by itself, under the tap meant for that.
struct OpeningPopup {
  const char* name;
  std::function<PolledPopup()> open;
  std::function<engine::Vec2()> chooser;  // Where a tap of its own chooses.
  std::function<bool()> chosen;
};

class PopupOpeningTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    cave_.dungeon_id = "CAVE";
    cave_.status_dungeon = g_api_constants.DUNGEON_STATUS_REWARD;
    EveryFrame([this] {
      if (popup_ && popup_()) popup_ = nullptr;
    });
  }
  void TearDown() override {
    popup_ = nullptr;
    Stage::TearDown();
  }

  // Where the question's OK stands, from one that nobody touches.
  engine::Vec2 QuestionsOk() {
    popup_ = Question();
    player.Settle();
    const engine::Vec2 ok = player.Find("OK")->bounds.Center();
    player.PressBack();
    player.WaitUntilGone("Leave the field?");
    answered_ = false;
    return ok;
  }
  PolledPopup Question() {
    std::shared_ptr<SelectWindow> question = CreateSelectWindow("Retreat", "Leave the field?");
    return [this, question] {
      const int done = question->ProcLogic();
      if (done) answered_ = question->confirmed();
      return done;
    };
  }

  MsgDungeon cave_;
  engine::RefPtr<AniFileData> chests_ = AniFileData::AniLoad("Common/dungeon");
  bool answered_ = false;
  PolledPopup popup_;
};

TEST_F(PopupOpeningTest, ATouchThatWentDownWhileAPopupOpenedChoosesNothingInIt) {
  const OpeningPopup kinds[] = {
      {"the dungeon's chests",
       [this] { return Polled(std::make_shared<DungeonBonusWindow>(chests_.get(), cave_)); },
       [] { return engine::Vec2(kScreenCenterX, static_cast<float>(ScreenHeight()) / 2); },
       [this] { return server.Count("land.dungeonchoice") > 0; }},
      {"a question", [this] { return Question(); }, [this] { return QuestionsOk(); },
       [this] { return answered_; }},
  };
  for (const OpeningPopup& kind : kinds) {
    SCOPED_TRACE(kind.name);
    const engine::Vec2 at = kind.chooser();
    popup_ = kind.open();
    player.WaitFrames(3);
    player.TouchDown(at);
    player.Wait(std::chrono::seconds(1));  // Past its opening.
    player.TouchUp(at);
    player.Settle();
    EXPECT_FALSE(kind.chosen());
    player.TapAt(at);
    player.Settle();
    EXPECT_TRUE(kind.chosen()) << "a tap of its own chooses";
    popup_ = nullptr;
  }
}

}  // namespace
