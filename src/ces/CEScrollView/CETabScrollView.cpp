/*
 * Builds a scrolling list of sections, each a toggle button followed by a table that opens below
 * it. The pair shares a tag, and itemArrays_ holds the pairs in title order; lookup, layout and
 * touch handling all work from that array. A click sets the table's visibility from the button's
 * state and then calls reloadData, which measures every table, stacks the visible items and
 * returns to the top. clickToggle therefore restores the scroll position itself afterwards.
 */
#include "ces/CEScrollView/CETabScrollView.h"

#include <algorithm>

#include "ces/CEButton/CEToggleBtn.h"
#include "ces/CEScrollView/CEScrollUtil.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"

namespace ce {

using engine::Array;
using engine::Node;
using engine::Object;
using engine::Point;
using engine::Size;

namespace {

// Title size and icon margin, as parts of the button's height and width.
constexpr float kTitleSizeOfHeight = 0.4f;
constexpr float kIconMarginOfWidth = 0.06f;

// The frame's sprite stretched to `size`, wrapped so that the wrapper has that size.
Node* stretchedLook(const std::string& frameName, const Size& size) {
    engine::Sprite* sprite = createStretchedSprite(frameName, size);
    return sprite ? createWithNode(sprite) : nullptr;
}

// The item of `items` that is a T with the tag, or none.
template <class T>
T* itemWithTag(const Array* items, unsigned tag) {
    if (!items) return nullptr;
    for (Object* object : *items) {
        T* item = dynamic_cast<T*>(object);
        // Type and tag are both tested, because a section's button and table carry the same tag.
        if (item && item->getTag() == static_cast<int>(tag)) return item;
    }
    return nullptr;
}

// Calls `fn` with every section table of `items`.
template <class Fn>
void forEachTable(const Array* items, Fn&& fn) {
    if (!items) return;
    for (Object* object : *items) {
        if (CETableView* table = dynamic_cast<CETableView*>(object)) fn(table);
    }
}

}  // namespace

CETabScrollView::~CETabScrollView() { engine::safeRelease(itemArrays_); }

CETabScrollView* CETabScrollView::createWithTitles(const Size& viewSize, const Size& buttonSize,
                                                   const std::string& normalFrame, const std::string& selectedFrame,
                                                   const std::string& iconFrame1, const std::string& iconFrame2,
                                                   const std::vector<std::string>& titles) {
    CETabScrollView* view = new CETabScrollView();
    return engine::autoreleased(
        view, view->initWithTitles(viewSize, buttonSize, normalFrame, selectedFrame, iconFrame1, iconFrame2, titles));
}

bool CETabScrollView::initWithTitles(const Size& viewSize, const Size& buttonSize, const std::string& normalFrame,
                                     const std::string& selectedFrame, const std::string& iconFrame1,
                                     const std::string& iconFrame2, const std::vector<std::string>& titles) {
    if (!ScrollView::initWithViewSize(viewSize)) return false;
    buttonSize_ = buttonSize;
    normalFrame_ = normalFrame;
    selectedFrame_ = selectedFrame;
    iconFrame1_ = iconFrame1;
    iconFrame2_ = iconFrame2;
    // The frames and the button size must be stored by now, since the buttons are built from them
    // in this call.
    updataWithBtnTitles(titles);
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    setPosition(Point());
    setDirection(kDirectionVertical);
    return true;
}

void CETabScrollView::setItemArrays(Array* items) { engine::assignRetained(itemArrays_, items); }

void CETabScrollView::setDataSource(engine::TableViewDataSource* source) {
    // Stored as well as passed on, so that tables made later and each reloadData use the same
    // source.
    dataSource_ = source;
    // At once, so that no table keeps a source its owner has taken away.
    forEachTable(itemArrays_, [source](CETableView* table) { table->setDataSource(source); });
}

void CETabScrollView::setTarget(Object* target, TabScrollFn selector) {
    target_ = target;
    selector_ = selector;
}

// ---- sections

CEToggleBtn* CETabScrollView::makeSectionButton(const std::string& title) {
    CEToggleBtn* button = nullptr;
    // A zero width or height selects the frames' own size; otherwise both looks are stretched to
    // buttonSize_.
    if (buttonSize_.width != 0 && buttonSize_.height != 0) {
        button = CEToggleBtn::create(stretchedLook(normalFrame_, buttonSize_), stretchedLook(selectedFrame_, buttonSize_),
                                     nullptr, nullptr, kCEButtonTypeNormal);
    } else {
        button = CEToggleBtn::createWithFrameName(normalFrame_, selectedFrame_);
    }
    if (!button) return nullptr;
    // Read from the finished button, so it holds for either way of making it. A button of 200 by
    // 50 gets a title size of 20 and an icon margin of 12.
    const Size size = button->getContentSize();
    button->setTitleSizeForState(kTitleSizeOfHeight * size.height, kCEItemStateAll);
    button->setTitleForState(title, kCEItemStateAll);
    button->setEnableMoveDistance(kButtonMoveDistance);
    button->setEnableJudgeTouchInScrollView(true);
    // Icons need both frames. With one missing, the button has no icon and its title keeps its
    // default alignment.
    if (!iconFrame1_.empty() && !iconFrame2_.empty()) {
        const float margin = kIconMarginOfWidth * size.width;
        button->alignTitleHorForState(engine::kAlignLeft, margin, kCEItemStateAll);
        button->setIconWithFrameNameForState(iconFrame1_, CEToggleBtn::kOff, kCEItemStateAll);
        button->alignIconHorForState(engine::kAlignRight, margin, CEToggleBtn::kOff, kCEItemStateAll);
        button->setIconWithFrameNameForState(iconFrame2_, CEToggleBtn::kOn, kCEItemStateAll);
        button->alignIconHorForState(engine::kAlignRight, margin, CEToggleBtn::kOn, kCEItemStateAll);
    }
    button->setTarget(this, MENU_FN(CETabScrollView::clickToggle));
    return button;
}

void CETabScrollView::updataWithBtnTitles(const std::vector<std::string>& titles) {
    ENGINE_ASSERT(!normalFrame_.empty() && !selectedFrame_.empty(), "updataWithBtnTitles");
    Array* items = Array::create();
    Node* container = Node::create();
    if (!normalFrame_.empty() && !selectedFrame_.empty()) {
        for (unsigned i = 0; i < titles.size(); ++i) {
            CEToggleBtn* button = makeSectionButton(titles[i]);
            CETableView* table = CETableView::create(Size());
            // A section is added whole or not at all, so the array keeps its strict button and
            // table pairs.
            if (!button || !table) continue;
            table->setBounceable(false);
            // Sections start closed; clickToggle or one of the open methods shows the table.
            table->setVisible(false);
            table->setDelegate(this);
            table->setDataSource(dataSource_);
            for (engine::Layer* item : {static_cast<engine::Layer*>(button), static_cast<engine::Layer*>(table)}) {
                // Items stay one step above the view's own priority number; setTouchPriority keeps
                // that distance when the number changes.
                item->setTouchPriority(getTouchPriority() + 1);
                // The tag is the index in titles, even after a skipped section: if title 1 of
                // three yields no button, the tags are 0 and 2. clickToggle finds the table
                // through it.
                container->addChild(item, 0, static_cast<int>(i));
                // The button goes in before its table; reloadData relies on this order when it
                // walks the array backwards.
                items->addObject(item);
            }
        }
    }
    // Array and container are both replaced before reloadData, which places the items of the one
    // and sizes the other.
    setItemArrays(items);
    setContainer(container);
    reloadData();
}

unsigned CETabScrollView::getSectionCount() const {
    unsigned count = 0;
    forEachTable(itemArrays_, [&count](CETableView*) { ++count; });
    return count;
}

CEToggleBtn* CETabScrollView::getSectionButton(unsigned tag) const { return itemWithTag<CEToggleBtn>(itemArrays_, tag); }

CETableView* CETabScrollView::getSectionTable(unsigned tag) const { return itemWithTag<CETableView>(itemArrays_, tag); }

// ---- layout

void CETabScrollView::scrollToTop() { setContentOffset(Point(0, minContainerOffset().y)); }

void CETabScrollView::reloadData() {
    const float width = getViewSize().width;
    float y = 0;
    // The content height of the table that follows the button being placed.
    float tableHeight = 0;
    if (itemArrays_) {
        // Placement starts at the bottom with y = 0 and goes up, so the last section comes first,
        // and in each section the table comes before its button. That is why tableHeight is known
        // when the button is reached.
        for (auto it = itemArrays_->rbegin(); it != itemArrays_->rend(); ++it) {
            if (CETableView* table = dynamic_cast<CETableView*>(*it)) {
                // Handed over again here, which also covers tables that came in through
                // setItemArrays.
                table->setDataSource(dataSource_);
                table->reloadData();
                // As tall as all its rows, so that it shows them without scrolling;
                // measured again at that width, then from the top, where every row
                // is in view.
                table->setViewSize(dataSource_ ? Size(width, table->getContentSize().height) : Size());
                table->reloadData();
                table->scrollToTop(false);
                tableHeight = table->getContentSize().height;
                // A closed table has been measured above but takes up no room.
                if (table->isVisible()) {
                    const float height = table->getViewSize().height;
                    // The shift uses the gap left above the section below and opens one under this
                    // table's own button. If the gap were 10 and y were 300, a table of 200 would
                    // span 290 to 490 and its button would start at 500.
                    table->setPosition(Point(width / 2, y + height / 2 - kSectionGap));
                    y += height;
                }
            } else if (Node* button = dynamic_cast<CEToggleBtn*>(*it)) {
                // A section without rows hides its button. The height counts for closed tables
                // too, so a closed section with rows keeps its button.
                button->setVisible(tableHeight != 0);
                if (button->isVisible()) {
                    const float height = button->getContentSize().height;
                    button->setPosition(Point(width / 2, y + height / 2));
                    y += height + kSectionGap;
                }
            }
        }
    }
    setContentSize(Size(width, y));
    scrollToTop();
}

void CETabScrollView::reloadDataAndOpenAll() {
    if (itemArrays_) {
        for (Object* object : *itemArrays_) {
            // Button state and table visibility are set together, because the next click derives
            // the visibility from the button.
            if (CEToggleBtn* button = dynamic_cast<CEToggleBtn*>(object)) button->setSelected(true);
            if (CETableView* table = dynamic_cast<CETableView*>(object)) table->setVisible(true);
        }
    }
    reloadData();
}

void CETabScrollView::reloadDataAndOpen(unsigned tag, unsigned row, bool notify) {
    // Clears the touched row of the other sections but leaves them open or closed as they are.
    // With a tag that no section has, the call only clears the touched rows and reloads.
    forEachTable(itemArrays_, [&](CETableView* table) {
        if (table->getTag() != static_cast<int>(tag)) {
            table->setTouchedIdx(CETableView::kNoRow, false);
            return;
        }
        table->setTouchedIdx(row, notify);
        table->setVisible(true);
    });
    if (CEToggleBtn* button = getSectionButton(tag)) button->setSelected(true);
    reloadData();
}

void CETabScrollView::clickToggle(Object* sender) {
    auto* button = dynamic_cast<CEToggleBtn*>(sender);
    if (!button) {
        engine::warn("CETabScrollView::clickToggle: the sender is not a section button");
        return;
    }
    // How far the view has scrolled down from the top.
    const float scrolled = std::max(0.0f, getContentOffset().y - minContainerOffset().y);
    if (CETableView* table = getSectionTable(static_cast<unsigned>(button->getTag()))) {
        // The visibility must be settled before reloadData, which gives room to visible tables
        // only.
        table->setVisible(button->isSelected());
    }
    reloadData();
    // reloadData has already left the view at the top.
    if (scrolled == 0) return;
    setContentOffset(Point(0, minContainerOffset().y + scrolled));
    // An offset above 0 lies beyond the bottom. With 150 scrolled in a view of 400, a content of
    // 500 lands at 50 and moves back to 0; a content of 300 lands at 250 and moves back to 100,
    // its top.
    if (getContentOffset().y <= 0) return;
    // Past the end: back to the bottom, or to the top of a content shorter than the view.
    const bool shorter = getContentSize().height < getViewSize().height;
    setContentOffset(Point(0, shorter ? minContainerOffset().y : 0), true);
}

// ---- rows and touches

void CETabScrollView::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
    // Leaves at most the touched table with a touched row, and does so before the selector runs,
    // so a handler already finds the other sections cleared.
    forEachTable(itemArrays_, [table](CETableView* other) {
        if (other != table) other->setTouchedIdx(CETableView::kNoRow, false);
    });
    if (target_ && selector_) (target_->*selector_)(this, dynamic_cast<CETableView*>(table), cell);
}

void CETabScrollView::setTouchPriority(int priority) {
    ScrollView::setTouchPriority(priority);
    if (!itemArrays_) return;
    for (Object* object : *itemArrays_) {
        // Buttons and tables are both layers, so one cast covers the two kinds.
        if (auto* item = dynamic_cast<engine::Layer*>(object)) item->setTouchPriority(priority + 1);
    }
}

}  // namespace ce
