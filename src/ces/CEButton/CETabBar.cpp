/*
 * Builds a strip of two-look toggle tabs, lays them out and keeps one of them selected.
 * Initialisation makes a tab per map entry, decorates both looks by kind, then sets the layout and
 * the first selection. A tap comes back through clickItem into setBtnTag, which switches the
 * looks, restacks the tabs and tells the delegate. Layout and selection index the retained array,
 * whose order stays that of the tags while the drawing order of the children changes.
 */
#include "ces/CEButton/CETabBar.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "ces/CEButton/CEMenuItem.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/menu/ToggleMenuItem.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/text/TextMetrics.h"

namespace ce {

using engine::Point;
using engine::Rgb;
using engine::Size;

namespace {

// The looks are sub-item indices of the toggle, so they must match the order in which
// initWithFrameName passes the normal and the selected item.
constexpr unsigned kNormalLook = 0;
constexpr unsigned kSelectedLook = 1;
constexpr Rgb kNormalTitleColor(200, 200, 200);
constexpr float kHorizontalTitleSize = 0.5f;  // of the tab's height
constexpr float kVerticalTitleSize = 0.4f;    // of the tab's width
// With the font at 0.4 of the width, this box is one and a half font sizes wide.
constexpr float kVerticalTitleBoxWidth = 0.6f;
// A title that reads along a narrow tab: turned to read upwards, at most this part
// of the tab's height long.
constexpr float kVerticalTitleRotation = -90;
constexpr float kVerticalTitleLength = 0.9f;

// The cast is unchecked: it holds as long as the array contains nothing but toggle items. The
// index must be below the count.
engine::ToggleMenuItem* tabAt(engine::Array* items, unsigned index) {
    return static_cast<engine::ToggleMenuItem*>(items->objectAtIndex(index));
}

// Where titles and icons sit across a vertical tab (of its width): the normal and
// the selected look, by kind.
struct VerticalPlaces {
    float normal;
    float selected;
};

// The selected look shifts by 0.2 of the width, in opposite directions for the two sides: on a tab
// 100 wide, from 65 to 45 on the left and from 35 to 55 on the right.
VerticalPlaces verticalPlaces(CETabBarType kind) {
    const bool left = kind == kCETabBarVerticalLeft || kind == kCETabBarVerticalLeftIcon;
    return left ? VerticalPlaces{0.65f, 0.45f} : VerticalPlaces{0.35f, 0.55f};
}

// The step between neighbouring tabs that spreads them over `length`.
// Whether every run of ASCII letters and digits of `text` fits `width` on one line:
// a run wider is broken between its letters, one or two to a line, on a narrow
// vertical tab; characters of other scripts stack one to a line as meant.
bool isAsciiLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Measures each run separately and stops at the first that is too wide; "AB 12" is measured as
// "AB" and "12". Bytes of multi-byte UTF-8 characters count as separators, so a text without ASCII
// letters or digits, or an empty one, fits.
bool wordsFitAcross(const std::string& text, const char* font, float fontSize, float width) {
    engine::TextMetrics* metrics = engine::TextMetrics::getInstance();
    size_t start = 0;
    while (start < text.size()) {
        while (start < text.size() && !isAsciiLetterOrDigit(text[start])) ++start;
        size_t end = start;
        while (end < text.size() && isAsciiLetterOrDigit(text[end])) ++end;
        // The run is empty when the text ends in separators; a run exactly as wide as the limit
        // still fits.
        if (end > start && metrics->lineWidth(std::string_view(text).substr(start, end - start), font, fontSize) > width) {
            return false;
        }
        start = end;
    }
    return true;
}

// The count must be at least 2, as the division is by the number of gaps. Three tabs of 100 over
// 255 give 155 / 2 = 77.5, cut to 77, so neighbours overlap by 23. A length below one tab gives 0
// and stacks them all in one place.
int stepFor(int length, float extent, unsigned count) {
    const int step = static_cast<int>((length - extent) / static_cast<float>(count - 1));
    return step < 0 ? 0 : step;
}

}  // namespace

bool CETabBar::playSoundEffect = true;

CETabBar::CETabBar() = default;

CETabBar::~CETabBar() { engine::safeRelease(items_); }

CETabBar* CETabBar::createWithFrameName(const std::string& normalFrame, const std::string& selectedFrame,
                                        const std::map<int, std::string>& titles, CETabBarType kind) {
    CETabBar* bar = new CETabBar();
    return engine::autoreleased(bar, bar->initWithFrameName(normalFrame, selectedFrame, titles, kind));
}

bool CETabBar::initWithFrameName(const std::string& normalFrame, const std::string& selectedFrame,
                                 const std::map<int, std::string>& titles, CETabBarType kind) {
    if (!Menu::init()) return false;
    kind_ = kind;
    engine::assignRetained(items_, engine::Array::create());
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // A missing frame is reported here but does not end the initialisation.
    if (!frames->spriteFrameByName(normalFrame) || !frames->spriteFrameByName(selectedFrame)) {
        engine::warn("CETabBar: no tab frame \"%s\" or \"%s\"; the tabs have no size", normalFrame.c_str(),
                     selectedFrame.c_str());
    }
    // The map iterates in ascending key order, which fixes the index of each tab and with it the
    // layout.
    for (const auto& [tag, text] : titles) {
        CEMenuItem* normal =
            CEDarkenMenuItem::create(engine::Sprite::createWithSpriteFrameName(normalFrame), nullptr, nullptr);
        CEMenuItem* selected =
            CEDarkenMenuItem::create(engine::Sprite::createWithSpriteFrameName(selectedFrame), nullptr, nullptr);
        decorate(normal, selected, text);
        engine::ToggleMenuItem* tab =
            engine::ToggleMenuItem::createWithTarget(this, MENU_FN(CETabBar::clickItem), normal, selected, nullptr);
        items_->addObject(tab);
        addChild(tab, 0, tag);
    }
    setItemSpace(0);
    // Runs after the layout and without notification. With the keys 3 and 7, tab 3 starts
    // selected.
    if (!titles.empty()) setBtnTag(titles.begin()->first, false);
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    setPosition(Point());
    return true;
}

// Both looks are measured by the normal item, so a selected frame of another size still gets
// titles and places computed from the normal one.
void CETabBar::decorate(CEMenuItem* normal, CEMenuItem* selected, const std::string& text) const {
    const Size& size = normal->getContentSize();
    const float w = size.width;
    const float h = size.height;
    const char* font = CEMenuItem::kDefaultTitleFont;
    const VerticalPlaces places = verticalPlaces(kind_);
    struct Look {
        CEMenuItem* item;
        Rgb color;
        float across;  // of the width, on a vertical tab
    };
    for (const Look& look : {Look{normal, kNormalTitleColor, places.normal},
                             Look{selected, engine::colors::white, places.selected}}) {
        const Point place(w * look.across, h * 0.5f);
        switch (kind_) {
            case kCETabBarHorizontal:
                look.item->setTitleForState(text, font, h * kHorizontalTitleSize, look.color, Size(),
                                            engine::kAlignLeft, engine::kAlignTop, kCEItemStateAll);
                break;
            case kCETabBarVerticalLeft:
            case kCETabBarVerticalRight: {
                // From here to the end of the case, this font size hides the outer size of the
                // tab.
                const float size = w * kVerticalTitleSize;
                // A tab 40 wide and 120 high has font size 16 and a box 24 wide; a word wider than
                // 24 turns the title. A tab at least as wide as it is high keeps its title level
                // whatever the words.
                if (h > w && !wordsFitAcross(text, font, size, w * kVerticalTitleBoxWidth)) {
                    // A word too wide for a narrow tab reads along it, shrunk to
                    // its length if need be.
                    const float length = engine::TextMetrics::getInstance()->lineWidth(text, font, size);
                    // Scales the font by the ratio of the allowed to the measured length: with 108
                    // allowed and 144 measured, 16 becomes 12.
                    const float fitted = length > h * kVerticalTitleLength ? size * h * kVerticalTitleLength / length : size;
                    look.item->setTitleForState(text, font, fitted, look.color, Size(), engine::kAlignCenter,
                                                engine::kAlignVCenter, kCEItemStateAll);
                    // The getter takes a single state, not a mask, and returns none for a state
                    // without a title, so the states are visited one by one.
                    for (const unsigned state : {kCEItemStateNormal, kCEItemStateSelected, kCEItemStateDisabled}) {
                        if (CELabelTTFStroke* title = look.item->getTitleByState(state)) {
                            title->setRotation(kVerticalTitleRotation);
                        }
                    }
                } else {
                    look.item->setTitleForState(text, font, size, look.color, Size(w * kVerticalTitleBoxWidth, h),
                                                engine::kAlignCenter, engine::kAlignVCenter, kCEItemStateAll);
                }
                look.item->setTitlePositionForState(place, kCEItemStateAll);
                break;
            }
            case kCETabBarVerticalLeftIcon:
            case kCETabBarVerticalRightIcon:
                look.item->setIconWithFrameNameForState(text, look.color, kCEItemStateAll);
                look.item->setIconPositionForState(place, kCEItemStateAll);
                break;
        }
    }
}

// Converts the gap to a total length: three tabs of 100 with a gap of 10 make 320, from which
// setBarLength gets back a step of 110. A negative gap overlaps the tabs. Fractions are cut twice
// on the way, so tabs 50.5 wide with no gap end up 50 apart.
void CETabBar::setItemSpace(int space) {
    ENGINE_ASSERT(items_, "setItemSpace");
    if (!items_ || items_->count() == 0) return;
    const unsigned count = items_->count();
    const Size& size = tabAt(items_, 0)->getContentSize();
    const float extent = isVertical() ? size.height : size.width;
    setBarLength(static_cast<int>(extent * count + static_cast<float>(space) * (count - 1)));
}

// Takes the size of the first tab for all of them.
void CETabBar::setBarLength(int length) {
    ENGINE_ASSERT(items_, "setBarLength");
    if (!items_ || items_->count() == 0) return;
    const unsigned count = items_->count();
    const Size size = tabAt(items_, 0)->getContentSize();
    const float w = size.width;
    const float h = size.height;
    // A single tab has no gap to divide by; the requested length plays no part.
    if (count == 1) {
        tabAt(items_, 0)->setPosition(Point(w / 2, h / 2));
        setContentSize(size);
        return;
    }
    const int step = stepFor(length, isVertical() ? h : w, count);
    for (unsigned k = 0; k < count; ++k) {
        // Vertical tabs count down from the top, because y grows upwards: with three tabs and a
        // step of 80 the offsets are 160, 80 and 0, so the lowest tag is on top.
        const float offset = static_cast<float>(step) * (isVertical() ? count - 1 - k : k);
        tabAt(items_, k)->setPosition(isVertical() ? Point(w / 2, h / 2 + offset) : Point(w / 2 + offset, h / 2));
    }
    // The size follows the step really used, not the requested length: 255 over three tabs of 100
    // gives 100 + 2 * 77 = 254.
    const float spread = static_cast<float>(step) * (count - 1);
    setContentSize(isVertical() ? Size(w, h + spread) : Size(w + spread, h));
}

void CETabBar::setBtnTag(int tag, bool notify) {
    if (getChildrenCount() == 0) return;
    const unsigned count = items_->count();
    // A tap has already flipped the toggle by the time this runs, so the selected tab would be
    // left in its normal look; this puts it back without notifying.
    if (tag == selectedTag_) {
        for (unsigned k = 0; k < count; ++k) {
            if (tabAt(items_, k)->getTag() == tag) tabAt(items_, k)->setSelectedIndex(kSelectedLook);
        }
        return;
    }
    // Stored before the delegate is told, so a delegate that selects the same tag again ends in
    // the branch above instead of recursing.
    selectedTag_ = tag;
    unsigned chosen = count;
    for (unsigned k = 0; k < count && chosen == count; ++k) {
        if (tabAt(items_, k)->getTag() == tag) chosen = k;
    }
    if (chosen == count) return;
    for (unsigned k = 0; k < count; ++k) {
        engine::ToggleMenuItem* tab = tabAt(items_, k);
        tab->setSelectedIndex(k == chosen ? kSelectedLook : kNormalLook);
        // The further from the chosen tab, the lower the z order: with the second of four chosen
        // it is -1, 0, -1, -2, so overlapping tabs fan out beneath it.
        reorderChild(tab, -std::abs(static_cast<int>(k) - static_cast<int>(chosen)));
    }
    // Comes last, so a delegate that asks getSelectTag already gets the new tag.
    if (notify && delegate_) delegate_->didClickButton(tag, this);
}

// Reads the looks on show, not the stored tag.
int CETabBar::getSelectTag() const {
    if (!items_) return kNoTag;
    for (engine::Object* object : *items_) {
        const engine::ToggleMenuItem* tab = static_cast<engine::ToggleMenuItem*>(object);
        if (tab->getSelectedIndex() == kSelectedLook) return tab->getTag();
    }
    return kNoTag;
}

// The sound also plays for a tap on the tab that is already selected, and after the delegate has
// been told.
void CETabBar::clickItem(engine::Object* sender) {
    if (engine::Node* tab = dynamic_cast<engine::Node*>(sender)) setBtnTag(tab->getTag(), true);
    if (playSoundEffect) playClickSound();
}

}  // namespace ce
