/*
 * Steps and draws short effects, each with an AniCtrl of its own. On every pass
 * AniPlayerCtrl::Draw ticks a player, drops it if it is over, and otherwise draws it. PlayRow
 * advances in the AniCtrl, RiseAndFade in Tick, and Drop through an engine action started in the
 * constructor.
 */
#include "animation/AniPlayerCtrl.h"

#include "engine/actions/Actions.h"

namespace {

constexpr int kTicksPerRise = 3;
constexpr int kFadePerTick = 4;
constexpr engine::Vec2 kDrop{0, -50};
constexpr float kDropSeconds = 0.5f;

}  // namespace

AniPlayer::AniPlayer(AniFileData* file, engine::Node* layer, SIMPLE_ANI_TYPE kind, Frame frame,
                     Point at, ColorWord color, int z)
    : ctrl_(file), kind_(kind), at_(at), color_(color), z_(z) {
  // A row plays from its start, whichever frame the caller named.
  if (kind == SIMPLE_ANI_TYPE::PlayRow) frame.frame = 0;
  ctrl_.FrameNoInit(layer, frame, at, z);
  // The sprite exists only after FrameNoInit, and may be null.
  engine::Sprite* sprite = ctrl_.GetBaseSprite();
  if (sprite && kind == SIMPLE_ANI_TYPE::Drop) {
    sprite->Run(engine::EaseBounceOut(engine::MoveBy(kDropSeconds, kDrop)));
  }
}

void AniPlayer::Tick() {
  if (kind_ != SIMPLE_ANI_TYPE::RiseAndFade) return;
  // Rises on the first tick and on every third one after it.
  if (ticks_++ % kTicksPerRise == 0) --at_.y;
  // Tested before subtracting, or 3 - 4 would wrap to 255 in the cast below. From 255, 63 ticks
  // leave 3 and the 64th ends the effect.
  done_ = opacity_ <= kFadePerTick;
  opacity_ = done_ ? 0 : opacity_ - kFadePerTick;
  color_ = ToColorWord(TintOf(color_), static_cast<uint8_t>(opacity_));
}

void AniPlayer::Draw() {
  const SpriteOptions options{.color = color_, .part_z = z_};
  switch (kind_) {
    case SIMPLE_ANI_TYPE::PlayRow: ctrl_.AniDraw(at_, options); break;
    case SIMPLE_ANI_TYPE::RiseAndFade: ctrl_.AniDrawUpdate(at_, options); break;
    case SIMPLE_ANI_TYPE::Drop: break;
  }
}

void AniPlayerCtrl::Create(AniFileData* file, engine::Node* layer, SIMPLE_ANI_TYPE kind,
                           Frame frame, Point at, ColorWord color, int z) {
  players_.push_back(std::make_unique<AniPlayer>(file, layer, kind, frame, at, color, z));
}

void AniPlayerCtrl::Draw() {
  for (size_t i = 0; i < players_.size(); ++i) {
    players_[i]->Tick();
    // Asked after Tick, so an effect that has just ended is not drawn again.
    if (players_[i]->IsOver()) {
      std::swap(players_[i], players_.back());  // The one that moves up waits for the next pass.
      players_.pop_back();
    } else {
      players_[i]->Draw();
    }
  }
}
