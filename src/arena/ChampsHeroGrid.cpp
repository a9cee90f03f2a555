/*
 * Draws an arena roster as a scrolling grid of hero cards and turns raw touches into taps and
 * holds. The heroes are kept in sorted order, and a hero's index in that order gives its row, its
 * column and the tag of its card. Sorting therefore rebuilds the rows, while the checks are kept
 * by hero id and are put back as rows are built. Poll counts frames to tell a hold from a tap, and
 * answers with an index into the current order.
 */
#include "arena/ChampsHeroGrid.h"

#include <algorithm>
#include <cmath>

#include "Common/Models/GameLookups.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Windows/ListWindow.h"
#include "animation/CommonAniFiles.h"
#include "animation/GameCtrl.h"
#include "engine/actions/Actions.h"

namespace {

constexpr Frame kCheck{20, 0};
constexpr Frame kStamp{20, 1};
constexpr int kCheckTag = 3001;
constexpr Point kCheckAt{-5, 5};
constexpr Point kStampAt{72, -40};
constexpr float kCardScale = 0.65f;
constexpr int kHoldFrames = 8;
constexpr int kTapScroll = 10;
constexpr int kTapAcross = 10;  // Less than this.
constexpr int kTapUpDown = 9;   // At most this.
constexpr engine::ScrollSpeeds kGridSpeeds{
    .deceleration_rate = 0.75f, .stop_distance = 1, .bounce_duration = 0.15f, .inset_ratio = 0.2f};

// Both arrays are indexed by the value of ChampsSort, so their entries must stay in its order:
// grade, attack, hit points.
constexpr const char* kSortNames[] = {"SORTNAME_02", "SORTNAME_06", "SORTNAME_07"};
constexpr const char* kSortTexts[] = {"SORTTEXT_02", "SORTTEXT_06", "SORTTEXT_07"};

std::int64_t SortKey(const HeroModel& hero, ChampsSort sort) {
  switch (sort) {
    case ChampsSort::Grade: return GetHeroGradeNo(hero.grade);
    case ChampsSort::Attack: return hero.atk;
    case ChampsSort::Hp: return hero.hp_64;
  }
  return 0;
}

}  // namespace

void SortChampsHeroes(std::vector<HeroModel>& heroes, ChampsSort sort) {
  std::vector<std::pair<std::int64_t, int>> order;  // The key, and the place before.
  // Negated keys put the highest first, and equal keys fall back to the earlier place: attacks 50,
  // 80, 80 give (-50, 0), (-80, 1), (-80, 2), hence the order 1, 2, 0.
  for (int i = 0; i < std::ssize(heroes); ++i) order.emplace_back(-SortKey(heroes[i], sort), i);
  std::ranges::sort(order);
  std::vector<HeroModel> sorted;
  for (const auto& [key, index] : order) sorted.push_back(std::move(heroes[index]));
  heroes = std::move(sorted);
}

ChampsHeroGrid::ChampsHeroGrid(engine::Node* parent, Rect view, int left, int cell,
                               std::vector<HeroModel> heroes)
    : heroes_(std::move(heroes)),
      view_(view),
      left_(left),
      cell_(cell),
      list_(parent, view, cell, {.z = 5, .speeds = kGridSpeeds}) {
  SortBy(ChampsSort::Grade);
}

ChampsHeroGrid::~ChampsHeroGrid() = default;

const HeroModel* ChampsHeroGrid::Find(std::string_view id) const {
  const auto hero = std::ranges::find(heroes_, id, &HeroModel::id);
  return hero == heroes_.end() ? nullptr : &*hero;
}

// Replaces the elements of heroes_, so pointers from Find and indices from Poll taken before the
// call no longer hold.
void ChampsHeroGrid::SortBy(ChampsSort sort) {
  sort_ = sort;
  SortChampsHeroes(heroes_, sort);
  _Rebuild();
}

void ChampsHeroGrid::_Rebuild() {
  // Rounds up, as the last row may be partly filled: 13 heroes make (13 + 5) / 6 = 3 rows, and
  // _BuildRow stops the third after one card.
  const int rows = (static_cast<int>(heroes_.size()) + kColumns - 1) / kColumns;
  list_.SetRows(
      rows, [this](const ScrollList::Row& row) { _BuildRow(row); }, ScrollList::Scroll::Keep);
}

void ChampsHeroGrid::_BuildRow(const ScrollList::Row& row) {
  for (int column = 0; column < kColumns; ++column) {
    const int index = row.index * kColumns + column;
    if (index >= std::ssize(heroes_)) return;
    auto card = CreateHeroCard_face(&heroes_[index], {.scale = kCardScale, .show_level = true});
    if (!card) continue;
    // The index doubles as the card's tag, by which SetChecked finds it again.
    SpriteAddSprite(row.sprite, card, {left_ + column * cell_, 0}, 1, index);
    if (IsChecked(heroes_[index].id)) _Mark(*card, false);
  }
}

