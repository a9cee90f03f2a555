#include "robustness/Monkey.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "Common/Util/WindowCensus.h"
#include "Common/Windows/WindowView.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/tilemap/TileMap.h"

namespace {

using namespace std::chrono_literals;
using engine::TouchPhase;
using standins::Fault;
using support::Seen;

// Most pauses are too short for a window to open or close, which is when things go wrong.
constexpr int kPauses[] = {0, 0, 0, 1, 1, 2, 3, 5, 8, 14, 20};
constexpr std::chrono::seconds kJumps[] = {2s, 31s, 5min, 11min, 2h, 25h, 40 * 24h};
constexpr size_t kFrontmost = 10;
// Of what is in front, how much it looks over for something that it has not pressed yet.
constexpr size_t kFresh = 25;
constexpr int kLongestWaitForAWindow = 8;
constexpr int kFramesOfAWait = 4;
// The parts of the pack that a player takes for something to press, whatever their caption says,
// and the objects of a tile map.
constexpr char kMapObject[] = "map object";
const std::set<std::string, std::less<>> kPressable = {"arrow",    "badge",    "button", "check",
                                                       "emoji",    "exit",     "icon",   "inset",
                                                       kMapObject, "portrait", "round",  "row"};
// What a thing promises: the classes new to it that opened after it was pressed, less this much
// for each press, so that what led somewhere comes back before what did not, but not over and over.
constexpr int kWeightOfAPress = 3;

const std::string kTexts[] = {"Hello",
                              " ",
                              "-1",
                              "99999999999999999999",
                              "%s%n%d {} {0}",
                              "<color=red>[b]#ff0000 \\n\"'&",
                              "한국어 مرحبا 😀",
                              "\xff\xc3",
                              "two\nlines",
                              std::string(300, 'W')};

std::string ClassOf(std::type_index type) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 ? name.get() : type.name();
}

template <class Object>
std::string ClassOf(const Object& object) {
  return ClassOf(std::type_index(typeid(object)));
}

void NoteClasses(const engine::Node& node, std::set<std::type_index>& classes) {
  classes.insert(typeid(node));
  for (const auto& child : node.GetChildren()) NoteClasses(*child, classes);
}

// A tile map draws its objects in its layers, as no picture of the pack: each cell that holds a
// tile of which the tileset tells what it is, where its cell lies on the canvas.
void NoteMapObjects(const engine::TileMap& map, std::vector<Seen>& seen) {
  const engine::Size canvas = engine::Director::Get().GetDesignSize();
  const engine::Size tile = map.GetTileSize();
  for (const engine::TileLayer* layer : map.GetLayers()) {
    if (!layer->IsVisible()) continue;
    const auto& properties = layer->GetTileProperties();
    const std::vector<engine::Gid>& cells = layer->GetCells();
    const int width = layer->GetLayerWidth();
    for (size_t index = 0; index < cells.size() && width > 0; ++index) {
      const auto described = properties.find(cells[index]);
      if (described == properties.end() || described->second.empty()) continue;
      const engine::Vec2 cell(static_cast<float>(static_cast<int>(index) % width),
                              static_cast<float>(static_cast<int>(index) / width));
      const engine::Vec2 middle =
          layer->ToWorld(layer->PositionAt(cell) + engine::Vec2(tile.width / 2, tile.height / 2));
      if (middle.x < 0 || middle.y < 0 || middle.x >= canvas.width || middle.y >= canvas.height) {
        continue;
      }
      const auto kind = described->second.find("type_object");
      const engine::Rect bounds{middle.x - tile.width / 4,
                                canvas.height - middle.y - tile.height / 4, tile.width / 2,
                                tile.height / 2};
      seen.push_back({kind != described->second.end() ? kind->second : layer->GetLayerName(),
                      layer->GetLayerName(), bounds, kMapObject});
    }
  }
}

void NoteMapObjects(const engine::Node& node, std::vector<Seen>& seen) {
  if (!node.IsVisible()) return;
  if (const auto* map = dynamic_cast<const engine::TileMap*>(&node)) {
    return NoteMapObjects(*map, seen);
  }
  for (const auto& child : node.GetChildren()) NoteMapObjects(*child, seen);
}

// A word, a caption or a part of the pack that is there to be pressed.
bool IsWorthPressing(const Seen& seen) {
  return std::ranges::any_of(seen.text, [](char letter) { return letter >= 'A'; }) ||
         kPressable.contains(seen.role);
}

// The window in front, or the scene where there is none.
std::string Frontmost() {
  if (!WindowView::Living().empty()) return ClassOf(*WindowView::Living().back());
  const engine::Scene* scene = engine::Director::Get().GetRunningScene();
  return scene ? ClassOf(*scene) : std::string();
}

