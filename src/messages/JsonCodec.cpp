#include <rapidjson/document.h>

#include <algorithm>
#include <optional>
#include <string>

#include "messages/Codec.h"

namespace messages {
namespace {

// `refusal` says why the text was refused, once it is.
void ReadRecord(RecordRef record, const JsonValue& json, std::string& refusal);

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

// Takes a value if it is of the field's kind. Returns whether the field is to be flagged.
struct ValueReader {
  bool operator()(bool& value) const {
    if (json.IsNull()) return false;
    value = json.IsTrue();
    return true;
  }

  template <std::signed_integral Integer>
  bool operator()(Integer& value) const {
    if (json.IsInt64()) {
      value = static_cast<Integer>(json.GetInt64());
    } else if (json.IsUint64()) {
      value = static_cast<Integer>(json.GetUint64());
    } else {
      return false;
    }
    return true;
  }

  bool operator()(std::string& value) const {
    if (!json.IsString()) return false;
    value = json.GetString();  // Up to the first zero byte.
    return true;
  }

  bool operator()(RecordRef value) const {
    ReadRecord(value, json, refusal);
    return json.IsObject();
  }

  bool operator()(List auto&& list) const {
    if (!json.IsArray() || !refusal.empty()) return false;
    if (json.Size() > kMaxListLength) {
      refusal = "a list of " + std::to_string(json.Size()) + " entries, more than the " +
                std::to_string(kMaxListLength) + " allowed";
      return false;
    }
    list.resize(json.Size());
    for (rapidjson::SizeType i = 0; i < json.Size(); ++i) ValueReader{json[i], refusal}(list[i]);
    return false;
  }

  const JsonValue& json;
  std::string& refusal;
};

void ReadRecord(RecordRef record, const JsonValue& json, std::string& refusal) {
  if (!json.IsObject() || !refusal.empty()) return;

  uint64_t met = 0;  // Of two members with one name, the first counts.
  size_t expected = 0;
  for (const auto& member : json.GetObject()) {
    const std::string_view name(member.name.GetString(), member.name.GetStringLength());
    const std::optional<size_t> index = FindField(record.type(), name, expected);
    if (!index) continue;

    const uint64_t bit = uint64_t{1} << *index;
    if (!(met & bit) && record.Visit(*index, ValueReader{member.value, refusal})) {
      record.is_set(*index) = true;
    }
    met |= bit;
    expected = *index + 1;
  }
}

}  // namespace

bool ReadJson(RecordRef record, const JsonValue& json, std::string* refusal) {
  std::string why;
  ReadRecord(record, json, why);
  if (refusal) *refusal = why;
  return why.empty();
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
