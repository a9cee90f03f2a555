/*
 * Turns an animation into packed sheets and the binary rows, frames and parts that cut pictures
 * out of them. The constructor gathers each distinct stored image once, by its look's key, and
 * packs them all; after that the places are fixed and the other methods just read them. Encode and
 * Captions both take their strips from _CutsOf, so the index describes the same cuts as the file.
 * The sheets point into the map of images, whose entries stay where they are as it grows.
 */
#include "AnimationFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Roles.h"
#include "Util.h"

namespace pack {
namespace {

constexpr uint32_t kVersion = 20120925;
constexpr int kSheetNameSize = 64;
constexpr int kSheetSide = 2048;
constexpr int kAdditiveBlend = 2;
constexpr int kOpaqueStep = 31;
// The format cannot leave a frame out of a row. One that no manifest gives names a sheet that does
// not exist, so that asking for it is reported and not drawn as nothing.
constexpr int kMissingSheet = 127;
// The length that is stretched. A power of two, so that the scales are exact.
constexpr int kStretched = 16;

// Which way an image is stored short and drawn out again in the frame: not at all, in the height
// of its middle strip, or in both directions.
enum class Stretch { None, Middle, All };

// StoredLook and _CutsOf both ask this, so the stored image and the cuts made from it agree. A
// part that shows text, an emoji or an svg, or that is itself scaled, turned or flipped, is stored
// at full size. A plain box of 400 by 250 is stretched, as its shorter side is over 200; one of
// 400 by 200 is not.
Stretch StretchOf(const Part& part) {
  const Look& look = part.look;
  const bool bare = look.text.empty() && look.emoji.empty() && look.svg.empty();
  if (part.whole || !bare || part.scale != 1 || part.rotation != 0 || part.flip != 0) {
    return Stretch::None;
  }
  if (IsPlate(look.role) && look.height > 300) return Stretch::Middle;
  const bool flat = look.role == "box" || look.role == "blank";
  return flat && std::min(look.width, look.height) > 200 ? Stretch::All : Stretch::None;
}

// Stretching keeps the sheets small: every dialog of one width shares an image.
Look StoredLook(const Part& part) {
  Look look = part.look;
  if (StretchOf(part) == Stretch::Middle) look.height = kPlateTop + kStretched + kPlateBottom;
  // The width goes as well, so flat parts that differ in nothing but size share one image of 16 by
  // 16.
  if (StretchOf(part) == Stretch::All) look.width = look.height = kStretched;
  return look;
}

// Appended to the file whole, so the order and the widths of the fields are part of the format.
// The defaults double as the single part of a missing frame: one pixel of a sheet that is not
// there.
struct PartRecord {
  uint16_t source_x = 0, source_y = 0;
  int16_t x = 0, y = 0;
  float scale_x = 1;
  uint16_t width = 1, height = 1;
  int16_t rotation = 0, blend = 0;
  int8_t sheet = kMissingSheet;
  uint8_t unused = 0, opacity = kOpaqueStep;
  int8_t flip = 0;
  float scale_y = 1;
  uint32_t tint = 0xFFFFFFFF;
};
// The fields add up to exactly 32 bytes, so this also proves that there is no padding between
// them.
static_assert(sizeof(PartRecord) == 32);

}  // namespace

AnimationFile::AnimationFile(const std::string& resource, const Animation& animation)
    : name_(resource.substr(0, resource.rfind('.'))), animation_(animation) {
  for (const auto& [row_number, row] : animation) {
    for (const auto& [number, frame] : row.frames) {
      for (const Part& part : frame.parts) {
        const Look look = StoredLook(part);
        // A look that is already there keeps its entry, so a part repeated over many frames takes
        // room on a sheet once.
        images_.try_emplace(look.Key(), Image{look});
      }
    }
  }
  _PackSheets();
}

// Shelves, the tallest images first. Each image has a pixel of its own edge around it.
void AnimationFile::_PackSheets() {
  // Images of equal height stay in the order of their keys, so the same animation is laid out the
  // same way on every run and its recipes can be compared.
  std::multimap<int, Image*, std::greater<>> by_height;
  for (auto& [key, image] : images_) by_height.emplace(image.look.height, &image);

  struct Shelf {
    size_t sheet;
    int top, used;
  };
  std::vector<Shelf> shelves;
  for (const auto& [order, image] : by_height) {
    const int width = image->look.width + 2, height = image->look.height + 2;
    // Takes the first shelf with enough width left. Height needs no test: the images come tallest
    // first, so every open shelf is at least as high as this one needs.
    auto shelf =
        std::ranges::find_if(shelves, [&](Shelf& s) { return s.used + width <= kSheetSide; });
    if (shelf == shelves.end()) {
      // A new shelf goes on the last sheet or on a new one. Images 100 high take shelves of 102:
      // twenty fill 2040 rows, and the twenty-first opens another sheet.
      if (sheets_.empty() || sheets_.back().height + height > kSheetSide) sheets_.emplace_back();
      // The top of the shelf is the sheet's height so far, so it must be read before the height
      // grows below.
      shelf = shelves.insert(shelf, {sheets_.size() - 1, sheets_.back().height, 0});
      sheets_.back().height += height;
    }
    image->sheet = shelf->sheet;
    image->x = shelf->used + 1;
    image->y = shelf->top + 1;
    shelf->used += width;
    Sheet& sheet = sheets_[shelf->sheet];
    sheet.width = std::max(sheet.width, shelf->used);
    sheet.images.push_back(image);
  }
}

std::vector<AnimationFile::Cut> AnimationFile::_CutsOf(const Part& part) const {
  // The key has to be made exactly as in the constructor; for a look that was not stored, at()
  // throws.
  const Image* image = &images_.at(StoredLook(part).Key());
  const int width = part.look.width, height = part.look.height;
  switch (StretchOf(part)) {
    case Stretch::All:
      // The box of 400 by 250 becomes its 16 by 16 image at scales 25 and 15.625.
      return {{image, 0, kStretched, part.x, part.y, 1.0 * width / kStretched,
               1.0 * height / kStretched}};
    case Stretch::Middle: {
      // The top and bottom strips keep their size, and the 16 rows between them fill what is left:
      // a middle of 200 rows is drawn at scale 12.5.
      const int middle = height - kPlateTop - kPlateBottom;
      return {
          {image, 0, kPlateTop, part.x, part.y, 1, 1},
          {image, kPlateTop, kStretched, part.x, part.y + kPlateTop, 1, 1.0 * middle / kStretched},
          {image, kPlateTop + kStretched, kPlateBottom, part.x, part.y + kPlateTop + middle, 1, 1}};
    }
    case Stretch::None: break;
  }
  // A part scales about its own centre.
  const auto shift = [&](int side) { return static_cast<int>(side * (1 - part.scale) / 2); };
  // At scale 0.5 a part 100 wide moves 25 to the right and is drawn 50 wide, so its centre stays
  // put. Fractions of a pixel are cut off toward zero.
  return {
      {image, 0, height, part.x + shift(width), part.y + shift(height), part.scale, part.scale}};
}

void AnimationFile::_EncodeFrame(std::string& bytes, const Drawing& frame) const {
  // A part can give three records, so they are gathered first and the count that precedes them is
  // known.
  std::vector<PartRecord> records;
  for (const Part& part : frame.parts) {
    for (const Cut& cut : _CutsOf(part)) {
      PartRecord& record = records.emplace_back();
      record.source_x = cut.image->x;
      record.source_y = cut.image->y + cut.top;
      record.x = cut.x;
      record.y = cut.y;
      record.scale_x = cut.scale_x;
      record.scale_y = cut.scale_y;
      record.width = cut.image->look.width;
      record.height = cut.height;
      record.rotation = part.rotation;
      record.blend = part.additive ? kAdditiveBlend : 0;
      record.sheet = cut.image->sheet;
      // Opacity is stored in steps from 0 to 31, and out-of-range values are clamped first: 0.5
      // gives 15.5, which rounds to 16.
      record.opacity = std::lround(std::clamp(part.opacity, 0.0, 1.0) * kOpaqueStep);
      record.flip = part.flip;
      // The colour moves up one byte and the lowest byte is filled: 0x112233 becomes 0x112233FF.
      record.tint = part.tint << 8 | 0xFF;
    }
  }
  Append<int16_t>(bytes, records.size());
  Append<int16_t>(bytes, frame.delay);
  for (const PartRecord& record : records) Append<PartRecord>(bytes, record);
}

std::string AnimationFile::Encode() const {
  // Rows and frames are found by position, so the count is the highest number plus one and not the
  // size of the map: rows 0 and 3 give 4, and the loops below fill the gap. This relies on the
  // map's order.
  const auto count = [](const auto& map) { return map.empty() ? 0 : map.rbegin()->first + 1; };
  std::string bytes;
  Append<uint32_t>(bytes, kVersion);
  Append<int16_t>(bytes, count(animation_));
  Append<int16_t>(bytes, 0);  // No boxes.
  Append<int16_t>(bytes, sheets_.size());
  Append<int16_t>(bytes, 0);

  for (size_t sheet = 0; sheet < sheets_.size(); ++sheet) {
    std::string name = Split(SheetResource(sheet), '/').back();
    // Pads the name with zero bytes to the fixed 64, and cuts off a longer one.
    name.resize(kSheetNameSize);
    Append<int32_t>(bytes, 0);  // Linear filtering.
    bytes += name;
    Append<int32_t>(bytes, 0);
  }

  const Row no_row;
  for (int row_number = 0; row_number < count(animation_); ++row_number) {
    const Row& row = animation_.contains(row_number) ? animation_.at(row_number) : no_row;
    Append<int16_t>(bytes, count(row.frames));
    Append<uint8_t>(bytes, 0);
    Append<uint8_t>(bytes, row.loop);
    for (int number = 0; number < count(row.frames); ++number) {
      if (row.frames.contains(number)) {
        _EncodeFrame(bytes, row.frames.at(number));
        continue;
      }
      Append<int16_t>(bytes, 1);
      Append<int16_t>(bytes, 0);
      Append<PartRecord>(bytes, PartRecord{});
    }
  }
  Append<int32_t>(bytes, 0);  // No multi records.
  return bytes;
}

std::string AnimationFile::Captions() const {
  std::string lines;
  const std::string file = Split(name_, '/').back();
  for (const auto& [row_number, row] : animation_) {
    for (const auto& [number, frame] : row.frames) {
      for (const Part& part : frame.parts) {
        for (const Cut& cut : _CutsOf(part)) {
          const Image& image = *cut.image;
          // In the sheet's pixels, before any stretching, unlike the cut's own x and y, which are
          // places in the frame.
          const Box box{1.0 * image.x, 1.0 * image.y + cut.top, 1.0 * image.look.width,
                        1.0 * cut.height};
          std::vector<Box> marks;
          for (Box mark : PaintedEmoji(image.look)) {
            // Moves the mark from the image's pixels to the strip's: with a strip that starts at
            // row 40, a mark at 50 ends up at 10. Marks that lie wholly outside the strip are
            // dropped.
            mark.y -= cut.top;
            if (mark.y + mark.height > 0 && mark.y < cut.height) marks.push_back(mark);
          }
          lines += CaptionLine(SheetResource(image.sheet), box,
                               fmt::format("{}:{}:{}", file, row_number, number), part.Caption(),
                               part.look.role, marks);
        }
      }
    }
  }
  return lines;
}

std::string AnimationFile::SheetResource(size_t sheet) const {
  return fmt::format("{}_sheet{}.png", name_, sheet);
}

std::string AnimationFile::SheetRecipe(size_t sheet) const {
  std::string recipe;
  for (const Image* image : sheets_[sheet].images) {
    recipe += fmt::format("{},{},{}\n", image->x, image->y, image->look.Key());
  }
  return recipe;
}

Canvas AnimationFile::PaintSheet(size_t sheet) const {
  Canvas canvas(sheets_[sheet].width, sheets_[sheet].height);
  for (const Image* image : sheets_[sheet].images) {
    canvas.DrawExtruded(Paint(image->look), image->x, image->y);
  }
  return canvas;
}

std::string CaptionLine(const std::string& picture, Box cut, const std::string& id,
                        std::string caption, const std::string& role,
                        const std::vector<Box>& marks) {
  // Line breaks and tabs separate the entries and columns of the index, so a caption must not
  // contain either.
  std::ranges::replace(caption, '\n', ' ');
  std::ranges::replace(caption, '\t', ' ');
  std::string places;
  for (const Box& mark : marks) {
    places += fmt::format("{}{:.0f},{:.0f},{:.0f},{:.0f}", places.empty() ? "" : " ", mark.x,
                          mark.y, mark.width, mark.height);
  }
  return fmt::format("{}\t{:g}\t{:g}\t{:g}\t{:g}\t{}\t{}\t{}\t{}\n", picture, cut.x, cut.y,
                     cut.width, cut.height, id, caption, role, places);
}

}  // namespace pack
