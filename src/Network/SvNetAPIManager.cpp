#include "Network/SvNetAPIManager.h"

#include <algorithm>
#include <iterator>

#include "Network/SvNetAPI.h"

void SvNetAPIManager::Add(engine::RefPtr<SvNetAPI> request) {
  if (request) requests_.push_back(std::move(request));
}

bool SvNetAPIManager::IsIn(NetApiType kind) const {
  return std::ranges::any_of(requests_, [kind](const auto& one) { return one->kind() == kind; });
}

void SvNetAPIManager::_DelNetAPI() {
  // A request is sent in the statement that makes it; one still unsent by the frame's end never
  // will be, and would keep the game busy for good.
  const auto is_finished = [](const auto& request) {
    return request->IsFinished() || !request->IsSent();
  };
  // Held until the list is whole again: a request's children may start a new call as they go.
  std::vector<engine::RefPtr<SvNetAPI>> finished;
  std::ranges::copy_if(requests_, std::back_inserter(finished), is_finished);
  std::erase_if(requests_, is_finished);
}
