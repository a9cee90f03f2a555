/*
 * Shows one march twice over: as a bar on the screen and as a dotted line with a travelling marker
 * on the map. Set keeps the line's data and builds the parts that the march needs from it.
 * ProcLogic is then polled once a frame, for the timer, the detail button and the highlight that
 * steps along the dots. Arrival is told by the timer alone; the marker is merely given the same
 * number of seconds for its way. Clear drops the timers and nodes, and the destructor runs it too.
 */
#include "NewWorld/WorkWaitingBar.h"

#include <cmath>
#include <numbers>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "engine/actions/Actions.h"
#include "messages/Constants.h"

namespace {

constexpr Frame kOwnMarchIcon{3, 0};  // Of the battlefield art, as the rest but the markers.
constexpr Frame kEnemyMarchIcon{3, 1};
constexpr Frame kHomeIcon{3, 2};
constexpr Frame kCheckIcon{3, 3};
constexpr GaugeFrames kGauge{1, 0, 1};
constexpr ButtonFrames kDetailButton{2, 3, 4};
constexpr Frame kAllyMarker{113, 0};  // Of the common window file.
constexpr Frame kEnemyMarker{113, 2};

// From the screen's top-left corner, for the top bar.
constexpr Point kIconAt{40, 140};
constexpr Point kGaugeAt{80, 140};
constexpr Point kDetailAt{180, 140};
constexpr Point kNameAt{80, 110};
// The name, the gauge and its time stand clear of the magnifier, which begins at x 160.
constexpr TextStyle kName{.size = 20, .fit = {76, 26}, .z = 12};
constexpr Point kShadeAt{8, 104};
constexpr engine::Size kShadeSize{212, 72};
constexpr std::uint8_t kShadeOpacity = 150;
constexpr int kTimeSize = 16;
constexpr Point kTimeOffset{32, 16};  // Under the gauge's middle.

constexpr float kDotRadius = 4;
constexpr float kDotAlpha = 0.8f;
constexpr engine::Color kAllyDot{0, 255, 0};
constexpr engine::Color kEnemyDot{255, 0, 0};

}  // namespace

WorkWaitingBar::WorkWaitingBar(engine::Node* bar_parent, engine::Node* line_parent,
                               AniFileData* art, const MsgWorldMapActor& march)
    : bar_parent_(bar_parent), line_parent_(line_parent), art_(art), march_(march) {}

WorkWaitingBar::~WorkWaitingBar() { Clear(); }

// A check has neither line nor marker: Set skips _Move for it, and _Update stops before it draws.
bool WorkWaitingBar::_IsCheck() const {
  return march_.action_id == g_api_constants.ACTION_CHECK_RES;
}

// Once a marker stands, a further call changes nothing, so new data needs a Clear first.
void WorkWaitingBar::Set(const MarchLine& line) {
  if (marker_) return;
  line_ = line;
  // The last second counts too, so that a march due now still shows its arrival.
  const int remaining = line.remaining_seconds + 1;
  if (line.has_bar) {
    _CreateBar();
  } else {
    countdown_ = std::make_unique<Timer>(remaining);
  }
  // This reads line_, not the argument, as _CreateBar does: line_ has to be stored before either
  // is called.
  if (!_IsCheck()) _Move();
}

void WorkWaitingBar::_CreateBar() {
  const int remaining = line_.remaining_seconds + 1;
  bar_layer_ = engine::MakeRef<engine::Layer>();
  bar_parent_->AddChild(bar_layer_.get(), 20);
  // The first match wins: a march home shows the home icon whoever it belongs to, and a check its
  // own. The ally flag only decides between the last two.
  const Frame icon = march_.action_id == g_api_constants.ACTION_HOME ? kHomeIcon
                     : _IsCheck()                                    ? kCheckIcon
                     : line_.ally                                    ? kOwnMarchIcon
                                                                     : kEnemyMarchIcon;
  // A shade under the bar, so that it reads over any ground.
  const engine::RefPtr<engine::Sprite> shade = engine::Sprite::Box(kShadeSize, palette::kBlack);
  shade->SetOpacity(kShadeOpacity);
  LayerAddSprite(bar_layer_.get(), shade, kShadeAt, 1);
  LayerAddSprite(bar_layer_.get(), art_.get(), icon, kIconAt);
  time_bar_ = std::make_unique<TimeBar>(bar_layer_.get(), art_.get(), kGauge, kGaugeAt);
  time_bar_->SetTimeFont(kTimeSize, {line_.total_seconds, remaining}, kTimeOffset);
  detail_ = std::make_unique<CommonBtnText>(bar_layer_.get(), art_.get(), kDetailButton, kDetailAt);
  const MsgWorldMapObject& dest = march_.dest;
  // A lord is called by his own name. Any other target goes by the text for its type, or by the
  // name in the record when that type has no text.
  const std::string name = dest.type_object == g_api_constants.MAP_OBJECT_LORD
                               ? dest.name
                               : FindLocalizedString(dest.type_object).value_or(dest.name);
  CreateSvLabelEx(bar_layer_.get(), name, kNameAt, kName);
}

