// The strip of heroes below a party's places, shared by the attack and the defence pickers: its
// cards, the card in focus, and what a finger does on the strip, on the places and on the enemy.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Hero/HeroPartyRules.h"
#include "animation/Attached.h"
#include "animation/DesignSpace.h"
#include "engine/scene/Sprite.h"

class ScrollViewEx;
struct HeroModel;

// The box in which a party's place takes touches, around the middle of its card.
Rect PartyPlaceBox(Point middle);

class PartyStrip {
 public:
  // From the frame's top-left corner.
  struct Layout {
    int band_top = 0;       // The strip's band; its cards' boxes a little lower.
    int band_height = 190;  // Its scroll bar runs along the band's foot.
    int band_left = 30;
    std::optional<int> band_width{};  // With none, as wide as the screen less twice its left.
    int card_box_drop = 21;           // The cards' touch boxes, below the band's top.
    std::span<const Point, kPartySlots> places;  // The middle of each of the party's places.
    std::span<const Point> enemies{};            // The top-left corner of each enemy's box.
    bool builds_all_at_once = false;             // Else a screenful a frame, as it scrolls.
    // How far the strip runs on past its last card; with none, it is at least as wide as its view.
    std::optional<int> run_on{};
  };

  // The picker whose heroes the strip shows, and which it plays its touches on.
  class Owner {
   public:
    // Writes under a hero's card what the picker has to say of it: its level, or why it stays.
    virtual void WriteUnderCard(engine::Sprite& holder, Point under,
                                const HeroModel& hero) const = 0;
    // Whether this hero may be picked up and carried to a place.
    virtual bool MayCarry(const HeroModel& hero) const = 0;
    virtual void MoveCursor(int slot) = 0;
    // `tapped`: a tap on a placed hero takes it out; a drop moves it to the cursor.
    virtual void SelectCard(int index, bool tapped) = 0;
    virtual void RemoveFromSlot(int slot) = 0;
    virtual void OpenPlaced(HeroModel& hero) = 0;
    // Whether there was an enemy to open the page of.
    virtual bool OpenEnemy(int /*slot*/) { return false; }

   protected:
    ~Owner() = default;
  };

  // `heroes` and `slots` are the picker's, read as the cards are built.
  PartyStrip(engine::Node* layer, Rect frame, Layout layout, const std::vector<HeroModel*>& heroes,
             const PartySlots& slots, Owner& owner);
  ~PartyStrip();

  // Anew for the heroes as they are now, where the strip was scrolled to.
  void Build();
  // The card of a hero placed or taken out, its check mark growing in when `placed`. One that is
  // not built yet will be as it scrolls into view.
  void Rebuild(const HeroModel& hero, bool placed = false);
  int built() const;
  // Builds what has scrolled into view, and sizes the cards by their nearness to the strip's left.
  // Returns the card in focus when it is another than before.
  std::optional<int> Update();

  // What the finger does this frame, played on the owner.
  void PollTouch();
  // The rest of this touch is the page's that it opened.
  void EndTouch();
  bool touching() const { return touch_.has_value(); }

 private:
  // What the finger did in this frame.
  struct Gesture {
    enum class Kind {
      OverPlace,     // Held over a place: the cursor goes there.
      HeldPlace,     // Held still on a place: its hero's page opens, if it has one.
      TouchedEnemy,  // On an enemy's box: its page.
      TappedCard,    // Let go on the card it touched: placed or taken out.
      Dropped,       // A carried card let go over a place.
      TappedPlace,   // Let go on the place it touched; `held` long enough for the hero's page.
    };
    Kind kind;
    int place = 0;  // Or the enemy's.
    int card = 0;
    bool held = false;
  };
  struct Touch {
    Point start;
    int frames = 0;
    float strip_start = 0;
    std::optional<int> card;
    std::optional<int> place;
    std::optional<int> enemy;
    bool dragging = false;
  };

  std::optional<Gesture> _PollGesture();
  void _BuildInView();
  void _Build(int index, bool placed = false);
  std::optional<Gesture> _PollHeld(Point at);
  std::optional<Gesture> _OnRelease(Point at);
  bool _StripStill(const Touch& touch, Point at) const;
  std::optional<int> _CardAt(Point at) const;
  std::optional<int> _PlaceAt(Point at) const;
  Rect _Band() const;
  std::optional<int> _EnemyAt(Point at) const;
  void _EndDrag();

  engine::Node* layer_;
  Rect frame_;
  Layout layout_;
  const std::vector<HeroModel*>& heroes_;
  const PartySlots& slots_;
  Owner& owner_;
  std::unique_ptr<ScrollViewEx> view_;
  std::vector<Attached<engine::Sprite>> cards_;
  std::optional<int> focused_;
  std::optional<Touch> touch_;
  Attached<engine::Sprite> carried_;
};

// What a card of the strip says under it: why a hero `busy` elsewhere stays (a conquest, a party of
// the map, his task or else his party's place), that he is injured, in agony or without troops,
// or else his level.
void WriteHeroStanding(engine::Sprite& holder, Point under, const HeroModel& hero, bool busy);
