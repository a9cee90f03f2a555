/*
 * Runs queued work on threads that are started on demand and kept; one mutex guards the queue, the
 * idle count and the thread list.
 */
#include "standins/server/ConnectionThreads.h"

#include <utility>

namespace standins {

void ConnectionThreads::enqueue(std::function<void()> work) {
  const std::scoped_lock lock(mutex_);
  waiting_.push_back(std::move(work));
  // A woken thread counts as idle until it has the lock, so the whole queue is compared: two items
  // for one idle thread start a second.
  if (waiting_.size() > idle_ && threads_.size() < limit_) {
    threads_.emplace_back([this] { _Work(); });
  } else {
    wake_.notify_one();
  }
}

void ConnectionThreads::shutdown() {
  std::vector<std::jthread> threads;
  {
    const std::scoped_lock lock(mutex_);
    ending_ = true;
    // Moved out, because the workers need the mutex to finish while they are joined.
    threads = std::move(threads_);
  }
  wake_.notify_all();
  threads.clear();  // Joins them.
}

void ConnectionThreads::_Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    ++idle_;
    wake_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
    --idle_;
    if (waiting_.empty()) return;
    std::function<void()> work = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    work();
    lock.lock();
  }
}

}  // namespace standins
