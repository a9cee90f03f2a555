// The heroes of an arena roster in rows of six, as the join and the ban windows show them: sorted
// by grade, attack or hit points, the chosen ones checked; a tap chooses and a hold opens the page.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Common/Models/HeroModel.h"
#include "Common/Widgets/ScrollList.h"

class ListWindow;

enum class ChampsSort { Grade = 0, Attack = 1, Hp = 2 };

// The highest first; the order of equal ones is kept.
void SortChampsHeroes(std::vector<HeroModel>& heroes, ChampsSort sort);

class ChampsHeroGrid {
 public:
  static constexpr int kColumns = 6;

  struct Touch {
    enum class Kind { Tap, Hold };
    Kind kind;
    int index;  // Into heroes().
  };

  // `view` is where the rows show; `left` and `cell` place the cards in it.
  ChampsHeroGrid(engine::Node* parent, Rect view, int left, int cell,
                 std::vector<HeroModel> heroes);
  ~ChampsHeroGrid();

  const std::vector<HeroModel>& heroes() const { return heroes_; }
  HeroModel& hero(int index) { return heroes_.at(index); }
  const HeroModel* Find(std::string_view id) const;

  // Checks or unchecks a hero's card; `stamped` plays the stamp of a new choice.
  void SetChecked(const std::string& id, bool checked, bool stamped = false);
  bool IsChecked(const std::string& id) const { return checked_.contains(id); }

  // Once a frame while the window takes input.
  std::optional<Touch> Poll();
  void SetTouchEnabled(bool enabled);

  // The sort: its button's caption, the list to choose it from, and the choice taken.
  ChampsSort sort() const { return sort_; }
  std::string SortCaption() const;
  static std::unique_ptr<ListWindow> OpenSortList(ChampsSort current);
  void SortBy(ChampsSort sort);

 private:
  void _BuildRow(const ScrollList::Row& row);
  void _Mark(engine::Sprite& card, bool stamped);
  std::optional<int> _CardAt(Point at);
  void _Rebuild();

  std::vector<HeroModel> heroes_;
  std::set<std::string> checked_;
  ChampsSort sort_ = ChampsSort::Grade;
  Rect view_;
  int left_;
  int cell_;
  ScrollList list_;
  struct Press {
    Point start;
    float scroll = 0;
    int frames = 0;
  };
  std::optional<Press> press_;
};
