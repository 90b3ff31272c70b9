/*
 * Builds a framed panel and shows or removes it as a single dialog. The presets enter through
 * initPreset, which sets touch priority and mode and then has initWithContentSize add the
 * background and close button. Nodes pass through the addChild overrides, which re-base their
 * touch priority on the panel's current one, so the priority has to be set before children are
 * added. The close button only dispatches an event; showDialog and closeDialog do the actual
 * placing and removing, linked by an action tag.
 */
#include "game/view/control/DialogView.h"

#include "ces/CEButton/CEButton.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "platform/VisibleRect.h"

using engine::Point;
using engine::Rect;
using engine::Size;

namespace {

const char* const kTag = "DialogView";
const char* const kBackgroundFrame = "bg_rect_004.png";
// The stretchable centre of the background picture, from its top left corner.
const Rect kBackgroundCapInsets(10, 40, 10, 10);
const char* const kCloseButtonFrame = "button_close_001_normal.png";
// How far the close button sticks out of its corner on both axes.
constexpr float kCloseButtonOverhang = 3;
constexpr int kCloseButtonZOrder = 1;
constexpr int kDimLayerZOrder = -9;
constexpr uint8_t kDimAlpha = 128;
constexpr float kDimCover = 5;  // times the visible size, whatever the panel's place
constexpr float kSmallScale = 0.3f;
constexpr float kScaleSeconds = 0.2f;
constexpr float kElasticPeriod = 1.0f;
// The animated close, stopped when the dialog is shown again before it ends.
constexpr int kCloseActionTag = 0x5201;

// Looked up before the picture is created, so that a missing one is logged by name and init ends
// with false.
bool hasFrame(const char* name) {
    if (engine::SpriteFrameCache::getInstance()->spriteFrameByName(name)) return true;
    engine::androidLog(engine::kLogError, kTag, "no sprite frame \"%s\": the dialog cannot be built", name);
    return false;
}

// A layer that takes touches, or none.
engine::Layer* touchLayer(engine::Node* node) {
    engine::Layer* layer = dynamic_cast<engine::Layer*>(node);
    return layer && layer->isTouchEnabled() ? layer : nullptr;
}

}  // namespace

// ---- DialogView

bool DialogView::initWithContentSize(const Size& size) {
    // The CE layer's own init: a subclass's init is what called this.
    if (!CELayer::init()) return false;
    // The call is virtual: for DialogViewL it runs the override while the background and close
    // button are still null, which is why that override and setLayoutAlign check for them.
    setContentSize(size);

    if (!hasFrame(kBackgroundFrame)) return false;
    engine::NineSlice* background = engine::NineSlice::createWithSpriteFrameName(kBackgroundFrame, kBackgroundCapInsets);
    if (!background) return false;
    background->setContentSize(size);
    background->setAnchorPoint(Point(0, 0));
    background->setPosition(Point(0, 0));
    addChild(background);
    background_ = background;

    if (!hasFrame(kCloseButtonFrame)) return false;
    ce::CEButton* close = ce::CEButton::createWithFrameName(kCloseButtonFrame, this,
                                                            MENU_FN(DialogView::onCloseButtonTouched),
                                                            ce::kCEButtonTypeDarken);
    if (!close) return false;
    // Must be set before setLayoutAlign, which only stores the align while this pointer is null
    // and would leave the button unplaced.
    closeButton_ = close;
    setLayoutAlign(kAlignCenter);
    addChild(close, kCloseButtonZOrder);
    return true;
}

bool DialogView::initPreset(const Size& size) {
    // Comes before the frame is built, so that addChild already reckons from -200 and gives a
    // touch-enabled layer -205.
    setTouchPriority(kPresetTouchPriority);
    setTouchMode(kTouchesOneByOne);
    return initWithContentSize(size);
}

void DialogView::setLayoutAlign(int align) {
    layoutAlign_ = align;
    if (!closeButton_) return;
    const Size& size = getContentSize();
    const float top = size.height - kCloseButtonOverhang;
    // Horizontally, a panel 210 wide has the button's left edge at -3 for left, or its right edge
    // at 213 for centre and right.
    if (align == kAlignLeft) {
        closeButton_->setAnchorPoint(Point(0, 1));
        closeButton_->setPosition(Point(-kCloseButtonOverhang, top));
    } else {
        closeButton_->setAnchorPoint(Point(1, 1));
        closeButton_->setPosition(Point(size.width + kCloseButtonOverhang, top));
    }
}

