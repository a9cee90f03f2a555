/*
 * Renders the matching frames and pictures to images of their own, sets them out in rows on a
 * sheet of fixed width, and paints the sheet. Collect makes the cells, Arrange gives them their
 * scale and box, and PaintContactSheet draws from those. Arranging comes before the sheet is made
 * because it yields the sheet's height.
 */
#include "ContactSheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Roles.h"
#include "Util.h"

namespace pack {
namespace {

constexpr int kWidth = 1800;
constexpr double kLargestCell = 340, kNarrowestCell = 44, kGap = 8, kLabelHeight = 18;

struct Cell {
  std::string label;
  Canvas image;
  // Set for frames and empty for pictures, in pixels of the unscaled image.
  std::optional<Point> origin;
  double scale = 1;
  Box box;
};

Cell FrameCell(std::string label, const Drawing& frame) {
  // Starting from the pixel at the origin keeps the origin inside the image and gives a frame
  // without parts a size of 1 by 1. A 30 by 40 part at (-10, -20) gives a 30 by 40 image with the
  // origin at (10, 20).
  int left = 0, top = 0, right = 1, bottom = 1;
  for (const Part& part : frame.parts) {
    left = std::min(left, part.x);
    top = std::min(top, part.y);
    right = std::max(right, part.x + part.look.width);
    bottom = std::max(bottom, part.y + part.look.height);
  }
  Canvas image(right - left, bottom - top);
  for (const Part& part : frame.parts) {
    image.Draw(Paint(part.look), {1.0 * part.x - left, 1.0 * part.y - top});
  }
  return {std::move(label), std::move(image), Point{-1.0 * left, -1.0 * top}};
}

std::vector<Cell> Collect(const Sources& sources, const std::string& word) {
  const auto wanted = [&](const std::string& resource, const Drawing& drawing) {
    return resource.find(word) != resource.npos || drawing.where.find(word) != resource.npos;
  };
  std::vector<Cell> cells;
  for (const auto& [resource, animation] : sources.animations) {
    for (const auto& [row_number, row] : animation) {
      for (const auto& [number, frame] : row.frames) {
        if (!wanted(resource, frame)) continue;
        cells.push_back(FrameCell(fmt::format("{},{}", row_number, number), frame));
      }
    }
  }
  for (const auto& [resource, picture] : sources.pictures) {
    if (wanted(resource, picture))
      cells.push_back({Split(resource, '/').back(), PaintPicture(picture)});
  }
  return cells;
}

// Returns the height that the cells take up.
double Arrange(std::vector<Cell>& cells) {
  Point pen{kGap, kGap};
  double bottom = kGap;
  for (Cell& cell : cells) {
    const Box size = cell.image.bounds();
    // Large images shrink and small ones are never enlarged: 680 by 200 is shown at 340 by 100, in
    // a box 118 high with its label.
    cell.scale = std::min(1.0, kLargestCell / std::max(size.width, size.height));
    const double width = std::ceil(std::max(size.width * cell.scale, kNarrowestCell));
    // `bottom` is the lowest edge so far plus the gap, so a new row clears the tallest cell above
    // it.
    if (pen.x + width > kWidth) pen = {kGap, bottom};
    cell.box = {pen.x, pen.y, width, std::ceil(size.height * cell.scale) + kLabelHeight};
    pen.x += width + kGap;
    bottom = std::max(bottom, pen.y + cell.box.height + kGap);
  }
  return bottom;
}

}  // namespace

Canvas PaintContactSheet(const Sources& sources, const std::string& word) {
  std::vector<Cell> cells = Collect(sources, word);
  Canvas sheet(kWidth, static_cast<int>(Arrange(cells)));
  sheet.Rounded(sheet.bounds(), 0).Fill(kStone.Darker(0.2));
  for (const Cell& cell : cells) {
    // The label takes the top of the box, so the image starts below it.
    const Point corner{cell.box.x, cell.box.y + kLabelHeight};
    sheet.Text(cell.label, {cell.box.x, cell.box.y, cell.box.width, kLabelHeight}, {.size = 13});
    sheet.Draw(cell.image, corner, cell.scale);
    if (!cell.origin) continue;
    const Point origin{corner.x + cell.origin->x * cell.scale,
                       corner.y + cell.origin->y * cell.scale};
    sheet.Ellipse({origin.x - 2, origin.y - 2, 4, 4}).Fill(kSky);
  }
  return sheet;
}

}  // namespace pack
