/*
 * Puts the digits under a node of their own and starts all their animations in the constructor.
 */
#include "Fx/RisingNumber.h"

#include "Fx/NodeTree.h"
#include "engine/actions/Actions.h"

namespace {

constexpr float kPopScale = 1.6f;
constexpr float kPopSeconds = 0.15f;
constexpr float kRiseSeconds = 0.7f;
constexpr float kRise = 56;
constexpr float kFadeAfter = 0.35f;

}  // namespace

RisingNumber::RisingNumber(engine::Node* parent, AniFileData* file, int64_t value, Point at,
                           const NumberStyle& style)
    : node_(parent->AddChild(engine::MakeRef<engine::Node>(), style.z)),
      number_(node_.get(), file, value, {}, style) {
  // The digits are laid out from the top of the canvas; the node stands at the point.
  number_.GetSprite()->SetPosition(-ToEngine(Point()));
  node_->SetPosition(ToEngine(at));
  node_->SetScale(kPopScale);
  node_->Run(
      engine::Together(engine::ScaleTo(kPopSeconds, 1), engine::MoveBy(kRiseSeconds, {0, kRise})));
  // Run on the whole tree once the digits are in it. The fade waits 0.35 s and takes the other
  // 0.35 s, ending with the rise.
  RunOnTree(*node_, engine::Sequence(engine::Delay(kFadeAfter),
                                     engine::FadeOut(kRiseSeconds - kFadeAfter)));
  // The callback shares ownership of the flag, so it does not depend on this object's lifetime.
  node_->Run(engine::Sequence(engine::Delay(kRiseSeconds),
                              engine::Call([over = over_] { *over = true; })));
}
