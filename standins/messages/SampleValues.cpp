#include "standins/messages/SampleValues.h"

namespace messages {
namespace {

struct Filler {
  void operator()(bool& value) { value = true; }
  void operator()(int32_t& value) { value = ++serial; }
  void operator()(int64_t& value) { value = (int64_t{1} << 32) + ++serial; }
  // Texts of both sorts: those that fit inside a std::string and those that need the heap.
  void operator()(std::string& value) {
    ++serial;
    value = (serial % 4 == 0 ? "a line of description " : "ID_") + std::to_string(serial);
  }
  void operator()(RecordRef record) {
    for (size_t i = 0; i < record.size(); ++i) record.Visit(i, *this);
  }
  void operator()(List auto&& list) {
    list.resize(list_length);
    for (size_t i = 0; i < list_length; ++i) (*this)(list[i]);
  }

  size_t list_length;
  int32_t serial = 0;
};

}  // namespace

void FillWithSamples(RecordRef record, size_t list_length) { Filler{list_length}(record); }

}  // namespace messages
