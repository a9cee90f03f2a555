// The scrolled cards of a hero picker, with their check marks and countdowns.
// A card is built when it first comes into view, so that a long list opens as fast as a short one.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Common/Widgets/ScrollList.h"
#include "Common/Widgets/TimerArr.h"
#include "Hero/HeroCardStatus.h"
#include "Hero/HeroChoice.h"

class HeroCardList {
 public:
  struct Tap {
    int index = 0;
    bool on_portrait = false;
  };

  // `choice` must outlive the list.
  HeroCardList(engine::Node* parent, Rect view, const HeroChoice& choice);

  // What a mode adds to each card, from the card's top-left corner. Empty for nothing.
  using CardExtra = std::function<void(engine::Sprite& card, const HeroModel& hero)>;
  void SetCardExtra(CardExtra extra) { extra_ = std::move(extra); }

  // For heroes fresh from the server: their recovery times count from now.
  void StartRecoveryClocks();
  // Replaces all cards.
  void AddHeroCards(ScrollList::Scroll scroll = ScrollList::Scroll::ToTop);
  // For one hero who has changed.
  void RebuildCard(int index);

  // Cards that are not built yet get their marks when they are.
  void CheckHeroCard(int index);
  void UnCheckHeroCard(int index);
  void PlaySelEft(int index);

  // Once a frame while the picker takes input.
  std::optional<Tap> Poll();
  // Once a frame. True when a hero's recovery has just ended.
  bool ProcCountdowns();
  std::optional<int> SecondsLeft(int index) const;
  void SetTouchEnabled(bool enabled);

 private:
  void CreateHeroCard(const ScrollList::Row& row);
  // Whether the status box is a check box, for a hero that may be chosen.
  bool _AddBadgeAndStatus(engine::Sprite* card, int index);
  void _AddCountdown(engine::Sprite* card, int index, HeroCardStatus::Clock clock);
  // Returns the large mark; null when the card has its marks already.
  engine::Sprite* _AddCheckMarks(engine::Sprite* card);
  void _StartRecoveryClock(const HeroModel& hero);
  std::optional<int> _PollPortraits();
  std::optional<int> _PortraitAt(Point touch);
  Point _CardCorner() const;
  engine::Sprite* _Card(int index) const;

  const HeroChoice& choice_;
  CardExtra extra_;
  Rect view_;
  std::map<std::string, WallTime> recovery_ends_;  // By hero id.
  std::optional<Point> portrait_press_;
  TimerArr countdowns_;  // By card index.
  ScrollList list_;
  Attached<engine::Node> empty_note_;
};
