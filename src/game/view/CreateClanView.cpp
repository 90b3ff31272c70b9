/*
 * Builds the modal dialog in which a clan's name and description are typed. The view is the parent
 * of both edit boxes and also their delegate, so their editing events arrive here. Reading the
 * texts and reacting to the create button is left to users of the getters.
 */
#include "game/view/CreateClanView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;

namespace {

// The name box starts at x 56, right of its caption, and ends at 291. The description box, centred
// at (180, 86), spans y 31 to 141, between its caption at 150 and the note and button at 19.
const engine::Size kNameBoxSize(235, 18);
const engine::Size kDescriptionBoxSize(336, 110);
constexpr float kNameFontSize = 9;
constexpr float kDescriptionFontSize = 11;
constexpr float kHeadingSize = 14;
constexpr float kCaptionSize = 11;
constexpr float kNoteSize = 9;
const engine::Rgb kNoteColour{255, 215, 0};

}  // namespace

bool CreateClanView::init() {
    if (!DialogViewL::init()) return false;
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    setModal(true);
    setContentSize(engine::Size(kWidth, kHeight));

    addLabel(this, LOC_TEXT("V_CREATECLAN_001"), kHeadingSize, kSecondary, Point(180, 191), kCentre);
    addLabel(this, LOC_TEXT("V_CREATECLAN_002"), kCaptionSize, kCaption, Point(15, 173), kLeftMiddle);
    clanNameEditBox_ = addEditBox(this, kNameBoxSize, kNameFontSize, Point(56, 173), kLeftMiddle, this);
    addLabel(this, LOC_TEXT("V_CREATECLAN_003"), kCaptionSize, kCaption, Point(15, 150), kLeftMiddle);
    clanDescriptionEditBox_ =
        addEditBox(this, kDescriptionBoxSize, kDescriptionFontSize, Point(180, 86), kCentre, this);
    addLabel(this, LOC_TEXT("V_CREATECLAN_004"), kNoteSize, kNoteColour, Point(15, 19), kLeftMiddle);
    createClanBtn_ = ce::createOptimizeBtnWithString(LOC_TEXT("BTN_017"));
    // Without the button the dialog would have no use, so this fails init() instead of only
    // logging.
    if (!createClanBtn_) {
        engine::warn("CreateClanView: no button frames");
        return false;
    }
    EngineUtil::addChildToParent(createClanBtn_, this, Point(315, 19), kCentre);
    return true;
}

void CreateClanView::editBoxEditingDidBegin(engine::EditBox* box) {
    if (box) box->setPosition(box->getPosition());
}
