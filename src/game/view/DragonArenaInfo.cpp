/*
 * Shows one place of the arena in one of two states, free or held. init builds the portrait, the
 * text lines and the buttons once, and later calls only change their text, colour, height and
 * visibility. doClearInfo puts the node in the free state and setRoleName in the held one, while
 * setRoleInfo and setRoleDefnInfo just replace a line's text.
 */
#include "game/view/DragonArenaInfo.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/sprite/Sprite.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;

namespace {
const engine::Rgb kOwnColour{0, 255, 0};
const engine::Rgb kOtherColour{39, 208, 254};
const Point kButtonPosition(0, -56);
}  // namespace

bool DragonArenaInfo::init() {
    if (!Node::init()) return false;
    portrait_ = engine::Sprite::create();
    if (!portrait_) return false;
    EngineUtil::addChildToParent(portrait_, this, Point(), kCentre);
    nameLabel_ = addLabel(this, "", 11, kWhite, Point(0, 55), kCentre);
    infoLabel_ = addLabel(this, "", 9, kWhite, Point(0, 43), kCentre);
    defenceLabel_ = addLabel(this, "", 9, kWhite, Point(0, 33), kCentre);
    seizeBtn_ = ce::createBtnWithString(LOC_TEXT("BTN_121"));
    challengeBtn_ = ce::createBtnWithString(LOC_TEXT("BTN_122"));
    if (!nameLabel_ || !infoLabel_ || !defenceLabel_ || !seizeBtn_ || !challengeBtn_) return false;
    EngineUtil::addChildToParent(seizeBtn_, this, kButtonPosition, kCentre);
    EngineUtil::addChildToParent(challengeBtn_, this, kButtonPosition, kCentre);
    // Runs only after the null checks above, because doClearInfo uses the labels, the buttons and
    // the portrait without testing them.
    setIsMe(false);
    doClearInfo();
    return true;
}

void DragonArenaInfo::doClearInfo() {
    nameLabel_->setString("");
    infoLabel_->setString("");
    defenceLabel_->setString("");
    portrait_->setVisible(false);
    seizeBtn_->setVisible(false);
    challengeBtn_->setVisible(true);
}

void DragonArenaInfo::setRoleName(engine::SpriteFrame* frame, const std::string& name, bool isMe) {
    setIsMe(isMe);
    const engine::Rgb& colour = isMe ? kOwnColour : kOtherColour;
    for (ce::CELabelTTFStroke* label : {nameLabel_, infoLabel_, defenceLabel_}) label->setColor(colour);
    // The player's own place shows three lines at 55, 44 and 33; another's shows two at 45 and 33,
    // with the defence line hidden.
    if (isMe) {
        nameLabel_->setPositionY(55);
        infoLabel_->setPositionY(44);
        defenceLabel_->setPositionY(33);
    } else {
        nameLabel_->setPositionY(45);
        infoLabel_->setPositionY(33);
    }
    defenceLabel_->setVisible(isMe);
    seizeBtn_->setVisible(!isMe);
    // With a null frame the portrait keeps the picture it had and is still shown.
    if (frame) portrait_->setDisplayFrame(frame);
    portrait_->setVisible(true);
    nameLabel_->setString(name);
    // A held place offers no challenge, so on the player's own place, where seizing is hidden too,
    // no button is left.
    challengeBtn_->setVisible(false);
}

void DragonArenaInfo::setRoleInfo(const std::string& text) { infoLabel_->setString(text); }

void DragonArenaInfo::setRoleDefnInfo(const std::string& text) { defenceLabel_->setString(text); }
