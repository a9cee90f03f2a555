/*
 * Reads request text into records through Thrift's JSON protocol, and writes records as JSON
 * through rapidjson. The writer walks the fields by index and takes their names from the record's
 * type. Whether a field is sent is decided in one place, IsSent by index, which both the writer
 * and the question by name go through, so the two cannot disagree.
 */
#include "standins/messages/ServerCodec.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <thrift/protocol/TJSONProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include "messages/Codec.h"

namespace messages {
namespace {

bool IsSent(ConstRecordRef record, size_t index);

// Works with IsSent in turns down through nested records. Flags and 32-bit numbers convert to the
// int64_t case. A list counts by its length alone, so a list of one empty record is sent, as [{}].
struct HoldsSomething {
  bool operator()(int64_t value) const { return value != 0; }
  bool operator()(const std::string& value) const { return !value.empty(); }
  bool operator()(const List auto& list) const { return list.size() > 0; }
  bool operator()(ConstRecordRef record) const {
    for (size_t i = 0; i < record.size(); ++i) {
      if (IsSent(record, i)) return true;
    }
    return false;
  }
};

bool IsSent(ConstRecordRef record, size_t index) {
  return record.is_set(index) || record.Visit(index, HoldsSomething{});
}

struct ValueWriter {
  void operator()(bool value) const { json.Bool(value); }
  void operator()(int32_t value) const { json.Int(value); }
  void operator()(int64_t value) const { json.Int64(value); }
  void operator()(const std::string& value) const {
    json.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
  }

  void operator()(ConstRecordRef record) const {
    json.StartObject();
    for (size_t i = 0; i < record.size(); ++i) {
      if (!IsSent(record, i)) continue;
      const std::string_view name = record.type().fields[i].name;
      json.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
      record.Visit(i, *this);
    }
    json.EndObject();
  }

  void operator()(const List auto& list) const {
    json.StartArray();
    for (size_t i = 0; i < list.size(); ++i) (*this)(list[i]);
    json.EndArray();
  }

  rapidjson::Writer<rapidjson::StringBuffer>& json;
};

}  // namespace

// A name that the record does not have counts as not sent.
bool IsSent(ConstRecordRef reply, std::string_view field) {
  for (size_t i = 0; i < reply.size(); ++i) {
    if (reply.type().fields[i].name == field) return IsSent(reply, i);
  }
  return false;
}

bool ParseParams(RecordRef request, std::string_view params) {
  auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
  buffer->write(reinterpret_cast<const uint8_t*>(params.data()),
                static_cast<uint32_t>(params.size()));
  apache::thrift::protocol::TJSONProtocol protocol(buffer);
  try {
    Read(request, protocol);
    return true;
  } catch (const apache::thrift::TException&) {
    // Broken syntax and text that ends too early both arrive as kinds of TException; other
    // exceptions go on to the caller.
    return false;
  }
}

std::string ToJson(ConstRecordRef reply) {
  rapidjson::StringBuffer text;
  rapidjson::Writer<rapidjson::StringBuffer> json(text);
  ValueWriter{json}(reply);
  return {text.GetString(), text.GetSize()};
}

}  // namespace messages
