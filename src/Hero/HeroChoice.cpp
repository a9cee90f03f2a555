/*
 * Keeps a picker's heroes in display order and the ids of those chosen. Sorting reorders the
 * heroes only; the selection holds ids and so survives it, whereas a card index taken before a
 * sort may point at another hero afterwards. SetRecommend reads the front of the list, so the list
 * must be filled and sorted before it runs.
 */
#include "Hero/HeroChoice.h"

#include <algorithm>
#include <list>

#include "Common/Models/HeroModel.h"
#include "Hero/HeroSort.h"

namespace {

// A list, whose sort leaves equal heroes in the order they had.
using Group = std::list<HeroModel*>;

void Sort(Group& group, HeroOrder order) {
  group.sort([order](const HeroModel* a, const HeroModel* b) { return order(*a, *b); });
}

bool Contains(const std::vector<std::string>& ids, std::string_view id) {
  return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

// Sets the starting sort and layout but leaves the heroes as they are; SetSort does the
// reordering.
void HeroChoice::InitSort(int caller_context, E_HEROVIEW_TYPE mode) {
  context = caller_context;
  rules.mode = mode;
  sort = InitialSort(context, mode);
  layout = context == hero_context::kUnits ? CARD_VIEW_ARMY : LayoutOfSort(sort);
}

void HeroChoice::SetSort(E_SORT_ID chosen) {
  Group main;
  Group last;
  // Heroes who go last are kept apart and put in their own order, so they stay at the end
  // whichever sort is chosen.
  for (HeroModel* hero : heroes) (rules.GoesLast(*hero) ? last : main).push_back(hero);
  Sort(last, hero_lock);

  // Within each grade, the sort before this one lives on.
  if (chosen == SORT_GRADE && sort != SORT_NEWEST) Sort(main, DescendingOrder(sort));
  // The ascending order serves once: with the context switched to generic, choosing the same sort
  // again gives the descending order.
  if (context == hero_context::kMission && AscendingOrder(chosen)) {
    Sort(main, AscendingOrder(chosen));
    context = hero_context::kGeneric;
  } else {
    Sort(main, DescendingOrder(chosen));
  }

  main.splice(main.end(), last);
  heroes.assign(main.begin(), main.end());
  sort = chosen;
}

bool HeroChoice::_OffersRecommendation() const {
  if (task_kind == "RESEARCH_BATTLE" || task_kind == "RESEARCH_PRODUCTION") return false;
  switch (rules.mode) {
    case HEROVIEW_SELECT:
      return context != hero_context::kTraining && context != hero_context::kItemUse;
    case HEROVIEW_SELECT_LEADER:
    case HEROVIEW_SEARCH:
    case HEROVIEW_DRAFT:
    case HEROVIEW_PARTY_SET: return true;
    default: return false;
  }
}

void HeroChoice::SetRecommend() {
  if (!_OffersRecommendation()) return;
  // Looks only at the first max_count() heroes and takes no substitutes: with a maximum of 3 and
  // the second hero unfit, two are chosen. The ids are appended, and ClearSelection is what
  // empties the list.
  for (int index = 0; index < max_count(); ++index) {
    if (rules.IsRecommendable(*heroes[index])) recommended.push_back(heroes[index]->id);
  }
  selection = recommended;
}

std::optional<HeroChoice::Change> HeroChoice::Toggle(int index) {
  const HeroModel& hero = *heroes[index];
  if (!rules.IsSelectable(hero)) return std::nullopt;
  // erase returns how many ids it removed, so a hero already chosen is dropped here and `added`
  // stays false.
  if (std::erase(selection, hero.id) > 0) return Change{.dropped = index};

  Change change{.added = true};
  // A full selection gives up its latest choice, not its oldest: with a maximum of 2 and A, B
  // chosen, tapping C leaves A, C and reports B's card as dropped.
  if (std::ssize(selection) == max_count()) {
    change.dropped = IndexOf(selection.back());
    selection.pop_back();
  }
  selection.push_back(hero.id);
  return change;
}

void HeroChoice::ClearSelection() {
  selection.clear();
  recommended.clear();
}

bool HeroChoice::IsSelected(std::string_view id) const { return Contains(selection, id); }

bool HeroChoice::IsRecommended(std::string_view id) const { return Contains(recommended, id); }

bool HeroChoice::HasSelectable() const {
  return std::ranges::any_of(heroes, [&](HeroModel* hero) { return rules.IsSelectable(*hero); });
}

std::optional<int> HeroChoice::IndexOf(std::string_view id) const {
  const auto hero = std::ranges::find(heroes, id, &HeroModel::id);
  if (hero == heroes.end()) return std::nullopt;
  return static_cast<int>(hero - heroes.begin());
}

const HeroModel* HeroChoice::LastSelected() const {
  // An id whose hero is no longer in the list also gives null, just as an empty selection does.
  const std::optional<int> index = selection.empty() ? std::nullopt : IndexOf(selection.back());
  return index ? heroes[*index] : nullptr;
}
