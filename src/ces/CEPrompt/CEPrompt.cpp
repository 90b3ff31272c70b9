#include "ces/CEPrompt/CEPrompt.h"

namespace ce {

void CEPrompt::setTouchableLayer() {
    setTouchMode(kTouchesOneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

bool CEPrompt::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void CEPrompt::ccTouchEnded(engine::Touch*, engine::Event*) {
    if (closeOnTouch_) removeFromParentAndCleanup(true);
}

}  // namespace ce
