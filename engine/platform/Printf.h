// Type-checked printf-style formatting. {fmt} does the work behind a type-erased argument list, so
// that including this header costs next to nothing.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

// One argument of a format: a number, an enumerator or a borrowed text.
class PrintfArg {
 public:
  using Value = std::variant<int32_t, uint32_t, int64_t, uint64_t, double, std::string_view>;

  template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
  PrintfArg(T number) : value_(Promote(number)) {}
  PrintfArg(const char* text) : value_(std::string_view(text ? text : "(null)")) {}
  PrintfArg(const std::string& text) : value_(std::string_view(text)) {}
  PrintfArg(std::string_view text) : value_(text) {}

  const Value& GetValue() const { return value_; }

 private:
  template <class T>
  static auto Promote(T number) {
    if constexpr (std::is_enum_v<T>) {
      return Promote(static_cast<std::underlying_type_t<T>>(number));
    } else if constexpr (std::is_floating_point_v<T>) {
      return static_cast<double>(number);
    } else if constexpr (sizeof(T) <= sizeof(int32_t)) {
      return +number;
    } else {
      return static_cast<std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>>(number);
    }
  }

  Value value_;
};

// A format that does not fit its arguments logs an error and comes back unformatted. Arguments
// left over are ignored.
std::string VPrintf(std::string_view format, std::span<const PrintfArg> args);

template <class... Args>
std::string Printf(std::string_view format, const Args&... args) {
  const std::initializer_list<PrintfArg> list = {PrintfArg(args)...};
  return VPrintf(format, list);
}

}  // namespace engine
