/*
 * Sets up an empty title over a framed, empty scrolling text; both are filled later through the
 * getters and both are required.
 */
#include "game/view/VIPDetailView.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETextScrollView.h"
#include "engine/sprite/NineSlice.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"

using namespace control_parts;

bool VIPDetailView::init() {
    if (!DialogViewM::init()) return false;
    title_ = addLabel(this, "", 11, kCaption, engine::Point(12, 224), kBottomLeft);
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png")) {
        // The frame spans heights 8 to 222, just below the title at 224, and the text's 10 to 216
        // lies within it.
        frame->setPreferredSize(engine::Size(188, 214));
        EngineUtil::addChildToParent(frame, this, engine::Point(106, 115), kCentre);
    }
    text_ = ce::CETextScrollView::createWithText("", engine::Size(170, 206), 11, kWhite);
    if (!title_ || !text_) return false;
    text_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(text_, this, engine::Point(105, 113), kCentre);
    return true;
}
