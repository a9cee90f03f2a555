/*
 * Takes queued actions from waiting through entering and started to ended, and calls the
 * completion callback when none is left. Adding an action runs a pass with zero time, so it can
 * start within that call. Conditions, actions and callbacks may call back into the manager, so
 * passes can nest; an entry's state tells each pass whether it may still be stepped.
 */
#include "Fx/SvActionManager.h"

#include <algorithm>
#include <utility>
#include <vector>

// Apart from the manager, so that a pass can end safely after the manager has been destroyed.
class SvActionManager::Queue {
 public:
  // Entering lasts while Enter runs: a nested pass skips the entry, yet it counts as started, so
  // actions waiting for their turn do not overtake it.
  enum class State { Waiting, Entering, Started, Ended };

  struct Entry {
    std::unique_ptr<IFunctor> condition;
    engine::RefPtr<IAction> action;
    State state = State::Waiting;
  };

  void Update(float dt) {
    // A copy, since anything called here may add entries, and with that run a pass of its own.
    for (const auto& entry : std::vector(entries)) _Step(*entry, dt);
    _CompleteIfEmpty();
  }

  void Abandon() {
    // Clearing alone would not stop a pass under way, which holds its own copy of the list; the
    // mark makes it skip the rest.
    for (const auto& entry : entries) entry->state = State::Ended;
    entries.clear();
    on_complete = nullptr;
  }

  std::vector<std::shared_ptr<Entry>> entries;
  std::function<void()> on_complete;

 private:
  void _Step(Entry& entry, float dt) {
    if (entry.state == State::Entering || entry.state == State::Ended) return;
    if (entry.action->IsFinished()) return _End(entry);
    if (entry.state == State::Started) return entry.action->Update(dt);
    if (!(*entry.condition)()) return;

    entry.state = State::Entering;
    entry.action->Enter();
    // Enter may have destroyed the manager and so ended this entry. Going on would mark it as
    // started again.
    if (entry.state == State::Ended) return;
    entry.state = State::Started;
    entry.action->Update(dt);
    if (entry.state == State::Started && entry.action->IsFinished()) _End(entry);
  }

  void _End(Entry& entry) {
    // Marked before Leave, so that a nested pass cannot end it twice, and an action added there no
    // longer counts this one as running.
    entry.state = State::Ended;
    entry.action->Leave();
    std::erase_if(entries, [&](const auto& queued) { return queued.get() == &entry; });
    _CompleteIfEmpty();
  }

  void _CompleteIfEmpty() {
    if (!entries.empty() || !on_complete) return;
    // Taken out first, so that the callback can set another without destroying itself while it
    // runs. Afterwards an empty queue drops either one; a queue with new entries keeps the
    // replacement, or else gets this one back.
    auto callback = std::exchange(on_complete, nullptr);
    callback();
    if (entries.empty()) {
      on_complete = nullptr;
    } else if (!on_complete) {
      on_complete = std::move(callback);
    }
  }
};

// Of three actions waiting on this, the first stepped raises the count to 1 and so holds back the
// others, which keeps them in order.
bool Awake0_Action_Functor::operator()() { return manager_->GetStartedCount() == 0; }

SvActionManager::SvActionManager() : queue_(std::make_shared<Queue>()) {}

SvActionManager::~SvActionManager() { queue_->Abandon(); }

void SvActionManager::AddAction(std::unique_ptr<IFunctor> condition,
                                engine::RefPtr<IAction> action) {
  queue_->entries.push_back(
      std::make_shared<Queue::Entry>(Queue::Entry{std::move(condition), std::move(action)}));
  Update(0);
}

void SvActionManager::SetOnComplete(std::function<void()> callback) {
  queue_->on_complete = std::move(callback);
}

void SvActionManager::Update(float dt) { std::shared_ptr(queue_)->Update(dt); }

bool SvActionManager::IsEmpty() const { return queue_->entries.empty(); }

int SvActionManager::GetStartedCount() const {
  return static_cast<int>(std::ranges::count_if(queue_->entries, [](const auto& entry) {
    return entry->state == Queue::State::Entering || entry->state == Queue::State::Started;
  }));
}

bool SvActionManager::IsOnAllCustomFlag() const {
  return std::ranges::all_of(queue_->entries,
                             [](const auto& entry) { return entry->action->IsCustom(); });
}
