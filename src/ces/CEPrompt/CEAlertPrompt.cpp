/*
 * Builds a 260 by 150 alert box at the window's centre and reports which button was tapped. The
 * shorter createWithMsg overloads fill in defaults and hand on to the longest one, which allocates
 * the alert and runs initWithMsg. That method puts the message, optional title, optional text
 * field and button menu on one background, so moving the background moves them all. Each button is
 * wired to clickItem, which calls the target with the alert and the button's tag before the alert
 * leaves its parent. The target and selector are read at the tap, so setTarget can replace them at
 * any time before it.
 */
#include "ces/CEPrompt/CEAlertPrompt.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/control/EditBox.h"
#include "engine/menu/Menu.h"
#include "engine/sprite/NineSlice.h"

namespace ce {

namespace {
const engine::Size kBackgroundSize(260, 150);
const engine::Size kMessageBox(230, 100);
// Works out to 184 by 20. It reads kMessageBox while being initialised, so it has to stay below
// it: constants in one source file are set up from top to bottom.
const engine::Size kEditBoxSize(kMessageBox.width * 0.8f, 20);
constexpr float kMessageFontSize = 12;
constexpr float kMessageFontSizeWithTitle = 11;
constexpr float kTitleFontSize = 13;
constexpr float kButtonTitleSize = 13;
const engine::Rgb kTitleColor(200, 250, 250);
}  // namespace

CEAlertPrompt* CEAlertPrompt::createWithMsg(const std::string& message, const std::string& title,
                                            const std::string& backgroundFrame, const std::string& button1,
                                            const std::string& button2, const std::string& buttonFrame,
                                            const std::string& buttonSelectedFrame, bool withEditBox,
                                            const std::string& editBoxFrame, CEButtonType type, engine::Object* target,
                                            AlertFn selector) {
    CEAlertPrompt* alert = new CEAlertPrompt();
    // initWithMsg is an argument here, so it has finished before autoreleased is entered, and its
    // result goes along with the new object.
    return engine::autoreleased(
        alert, alert->initWithMsg(message, title, backgroundFrame, button1, button2, buttonFrame, buttonSelectedFrame,
                                  withEditBox, editBoxFrame, type, target, selector));
}

CEAlertPrompt* CEAlertPrompt::createWithMsg(const std::string& message, const std::string& backgroundFrame,
                                            const std::string& button1, const std::string& button2,
                                            const std::string& buttonFrame, const std::string& buttonSelectedFrame,
                                            CEButtonType type, engine::Object* target, AlertFn selector) {
    // The empty title and the false flag switch off the title label and the text field, so the
    // empty editBoxFrame is never looked at.
    return createWithMsg(message, "", backgroundFrame, button1, button2, buttonFrame, buttonSelectedFrame, false, "",
                         type, target, selector);
}

CEAlertPrompt* CEAlertPrompt::createWithMsg(const std::string& message, const std::string& backgroundFrame,
                                            const std::string& button1, const std::string& button2,
                                            const std::string& buttonFrame, engine::Object* target, AlertFn selector) {
    return createWithMsg(message, backgroundFrame, button1, button2, buttonFrame, "", kCEButtonTypeScale, target,
                         selector);
}

CEAlertPrompt* CEAlertPrompt::createWithMsg(const std::string& message, const std::string& backgroundFrame,
                                            const std::string& button1, const std::string& buttonFrame,
                                            engine::Object* target, AlertFn selector) {
    // The empty second title makes the button loop in initWithMsg skip index 1, which leaves a
    // single button with tag 0.
    return createWithMsg(message, backgroundFrame, button1, "", buttonFrame, target, selector);
}

bool CEAlertPrompt::initWithMsg(const std::string& message, const std::string& title,
                                const std::string& backgroundFrame, const std::string& button1,
                                const std::string& button2, const std::string& buttonFrame,
                                const std::string& buttonSelectedFrame, bool withEditBox,
                                const std::string& editBoxFrame, CEButtonType type, engine::Object* target,
                                AlertFn selector) {
    if (!initWithColor(engine::Rgba(0, 0, 0, kBackdropOpacity))) return false;
    // Must come before setTouchPriority below: the base method sets its own -500, and the later
    // call raises this alert to -10000. In the other order the alert would end up at -500.
    setTouchableLayer();
    target_ = target;
    selector_ = selector;
    setTouchPriority(kTouchPriority);
    // These four texts are required. The title, the second button and the selected frame may be
    // empty, and each has its own branch for that.
    ENGINE_ASSERT(!message.empty() && !backgroundFrame.empty() && !button1.empty() && !buttonFrame.empty(),
                  "initWithMsg");

    engine::Node* background = engine::NineSlice::createWithSpriteFrameName(backgroundFrame);
    ENGINE_ASSERT(background, "initWithMsg");
    if (!background) background = standInBackground();
    // All positions below are in the background's own coordinates, as fractions of this size. The
    // message sits at (130, 90), the title at height 127.5, the text field at 55.5 and the buttons
    // at 22.5.
    background->setContentSize(kBackgroundSize);
    placeAtWindowCentre(background);
    addChild(background);
    const float width = kBackgroundSize.width;
    const float height = kBackgroundSize.height;

    CELabelTTFStroke* messageLabel = CELabelTTFStroke::create(message, "Arial", kMessageFontSize, kMessageBox,
                                                              engine::kAlignCenter, engine::kAlignVCenter);
    messageLabel->setPosition(width * 0.5f, height * 0.6f);
    background->addChild(messageLabel);

    if (!title.empty()) {
        CELabelTTFStroke* titleLabel = CELabelTTFStroke::create(title, "Arial", kTitleFontSize, kTitleColor);
        titleLabel->setPosition(width * 0.5f, height * 0.85f);
        background->addChild(titleLabel);
        // The message was created at size 12 before the title was considered; with a title it
        // drops to 11.
        messageLabel->setFontSize(kMessageFontSizeWithTitle);
    }

    if (withEditBox) {
        ENGINE_ASSERT(!editBoxFrame.empty(), "initWithMsg");
        editBox_ = engine::EditBox::create(kEditBoxSize, engine::NineSlice::createWithSpriteFrameName(editBoxFrame));
        // editBox_ stays null when no field is wanted or none could be created, and getEdidBoxText
        // then answers with an empty string.
        if (editBox_) {
            editBox_->setPosition(width * 0.5f, height * 0.37f);
            editBox_->setFont("Arial", kMessageFontSize);
            editBox_->setReturnType(engine::EditBox::kReturnTypeDone);
            // At -10001 the field is one step ahead of the layer at -10000. The layer's
            // ccTouchBegan claims every touch it receives, so at a later rank the field would get
            // none. The menu has the same priority for the same reason.
            editBox_->setTouchPriority(kControlTouchPriority);
            background->addChild(editBox_);
        }
    }

    engine::Menu* menu = engine::Menu::create();
    // Points at the caller's strings rather than copying them; they outlive the loop, which is all
    // that is needed.
    const std::string* titles[] = {&button1, &button2};
    for (int index = 0; index < 2; ++index) {
        if (titles[index]->empty()) continue;
        CEMenuItem* item =
            createButtonItem(type, buttonFrame, buttonSelectedFrame, MENU_FN(CEAlertPrompt::clickItem));
        if (!item) continue;
        item->setTitleSizeForState(kButtonTitleSize, kCEItemStateAll);
        item->setTitleForState(*titles[index], kCEItemStateAll);
        // The loop index becomes the tag that clickItem passes on. It is not renumbered when a
        // button is skipped, so the second button reports 1 even if the first could not be made.
        menu->addChild(item, 0, index);
    }
    // Spaces the buttons 52 apart. It has to follow the loop, since it arranges the items already
    // in the menu.
    menu->alignItemsHorizontallyWithPadding(width * 0.2f);
    menu->setPosition(width * 0.5f, height * 0.15f);
    menu->setTouchPriority(kControlTouchPriority);
    background->addChild(menu);
    return true;
}

std::string CEAlertPrompt::getEdidBoxText() const { return editBox_ ? editBox_->getText() : std::string(); }

void CEAlertPrompt::clickItem(engine::Object* sender) {
    engine::Node* item = dynamic_cast<engine::Node*>(sender);
    // Kept alive through the callback, which may drop the last other reference.
    retain();
    // A sender that is not a node has no tag to report, so the callback is skipped, but the alert
    // still closes. The callback runs before the removal, while the text field is still attached
    // and its text can be read.
    if (target_ && selector_ && item) (target_->*selector_)(this, item->getTag());
    removeFromParentAndCleanup(true);
    release();
}

}  // namespace ce
