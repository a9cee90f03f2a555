// A Thrift transport in memory, into which request messages are written as text.
// Only requests go through it, so its reading side is always at its end.
#pragma once

#include <thrift/transport/TVirtualTransport.h>

#include <string>

namespace apache::thrift::transport {

class StringTransport : public TVirtualTransport<StringTransport> {
 public:
  bool isOpen() const override { return true; }
  void open() override {}
  void close() override {}

  uint32_t read(uint8_t* /*buffer*/, uint32_t count) {
    if (count > 0) throw TTransportException();
    return 0;
  }
  uint32_t readAll(uint8_t* /*buffer*/, uint32_t /*count*/) { return 0; }
  void consume(uint32_t /*count*/) {}
  void write(const uint8_t* bytes, uint32_t count) { text_.append(bytes, bytes + count); }

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace apache::thrift::transport