void ChampsHeroGrid::_Mark(engine::Sprite& card, bool stamped) {
  if (card.GetChildByTag(kCheckTag)) return;
  const AniFileData* file = GetAniFile(AniFile::WindowCommon);
  engine::Sprite* check = SpriteAddSprite(&card, file, kCheck, kCheckAt, {.z = 5});
  if (check) check->SetTag(kCheckTag);
  // The stamp is a child of the check, so its place is taken relative to it, and removing the
  // check takes both away.
  engine::Sprite* stamp = SpriteAddSprite(check, file, kStamp, kStampAt - kCheckAt, {.z = 1});
  if (!stamp || !stamped) return;
  stamp->SetScale(3);
  stamp->SetOpacity(0);
  stamp->Run(engine::Together(engine::ScaleTo(0.2f, 1), engine::FadeIn(0.2f)));
}

void ChampsHeroGrid::SetChecked(const std::string& id, bool checked, bool stamped) {
  if (checked) {
    checked_.insert(id);
  } else {
    checked_.erase(id);
  }
  const auto at = std::ranges::find(heroes_, id, &HeroModel::id);
  if (at == heroes_.end()) return;
  const int index = static_cast<int>(at - heroes_.begin());
  engine::Sprite* row = list_.RowSprite(index / kColumns);
  if (!row) return;  // Its row marks it when it is built.
  auto* card = dynamic_cast<engine::Sprite*>(row->GetChildByTag(index));
  if (!card) return;
  if (checked) return _Mark(*card, stamped);
  if (engine::Node* check = card->GetChildByTag(kCheckTag)) check->RemoveFromParent();
}

std::optional<int> ChampsHeroGrid::_CardAt(Point at) {
  if (!view_.Contains(at) || at.x < left_) return std::nullopt;
  const int y = at.y - list_.view().GetOffsetScroll(view_.y, 0);
  const int column = (at.x - left_) / cell_;
  const int index = (y / cell_) * kColumns + column;
  // Division rounds toward zero, so a y just above the first row would count as row 0; the test
  // for a negative y rejects it, as the one against left_ does for x.
  if (y < 0 || column >= kColumns || index >= std::ssize(heroes_)) return std::nullopt;
  return index;
}

std::optional<ChampsHeroGrid::Touch> ChampsHeroGrid::Poll() {
  const GameCtrl& touch = PolledTouch();
  const Point at = touch.TouchPos();
  const float scroll = list_.view().GetOffset().y;
  if (touch.TouchPress() && view_.Contains(at)) press_ = Press{.start = at, .scroll = scroll};
  if (!press_) return std::nullopt;
  const bool scrolled = std::abs(scroll - press_->scroll) > kTapScroll;
  if (touch.TouchOn()) {
    const bool still = std::abs(at.x - press_->start.x) < kTapAcross &&
                       std::abs(at.y - press_->start.y) <= kTapUpDown && !scrolled;
    // Through the eighth frame nothing is reported; from the ninth a finger near its start counts
    // as a hold. One that strayed keeps its press, and may still hold by coming back.
    if (++press_->frames <= kHoldFrames || !still) return std::nullopt;
    const auto card = _CardAt(press_->start);
    // With the press gone, the later release can't be taken for a tap as well.
    press_.reset();
    if (card) return Touch{Touch::Kind::Hold, *card};
    return std::nullopt;
  }
  const Press press = *std::exchange(press_, std::nullopt);
  if (!touch.TouchRelease() || scrolled || std::abs(at.x - press.start.x) >= kTapAcross ||
      std::abs(at.y - press.start.y) > kTapUpDown) {
    return std::nullopt;
  }
  const auto card = _CardAt(press.start);
  if (!card) return std::nullopt;
  PlayEffectSound(EFFECT_SOUND_TYPE::Click);
  return Touch{Touch::Kind::Tap, *card};
}

void ChampsHeroGrid::SetTouchEnabled(bool enabled) {
  list_.SetTouchEnabled(enabled);
  // A press begun before input was turned off must not end as a tap or a hold once it is back on.
  if (!enabled) press_.reset();
}

std::string ChampsHeroGrid::SortCaption() const {
  return XeLocalizedString(kSortNames[static_cast<int>(sort_)]);
}

std::unique_ptr<ListWindow> ChampsHeroGrid::OpenSortList(ChampsSort current) {
  auto list =
      std::make_unique<ListWindow>(static_cast<int>(std::size(kSortTexts)),
                                   XeLocalizedString("SORT_ORDER"), static_cast<int>(current));
  for (int row = 0; row < std::ssize(kSortTexts); ++row) {
    list->AddList(XeLocalizedString(kSortTexts[row]), row);
  }
  return list;
}
