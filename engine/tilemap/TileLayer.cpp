/*
 * Turns the cells of one layer into textured quads, chunk by chunk, and draws them. The two
 * CullTileVisibility functions choose the chunks, SetChunkVisible and SetChunkUnVisible insert or
 * erase their quads, and Draw sends what is there. quads_, indices_ and sheet_of_quad_ run in
 * parallel, so every change is made to all three at the same place. The quads of a built chunk are
 * found again by going through its cells, so while it is built its cells may change only by way of
 * SetTile.
 */
#include "engine/tilemap/TileLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr float kScreenMargin = 50;
constexpr std::size_t kNoSheet = static_cast<std::size_t>(-1);
// What the nine chunks around the centre hold at most.
constexpr std::size_t kNineChunks = 9 * TileLayer::kChunkTiles * TileLayer::kChunkTiles;

}  // namespace

// Members are set in the order of their declaration, so the sizes are ready before chunks_ and
// capacity_ use them. A width of 45 gives 45 / 20 + 1 = 3 columns, the last one 5 cells wide; a
// width of 40 also gives 3, the last one without cells. The code indexes cells_ by x + y * width_
// and relies on it holding width * height entries.
TileLayer::TileLayer(std::shared_ptr<const TileMapSheets> sheets, TmxLayer layer)
    : sheets_(std::move(sheets)),
      name_(std::move(layer.name)),
      width_(layer.width),
      height_(layer.height),
      columns_(layer.width / kChunkTiles + 1),
      rows_(layer.height / kChunkTiles + 1),
      color_(Premultiply(kWhite, static_cast<std::uint8_t>(std::lround(255 * layer.opacity)))),
      cells_(std::move(layer.cells)),
      chunks_(static_cast<std::size_t>(columns_) * rows_, false),
      capacity_(1 + static_cast<std::size_t>(0.35 * width_ * height_)) {
  SetVisible(layer.visible);
  const TmxFile& file = sheets_->file;
  SetContentSize({file.tile_size.width * width_, file.tile_size.height * height_});
  for (const RefPtr<Texture>& texture : sheets_->textures) {
    if (texture) texture->SetFilter(TextureFilter::Nearest);
  }
  // Nine full chunks are 3600 quads, so a large map does not reserve for all its cells.
  quads_.reserve(std::min(capacity_, kNineChunks));
}

Gid TileLayer::GetGid(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kEmptyCell;
  return cells_[x + y * width_];
}

const std::map<Gid, TileProperties>& TileLayer::GetTileProperties() const {
  return sheets_->file.properties;
}

// The tileset's place in the file's list is also the index of its texture in sheets_->textures, so
// the two lists must keep the same order.
std::size_t TileLayer::FindTileset(Gid gid) const {
  const TmxTileset* tileset = sheets_->file.FindTileset(gid);
  return tileset ? static_cast<std::size_t>(tileset - sheets_->file.tilesets.data()) : kNoSheet;
}

const TmxTileset* TileLayer::GetTileset(Gid gid) const { return sheets_->file.FindTileset(gid); }

Texture* TileLayer::GetTexture(Gid gid) const {
  const std::size_t sheet = FindTileset(gid);
  return sheet == kNoSheet ? nullptr : sheets_->textures[sheet].get();
}

// Tiles are numbered from first_gid, row by row. With first_gid 1, 4 columns, no margin, a spacing
// of 2 and tiles of 64 x 32, gid 6 has id 5, which is column 1 of row 1, at (66, 34).
Rect TileLayer::GetTileRect(Gid gid) const {
  const TmxTileset* tileset = GetTileset(gid);
  if (!tileset || tileset->columns <= 0) return {};
  const auto id = static_cast<int>(gid - tileset->first_gid);
  const Size tile = tileset->tile_size;
  return {tileset->margin + (id % tileset->columns) * (tile.width + tileset->spacing),
          tileset->margin + (id / tileset->columns) * (tile.height + tileset->spacing), tile.width,
          tile.height};
}

