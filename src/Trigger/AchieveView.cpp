/*
 * Fetches the quest lists, draws the chosen tab and lets completed quests be claimed. The
 * constructor sends the list request, and its reply fills the lists, draws them and opens the
 * window. From then on ProcLogic, called repeatedly, runs the timers and, while idle, polls the
 * buttons. A claim's reply updates the quests and shows the reward; once that is over, _ShowAgain
 * redraws the tab and returns to idle. A redraw discards the old picture whole, so the time left
 * is worked out anew from the moment of the last list.
 */
#include "Trigger/AchieveView.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/RowTimeBar.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Common/Windows/BonusWindow.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "Trigger/QuestCards.h"
#include "Trigger/SvTriggerDataChecker.h"
#include "messages/QuestMessages.h"
#include "platform-bridge/Analytics.h"

namespace {

constexpr Frame kWindowFrame{57, 0};
constexpr Frame kDailyHeader{57, 4};
constexpr Frame kEventOver{4, 14};

constexpr int kSecondsInDay = 86400;
constexpr int kUntoldDailySeconds = 10000;

// Measured from the frame's top-left corner.
constexpr struct {
  int list_top = 178;  // Below the tabs; the daily header adds its own height.
  int list_bottom = 53;
  Point daily_header{10, 176};
  Point daily_timer{450, 206};
} kLayout;
// Within a row, and within the daily header.
constexpr Point kCardCorner{14, 10};
constexpr Point kClaimButton{550, 42};
constexpr Point kEventTimer{250, kCardCorner.y + 180};
constexpr Point kRemainTime{300, 32};
constexpr Point kTimeOffset{-120, -5};  // Puts a gauge's digits on its middle.
// The daily countdown stands over the list, whose rows hold the others.
constexpr GaugeOptions kDailyGauge{.z = 12, .fill_z = 13};
constexpr GaugeOptions kEventGauge{.z = 10, .fill_z = 11};

// A failed transfer of either request is the request object's, back to the title; a refused
// list ends the window, a refused claim leaves it as it was.
constexpr AwaitOptions kList{.refusal = OnRefusal::Close};

constexpr TextStyle kRemainTimeText{
    .color = {255, 204, 135}, .align = Align::Right, .valign = VAlign::Center, .fit = {180, 40}};
constexpr TextStyle kNoQuests{.size = 31,
                              .color = palette::kDarkGrey,
                              .align = Align::Center,
                              .valign = VAlign::Center,
                              .fit = {300, 70}};

// In the order of the tabs.
constexpr struct {
  const char* caption;
  Frame card;
  void (*fill_card)(engine::Sprite* card, const MsgQuest& quest);
  int row_height;
  int header_height;
  int padding;
} kPages[] = {
    {"QUEST_TAB_1", {57, 1}, FillAchievementCard, 220, 0, 0},
    {"QUEST_TAB_DAY", {57, 3}, FillDailyQuestCard, 200, 70, 0},
    {"QUEST_TAB_2", {57, 2}, FillEventQuestCard, 350, 0, 20},
};

// Two passes keep the given order within each half: open a, completed B, open c, completed D
// become B, D, a, c.
void PutCompletedFirst(std::vector<MsgQuest>& quests) {
  std::vector<MsgQuest> sorted;
  for (const bool completed : {true, false}) {
    std::ranges::copy_if(quests, std::back_inserter(sorted),
                         [&](const MsgQuest& quest) { return quest.is_completed == completed; });
  }
  quests = std::move(sorted);
}

}  // namespace

AchieveView::AchieveView(engine::Node* parent, int z)
    : tab_(_FirstTab()), has_new_event_(Game().lord().alert.has_event_quest) {
  Init(parent, kWindowFrame, z);
  CreateTitle(XeLocalizedString("ACHIEVEMENT"));
  SetExitTutorialId(TriggerOBJId::MAINMENU_QUEST_WIN_CLOSE_BTN);
  RegisterTriggerObject(nullptr, TriggerOBJId::QUEST_WIN_CLOSE_PROCESS);
  SendNet_Info();
}

// Defined here because the header only declares BonusWindow, and the unique_ptr needs the full
// type to delete it.
AchieveView::~AchieveView() = default;

// Chosen before any list has arrived, so it relies on the lord's alert flags. The first flag set
// wins: completed achievements go before daily quests, and those before events.
AchieveView::Tab AchieveView::_FirstTab() {
  const MsgAlert& alert = Game().lord().alert;
  if (alert.has_completed_quest) return Tab::Achievements;
  if (alert.has_completed_daily_fixed_quest) return Tab::Daily;
  return alert.has_completed_event_quest ? Tab::Events : Tab::Achievements;
}

