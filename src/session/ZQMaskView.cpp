/*
 * Darkens the screen around one hole, points a bouncing label at it and decides which touches get
 * through. Callers choose the direction first and then place the hole, which moves the hole's
 * stencil, works out the label's rest and bounce points and starts the bounce; hiding empties the
 * hole and stops the label. The touch test reads the same stencil node that cuts the picture, so
 * the visible hole and the touchable one move together. With the mask flag off, touches pass
 * everywhere.
 */
#include "session/ZQMaskView.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/clip/ClipNode.h"
#include "engine/event/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/TtfLabel.h"
#include "game/util/GameUtil.h"
#include "platform/EngineUtil.h"
#include "platform/VisibleRect.h"
#include "session/ZQAI.h"
#include "session/ZQMaskLabel.h"

using engine::Point;
using engine::Rect;
using engine::Size;

namespace {

constexpr const char* kDarkPicture = "maska.png";
constexpr const char* kHolePicture = "hole_stencil.png";
constexpr const char* kArrowFrame = "novice_arrow.png";
constexpr float kHoleAlphaThreshold = 0.05f;
const Size kHoleSize(82, 36);
constexpr float kHoleDrop = 20;  // below the screen's centre at first
constexpr const char* kTipPlaceholder = "aaaaaaaaaaaaa";
constexpr float kTipSize = 10;
constexpr const char* kTipFont = "ArialRoundedMTBold";
constexpr int kBounce = 5;            // points towards the target
constexpr float kBounceSeconds = 0.3f;  // each way
constexpr int kTipRise = 25;          // above the target's centre
constexpr float kArrowPointingLeft = -90;
constexpr float kArrowPointingRight = -270;

// The picture `name` as a 9-slice of `size`, anchor (0, 0); a plain node of that
// size when there is no such picture (frame or file).
engine::Node* slicedPicture(const char* name, const Size& size) {
    engine::Node* node = nullptr;
    if (engine::SpriteFrame* frame = EngineUtil::getSpriteFrame(name)) {
        node = engine::NineSlice::createWithSpriteFrame(frame);
    }
    if (!node) {
        engine::warn("ZQMaskView: no picture \"%s\"; a plain node stands in", name);
        node = engine::Node::create();
    }
    // With the anchor at the lower left corner, the hole can be placed directly by a rectangle's
    // origin, as doSetMaskPosition does.
    node->setAnchorPoint(Point(0, 0));
    node->setContentSize(size);
    return node;
}

}  // namespace

ZQMaskView* ZQMaskView::instance_ = nullptr;

engine::Scene* ZQMaskView::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (scene) {
        if (ZQMaskView* view = create()) scene->addChild(view);
    }
    return scene;
}

ZQMaskView::~ZQMaskView() {
    // The last view to run init is the shared instance, so an older view that goes away later must
    // leave the pointer to the newer one alone.
    if (instance_ == this) instance_ = nullptr;
    // The setters retain these four in addition to the node tree's hold on them; the two labels
    // are held only as children.
    engine::safeRelease(arrowTip_);
    engine::safeRelease(holesStencil_);
    engine::safeRelease(outerClipper_);
    engine::safeRelease(holeStencil_);
}

bool ZQMaskView::init() {
    if (!Layer::init()) return false;
    instance_ = this;
    screenSize_ = VisibleRect::getVisibleRect().size;

    // The dark layer is both the outer clipper's stencil and the inner one's child.
    engine::Node* dark = slicedPicture(kDarkPicture, screenSize_);
    setPHolesStencil(engine::Node::create());
    setHoleStencil(slicedPicture(kHolePicture, kHoleSize));
    holeStencil_->setPosition(Point(screenSize_.width * 0.5f, screenSize_.height * 0.5f - kHoleDrop));
    holesStencil_->addChild(holeStencil_);

    // Inverted, the inner clipper draws the dark layer except where the hole's picture is more
    // opaque than 0.05, so its nearly transparent edges stay dark. The outer clipper confines the
    // result to the dark picture's own shape.
    engine::ClipNode* inner = engine::ClipNode::create(holesStencil_);
    inner->setInverted(true);
    inner->setAlphaThreshold(kHoleAlphaThreshold);
    inner->addChild(dark);
    setPOuterClipper(engine::ClipNode::create(dark));
    outerClipper_->setContentSize(screenSize_);
    outerClipper_->addChild(inner);
    addChild(outerClipper_);

    engine::Sprite* arrow = engine::Sprite::createWithSpriteFrameName(kArrowFrame);
    if (!arrow) {
        engine::warn("ZQMaskView: no frame \"%s\"", kArrowFrame);
        arrow = engine::Sprite::create();
    }
    // The arrow stays at the view's origin and nothing shows it; the tip shows once
    // placed. Hidden from the start, neither stands in the corner of a mask that
    // joins the scene before its first hiding.
    arrow->setVisible(false);
    setArrowTip(arrow);
    addChild(arrowTip_);

    tipLabel_ = GameUtil::createBoldLabelTTF(kTipPlaceholder, kTipSize, kTipFont);
    tipLabel_->setVisible(false);
    addChild(tipLabel_);

    maskLabel_ = ZQMaskLabel::create();
    if (!maskLabel_) return false;
    maskLabel_->setAnchorPoint(Point(0, 0.5f));
    maskLabel_->setVisible(false);
    addChild(maskLabel_);
    return true;
}

void ZQMaskView::setArrowTip(engine::Sprite* arrow) { engine::assignRetained(arrowTip_, arrow); }
void ZQMaskView::setPHolesStencil(engine::Node* stencil) { engine::assignRetained(holesStencil_, stencil); }
void ZQMaskView::setPOuterClipper(engine::ClipNode* clipper) { engine::assignRetained(outerClipper_, clipper); }
void ZQMaskView::setHoleStencil(engine::Node* hole) { engine::assignRetained(holeStencil_, hole); }

