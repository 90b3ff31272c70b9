#pragma once
// A node whose children show only where its stencil has pixels (alpha above the
// threshold), or only where it has none when inverted. Headless, nothing is cut:
// the clipper keeps the structure and tells where its stencil lies in the world.
// With drawing on the cut is made: the stencil's drawn pixels make the mask that the
// clipper's children (and its own draw) are drawn through.
//
// - The stencil is retained, not a child. It is drawn with the clipper, before the
//   children, in the clipper's space.
// - A stencil without a parent enters and exits with the clipper and is cleaned up
//   with it. A stencil that is also a node of some tree (the guide mask's dark layer
//   is a child of the inner clipper and the outer one's stencil) lives by that tree.

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {

class ClipNode : public Node {
public:
    ClipNode() = default;
    ~ClipNode() override;

    // Without a stencil until one is set.
    static ClipNode* create();
    static ClipNode* create(Node* stencil);
    bool init() override { return initWithStencil(nullptr); }
    virtual bool initWithStencil(Node* stencil);

    // A running clipper lets the old stencil exit and the new one enter.
    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }
    // Stencil pixels count where their alpha is above this (1: none count, so the
    // stencil's shape decides alone).
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }

    // In world space, around the visible nodes of the stencil's subtree that cover
    // something (their content rect, or a shape node's shapes); a zero rect when
    // there is no stencil or it covers nothing.
    Rect getStencilWorldRect() const;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;
    void visit() override;

    void describe(DumpFields& fields) const override;

private:
    // The stencil whose life the clipper runs: one without a parent of its own.
    Node* ownedStencil() const { return stencil_ && !stencil_->getParent() ? stencil_ : nullptr; }

    Node* stencil_ = nullptr;
    bool inverted_ = false;
    float alphaThreshold_ = 1;
};

}  // namespace engine
