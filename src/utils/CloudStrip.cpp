/*
 * Scrolls pairs of sprites that take turns covering the screen. initStrip, called from a
 * subclass's init, gives both copies of a stripe that stripe's index as depth; update reads the
 * depth back to find the speed factor, moves the copy and wraps it over two screen widths. Updates
 * start only when initStrip has found its pictures.
 */
#include "utils/CloudStrip.h"

#include <cmath>

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/Texture.h"

using engine::Node;
using engine::Point;
using engine::Sprite;

CloudStrip::~CloudStrip() {
    engine::safeRelease(speedFactors_);
}

bool CloudStrip::initStrip(const Look& look) {
    if (!Node::init()) return false;
    visibleSize_ = engine::Director::getInstance()->getVisibleSize();
    leftwards_ = look.leftwards;
    engine::safeRelease(speedFactors_);
    speedFactors_ = new engine::Array();
    speedFactors_->addObject(engine::Float::create(look.speedFactor));

    const unsigned stripes = speedFactors_->count();
    for (unsigned stripe = 0; stripe < stripes; ++stripe) {
        Sprite* first = Sprite::createWithSpriteFrameName(look.frameName);
        Sprite* second = Sprite::createWithSpriteFrameName(look.frameName);
        if (!first || !second) {
            engine::warn("CloudStrip: no sprite frame \"%s\"", look.frameName);
            return false;
        }
        // The sprites are anchored at mid-height: a screen 640 high, a picture 100 high and a drop
        // of 20 give y = 570, which puts the top edge at 620.
        const float y = visibleSize_.height - first->getContentSize().height / 2 - look.drop;
        const int depth = static_cast<int>(stripe);
        first->setAnchorPoint(Point(0, 0.5f));
        first->setPosition(Point(0, y));
        second->setAnchorPoint(Point(0, 0.5f));
        // When scrolling left from offset -1, the copy starts at -W; its first step takes it past
        // the edge, and the wrap puts it near +W, behind the first copy.
        second->setPosition(Point(look.secondOffset * visibleSize_.width, y));
        second->setFlipX(look.mirrorSecond);
        for (Sprite* copy : {first, second}) {
            if (copy->getTexture()) copy->getTexture()->setAntiAliasTexParameters();
        }
        addChild(first, depth, depth);
        addChild(second, depth, depth + static_cast<int>(stripes));
    }
    scheduleUpdate();
    return true;
}

void CloudStrip::update(float dt) {
    const float width = visibleSize_.width;
    const float span = 2 * width;
    for (Node* copy : engine::each<Node>(getChildren())) {
        const int depth = copy->getZOrder();
        if (depth < 0 || static_cast<unsigned>(depth) >= speedFactors_->count()) continue;
        const float factor = static_cast<engine::Float*>(speedFactors_->objectAtIndex(depth))->getValue();
        // At 60 frames a second dt x 60 is 1, so a factor of 0.2 moves 1.2 x 0.2 = 0.24 points a
        // frame, or 14.4 a second at any frame rate.
        const float step = speed_ * factor * dt * 60;
        // A position that once became infinite or NaN would never recover.
        if (!std::isfinite(step)) continue;
        float x = copy->getPositionX();
        // Normally one span puts a copy back; a long frame may need several.
        if (leftwards_) {
            x -= step;
            // With W = 800, x = -801 becomes 799; after a long frame, x = -2500 needs ceil(1700 /
            // 1600) = 2 spans and becomes 700.
            if (width > 0 && x < -width) x += span * std::ceil((-width - x) / span);
        } else {
            x += step;
            if (width > 0 && x > width) x -= span * std::ceil((x - width) / span);
        }
        copy->setPositionX(x);
    }
}

void CloudStrip::onExit() {
    unscheduleAllSelectors();
    removeAllChildrenWithCleanup(true);
    Node::onExit();
}
