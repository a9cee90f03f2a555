// The field table that each generated type carries, and typed access to a record through it.
// One set of codecs thereby serves all types, and every cast that this takes is in this file.
#pragma once

#include <concepts>
#include <cstddef>
#include <span>
#include <type_traits>

#include "messages/Message.h"

namespace messages {

enum class FieldKind : uint8_t { Bool, I32, I64, String, Record, I32List, StringList, RecordList };

struct Field {
  std::string_view name;  // Views a literal, so data() is terminated.
  FieldKind kind;
  uint32_t offset;
  const RecordType* record = nullptr;  // For Record and RecordList.
};

// The operations of a std::vector of some record type.
struct ListAccess {
  size_t element_size;
  size_t (*size)(const std::byte* list);
  std::byte* (*data)(const std::byte* list);
  void (*resize)(std::byte* list, size_t count);
};

template <typename T>
inline constexpr ListAccess kListOf{
    .element_size = sizeof(T),
    .size =
        [](const std::byte* list) { return reinterpret_cast<const std::vector<T>*>(list)->size(); },
    .data =
        [](const std::byte* list) {
          const T* first = reinterpret_cast<const std::vector<T>*>(list)->data();
          return reinterpret_cast<std::byte*>(const_cast<T*>(first));
        },
    .resize = [](std::byte* list,
                 size_t count) { reinterpret_cast<std::vector<T>*>(list)->resize(count); },
};

struct RecordType {
  const char* name;
  std::span<const Field> fields;     // A field's id is its index + 1.
  std::span<const uint8_t> by_name;  // Field indexes, ordered by name length and then by name.
  uint32_t flags_offset;
  const ListAccess* list;  // Null unless some field is a list of this type.
};

template <typename... Types>
struct TypeList {};

template <typename T>
concept Record = requires {
  { &T::kType } -> std::same_as<const RecordType*>;
};

// The generated type that a model such as HeroModel derives from, or T itself.
template <typename T>
T* DeclaringType(uint32_t (T::*)(Protocol*) const);
template <typename T>
using GeneratedType = std::remove_pointer_t<decltype(DeclaringType(&T::write))>;

template <typename Byte>
class BasicListRef;

// A reference to a record of any type. Made implicitly from the record.
template <typename Byte>
class BasicRecordRef {
  template <typename T>
  using Qualified = std::conditional_t<std::is_const_v<Byte>, const T, T>;

 public:
  template <Record T>
  BasicRecordRef(T& record)  // NOLINT(google-explicit-constructor)
      : type_(&T::kType),
        bytes_(reinterpret_cast<Byte*>(static_cast<Qualified<GeneratedType<T>>*>(&record))) {}
  template <Record T>
    requires std::is_const_v<Byte>
  BasicRecordRef(const T&& record)  // NOLINT(google-explicit-constructor)
      : BasicRecordRef(record) {}
  BasicRecordRef(const RecordType& type, Byte* bytes) : type_(&type), bytes_(bytes) {}

  operator BasicRecordRef<const Byte>() const  // NOLINT(google-explicit-constructor)
    requires(!std::is_const_v<Byte>)
  {
    return {*type_, bytes_};
  }

  const RecordType& type() const { return *type_; }
  size_t size() const { return type_->fields.size(); }
  Qualified<bool>& is_set(size_t index) const { return As<bool>(type_->flags_offset + index); }

  // Calls `visit` with the field as its own type; a record or a list of records comes as a Ref.
  template <typename Visitor>
  decltype(auto) Visit(size_t index, Visitor&& visit) const {
    const Field& field = type_->fields[index];
    switch (field.kind) {
      case FieldKind::Bool: return visit(As<bool>(field.offset));
      case FieldKind::I32: return visit(As<int32_t>(field.offset));
      case FieldKind::I64: return visit(As<int64_t>(field.offset));
      case FieldKind::String: return visit(As<std::string>(field.offset));
      case FieldKind::Record: return visit(BasicRecordRef(*field.record, bytes_ + field.offset));
      case FieldKind::I32List: return visit(As<std::vector<int32_t>>(field.offset));
      case FieldKind::StringList: return visit(As<std::vector<std::string>>(field.offset));
      case FieldKind::RecordList: break;
    }
    return visit(BasicListRef<Byte>(*field.record, bytes_ + field.offset));
  }

 private:
  template <typename T>
  Qualified<T>& As(size_t offset) const {
    return *reinterpret_cast<Qualified<T>*>(bytes_ + offset);
  }

  const RecordType* type_;
  Byte* bytes_;
};

// A reference to a list of records, with as much of std::vector's interface as the codecs use.
template <typename Byte>
class BasicListRef {
 public:
  using value_type = BasicRecordRef<Byte>;

  BasicListRef(const RecordType& element, Byte* list) : element_(&element), list_(list) {}

  size_t size() const { return element_->list->size(list_); }
  size_t element_size() const { return element_->list->element_size; }
  void resize(size_t count) const { element_->list->resize(list_, count); }
  value_type operator[](size_t index) const {
    return {*element_, element_->list->data(list_) + index * element_->list->element_size};
  }

 private:
  const RecordType* element_;
  Byte* list_;
};

using RecordRef = BasicRecordRef<std::byte>;
using ConstRecordRef = BasicRecordRef<const std::byte>;

// Any of the three kinds of list that Visit hands out.
template <typename T>
concept List = requires { typename std::remove_cvref_t<T>::value_type; } &&
               !std::same_as<std::remove_cvref_t<T>, std::string>;

}  // namespace messages
