// What a machine can check of a screen's layout before a person looks: texts inside their boxes and
// clear of each other, buttons apart, on the screen and reached by a tap at their centre. It looks
// at what has come on the screen since it was made. Places are design points from the canvas's
// top-left corner, y down.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

class CommonBtnText;

namespace engine {
class Label;
class MenuItem;
}  // namespace engine

namespace support {

class Phone;
class Player;

struct LaidOut {
  std::string name;  // `text "Victory"`, `button "Claim"`
  engine::Rect rect;
};

struct LayoutFault {
  std::string problem;  // Between the two: "overlaps", "lies outside", …
  LaidOut first;
  std::optional<LaidOut> second;

  std::string Describe() const;
};

// A text as drawn: the extent of its ink box, less what a scroll view cuts off.
struct LaidOutText {
  const engine::Label* label;
  LaidOut seen;
  float size;          // The font's, as large as it shows.
  engine::Rect whole;  // Before a scroll view cuts it.
};

// Something that takes a tap: a polled button, or an item of a menu that gets the engine's touches.
struct LaidOutButton {
  CommonBtnText* button = nullptr;
  engine::MenuItem* item = nullptr;
  LaidOut seen;
  bool in_scroll_view = false;
  bool invisible = false;
  bool is_exit = false;  // The pack's exit button, which its frames name "Close".

  bool IsHeld() const;
};

// A part of the pack as drawn, with what its manifest says it is for.
struct LaidOutPicture {
  const engine::Node* node;
  std::string role;  // "icon", "outline", "panel"...
  LaidOut seen;
  engine::Rect whole;  // Before a scroll view cuts it.
  // The frame of the pack that it is a part of, and that frame's extent; itself, for a frame of
  // one part.
  const engine::Node* frame;
  engine::Rect frame_whole;
  // An emoji that the pack painted inside a larger picture, `node`, which the walk sees as a mark
  // of its own: it is its own frame.
  bool painted = false;
};

class LayoutWatch;

struct LayoutRules {
  // A text smaller than this cannot be read on a phone.
  float smallest_text = 12;
  // For a state that a window reaches after it opens, the watch made as the state began: the
  // invisible tap areas that were there before, such as those round a window that a panel now
  // covers, are left out.
  const LayoutWatch* state_began = nullptr;
  // Texts from outside, such as another player's name, may be longer than any box: one that its own
  // box cuts is seen as far as the box.
  bool cut_by_own_box = false;
};

class LayoutWatch {
 public:
  // What is on the screen now is the background, which the checks leave alone.
  LayoutWatch();

  // With `cut_by_own_box`, each as far as its own box shows it.
  std::vector<LaidOutText> Texts(bool cut_by_own_box = false) const;
  std::vector<LaidOutButton> Buttons() const;
  std::vector<LaidOutPicture> Pictures() const;

  // Texts outside their box, their panel or the screen, across the edge of a panel or a button,
  // too small, overlapping, showing a text key or an unfilled format, or cut by the edge of an
  // undimmed help note; marks (icons, badges, digits) or other pictures drawn over a text or a
  // number, and marks over one another; a control's text written on its own picture; a scroll bar
  // across a text; a divider on no panel; a tab's caption off its middle; a gauge across the edge
  // of a picture; a selection frame off the middle of its item or hidden behind a plate; a window
  // or a help note but the tooltip with nothing on its title band; a panel off the screen or past
  // its window's frame; buttons overlapping, off the screen or reaching out of the panel, row or
  // card they stand on.
  std::vector<LayoutFault> Check(const LayoutRules& rules = {}) const;
  // Presses each button at its centre, sees which buttons it reached, and lets go without a click.
  std::vector<LayoutFault> CheckTaps(Player& player) const;
  // The same for the buttons that have come since `earlier` was made: those of a state that a
  // window reaches, which may cover the buttons of the one before.
  std::vector<LayoutFault> CheckTapsSince(Player& player, const LayoutWatch& earlier) const;

  bool IsNewButton(const CommonBtnText& button) const {
    return !background_buttons_.contains(&button);
  }
  bool IsNew(const engine::Node& node) const { return !background_.contains(&node); }

 private:
  // Kept alive, so that nothing new can take the place of one of them.
  std::vector<engine::RefPtr<engine::Node>> background_nodes_;
  std::unordered_set<const engine::Node*> background_;
  std::unordered_set<const CommonBtnText*> background_buttons_;
};

// Where each node of the running scene and the overlays is drawn, back to front.
using DrawnOrder = std::unordered_map<const engine::Node*, int>;
DrawnOrder DrawOrder();

// Writes build/screenshots/`name`.png with each fault's rectangles outlined, the first of each in
// red and the second in yellow.
void SaveOutlined(Phone& phone, const std::string& name, const std::vector<LayoutFault>& faults);

}  // namespace support
