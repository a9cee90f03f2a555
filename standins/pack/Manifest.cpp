/*
 * Reads a manifest line by line into `sources_`. A heading selects the section, and the section
 * decides which reader gets the lines below it. Lists are read in a pass of their own, which has
 * to come first so that a `$name` elsewhere can be replaced by its members. A line may stand for
 * many entries, by a range or by braces; each takes its own alternative from the values, and a "+"
 * line adds a further part to the entries of the line above. Mistakes are thrown as
 * std::runtime_error.
 */
#include "Manifest.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "Roles.h"
#include "Sounds.h"
#include "Util.h"

namespace pack {
namespace {

constexpr int kMaxSide = 4000;
// The highest number that a range may reach, which bounds how many entries a mistyped one can
// make.
constexpr int kMaxIndex = 9999;
// "text.KR=...": the caption in the language of that folder.
constexpr std::string_view kTextIn = "text.";

template <typename T>
using Names = std::map<std::string_view, T>;

const Names<Color> kColors{{"gold", kGold},           {"bronze", kBronze}, {"red", kRed},
                           {"orange", kOrange},       {"yellow", kYellow}, {"green", kGreen},
                           {"teal", kTeal},           {"blue", kBlue},     {"sky", kSky},
                           {"purple", kPurple},       {"pink", kPink},     {"brown", kBrown},
                           {"stone", kStone},         {"grey", kGrey},     {"night", kNight},
                           {"parchment", kParchment}, {"black", kBlack},   {"white", kWhite}};
const Names<State> kStates{{"normal", State::Normal},
                           {"pressed", State::Pressed},
                           {"disabled", State::Disabled},
                           {"selected", State::Selected}};
const Names<Direction> kDirections{{"up", Direction::Up},
                                   {"down", Direction::Down},
                                   {"left", Direction::Left},
                                   {"right", Direction::Right}};
// In halves of the part's width and height.
const Names<std::pair<int, int>> kOrigins{{"corner", {0, 0}}, {"center", {1, 1}},
                                          {"top", {1, 0}},    {"bottom", {1, 2}},
                                          {"left", {0, 1}},   {"right", {2, 1}}};
const Names<int> kFlips{{"x", 1}, {"y", 2}};
const Names<bool> kBlends{{"normal", false}, {"add", true}};
const Names<bool> kTextAligns{{"center", false}, {"left", true}};
const Names<bool> kTextWeights{{"bold", false}, {"regular", true}};

template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

template <typename T>
T Find(const Names<T>& names, const std::string& name, std::string_view what) {
  const auto found = names.find(name);
  if (found == names.end()) Fail("unknown {} \"{}\"", what, name);
  return found->second;
}

// The whole text must be a number: "12px", an empty text and "+5" are refused, as is a value too
// large for `T`. `base` is passed on for integers, as with 16 for colours.
template <typename T>
T Parse(std::string_view text, auto... base) {
  T value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base...);
  if (error != std::errc() || end != text.end()) Fail("\"{}\" is not a number", text);
  return value;
}

std::pair<int, int> ParsePair(const std::string& text, char separator) {
  const std::vector<std::string> halves = Split(text, separator);
  if (halves.size() != 2)
    Fail("expected two numbers with '{}' between, not \"{}\"", separator, text);
  return {Parse<int>(halves[0]), Parse<int>(halves[1])};
}

// "7" or "7-12".
std::pair<int, int> ParseRange(const std::string& text) {
  // A single number is turned into a range of one, "7" into "7-7".
  const auto [first, last] = ParsePair(text.find('-') == text.npos ? text + "-" + text : text, '-');
  if (first > last || last > kMaxIndex) Fail("bad range {}", text);
  return {first, last};
}

Color ParseColor(const std::string& text) {
  // Needs exactly six digits after the '#'. A short form such as "#fff" is looked up as a name and
  // refused.
  if (text.size() == 7 && text[0] == '#') return Color::Rgb(Parse<uint32_t>(text.substr(1), 16));
  return Find(kColors, text, "colour");
}

// A number, or the point of "a..b" that lies as far along as `index` does in `count`.
double ParseRamp(const std::string& text, size_t index, size_t count) {
  const size_t dots = text.find("..");
  if (dots == text.npos) return Parse<double>(text);
  // For "10..20" over five entries, index 2 lies at 2 / 4 = 0.5 and gets 15. The last entry gets
  // the end value exactly, and an entry on its own gets the start.
  const double along = count > 1 ? static_cast<double>(index) / (count - 1) : 0;
  return std::lerp(Parse<double>(text.substr(0, dots)), Parse<double>(text.substr(dots + 2)),
                   along);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // Continues behind the inserted text, so a replacement that contains `from` is not replaced
  // again.
  for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Splits at blanks outside quotes, and drops the quotes and a trailing comment.
std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  bool quoted = false;
  bool between = true;
  for (const char c : line) {
    if (!quoted && (c == ' ' || c == '\t')) {
      between = true;
      continue;
    }
    // A '#' opens a comment only at the start of a word, so color=#FF0000 is kept whole. Within
    // quotes it is an ordinary character.
    if (between && c == '#') break;
    // The word is created at its first character, even a quote, so "" gives an empty word. Quotes
    // may open in mid-word: text="two words" is one word.
    if (between) words.emplace_back();
    between = false;
    if (c == '"') {
      quoted = !quoted;
    } else {
      words.back() += c;
    }
  }
  if (quoted) Fail("a quote is not closed");
  return words;
}

// "\n" in a caption is a line break.
std::string Caption(const std::string& value) { return ReplaceAll(value, "\\n", "\n"); }

std::pair<std::string, std::string> SplitOption(const std::string& word) {
  const size_t equals = word.find('=');
  // Splits at the first '=', so the value may contain more of them. A word without one, such as a
  // flag, becomes a key with an empty value.
  return {word.substr(0, equals), equals == word.npos ? "" : word.substr(equals + 1)};
}

// `area` is what a named origin refers to: the picture, or the single point of a frame's origin.
void Place(Part& part, const std::string& origin, const Look& area) {
  if (origin.find(',') != origin.npos) {
    std::tie(part.x, part.y) = ParsePair(origin, ',');
    return;
  }
  const auto [across, down] = Find(kOrigins, origin, "origin");
  // The part's size must be set by now. In a 200 by 100 picture, "center" puts a 50 by 20 part at
  // (75, 40). Against the single point of a frame, "bottom" puts it at (-25, -20), so that it
  // stands on the origin.
  part.x = (area.width - part.look.width) * across / 2;
  part.y = (area.height - part.look.height) * down / 2;
}

}  // namespace

