/*
 * Makes the main screen's animated buttons and the factory that picks a menu button's title and
 * icon by type. The two classes react to the animate flag differently: MainUIBtn::updateItem
 * builds a new base image and moves the same icon and title onto it, while
 * MainUIPurchaseBtn::updateItem keeps one picture and changes what it plays. The particle is
 * separate from the item's image and is rebuilt when the button's visibility or the wish for it
 * changes.
 */
#include "game/view/MainUIBtn.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEParticle/CEParticleSystemQuad.h"
#include "engine/actions/Actions.h"
#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/sprite/Animate.h"
#include "engine/sprite/Animation.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using engine::Point;

namespace {

constexpr float kPulseSeconds = 0.4f;
constexpr unsigned char kPulseLow = 100;
constexpr unsigned char kPulseHigh = 255;
const engine::Rgb kTitleColour{255, 225, 186};
constexpr float kTitleSize = 11;
constexpr float kTitleHeightRatio = 0.2f;
constexpr float kParticleRadiusRatio = 0.45f;
constexpr const char* kParticleFile = "particleplist/mainui_btn_rotate.plist";

constexpr int kPayFrames = 6;
constexpr float kPayFrameSeconds = 0.1f;
constexpr float kPayPauseSeconds = 1.0f;

// The highlight over a base, pulsing for ever.
void addPulse(engine::Node* base, const std::string& frame) {
    engine::Sprite* highlight = engine::Sprite::createWithSpriteFrameName(frame);
    if (!highlight) return;
    // Centred on the base. One pulse down to 100 and back to 255 takes 0.8 seconds.
    const engine::Size& size = base->getContentSize();
    highlight->setAnchorPoint(Point(0.5f, 0.5f));
    highlight->setPosition(Point(size.width / 2, size.height / 2));
    base->addChild(highlight);
    highlight->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeTo::create(kPulseSeconds, kPulseLow), engine::FadeTo::create(kPulseSeconds, kPulseHigh))));
}

// Moves a part onto a new parent at a point, centred.
void moveOnto(engine::Node* part, engine::Node* parent, const Point& point) {
    // Detached without cleanup, because the part is used again. Leaving its parent gives up that
    // parent's reference, so the caller must hold one of its own.
    if (part->getParent()) part->removeFromParentAndCleanup(false);
    part->setAnchorPoint(Point(0.5f, 0.5f));
    part->setPosition(point);
    parent->addChild(part);
}

struct MenuButton {
    const char* titleKey;
    const char* icon;
};
// Indexed by MainMenuBtnType, so the order must follow the enum, with one entry for each value
// below kMainMenuCentre.
const MenuButton kMenuButtons[] = {
    {"V_MAINUI_BTN_001", "icon_m_social.png"},     {"V_MAINUI_BTN_002", "icon_m_mail.png"},
    {"V_MAINUI_BTN_003", "icon_m_setting.png"},    {"V_MAINUI_BTN_004", "icon_m_hang.png"},
    {"V_MAINUI_BTN_005", "icon_m_autofight.png"},  {"V_MAINUI_BTN_006", "icon_m_refill.png"},
    {"V_MAINUI_BTN_015", "icon_m_achievement.png"}, {"V_MAINUI_BTN_016", "icon_m_strengthen.png"},
};

}  // namespace

// ---- MainUIBtn

MainUIBtn* MainUIBtn::createWithTitle(const std::string& title, const std::string& iconFrame) {
    auto* button = new MainUIBtn();
    return engine::autoreleased(button, button->initWithTitle(title, iconFrame));
}

MainUIBtn::~MainUIBtn() {
    engine::safeRelease(btnTitle_);
    engine::safeRelease(icon_);
}

bool MainUIBtn::initWithTitle(const std::string& title, const std::string& iconFrame) {
    // The empty sprite is a placeholder; updateItem puts the real base in its place.
    ce::CEMenuItem* item = ce::CEMenuItem::createWithType(ce::kCEButtonTypeScale, engine::Sprite::create());
    if (!item || !initWithTargte(nullptr, nullptr, item)) return false;
    btnTitle_ = ce::CELabelTTFStroke::create(title, "ArialRoundedMTBold", kTitleSize, engine::Size(),
                                             engine::kAlignCenter, engine::kAlignVCenter,
                                             kTitleColour);
    icon_ = iconFrame.empty() ? engine::Sprite::create() : EngineUtil::spriteOrEmpty(iconFrame);
    if (!btnTitle_ || !icon_) return false;
    // Keeps both parts alive while they are between two base images in updateItem.
    btnTitle_->retain();
    icon_->retain();
    // Storing true first makes setAnimate(false) a change of state. This comes last because
    // updateItem needs the icon and the title.
    storeAnimateFlag(true);
    setAnimate(false);
    return true;
}

