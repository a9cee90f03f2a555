// The ban phase of an arena match: the opponent's heroes, of whom the player bans a few against
// the clock. ProcLogic is non-zero when the choice is final; the match scene sends it, tells the
// window once it has gone through, and keeps the window until the phase changes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Widgets/Timer.h"
#include "Common/Windows/WindowView.h"
#include "arena/ChampsHeroGrid.h"
#include "messages/Records.h"

class HeroDetailView;
class ListWindow;

class ChampsBanWindow : public WindowView {
 public:
  // `own_heroes`, the player's roster, is shown for what the opponent bans from.
  ChampsBanWindow(engine::Node* parent, int z, const std::vector<MsgHero>& opponent_heroes,
                  int bans, const MsgLegionMember& opponent, int seconds_left,
                  const std::vector<std::string>& banned,
                  const std::vector<MsgHero>& own_heroes = {});
  ~ChampsBanWindow() override;

  int ProcLogic();
  // In the order chosen.
  const std::vector<std::string>& GetSelectedHeroes() const { return selection_; }
  // The bans have reached the server.
  void SetSent();
  // The server would not take them: with time left OK is offered again; after the time ran out the
  // window waits for the server's own decision instead of asking again.
  void SetRefused() { refused_ = true; }

 private:
  enum class State { Idle, HeroPage, SortList, Done };

  void _CreateOpponent(const MsgLegionMember& opponent);
  void _CreateSlots();
  void _CreateOwnRoster(const std::vector<MsgHero>& heroes);
  void _RebuildSlots(std::optional<int> entering = {});
  int _PollIdle();
  int _PollDone();
  bool _PollTimeUp();
  void _SendAway(WindowView& dialog);
  void TouchHero(const std::string& id);
  std::optional<int> _SlotAt(Point at) const;
  void _PollSlots();
  void _OpenPage(const std::string& id);
  int _Finish();
  void _ShowOk(bool shown);

  int bans_;
  State state_ = State::Idle;
  bool sent_ = false;
  bool refused_ = false;
  bool dialog_sent_away_ = false;  // The clock has closed the page or the list.
  std::vector<std::string> selection_;
  std::unique_ptr<Timer> countdown_;  // Only while nothing was banned before.

  std::unique_ptr<ChampsHeroGrid> grid_;
  std::vector<Attached<engine::Sprite>> slot_cards_;
  SvLabelTTF* status_ = nullptr;
  Button ok_;
  Button sort_;
  struct SlotPress {
    int slot;
    Point start;
    int frames = 0;
  };
  std::optional<SlotPress> slot_press_;
  std::optional<HeroModel> shown_hero_;
  std::unique_ptr<HeroDetailView> page_;
  std::unique_ptr<ListWindow> sort_list_;
};