void DialogView::setModal(bool modal) {
    if (modal == modal_) return;
    modal_ = modal;
    if (modal && !dimLayer_) {
        const Size visible = VisibleRect::getVisibleRect().size;
        // The layer is measured once, here: a visible size of 480 x 320 gives 2400 x 1600.
        engine::ColorLayer* dim = engine::ColorLayer::create(engine::Rgba(0, 0, 0, kDimAlpha),
                                                             visible.width * kDimCover, visible.height * kDimCover);
        if (!dim) return;
        // Layers place themselves by their lower-left corner unless told otherwise; without this
        // the anchor below would not centre the layer on the panel.
        dim->ignoreAnchorPointForPosition(false);
        dim->setAnchorPoint(Point(0.5f, 0.5f));
        const Size& size = getContentSize();
        dim->setPosition(Point(size.width / 2, size.height / 2));
        addChild(dim, kDimLayerZOrder);
        dimLayer_ = dim;
    } else if (!modal && dimLayer_) {
        dimLayer_->removeFromParent();
        // The pointer is not retained, so it is cleared with the removal; the next setModal(true)
        // then builds a new layer.
        dimLayer_ = nullptr;
    }
}

void DialogView::addChild(engine::Node* child) {
    CEView::addChild(child);
    resetTouchPriority(child);
}

void DialogView::addChild(engine::Node* child, int zOrder) {
    CEView::addChild(child, zOrder);
    resetTouchPriority(child);
}

void DialogView::addChild(engine::Node* child, int zOrder, int tag) {
    CEView::addChild(child, zOrder, tag);
    resetTouchPriority(child);
}

void DialogView::setTouchPriority(int priority) {
    CEView::setTouchPriority(priority);
    // initPreset gets here before the button exists, hence the check. Later,
    // setTouchPriority(-300) puts the button at -301 and leaves other children alone.
    if (closeButton_) closeButton_->setTouchPriority(priority - 1);
}

// Runs once, when the node is added. Touch layers put into the node afterwards, or lying deeper
// than its direct children, are not reached, so fill a node before adding it to the panel.
void DialogView::resetTouchPriority(engine::Node* node) {
    if (!node) return;
    const int priority = getTouchPriority() - kControlPriorityOffset;
    if (engine::Layer* layer = touchLayer(node)) layer->setTouchPriority(priority);
    for (engine::Object* object : *node->getChildren()) {
        engine::Node* child = static_cast<engine::Node*>(object);
        if (!child) break;
        if (engine::Layer* layer = touchLayer(child)) layer->setTouchPriority(priority);
    }
}

void DialogView::onCloseButtonTouched(engine::Object* /*sender*/) {
    // Nothing is closed here: the panel stays on the screen until a listener takes it off.
    dispatchEvent(CEEvent::create(CEEvent::EVENT_CLOSE));
}

// ---- presets

bool DialogViewL::init() { return initPreset(Size(kWidth, kHeight)); }

void DialogViewL::setContentSize(const Size& size) {
    DialogView::setContentSize(size);
    if (getBackground()) getBackground()->setContentSize(size);
    // Passing the stored align again changes no setting; it only moves the close button to the
    // corner of the new size.
    setLayoutAlign(getLayoutAlign());
}

bool DialogViewM::init() { return initPreset(Size(kWidth, kHeight)); }

// ---- single dialogs

void showDialog(DialogView* view, bool animated) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!view || !scene) {
        engine::androidLog(engine::kLogWarn, kTag, "showDialog: %s", view ? "no running scene" : "no view");
        return;
    }
    // Shown again while it shrinks away: it stays instead of removing itself.
    view->stopActionByTag(kCloseActionTag);
    view->ignoreAnchorPointForPosition(false);
    view->setAnchorPoint(Point(0.5f, 0.5f));
    view->setPosition(VisibleRect::center());
    // Scaled down before it joins the scene, so that it is not drawn at full size ahead of the
    // growing action.
    if (animated) view->setScale(kSmallScale);
    if (view->getParent() == scene) {
        // A node that already has a parent must not be added a second time, so a dialog still on
        // the scene is only brought back to its z order.
        scene->reorderChild(view, DialogView::kDialogZOrder);
    } else {
        scene->addChild(view, DialogView::kDialogZOrder);
    }
    if (animated) {
        view->runAction(engine::EaseElasticOut::create(engine::ScaleTo::create(kScaleSeconds, 1.0f), kElasticPeriod));
    }
}

void closeDialog(DialogView* view, bool animated) {
    if (!view) {
        engine::androidLog(engine::kLogWarn, kTag, "closeDialog: no view");
        return;
    }
    if (!animated) {
        view->removeFromParentAndCleanup(true);
        return;
    }
    engine::Action* shrink =
        engine::Sequence::create(engine::ScaleTo::create(kScaleSeconds, kSmallScale), engine::RemoveSelf::create(true));
    // The tag is on the whole sequence, so stopping it in showDialog cancels the shrinking and the
    // removal together.
    shrink->setTag(kCloseActionTag);
    view->runAction(shrink);
}