void Manifest::Read(std::string_view line, const std::string& where) {
  if (line.starts_with('[')) {
    section_ = line.substr(1, line.find(']') - 1);
    // Keeps a "+" under the new heading from adding to entries of the section before.
    entries_.clear();
    // Makes the animation exist even if no frame follows.
    if (section_.ends_with(".any")) sources_.animations.try_emplace(section_);
    return;
  }
  // The pass for lists reads nothing but lists, and another pass reads everything but them.
  if ((section_ == "lists") != (pass_ == Pass::Lists)) return;

  const Words words = SplitWords(line);
  if (words[0] == "+") {
    if (entries_.empty()) Fail("\"+\" needs a frame or a picture above it");
    for (const Entry& entry : entries_) _AddPart(entry, words);
    return;
  }
  // Frames and pictures fill this again; the other kinds of line leave it empty, so a "+" below
  // them is refused.
  entries_.clear();
  if (section_ == "lists") {
    _ReadList(words, where);
  } else if (section_.ends_with(".any") && words[0] == "like") {
    _ReadTintedCopy(words);
  } else if (section_.ends_with(".any")) {
    _ReadFrames(words, where);
  } else if (section_ == "pictures") {
    _ReadPictures(words, where);
  } else if (section_ == "sounds") {
    _ReadSounds(words, where);
  } else if (section_ == "copies" && words.size() == 2) {
    sources_.Claim(words[0], where);
    sources_.copies[words[0]] = words[1];
  } else if (section_ == "packaged") {
    sources_.packaged_patterns.insert(sources_.packaged_patterns.end(), words.begin(), words.end());
  } else {
    Fail("this line does not belong in a section [{}]", section_);
  }
}

void Manifest::_ReadList(const Words& words, const std::string& where) {
  if (words.size() != 2) Fail("expected: name a|b|c");
  // The first definition is kept along with its place, which the message for a second one reports.
  // The value stays one text and is split where it is used.
  const auto [first, added] = lists_.try_emplace(words[0], Text{where, words[1]});
  if (!added) Fail("the list {} is already given at {}", words[0], first->second.where);
}

void Manifest::_ReadFrames(const Words& words, const std::string& where) {
  const Words address = Split(words[0], ',');
  if (address.size() != 2) Fail("expected: row,frame size origin role");
  const auto [first_row, last_row] = ParseRange(address[0]);
  const auto [first, last] = ParseRange(address[1]);
  for (int row_number = first_row; row_number <= last_row; ++row_number) {
    Row& row = sources_.animations[section_][row_number];
    for (int number = first; number <= last; ++number) {
      const auto [frame, added] = row.frames.try_emplace(number, Drawing{.where = where});
      if (!added) {
        Fail("frame {},{} of {} is already given at {}", row_number, number, section_,
             frame->second.where);
      }
      // The index restarts in each row, so "1-2,5-7" gives frames 5, 6 and 7 the indexes 0, 1 and
      // 2 of 3 in both rows. The entry points into `sources_` so that later "+" lines reach the
      // same frame, which must therefore not move in memory while entries refer to it.
      entries_.push_back({.token = std::to_string(number),
                          .index = static_cast<size_t>(number - first),
                          .count = static_cast<size_t>(last - first + 1),
                          .drawing = &frame->second,
                          .row = &row});
    }
  }
  for (const Entry& entry : entries_) _AddPart(entry, words);
}

