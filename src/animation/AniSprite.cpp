/*
 * Wraps one engine sprite per object, built from a file's frame, an image or a ready sprite. The
 * public constructors all go through the private one, which puts the sprite under the layer, and
 * then set what is special to their source. Changes of frame are handed to an AniFileData, the
 * last one given to a constructor or to the matching SpriteChange being kept in file_. Fades and
 * scalings go to free functions, with target_opacity_ linking a fade to the later question whether
 * it is over. AniSpriteArr owns such objects by index.
 */
#include "animation/AniSprite.h"

#include "engine/platform/Log.h"

namespace {

using engine::Node;
using engine::RefPtr;
using engine::Sprite;

int g_live_sprites = 0;  // For the log.

// Only a cut with all four numbers zero means the whole image; {10, 10, 0, 0} is still passed on
// as a cut.
RefPtr<Sprite> LoadImage(std::string_view image, Rect cut) {
  RefPtr<Sprite> sprite = cut == Rect{}
                              ? Sprite::FromFile(image)
                              : Sprite::FromFile(image, {cut.x, cut.y, cut.width, cut.height});
  if (!sprite) engine::Log::Error("Load AniSpr fail:%s", image);
  return sprite;
}

}  // namespace

// The body has to use sprite_, because the parameter has already been moved from. The count rises
// even when there is no sprite, which matches the destructor's unconditional decrement.
AniSprite::AniSprite(Node* layer, RefPtr<Sprite> sprite, int z) : sprite_(std::move(sprite)) {
  if (layer) layer->AddChild(sprite_.get(), z);
  engine::Log::Debug("Load AniSpr:%d", ++g_live_sprites);
}

AniSprite::AniSprite(Node* layer, AniFileData* file, Frame frame, Point at,
                     const SpriteOptions& options)
    : AniSprite(layer, file ? file->SpriteAdd(frame, at, options) : nullptr, options.z) {
  // Set in the body, since a constructor that delegates cannot initialise members as well.
  file_ = file;
}

AniSprite::AniSprite(Node* layer, std::string_view image, Point at, const ImageOptions& options)
    : AniSprite(layer, LoadImage(image, options.cut), options.z) {
  SetPos(at, options.centered);
  SetScale(options.scale);
}

AniSprite::AniSprite(Node* layer, RefPtr<Sprite> sprite, Point at, const SpriteOptions& options)
    : AniSprite(layer, std::move(sprite), options.z) {
  if (!sprite_) return;
  // Not done through SetPos, which would replace the anchor that the sprite came with.
  sprite_->SetPosition(ToEngine(at));
  sprite_->SetScale(options.scale.x, options.scale.y);
  if (options.color != kAsStored) SpriteChangeColor(sprite_.get(), options.color);
}

AniSprite::~AniSprite() { engine::Log::Debug("Del AniSpr:%d", --g_live_sprites); }

Sprite* AniSprite::CreateSprite(Node* parent, const AniFileData* file, Frame frame, Point at,
                                const SpriteOptions& options) {
  // The result is not tied to any AniSprite, so nothing here removes it from the parent or counts
  // it.
  if (!parent || !file) return nullptr;
  return parent->AddChild(file->SpriteAdd(frame, at, options), options.z);
}

void AniSprite::SpriteChange(Frame frame, const SpriteOptions& options) {
  if (file_) file_->SpriteChange(sprite_.get(), frame, options);
}

void AniSprite::SpriteChange(AniFileData* file, Frame frame, const SpriteOptions& options) {
  // A null file is remembered too: this call then changes nothing, nor does a later one by frame
  // alone until a file is given.
  file_ = file;
  SpriteChange(frame, options);
}

// The file serves this call only. A later SpriteChange by frame alone still reads from file_.
void AniSprite::SpriteChangeW(const AniFileData* file, Frame frame, Clip clip, ColorWord color) {
  if (file) file->SpriteChangeW(sprite_.get(), frame, clip, color);
}

void AniSprite::SpriteChangeSize(const AniFileData* file, Frame frame, Clip clip) {
  if (file) file->SpriteChangeSize(sprite_.get(), frame, clip);
}

// The leading colons matter: without them the name would find this member and not the free
// function.
void AniSprite::SpriteChangeAlpha(int opacity) { ::SpriteChangeAlpha(sprite_.get(), opacity); }

