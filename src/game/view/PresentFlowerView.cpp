/*
 * Builds the flower dialog from top to bottom: heading, frame, description, three offers from the
 * kOffers table, then the two buttons. The table drives both what the player reads and what the
 * check box carries, so a handler can learn the chosen option and its cost from the box alone.
 * Check boxes and buttons are required and their absence is logged; the other pieces may be
 * missing without failing init().
 */
#include "game/view/PresentFlowerView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CECheckBox.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "engine/sprite/NineSlice.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/RTLabel.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;

namespace {

const char* const kFrame = "bg_rect_001_9scale.png";
constexpr float kHeadingSize = 14;
constexpr float kDescriptionSize = 9;
constexpr float kDescriptionWidth = 320;

// The offers: label key, "<option id>:<cost>", the cost shown, the line's height.
struct Offer {
    const char* key;
    // The part after the colon has to agree with the cost below: "2:50" goes with "50".
    const char* choice;
    const char* cost;
    float y;
};
// The loop in init(), options_ and descLabels_ all count on three entries, and the getters name
// each one, so a further offer needs a change in all of these.
constexpr Offer kOffers[] = {
    {"V_PRESENTFLOWER_003", "0:1", "1", 110},
    {"V_PRESENTFLOWER_004", "1:8", "8", 88},
    {"V_PRESENTFLOWER_005", "2:50", "50", 66},
};

std::string costLine(const char* cost) {
    // The caption is escaped because it is localized text; the cost is a plain number from kOffers
    // and goes in as it is, so the second offer's line ends in "8" and the icon.
    return "<font>" + RTLabel::escape(LOC_TEXT("V_PRESENTFLOWER_006")) + cost +
           "</font><img src='icon_gold.png' type='2' />";
}

ce::CEButton* addButton(engine::Node* parent, const char* key, const Point& position) {
    ce::CEButton* button = ce::createBtnWithString(LOC_TEXT(key));
    // Null is handed back unplaced, which lets init() test both buttons together.
    if (button) EngineUtil::addChildToParent(button, parent, position, kCentre);
    return button;
}

}  // namespace

bool PresentFlowerView::init() {
    if (!DialogViewL::init()) return false;
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    setModal(true);
    // kWidth and kHeight are this class's own 360 x 210, which hide any of the same name in the
    // base.
    setContentSize(engine::Size(kWidth, kHeight));

    addLabel(this, LOC_TEXT("V_PRESENTFLOWER_001"), kHeadingSize, kSecondary, Point(180, 187), kCentre);
    // The frame first: the description stands inside its top.
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName(kFrame)) {
        frame->setPreferredSize(engine::Size(336, 140));
        EngineUtil::addChildToParent(frame, this, Point(180, 105), kCentre);
    } else {
        engine::warn("PresentFlowerView: no frame %s", kFrame);
    }
    if (ce::CELabelTTFStroke* description =
            ce::CELabelTTFStroke::create(LOC_TEXT("V_PRESENTFLOWER_002"), kFont, kDescriptionSize,
                                         engine::Size(kDescriptionWidth, 0), engine::kAlignLeft, engine::kAlignTop,
                                         kWhite)) {
        // Anchored at its top middle, the text hangs down from y 160, below the frame's top edge
        // at 105 + 70 = 175, so extra lines grow towards the offers.
        EngineUtil::addChildToParent(description, this, Point(180, 160), Point(0.5f, 1));
    }
    for (size_t i = 0; i < 3; ++i) {
        const Offer& offer = kOffers[i];
        options_[i] = ce::createCheckBoxWithString(LOC_TEXT(offer.key));
        if (!options_[i]) {
            engine::warn("PresentFlowerView: no check box frames");
            return false;
        }
        options_[i]->setUserObject(engine::String::create(offer.choice));
        EngineUtil::addChildToParent(options_[i], this, Point(90, offer.y), kBottomLeft);
        descLabels_[i] = RTLabel::create(costLine(offer.cost));
        // An offer can stand without its cost line; the matching label getter then returns null.
        if (descLabels_[i]) EngineUtil::addChildToParent(descLabels_[i], this, Point(210, offer.y), kBottomLeft);
    }
    cancelButton_ = addButton(this, "BTN_053", Point(140, 18));
    presentButton_ = addButton(this, "BTN_052", Point(220, 18));
    if (!cancelButton_ || !presentButton_) {
        engine::warn("PresentFlowerView: no button frames");
        return false;
    }
    return true;
}