void Manifest::_ReadTintedCopy(const Words& words) {
  if (words.size() != 3 || !words[2].starts_with("tint=#"))
    Fail("expected: like file tint=#RRGGBB");
  const auto model = sources_.animations.find(words[1]);
  if (model == sources_.animations.end()) Fail("{} is not given above", words[1]);
  const auto tint = Parse<uint32_t>(SplitOption(words[2]).second.substr(1), 16);
  // The loop runs over the new copy, so the model keeps its own tints. The copy holds what the
  // model had at this point; frames added to the model further down do not reach it.
  for (auto& [row_number, row] : sources_.animations[section_] = model->second) {
    for (auto& [number, frame] : row.frames) {
      for (Part& part : frame.parts) part.tint = tint;
    }
  }
}

void Manifest::_ReadPictures(const Words& words, const std::string& where) {
  if (words.size() < 3) Fail("expected: name size role");
  Words placed = words;
  // Pictures are written without an origin. Inserting one turns "name size role" into "name size
  // corner role", the word order that _AddPart expects.
  placed.insert(placed.begin() + 2, "corner");
  for (Entry& entry : _ExpandName(words[0])) {
    sources_.Claim(entry.name, where);
    entry.drawing = &(sources_.pictures[entry.name] = {.where = where});
    _AddPart(entry, placed);
    // Stored after `drawing` is set, as a "+" line goes through these copies.
    entries_.push_back(entry);
  }
}

void Manifest::_ReadSounds(const Words& words, const std::string& where) {
  if (words.size() < 2) Fail("expected: name voice");
  for (const Entry& entry : _ExpandName(words[0])) {
    // The voice and the option values are chosen per name: with "a|b" the names take a and b in
    // turn.
    Sound sound{.voice = _ValueFor(entry, words[1])};
    for (size_t i = 2; i < words.size(); ++i) {
      const auto [key, value] = SplitOption(words[i]);
      if (key == "notes") {
        sound.notes = _ValueFor(entry, value);
      } else if (key == "step") {
        sound.step = Parse<double>(_ValueFor(entry, value));
      } else {
        Fail("unknown option \"{}\"", key);
      }
    }
    CheckSound(sound);
    sources_.Claim(entry.name, where);
    sources_.sounds[entry.name] = sound;
  }
}

// The order matters: the size is read first because Place needs it, and the options come after
// Place because dx and dy shift the position it has set.
void Manifest::_AddPart(const Entry& entry, const Words& words) const {
  if (words.size() < 4) Fail("expected a size, an origin and a role");
  Part part;
  Look& look = part.look;
  std::tie(look.width, look.height) = ParsePair(_ValueFor(entry, words[1]), 'x');
  look.role = _ValueFor(entry, words[3]);
  std::vector<Part>& parts = entry.drawing->parts;
  const bool is_picture = entry.row == nullptr;
  // Further parts of a picture are placed within its first part, which thus stands for the whole
  // picture. Frame parts, and the first part of a picture, are placed against the default Look.
  Place(part, _ValueFor(entry, words[2]), is_picture && !parts.empty() ? parts[0].look : Look{});
  for (size_t i = 4; i < words.size(); ++i) _SetOption(entry, part, words[i]);

  // An empty frame gets no part, but its options have been applied by now, so its delay and loop
  // still count.
  if (look.role == "empty" && !is_picture) return;
  if (!IsRole(look.role)) Fail("unknown role \"{}\"", look.role);
  if (std::min(look.width, look.height) < 1 || std::max(look.width, look.height) > kMaxSide) {
    Fail("a side must be 1 to {} long", kMaxSide);
  }
  parts.push_back(std::move(part));
}

