// A number drawn with digit pictures, and a list of such numbers.
// The digits 0 to 9 are consecutive frames of a row, and the thousands separator follows them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "animation/AniFileData.h"
#include "animation/Attached.h"

enum class NumberAlign { Center = 0, Left = 1, Right = 2 };

struct NumberStyle {
  Frame zero{};     // The frame of the digit 0.
  int spacing = 0;  // From one digit to the next.
  NumberAlign align = NumberAlign::Left;
  bool separators = false;
  int min_digits = 0;  // Filled with leading zeros; only without separators.
  ColorWord color = kAsStored;
  int z = 0;
};

struct NumberGlyph {
  static constexpr int kSeparator = 10;

  int glyph = 0;  // A digit, or kSeparator.
  int x = 0;      // From the number's position.

  friend bool operator==(NumberGlyph, NumberGlyph) = default;
};

// Left to right. A negative value has no digits.
std::vector<NumberGlyph> LayOutNumber(int64_t value, const NumberStyle& style);

class AniNumber {
 public:
  AniNumber(engine::Node* layer, AniFileData* file, int64_t value, Point at,
            const NumberStyle& style);

  // These are cheap when nothing has changed, so they can be called every frame.
  void AniDraw(Point at, int64_t value, ColorWord color, int z);
  void AniDraw(int64_t value, ColorWord color, int z) { AniDraw(at_, value, color, z); }
  void SetNumber(int64_t value);
  void SetColor(ColorWord color);

  // Moves the sprite that holds the digits, until the next rebuild.
  void SetPos(Point at, Coords coords = Coords::Design);
  void Clear() { container_.reset(); }

  int64_t value() const { return value_; }
  engine::Sprite* GetSprite() const { return container_.get(); }

 private:
  void _Rebuild();
  void _BuildDigits();

  engine::Node* layer_;
  engine::RefPtr<AniFileData> file_;
  int64_t value_;
  Point at_;
  NumberStyle style_;
  Attached<engine::Sprite> container_;
};

class AniNumberArr {
 public:
  explicit AniNumberArr(engine::Node* layer) : layer_(layer) {}

  AniNumber& AddNumber(AniFileData* file, int64_t value, Point at, const NumberStyle& style);
  void Clear() { numbers_.clear(); }

 private:
  engine::Node* layer_;
  std::vector<std::unique_ptr<AniNumber>> numbers_;
};
