/*
 * Turns an array of items into touchable buttons and passes their touches on as one event.
 * replaceOnPage swaps a page's old row for a new one through create, which runs initWithItems;
 * that lays out the buttons and makes the row their target. The two arrays are filled side by side
 * and released in the destructor.
 */
#include "game/view/control/DVButtons.h"

#include "ces/CEButton/CEButton.h"
#include "common/ce/CEEvent.h"
#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "game/view/DVButtonItem.h"

using engine::Point;

namespace {
const char* const kButtonFrame = "button_001_normal.png";
constexpr unsigned kPerRow = 3;
constexpr float kWidth = 186;
constexpr float kOneRowHeight = 20;
constexpr float kTwoRowHeight = 42;
constexpr float kColumnStep = 66;
constexpr float kRowGap = 2;
constexpr unsigned kAllStates = 7;
// Where a detail page's row hangs from.
constexpr float kPageRowTop = 48;
}  // namespace

DVButtons* DVButtons::create(engine::Array* items) {
    auto* row = new DVButtons();
    return engine::autoreleased(row, row->initWithItems(items));
}

DVButtons* DVButtons::replaceOnPage(engine::Node* page, DVButtons* row, engine::Array* items) {
    // The old row goes first, even when items is null or empty, so the caller must replace its
    // pointer with the result, null included.
    if (row) row->removeFromParentAndCleanup(true);
    if (!page || !items || items->count() == 0) return nullptr;
    DVButtons* made = create(items);
    if (!made) return nullptr;
    made->setAnchorPoint(Point(0.5f, 1));
    made->setPosition(Point(page->getContentSize().width / 2, kPageRowTop));
    page->addChild(made);
    return made;
}

DVButtons::~DVButtons() {
    engine::safeRelease(items_);
    engine::safeRelease(buttons_);
}

bool DVButtons::initWithItems(engine::Array* items) {
    if (!CENode::init()) return false;
    const unsigned given = items ? items->count() : 0;
    // The height follows the number of items given, not the number laid out: 4 items give 42 even
    // if the loop below stops early.
    const float height = given < kPerRow + 1 ? kOneRowHeight : kTwoRowHeight;
    setContentSize(engine::Size(kWidth, height));
    items_ = engine::Array::create();
    items_->retain();
    buttons_ = engine::Array::create();
    buttons_->retain();
    for (unsigned i = 0; i < given && i < kMaxButtons; ++i) {
        auto* item = dynamic_cast<DVButtonItem*>(items->objectAtIndex(i));
        // A foreign entry ends the row but keeps the buttons made so far, whereas a button that
        // cannot be created fails the whole init.
        if (!item) break;
        ce::CEButton* button = ce::CEButton::createWithFrameName(
            kButtonFrame, this, MENU_FN(DVButtons::onButtonTouched), ce::kCEButtonTypeDarken);
        if (!button) return false;
        button->setTitleForState(item->getText(), kAllStates);
        button->setTag(item->getTag());
        button->setAnchorPoint(Point(0, 1));
        const unsigned column = i % kPerRow;
        // Item 4 lands in column 1 of the second row, x = 66; with a button 20 high its top is 42
        // - (20 + 2) = 20.
        const float top = i < kPerRow ? height : height - (button->getContentSize().height + kRowGap);
        button->setPosition(Point(kColumnStep * static_cast<float>(column), top));
        addChild(button);
        // Added in step with buttons_, so one index finds an item and its button.
        items_->addObject(item);
        buttons_->addObject(button);
    }
    return true;
}

void DVButtons::onButtonTouched(engine::Object* sender) {
    dispatchEvent(CEEvent::create(EVENT_IITEM_TOUCHED, sender));
}
