/*
 * Shows the heroes of a HeroChoice as a scrolling list of cards and turns touches into taps on a
 * card or on its portrait. AddHeroCards fills the list, and each row is drawn by CreateHeroCard,
 * which also starts the row's countdown. Countdowns are kept by row index and must be renewed
 * along with the rows, while the ends of recovery are kept by hero id and outlast a reordering.
 * StartRecoveryClocks therefore has to run before AddHeroCards, or a recovering hero's countdown
 * finds no end and stands still.
 */
#include "Hero/HeroCardList.h"

#include <cstdlib>

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Hero/HeroCardArt.h"
#include "animation/CommonAniFiles.h"
#include "animation/GameCtrl.h"
#include "engine/actions/Actions.h"

using engine::Sprite;

namespace {

// A card is 133 high, so 11 are left between one card and the next.
constexpr int kCardPitch = 144;
constexpr Point kHeroCorner{12, 10};
constexpr Point kSupporterCorner{12, 25};
constexpr Point kVisitedCorner{90, 10};  // Another lord's cards have no status box.
constexpr int kButtonInset = 128;        // Leaves the portrait out.
constexpr int kPortraitLeft = 36;        // These two are on the screen.
constexpr int kPortraitRight = 179;
constexpr int kLongestPortraitTap = 10;
constexpr Point kCountdownAt{490, -88};  // y up.

constexpr Frame kSmallCheck{20, 0};
constexpr Frame kLargeCheck{20, 1};
// The marks are found again by these tags, both to avoid adding them twice and to take them off.
constexpr int kSmallCheckTag = 3001;
constexpr int kLargeCheckTag = 3002;
constexpr int kCheckZ = 20;
constexpr Timing kCheckStamp{.duration = 0.2f};

constexpr TextStyle kEmptyNote{.size = 29,
                               .color = palette::kBody,
                               .align = Align::Center,
                               .valign = VAlign::Center,
                               .fit = {600, 120}};

std::string EmptyNote(E_HEROVIEW_TYPE mode) {
  if (mode == HEROVIEW_SUPPORTER_PIONEER) return XeLocalizedString("NO_LEGION_MEMBER");
  if (mode == HEROVIEW_PROMOTE) return XeLocalizedString("NO_UPGRADE", text_table::kToken);
  return {};
}

}  // namespace

HeroCardList::HeroCardList(engine::Node* parent, Rect view, const HeroChoice& choice)
    : choice_(choice),
      view_(view),
      list_(parent, view, kCardPitch, {.padding = kSupporterCorner.y}),
      empty_note_(parent->AddChild(engine::MakeRef<engine::Node>(), TextStyle::kDefaultZ)) {}

// ---- Building ----

void HeroCardList::StartRecoveryClocks() {
  recovery_ends_.clear();
  for (const HeroModel* hero : choice_.heroes) _StartRecoveryClock(*hero);
}

void HeroCardList::_StartRecoveryClock(const HeroModel& hero) {
  if (hero.recovery_remain_time > 0) {
    // Storing the end instead of the seconds left lets time run on while no timer exists. A hero
    // with 90 seconds left whose card is redrawn 30 seconds later shows 60.
    recovery_ends_[hero.id] = WallTimeNow() + hero.recovery_remain_time;
  } else {
    // Drops the end of an earlier recovery, which would otherwise start a countdown for a hero who
    // has none.
    recovery_ends_.erase(hero.id);
  }
}

// The old timers go first, since they are filed under row indexes that may now mean other heroes.
// Building the rows then adds the new ones.
void HeroCardList::AddHeroCards(ScrollList::Scroll scroll) {
  countdowns_.Clear();
  list_.SetRows(choice_.size(), [this](const auto& row) { CreateHeroCard(row); }, scroll);
  empty_note_->RemoveAllChildren();
  if (choice_.heroes.empty()) {
    CreateSvLabelEx(empty_note_.get(), EmptyNote(choice_.rules.mode), view_.center(), kEmptyNote);
  }
}

// The order matters: the clock is renewed from the hero, the old timer is dropped, and only then
// is the row rebuilt, which files a new timer under the same index.
void HeroCardList::RebuildCard(int index) {
  _StartRecoveryClock(*choice_.heroes[index]);
  countdowns_.DelTimer(index);
  list_.RebuildRow(index);
}

