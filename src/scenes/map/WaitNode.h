#pragma once
// A waiting indicator: a caption picture followed by three dots that jump one
// after another in an endless wave. Three looks: map loading (the world map while
// it loads a map; the look it starts with), auto path and auto fight (the main
// screen while auto-play walks or fights).
//
// Children, in order: the caption, then the three dots. The node is as wide as
// the visible rectangle and lays its children out around the middle of it, on
// its own base line (y 0).

#include "engine/base/Create.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

class WaitNode : public engine::Node {
public:
    ENGINE_CREATE_FUNC(WaitNode)
    bool init() override;

    // Switch the caption and the dots to a look and lay them out again.
    void doSetMapLoading();
    void doSetAutoPath();
    void doSetAutoFight();
    // The caption in the middle of the visible width, the dots after it 9 points
    // apart, all on the base line.
    void doSetViewPosition();
    // Stops the wave and puts every dot back on the base line; with true starts it
    // again from the first dot.
    void doPlayerAction(bool play);
    // One jump of the next dot; each dot sets off the next one at the top of its
    // jump, and the third one, after landing and a pause, the first again.
    void Jump0ActionCallBack();

private:
    WaitNode() = default;
    void setLook(const char* captionFrame, const char* dotFrame);

    // Which dot jumps next: 0, 1 or 2.
    int jumpCounter_ = 0;
    int dotSpacing_ = 9;
    engine::Size visibleSize_;
    // Children, held by the node as their parent.
    engine::Sprite* caption_ = nullptr;
    engine::Sprite* dots_[3] = {};
};