void AniSprite::SpriteChangeAlphaTo(int opacity, Timing timing) {
  ::SpriteChangeAlphaTo(sprite_.get(), opacity, timing);
  // Kept for SpriteChangeAlphaVisible, which has no other way to know where the fade was heading.
  target_opacity_ = opacity;
}

bool AniSprite::SpriteChangeAlphaVisible() {
  return sprite_ && !sprite_->GetChildren().empty() &&
         ::SpriteChangeAlphaVisible(sprite_.get(), target_opacity_);
}

void AniSprite::setVisible(bool visible) {
  if (!sprite_) return;
  for (const auto& child : sprite_->GetChildren()) child->SetVisible(visible);
}

void AniSprite::SetPos(Point at, bool centered, Coords coords) {
  if (!sprite_) return;
  sprite_->SetAnchor(centered ? engine::anchor::kCenter : engine::anchor::kTopLeft);
  sprite_->SetPosition(ToEngine(at, coords));
}

void AniSprite::SetPosX(int x) {
  if (sprite_) sprite_->SetPositionX(ToEngine({x, 0}).x);
}

void AniSprite::SetPosY(int y) {
  // Design y is flipped on the way in but not on the way out: on a screen 1280 high, SetPosY(80)
  // stores 1200, and GetPosY then returns 1200.
  if (sprite_) sprite_->SetPositionY(ToEngine({0, y}).y);
}

float AniSprite::GetPosX() const { return sprite_ ? sprite_->GetPosition().x : 0; }

float AniSprite::GetPosY() const { return sprite_ ? sprite_->GetPosition().y : 0; }

void AniSprite::SetScale(float scale) {
  if (sprite_) sprite_->SetScale(scale);
}

void AniSprite::SetScaleTo(float from, float to, Timing timing, bool bounce) {
  SpriteSetScaleTo(sprite_.get(), from, to, timing, bounce);
}

void AniSprite::SetScaleToAlpha(float from, float to, Timing timing) {
  SetScaleTo(from, to, timing);
  // The opacity must drop to 0 before the fade starts, so that it runs from there to 255. Scale
  // and fade share one timing, and SpriteChangeAlphaVisible afterwards asks about this fade.
  SpriteChangeAlpha(0);
  SpriteChangeAlphaTo(255, timing);
}

void AniSprite::AddLabel(RefPtr<Node> label, Point at, ChildZ z) {
  SpriteAddNode(sprite_.get(), std::move(label), at, z);
}

void AniSprite::AddSprite(RefPtr<Sprite> child, Point at, ChildZ z) {
  SpriteAddNode(sprite_.get(), std::move(child), at, z);
}

AniSprite& AniSpriteArr::AddSprite(Node* layer, AniFileData* file, Frame frame, Point at,
                                   const SpriteOptions& options) {
  return AddObject(std::make_unique<AniSprite>(layer, file, frame, at, options));
}

AniSprite& AniSpriteArr::AddSprite(Node* layer, AniFileData* file, Frame frame, Point at, Clip clip,
                                   int z) {
  AniSprite& sprite = AddSprite(layer, file, frame, at, {.z = z});
  sprite.SpriteChangeW(file, frame, clip);
  return sprite;
}

AniSprite& AniSpriteArr::AddSprite(Node* layer, std::string_view image, Point at,
                                   const ImageOptions& options) {
  return AddObject(std::make_unique<AniSprite>(layer, image, at, options));
}

AniSprite& AniSpriteArr::AddSprite(Node* layer, RefPtr<Sprite> sprite, Point at,
                                   const SpriteOptions& options) {
  return AddObject(std::make_unique<AniSprite>(layer, std::move(sprite), at, options));
}

AniSprite& AniSpriteArr::AddObject(std::unique_ptr<AniSprite> sprite) {
  // The list holds pointers, so the returned reference stays good while the vector grows, until
  // the entry is deleted or the list cleared.
  return *sprites_.emplace_back(std::move(sprite));
}

AniSprite* AniSpriteArr::GetAniIndex(int index) const {
  return index >= 0 && index < size() ? sprites_[static_cast<size_t>(index)].get() : nullptr;
}

void AniSpriteArr::Delete(int index) {
  // Later entries move down by one: after Delete(1), what was at index 2 answers to 1. An index
  // out of range deletes nothing.
  if (GetAniIndex(index)) sprites_.erase(sprites_.begin() + index);
}
