/*
 * Keeps one site's bar in step with its soonest task and takes that task through to its
 * completion. CreateNameBar picks the task and starts the countdown, and ProcLogic puts up the
 * mark when it ends. A successful CheckComplete takes the mark down and hands the task to a
 * CityNetCtrl, which ProcCityTask polls before it has the bar built again. task_kind_ ties these
 * steps together: it names the tab whose task the bar follows, and is set only while the bar is
 * built.
 */
#include "City/CityTaskBar.h"

#include <algorithm>

#include "City/CityFrames.h"
#include "City/CityNetCtrl.h"
#include "Common/Models/GameController.h"
#include "Common/Widgets/AlertBadge.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/PollDialog.h"
#include "engine/actions/Actions.h"

namespace {

constexpr GaugeFrames kBar{14, 0, 4};
constexpr GaugeFrames kLongBar{14, 1, 5};
// In bytes, as std::string::size counts them, so an accented letter in UTF-8 takes more than one.
constexpr size_t kLongestShortName = 14;
constexpr Frame kFirstLevelBadge{14, 8};  // Four of them, two levels to each.
constexpr Frame kHighLevelWreath{14, 12};
constexpr int kHighestPlainLevel = 10;
constexpr Frame kCompleteMark{15, 0};
constexpr int kBadgeZ = 11;
constexpr int kMarkZ = 10;

// From the bar's place.
constexpr Point kPrisonerBadge{120, 8};
constexpr Point kTimeDigits{0, -24};
constexpr Point kLevelBadge{-10, 20};
constexpr int kCompleteMarkRise = 60;  // Above the bar's middle.
// On the level badge.
constexpr Point kTokenVenderMarkAt{-5, -10};
constexpr float kTokenVenderMarkScale = 0.5f;
constexpr int kLevelsPerBadge = 2;
constexpr int kLastBadge = 3;
// The finished mark bobs up and down.
constexpr float kBobSeconds = 0.5f;
constexpr int kBobHeight = 15;

constexpr Color kNameColor{255, 198, 0};
constexpr TextStyle kName{
    .color = kNameColor, .align = Align::Center, .valign = VAlign::Center, .fit = {100, 30}};
constexpr TextStyle kLevel{
    .size = 21, .color = kNameColor, .align = Align::Center, .valign = VAlign::Center};

}  // namespace

CityTaskBar::CityTaskBar(engine::Node* parent, CitySlot slot, Point at)
    : slot_(slot),
      at_(at),
      bar_layer_(parent->AddChild(engine::MakeRef<engine::Node>(), 0)),
      complete_layer_(parent->AddChild(engine::MakeRef<engine::Node>(), 1)) {
  // A locked site's bar is built in full and merely hidden, so UnLock has only to show the layers.
  _Show(!GetSiteBuilding(slot).is_locked);
  CreateNameBar();
}

// Defined here because the header only declares CityNetCtrl, and unique_ptr needs the whole type
// to destroy it.
CityTaskBar::~CityTaskBar() = default;

void CityTaskBar::_Show(bool visible) {
  bar_layer_->SetVisible(visible);
  complete_layer_->SetVisible(visible);
}

std::optional<TimeLeft> CityTaskBar::CheckStatus(CityWindowKind kind) const {
  const auto task = GetTabTask(slot_, kind);
  if (!task) return std::nullopt;
  const auto soonest = Game().GetSoonestTask(task->type, task->target);
  if (soonest.count == 0) return std::nullopt;
  return TimeLeft{.total = soonest.total, .remaining = soonest.remaining};
}

// Keeps the task with the least time left; `<=` lets the earlier tab win a tie. With 30, 12 and 12
// left it takes the second. task_kind_ goes back to None first, so that an idle site does not keep
// the kind of its last task.
std::optional<TimeLeft> CityTaskBar::_FollowSoonestTask() {
  std::optional<TimeLeft> soonest;
  task_kind_ = CityWindowKind::None;
  for (const CityWindowKind kind : GetTabs(slot_)) {
    const auto time = CheckStatus(kind);
    if (!time || (soonest && soonest->remaining <= time->remaining)) continue;
    soonest = time;
    task_kind_ = kind;
  }
  return soonest;
}

