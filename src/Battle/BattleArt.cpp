/*
 * Builds the battle's sprites and labels from one cached animation file, then scales, fades and
 * locates them. AddBattleFrame is the base for frames: AddBattleDim makes its shade with it,
 * stretches it through StretchFrame and sets its opacity to 0. StretchFrame and StretchNode share
 * one scale computation and differ in the source size: the frame's rectangle or the node's own
 * size.
 */
#include "Battle/BattleArt.h"

#include "Common/Widgets/Labels.h"
#include "Fx/NodeTree.h"
#include "animation/AniFileResourceManager.h"
#include "engine/core/Director.h"

using engine::Node;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr Frame kDim{11, 1};

void Stretch(Node& node, engine::Size from, engine::Size to) {
  // An empty source size would mean dividing by zero, so the node then keeps its scale. Going from
  // 100 x 50 to 200 x 200 gives scales of 2 and 4.
  if (!from.IsEmpty()) node.SetScale(to.width / from.width, to.height / from.height);
}

}  // namespace

AniFileData* GetBattleAniFile() {
  return AniFileResourceManager::Get()->GetAnifileData(kBattleAniFile);
}

engine::Size GetWinSize() { return engine::Director::Get().GetDesignSize(); }

Sprite* AddBattleFrame(Node& parent, Frame frame, Vec2 at, int z) {
  const AniFileData* file = GetBattleAniFile();
  engine::RefPtr<Sprite> sprite = file ? file->CreateSprite(frame) : nullptr;
  if (!sprite) sprite = engine::MakeRef<Sprite>();
  sprite->SetPosition(at);
  return parent.AddChild(sprite, z);
}

Sprite* AddBattleDim(Node& parent, Vec2 center, int z) {
  Sprite* dim = AddBattleFrame(parent, kDim, center, z);
  StretchFrame(*dim, kDim, GetWinSize() * 2);
  SetOpacityRecursive(dim, 0);
  return dim;
}

SvLabelTTF* AddBattleLabel(Node& parent, std::string_view text, Vec2 at, const TextStyle& style) {
  TextStyle centered = style;
  centered.valign = VAlign::Center;
  const auto label = _CreateSvLabelEx(text, centered);
  label->FitRect(style.fit);
  label->SetAnchor(engine::anchor::kCenter);
  label->SetPosition(at);
  return parent.AddChild(label, style.z);
}

void StretchFrame(Sprite& sprite, Frame frame, engine::Size size) {
  Stretch(sprite, ToEngineSize(GetFrameRect(GetBattleAniFile(), frame).size()), size);
}

void StretchNode(Node& node, engine::Size size) { Stretch(node, node.GetContentSize(), size); }

void SetOpacityRecursive(Node* node, float opacity) {
  if (!node) return;
  // The step through int lets 256 wrap to 0; converting an out-of-range float directly would be
  // undefined.
  const auto value = static_cast<std::uint8_t>(static_cast<int>(opacity));
  SetOpacityOfTree(*node, value);
}

Vec2 GetWorldPosition(const Node& node) {
  // A position is relative to the parent, so the parent converts it.
  const Node* parent = node.GetParent();
  return parent ? parent->ToWorld(node.GetPosition()) : node.GetPosition();
}
