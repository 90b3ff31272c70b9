/*
 * Puts a stretched background sprite behind one stroked label and passes the text operations on to
 * that label. initWithSize builds both children; the background may be missing, while nearly every
 * setter needs the label, so the box has to be made through createWithSize before they are called.
 */
#include "game/view/control/ItemLabel.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"

using engine::Point;

namespace {
const char* const kBackgroundFrame = "item_bg_001.png";
// Room left and right of the value.
constexpr float kInset = 8;
}  // namespace

ItemLabel* ItemLabel::createWithSize(const engine::Size& size) {
    auto* box = new ItemLabel();
    return engine::autoreleased(box, box->initWithSize(size));
}

bool ItemLabel::initWithSize(const engine::Size& size) {
    if (!Node::init()) return false;
    setContentSize(size);
    background_ = engine::Sprite::createWithSpriteFrameName(kBackgroundFrame);
    if (background_) {
        const engine::Size& frame = background_->getContentSize();
        // A frame without width or height would make the scale a division by zero. A 50 wide frame
        // in a 100 wide box gets scale 2.
        if (frame.width > 0 && frame.height > 0) {
            background_->setScaleX(size.width / frame.width);
            background_->setScaleY(size.height / frame.height);
        }
        EngineUtil::addChildToParent(background_, this, Point(0, 0));
    } else {
        engine::warn("ItemLabel: no frame \"%s\"", kBackgroundFrame);
    }
    // A box 100 wide gives a text box of 92, which centred at 50 runs from 4 to 96.
    label_ = ce::CELabelTTFStroke::create("", control_parts::kFont, 11, engine::Size(size.width - kInset, size.height),
                                          engine::kAlignLeft, engine::kAlignVCenter, control_parts::kWhite);
    EngineUtil::addChildToParent(label_, this, Point(size.width / 2, -1), Point(0.5f, 0));
    return true;
}

void ItemLabel::setString(const std::string& text) { label_->setString(text); }

void ItemLabel::setString(const char* text) { label_->setString(text); }

// Overrides the node's operation, so it may be called before the label exists and then does
// nothing.
void ItemLabel::setColor(const engine::Rgb& colour) {
    if (label_) label_->setColor(colour);
}

void ItemLabel::setFontSize(float size) { label_->setFontSize(size); }

void ItemLabel::setHorizontalAlignment(engine::TextAlignment alignment) { label_->setHorizontalAlignment(alignment); }

void ItemLabel::setVerticalAlignment(engine::VerticalTextAlignment alignment) {
    label_->setVerticalAlignment(alignment);
}