// Runs again after a completion, so the old badges are dropped here before new ones are made.
// complete_mark_ is not among them, as CheckComplete has taken it down by then.
void CityTaskBar::CreateNameBar() {
  const MsgBuilding& building = GetSiteBuilding(slot_);
  // The building is just the first of a group, so a group goes by its site's name and has no level
  // badge.
  const std::string name = IsGroupSite(slot_) ? GetSiteName(slot_) : building.name;
  const GaugeFrames frames = name.size() > kLongestShortName ? kLongBar : kBar;
  countdown_ = std::make_unique<TimeBar>(bar_layer_.get(), CityFile(), frames, at_);
  countdown_->SetText(name, GetFrameRect(CityFile(), {frames.row, frames.back}).center(), kName);

  badges_.Clear();
  if (!IsGroupSite(slot_)) _CreateLevelBadge(building.level);
  new_prisoner_badge_.reset();
  if (slot_ == CitySlot::Prison && Game().lord().alert.has_new_prisoner) {
    new_prisoner_badge_ = CreateAlertNewLayer(bar_layer_.get(), at_ + kPrisonerBadge, kMarkZ);
  }

  // An idle bar is never started, so it has no end to report.
  if (const auto time = _FollowSoonestTask()) {
    countdown_->SetTime(StandardTimeDigits(), *time, at_ + kTimeDigits);
    // A task that ended before the bar was built gets its mark at once.
    if (time->remaining < 0) CreateCheckComplete();
  }
}

void CityTaskBar::_CreateLevelBadge(int level) {
  const auto add = [this](Frame frame) {
    return badges_.AddSprite(bar_layer_.get(), CityFile(), frame, at_ + kLevelBadge, {.z = kBadgeZ})
        .GetSprite();
  };
  // Levels 1 and 2 use badge 0, 3 and 4 badge 1, 5 and 6 badge 2; from 7 on the clamp holds it at
  // 3. Level 0 gives 0 too, as -1 / 2 is cut to 0. From level 11 the wreath is added as well,
  // ahead of the badge and at the same z.
  if (level > kHighestPlainLevel) add(kHighLevelWreath);
  engine::Sprite* badge =
      add(kFirstLevelBadge + std::clamp((level - 1) / kLevelsPerBadge, 0, kLastBadge));
  if (slot_ == CitySlot::KnightHall && HasTokenVender()) {
    SpriteAddSprite(badge, CityFile(), city_frames::kTokenVenderMark, kTokenVenderMarkAt,
                    {.scale = kTokenVenderMarkScale});
  }
  SpriteAddSvLabeTTF(badge, std::to_string(level), {}, kLevel);
}

void CityTaskBar::CreateCheckComplete() {
  complete_mark_ = std::make_unique<AniSprite>(
      complete_layer_.get(), CityFile(), kCompleteMark,
      at_ + Point(countdown_->GetWidth() / 2, -kCompleteMarkRise), SpriteOptions{.z = kMarkZ});
  // The bob runs on the layer and not on the mark, so it goes on after the mark is removed. A
  // later mark finds it running, and this return keeps a second bob from being added to it.
  if (complete_layer_->GetActionCount() > 0) return;
  // The two moves cancel out, so the mark does not drift however often they repeat.
  complete_layer_->Run(
      engine::RepeatForever(engine::Sequence(engine::MoveBy(kBobSeconds, {0, -kBobHeight}),
                                             engine::MoveBy(kBobSeconds, {0, kBobHeight}))));
}

void CityTaskBar::ProcLogic() {
  if (!countdown_->Proc()) return;
  countdown_->Stop();
  CreateCheckComplete();
}

bool CityTaskBar::CheckComplete() {
  // Asks the game data again and does not go by the mark. An idle bar has kind None, for which
  // GetTabTask gives nothing, so the answer is false. Exactly 0 left counts as ended.
  const auto time = CheckStatus(task_kind_);
  if (!time || time->remaining > 0) return false;
  // GetTabTask cannot come back empty here, since CheckStatus has just used it for the same kind.
  // A task without a target leaves building_type empty.
  const std::string_view building = GetTabTask(slot_, task_kind_)->target.value_or("");
  completion_ = std::make_unique<CityNetCtrl>(
      CityTaskOrder{.kind = task_kind_, .building_type = std::string(building)});
  countdown_->Stop();
  complete_mark_.reset();
  return true;
}

bool CityTaskBar::ProcCityTask() {
  // The level and the soonest task may differ after a completion, so the whole bar is built anew.
  if (PollDialog(completion_)) CreateNameBar();
  return !completion_;
}
