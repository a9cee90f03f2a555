/*
 * Converts the colour and blend words of effect files into values, throwing MalformedEffect for
 * anything it does not recognise.
 */
#include "engine/effects/EffectFile.h"

#include <charconv>

namespace engine {

Rgba ReadEffectColor(std::string_view text) {
  const bool has_alpha = text.size() == 9;
  const char* end = text.data() + text.size();
  std::uint32_t value = 0;
  // Parsing must reach the end, so a stray non-hex character is refused.
  if (!text.starts_with('#') || (text.size() != 7 && !has_alpha) ||
      std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
    throw MalformedEffect("bad colour", text);
  }
  // For "#11223380" the shift leaves 112233, and the narrowing cast keeps 80 as alpha.
  const Color color = Color::FromRgb(has_alpha ? value >> 8 : value);
  return {color.r, color.g, color.b, static_cast<std::uint8_t>(has_alpha ? value : 255)};
}

Blend ReadEffectBlend(std::string_view text) {
  if (text == "add") return blend::kAdd;
  if (text == "normal") return blend::kNormal;
  throw MalformedEffect("unknown blend", text);
}

}  // namespace engine
