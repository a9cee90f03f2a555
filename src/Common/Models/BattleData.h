// The battle being shown, as its report tells it.
// The controller owns the current one and the reply adapter fills it.
#pragma once

#include <string>
#include <utility>

class BattleData {
 public:
  explicit BattleData(std::string id) : id_(std::move(id)) {}

  const std::string& id() const { return id_; }

 private:
  std::string id_;
};
