#include "engine/platform/NotificationCenter.h"

#include <string>
#include <vector>

namespace engine {
namespace {

struct Entry {
  std::string name;
  std::weak_ptr<const NotificationCenter::Observer> observer;
};

std::vector<Entry> g_entries;

}  // namespace

Subscription NotificationCenter::Subscribe(std::string_view name, Observer observer) {
  std::erase_if(g_entries, [](const Entry& entry) { return entry.observer.expired(); });
  const auto shared = std::make_shared<const Observer>(std::move(observer));
  g_entries.push_back({std::string(name), shared});
  return Subscription(shared);
}

void NotificationCenter::Post(std::string_view name) {
  for (const Entry& entry : std::vector(g_entries)) {
    if (entry.name != name) continue;
    if (const auto observer = entry.observer.lock()) (*observer)();
  }
}

}  // namespace engine
