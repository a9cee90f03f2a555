#include "engine/actions/Action.h"

namespace engine {

Action::Playback Action::Start(Node& node) const {
  if (starter_) return starter_(node);
  return [](const Moment&) {};
}

}  // namespace engine
