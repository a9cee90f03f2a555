// What the screen is made of, a line for each node: its picture in the pack, its place on the
// screen and in its parent, its size, look and draw order, and for a text the key it was looked up
// by. For the question "why is this here", answered by a script rather than by reading pixels.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// The columns, tab-separated, in the order of the header line:
//   id parent depth class kind source role caption
//   x y left top width height at_x at_y pos_x pos_y anchor_x anchor_y content_width content_height
//   scale_x scale_y scale_on_screen color opacity z order shown font_size text_key text_table
//   key_match text
// `id` counts the nodes of the scene and then of the overlay, parents before their children, and
// `parent` is the parent's id (-1 for a root). `source` is the pack's "file:group:frame", or the
// picture's file, with "@x,y,WxH" for a cut of a sheet that no frame names; frames that share one
// picture are all named, joined by "|". `x y` is the anchor
// on the screen and `left top width height` the box, in design points from the canvas's top-left
// corner, y down; `at_x at_y` is the anchor from the parent's top-left corner, y down, as the code
// places it, and `pos_x pos_y` the engine's own position, y up. `z` is the z-order among its
// siblings and `order` the place in the engine's drawing, back to front. `key_match` says how the
// text was matched to its key: "exact", or "format" for a text filled into a format.
std::string RecordDrawn();

// The same record, a map of column to cell for each node, for a test that reads what was drawn.
using DrawnNode = std::map<std::string, std::string, std::less<>>;
std::vector<DrawnNode> DrawnNodes();

// The cells of the first label in the record that shows `text`; empty when no label does.
DrawnNode DrawnLabel(std::string_view text);

// How DrawnFrames reads a node's source against the one asked for. A picture that several frames
// share has them all in its source, so that `Within` finds it by any of them.
enum class SourceMatch { Exact, Prefix, Within };
struct DrawnFrameQuery {
  SourceMatch match = SourceMatch::Exact;
  std::string_view kind = "frame";  // Of any kind when empty.
  bool shown_only = false;          // Only what is shown, not what is hidden.
};

// The nodes of the record whose source matches `source`, in the record's order.
std::vector<DrawnNode> DrawnFrames(std::string_view source, const DrawnFrameQuery& query = {});

// Writes build/screenshots/`name`.tsv, beside the screenshot of that name.
void SaveDrawnRecord(std::string_view name);

}  // namespace support