// A step in x moves half a tile right and half a tile down, a step in y half a tile left and half
// a tile down. In a 10 x 10 layer of 64 x 32 tiles, cell (0, 0) lies at (288, 288) and cell (1, 0)
// at (320, 272).
Vec2 TileLayer::PositionAt(Vec2 cell) const {
  const Size tile = sheets_->file.tile_size;
  return {tile.width / 2 * (width_ + cell.x - cell.y - 1),
          tile.height / 2 * (2 * height_ - cell.x - cell.y - 2)};
}

bool TileLayer::IsDrawable(int z) const {
  const Gid gid = cells_[z];
  return gid != kEmptyCell && gid != kCoveredCell;
}

// Visits the cell indices of a chunk row by row.
template <class Visit>
void TileLayer::ForEachCellOf(int index, Visit visit) const {
  const int cx = index % columns_;
  const int cy = index / columns_;
  // Chunks at the right and bottom edges are cut to the layer. One that starts at the edge itself
  // visits nothing.
  const int right = std::min(kChunkTiles * cx + kChunkTiles, width_);
  const int bottom = std::min(kChunkTiles * cy + kChunkTiles, height_);
  for (int y = kChunkTiles * cy; y < bottom; ++y) {
    for (int x = kChunkTiles * cx; x < right; ++x) visit(x + y * width_);
  }
}

Quad TileLayer::MakeQuad(int z) const {
  const Gid gid = cells_[z];
  const TmxTileset* tileset = GetTileset(gid);
  const Texture* texture = GetTexture(gid);
  if (!tileset || !texture) return {};
  const Vec2 corner = PositionAt({z % width_, z / width_});
  // The offset's y is turned round because the layer's y runs up. The box takes the tileset's tile
  // size, not the map's, so a taller picture rises from the same bottom corner.
  const Rect box(corner + Vec2(tileset->offset.x, -tileset->offset.y), tileset->tile_size);
  const Rect source = GetTileRect(gid);
  const Size size = texture->GetSize();
  const float left = source.x / size.width;
  const float right = source.MaxX() / size.width;
  const float top = source.y / size.height;
  const float bottom = source.MaxY() / size.height;
  // Rows in the texture count downwards, so the lower corners of the quad take the larger y of the
  // source.
  return {{{{box.x, box.y}, {left, bottom}, color_},
           {{box.MaxX(), box.y}, {right, bottom}, color_},
           {{box.x, box.MaxY()}, {left, top}, color_},
           {{box.MaxX(), box.MaxY()}, {right, top}, color_}}};
}

void TileLayer::SetTile(Gid gid, int x, int y) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const int z = x + y * width_;
  if (cells_[z] == gid) return;
  const int chunk = GetChunkIndexOf(x, y);
  if (!IsChunkBuilt(chunk)) {
    cells_[z] = gid;
    return;
  }
  // The old quads must go before the gid is stored: SetChunkUnVisible counts the drawable cells to
  // know how many quads to erase, and a cell that turned from empty to drawable would make it one
  // too many.
  SetChunkUnVisible(chunk);
  cells_[z] = gid;
  SetChunkVisible(chunk);
}

bool TileLayer::IsChunkBuilt(int index) const {
  return index >= 0 && index < std::ssize(chunks_) && chunks_[index];
}