// Builds the whole image afresh instead of altering the old one, so a highlight from an earlier
// call goes away with its base. The highlight is added before the icon and the title and therefore
// lies beneath them.
void MainUIBtn::updateItem() {
    auto* item = dynamic_cast<engine::SpriteMenuItem*>(getItem());
    if (!item) return;
    ENGINE_ASSERT(icon_ && btnTitle_, "updateItem");
    if (!icon_ || !btnTitle_) return;
    engine::Sprite* base = EngineUtil::spriteOrEmpty("icon_m_bg_normal.png");
    if (isAnimate()) addPulse(base, "icon_m_bg_hl.png");
    const engine::Size& size = base->getContentSize();
    // Both parts leave the old base here, before setNormalImage replaces it.
    moveOnto(icon_, base, Point(size.width / 2, size.height / 2));
    moveOnto(btnTitle_, base, Point(size.width / 2, size.height * kTitleHeightRatio));
    item->setNormalImage(base);
}

void MainUIBtn::setVisible(bool visible) {
    if (visible == isVisible()) return;
    // The base class goes first, since the rebuild reads isVisible() and must find the new value.
    CEAnimateBtn::setVisible(visible);
    rebuildRotatingParticle();
}

void MainUIBtn::setHaveRotatingParticle(bool have) {
    if (have == haveRotatingParticle_) return;
    haveRotatingParticle_ = have;
    rebuildRotatingParticle();
}

// Starts from nothing each time: the old holder goes, taking the particle with it, and both
// pointers are cleared. A new pair is made only when it is wanted and the button is visible, so a
// hidden button carries no running particle.
void MainUIBtn::rebuildRotatingParticle() {
    if (particleHolder_) {
        particleHolder_->removeFromParentAndCleanup(true);
        particleHolder_ = nullptr;
        particle_ = nullptr;
    }
    if (!haveRotatingParticle_ || !isVisible()) return;
    const engine::Size& size = getContentSize();
    // A button 60 wide gets a radius of 27.
    ce::CERotatingParticle* particle = ce::CERotatingParticle::create(kParticleFile, size.width * kParticleRadiusRatio);
    engine::MenuItem* holder = engine::MenuItem::create(nullptr, nullptr);
    if (!particle || !holder) return;
    particle->setPosition(Point(0, 0));
    holder->addChild(particle);
    // The holder's origin is the button's centre and the particle starts at that origin, so it
    // circles the centre.
    holder->setAnchorPoint(Point(0, 0));
    holder->setPosition(Point(size.width / 2, size.height / 2));
    addChild(holder);
    particleHolder_ = holder;
    particle_ = particle;
}

// ---- MainUIPurchaseBtn

bool MainUIPurchaseBtn::init() {
    // Set before setAnimate below, because updateItem does nothing without it.
    picture_ = EngineUtil::spriteOrEmpty("m_pay_btn0.png");
    ce::CEMenuItem* item = ce::CEMenuItem::createWithType(ce::kCEButtonTypeScale, picture_);
    if (!item || !initWithTargte(nullptr, nullptr, item)) return false;
    storeAnimateFlag(true);
    setAnimate(false);
    return true;
}

void MainUIPurchaseBtn::updateItem() {
    if (!picture_) return;
    // Stops the earlier loop first, so that repeated calls do not leave several running on one
    // picture.
    picture_->stopAllActions();
    if (!isAnimate()) {
        // The loop may have been stopped at any frame, so the resting picture is set again.
        if (engine::SpriteFrame* frame = EngineUtil::getSpriteFrame("m_pay_btn0.png")) picture_->setDisplayFrame(frame);
        return;
    }
    engine::Array* frames = engine::Array::create();
    for (int i = 0; i < kPayFrames; ++i) {
        // A missing frame is skipped and the rest still play; with none at all the picture stays
        // still.
        if (engine::SpriteFrame* frame = EngineUtil::getSpriteFrame("m_pay_btn" + std::to_string(i) + ".png")) {
            frames->addObject(frame);
        }
    }
    if (frames->count() == 0) return;
    engine::Animation* animation = engine::Animation::create(frames, kPayFrameSeconds);
    // Brings back the picture from before the run, so that is what the pause shows. With all six
    // frames a round takes 6 x 0.1 + 1.0 = 1.6 seconds.
    animation->setRestoreOriginalFrame(true);
    picture_->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::Animate::create(animation), engine::DelayTime::create(kPayPauseSeconds))));
}

// ---- the main menu's buttons

MainUIBtn* _createMenuBtnWithType(int type) {
    // Guards the table index below: 7 is the last valid type, and 8, the centre button, has no
    // entry.
    if (type < 0 || type >= kMainMenuCentre) return nullptr;
    const MenuButton& button = kMenuButtons[type];
    return MainUIBtn::createWithTitle(LOC_TEXT(button.titleKey), button.icon);
}
