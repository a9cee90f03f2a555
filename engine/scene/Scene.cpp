/*
 * Sizes each scene to the director's design size, read at construction.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Director.h"

namespace engine {

Scene::Scene() {
  SetPlacedByCorner(true);
  SetAnchor(anchor::kCenter);
  Node::SetContentSize(Director::Get().GetDesignSize());
}

}  // namespace engine
