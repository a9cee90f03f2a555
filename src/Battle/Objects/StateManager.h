// A state machine in which every state lists those that may follow it.
// A change that is not allowed, or to a state that was never added, is ignored.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

template <typename Value>
class IState {
 public:
  IState(Value value, std::vector<Value> next) : value_(value), next_(std::move(next)) {}
  virtual ~IState() = default;

  virtual void Enter() = 0;
  virtual void Leave() = 0;

  Value value() const { return value_; }
  bool Allows(Value next) const { return std::ranges::find(next_, next) != next_.end(); }

 private:
  Value value_;
  std::vector<Value> next_;
};

template <typename Value>
class StateManager {
 public:
  // A value keeps its first state.
  void AddState(std::unique_ptr<IState<Value>> state) {
    const Value value = state->value();
    states_.try_emplace(value, std::move(state));
  }

  void SetState(Value value) {
    const auto next = states_.find(value);
    if (next == states_.end() || (current_ && !current_->Allows(value))) return;
    if (current_) current_->Leave();
    current_ = next->second.get();
    current_->Enter();
  }

  Value GetState() const { return current_ ? current_->value() : Value{}; }

 private:
  std::map<Value, std::unique_ptr<IState<Value>>> states_;
  IState<Value>* current_ = nullptr;
};