void HeroCardList::CreateHeroCard(const ScrollList::Row& row) {
  const HeroModel& hero = *choice_.heroes[row.index];
  const Point corner = _CardCorner();
  Sprite* card = choice_.rules.ListsSupporters()
                     ? AddSupporterPlate(row.sprite, corner, hero)
                     : AddHeroPlate(row.sprite, corner, hero, choice_.layout);
  // Without a plate the row stays bare and gets no tap area.
  if (!card) return;
  // The area starts 128 into the card and is 636 - 128 = 508 wide. Touches on the portrait are
  // left to _PollPortraits.
  row.AddTapArea({corner + Point(kButtonInset, 0),
                  {kHeroCardSize.width - kButtonInset, kHeroCardSize.height}});
  // In HEROVIEW_INFO_LEGION the right side is not evaluated, so those cards get neither a badge
  // nor a status box.
  const bool can_be_chosen =
      choice_.rules.mode != HEROVIEW_INFO_LEGION && _AddBadgeAndStatus(card, row.index);
  if (choice_.IsSelected(hero.id)) _AddCheckMarks(card);
  // The mode's own figures (a price, a feed's gain) stand in a chosen hero's check box; a busy or
  // refused hero's box says why instead.
  if (extra_ && can_be_chosen) extra_(*card, hero);
  if (row.index == 0) RegisterTriggerObject(card, TriggerOBJId::HERO_MYHERO_FIRSTHERO);
}

// Returns whether the hero's box is a check box. There is room for one badge, and a recommendation
// comes before a skill to learn.
bool HeroCardList::_AddBadgeAndStatus(Sprite* card, int index) {
  const HeroModel& hero = *choice_.heroes[index];
  const bool has_skill_to_learn = hero.levelup_event_count > 0 || !hero.option_traits.empty();
  if (choice_.IsRecommended(hero.id)) {
    AddRecommendBadge(card);
  } else if (choice_.rules.mode == HEROVIEW_INFO && has_skill_to_learn) {
    AddSkillBadge(card);
  }
  const HeroCardStatus status = GetHeroCardStatus(hero, choice_.rules, choice_.task_kind);
  AddStatusBox(card, status);
  if (status.clock != HeroCardStatus::Clock::None) _AddCountdown(card, index, status.clock);
  return status.check_box;
}

// A task's time comes from the game, a recovery's from recovery_ends_. If neither gives a running
// clock, the timer is still added but stopped.
void HeroCardList::_AddCountdown(Sprite* card, int index, HeroCardStatus::Clock clock) {
  const std::string& id = choice_.heroes[index]->id;
  int seconds = 0;
  bool runs = false;
  if (clock == HeroCardStatus::Clock::Task) {
    seconds = Game().GetTaskRemainTime(id);
    runs = seconds > 0;
  } else if (const auto end = recovery_ends_.find(id); end != recovery_ends_.end()) {
    seconds = SecondsUntil(end->second);
    runs = true;  // Even when it ended out of sight: the server must still be asked.
  }
  const DigitRow digits = StandardTimeDigits();
  auto timer = std::make_unique<Timer>(card, digits, seconds, kCountdownAt,
                                       TimerOptions{.coords = Coords::Engine});
  timer->SetCompleteSpr(digits.file);
  if (!runs) timer->Stop();
  countdowns_.AddTimer(std::move(timer), index);
}

Point HeroCardList::_CardCorner() const {
  if (choice_.rules.ListsSupporters()) return kSupporterCorner;
  return choice_.rules.mode == HEROVIEW_INFO_LEGION ? kVisitedCorner : kHeroCorner;
}

// Relies on the plate being the first child of its row, so nothing may be added to a row before
// it. Null if the row has no sprite or is empty.
Sprite* HeroCardList::_Card(int index) const {
  const Sprite* row = list_.RowSprite(index);
  if (!row || row->GetChildren().empty()) return nullptr;
  return dynamic_cast<Sprite*>(row->GetChildren().front().get());
}

// ---- Marks ----

Sprite* HeroCardList::_AddCheckMarks(Sprite* card) {
  // Null means that nothing was added, either for want of a card or because the marks are already
  // there.
  if (!card || card->GetChildByTag(kSmallCheckTag)) return nullptr;
  const AniFileData* file = GetAniFile(AniFile::CardCommon);
  if (!file) return nullptr;
  const bool lent = choice_.rules.ListsSupporters();
  SpriteAddSprite(card, file->SpriteAdd(kSmallCheck, {}, {.scale = lent ? 0.8f : 1}),
                  lent ? Point(20, 1) : Point(-4, -5), kCheckZ, kSmallCheckTag);
  SpriteAddSprite(card, file->SpriteAdd(kLargeCheck), {572, 40}, kCheckZ, kLargeCheckTag);
  // Only the large mark is returned, so CheckHeroCard animates that one while the small one simply
  // appears.
  return card->GetChildByTag<Sprite>(kLargeCheckTag);
}

