// The mail, account, settings, battlefield and legion windows leave only by their exit button
// and the back key: a tap beside the frame, above or below it, leaves them open.
#include "Common/Models/LegionApi.h"
#include "Common/Models/LegionEliteApi.h"
#include "Common/Models/LegionModel.h"
#include "animation/CommonAniFiles.h"
#include "legion/ActiveSkillUseWindow.h"
#include "legion/BattleFieldView.h"
#include "legion/LegionAdminWindow.h"
#include "legion/LegionChangeWindow.h"
#include "legion/LegionNameWindow.h"
#include "legion/LegionTargetView.h"
#include "legion/MemberWindow.h"
#include "legion/RaidHistoryWindow.h"
#include "legion/RaidRewardWindow.h"
#include "legion/RewardInfoWindow.h"
#include "menu/CodeInputView.h"
#include "menu/CouponView.h"
#include "menu/RecommendView.h"
#include "menu/ReportDetailWindow.h"
#include "menu/ReportView.h"
#include "menu/SettingView.h"
#include "standins/server/services/Battlefield.h"
#include "standins/server/services/LegionSkills.h"
#include "support/Stage.h"

namespace {

// One value for each way of opening a window under test. Raid and Rankings are the battlefield
// window opened on its other tabs. A new value needs a case in OpenWindow and a place in one of
// the suites at the end, or no test will open it.
enum class Window {
  Mailbox,
  Gift,
  Coupon,
  Recommender,
  AccountCode,
  Battlefield,
  Raid,
  Rankings,
  Targets,
  Members,
  RaidHistory,
  RaidReward,
  RewardPlans,
  Settings,
  SkillUse,
  MemberAdmin,
  MoveCooldown,
  LegionName
};

// Fills in a complete deposit by hand, so the detail window has a title, a text and a reward to
// show without asking the server for one.
MsgDeposit Gift() {
  MsgDeposit gift;
  gift.depo_id = "depo-1";
  gift.title = "Tribute";
  gift.desc = "Your vassals send their dues.";
  gift.reward.type_reward = "GOLD";
  gift.reward.value = 20000;
  return gift;
}

MsgLegionSingle SingleOf(const standins::Battlefield& field) {
  MsgLegionSingle single;
  single.legion = field.own;
  single.members = field.members;
  return single;
}

// Runs one test body for each Window value. googletest builds a new fixture for each run, so no
// window or data carries over from one value to the next.
class ExitWaysTest : public support::Stage, public testing::WithParamInterface<Window> {
 protected:
  // The base must be set up before signing in, and both happen before the test body opens its
  // window.
  void SetUp() override {
    Stage::SetUp();
    SignIn();
  }

  // Turns the parameter into an open window. Each case returns as soon as it has opened its own,
  // and there is no default, so a compiler that checks switches over enums can point out a value
  // without a case.
  void OpenWindow() {
    switch (GetParam()) {
      case Window::Mailbox: Open<ReportView>(&scene(), 10); return;
      case Window::Gift: Open<ReportDetailWindow>(&scene(), gift_, "Tribute", 10); return;
      case Window::Coupon: Open<CouponView>(&scene(), 10); return;
      case Window::Recommender: Open<RecommendView>(&scene(), 10); return;
      case Window::AccountCode:
        Open<CodeInputView>(&scene(), 10, "Seren", "SEREN2468", "31");
        return;
      // The number after the scene picks the tab: 0 for the battlefield, 1 for the raid and 2 for
      // the rankings.
      case Window::Battlefield: Open<BattleFieldView>(&scene(), 0, 10); return;
      case Window::Raid: Open<BattleFieldView>(&scene(), 1, 10); return;
      case Window::Rankings: Open<BattleFieldView>(&scene(), 2, 10); return;
      case Window::Targets:
        Open<LegionTargetView>(&scene(), GetAniFile(AniFile::LegionCommon), pair_, 10);
        return;
      case Window::Members:
        Open<MemberWindow>(&scene(), GetAniFile(AniFile::LegionCommon), pair_.legion, true, 10);
        return;
      case Window::RaidHistory: Open<RaidHistoryWindow>(&scene(), elite_, own_, 10); return;
      case Window::RaidReward:
        // Both reward lists may be empty here, since the test is about leaving the window and not
        // about what it shows.
        Open<RaidRewardWindow>(&scene(), RaidResult::Won, std::vector<MsgReward>{},
                               std::vector<MsgReward>{}, "Devan Warband", 3, 10);
        return;
      case Window::RewardPlans: Open<RewardInfoWindow>(&scene(), 10); return;
      case Window::Settings: Open<SettingView>(&scene(), 10); return;
      case Window::SkillUse: Open<ActiveSkillUseWindow>(&scene(), skill_, field_.own, 10); return;
      case Window::MemberAdmin:
        Open<LegionAdminWindow>(&scene(), legion_, legion_.members[1], 10);
        return;
      case Window::MoveCooldown: Open<LegionChangeWindow>(&scene(), 10); return;
      case Window::LegionName: Open<LegionNameWindow>(&scene(), 10); return;
    }
  }

  const MsgDeposit gift_ = Gift();
  // Left at its defaults: the target and member windows open on an empty pair.
  MsgLegionPair pair_;
  LegionEliteApi elite_;
  LegionApi own_;
  // The order of these members matters, because they are initialised as declared: account_
  // supplies field_ and skill_, and field_ supplies legion_. The server belongs to the base class
  // and therefore exists before them. All of this happens before SetUp signs in.
  standins::Account account_ = server.account();
  standins::Battlefield field_ = account_.State<standins::Battlefield>();
  MsgLegionActiveSkill skill_ = account_.State<standins::LegionSkills>().active[0];
  LegionModel legion_{SingleOf(field_)};
};

TEST_P(ExitWaysTest, ATapBesideTheFrameLeavesItOpen) {
  OpenWindow();
  ExpectATapBesideTheFrameToLeaveItOpen();
}

// The windows are split into three suites so that each group can be run by its own name. Together
// they cover the whole enum.
INSTANTIATE_TEST_SUITE_P(MailAndAccount, ExitWaysTest,
                         testing::Values(Window::Mailbox, Window::Gift, Window::Coupon,
                                         Window::Recommender, Window::AccountCode,
                                         Window::Settings));
INSTANTIATE_TEST_SUITE_P(Legion, ExitWaysTest,
                         testing::Values(Window::SkillUse, Window::MemberAdmin,
                                         Window::MoveCooldown, Window::LegionName));

INSTANTIATE_TEST_SUITE_P(Battlefield, ExitWaysTest,
                         testing::Values(Window::Battlefield, Window::Raid, Window::Rankings,
                                         Window::Targets, Window::Members, Window::RaidHistory,
                                         Window::RaidReward, Window::RewardPlans));

}  // namespace
