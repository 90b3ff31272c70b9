/*
 * Gives a layer a window-sized box and keeps its touch registration in step with two conditions:
 * touches are enabled and the node is running. While the layer is not running, the enable and mode
 * setters just store their values, and onEnter registers with them later. The colour layer adds a
 * filled rectangle; its creators and initialisers all end in the sized initWithColor.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

TouchDispatcher* dispatcher() { return Director::getInstance()->getTouchDispatcher(); }

}  // namespace

// ---- Layer

bool Layer::init() {
    // Read once, here: it is (0, 0) without a GL view, and nothing in this class follows a later
    // change of the design size.
    setContentSize(Director::getInstance()->getWinSize());
    setDefaultAnchorPoint(Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(true);
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) registerWithTouchDispatcher();
    else unregister();
}

void Layer::setTouchMode(int mode) {
    if (touchMode_ == mode) return;
    touchMode_ = mode;
    if (touchEnabled_ && isRunning()) {
        // The mode picks between two kinds of delegate, so the old registration has to go before
        // the new one is added.
        unregister();
        registerWithTouchDispatcher();
    }
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority) return;
    touchPriority_ = priority;
    // Moves the registration and keeps its claims; a subclass may not have registered.
    TouchDispatcher* touches = dispatcher();
    if (touches->isTargetedDelegate(this) || touches->isStandardDelegate(this)) {
        touches->setPriority(priority, this);
    }
}

void Layer::registerWithTouchDispatcher() {
    if (touchMode_ == kTouchesOneByOne) dispatcher()->addTargetedDelegate(this, touchPriority_, true);
    else dispatcher()->addStandardDelegate(this, touchPriority_);
}

void Layer::unregister() { dispatcher()->removeDelegate(this); }

// The default answer claims no touch; a one-by-one layer that wants touches overrides it.
bool Layer::ccTouchBegan(Touch*, Event*) { return false; }

void Layer::onEnter() {
    if (touchEnabled_) registerWithTouchDispatcher();
    Node::onEnter();
}

void Layer::onExit() {
    // With touches off there is nothing to remove: the setter has already unregistered a running
    // layer.
    if (touchEnabled_) unregister();
    Node::onExit();
}

// ---- ColorLayer

ColorLayer* ColorLayer::create(const Rgba& color) {
    ColorLayer* layer = new ColorLayer();
    return autoreleased(layer, layer->initWithColor(color));
}

ColorLayer* ColorLayer::create(const Rgba& color, float width, float height) {
    ColorLayer* layer = new ColorLayer();
    return autoreleased(layer, layer->initWithColor(color, width, height));
}

bool ColorLayer::init() { return initWithColor(Rgba(0, 0, 0, 0)); }

bool ColorLayer::initWithColor(const Rgba& color) {
    const Size window = Director::getInstance()->getWinSize();
    return initWithColor(color, window.width, window.height);
}

bool ColorLayer::initWithColor(const Rgba& color, float width, float height) {
    // Has to come first, as it sets the window size that the given width and height then replace.
    if (!Layer::init()) return false;
    setColor(Rgb(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void ColorLayer::draw() {
    Layer::draw();
    // Without a current renderer the fill is skipped.
    if (Renderer* renderer = Renderer::current()) {
        const Rgb color = getDisplayedColor();
        renderer->fillRect(Rect(Point(), getContentSize()), Rgba(color.r, color.g, color.b, getDisplayedOpacity()),
                           blend_);
    }
}

void ColorLayer::changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }
void ColorLayer::changeHeight(float height) { setContentSize(Size(getContentSize().width, height)); }
void ColorLayer::changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

}  // namespace engine