// The window in front is zooming in or waiting for its reply.
bool IsAWindowComing() {
  return !WindowView::Living().empty() && !WindowView::Living().back()->IsInView();
}

}  // namespace

Monkey::Monkey(support::Phone& phone, support::Player& player, unsigned seed)
    : phone_(phone), player_(player), random_(seed) {
  WindowCensus::Forget();
}

void Monkey::Move() {
  static constexpr struct {
    int share;  // Of a thousand.
    void (Monkey::*make)();
  } kMoves[] = {
      {600, &Monkey::TapSomething}, {100, &Monkey::TapAnywhere},        {50, &Monkey::TapTwice},
      {70, &Monkey::Drag},          {20, &Monkey::TouchWithTwoFingers}, {60, &Monkey::PressBack},
      {45, &Monkey::Type},          {15, &Monkey::SwitchApps},          {20, &Monkey::JumpInTime},
      {20, &Monkey::UpsetTheServer}};

  if (!phone_.IsRunning()) phone_.Launch();
  int lot = Below(1000);
  const auto* move =
      std::ranges::find_if(kMoves, [&](const auto& each) { return (lot -= each.share) < 0; });
  last_pressed_.clear();
  (this->*move->make)();
  player_.WaitFrames(OneOf(kPauses));
  if (OneIn(500)) Draw();
  if (OneIn(4)) phone_.server().Release();
  TakeCensus();
}

void Monkey::LeaveTheServerAlone() { phone_.server().Mend(); }

// Half of the time as a player does, once the window in front has come to rest.
void Monkey::TapSomething() {
  for (int wait = 0; wait < kLongestWaitForAWindow && OneIn(2) && IsAWindowComing(); ++wait) {
    player_.WaitFrames(kFramesOfAWait);
  }
  Tap(PointOnSomething());
}

// Half of the time near the middle, where a map puts what it has just moved to.
void Monkey::TapAnywhere() {
  if (!OneIn(2) || !phone_.IsRunning()) return Tap(AnyPoint());
  const engine::Size canvas = engine::Director::Get().GetDesignSize();
  const Point middle{canvas.width / 2, canvas.height / 2};
  const Point off = AnyPoint() - middle;
  Tap(middle + off * 0.25f);
}

void Monkey::TapTwice() {
  const Point point = PointOnSomething();
  Tap(point);
  if (OneIn(3)) return PressBack();
  Tap(point);
}

