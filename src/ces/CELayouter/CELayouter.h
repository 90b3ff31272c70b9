#pragma once
// Lines up the visible children of a node in one row (left to right) or one column
// (top to bottom) with a fixed gap and an alignment across the line, and sizes the
// node to fit them.
//
// - CELayouter is a mix-in: a class combines it with an engine node and calls
//   reLayout() when its children change. CENodeLayouter is that combination for a
//   plain node.
// - Hidden children take no room, but every child counts for the gaps, so hiding
//   one of three keeps the size of two gaps.
// - leftPadding is room left of the content, added to the width in both directions.

#include "engine/scene/Node.h"

namespace ce {

// Across the line: in a row 0 top, 1 centre, 2 bottom; in a column 0 left,
// 1 centre, 2 right. Other values leave the children where they are.
enum CEAlignment : int {
    kCEAlignmentTopOrLeft = 0,
    kCEAlignmentCenter = 1,
    kCEAlignmentBottomOrRight = 2,
};

class CELayouter {
public:
    virtual ~CELayouter() = default;

    virtual float getGap() const { return gap_; }
    virtual void setGap(float gap);
    virtual CEAlignment getAlignment() const { return alignment_; }
    virtual void setAlignment(CEAlignment alignment);
    virtual float getLeftPadding() const { return leftPadding_; }
    virtual void setLeftPadding(float padding);
    // Nodes up to a terminating none; one layout at the end.
    virtual void addChildren(engine::Node* node, ...);
    // The array's entries that are nodes; one layout at the end.
    virtual void addChildren(engine::Array* nodes);
    virtual bool isHorizontal() const { return horizontal_; }
    virtual void setHorizontal(bool horizontal);
    // Places the children and sizes the node.
    virtual void reLayout();
    virtual bool initWithGap(bool horizontal, float gap, CEAlignment alignment);

protected:
    CELayouter() = default;

private:
    // The node this layouter is mixed into; none (asserted) when it is not one.
    engine::Node* layoutNode();
    // Adds the children through the node's own addChild, anchors honoured, then
    // lays out once.
    template <class Each>
    void addAll(Each&& each);
    void layoutRow(engine::Node* node, float width, float height);
    void layoutColumn(engine::Node* node, float width);

    float gap_ = 0;
    CEAlignment alignment_ = kCEAlignmentTopOrLeft;
    float leftPadding_ = 0;
    bool horizontal_ = true;
    bool holdLayout_ = false;  // while adding several children
};

// A plain node that lays its children out again whenever one is added, inserted,
// or shown or hidden through setChildVisible. Removing a child lays out nothing.
class CENodeLayouter : public engine::Node, public CELayouter {
public:
    static CENodeLayouter* createWithGap(bool horizontal, float gap, CEAlignment alignment);

    // Every form of adding ends here (the engine's shorter forms forward to it).
    using engine::Node::addChild;
    void addChild(engine::Node* child, int zOrder, int tag) override;

    // Before the child now at `index`; nothing when there is none there.
    virtual void insertChildWithIndex(engine::Node* node, unsigned index);
    // Directly before or after `anchorChild`; nothing when it is not a child.
    virtual void insertChildWithNode(engine::Node* node, engine::Node* anchorChild, bool before);

    // Shows or hides a child and lays out again.
    void setChildVisible(engine::Node* child, bool visible);

    bool initWithGap(bool horizontal, float gap, CEAlignment alignment) override;
};

}  // namespace ce
