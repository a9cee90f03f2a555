/*
 * Turns the bytes of a property list into a ParticleData. The entries of the top dictionary are
 * dispatched by key: ranges through a table of member pointers, the rest through a chain of
 * comparisons, and an unknown key is an error. The readers report problems by throwing, which
 * ParseEffect turns into an empty result, so a half-read description is not returned. What depends
 * on an absent key is settled after the loop.
 */
#include "engine/effects/ParticleData.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/effects/EffectFile.h"
#include "engine/platform/PropertyList.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, ParticleData::Range ParticleData::*> kRanges[] = {
    {"life", &ParticleData::life},         {"angle", &ParticleData::angle},
    {"radius", &ParticleData::radius},     {"speed", &ParticleData::speed},
    {"size", &ParticleData::size},         {"grow", &ParticleData::grow},
    {"rotation", &ParticleData::rotation}, {"spin", &ParticleData::spin},
};

// Two numbers, or one that stands for both.
Vec2 ReadPair(const PropertyList& entry) {
  const std::vector<float> numbers = entry.AsFloats();
  const auto too_large = [](float number) { return std::abs(number) > kLargestEffectNumber; };
  // The emptiness test comes first because front() and back() below need an element; with a single
  // 5 both return it, giving {5, 5}.
  if (numbers.empty() || numbers.size() > 2 || std::ranges::any_of(numbers, too_large) ||
      entry.AsString().find("..") != std::string::npos) {
    throw MalformedEffect("expected one or two numbers for", entry.GetKey());
  }
  return {numbers.front(), numbers.back()};
}

float ReadAmount(const PropertyList& entry) {
  const Vec2 pair = ReadPair(entry);
  // ReadPair doubles a single number, so unequal halves mean that two were written.
  if (pair.x != pair.y || pair.x < 0) {
    throw MalformedEffect("expected one number from 0 up for", entry.GetKey());
  }
  return pair.x;
}

std::vector<Rgba> ReadColors(const PropertyList& entry) {
  std::vector<Rgba> colors;
  std::istringstream words(entry.AsString());
  for (std::string word; words >> word;) colors.push_back(ReadEffectColor(word));
  // ParticleSystem::ColorAt subtracts 1 from the number of colours, so the list must not be empty.
  if (colors.empty()) throw MalformedEffect("no colour in", entry.GetKey());
  return colors;
}

void ReadEntry(const PropertyList& entry, ParticleData& data) {
  const std::string& key = entry.GetKey();
  for (const auto& [name, member] : kRanges) {
    if (key != name) continue;
    const Vec2 pair = ReadPair(entry);
    // Sorted, so that "360 0" also gives low 0 and high 360; the check of life in Parse reads only
    // `low`, and GetLife only `high`.
    data.*member = {std::min(pair.x, pair.y), std::max(pair.x, pair.y)};
    return;
  }
  if (key == "image") {
    data.image = entry.AsString();
  } else if (key == "blend") {
    data.blend = ReadEffectBlend(entry.AsString());
  } else if (key == "colors") {
    data.colors = ReadColors(entry);
  } else if (key == "duration") {
    data.duration = ReadAmount(entry);
  } else if (key == "rate") {
    data.rate = ReadAmount(entry);
  } else if (key == "burst") {
    // The fraction is dropped: 2.9 bursts 2 particles.
    data.burst = static_cast<int>(ReadAmount(entry));
  } else if (key == "drag") {
    data.drag = ReadAmount(entry);
  } else if (key == "prewarm") {
    data.prewarm = entry.AsBool();
  } else if (key == "gravity") {
    data.gravity = ReadPair(entry);
  } else if (key == "area") {
    const Vec2 area = ReadPair(entry);
    data.area = {area.x, area.y};
  } else {
    throw MalformedEffect("unknown key", key);
  }
}

}  // namespace

std::optional<ParticleData> ParticleData::Parse(std::string_view bytes, std::string_view name) {
  return ParseEffect(name, [bytes] {
    const std::optional<PropertyList> list = PropertyList::Parse(bytes);
    if (!list || list->GetKind() != PropertyList::Kind::Dictionary) {
      throw MalformedEffect("expected a property list with a", "dict");
    }
    ParticleData data;
    for (const PropertyList& entry : list->GetItems()) ReadEntry(entry, data);
    // Life starts as 0 to 0, so this also refuses a file without the key. Draw divides by a
    // particle's life.
    if (data.life.low <= 0) throw MalformedEffect("expected seconds above 0 for", "life");
    // Asks the list, not `data`, because a duration written as 0 looks the same there as an absent
    // one.
    if (data.rate > 0 && (*list)["duration"].IsNull()) data.duration = kForever;
    return data;
  });
}

}  // namespace engine
