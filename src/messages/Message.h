// What the generated message types need in order to be declared.
// Thrift and RapidJSON are only named here, which keeps their headers out of every screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace apache::thrift::protocol {
class TProtocol;
}

namespace rapidjson {
template <typename CharType>
struct UTF8;
class CrtAllocator;
template <typename BaseAllocator>
class MemoryPoolAllocator;
template <typename Encoding, typename Allocator>
class GenericValue;
}  // namespace rapidjson

namespace messages {

using Protocol = apache::thrift::protocol::TProtocol;
using JsonValue = rapidjson::GenericValue<rapidjson::UTF8<char>,
                                          rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>>;

struct RecordType;

// Stands for the request of a method that takes nothing, or the reply of one that returns nothing.
struct None {};

}  // namespace messages