// Puts the marker where the march should be by now and sends it on to the end. With 29 of 60
// seconds remaining, 30 are counted, left is 0.5, and the marker starts halfway with 30 seconds to
// go.
void WorkWaitingBar::_Move() {
  const float remaining = static_cast<float>(line_.remaining_seconds + 1);
  // A march of no length of time is where it goes.
  const float left =
      line_.total_seconds > 0 ? remaining / static_cast<float>(line_.total_seconds) : 0;
  const engine::Vec2 along = line_.end - line_.start;
  const AniFileData* common = GetAniFile(AniFile::WindowCommon);
  marker_ = common ? common->CreateSprite(line_.ally ? kAllyMarker : kEnemyMarker) : nullptr;
  // Without the marker's picture the dots are still laid.
  if (marker_) {
    line_parent_->AddChild(marker_.get(), 30);
    marker_->SetPosition(line_.start + along * (1 - left));
    marker_->Run(engine::MoveTo(remaining, line_.end));
    // The vertical difference is taken start minus end, the horizontal one end minus start, so the
    // angle's sign is flipped: a line along (10, 0) gives 0 degrees, one along (10, 10) gives -45.
    marker_->SetRotation(
        static_cast<float>(std::atan2(line_.start.y - line_.end.y, line_.end.x - line_.start.x) *
                           180 / std::numbers::pi));
  }
  // A reply can put a march's end anywhere: no line across the map needs more dots than this.
  constexpr float kMostDots = 10'000;
  const float dots = along.Length() / kDotSpacing;
  // The limit is applied while the value is still a float, because converting one that is too
  // large for an int is undefined. A NaN fails the comparison and also ends at the limit.
  dot_count_ = static_cast<int>(dots < kMostDots ? dots : kMostDots);
  dots_ = engine::MakeRef<engine::DotNode>();
  line_parent_->AddChild(dots_.get(), 25);
  for (int k = 0; k < dot_count_; ++k) {
    dots_->AddDot({.center = _DotAt(k), .radius = kDotRadius, .alpha = kDotAlpha});
  }
  // It lies one layer above the dots and below the marker, and stays empty until the first
  // _Update.
  highlight_ = engine::MakeRef<engine::DotNode>();
  line_parent_->AddChild(highlight_.get(), 26);
}

// The place of a dot, counted from the start in steps of kDotSpacing: index 3 lies 60 along the
// line.
engine::Vec2 WorkWaitingBar::_DotAt(int index) const {
  const engine::Vec2 along = line_.end - line_.start;
  const float length = along.Length();
  // A line without length has no direction, and dividing by it would give no usable point. _Update
  // still asks for index 0 of such a line and gets its start.
  if (length <= 0) return line_.start;
  return line_.start + along / length * (kDotSpacing * static_cast<float>(index));
}

void WorkWaitingBar::_Update() {
  running_dot_ = running_dot_ >= dot_count_ ? 0 : running_dot_ + 1;
  if (_IsCheck() || !highlight_) return;
  highlight_->Clear();
  highlight_->AddDot({.center = _DotAt(running_dot_),
                      .radius = kDotRadius,
                      .color = line_.ally ? kAllyDot : kEnemyDot,
                      .alpha = kDotAlpha});
}

// The offset is counted from the bar's first place, not from its present one. The layer moves by
// the negative value while the touch point takes the positive one: 70 puts the layer at -70 and
// the touch point at y 210. Both must change together, or the button would be touched where it is
// not drawn.
void WorkWaitingBar::SetBarPos(int offset) {
  if (!bar_layer_) return;
  bar_layer_->SetPositionY(static_cast<float>(-offset));
  if (detail_) detail_->SetTouchPos(Point(kDetailAt.x, offset + kDetailAt.y));
}

int WorkWaitingBar::GetTime() const { return time_bar_ ? std::max(0, time_bar_->GetTime()) : 0; }

int WorkWaitingBar::ProcLogic() {
  // The bar's timer decides if there is a bar, else the bare one; before Set there is neither, and
  // the march has not arrived. An arrival is returned before the button is looked at.
  if (time_bar_ ? time_bar_->Proc() : countdown_ && countdown_->Proc()) return -1;
  if (detail_) {
    // A click takes at least two polls: TouchCheck notes the press, and later frames ask Proc
    // until it reports the click.
    if (pressed_) {
      if (detail_->Proc()) {
        pressed_ = false;
        return 1;
      }
    } else if (detail_->TouchCheck()) {
      pressed_ = true;
    }
  }
  // The first poll already draws the highlight, since frames_ starts at 0; after that it moves
  // every 20 polls.
  if (frames_ % kFramesPerDot == 0) _Update();
  ++frames_;
  return 0;
}

// The button and the time bar were built on bar_layer_, so they go before it. line_ and the
// counters keep their values, so has_bar() still answers as before.
void WorkWaitingBar::Clear() {
  detail_.reset();
  time_bar_.reset();
  countdown_.reset();
  marker_.reset();
  dots_.reset();
  highlight_.reset();
  bar_layer_.reset();
}
