#pragma once
// The screen-resolution policy, decided once at launch: which resource set the
// device gets ("hd" with content scale 2, or "sd") and which design resolution the
// engine maps onto the frame. Every screen is laid out in that design space: 320
// points high on frames wider than 3:2, 480 points wide otherwise.

#include "engine/base/Geometry.h"

class ScreenResolutionStrategy {
public:
    // True when the GL view's frame height is above 0, which holds on every real
    // surface; only a zero (or negative, or not-a-number) height counts as SD.
    static bool isHDDevice();

    // Replaces the search paths with the resource set's folder, sets the content
    // scale for HD, and sets the design resolution under the no-border policy.
    // Runs once, from the launch handler, before any other search path is added.
    static void setScreenResolution();

    // The point moved by half a device pixel on each axis (no rounding to a whole
    // pixel), at the GL view's current scale.
    static engine::Point convertToRoundingBasePixel(const engine::Point& point);

    ScreenResolutionStrategy() = delete;
};
