#pragma once
// A sprite with side and corner helpers, computed from the position (x, y), the
// content size (w, h; the scale is not applied) and the anchor (ax, ay):
// left x − w·ax, right x + w·ax, bottom y − h·ay, top y + h·ay. Right and top use
// the anchor factor itself, not 1 − anchor, so they are the true edges only for the
// default anchor (0.5, 0.5); with anchor (0, 0) left and right are both x.

#include <string>

#include "engine/sprite/Sprite.h"

class CESprite : public engine::Sprite {
public:
    static CESprite* create();
    // None when the image, or the frame, is missing.
    static CESprite* create(const std::string& file);
    static CESprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    static CESprite* createWithSpriteFrameName(const std::string& name);

    float getLeftSide() const;
    float getRightSide() const;
    float getBottomSide() const;
    float getTopSide() const;
    engine::Point getTopLeft() const { return {getLeftSide(), getTopSide()}; }
    engine::Point getTopRight() const { return {getRightSide(), getTopSide()}; }
    engine::Point getBottomLeft() const { return {getLeftSide(), getBottomSide()}; }
    engine::Point getBottomRight() const { return {getRightSide(), getBottomSide()}; }

private:
    // Half-extents by the anchor factor.
    float anchoredWidth() const { return getContentSize().width * getAnchorPoint().x; }
    float anchoredHeight() const { return getContentSize().height * getAnchorPoint().y; }
};
