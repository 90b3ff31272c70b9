#pragma once
// The small label that bounces beside the guide mask's hole: an arrow icon with a
// short text on it, 134 x 35, standing on its left edge (anchor (0, 0.5)). The
// icon's picture points right; mirrored it points left, and the text moves along
// so that it stays on the icon's shaft. GL thread only.

#include "engine/base/Create.h"
#include "engine/sprite/Sprite.h"

namespace ce {
class CELabelTTFStroke;
}

class ZQMaskLabel : public engine::Sprite {
public:
    ENGINE_CREATE_FUNC(ZQMaskLabel)
    bool init() override;

    // The label stands right of its target: the icon points left, at the target.
    void doSetLeft();
    // The label stands left of its target: the icon points right.
    void doSetRight();

    ce::CELabelTTFStroke* getPlayerTL() const { return text_; }
    // The arrow icon; a plain sprite of the icon's size when its picture is missing.
    engine::Sprite* getArrowIcon() const { return icon_; }

private:
    engine::Sprite* icon_ = nullptr;            // children
    ce::CELabelTTFStroke* text_ = nullptr;
};
