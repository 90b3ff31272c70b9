#pragma once
// A vertical scroll view over one node (a long panel or text) that can replace the
// node and keep the reading position.
//
// Content offsets are the engine's: the top of the content shows at the minimum
// container offset (view height − content height), the bottom at 0.
//
// A blank band (topPadding, 0 unless set) may lie above the node: the node then
// sits at the bottom of a holder that is taller by the band, and the content
// height counts the band once.

#include "engine/scroll/ScrollView.h"

namespace ce {

class CENodeScrollView : public engine::ScrollView {
public:
    CENodeScrollView() = default;
    ~CENodeScrollView() override;

    // None for the node: an empty node.
    static CENodeScrollView* createWithNode(engine::Node* node, const engine::Size& viewSize);
    static CENodeScrollView* createWithNode(const engine::Size& viewSize);
    virtual bool initWithNode(engine::Node* node, const engine::Size& viewSize);

    virtual float getTopPadding() const { return topPadding_; }
    // Wraps or unwraps the node and keeps the reading position.
    virtual void setTopPadding(float padding);

    // Replaces the scrolled node (none: an empty node). Without `keepOffset` the
    // view shows the top; with it the line at the top of the view stays in view
    // however the content grows or shrinks below it.
    void setNode(engine::Node* node, bool keepOffset);
    engine::Node* getNode() const { return node_; }
    // The node stays and takes `size`, as after a change made in place (rows added
    // or removed); the offset as setNode leaves it.
    void resizeNode(const engine::Size& size, bool keepOffset);

    // The engine's view size, then back to the top.
    void setViewSize(const engine::Size& size);
    // The content becomes (width, height + the band); then back to the top.
    void setContentSize(const engine::Size& size) override;

    // Only while the view and all its ancestors are visible.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void describe(engine::DumpFields& fields) const override;

protected:
    void scrollToTop();

private:
    // A node of the node's size plus the band holding the node at its bottom.
    engine::Node* holderFor(engine::Node* node) const;
    // After the content changed from `oldHeight` at offset `oldY`: the line that was
    // at the top of the view back there, as far as the content allows.
    void keepTopLine(float oldHeight, float oldY);

    engine::Node* node_ = nullptr;  // retained; the container or the holder's child
    float topPadding_ = 0;
};

}  // namespace ce
