/*
 * Builds the candidate's page: the text lines stand in a frame, with the cost line and the two
 * buttons below it. The labels start empty, and the getters hand them out to be filled.
 */
#include "game/view/OfflineGroupDetailView.h"

#include "ces/CEButton/CEButton.h"
#include "engine/sprite/NineSlice.h"
#include "engine/text/TtfLabel.h"
#include "game/util/GameUtil.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/ItemLabel.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;
using engine::Size;

namespace {

const engine::Rgb kInviteColour{0, 255, 0};

engine::TtfLabel* addText(engine::Node* parent, float size, const engine::Rgb& colour, const Point& position) {
    engine::TtfLabel* label = GameUtil::createLabelTTF("", size, kFont);
    // A null is returned rather than handled here; init gathers all the parts and checks them
    // together at its end.
    if (!label) return nullptr;
    label->setColor(colour);
    EngineUtil::addChildToParent(label, parent, position, kBottomLeft);
    return label;
}

ce::CEButton* addButton(engine::Node* parent, const char* titleKey, const Point& position) {
    ce::CEButton* button = ce::CEButton::createWithFrameName("button_001_normal.png", nullptr, nullptr,
                                                             ce::kCEButtonTypeScale);
    if (!button) return nullptr;
    // One title serves all the button's states.
    button->setTitleForState(LOC_TEXT(titleKey), ce::kCEItemStateAll);
    EngineUtil::addChildToParent(button, parent, position, kBottomLeft);
    return button;
}

}  // namespace

bool OfflineGroupDetailView::init() {
    if (!DialogViewM::init()) return false;
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png")) {
        // Centred at (105, 148), the frame reaches from 60 to 236 in height, so the texts at 178
        // to 212 lie inside it and the cost line at 36 lies below.
        frame->setPreferredSize(Size(190, 176));
        EngineUtil::addChildToParent(frame, this, Point(105, 148), kCentre);
    }
    nameTL_ = addText(this, 11, kWhite, Point(20, 212));
    levelTL_ = addText(this, 9, kSecondary, Point(20, 196));
    // On the level's line, 30 to its right, which is the room the level text has.
    profeTL_ = addText(this, 9, kSecondary, Point(50, 196));
    inviteInfoTL_ = addText(this, 10, kInviteColour, Point(20, 178));
    // The caption is fixed text, so its label is neither kept nor checked.
    addLabel(this, LOC_TEXT("V_OFFLINEGROUPDETAIL_001"), 11, kCaption, Point(15, 37), kBottomLeft);
    goldIL_ = ItemLabel::createWithSize(Size(130, 16));
    if (goldIL_) EngineUtil::addChildToParent(goldIL_, this, Point(64, 36), kBottomLeft);
    detailBtn_ = addButton(this, "BTN_049", Point(31, 10));
    inviteBtn_ = addButton(this, "BTN_050", Point(116, 10));
    // Every part with a getter is required, so after a successful init none of the getters returns
    // null.
    return nameTL_ && levelTL_ && profeTL_ && inviteInfoTL_ && goldIL_ && detailBtn_ && inviteBtn_;
}
