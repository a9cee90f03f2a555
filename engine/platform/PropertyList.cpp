#include "engine/platform/PropertyList.h"

#include <tinyxml2.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

std::string TextOf(const tinyxml2::XMLElement& element) {
  return element.GetText() ? element.GetText() : "";
}

// Takes the next finite number out of `text`, skipping whatever stands before it.
template <class Number>
std::optional<Number> TakeNumber(std::string_view& text) {
  text.remove_prefix(std::min(text.find_first_of("-.0123456789"), text.size()));
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  return number;
}

template <class Number>
Number ToNumber(std::string_view text, Number fallback) {
  const bool numeric = text.find_first_not_of(" \t\r\n+") == text.find_first_of("-.0123456789");
  return numeric ? TakeNumber<Number>(text).value_or(fallback) : fallback;
}

}  // namespace

// The recursion is bounded by tinyxml2's limit on the depth of a document.
class PropertyListReader {
 public:
  static bool Read(const tinyxml2::XMLElement& element, PropertyList& value) {
    const std::string_view tag = element.Name();
    if (tag == "dict") return ReadDictionary(element, value);
    if (tag == "array") return ReadArray(element, value);
    value.kind_ = PropertyList::Kind::Scalar;
    value.text_ = tag == "true" || tag == "false" ? std::string(tag) : TextOf(element);
    return tag != "key";
  }

 private:
  static bool ReadArray(const tinyxml2::XMLElement& element, PropertyList& array) {
    array.kind_ = PropertyList::Kind::Array;
    for (auto* item = element.FirstChildElement(); item; item = item->NextSiblingElement()) {
      if (!Read(*item, array.items_.emplace_back())) return false;
    }
    return true;
  }

  static bool ReadDictionary(const tinyxml2::XMLElement& element, PropertyList& dictionary) {
    dictionary.kind_ = PropertyList::Kind::Dictionary;
    for (auto* key = element.FirstChildElement(); key;) {
      const auto* value = key->NextSiblingElement();
      if (std::string_view(key->Name()) != "key" || !value) return false;
      PropertyList& entry = dictionary.items_.emplace_back();
      entry.key_ = TextOf(*key);
      if (!Read(*value, entry)) return false;
      key = value->NextSiblingElement();
    }
    return true;
  }
};

std::optional<PropertyList> PropertyList::Parse(std::string_view xml) {
  tinyxml2::XMLDocument document;
  if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
  const tinyxml2::XMLElement* top = document.RootElement();
  if (top && std::string_view(top->Name()) == "plist") top = top->FirstChildElement();

  PropertyList value;
  if (!top || !PropertyListReader::Read(*top, value)) return std::nullopt;
  return value;
}

PropertyList PropertyList::Load(std::string_view name) {
  const std::optional<std::string> xml = FileSystem::Read(name);
  std::optional<PropertyList> value = xml ? Parse(*xml) : std::nullopt;
  if (!value) Log::Warning("Property list %s is %s", name, xml ? "malformed" : "missing");
  return std::move(value).value_or(PropertyList());
}

std::string PropertyList::AsString(std::string_view fallback) const {
  return kind_ == Kind::Scalar ? text_ : std::string(fallback);
}

int PropertyList::AsInt(int fallback) const { return ToNumber(text_, fallback); }

float PropertyList::AsFloat(float fallback) const { return ToNumber(text_, fallback); }

bool PropertyList::AsBool(bool fallback) const {
  if (text_ == "true" || text_ == "false") return text_ == "true";
  return AsInt(fallback) != 0;
}

std::vector<float> PropertyList::AsFloats() const {
  std::vector<float> numbers;
  std::string_view rest = text_;
  while (const std::optional<float> number = TakeNumber<float>(rest)) numbers.push_back(*number);
  return numbers;
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
  static const PropertyList kNull;
  if (kind_ != Kind::Dictionary) return kNull;
  const auto entry = std::find_if(items_.rbegin(), items_.rend(),
                                  [key](const PropertyList& item) { return item.key_ == key; });
  return entry == items_.rend() ? kNull : *entry;
}

}  // namespace engine
