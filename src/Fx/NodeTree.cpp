/*
 * One recursive visitor does the tree-wide work, a parent before its children, while the tag
 * search recurses by itself so that it can stop at the first match.
 */
#include "Fx/NodeTree.h"

#include <algorithm>

engine::Node* FindNodeByTag(engine::Node* root, int tag) {
  if (!root || root->GetTag() == tag) return root;
  for (const auto& child : root->GetChildren()) {
    if (engine::Node* found = FindNodeByTag(child, tag)) return found;
  }
  return nullptr;
}

void ForEachInTree(engine::Node& root, const std::function<void(engine::Node&)>& visit) {
  visit(root);
  for (const auto& child : root.GetChildren()) ForEachInTree(*child, visit);
}

void RunOnTree(engine::Node& root, const engine::Action& action) {
  ForEachInTree(root, [&](engine::Node& node) { node.Run(action); });
}

void SetOpacityOfTree(engine::Node& root, uint8_t opacity) {
  ForEachInTree(root, [opacity](engine::Node& node) { node.SetOpacity(opacity); });
}

engine::Size MaxContentSize(engine::Node& root) {
  engine::Size most;
  ForEachInTree(root, [&](engine::Node& node) {
    // Each dimension is compared separately, so nodes of 30 by 10 and 20 by 40 give 30 by 40, a
    // size that neither has.
    most.width = std::max(most.width, node.GetContentSize().width);
    most.height = std::max(most.height, node.GetContentSize().height);
  });
  return most;
}