int AchieveView::_SecondsLeft(int listed) const {
  // Counts from the arrival of the list, so a redraw does not restart a countdown. Of 600 listed
  // seconds, 555 are left after 45, and 0, not -100, after 700.
  return std::max(SecondsUntil(listed_at_ + listed), 0);
}

// --- The picture ---

void AchieveView::Clear() {
  // The timers go first: the event timers were made on rows of the list that is dropped after
  // them.
  daily_timer_.reset();
  event_timers_.Clear();
  list_.reset();
  sprites().Clear();
  labels().Clear();
}

void AchieveView::CreateAllQuest() {
  Clear();
  _CreateTabs();
  if (tab_ == Tab::Daily) _CreateDailyHeader();

  const auto& page = kPages[static_cast<int>(tab_)];
  // The daily tab's list starts at 178 + 70 = 248, below its header; the other two start at 178.
  const Rect view = ListArea(kLayout.list_top + page.header_height, kLayout.list_bottom);
  list_ = std::make_unique<ScrollList>(
      content(), view, page.row_height,
      ScrollListOptions{.speeds = kTightScrollSpeeds, .padding = page.padding});
  list_->SetRows(std::ssize(_Quests(tab_)), [this](const auto& row) { _CreateCard(row); });
  RefreshOwnLists();
}

void AchieveView::_PauseOwnLists(bool paused) {
  // There is no list before the first reply.
  if (list_) list_->SetTouchEnabled(!paused);
}

void AchieveView::_CreateTabs() {
  const MsgAlert& alert = Game().lord().alert;
  const bool alerted[] = {alert.has_completed_quest, alert.has_completed_daily_fixed_quest,
                          alert.has_completed_event_quest || has_new_event_};
  // Events are the last tab, so leaving it out when there are none does not shift the indexes of
  // the others.
  const int count = _Quests(Tab::Events).empty() ? 2 : 3;
  tabs_.Reset(content(), frame_top(), static_cast<int>(tab_), {.z = 2});
  for (int index = 0; index < count; ++index) {
    tabs_.Add(XeLocalizedString(kPages[index].caption), alerted[index]);
  }
}

void AchieveView::_CreateDailyHeader() {
  const AniSprite& header =
      sprites().AddSprite(content(), window_file(), kDailyHeader, InFrame(kLayout.daily_header));
  SpriteAddSvLabeTTF(header.GetSprite(), XeLocalizedString("REMAIN_TIME"), kRemainTime,
                     kRemainTimeText);

  daily_timer_ = std::make_unique<TimeBar>(content(), window_file(), window_frames::kTimeGauge,
                                           InFrame(kLayout.daily_timer), kDailyGauge);
  daily_timer_->SetTimePos(StandardTimeDigits(),
                           {.total = kSecondsInDay, .remaining = _SecondsLeft(daily_seconds_)},
                           kTimeOffset);

  // Reached only on the daily tab; the other tabs show no such notice when empty.
  if (_Quests(Tab::Daily).empty()) {
    labels().AddLabel(CreateSvLabelEx(content(), XeLocalizedString("NO_EXIST_QUEST"),
                                      frame().center(), kNoQuests));
  }
}

void AchieveView::_CreateCard(const ScrollList::Row& row) {
  // The old list stays behind a reward, and may still be gliding towards rows that have gone.
  if (row.index >= std::ssize(_Quests(tab_))) return;
  const auto& page = kPages[static_cast<int>(tab_)];
  const MsgQuest& quest = _Quests(tab_)[row.index];
  page.fill_card(row.AddFrame(window_file(), page.card, kCardCorner), quest);
  if (tab_ == Tab::Events) _CreateEventTimer(row, quest);
  // Only a completed quest gets a button, so a click from the list is a claim for its row.
  if (!quest.is_completed) return;
  row.AddButton(window_file(), window_frames::kMediumButton, kClaimButton)
      .SetText(XeLocalizedString("REWARD_GET"), {.size = 25});
}

void AchieveView::_CreateEventTimer(const ScrollList::Row& row, const MsgQuest& quest) {
  auto timer = MakeRowTimeBar(row, kEventTimer, kEventGauge);
  timer->SetCompleteSpr(menu_file(), kEventOver);
  // The total is the quest's whole life. Created 3600 seconds before the list and expiring 7200
  // after it, it has a total of 10800; drawn 600 seconds after the list came, it has 6600
  // remaining.
  timer->SetTimePos(
      StandardTimeDigits(),
      {.total = quest.expires_in + quest.created_ago, .remaining = _SecondsLeft(quest.expires_in)},
      kTimeOffset);
  event_timers_.AddTimeBar(std::move(timer), row.index);
}