void TileLayer::SetChunkVisible(int index) {
  if (index < 0 || index >= std::ssize(chunks_) || chunks_[index]) return;
  chunks_[index] = true;
  Log::Debug("%s Chunk Visible : %d", name_, index);
  std::vector<int> cells;
  ForEachCellOf(index, [&](int z) {
    if (IsDrawable(z)) cells.push_back(z);
  });
  if (cells.empty()) return;

  // After the quads of every built chunk before this one.
  std::size_t at = quads_.size();
  // The next built chunk with a drawable cell marks the place: its first such cell owns its first
  // quad. A cell belongs to one chunk only, so its index occurs at most once in indices_. When no
  // such chunk follows, the quads go at the end.
  for (int later = index + 1; later < std::ssize(chunks_); ++later) {
    if (!chunks_[later]) continue;
    int first = -1;
    ForEachCellOf(later, [&](int z) {
      if (first < 0 && IsDrawable(z)) first = z;
    });
    if (first < 0) continue;
    const auto found = std::ranges::find(indices_, first);
    if (found != indices_.end()) at = found - indices_.begin();
    break;
  }

  if (quads_.size() + cells.size() > capacity_) {
    // Doubling may not be enough for one big chunk: with a capacity of 100, 90 quads held and 150
    // to come, it becomes 240, not 200.
    capacity_ = std::max(capacity_ * 2, quads_.size() + cells.size());
    Log::Debug("%s atlas grown to %d quads", name_, capacity_);
  }
  std::vector<Quad> quads;
  std::vector<std::uint8_t> sheets;
  quads.reserve(cells.size());
  sheets.reserve(cells.size());
  // A drawable cell without a tileset or texture still gets an empty quad, so that a chunk has as
  // many quads as drawable cells, which SetChunkUnVisible counts on.
  for (const int z : cells) {
    quads.push_back(MakeQuad(z));
    sheets.push_back(static_cast<std::uint8_t>(FindTileset(cells_[z])));
  }
  quads_.insert(quads_.begin() + static_cast<std::ptrdiff_t>(at), quads.begin(), quads.end());
  sheet_of_quad_.insert(sheet_of_quad_.begin() + static_cast<std::ptrdiff_t>(at), sheets.begin(),
                        sheets.end());
  indices_.insert(indices_.begin() + static_cast<std::ptrdiff_t>(at), cells.begin(), cells.end());
}

void TileLayer::SetChunkUnVisible(int index) {
  if (index < 0 || index >= std::ssize(chunks_) || !chunks_[index]) return;
  chunks_[index] = false;
  Log::Debug("%s Chunk UnVisible : %d", name_, index);
  int count = 0;
  int first = -1;
  ForEachCellOf(index, [&](int z) {
    if (!IsDrawable(z)) return;
    if (first < 0) first = z;
    ++count;
  });
  if (count == 0) return;
  // A chunk's quads lie together in the order of its cells, so the place of the first one and the
  // count give the whole run to erase.
  const auto found = std::ranges::find(indices_, first);
  if (found == indices_.end()) {
    Log::Warning("Cannot find atlas index of %d", first);
    return;
  }
  const auto at = found - indices_.begin();
  ENGINE_ASSERT(at + count <= std::ssize(indices_), "Invalid index. Out of bounds");
  const auto end = std::min<std::ptrdiff_t>(at + count, std::ssize(indices_));
  quads_.erase(quads_.begin() + at, quads_.begin() + end);
  sheet_of_quad_.erase(sheet_of_quad_.begin() + at, sheet_of_quad_.begin() + end);
  indices_.erase(indices_.begin() + at, indices_.begin() + end);
}

// Cell (45, 10) lies in chunk column 2, row 0, so columns 1 to 3 and rows 0 and 1 stay, as far as
// the layer has them. Chunks that are already built are not built again.
void TileLayer::CullTileVisibility(Vec2 cell) {
  if (cell.x < 0 || cell.y < 0) return;
  const int cx = static_cast<int>(cell.x / kChunkTiles);
  const int cy = static_cast<int>(cell.y / kChunkTiles);
  for (int index = 0; index < std::ssize(chunks_); ++index) {
    const int column = index % columns_;
    const int row = index / columns_;
    const bool near = std::max(0, cx - 1) <= column && column <= cx + 1 &&
                      std::max(0, cy - 1) <= row && row <= cy + 1;
    if (near) {
      SetChunkVisible(index);
    } else if (chunks_[index]) {
      SetChunkUnVisible(index);
    }
  }
}