// The large mark shrinks from three times its size and fades in, both within 0.2 seconds.
// CreateHeroCard adds the marks directly, so a redrawn card shows them without this.
void HeroCardList::CheckHeroCard(int index) {
  Sprite* mark = _AddCheckMarks(_Card(index));
  SpriteSetScaleTo(mark, 3, 1, kCheckStamp);
  SpriteChangeAlpha(mark, 0);
  SpriteChangeAlphaTo(mark, 255, kCheckStamp);
}

void HeroCardList::UnCheckHeroCard(int index) {
  SpriteDelSprite(_Card(index), kSmallCheckTag);
  SpriteDelSprite(_Card(index), kLargeCheckTag);
}

void HeroCardList::PlaySelEft(int index) {
  PlayEffectSound(EFFECT_SOUND_TYPE::Click);
  Sprite* card = _Card(index);
  if (!card) return;
  const auto swing = [y = card->GetPosition().y](float seconds, float x) {
    return engine::MoveTo(seconds, {x, y});
  };
  // A swing still running is stopped so that two do not pull on the card at once. The targets are
  // fixed x values, so the card comes to rest at 12 wherever it was interrupted.
  card->StopAllActions();
  card->Run(engine::Sequence(swing(0.04f, -28), swing(0.07f, 82), swing(0.07f, -18),
                             engine::EaseBounceOut(swing(0.14f, kHeroCorner.x))));
}

// ---- Polling ----

std::optional<HeroCardList::Tap> HeroCardList::Poll() {
  // Portraits are polled first, even if the list then reports a click, so that no press or release
  // is missed. The list's click wins when both have one.
  const std::optional<int> portrait = _PollPortraits();
  if (const auto click = list_.Poll()) return Tap{click->row};
  if (!portrait) return std::nullopt;
  PlayEffectSound(EFFECT_SOUND_TYPE::Click);
  return Tap{.index = *portrait, .on_portrait = true};
}

// A tap needs a press and a release on a portrait with little vertical movement; more counts as
// scrolling. A press at y 300 released at 308 is a tap, one released at 312 is not. The release
// point decides the row.
std::optional<int> HeroCardList::_PollPortraits() {
  const Point touch = PolledTouch().TouchPos();
  if (PolledTouch().TouchPress()) {
    portrait_press_ = _PortraitAt(touch) ? std::optional(touch) : std::nullopt;
  }
  if (!PolledTouch().TouchRelease()) return std::nullopt;
  // The press is cleared with each release, so that it cannot pair with a later one.
  const std::optional<Point> press = std::exchange(portrait_press_, std::nullopt);
  if (!press || std::abs(touch.y - press->y) > kLongestPortraitTap) return std::nullopt;
  return _PortraitAt(touch);
}

// Row and remainder come from the distance below the first card's top. At 300 the row is 2 with 12
// left over, which is on the card; at 280 it is row 1 with 136 left over, which is in the gap and
// gives nothing.
std::optional<int> HeroCardList::_PortraitAt(Point touch) {
  if (!view_.Contains(touch) || touch.x < kPortraitLeft || touch.x > kPortraitRight) return {};
  const int y = touch.y - list_.view().GetOffsetScroll(view_.y, _CardCorner().y);
  const int index = y / kCardPitch;
  // The test for a negative y is needed because division rounds towards zero: -5 / 144 is 0 and
  // would pass for the first row.
  if (y < 0 || index >= choice_.size() || y % kCardPitch >= kHeroCardSize.height) return {};
  return index;
}

// True when the countdown that ended belongs to an unlocked hero who still counts as recovering.
// The end of a task's countdown alone does not give true.
bool HeroCardList::ProcCountdowns() {
  const int index = countdowns_.ProcTimer();
  if (index == TimerArr::kNone) return false;
  const HeroModel& hero = *choice_.heroes[index];
  return !hero.is_locked && IsRecovering(hero);
}

// Empty if the row has no timer; time already past its end is given as 0.
std::optional<int> HeroCardList::SecondsLeft(int index) const {
  const Timer* timer = countdowns_.IsTagTimer(index);
  return timer ? std::optional(std::max(timer->GetTime(), 0)) : std::nullopt;
}

void HeroCardList::SetTouchEnabled(bool enabled) {
  list_.SetTouchEnabled(enabled);
  // A press made before the switch must not become a tap when touches are enabled again.
  portrait_press_.reset();
}
