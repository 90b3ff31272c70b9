#pragma once
// Window-sized nodes that can take touches, and the plain coloured layer.
//
// A layer registers with the touch dispatcher in onEnter when touches are enabled
// (or at once when enabled while running) and unregisters in onExit. One by one
// makes a swallowing targeted delegate at the layer's priority; all at once (the
// default) a standard delegate, which never gets ccTouchBegan. A mode change while
// registered registers anew; a priority change moves the registration.

#include "engine/base/Create.h"
#include "engine/event/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node, public TouchDelegate {
public:
    enum TouchMode { kTouchesAllAtOnce = 0, kTouchesOneByOne = 1 };

    ENGINE_CREATE_FUNC(Layer)

    // Window-sized, anchor (0.5, 0.5) ignored for positioning.
    bool init() override;

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setTouchMode(int mode);
    int getTouchMode() const { return touchMode_; }
    virtual void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }

    // Registers by the mode and priority; subclasses register their own way.
    virtual void registerWithTouchDispatcher();

    // A layer claims nothing unless a subclass says so.
    bool ccTouchBegan(Touch* touch, Event* event) override;

    void onEnter() override;
    void onExit() override;

private:
    void unregister();

    bool touchEnabled_ = false;
    int touchMode_ = kTouchesAllAtOnce;
    int touchPriority_ = 0;
};

class ColorLayer : public Layer {
public:
    // Black and transparent, window-sized.
    ENGINE_CREATE_FUNC(ColorLayer)
    static ColorLayer* create(const Rgba& color);
    static ColorLayer* create(const Rgba& color, float width, float height);

    bool init() override;
    // Window-sized.
    virtual bool initWithColor(const Rgba& color);
    virtual bool initWithColor(const Rgba& color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    // Fills its size with its displayed colour, its displayed opacity as alpha.
    void draw() override;

private:
    BlendFunc blend_{gl_blend::SRC_ALPHA, gl_blend::ONE_MINUS_SRC_ALPHA};
};

}  // namespace engine
