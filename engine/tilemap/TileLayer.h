// One layer of an isometric tile map. It holds the cells of the whole layer but builds pictures
// only for the chunks of 20 x 20 cells that are switched on, so that a large map costs what is
// around the screen, not what it holds. Loading it builds nothing.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/TmxFile.h"

namespace engine {

// What the layers of one map share: the file's description and the tilesets' textures.
struct TileMapSheets {
  // Without its layers, whose cells the TileLayers hold.
  TmxFile file;
  // One for each of file.tilesets; null where the picture could not be loaded.
  std::vector<RefPtr<Texture>> textures;
};

class TileLayer : public Node {
 public:
  static constexpr int kChunkTiles = 20;

  TileLayer(std::shared_ptr<const TileMapSheets> sheets, TmxLayer layer);

  const std::string& GetLayerName() const { return name_; }
  // In cells.
  int GetLayerWidth() const { return width_; }
  int GetLayerHeight() const { return height_; }
  // The gid of a cell; empty outside the layer.
  Gid GetGid(int x, int y) const;
  // Row by row: cell (x, y) is at x + y * width.
  const std::vector<Gid>& GetCells() const { return cells_; }
  // The properties of every tile of the map that has some, by gid.
  const std::map<Gid, TileProperties>& GetTileProperties() const;
  // The tileset of a gid, with its texture, or null.
  const TmxTileset* GetTileset(Gid gid) const;
  Texture* GetTexture(Gid gid) const;
  // The rectangle of a gid's picture in its tileset's texture, from its top-left corner.
  Rect GetTileRect(Gid gid) const;

  // The bottom-left corner of the box around a cell's diamond, in the layer's space. The cell
  // (0, 0) is at the top, x runs down to the right and y down to the left.
  Vec2 PositionAt(Vec2 cell) const;

  // Stores a gid, and rebuilds the cell's chunk when it is built. Cells outside are ignored.
  void SetTile(Gid gid, int x, int y);

  // ---- Chunks: index = row * columns + column ----
  int GetChunkColumns() const { return columns_; }
  int GetChunkRows() const { return rows_; }
  int GetChunkIndexOf(int x, int y) const { return y / kChunkTiles * columns_ + x / kChunkTiles; }
  bool IsChunkBuilt(int index) const;
  void SetChunkVisible(int index);
  void SetChunkUnVisible(int index);
  // Leaves exactly the chunks of the cell and its eight neighbours built. Negative cells do
  // nothing.
  void CullTileVisibility(Vec2 cell);
  // Keeps the chunks of a block (in chunks) that the screen shows, by halving it until each part
  // is wholly off the screen or one chunk.
  void CullTileVisibility(int x, int y, int w, int h);
  // Whether the outline of a block, given by the cells at its four corners, crosses the screen.
  bool IsChunkVisible(Vec2 top, Vec2 right, Vec2 left, Vec2 bottom) const;
  // Whether a segment on the canvas crosses the edge of the screen grown by 50 points.
  static bool IsLineInView(Vec2 a, Vec2 b);

  // ---- What is built, in drawing order ----
  int GetQuadCount() const { return static_cast<int>(quads_.size()); }
  // The cell index that each quad shows.
  const std::vector<int>& GetAtlasIndices() const { return indices_; }
  std::size_t GetAtlasCapacity() const { return capacity_; }

 protected:
  void Draw(Renderer& renderer) override;

 private:
  bool IsDrawable(int z) const;
  std::size_t FindTileset(Gid gid) const;
  template <class Visit>
  void ForEachCellOf(int index, Visit visit) const;
  Quad MakeQuad(int z) const;

  std::shared_ptr<const TileMapSheets> sheets_;
  std::string name_;
  int width_ = 0;
  int height_ = 0;
  int columns_ = 0;
  int rows_ = 0;
  Rgba color_;
  std::vector<Gid> cells_;
  std::vector<bool> chunks_;

  // The atlas: the quads of the built chunks in ascending chunk order, each chunk's row by row.
  std::vector<Quad> quads_;
  std::vector<int> indices_;
  std::vector<std::uint8_t> sheet_of_quad_;
  std::size_t capacity_ = 0;
};

}  // namespace engine