void TileLayer::CullTileVisibility(int x, int y, int w, int h) {
  ENGINE_ASSERT(w > 0 && h > 0, "size should bigger than 0");
  if (w <= 0 || h <= 0) return;  // A block of no chunks has none to build or drop.
  const int n = kChunkTiles;
  // The corners are the outermost cells of the block: for x = 1 and w = 2 they run from cell 20 to
  // cell 59.
  const bool seen = IsChunkVisible({n * x, n * y}, {n * (x + w) - 1, n * y},
                                   {n * x, n * (y + h) - 1}, {n * (x + w) - 1, n * (y + h) - 1});
  if (!seen) {
    for (int row = y; row < y + h; ++row) {
      for (int column = x; column < x + w; ++column) {
        if (column < columns_ && row < rows_) SetChunkUnVisible(row * columns_ + column);
      }
    }
  } else if (w == 1 && h == 1) {
    if (x < columns_ && y < rows_) SetChunkVisible(y * columns_ + x);
  } else {
    // A block one chunk wide or high splits along its other side only.
    const int hw = w / 2;
    // The second half takes the odd chunk, so nothing is left out: a block of 5 x 1 has hw = 2 and
    // hh = 0, which leaves the upper parts empty and makes the lower ones 2 x 1 and 3 x 1. Without
    // the test for empty parts, these would fail the assertion above.
    const int hh = h / 2;
    const auto part = [this](int px, int py, int pw, int ph) {
      if (pw > 0 && ph > 0) CullTileVisibility(px, py, pw, ph);
    };
    part(x, y, hw, hh);
    part(x + hw, y, w - hw, hh);
    part(x, y + hh, hw, h - hh);
    part(x + hw, y + hh, w - hw, h - hh);
  }
}

// Takes the outer tip of each corner cell's diamond, so that the four lines enclose the whole
// block. The parameters come as top, right, left, bottom, but the outline is walked top, right,
// bottom, left; in the other order two of the lines would be diagonals. ToWorld is needed because
// IsLineInView compares with the screen, not with the layer.
bool TileLayer::IsChunkVisible(Vec2 top, Vec2 right, Vec2 left, Vec2 bottom) const {
  const Size tile = sheets_->file.tile_size;
  const Vec2 a = ToWorld(PositionAt(top) + Vec2(tile.width / 2, tile.height));
  const Vec2 b = ToWorld(PositionAt(right) + Vec2(tile.width, tile.height / 2));
  const Vec2 c = ToWorld(PositionAt(bottom) + Vec2(tile.width / 2, 0));
  const Vec2 d = ToWorld(PositionAt(left) + Vec2(0, tile.height / 2));
  return IsLineInView(a, b) || IsLineInView(b, c) || IsLineInView(c, d) || IsLineInView(d, a);
}

bool TileLayer::IsLineInView(Vec2 a, Vec2 b) {
  const Size screen = Director::Get().GetDesignSize();
  const float m = kScreenMargin;
  // The corners go round the border, so that neighbours in the list form a side and the last joins
  // the first. A screen of 960 x 640 gives -50 to 1010 across and -50 to 690 up.
  const Vec2 corners[] = {{-m, screen.height + m},
                          {screen.width + m, screen.height + m},
                          {screen.width + m, -m},
                          {-m, -m}};
  for (int side = 0; side < 4; ++side) {
    if (SegmentsCross(a, b, corners[side], corners[(side + 1) % 4])) return true;
  }
  return false;
}

// Sends each run of neighbouring quads with the same sheet in one call. The quads are not sorted
// by sheet, since that would change which tile covers which: sheets 0, 0, 1, 0 take three calls. A
// run without a texture is passed over.
void TileLayer::Draw(Renderer& renderer) {
  std::size_t first = 0;
  while (first < quads_.size()) {
    std::size_t end = first + 1;
    while (end < quads_.size() && sheet_of_quad_[end] == sheet_of_quad_[first]) ++end;
    const std::uint8_t sheet = sheet_of_quad_[first];
    Texture* texture = sheet < sheets_->textures.size() ? sheets_->textures[sheet].get() : nullptr;
    if (texture) {
      renderer.DrawQuads(texture, blend::kNormal, std::span(quads_).subspan(first, end - first));
    }
    first = end;
  }
}

}  // namespace engine
