#pragma once
// The novice guide's mask over the screen: a dark layer everywhere except a hole
// over the one control or map spot to touch next, a bouncing label beside the
// hole and a tip text above it. The guide (ZQAI) says where the hole goes; the
// game scene hosts the view (tag 9000, z 1000) and the screen cache keeps the one
// view made.
//
// - The dark layer is drawn through two clippers: the outer one clips to the dark
//   layer itself (the screen), the inner one, inverted with an alpha threshold of
//   0.05, leaves out the pixels of the hole's picture. A hole of no size darkens
//   the whole screen.
// - While on a scene it takes touches first of everything but alerts (priority
//   -9000). With `IsMask` set it lets through only touches that begin inside the
//   hole, telling the guide of each (ZQAI::maskCall_TreasureStep(10)), and
//   swallows the others; without it every touch passes.
// - Without its pictures it is still made: the dark layer and the hole are then
//   plain nodes that draw nothing, and the touch filter works as ever.
// GL thread only.

#include <string>

#include "engine/base/Create.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class ClipNode;
class Scene;
class Sprite;
class TtfLabel;
}  // namespace engine
class ZQMaskLabel;

class ZQMaskView : public engine::Layer {
public:
    static constexpr int kTouchPriority = -9000;
    // Sides of the hole on which the bouncing label stands.
    static constexpr int kDirectionRight = 2;
    static constexpr int kDirectionLeft = 4;

    ENGINE_CREATE_FUNC(ZQMaskView)
    // A scene holding one new view, to show the mask on its own.
    static engine::Scene* scene();
    // The view made last; none once it is gone.
    static ZQMaskView* instance() { return instance_; }

    ~ZQMaskView() override;
    bool init() override;

    // kDirectionRight or kDirectionLeft; 0 counts as left and becomes it at the
    // next placing. Other values leave the label and the tip where they were.
    virtual int getDirection() const { return direction_; }
    virtual void setDirection(int direction) { direction_ = direction; }
    // The touch filter is on.
    virtual bool getIsMask() const { return isMask_; }
    virtual void setIsMask(bool mask) { isMask_ = mask; }
    // The mask stands on the game scene (set by the scene and the guide).
    virtual bool getIsMaskOpen() const { return isMaskOpen_; }
    virtual void setIsMaskOpen(bool open) { isMaskOpen_ = open; }
    // The arrow picture (a plain sprite when the picture is missing), retained.
    virtual engine::Sprite* getArrowTip() const { return arrowTip_; }
    virtual void setArrowTip(engine::Sprite* arrow);
    // The inner clipper's stencil, which holds the hole; retained.
    virtual engine::Node* getPHolesStencil() const { return holesStencil_; }
    virtual void setPHolesStencil(engine::Node* stencil);
    // The outer clipper, the view's first child; retained.
    virtual engine::ClipNode* getPOuterClipper() const { return outerClipper_; }
    virtual void setPOuterClipper(engine::ClipNode* clipper);
    // The hole: the 9-slice picture (a plain node when it is missing); retained.
    virtual engine::Node* getHoleStencil() const { return holeStencil_; }
    virtual void setHoleStencil(engine::Node* hole);

    ZQMaskLabel* getMaskLabel() const { return maskLabel_; }
    engine::TtfLabel* getTipLabel() const { return tipLabel_; }
    // The hole in the view's space (the stencils and clippers sit at its origin).
    engine::Rect getHoleRect() const;

    // The hole over `rect` (the view's space, which is the world's while the view
    // stands at the scene's origin), the filter set by `mask`, the label with
    // `text` beside it.
    void doSetMaskPosition(const engine::Rect& rect, const std::string& text, bool mask);
    // The bouncing label beside `rect` on the side of the direction, with `text`,
    // and the tip label centred above it.
    void doSetArrowTipPosition(const engine::Rect& rect, const std::string& text);
    // The label bounces towards the target and back, 0.3 s each way, for ever; its
    // text shows only when it has one. The tip label shows.
    void doPlayArrowTipAction(engine::Object* sender);
    // No hole, arrow, tip or label: the whole screen dark, the filter set by `mask`.
    void doHideTouchAndTip(bool mask);
    void doSetTipInfo(const std::string& text);

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void describe(engine::DumpFields& fields) const override;

private:
    int direction_ = 0;
    bool isMask_ = false;
    bool isMaskOpen_ = false;
    engine::Sprite* arrowTip_ = nullptr;        // retained
    engine::Node* holesStencil_ = nullptr;      // retained
    engine::ClipNode* outerClipper_ = nullptr;  // retained
    engine::Node* holeStencil_ = nullptr;       // retained

    engine::Size screenSize_;
    engine::Point restPoint_;    // where the label stands
    engine::Point bouncePoint_;  // 5 points towards the target
    engine::TtfLabel* tipLabel_ = nullptr;  // children
    ZQMaskLabel* maskLabel_ = nullptr;

    static ZQMaskView* instance_;
};
