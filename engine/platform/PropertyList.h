// A value of an XML property list: a text, number, flag, array or dictionary. Reading is forgiving:
// a missing key or a value of the wrong kind gives the fallback, so lookups can be chained.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PropertyList {
 public:
  enum class Kind { Null, Scalar, Array, Dictionary };

  // The top value of the document; nothing when it is malformed.
  static std::optional<PropertyList> Parse(std::string_view xml);
  // Reads a file on the search paths. A missing or malformed one is a warning and a null value.
  static PropertyList Load(std::string_view name);

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }

  // Scalars convert freely: <string>3</string> is also the number 3, and <true/> the text "true".
  std::string AsString(std::string_view fallback = {}) const;
  int AsInt(int fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  bool AsBool(bool fallback = false) const;
  // Every number in a text such as "{12, -3.5}" or "1 0.5 0".
  std::vector<float> AsFloats() const;

  // The last entry under `key`, or a null value.
  const PropertyList& operator[](std::string_view key) const;
  // The elements of an array or the entries of a dictionary, in file order.
  const std::vector<PropertyList>& GetItems() const { return items_; }
  // The key of a dictionary entry.
  const std::string& GetKey() const { return key_; }

 private:
  friend class PropertyListReader;

  Kind kind_ = Kind::Null;
  std::string key_;
  std::string text_;
  std::vector<PropertyList> items_;
};

}  // namespace engine
