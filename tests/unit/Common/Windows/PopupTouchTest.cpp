// Whatever kind a popup is, the touch that closes it, and a touch that lands while it goes and is
// still down once it has gone, act on nothing beneath it until every finger has lifted.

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
#include "menu/AttendanceRewardWindow.h"
#include "standins/server/Catalogue.h"
#include "support/Stage.h"

namespace {

using standins::MakeReward;

// Once a frame, non-zero once the popup has gone. A popup of the engine's has nothing to poll.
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

struct PopupKind {
  const char* name;
  std::function<PolledPopup()> open;
  const char* closed_by = nullptr;  // What its closing touch taps; else the middle of the screen.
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
};

class PopupTouchTest : public support::Stage {
 protected:
  static constexpr engine::Vec2 kBeneath{360, 560};

  // The owner polls its popup while there is one, and the button beneath from the frame in which
  // the popup has gone; beside an engine's popup, all the time.
  void SetUp() override {
    Stage::SetUp();
    beneath_ = std::make_unique<CommonBtnText>(&scene(), Rect(260, 500, 200, 120));
    EveryFrame([this] {
      if (popup_ && popup_()) popup_ = nullptr;
      if (!popup_) clicks += beneath_->Clicked();
    });
  }

  void Show(const PopupKind& kind) {
    popup_ = kind.open();
    player.Settle();
  }

  int clicks = 0;

 private:
  std::unique_ptr<CommonBtnText> beneath_;
  PolledPopup popup_;
};

TEST_F(PopupTouchTest, NoTouchOfAPopupReachesTheButtonBeneathIt) {
  for (const PopupKind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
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

}  // namespace
