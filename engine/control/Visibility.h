#pragma once
// Visibility up the tree, as the touch handlers of menus, controls and scroll views
// see it: a node under a hidden ancestor takes no touch, whatever its own flag.

#include "engine/scene/Node.h"

namespace engine {

// Whether every ancestor of `node` is visible (its own flag aside).
inline bool hasVisibleAncestors(const Node* node) {
    for (const Node* parent = node->getParent(); parent; parent = parent->getParent()) {
        if (!parent->isVisible()) return false;
    }
    return true;
}

// The node's own flag and every ancestor's.
inline bool isVisibleWithAncestors(const Node* node) { return node->isVisible() && hasVisibleAncestors(node); }

}  // namespace engine
