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

CETabBar::~CETabBar() {
    delegate_ = nullptr;
    engine::safeRelease(items_);
}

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
    switch (kind_) {
        case kCETabBarHorizontal:
            normal->setTitleForState(text, font, h * kHorizontalTitleSize, kNormalTitleColor, Size(),
                                     engine::kAlignLeft, engine::kAlignTop, kCEItemStateAll);
            selected->setTitleForState(text, font, h * kHorizontalTitleSize, engine::colors::white, Size(),
                                       engine::kAlignLeft, engine::kAlignTop, kCEItemStateAll);
            break;
        case kCETabBarVerticalLeft:
        case kCETabBarVerticalRight: {
            const VerticalPlaces places = verticalPlaces(kind_);
            const Size box(w * kVerticalTitleBoxWidth, h);
            normal->setTitleForState(text, font, w * kVerticalTitleSize, kNormalTitleColor, box, engine::kAlignCenter,
                                     engine::kAlignVCenter, kCEItemStateAll);
            normal->setTitlePositionForState(Point(w * places.normal, h * 0.5f), kCEItemStateAll);
            selected->setTitleForState(text, font, w * kVerticalTitleSize, engine::colors::white, box,
                                       engine::kAlignCenter, engine::kAlignVCenter, kCEItemStateAll);
            selected->setTitlePositionForState(Point(w * places.selected, h * 0.5f), kCEItemStateAll);
            break;
        }
        case kCETabBarVerticalLeftIcon:
        case kCETabBarVerticalRightIcon: {
            const VerticalPlaces places = verticalPlaces(kind_);
            normal->setIconWithFrameNameForState(text, kNormalTitleColor, kCEItemStateAll);
            normal->setIconPositionForState(Point(w * places.normal, h * 0.5f), kCEItemStateAll);
            selected->setIconWithFrameNameForState(text, engine::colors::white, kCEItemStateAll);
            selected->setIconPositionForState(Point(w * places.selected, h * 0.5f), kCEItemStateAll);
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
