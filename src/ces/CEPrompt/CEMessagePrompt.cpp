/*
 * Shows a short message on a framed background, either with an icon beside it or as three coloured
 * lines of text. Both init methods first build and measure their content, then pass it to
 * addBackground, which sizes the frame around it and centres both. They finish with startTimer,
 * which turns on the per-frame update only for a positive time. From then on update counts down
 * and takes the prompt off its parent.
 */
#include "ces/CEPrompt/CEMessagePrompt.h"

#include <algorithm>

#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CELayouter/CELayouter.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"

namespace ce {

namespace {
constexpr float kFontSize = 12;
constexpr float kIconTurnSeconds = 0.9f;
constexpr float kIconLabelGap = 16;
// The frame for an icon message is its content plus the paddings, but never smaller than 170 by
// 60. Content of 116 by 20 would need 156 by 50 and so gets the minimum; content of 200 by 40 gets
// 240 by 70.
constexpr float kMinWidth = 170;
constexpr float kMinHeight = 60;
constexpr float kPaddingWidth = 40;
constexpr float kPaddingHeight = 30;
constexpr float kDetailWidth = 160;
constexpr float kDetailPaddingHeight = 12;
constexpr float kDetailWrapWidth = 140;
constexpr float kDetailGap = 2;
}  // namespace

// Places the icon at the left and the label at the right of a node just large enough for both.
// With an icon of 20 by 20 and a label of 80 by 14 the node is 116 by 20. The icon is centred at x
// 10 and the label ends at 116, so it starts at 36, which leaves the gap of 16. Without a label
// the node has the icon's size.
engine::Node* createMessageNode(engine::Sprite* icon, CELabelTTFStroke* label) {
    ENGINE_ASSERT(icon, "createMessageNode");
    if (!icon) return nullptr;
    engine::Node* node = engine::Node::create();
    const engine::Size& iconSize = icon->getContentSize();
    engine::Size size = iconSize;
    if (label) {
        const engine::Size& labelSize = label->getContentSize();
        size =
            engine::Size(iconSize.width + labelSize.width + kIconLabelGap, std::max(iconSize.height, labelSize.height));
    }
    node->setContentSize(size);
    node->setAnchorPoint(engine::Point(0.5f, 0.5f));
    icon->setPosition(iconSize.width / 2, size.height / 2);
    node->addChild(icon);
    if (label) {
        // Anchored at its right edge, so that placing it at the node's full width keeps it inside
        // the node.
        label->setAnchorPoint(engine::Point(1, 0.5f));
        label->setPosition(size.width, size.height / 2);
        node->addChild(label);
    }
    return node;
}

CEMessagePrompt* CEMessagePrompt::createWithMsg(const std::string& message, const std::string& backgroundFrame,
                                                const std::string& iconFrame, bool rotateIcon, float seconds,
                                                bool modal) {
    CEMessagePrompt* prompt = new CEMessagePrompt();
    return engine::autoreleased(prompt,
                                prompt->initWithMsg(message, backgroundFrame, iconFrame, rotateIcon, seconds, modal));
}

CEMessagePrompt* CEMessagePrompt::createWithMsg(const std::string& text1, const engine::Rgb& color1,
                                                const std::string& text2, const engine::Rgb& color2,
                                                const std::string& text3, const engine::Rgb& color3,
                                                const std::string& backgroundFrame) {
    CEMessagePrompt* prompt = new CEMessagePrompt();
    return engine::autoreleased(
        prompt, prompt->initWithDetailMsg(text1, color1, text2, color2, text3, color3, backgroundFrame));
}

bool CEMessagePrompt::initWithMsg(const std::string& message, const std::string& backgroundFrame,
                                  const std::string& iconFrame, bool rotateIcon, float seconds, bool modal) {
    if (!initWithColor(engine::Rgba(0, 0, 0, 0))) return false;
    // Without this call the layer does not turn its touches on, so a message that is not modal
    // lets taps reach what lies below.
    if (modal) setTouchableLayer();
    // An empty message gives a null label, and createMessageNode then builds a node with the icon
    // alone.
    CELabelTTFStroke* label =
        message.empty() ? nullptr : CELabelTTFStroke::create(message, "Arial", kFontSize, engine::Rgb(255, 255, 255));
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(iconFrame);
    if (!icon) {
        // The message still matters more than its decoration: shown with an empty icon.
        engine::warn("CEMessagePrompt: no frame \"%s\" for the icon", iconFrame.c_str());
        icon = engine::Sprite::create();
    }
    if (rotateIcon) {
        // One full turn every 0.9 seconds, repeated for as long as the icon lives.
        icon->runAction(engine::RepeatForever::create(engine::RotateBy::create(kIconTurnSeconds, 360)));
    }
    engine::Node* content = createMessageNode(icon, label);
    const engine::Size& size = content->getContentSize();
    addBackground(backgroundFrame,
                  engine::Size(std::max(kMinWidth, size.width + kPaddingWidth),
                               std::max(kMinHeight, size.height + kPaddingHeight)),
                  content);
    startTimer(seconds);
    return true;
}

bool CEMessagePrompt::initWithDetailMsg(const std::string& text1, const engine::Rgb& color1, const std::string& text2,
                                        const engine::Rgb& color2, const std::string& text3, const engine::Rgb& color3,
                                        const std::string& backgroundFrame) {
    if (!initWithColor(engine::Rgba(0, 0, 0, 0))) return false;
    CENodeLayouter* layouter = CENodeLayouter::createWithGap(false, kDetailGap, kCEAlignmentTopOrLeft);
    layouter->addChild(CELabelTTFStroke::create(text1, "Arial", kFontSize, color1));
    layouter->addChild(CELabelTTFStroke::create(text2, "Arial", kFontSize, color2));
    // Only the third text gets a wrap width. At 140 it stays 20 narrower than the 160 wide frame.
    layouter->addChild(CELabelTTFStroke::create(text3, "Arial", kFontSize, engine::Size(kDetailWrapWidth, 0),
                                                engine::kAlignLeft, engine::kAlignTop, color3));
    // addBackground places content by its position at the frame's centre, so the content has to be
    // anchored at its own centre. createMessageNode does the same for its node.
    layouter->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // The width is fixed and the height follows the text: lines that take 50 together give a frame
    // 62 high. The size is read only after all three labels have been added.
    addBackground(backgroundFrame, engine::Size(kDetailWidth, layouter->getContentSize().height + kDetailPaddingHeight),
                  layouter);
    startTimer(kDetailSeconds);
    return true;
}

void CEMessagePrompt::addBackground(const std::string& backgroundFrame, const engine::Size& size,
                                    engine::Node* content) {
    engine::Node* background = engine::NineSlice::createWithSpriteFrameName(backgroundFrame);
    if (!background) {
        // As with the icon: the text is shown without its frame.
        engine::warn("CEMessagePrompt: no frame \"%s\" for the background", backgroundFrame.c_str());
        background = standInBackground();
    }
    background->setContentSize(size);
    placeAtWindowCentre(background);
    // The content becomes a child of the background, so this is half the frame's size and not a
    // window position.
    content->setPosition(size.width / 2, size.height / 2);
    background->addChild(content);
    addChild(background);
}

void CEMessagePrompt::startTimer(float seconds) {
    // Negative times are raised to 0, and 0 schedules nothing, so such a prompt stays until its
    // owner removes it.
    remaining_ = std::max(0.0f, seconds);
    if (remaining_ != 0) scheduleUpdate();
}

void CEMessagePrompt::update(float dt) {
    remaining_ -= dt;
    // Exactly 0 still counts as showing. A time of 1 second with steps of 0.25 reaches 0 on the
    // fourth step and is removed on the fifth.
    if (remaining_ >= 0) return;
    unscheduleUpdate();
    // Keep this last: the removal may drop the final reference, after which no member may be
    // touched.
    removeFromParentAndCleanup(true);
}

}  // namespace ce
