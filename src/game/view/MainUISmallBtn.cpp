/*
 * Makes a button whose whole picture is rebuilt by updateItem from two stored frame names and the
 * animate flag. The names must be stored before the flag is touched, because building the picture
 * reads them.
 */
#include "game/view/MainUISmallBtn.h"

#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"

using engine::Point;

MainUISmallBtn* MainUISmallBtn::createWithFrameName(const std::string& iconFrame, const std::string& highlightFrame) {
    auto* button = new MainUISmallBtn();
    return engine::autoreleased(button, button->initWithFrameName(iconFrame, highlightFrame));
}

bool MainUISmallBtn::initWithFrameName(const std::string& iconFrame, const std::string& highlightFrame) {
    ENGINE_ASSERT(!iconFrame.empty() || !highlightFrame.empty(), "initWithFrameName");
    // One name is enough; an unnamed icon or highlight does not stop the button from being made.
    if (iconFrame.empty() && highlightFrame.empty()) return false;
    iconFrameName_ = iconFrame;
    highlightFrameName_ = highlightFrame;
    ce::CEMenuItem* item = ce::CEMenuItem::createWithType(ce::kCEButtonTypeScale, engine::Node::create());
    if (!initWithTargte(nullptr, nullptr, item)) return false;
    // Builds the idle picture once.
    storeAnimateFlag(true);
    // After the stored true, this false is a change of the flag and not a repeat.
    setAnimate(false);
    return true;
}

void MainUISmallBtn::updateItem() {
    auto* item = dynamic_cast<engine::SpriteMenuItem*>(getItem());
    if (!item) return;
    engine::Node* picture = engine::Node::create();
    if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(iconFrameName_)) {
        // The picture takes the icon's size, which also gives the highlight its centre below.
        picture->setContentSize(icon->getContentSize());
        icon->setAnchorPoint(Point(0.5f, 0.5f));
        icon->setPosition(Point(icon->getContentSize().width / 2, icon->getContentSize().height / 2));
        picture->addChild(icon);
    }
    if (isAnimate()) {
        if (engine::Sprite* highlight = engine::Sprite::createWithSpriteFrameName(highlightFrameName_)) {
            const engine::Size& size = picture->getContentSize();
            highlight->setPosition(Point(size.width / 2, size.height / 2));
            picture->addChild(highlight);
            // One pulse lasts 0.8 seconds: opacity falls to 100, then returns to 255.
            highlight->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::FadeTo::create(0.4f, 100), engine::FadeTo::create(0.4f, 255))));
        }
    }
    // The new node replaces the old picture, so a highlight from an earlier build does not linger.
    item->setNormalImage(picture);
}
