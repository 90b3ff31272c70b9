#include "game/view/MailWriteView.h"

#include "engine/control/EditBox.h"
#include "engine/sprite/NineSlice.h"
#include "platform/EngineUtil.h"

namespace {

const char* const kBoxFrame = "input_bg_001.png";
const engine::Size kBoxSize(300, 25);

engine::EditBox* addBox(engine::Node* view, float top) {
    engine::NineSlice* background = engine::NineSlice::createWithSpriteFrameName(kBoxFrame);
    engine::EditBox* box = background ? engine::EditBox::create(kBoxSize, background) : nullptr;
    if (box) EngineUtil::addChildToParent(box, view, engine::Point(100, top), engine::Point(0, 1));
    return box;
}

}  // namespace

bool MailWriteView::init() {
    if (!DialogViewL::init()) return false;
    receiverEditBox_ = addBox(this, kHeight - 40);
    titleEditBox_ = addBox(this, kHeight - 75);
    return true;
}
