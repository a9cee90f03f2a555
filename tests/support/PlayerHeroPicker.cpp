// The player's steps through the hero picker.
#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "support/Player.h"

namespace support {
namespace {

constexpr std::string_view kPickerFrame = "Window_Common:21:0";
constexpr std::string_view kTick = "Card_Common:20:1";
constexpr float kSwipe = 380;
constexpr int kMostSwipes = 40;
constexpr float kWholeName = 20;  // A name that is less tall is cut by the edge of the list.
constexpr float kHalfCard = 60;

}  // namespace

Player::Point Player::ScrollToHero(std::string_view name) {
  WaitForRest(kPickerFrame);
  const engine::Size canvas = engine::Director::Get().GetDesignSize();
  const Point middle(canvas.width / 2, canvas.height / 2);
  for (int swipe = 0; swipe < kMostSwipes; ++swipe) {
    // Back to front, so whatever precedes the picker's frame lies behind it.
    bool on_picker = false;
    for (const Seen& seen : Look()) {
      on_picker |= seen.source == kPickerFrame;
      if (on_picker && seen.text == name && seen.source.empty() &&
          seen.bounds.GetSize().height >= kWholeName) {
        return seen.bounds.Center();
      }
    }
    Drag(middle + Point(0, kSwipe), middle, 30);
  }
  GiveUp("the card of " + std::string(name));
}

void Player::TapHeroCard(std::string_view name) { TapAt(ScrollToHero(name)); }

void Player::PickHero(std::string_view name) {
  const Point card = ScrollToHero(name);
  const bool chosen = std::ranges::any_of(FindAll(kTick), [&](const Seen& tick) {
    return std::abs(tick.bounds.Center().y - card.y) < kHalfCard;
  });
  if (!chosen) TapAt(card);
  Tap("Select");
}

}  // namespace support