void Monkey::Drag() {
  const Point from = PointOnSomething();
  const Point to = AnyPoint();
  const int steps = 1 + Below(6);
  player_.TouchDown(from);
  if (OneIn(8)) player_.WaitFrames(40);
  for (int step = 1; step <= steps; ++step) {
    player_.TouchMove(engine::Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
  }
  if (OneIn(8)) PressBack();
  player_.Touch(OneIn(8) ? TouchPhase::Cancelled : TouchPhase::Ended, {to});
}

void Monkey::TouchWithTwoFingers() {
  std::vector fingers{PointOnSomething(), PointOnSomething()};
  player_.Touch(TouchPhase::Began, fingers);
  if (OneIn(2)) player_.Touch(TouchPhase::Moved, fingers = {AnyPoint(), AnyPoint()});
  player_.Touch(TouchPhase::Ended, fingers);
}

void Monkey::PressBack() {
  Send(engine::BackKeyEvent{});
  phone_.Step();
}

void Monkey::Type() {
  Send(engine::TextEvent{OneOf(kTexts)});
  if (OneIn(3)) Send(engine::EditKeyEvent{engine::EditKey::Backspace});
  if (OneIn(2)) Send(engine::EditKeyEvent{engine::EditKey::Enter});
  phone_.Step();
}

void Monkey::SwitchApps() {
  phone_.EnterBackground();
  player_.WaitFrames(Below(3));
  if (OneIn(2)) JumpInTime();
  if (OneIn(30) && phone_.IsRunning()) phone_.LoseGraphicsContext();
  phone_.EnterForeground();
  phone_.Step();
}

void Monkey::JumpInTime() {
  engine::ManualClock& clock = phone_.clock();
  const std::chrono::seconds jump = OneOf(kJumps);
  if (OneIn(5)) return clock.SetWallTime(clock.NowSeconds() - jump.count());
  clock.Advance(jump);
}

// A game call, or any request: the server list, an archive or its size.
void Monkey::UpsetTheServer() {
  const Fault faults[] = {Fault::Refuse(),  Fault::Empty(),   Fault::Garbage(), Fault::Drop(),
                          Fault::Fail(404), Fault::Fail(503), Fault::Cut(),     Fault::Lose(),
                          Fault::Stall(),   Fault::Stall(),   Fault::Stall()};
  const int number = 1 + Below(3);
  if (OneIn(2)) return phone_.server().BreakCall(number, OneOf(faults));
  phone_.server().BreakRequest(number, OneOf(faults));
}

void Monkey::Draw() {
  if (phone_.IsRunning()) phone_.Capture();
}

std::set<std::string> Monkey::opened() const {
  std::set<std::string> names;
  for (const std::type_index& type : opened_) names.insert(ClassOf(type));
  return names;
}

void Monkey::TakeCensus() {
  if (!phone_.IsRunning() || !engine::Director::Exists()) return;
  const size_t known = opened_.size();
  opened_.insert(WindowCensus::Counted().begin(), WindowCensus::Counted().end());
  for (const WindowView* window : WindowView::Living()) opened_.insert(typeid(*window));
  const engine::Director& director = engine::Director::Get();
  if (const engine::Scene* scene = director.GetRunningScene()) NoteClasses(*scene, opened_);
  NoteClasses(director.GetOverlayRoot(), opened_);
  // What opens in the frames after a press, its reply and its zoom included, is the press's find.
  if (opened_.size() > known && !last_pressed_.empty()) {
    finds_[last_pressed_] += static_cast<int>(opened_.size() - known);
  }
}

void Monkey::Tap(Point point) {
  player_.TouchDown(point);
  player_.TouchUp(point);
}

Monkey::Point Monkey::AnyPoint() {
  if (!phone_.IsRunning()) return {};
  const engine::Size canvas = engine::Director::Get().GetDesignSize();
  return {static_cast<float>(Below(static_cast<size_t>(canvas.width))),
          static_cast<float>(Below(static_cast<size_t>(canvas.height)))};
}

// Words and captions rather than digits, and more often than not those of the frontmost window,
// of which most often what promises most.
Monkey::Point Monkey::PointOnSomething() {
  if (OneIn(2) && phone_.IsRunning()) {  // Looking costs more than playing.
    last_look_ = LookAround();
    frontmost_ = Frontmost();
  }
  std::vector<Seen> things = last_look_;
  if (!OneIn(5)) std::erase_if(things, [](const Seen& seen) { return !IsWorthPressing(seen); });
  if (things.empty()) return AnyPoint();
  const Seen* chosen = nullptr;
  std::vector<Seen> fresh;
  if (!OneIn(3)) {
    // Over a scene, all of it; in a window, what stands in front.
    const size_t looked_over = WindowView::Living().empty() ? things.size() : kFresh;
    fresh = MostPromising({things.end() - std::min(things.size(), looked_over), things.end()});
    chosen = &OneOf(fresh);
  } else {
    chosen =
        &things.rbegin()[Below(OneIn(2) ? things.size() : std::min(things.size(), kFrontmost))];
  }
  last_pressed_ = IdentityOf(*chosen);
  ++presses_[last_pressed_];
  return chosen->bounds.Center();
}

// What the pack shows, and behind it, when no window covers the scene, the map's objects.
std::vector<support::Seen> Monkey::LookAround() const {
  std::vector<Seen> things;
  const engine::Scene* scene = engine::Director::Get().GetRunningScene();
  if (scene && WindowView::Living().empty()) NoteMapObjects(*scene, things);
  std::vector<Seen> pack = support::Look();
  things.insert(things.end(), std::make_move_iterator(pack.begin()),
                std::make_move_iterator(pack.end()));
  return things;
}

int Monkey::PromiseOf(const Seen& thing) const {
  const std::string identity = IdentityOf(thing);
  const auto presses = presses_.find(identity);
  const auto finds = finds_.find(identity);
  return (finds == finds_.end() ? 0 : finds->second) -
         kWeightOfAPress * (presses == presses_.end() ? 0 : presses->second);
}

std::vector<support::Seen> Monkey::MostPromising(const std::vector<Seen>& things) const {
  std::vector<int> promises;
  for (const Seen& thing : things) promises.push_back(PromiseOf(thing));
  const int best = std::ranges::max(promises);
  std::vector<Seen> chosen;
  for (size_t index = 0; index < things.size(); ++index) {
    if (promises[index] == best) chosen.push_back(things[index]);
  }
  return chosen;
}

std::string Monkey::IdentityOf(const Seen& thing) const {
  std::string identity = frontmost_ + '|' + thing.source + '|' + thing.text;
  std::ranges::replace_if(identity, [](unsigned char letter) { return std::isdigit(letter); }, '#');
  return identity;
}
