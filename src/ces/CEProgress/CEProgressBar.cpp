/*
 * Maps a requested length onto a nine-slice's content size and horizontal scale. The length is
 * stored separately, since neither of the two alone tells it. Hiding at length 0 is kept apart
 * from the visibility the owner asked for.
 */
#include "ces/CEProgress/CEProgressBar.h"

#include <cmath>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace ce {

CEProgressBar* CEProgressBar::createWithSpriteFrameName(const std::string& frameName) {
    ENGINE_ASSERT(!frameName.empty(), "spriteFrameName must be non-NULL");
    CEProgressBar* bar = new CEProgressBar();
    bar = engine::autoreleased(bar, bar->initWithSpriteFrameName(frameName));
    if (!bar) engine::warn("CEProgressBar: cannot make a bar of frame \"%s\"", frameName.c_str());
    return bar;
}

bool CEProgressBar::initWithSpriteFrameName(const std::string& frameName) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    if (!frame || !initWithSpriteFrame(frame, engine::Rect())) return false;
    length_ = getOriginalSize().width;
    wantVisible_ = isVisible();
    setDefaultAnchorPoint(engine::Point());
    return true;
}

void CEProgressBar::setVisible(bool visible) {
    Node::setVisible(visible);
    wantVisible_ = visible;
}

void CEProgressBar::setLength(float length) {
    if (length < 0) {
        ENGINE_ASSERT(false, "setLength");
        length = 0;
    }
    // An unchanged length skips the layout; the first length is the picture's width.
    if (length == length_) return;
    length_ = length;
    if (length == 0) {
        // Calls the node's version, since the override would store false in wantVisible_ and lose
        // the owner's wish.
        Node::setVisible(false);
        return;
    }
    // The shortest width at which the caps still fit side by side.
    const float shortest = std::floor(getOriginalSize().width * 2 / 3);
    const float height = getContentSize().height;
    // For a picture 30 wide the shortest width is 20: length 5 gives width 20 at scale 0.25,
    // length 50 gives width 50 at scale 1.
    if (length < shortest) {
        setContentSize(engine::Size(shortest, height));
        setScaleX(length / shortest);
    } else {
        setContentSize(engine::Size(length, height));
        // Undoes the squeeze left by an earlier short length.
        setScaleX(1);
    }
    Node::setVisible(wantVisible_);
}

void CEProgressBar::describe(engine::DumpFields& fields) const {
    NineSlice::describe(fields);
    fields.addFloat("length", length_);
}

}  // namespace ce
