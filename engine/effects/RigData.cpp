/*
 * Parses the JSON of a rig into a RigData and evaluates its tracks. Nodes are read first into a
 * flat list, each with the index of its parent; sequences follow, since their targets name nodes,
 * and references to sequences are checked last. The readers throw MalformedEffect at the first
 * problem, and RigData::Parse turns it into an empty result. The texts they pass around are views
 * into the JSON document, valid only while it lives.
 */
#include "engine/effects/RigData.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/actions/Easing.h"
#include "engine/effects/EffectFile.h"

namespace engine {
namespace {

using Json = rapidjson::Value;
using Curve = float (*)(float);

// Bounds the recursion of ReadChildren: 32 levels below the root are read, the 33rd is refused.
constexpr int kMaxDepth = 32;
// The iterative parser keeps its state on the heap, so deeply nested input does not exhaust the
// call stack before kMaxDepth can be checked.
constexpr unsigned kJsonFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseCommentsFlag |
                                rapidjson::kParseTrailingCommasFlag;

// A name in the file for a run of channels.
struct Property {
  std::string_view name;
  Channel first;
  size_t count;

  // The channels of a run have to be consecutive in Channel: "color" starts at Red, and its index
  // 2 must be Blue.
  Channel operator[](size_t index) const {
    return static_cast<Channel>(static_cast<size_t>(first) + index);
  }
};

constexpr Property kProperties[] = {
    {"pos", Channel::X, 2},
    {"x", Channel::X, 1},
    {"y", Channel::Y, 1},
    {"scale", Channel::ScaleX, 2},
    {"scaleX", Channel::ScaleX, 1},
    {"scaleY", Channel::ScaleY, 1},
    {"rotation", Channel::Rotation, 1},
    {"opacity", Channel::Opacity, 1},
    {"color", Channel::Red, 3},
    {"visible", Channel::Visible, 1},
};

// Holds the previous key's value until the next key is reached.
float Step(float t) { return t < 1 ? 0 : 1; }

// A null curve means linear: ValueAt then uses the progress unchanged.
constexpr std::pair<std::string_view, Curve> kEases[] = {
    {"linear", nullptr},
    {"step", Step},
    {"in", [](float t) { return easing::In(t, 2); }},
    {"out", [](float t) { return easing::Out(t, 2); }},
    {"inout", easing::SineInOut},
    {"back", easing::BackOut},
    {"bounce", easing::BounceOut},
};

const Property* FindProperty(std::string_view name) {
  const Property* property = std::ranges::find(kProperties, name, &Property::name);
  return property == std::end(kProperties) ? nullptr : property;
}

std::string_view ReadText(const Json& json, std::string_view where = {}) {
  if (!json.IsString()) throw MalformedEffect("expected a text for", where);
  return {json.GetString(), json.GetStringLength()};
}

float ReadNumber(const Json& json, std::string_view where) {
  // Booleans count as 1 and 0, so "visible" and "loop" accept true and false as well as numbers.
  if (json.IsBool()) return json.GetBool() ? 1 : 0;
  // Written as a negated <= so that NaN fails too. The limit also makes the later casts of "tag"
  // and "z" to int fit.
  if (!json.IsNumber() || !(std::abs(json.GetDouble()) <= kLargestEffectNumber)) {
    throw MalformedEffect("expected a number for", where);
  }
  return static_cast<float>(json.GetDouble());
}

std::span<const Json> ReadList(const Json& json, std::string_view where) {
  if (!json.IsArray()) throw MalformedEffect("expected a list for", where);
  return {json.Begin(), json.Size()};
}

auto ReadObject(const Json& json, std::string_view where) {
  if (!json.IsObject()) throw MalformedEffect("expected an object for", where);
  return json.GetObject();
}

Curve ReadEase(const Json& json) {
  const std::string_view name = ReadText(json, "ease");
  for (const auto& [known, curve] : kEases) {
    if (name == known) return curve;
  }
  throw MalformedEffect("unknown ease", name);
}

// A colour, `count` numbers, or one number that stands for all of them.
std::array<float, 3> ReadValues(std::span<const Json> items, size_t count, std::string_view where) {
  // Unwraps a nested list, so that the keys [0, 1, 2] and [0, [1, 2]] mean the same.
  if (items.size() == 1 && items[0].IsArray()) items = ReadList(items[0], where);
  // Three channels with a single item can only be a colour text; its alpha is ignored, as opacity
  // is a channel of its own.
  if (count == 3 && items.size() == 1) {
    const Rgba color = ReadEffectColor(ReadText(items[0], where));
    return {1.f * color.r, 1.f * color.g, 1.f * color.b};
  }
  // An empty list fails here as well, so the remainder below never divides by zero.
  if (items.size() != 1 && items.size() != count) {
    throw MalformedEffect("wrong number of values for", where);
  }
  std::array<float, 3> values{};
  // A single item repeats: "scale": 2 gives 2 and 2.
  for (size_t i = 0; i < count; ++i) values[i] = ReadNumber(items[i % items.size()], where);
  return values;
}

Vec2 ReadPair(const Json& json, std::string_view where) {
  const auto values = ReadValues({&json, 1}, 2, where);
  return {values[0], values[1]};
}

void ReadNodeField(std::string_view key, const Json& value, RigNode& node) {
  // Channel names go straight into the rest pose, which the node is built with and which channels
  // return to when a later sequence does not move them.
  if (const Property* property = FindProperty(key)) {
    const auto values = ReadValues({&value, 1}, property->count, key);
    for (size_t i = 0; i < property->count; ++i) node.pose[(*property)[i]] = values[i];
  } else if (key == "name") {
    node.name = ReadText(value, key);
  } else if (key == "tag") {
    node.tag = static_cast<int>(ReadNumber(value, key));
  } else if (key == "z") {
    node.z = static_cast<int>(ReadNumber(value, key));
  } else if (key == "image") {
    node.image = ReadText(value, key);
  } else if (key == "particles") {
    node.particles = ReadText(value, key);
  } else if (key == "blend") {
    node.blend = ReadEffectBlend(ReadText(value, key));
  } else if (key == "anchor") {
    node.anchor = ReadPair(value, key);
  } else if (key == "size") {
    const Vec2 size = ReadPair(value, key);
    node.size = Size(size.x, size.y);
  } else {
    throw MalformedEffect("unknown key", key);
  }
}

void ReadChildren(const Json& json, size_t parent, int depth, RigData& data) {
  if (depth > kMaxDepth) throw MalformedEffect("too many levels of", "children");
  for (const Json& child : ReadList(json, "children")) {
    const size_t index = data.nodes.size();
    // Appended before its own children are read, so that a parent's index is always lower than
    // theirs; Rig's constructor builds the nodes in this order.
    data.nodes.push_back({.parent = parent});
    for (const auto& [name, value] : ReadObject(child, "children")) {
      if (const std::string_view key = ReadText(name); key == "children") {
        ReadChildren(value, index, depth + 1, data);
      } else {
        // Indexed anew for each field: reading "children" appends to data.nodes, and a reference
        // kept across that could dangle.
        ReadNodeField(key, value, data.nodes[index]);
      }
    }
  }
}

// `target` is "node.property". A key is [time, values..., ease?], or a bare value whose time comes
// from spreading the keys evenly.
void ReadTracks(std::string_view target, const Json& json, Curve default_ease, const RigData& data,
                RigSequence& sequence) {
  // Splits at the last dot, so a node's name may contain dots: "arm.left.x" is property "x" of
  // node "arm.left".
  const size_t dot = target.rfind('.');
  const Property* property = FindProperty(target.substr(dot + 1));
  const std::optional<size_t> node = data.FindNode(target.substr(0, dot));
  if (!property || !node) throw MalformedEffect("unknown node or property in", target);
  // A value that is not a list counts as the only key.
  const std::span<const Json> keys = json.IsArray() ? ReadList(json, target) : std::span(&json, 1);
  if (keys.empty()) throw MalformedEffect("no keys in", target);

  std::vector<RigTrack> tracks;
  // One track per channel: "pos" makes one for X and one for Y, with the same times and eases.
  for (size_t i = 0; i < property->count; ++i) {
    tracks.push_back({.node = *node, .channel = (*property)[i]});
  }
  // Five keys over 1 second are 0.25 apart. The max avoids dividing by zero for a single key,
  // which lands on time 0.
  const float spacing = sequence.duration / std::max(1.f, static_cast<float>(keys.size() - 1));
  float earliest = 0;
  for (size_t index = 0; index < keys.size(); ++index) {
    RigKey key{.time = std::min(sequence.duration, spacing * index), .ease = default_ease};
    std::span<const Json> items = keys.subspan(index, 1);
    if (items[0].IsArray()) {
      items = ReadList(items[0], target);
      if (items.size() < 2) throw MalformedEffect("a key without time and value in", target);
      key.time = ReadNumber(items[0], target);
      items = items.subspan(1);
      // A text is an ease only when a value stands before it: in [0, "#FF0000"] it is the colour,
      // in [0, "#FF0000", "in"] the last item is the ease.
      if (items.size() > 1 && items.back().IsString()) {
        key.ease = ReadEase(items.back());
        items = items.first(items.size() - 1);
      }
    } else if (index > 0 && index + 1 == keys.size()) {
      // Set exactly, so that rounding in the spacing cannot leave the last key short of the end. A
      // lone key stays at 0.
      key.time = sequence.duration;
    }
    // Negative times fail too, as `earliest` starts at 0. Equal times are allowed and make a jump,
    // since ValueAt takes the later key from that moment on.
    if (key.time < earliest) throw MalformedEffect("keys out of order in", target);
    earliest = key.time;
    // Overrides the file's ease: a value between 0 and 1 would already count as visible.
    if (property->first == Channel::Visible) key.ease = Step;

    const auto values = ReadValues(items, property->count, target);
    for (size_t i = 0; i < tracks.size(); ++i) {
      key.value = values[i];
      tracks[i].keys.push_back(key);
    }
  }
  sequence.tracks.insert(sequence.tracks.end(), tracks.begin(), tracks.end());
}

RigSequence ReadSequence(std::string_view name, const Json& json, const RigData& data) {
  // The -1 marks a duration that has not been read; 0 is a valid one.
  RigSequence sequence{.name = std::string(name), .duration = -1};
  Curve ease = nullptr;
  // Tracks wait until the whole object has been read, because they need the duration and the
  // default ease, which may stand after them in the file.
  std::vector<std::pair<std::string_view, const Json*>> targets;
  for (const auto& [member, value] : ReadObject(json, name)) {
    const std::string_view key = ReadText(member);
    if (key == "duration") {
      sequence.duration = ReadNumber(value, key);
    } else if (key == "loop") {
      sequence.loop = ReadNumber(value, key) != 0;
    } else if (key == "next") {
      sequence.next = ReadText(value, key);
    } else if (key == "ease") {
      ease = ReadEase(value);
    } else {
      targets.emplace_back(key, &value);
    }
  }
  if (sequence.duration < 0) throw MalformedEffect("no duration for the sequence", name);
  for (const auto& [target, keys] : targets) ReadTracks(target, *keys, ease, data, sequence);
  return sequence;
}

void CheckSequenceExists(const RigData& data, std::string_view name) {
  if (!name.empty() && !data.FindSequence(name)) throw MalformedEffect("unknown sequence", name);
}

RigData ReadRig(const Json& json) {
  RigData data;
  // Kept for after the loop: a track can only find its node once all children are read, wherever
  // "sequences" stands in the file.
  const Json* sequences = nullptr;
  for (const auto& [member, value] : ReadObject(json, "the file")) {
    const std::string_view key = ReadText(member);
    if (key == "children") {
      ReadChildren(value, 0, 1, data);
    } else if (key == "sequences") {
      sequences = &value;
    } else if (key == "autoplay") {
      data.autoplay = ReadText(value, key);
    } else if (key == "image" || key == "particles") {
      throw MalformedEffect("the root cannot have", key);
    } else {
      ReadNodeField(key, value, data.nodes.front());
    }
  }
  if (sequences) {
    for (const auto& [name, value] : ReadObject(*sequences, "sequences")) {
      data.sequences.push_back(ReadSequence(ReadText(name), value, data));
    }
  }
  // Checked once every sequence is known, so that "next" may name a later one. An empty name means
  // none and passes.
  CheckSequenceExists(data, data.autoplay);
  for (const RigSequence& sequence : data.sequences) CheckSequenceExists(data, sequence.next);
  return data;
}

}  // namespace

float RigTrack::ValueAt(float time) const {
  // Finds the first key later than `time`; the one before it is the key last reached. With 10 at
  // time 0 and 20 at time 2, time 0.5 gives t 0.25 and a linear 12.5. Outside the keys the nearest
  // value holds. `keys` must not be empty, which ReadTracks ensures.
  const auto next = std::ranges::upper_bound(keys, time, {}, &RigKey::time);
  if (next == keys.begin()) return next->value;
  const RigKey& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  const float t = (time - last.time) / (next->time - last.time);
  // The ease belongs to the key being approached, so the first key's ease has no effect.
  return Lerp(last.value, next->value, next->ease ? next->ease(t) : t);
}

std::optional<RigData> RigData::Parse(std::string_view bytes, std::string_view name) {
  return ParseEffect(name, [bytes] {
    rapidjson::Document document;
    if (document.Parse<kJsonFlags>(bytes.data(), bytes.size()).HasParseError()) {
      const auto line = std::ranges::count(bytes.substr(0, document.GetErrorOffset()), '\n') + 1;
      throw MalformedEffect(Printf("line %d:", line),
                            rapidjson::GetParseError_En(document.GetParseError()));
    }
    return ReadRig(document);
  });
}

const RigSequence* RigData::FindSequence(std::string_view name) const {
  const auto sequence = std::ranges::find(sequences, name, &RigSequence::name);
  return sequence == sequences.end() ? nullptr : &*sequence;
}

std::optional<size_t> RigData::FindNode(std::string_view name) const {
  const auto node = std::ranges::find(nodes, name, &RigNode::name);
  // An empty name finds nothing; otherwise it would match the first node without a name. Among
  // equal names the first node wins.
  if (name.empty() || node == nodes.end()) return std::nullopt;
  return static_cast<size_t>(node - nodes.begin());
}

}  // namespace engine