// The options below the test of `entry.row` are for frames alone, and the test also keeps "loop"
// from following a null row. Delay belongs to the frame and loop to the row, not to the part, so
// they can be given with whichever part is handy.
void Manifest::_SetOption(const Entry& entry, Part& part, const std::string& word) const {
  const auto [key, values] = SplitOption(word);
  const std::string value = _ValueFor(entry, values);
  // Parsed on demand, because for most options the value is not a number. Ramps such as "0..1" run
  // over the entries of the line.
  const auto number = [&] { return ParseRamp(value, entry.index, entry.count); };
  Look& look = part.look;
  // An empty alternative, as in "color=red||blue", leaves that entry as it is.
  if (value.empty() && !values.empty()) return;
  // clang-format off
  if (key == "text") look.text = Caption(value);
  else if (key == "textsize") look.text_size = number();
  else if (key == "textcolor") look.text_color = ParseColor(value);
  else if (key == "textalign") look.text_left = Find(kTextAligns, value, key);
  else if (key == "textweight") look.text_regular = Find(kTextWeights, value, key);
  else if (key == "emoji") look.emoji = value;
  else if (key == "svg") look.svg = ReadFile(art_folder_ + "/" + value);
  else if (key == "name") part.name = value;
  else if (key == "color") look.color = ParseColor(value);
  else if (key == "color2") look.color2 = ParseColor(value);
  else if (key == "state") look.state = Find(kStates, value, key);
  else if (key == "dir") look.direction = Find(kDirections, value, "direction");
  else if (key == "alpha") look.alpha = number();
  else if (key == "band") look.band = std::lround(number());
  else if (key == "dx") part.x += std::lround(number());
  else if (key == "dy") part.y += std::lround(number());
  else if (key == "whole") part.whole = true;
  else if (!entry.row) Fail("a picture has no option \"{}\"", key);
  else if (key.starts_with(kTextIn)) part.texts[key.substr(kTextIn.size())] = Caption(value);
  else if (key == "opacity") part.opacity = number();
  else if (key == "scale") part.scale = number();
  else if (key == "rotate") part.rotation = std::lround(number());
  else if (key == "blend") part.additive = Find(kBlends, value, key);
  else if (key == "flip") part.flip = Find(kFlips, value, key);
  else if (key == "delay") entry.drawing->delay = std::lround(number());
  else if (key == "loop") entry.row->loop = true;
  else Fail("unknown option \"{}\"", key);
  // clang-format on
}

std::vector<Manifest::Entry> Manifest::_ExpandName(const std::string& pattern) const {
  // Expands the last brace and leaves those before it to the recursive call, so the last one
  // varies fastest: "a{1-2}b{x|y}" gives a1bx, a1by, a2bx, a2by with indexes 0 to 3. The token
  // comes from the last brace alone.
  const size_t open = pattern.rfind('{');
  if (open == pattern.npos) return {{.name = pattern}};
  const size_t close = pattern.find('}', open);
  if (close == pattern.npos) Fail("a brace is not closed");

  Words tokens;
  for (const std::string& item : _Alternatives(pattern.substr(open + 1, close - open - 1))) {
    const size_t dash = item.find('-');
    // An item with other characters than digits and dashes is a plain word, so a name with a dash
    // in it is not taken for a range.
    if (dash == item.npos || item.find_first_not_of("0123456789-") != item.npos) {
      tokens.push_back(item);
      continue;
    }
    const auto [first, last] = ParseRange(item);
    // The dash's position is the number of digits in the first number and serves as the least
    // width: "08-11" gives 08, 09, 10, 11, while "8-11" gives 8, 9, 10, 11.
    for (int n = first; n <= last; ++n) tokens.push_back(fmt::format("{:0{}}", n, dash));
  }

  std::vector<Entry> entries;
  for (const Entry& head : _ExpandName(pattern.substr(0, open))) {
    for (const std::string& token : tokens) {
      entries.push_back({.name = head.name + token + pattern.substr(close + 1),
                         .token = token,
                         .index = entries.size()});
    }
  }
  // The total is known only once the list is complete, and ramps need it in each entry.
  for (Entry& entry : entries) entry.count = entries.size();
  return entries;
}

Manifest::Words Manifest::_Alternatives(const std::string& value) const {
  Words alternatives;
  for (const std::string& item : Split(value, '|')) {
    // A list's name must start with a letter, so a text such as "$5" stays as it is.
    if (item.size() < 2 || item[0] != '$' || !std::isalpha(static_cast<unsigned char>(item[1]))) {
      alternatives.push_back(item);
      continue;
    }
    const auto list = lists_.find(item.substr(1));
    if (list == lists_.end()) Fail("unknown list {}", item);
    // The members are spliced in among the other alternatives and not looked up again, so a list
    // cannot refer to another list.
    for (std::string& member : Split(list->second.value, '|')) alternatives.push_back(member);
  }
  return alternatives;
}

std::string Manifest::_ValueFor(const Entry& entry, const std::string& value) const {
  const Words alternatives = _Alternatives(value);
  // Alternatives repeat when there are fewer of them than entries: "red|blue" over five gives red,
  // blue, red, blue, red. With the token 07, "icon{}.svg" becomes "icon07.svg".
  return ReplaceAll(alternatives[entry.index % alternatives.size()], "{}", entry.token);
}

}  // namespace pack
