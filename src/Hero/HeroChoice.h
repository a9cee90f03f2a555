// A hero picker without its picture: the heroes in display order, and which of them are chosen.
// HeroView changes it; the cards and the top panel draw it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Hero/HeroPickRules.h"

struct HeroModel;

struct HeroChoice {
  // What a tap did, by card index.
  struct Change {
    bool added = false;
    std::optional<int> dropped{};
  };

  void InitSort(int caller_context, E_HEROVIEW_TYPE mode);
  void SetSort(E_SORT_ID chosen);
  // Chooses the first heroes of the list beforehand, in the modes that offer that.
  void SetRecommend();
  // Chooses the hero or takes the choice back. Nothing for a hero who cannot be chosen.
  std::optional<Change> Toggle(int index);
  void ClearSelection();

  bool IsSelected(std::string_view id) const;
  bool IsRecommended(std::string_view id) const;
  bool HasSelectable() const;
  std::optional<int> IndexOf(std::string_view id) const;
  // Null with an empty selection.
  const HeroModel* LastSelected() const;
  int size() const { return static_cast<int>(heroes.size()); }
  int max_count() const { return rules.MaxCount(size()); }

  HeroPickRules rules;
  int context = hero_context::kGeneric;
  std::string task_kind;
  E_SORT_ID sort = SORT_ATK;
  E_VIEW_TYPE layout = CARD_VIEW_BATTLE;

  std::vector<HeroModel*> heroes;
  std::vector<std::string> selection;  // Ids, in the order chosen.
  std::vector<std::string> recommended;

 private:
  bool _OffersRecommendation() const;
};