void AchieveView::_ShowAgain() {
  CreateAllQuest();
  state_ = State::Idle;
}

// --- Input ---

int AchieveView::ProcLogic() {
  // Timers run in every state, also during a transition or behind a reward; the end of the day is
  // acted on only when idle.
  event_timers_.ProcTimer();
  const bool day_is_over = daily_timer_ && daily_timer_->Proc();
  // During a transition no input is polled. The result is nonzero only once the window has closed.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: day_is_over ? SendNet_Info() : _PollButtons(); break;
    case State::ShowingReward:
      if (PollDialog(bonus_)) _ShowAgain();
      break;
    case State::AwayInScene:
      if (Scenes().IsRunningScene()) _ShowAgain();
      break;
  }
  return 0;
}

void AchieveView::_PollButtons() {
  // At most one action is taken per call. After a change of tab the new list is not polled until
  // the next call.
  if (TouchExit()) return;
  if (const auto tab = tabs_.Poll()) {
    tab_ = static_cast<Tab>(*tab);
    CreateAllQuest();
  } else if (const auto click = list_->Poll()) {
    SendNet_GetRerward(click->row);
  }
}

void AchieveView::_CheckClickExtBtn() {
  WindowView::_CheckClickExtBtn();
  ReportTriggerClick(TriggerOBJId::QUEST_WIN_CLOSE_PROCESS);
}

// --- The server ---

void AchieveView::SendNet_Info() {
  // Dropped before the request: the state stays idle while the reply is awaited, and a finished
  // countdown would otherwise send the request again.
  daily_timer_.reset();
  SvNetAPI::Create().quest_list(Await(&AchieveView::OnSuccess_SendInfo, kList));
}

void AchieveView::OnSuccess_SendInfo(const MsgQuestListResponse& reply) {
  // The lord comes first, because the tabs drawn below read their badges from the lord's alert.
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  // The order must match Tab, whose values index this array.
  quests_ = {reply.quests, reply.daily_fixed_quests, reply.events};
  std::ranges::for_each(quests_, PutCompletedFirst);
  listed_at_ = WallTimeNow();
  // A reply without a positive time gets a substitute, since a countdown starting at 0 would be
  // over at once and fetch the list again and again.
  daily_seconds_ =
      reply.daily_fixed_expires_in > 0 ? reply.daily_fixed_expires_in : kUntoldDailySeconds;

  _ShowAgain();
  OpenWindow();
  // Only now, so that the badge of an event that the list has just marked as seen shows once.
  has_new_event_ = Game().lord().alert.has_event_quest;
}

void AchieveView::SendNet_GetRerward(int index) {
  // Kept as a copy, because the reply changes and reorders the quests, after which the index may
  // mean another one. The reward window and the reports read this copy.
  claimed_ = _Quests(tab_)[index];
  SvNetAPI::Create().quest_complete({.quest_id = claimed_.quest_id},
                                    Await(&AchieveView::OnSuccess_SendComplete));
}

void AchieveView::OnSuccess_SendComplete(const MsgQuestCompleteResponse& reply) {
  // The reply is merged into the tab's own list and that is sorted again, but the picture stays as
  // it was until _ShowAgain, after the reward.
  SvPacketAdapter::ConvertPacket(reply, _Quests(tab_));
  PutCompletedFirst(_Quests(tab_));
  _ShowWinnings(reply);

  AnalysisQuest(claimed_, Game().lord().level);
  AnalysisReward(claimed_.reward, "QUEST_ACHIEVE");
  if (auto* checker = SvTriggerDataChecker::Get()) checker->CompleteQuest(claimed_.quest_id);
}

void AchieveView::_ShowWinnings(const MsgQuestCompleteResponse& reply) {
  // One kind of reward is shown: picked heroes go before equipment, each in a scene of its own,
  // and the bonus window serves when the reply has neither. The state set here decides what
  // ProcLogic waits for before it redraws.
  if (!reply.pick_results.empty()) {
    Scenes().PushHeroCard(HEROCARD_PICK, reply.pick_results);
    AnalysisHero(reply.pick_results, "QUEST");
    state_ = State::AwayInScene;
  } else if (!reply.equips.empty()) {
    Scenes().PushEquipPick(reply.equips);
    state_ = State::AwayInScene;
  } else {
    bonus_ = std::make_unique<BonusWindow>(claimed_.reward, BonusWindow::Added::Show);
    state_ = State::ShowingReward;
  }
}
