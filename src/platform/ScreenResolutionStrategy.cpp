#include "platform/ScreenResolutionStrategy.h"

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/GlView.h"

namespace {

constexpr float kHdContentScale = 2.0f;

// The design size for a frame: the short side 320 points on frames wider than 3:2,
// the long side 480 points otherwise; 4:3 tablets of 1024 x 768 and 2048 x 1536
// pixels get 512 x 384.
engine::Size designSizeForFrame(const engine::Size& frame) {
    const bool classicTablet = (frame.width == 1024 && frame.height == 768) ||
                               (frame.width == 2048 && frame.height == 1536);
    if (classicTablet) return {512, 384};
    const float ratio = frame.width / frame.height;
    if (ratio > 1.5f) return {320 * ratio, 320};
    return {480, 480 / ratio};
}

}  // namespace

bool ScreenResolutionStrategy::isHDDevice() {
    return engine::GlView::getInstance()->getFrameSize().height > 0;
}

void ScreenResolutionStrategy::setScreenResolution() {
    engine::GlView* view = engine::GlView::getInstance();
    const engine::Size frame = view->getFrameSize();

    if (isHDDevice()) {
        engine::Files::getInstance()->setSearchPaths({"hd"});
        engine::Director::getInstance()->setContentScaleFactor(kHdContentScale);
    } else {
        engine::Files::getInstance()->setSearchPaths({"sd"});
    }

    // A frame without area (before the surface exists, or a broken size) has no ratio: the
    // design size and policy set last stay.
    if (!view->showsSomething()) {
        engine::warn("ScreenResolutionStrategy: the frame %g x %g has no area; the design size stays", frame.width,
                     frame.height);
        return;
    }
    const engine::Size design = designSizeForFrame(frame);
    view->setDesignResolutionSize(design.width, design.height, engine::kResolutionNoBorder);
}

engine::Point ScreenResolutionStrategy::convertToRoundingBasePixel(const engine::Point& point) {
    const engine::GlView* view = engine::GlView::getInstance();
    const float sx = view->getScaleX();
    const float sy = view->getScaleY();
    return {(point.x * sx + 0.5f) / sx, (point.y * sy + 0.5f) / sy};
}
