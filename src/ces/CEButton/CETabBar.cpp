#include "ces/CEButton/CETabBar.h"

#include <cmath>
#include <cstdlib>

#include "ces/CEButton/CEMenuItem.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/menu/ToggleMenuItem.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace ce {

using engine::Point;
using engine::Rgb;
using engine::Size;

namespace {

constexpr unsigned kNormalLook = 0;
constexpr unsigned kSelectedLook = 1;
constexpr Rgb kNormalTitleColor(200, 200, 200);
constexpr float kHorizontalTitleSize = 0.5f;  // of the tab's height
constexpr float kVerticalTitleSize = 0.4f;    // of the tab's width
constexpr float kVerticalTitleBoxWidth = 0.6f;

engine::ToggleMenuItem* tabAt(engine::Array* items, unsigned index) {
    return static_cast<engine::ToggleMenuItem*>(items->objectAtIndex(index));
}

// Where titles and icons sit across a vertical tab (of its width): the normal and
// the selected look, by kind.
struct VerticalPlaces {
    float normal;
    float selected;
};

VerticalPlaces verticalPlaces(CETabBarType kind) {
    const bool left = kind == kCETabBarVerticalLeft || kind == kCETabBarVerticalLeftIcon;
    return left ? VerticalPlaces{0.65f, 0.45f} : VerticalPlaces{0.35f, 0.55f};
}

// The step between neighbouring tabs that spreads them over `length`.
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
    if (!frames->spriteFrameByName(normalFrame) || !frames->spriteFrameByName(selectedFrame)) {
        engine::warn("CETabBar: no tab frame \"%s\" or \"%s\"; the tabs have no size", normalFrame.c_str(),
                     selectedFrame.c_str());
    }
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
    if (!titles.empty()) setBtnTag(titles.begin()->first, false);
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    setPosition(Point());
    return true;
}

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
            case kCETabBarVerticalRight:
                look.item->setTitleForState(text, font, w * kVerticalTitleSize, look.color,
                                            Size(w * kVerticalTitleBoxWidth, h), engine::kAlignCenter,
                                            engine::kAlignVCenter, kCEItemStateAll);
                look.item->setTitlePositionForState(place, kCEItemStateAll);
                break;
            case kCETabBarVerticalLeftIcon:
            case kCETabBarVerticalRightIcon:
                look.item->setIconWithFrameNameForState(text, look.color, kCEItemStateAll);
                look.item->setIconPositionForState(place, kCEItemStateAll);
                break;
        }
    }
}

void CETabBar::setItemSpace(int space) {
    ENGINE_ASSERT(items_, "setItemSpace");
    if (!items_ || items_->count() == 0) return;
    const unsigned count = items_->count();
    const Size& size = tabAt(items_, 0)->getContentSize();
    const float extent = isVertical() ? size.height : size.width;
    setBarLength(static_cast<int>(extent * count + static_cast<float>(space) * (count - 1)));
}

void CETabBar::setBarLength(int length) {
    ENGINE_ASSERT(items_, "setBarLength");
    if (!items_ || items_->count() == 0) return;
    const unsigned count = items_->count();
    const Size size = tabAt(items_, 0)->getContentSize();
    const float w = size.width;
    const float h = size.height;
    if (count == 1) {
        tabAt(items_, 0)->setPosition(Point(w / 2, h / 2));
        setContentSize(size);
        return;
    }
    const int step = stepFor(length, isVertical() ? h : w, count);
    for (unsigned k = 0; k < count; ++k) {
        const float offset = static_cast<float>(step) * (isVertical() ? count - 1 - k : k);
        tabAt(items_, k)->setPosition(isVertical() ? Point(w / 2, h / 2 + offset) : Point(w / 2 + offset, h / 2));
    }
    const float spread = static_cast<float>(step) * (count - 1);
    setContentSize(isVertical() ? Size(w, h + spread) : Size(w + spread, h));
}

void CETabBar::setBtnTag(int tag, bool notify) {
    if (getChildrenCount() == 0) return;
    const unsigned count = items_->count();
    if (tag == selectedTag_) {
        for (unsigned k = 0; k < count; ++k) {
            if (tabAt(items_, k)->getTag() == tag) tabAt(items_, k)->setSelectedIndex(kSelectedLook);
        }
        return;
    }
    selectedTag_ = tag;
    unsigned chosen = count;
    for (unsigned k = 0; k < count && chosen == count; ++k) {
        if (tabAt(items_, k)->getTag() == tag) chosen = k;
    }
    if (chosen == count) return;
    for (unsigned k = 0; k < count; ++k) {
        engine::ToggleMenuItem* tab = tabAt(items_, k);
        tab->setSelectedIndex(k == chosen ? kSelectedLook : kNormalLook);
        reorderChild(tab, -std::abs(static_cast<int>(k) - static_cast<int>(chosen)));
    }
    if (notify && delegate_) delegate_->didClickButton(tag, this);
}

int CETabBar::getSelectTag() const {
    if (!items_) return kNoTag;
    for (engine::Object* object : *items_) {
        const engine::ToggleMenuItem* tab = static_cast<engine::ToggleMenuItem*>(object);
        if (tab->getSelectedIndex() == kSelectedLook) return tab->getTag();
    }
    return kNoTag;
}

void CETabBar::clickItem(engine::Object* sender) {
    if (engine::Node* tab = dynamic_cast<engine::Node*>(sender)) setBtnTag(tab->getTag(), true);
    if (playSoundEffect) playClickSound();
}

}  // namespace ce
