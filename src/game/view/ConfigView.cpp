/*
 * Builds the settings dialog from two kinds of entries, plain buttons and toggles, made by the two
 * create functions. ConfigView::init() creates all entries first and then places them from one
 * table. A missing background frame is tolerated, while a missing title or entry fails init(). No
 * action is attached to an entry here; the getters hand the entries out for that.
 */
#include "game/view/ConfigView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CEToggleBtn.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"
#include "game/util/GameUtil.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using engine::Point;
using namespace control_parts;

namespace {

const engine::Size kEntrySize(160, 36);
const engine::Rgb kOffGrey{155, 155, 155};

// The stretched frame, or an empty node of its size where the frame is missing
// (the nine-slice has logged it): the entry still works.
engine::Node* entryBackground(const char* frame) {
    engine::Node* background = engine::NineSlice::createWithSpriteFrameName(frame);
    if (!background) background = engine::Node::create();
    if (background) background->setContentSize(kEntrySize);
    return background;
}

// One look of an entry toggle: the background, the check box and the title.
engine::Node* toggleLook(const std::string& title, const char* checkBox, const engine::Rgb& colour) {
    // Both looks use the normal background, so on and off differ only in the check box picture and
    // the title colour.
    engine::Node* look = entryBackground("item_bg_002_normal.png");
    if (!look) return nullptr;
    // y 18 is half the entry height of 36, so the box and the title sit on the middle line; a new
    // kEntrySize needs these positions changed too.
    EngineUtil::addChildToParent(EngineUtil::spriteOrEmpty(checkBox), look, Point(43, 18), kLeftMiddle);
    addLabel(look, title, 11, colour, Point(82, 18), kLeftMiddle);
    return look;
}

}  // namespace

ce::CEButton* createConfigBtnWithTitle(const std::string& title) {
    engine::Node* normal = entryBackground("item_bg_002_normal.png");
    engine::Node* selected = entryBackground("item_bg_002_hl.png");
    if (!normal || !selected) return nullptr;
    ce::CEButton* button = ce::CEButton::create(normal, selected, ce::kCEButtonTypeNormal);
    if (!button) return nullptr;
    // Title and size are set for all states at once, so the pressed look keeps the same text and
    // only its background changes.
    button->setTitleForState(title, ce::kCEItemStateAll);
    button->setTitleSizeForState(11, ce::kCEItemStateAll);
    return button;
}

ce::CEToggleBtn* createConfigToggleWithTitle(const std::string& title) {
    // Each state is a complete node of its own, with its own copy of the title, so a later change
    // of the text has to reach both looks.
    engine::Node* off = toggleLook(title, "checkbox_001_normal.png", kOffGrey);
    engine::Node* on = toggleLook(title, "checkbox_001_selected.png", kWhite);
    if (!off || !on) return nullptr;
    return ce::CEToggleBtn::create(off, on, nullptr, nullptr, ce::kCEButtonTypeNormal);
}

bool ConfigView::init() {
    if (!DialogViewL::init()) return false;
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    setModal(true);
    setContentSize(engine::Size(360, 210));

    ce::CELabelTTFStroke* title =
        GameUtil::createStrokeLabel(LOC_TEXT("V_CONFIG_001"), 14, engine::Rgb(200, 250, 250), kFont);
    if (!title) return false;
    EngineUtil::addChildToParent(title, this, Point(180, 187), kCentre);
    // The frame is decoration and may be missing. Centred at (180, 95) it spans x 12 to 348 and y
    // 10 to 180, just around the entries.
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png")) {
        frame->setContentSize(engine::Size(336, 170));
        EngineUtil::addChildToParent(frame, this, Point(180, 95), kCentre);
    }

    helpBtn_ = createConfigBtnWithTitle(LOC_TEXT("V_CONFIG_BTN_001"));
    forumBtn_ = createConfigBtnWithTitle(LOC_TEXT("V_CONFIG_BTN_002"));
    changeIDBtn_ = createConfigBtnWithTitle(LOC_TEXT("V_CONFIG_BTN_003"));
    changeRoleBtn_ = createConfigBtnWithTitle(LOC_TEXT("V_CONFIG_BTN_004"));
    musicToggle_ = createConfigToggleWithTitle(LOC_TEXT("V_CONFIG_BTN_005"));
    soundToggle_ = createConfigToggleWithTitle(LOC_TEXT("V_CONFIG_BTN_006"));
    contactGMBtn_ = createConfigBtnWithTitle(LOC_TEXT("V_CONFIG_BTN_007"));
    downloadResBtn_ = createConfigBtnWithTitle(LOC_TEXT("V_CONFIG_BTN_008"));
    // The table copies the pointers, so it has to stand after all the create calls. Rows are 40
    // apart for entries 36 high, which leaves 4 between them. The left column spans x 18 to 178
    // and the right one, anchored at its right edge, 182 to 342.
    const struct {
        engine::Node* entry;
        Point anchor;
        Point position;
    } entries[] = {
        {helpBtn_, kLeftMiddle, Point(18, 155)},        {forumBtn_, kLeftMiddle, Point(18, 115)},
        {changeIDBtn_, kLeftMiddle, Point(18, 75)},     {changeRoleBtn_, kLeftMiddle, Point(18, 35)},
        {musicToggle_, kRightMiddle, Point(342, 155)},  {soundToggle_, kRightMiddle, Point(342, 115)},
        {contactGMBtn_, kRightMiddle, Point(342, 75)},  {downloadResBtn_, kRightMiddle, Point(342, 35)},
    };
    for (const auto& e : entries) {
        // One missing entry fails the whole dialog, so after a successful init() none of the entry
        // getters returns null.
        if (!e.entry) return false;
        EngineUtil::addChildToParent(e.entry, this, e.position, e.anchor);
    }
    return true;
}
