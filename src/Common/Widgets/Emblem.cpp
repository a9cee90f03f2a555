/*
 * Builds an emblem's three pictures in Layers() and attaches them from the bottom up. The conquest
 * variant also writes the legion's name and numbers the layers itself, where the plain one leaves
 * the order to the sequence of adding.
 */
#include "Common/Widgets/Emblem.h"

#include <array>

#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "messages/Records.h"

namespace {

constexpr engine::Rect kEmblemRect{0, 0, 96, 96};
// Tall enough for the line of a name at the size it is given.
constexpr TextStyle kLegionName{.align = Align::Center, .fit = {200, 40}};

// From the bottom up; null where a picture is missing.
std::array<engine::RefPtr<engine::Sprite>, 3> Layers(EmblemChoice emblem, float scale) {
  std::array layers{CreateEmblem(EmblemPart::Background, emblem.background),
                    CreateEmblem(EmblemPart::Pattern, emblem.pattern),
                    CreateEmblem(EmblemPart::Symbol, emblem.symbol)};
  for (const auto& layer : layers) {
    if (layer) layer->SetScale(scale);
  }
  return layers;
}

}  // namespace

EmblemChoice EmblemOf(const MsgLegion& legion) {
  return {.background = legion.emblem1, .pattern = legion.emblem2, .symbol = legion.emblem3};
}

engine::RefPtr<engine::Sprite> CreateEmblem(EmblemPart part, int index) {
  // Both numbers in the file name count from 1: EmblemPart::Pattern with index 4 becomes
  // "Emblem/Mark_205.png".
  return engine::Sprite::FromFile(
      StringFormat("Emblem/Mark_%d%02d.png", static_cast<int>(part) + 1, std::int64_t{index} + 1),
      kEmblemRect);
}

void CreateEmblem(engine::Node* parent, EmblemChoice emblem, Point at, float scale) {
  for (const auto& layer : Layers(emblem, scale)) SpriteAddSprite(parent, layer, at);
}

void CreateConquestLegionEmblem(engine::Node* layer, const MsgLegion& legion,
                                const LegionBanner& banner) {
  CreateSvLabelEx(layer, legion.name, banner.name, kLegionName.Sized(banner.name_size));
  int z = 0;
  for (const auto& part : Layers(EmblemOf(legion), banner.scale)) {
    // z++ runs for a null part too, so background, pattern and symbol keep 0, 1 and 2 even when
    // one picture is missing.
    if (layer->AddChild(part, z++)) part->SetPosition(ToEngine(banner.emblem));
  }
}
