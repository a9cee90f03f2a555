// Everything that the feature folders contribute, merged: the builder's model of the pack.
// docs/resources.md describes the files it is read from.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Color.h"
#include "TileMaps.h"

namespace pack {

enum class State { Normal, Pressed, Disabled, Selected };
enum class Direction { Up, Down, Left, Right };

// All that decides an image's pixels.
struct Look {
  std::string role;
  int width = 0;
  int height = 0;
  std::optional<Color> color, color2, text_color;
  std::string text, emoji;
  std::string svg;  // The drawing itself, not its name.
  double text_size = 0;
  bool text_left = false;     // The caption begins at its box's left rather than in its middle.
  bool text_regular = false;  // Lettered as the game letters its own captions: plain, unoutlined.
  int band = 0;               // A dialog's title band reaches this far down, when not the usual.
  double alpha = 1;
  State state = State::Normal;
  std::optional<Direction> direction;

  // Equal for looks that paint the same.
  std::string Key() const;
};

// One image, placed in a frame or painted onto a picture.
struct Part {
  Look look;
  int x = 0;
  int y = 0;
  std::string name;
  double opacity = 1;
  double scale = 1;
  int rotation = 0;
  int flip = 0;
  uint32_t tint = 0xFFFFFF;
  bool additive = false;
  bool whole = false;
  // The caption in other languages, by language folder ("KR").
  std::map<std::string, std::string> texts;

  const std::string& Caption() const {
    return !name.empty() ? name : !look.text.empty() ? look.text : look.emoji;
  }
};

// A frame, or a stand-alone picture whose first part gives its size.
struct Drawing {
  std::string where;
  std::vector<Part> parts;
  int delay = 0;
};

struct Row {
  std::map<int, Drawing> frames;
  bool loop = false;
};
using Animation = std::map<int, Row>;

struct Sound {
  std::string voice;
  std::string notes = "A4";
  double step = 0.1;
};

struct Text {
  std::string where, value;
};

struct Table {
  std::string where, header;
  std::vector<std::string> rows;
  std::map<std::string, std::string> where_by_row;
};

// The maps are keyed by resource name.
struct Sources {
  std::map<std::string, Animation> animations;
  std::map<std::string, Drawing> pictures;
  std::map<std::string, Sound> sounds;
  std::map<std::string, std::string> copies;  // The path of the file to copy.
  std::map<std::string, std::map<std::string, Text>> texts;
  // By language folder ("KR"), then by the resource of the table they translate.
  std::map<std::string, std::map<std::string, std::map<std::string, Text>>> translations;
  std::map<std::string, Table> tables;
  std::map<std::string, MapRecipe> maps;
  std::vector<std::string> packaged_patterns;

  // Records that the entry at `where` makes a whole resource; throws if another one does.
  void Claim(const std::string& resource, const std::string& where);
  std::map<std::string, std::string> where_by_resource;
};

// Reads every feature folder in `root`. Throws one error that lists each bad entry on a line.
Sources LoadSources(const std::string& root);

}  // namespace pack
