/*
 * Steps through the frames of one row and redraws a single sprite to match. AniProc counts the
 * ticks, changes frame through _StepFrame and opacity through _StepFade, and its result tells
 * AniDraw whether _Rebuild is needed. One of the NoInit methods must come first, since _Row finds
 * nothing before that and ticks have no effect.
 */
#include "animation/AniCtrl.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace {

constexpr SpriteOptions kPlain{.part_z = 1};

int g_live_players = 0;  // For the log.

}  // namespace

AniCtrl::AniCtrl(AniFileData* file) : file_(file) {}

AniCtrl::~AniCtrl() {
  // Only players that got a sprite were counted in _Start, so only they are taken off.
  if (sprite_) engine::Log::Debug("Ani Del:%d", --g_live_players);
}

// With a sprite already there, parent, at and z are ignored and only the frame changes; AniNoInit
// therefore sets the position itself.
bool AniCtrl::_Start(engine::Node* parent, Frame frame, Point at, int z) {
  frame_ = frame;
  started_ = true;
  ended_ = false;
  if (sprite_) {
    _Rebuild(kPlain);
    return false;
  }
  if (file_) sprite_ = file_->SpriteAdd(frame, at, kPlain);
  if (!sprite_) return false;
  if (parent) parent->AddChild(sprite_.get(), z);
  engine::Log::Debug("Ani Load:%d", ++g_live_players);
  return true;
}

void AniCtrl::AniNoInit(engine::Node* layer, int row, Point at, int z) {
  _Start(layer, {row, 0}, at, z);
  SetPos(at);
}

void AniCtrl::AniNoInitOnSprite(engine::Node* parent, int row, engine::Vec2 position, int z) {
  if (!_Start(parent, {row, 0}, {}, z)) return;
  sprite_->SetAnchor(engine::anchor::kCenter);
  sprite_->SetPosition(position);
}

void AniCtrl::FrameNoInit(engine::Node* layer, Frame frame, Point at, int z) {
  _Start(layer, frame, at, z);
}

const AniRow* AniCtrl::_Row() const {
  return file_ && started_ ? file_->document().FindRow(frame_.row) : nullptr;
}

bool AniCtrl::AniProc(bool reverse) {
  const AniRow* row = _Row();
  const AniFrame* current = row ? file_->document().FindFrame(frame_) : nullptr;
  // A row that has ended takes no more ticks, so a fade still under way stops with it.
  if (ended_ || !current) return false;

  const Frame before = frame_;
  if (++ticks_ > current->delay) _StepFrame(*row, reverse);
  // During a fade the picture changes each tick even if the frame does not, so the answer below is
  // true regardless.
  if (fade_step_ == 0) return frame_ != before;
  _StepFade();
  return true;
}

void AniCtrl::_StepFrame(const AniRow& row, bool reverse) {
  const int count = static_cast<int>(row.frames.size());
  const int next = frame_.frame + (reverse ? -1 : 1);
  ticks_ = 0;
  ended_ = !row.loop && (next < 0 || next >= count);
  // Adding count keeps the remainder from going negative: with 4 frames, -1 becomes 3 and 4
  // becomes 0. A row that ends keeps its last shown frame.
  if (!ended_) frame_.frame = (next + count) % count;
}

void AniCtrl::_StepFade() {
  const int next = opacity_ + fade_step_;
  opacity_ = std::clamp(next, 0, 255);
  // The fade ends on the tick that would overshoot. In steps of 51 it reaches 255 on the fifth
  // tick and stops on the sixth.
  if (opacity_ != next) fade_step_ = 0;
  color_ = ToColorWord(engine::kWhite, static_cast<uint8_t>(opacity_));
}

void AniCtrl::_Rebuild(const SpriteOptions& options) {
  if (file_) file_->SpriteChange(sprite_.get(), frame_, options);
}

void AniCtrl::AniDraw(float scale, bool force) {
  // Time stands still while the sprite is hidden.
  if (!_Row() || (sprite_ && !sprite_->IsVisible())) return;
  if (AniProc() || force) _Rebuild({.scale = scale, .color = color_, .part_z = kPlain.part_z});
}

void AniCtrl::AniDraw(Point at, const SpriteOptions& options) {
  SetPos(at);
  if (sprite_ && options.scale.x != 1) sprite_->SetScale(options.scale.x);
  if (!AniProc()) return;
  // The sprite itself carries the scale here, so the parts must not be scaled a second time.
  SpriteOptions unscaled = options;
  unscaled.scale = {};
  _Rebuild(unscaled);
}

void AniCtrl::AniDrawUpdate(Point at, const SpriteOptions& options) {
  if (!sprite_) return;
  SetPos(at);
  sprite_->SetScale(options.scale.x);
  if (options.rotation != 0) sprite_->SetRotation(static_cast<float>(options.rotation));
  _Rebuild({.color = options.color, .mirror = options.mirror, .part_z = options.part_z});
}

void AniCtrl::SpriteChangeAlphaTo(bool fade_in, int step) {
  opacity_ = fade_in ? 0 : 255;
  fade_step_ = fade_in ? step : -step;
}

// Does not mark the row as ended: a later tick goes on from the last frame, back to the first if
// the row loops.
void AniCtrl::AniNoEndSet() {
  const AniRow* row = _Row();
  if (!row || row->frames.empty()) return;
  frame_.frame = static_cast<int>(row->frames.size()) - 1;
  _Rebuild(kPlain);
}

void AniCtrl::SetPos(Point at) {
  if (sprite_) sprite_->SetPosition(ToEngine(at));
}

void AniCtrl::SetPosX(int x) {
  if (sprite_) sprite_->SetPositionX(ToEngine({x, 0}).x);
}

void AniCtrl::SetPosY(int y) {
  if (sprite_) sprite_->SetPositionY(ToEngine({0, y}).y);
}

void AniCtrl::setVisible(bool visible) {
  if (sprite_) sprite_->SetVisible(visible);
}

AniCtrl& AniCtrlArr::AddAni(AniFileData* file, engine::Node* layer, int row, Point at, int z) {
  AniCtrl& player = AddObject(std::make_unique<AniCtrl>(file));
  player.AniNoInit(layer, row, at, z);
  return player;
}

// Takes ownership. The reference stays valid as the list grows, since only the pointers move, and
// lasts until Clear or the list's end.
AniCtrl& AniCtrlArr::AddObject(std::unique_ptr<AniCtrl> player) {
  return *players_.emplace_back(std::move(player));
}

void AniCtrlArr::Draw() {
  for (const auto& player : players_) player->AniDraw();
}
