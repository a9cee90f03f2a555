// The linear search that all the client state's lookups share:
// the first element whose field equals a value.
#pragma once

#include <algorithm>
#include <memory>

// Null when there is none.
template <typename Range, typename Field, typename Value>
auto* FindBy(Range& range, Field field, const Value& value) {
  const auto found = std::find_if(range.begin(), range.end(),
                                  [&](const auto& element) { return element.*field == value; });
  return found == range.end() ? nullptr : std::addressof(*found);
}

// Removes that element, and tells whether there was one.
template <typename Range, typename Field, typename Value>
bool EraseFirstBy(Range& range, Field field, const Value& value) {
  const auto found = std::find_if(range.begin(), range.end(),
                                  [&](const auto& element) { return element.*field == value; });
  if (found == range.end()) return false;
  range.erase(found);
  return true;
}