// The stencil's parent is left at the view's origin, so this box can be compared with touches
// converted to the view's space.
Rect ZQMaskView::getHoleRect() const { return holeStencil_ ? holeStencil_->boundingBox() : Rect(); }

// ---- placing

void ZQMaskView::doSetMaskPosition(const Rect& rect, const std::string& text, bool mask) {
    setIsMask(mask);
    holeStencil_->setContentSize(rect.size);
    holeStencil_->setPosition(rect.origin);
    doSetArrowTipPosition(rect, text);
}

void ZQMaskView::doSetArrowTipPosition(const Rect& rect, const std::string& text) {
    // The previous bounce repeats forever, so it has to end before the label is placed again, or
    // two bounces would move it at once.
    maskLabel_->stopAllActions();
    const Size& labelSize = maskLabel_->getContentSize();
    const int labelWidth = static_cast<int>(labelSize.width);
    const int labelHeight = static_cast<int>(labelSize.height);
    // An unset direction becomes left and stays left for later placings. A value that is neither
    // left nor right skips both branches below and reuses the previous rest and bounce points.
    if (direction_ == 0) direction_ = kDirectionLeft;

    const int centreY = static_cast<int>(rect.origin.y + rect.size.height * 0.5f);
    // For a hole at (200, 100) of 82 x 36, centreY is 100 + 18 = 118 and labelY is 118 + 17 = 135.
    // The added half height makes up for ZQMaskLabel's children sitting on the lower edge of its
    // box, which brings the text level with the hole's middle.
    const float labelY = static_cast<float>(centreY + labelHeight / 2);
    const bool placed = direction_ == kDirectionRight || direction_ == kDirectionLeft;
    if (direction_ == kDirectionRight) {
        const int right = static_cast<int>(rect.origin.x + rect.size.width);
        restPoint_ = Point(static_cast<float>(right), labelY);
        bouncePoint_ = Point(static_cast<float>(right - kBounce), labelY);
        arrowTip_->setRotation(kArrowPointingLeft);
        maskLabel_->doSetLeft();
    } else if (direction_ == kDirectionLeft) {
        // The label's left edge goes a full label width before the hole: for the same hole 200 -
        // 134 = 66, bouncing to 71. On the other side it rests at 282 and bounces back to 277.
        const int left = static_cast<int>(rect.origin.x - labelWidth);
        restPoint_ = Point(static_cast<float>(left), labelY);
        bouncePoint_ = Point(static_cast<float>(left + kBounce), labelY);
        arrowTip_->setRotation(kArrowPointingRight);
        maskLabel_->doSetRight();
    }
    if (placed) {
        tipLabel_->setPosition(Point(rect.origin.x + rect.size.width * 0.5f,
                                     static_cast<float>(centreY + kTipRise) + tipLabel_->getContentSize().height * 0.5f));
    }

    maskLabel_->getPlayerTL()->setString(text);
    maskLabel_->setPosition(restPoint_);
    maskLabel_->setVisible(true);
    doPlayArrowTipAction(nullptr);
}

void ZQMaskView::doPlayArrowTipAction(engine::Object*) {
    // The bounce returns to wherever the label stands now, so the label must already be at its
    // rest point with no earlier bounce running. One round trip takes 0.6 s.
    const Point standing = maskLabel_->getPosition();
    maskLabel_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(kBounceSeconds, bouncePoint_), engine::MoveTo::create(kBounceSeconds, standing))));
    ce::CELabelTTFStroke* text = maskLabel_->getPlayerTL();
    text->setVisible(!text->getString().empty());
    tipLabel_->setVisible(true);
}

void ZQMaskView::doHideTouchAndTip(bool mask) {
    setIsMask(mask);
    arrowTip_->setVisible(false);
    tipLabel_->setVisible(false);
    maskLabel_->stopAllActions();
    maskLabel_->setVisible(false);
    // An empty hole lets no touch through, so with `mask` true the whole screen is blocked until
    // the next placing.
    holeStencil_->setContentSize(Size());
    holeStencil_->setPosition(Point());
}

void ZQMaskView::doSetTipInfo(const std::string& text) { tipLabel_->setString(text); }

// ---- touches

void ZQMaskView::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // Registered only once the scene transition is over, so the mask blocks nothing before that.
    // The last argument makes a claimed touch swallowed.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void ZQMaskView::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    Layer::onExit();
}

bool ZQMaskView::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!getIsMask()) return false;
    // A hole of no size lets nothing through, not even at its corner point.
    const Rect hole = getHoleRect();
    if (hole.size.width > 0 && hole.size.height > 0 && hole.containsPoint(convertToNodeSpace(touch->getLocation()))) {
        // ZQAI hears of the touch as it begins, before the target beneath can handle it; returning
        // false then leaves the touch to that target.
        ZQAI::getAI()->maskCall_TreasureStep(ZQAI::kTreasureTouchInHole);
        return false;
    }
    return true;
}

void ZQMaskView::describe(engine::DumpFields& fields) const {
    Layer::describe(fields);
    if (isMask_) fields.addFlag("mask");
    if (isMaskOpen_) fields.addFlag("open");
    if (direction_ != 0) fields.addInt("direction", direction_);
    const Rect hole = getHoleRect();
    if (hole.size.width > 0 && hole.size.height > 0) {
        fields.addPoint("hole", hole.origin);
        fields.addSize("holeSize", hole.size);
    }
}
