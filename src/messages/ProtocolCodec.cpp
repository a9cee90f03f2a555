/*
 * Carries records over a Thrift protocol by walking their field tables, so no message type needs
 * code of its own. Write and Read hand each field to a visitor, which picks the protocol call by
 * the field's C++ type; for a nested record or a list of records the visitor calls Write or Read
 * again. Byte counts are summed on the way up.
 */
#include <thrift/protocol/TProtocol.h>

#include "messages/Codec.h"

namespace messages {
namespace {

using apache::thrift::protocol::TType;

TType TagOf(FieldKind kind) {
  switch (kind) {
    case FieldKind::Bool: return TType::T_BOOL;
    case FieldKind::I32: return TType::T_I32;
    case FieldKind::I64: return TType::T_I64;
    case FieldKind::String: return TType::T_STRING;
    case FieldKind::Record: return TType::T_STRUCT;
    case FieldKind::I32List:
    case FieldKind::StringList:
    case FieldKind::RecordList: break;
  }
  return TType::T_LIST;
}

// The default fits lists of records, whose value_type is a record reference. A further kind of
// list with plain elements would need its own specialization, or it would be announced as holding
// structs.
template <typename Element>
constexpr TType kElementTag = TType::T_STRUCT;
template <>
constexpr TType kElementTag<int32_t> = TType::T_I32;
template <>
constexpr TType kElementTag<std::string> = TType::T_STRING;

struct ValueWriter {
  uint32_t operator()(bool value) const { return protocol.writeBool(value); }
  uint32_t operator()(int32_t value) const { return protocol.writeI32(value); }
  uint32_t operator()(int64_t value) const { return protocol.writeI64(value); }
  uint32_t operator()(const std::string& value) const { return protocol.writeString(value); }
  uint32_t operator()(ConstRecordRef value) const { return Write(value, protocol); }

  template <List T>
  uint32_t operator()(const T& list) const {
    const auto count = static_cast<uint32_t>(list.size());
    uint32_t bytes = protocol.writeListBegin(kElementTag<typename T::value_type>, count);
    for (uint32_t i = 0; i < count; ++i) bytes += (*this)(list[i]);
    return bytes + protocol.writeListEnd();
  }

  Protocol& protocol;
};

struct ValueReader {
  uint32_t operator()(bool& value) const { return protocol.readBool(value); }
  uint32_t operator()(int32_t& value) const { return protocol.readI32(value); }
  uint32_t operator()(int64_t& value) const { return protocol.readI64(value); }
  uint32_t operator()(std::string& value) const { return protocol.readString(value); }
  uint32_t operator()(RecordRef value) const { return Read(value, protocol); }

  uint32_t operator()(List auto&& list) const {
    TType element_tag{};
    uint32_t count = 0;
    // Old elements must go first. With a count of 0 the loop never runs and the old list would
    // stay; otherwise the first element would be reused, and Read keeps the old value of a field
    // that does not arrive.
    list.resize(0);
    uint32_t bytes = protocol.readListBegin(element_tag, count);
    // The list grows with what really arrives: the count is only the sender's claim.
    for (uint32_t i = 0; i < count; ++i) {
      // The element is looked up after each resize, because growing may move the storage.
      list.resize(i + 1);
      bytes += (*this)(list[i]);
    }
    return bytes + protocol.readListEnd();
  }

  Protocol& protocol;
};

}  // namespace

uint32_t Write(ConstRecordRef record, Protocol& protocol) {
  uint32_t bytes = protocol.writeStructBegin(record.type().name);
  for (size_t i = 0; i < record.size(); ++i) {
    const Field& field = record.type().fields[i];
    const auto id = static_cast<int16_t>(i + 1);
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the names are literals.
    bytes += protocol.writeFieldBegin(field.name.data(), TagOf(field.kind), id);
    bytes += record.Visit(i, ValueWriter{protocol});
    bytes += protocol.writeFieldEnd();
  }
  bytes += protocol.writeFieldStop();
  return bytes + protocol.writeStructEnd();
}

uint32_t Read(RecordRef record, Protocol& protocol) {
  std::string name;
  uint32_t bytes = protocol.readStructBegin(name);
  for (;;) {
    TType tag{};
    int16_t id = 0;
    bytes += protocol.readFieldBegin(name, tag, id);
    if (tag == TType::T_STOP) break;

    // Undoes the index + 1 of Write: id 1 gives index 0. An id of 0 or less turns negative and
    // wraps to a huge size_t, so the range check below sends it to skip().
    const auto index = static_cast<size_t>(id - 1);
    if (index < record.size() && TagOf(record.type().fields[index].kind) == tag) {
      bytes += record.Visit(index, ValueReader{protocol});
      // Set after the value has been read, so an exception from the protocol leaves this field's
      // flag as it was. Lists are flagged here too, unlike in ReadJson.
      record.is_set(index) = true;
    } else {
      // The value still has to be consumed, or the next readFieldBegin would start in the middle
      // of it.
      bytes += protocol.skip(tag);
    }
    bytes += protocol.readFieldEnd();
  }
  return bytes + protocol.readStructEnd();
}

}  // namespace messages
