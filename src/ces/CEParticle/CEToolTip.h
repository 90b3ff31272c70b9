#pragma once
// A short text on a stretched frame, 15 points wider and 12 points higher than the
// text, anchored at its centre. The overlay functions of the widget library show
// it on the running scene.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace ce {

class CEToolTip : public engine::Node {
public:
    // None when the frame is unknown.
    static CEToolTip* createWithFrameName(const std::string& text, const std::string& frameName, float fontSize,
                                          const engine::Rgb& color);
    virtual bool initWithFrameName(const std::string& text, const std::string& frameName, float fontSize,
                                   const engine::Rgb& color);
};

}  // namespace ce
