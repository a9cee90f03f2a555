// Vector access for indexes that come from replies, tables or touches.
// A bad index, a negative one included, is logged and survived.
#pragma once

#include <cstddef>
#include <source_location>
#include <vector>

namespace SvUtill {

// Logs an assertion in the caller's name when `index` is not below `size`.
bool CheckIndex(std::size_t index, std::size_t size,
                std::source_location where = std::source_location::current());

template <typename T>
bool DelValue(std::vector<T>& values, std::size_t index) {
  if (!CheckIndex(index, values.size())) return false;
  values.erase(values.begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

}  // namespace SvUtill

// A copy of the element, or a default value.
template <typename T>
T GetValue(const std::vector<T>& values, std::size_t index) {
  return SvUtill::CheckIndex(index, values.size()) ? values[index] : T{};
}

// The address of the element, or null.
template <typename T>
T* GetValuePtr(std::vector<T>& values, std::size_t index) {
  return SvUtill::CheckIndex(index, values.size()) ? &values[index] : nullptr;
}

template <typename T>
const T* GetValuePtr(const std::vector<T>& values, std::size_t index) {
  return SvUtill::CheckIndex(index, values.size()) ? &values[index] : nullptr;
}
