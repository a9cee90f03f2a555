// A line of text that pulses on a band low on the title screen.
// Its nodes are made on first use and belong to the parent.
#pragma once

#include <string_view>

namespace engine {
class Label;
class Node;
}  // namespace engine

class InfoLine {
 public:
  explicit InfoLine(engine::Node& parent) : parent_(parent) {}

  void _SetInfoMessage(std::string_view text);
  void _HideMessage();

 private:
  void _Create();

  engine::Node& parent_;
  engine::Node* band_ = nullptr;
  engine::Label* label_ = nullptr;
  bool shown_ = false;
};
