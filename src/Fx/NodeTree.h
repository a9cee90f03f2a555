// Walks over a node and all below it, depth first: searching by tag, and fading a whole tree,
// which takes a walk because opacity does not cascade.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Node.h"

// The first node with the tag, `root` itself included. Null for a null root.
engine::Node* FindNodeByTag(engine::Node* root, int tag);

// `visit` must not add or remove nodes.
void ForEachInTree(engine::Node& root, const std::function<void(engine::Node&)>& visit);
void RunOnTree(engine::Node& root, const engine::Action& action);
void SetOpacityOfTree(engine::Node& root, uint8_t opacity);

// The greatest width and the greatest height of any node in the tree: the size of an effect, whose
// own node has none.
engine::Size MaxContentSize(engine::Node& root);
