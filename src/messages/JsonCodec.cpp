#include <rapidjson/document.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "messages/Codec.h"

namespace messages {
namespace {

// How much more a text may decode to, and why it was refused once it is.
struct Reading {
  // False, and the text refused, when the bytes are more than are left.
  bool Take(size_t bytes) {
    if (bytes > left) {
      refusal =
          "a text that decodes to more than " + std::to_string(kMaxDecodedBytes >> 20) + " MiB";
      return false;
    }
    left -= bytes;
    return true;
  }

  size_t left = kMaxDecodedBytes;
  std::string refusal;
};

void ReadRecord(RecordRef record, const JsonValue& json, Reading& reading);

// Members often come in the order of the fields, so `expected` is tried before searching.
std::optional<size_t> FindField(const RecordType& type, std::string_view name, size_t expected) {
  if (expected < type.fields.size() && type.fields[expected].name == name) return expected;

  const auto found = std::ranges::partition_point(type.by_name, [&](uint8_t index) {
    const std::string_view other = type.fields[index].name;
    return other.size() != name.size() ? other.size() < name.size() : other < name;
  });
  if (found == type.by_name.end() || type.fields[*found].name != name) return std::nullopt;
  return *found;
}

template <typename T>
size_t ElementSize(const std::vector<T>& /*list*/) {
  return sizeof(T);
}
size_t ElementSize(const BasicListRef<std::byte>& list) { return list.element_size(); }

// Takes a value if it is of the field's kind. Returns whether the field is to be flagged.
struct ValueReader {
  bool operator()(bool& value) const {
    if (json.IsNull()) return false;
    value = json.IsTrue();
    return true;
  }

  // A number that the field cannot hold is of the wrong kind too: wrapped, it would be another.
  template <std::signed_integral Integer>
  bool operator()(Integer& value) const {
    if (json.IsInt64() && std::in_range<Integer>(json.GetInt64())) {
      value = static_cast<Integer>(json.GetInt64());
    } else if (json.IsUint64() && std::in_range<Integer>(json.GetUint64())) {
      value = static_cast<Integer>(json.GetUint64());
    } else {
      return false;
    }
    return true;
  }

  bool operator()(std::string& value) const {
    if (!json.IsString() || !reading.Take(json.GetStringLength())) return false;
    value = json.GetString();  // Up to the first zero byte.
    return true;
  }

  bool operator()(RecordRef value) const {
    ReadRecord(value, json, reading);
    return json.IsObject();
  }

  // The list's own bytes are taken before it grows: its elements are what a small text can make
  // many of.
  bool operator()(List auto&& list) const {
    if (!json.IsArray() || !reading.refusal.empty()) return false;
    if (json.Size() > kMaxListLength) {
      reading.refusal = "a list of " + std::to_string(json.Size()) + " entries, more than the " +
                        std::to_string(kMaxListLength) + " allowed";
      return false;
    }
    if (!reading.Take(json.Size() * ElementSize(list))) return false;
    list.resize(json.Size());
    for (rapidjson::SizeType i = 0; i < json.Size(); ++i) ValueReader{json[i], reading}(list[i]);
    return false;
  }

  const JsonValue& json;
  Reading& reading;
};

void ReadRecord(RecordRef record, const JsonValue& json, Reading& reading) {
  if (!json.IsObject() || !reading.refusal.empty()) return;

  uint64_t met = 0;  // Of two members with one name, the first counts.
  size_t expected = 0;
  for (const auto& member : json.GetObject()) {
    const std::string_view name(member.name.GetString(), member.name.GetStringLength());
    const std::optional<size_t> index = FindField(record.type(), name, expected);
    if (!index) continue;

    const uint64_t bit = uint64_t{1} << *index;
    if (!(met & bit) && record.Visit(*index, ValueReader{member.value, reading})) {
      record.is_set(*index) = true;
    }
    met |= bit;
    expected = *index + 1;
  }
}

}  // namespace

bool ReadJson(RecordRef record, const JsonValue& json, std::string* refusal) {
  Reading reading;
  ReadRecord(record, json, reading);
  if (refusal) *refusal = reading.refusal;
  return reading.refusal.empty();
}

bool ParseJson(RecordRef record, std::string_view text, std::string* refusal) {
  // Parsing a copy in place spares copying each string. The iterative parser keeps its stack on the
  // heap, however deep the text nests; reading goes no deeper than the types do.
  std::string buffer(text);
  rapidjson::Document document;
  document.ParseInsitu<rapidjson::kParseIterativeFlag>(buffer.data());
  if (document.HasParseError() || !document.IsObject()) return false;
  return ReadJson(record, document, refusal);
}

}  // namespace messages
