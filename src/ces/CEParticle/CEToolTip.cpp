/*
 * Builds a small text box whose size follows its text: the label is made first, measured, and the
 * background is stretched around it. The tip, its background and the text share one centre. A
 * missing frame or label makes the init fail.
 */
#include "ces/CEParticle/CEToolTip.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/sprite/NineSlice.h"
#include "engine/text/TtfLabel.h"

namespace ce {

namespace {
// The frame around the text.
constexpr float kPaddingWidth = 15;
constexpr float kPaddingHeight = 12;
}  // namespace

CEToolTip* CEToolTip::createWithFrameName(const std::string& text, const std::string& frameName, float fontSize,
                                          const engine::Rgb& color) {
    CEToolTip* tip = new CEToolTip();
    return engine::autoreleased(tip, tip->initWithFrameName(text, frameName, fontSize, color));
}

bool CEToolTip::initWithFrameName(const std::string& text, const std::string& frameName, float fontSize,
                                  const engine::Rgb& color) {
    if (!Node::init()) return false;
    engine::NineSlice* background = engine::NineSlice::createWithSpriteFrameName(frameName);
    if (!background) {
        engine::warn("CEToolTip: no frame \"%s\" for the background", frameName.c_str());
        return false;
    }
    engine::TtfLabel* label = engine::TtfLabel::create(text, "Arial", fontSize, engine::Size(), engine::kAlignLeft);
    if (!label) return false;
    label->setColor(color);

    const engine::Size& textSize = label->getContentSize();
    // A text of 100 by 20 gives a box of 115 by 32, with the label at (57.5, 16).
    const engine::Size size(textSize.width + kPaddingWidth, textSize.height + kPaddingHeight);
    background->setContentSize(size);
    label->setPosition(size.width / 2, size.height / 2);
    // The label is placed in the background's space and the background in the tip's. Both boxes
    // have the same size, so the same half-size position serves for each.
    background->addChild(label);
    background->setPosition(size.width / 2, size.height / 2);
    addChild(background);

    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setPosition(engine::Point());
    setContentSize(size);
    return true;
}

}  // namespace ce
