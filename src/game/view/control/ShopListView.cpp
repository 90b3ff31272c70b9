/*
 * Assembles the list half of a shop page from a layout that a subclass fills in: tab titles,
 * caption and currency picture. Init stops with false when the tab bar, table or amount box cannot
 * be made, while missing pictures only cost their decoration. The parts are plain children except
 * the amount box, which is also retained because it can be exchanged later.
 */
#include "game/view/control/ShopListView.h"

#include "ces/CEButton/CETabBar.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/TtfLabel.h"
#include "game/util/GameUtil.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/ItemLabel.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using engine::Point;

namespace {

const char* const kFrame = "bg_rect_001_9scale.png";
const engine::Size kFrameSize(170, 212);
const engine::Size kTableSize(160, 208);
const Point kListCentre(115, 133);
const Point kTabBarCorner(30, 235);
const Point kCaptionAt(11, 8);
const Point kSymbolAt(36, 8);
const Point kAmountAt(55, 7);
const engine::Size kAmountSize(144, 16);
const Point kCentre(0.5f, 0.5f);
const Point kLowerLeft(0, 0);
constexpr float kCaptionSize = 11;

}  // namespace

// Gives back the reference that setAmountIL holds.
ShopListView::~ShopListView() { engine::safeRelease(amountIL_); }

bool ShopListView::initWithLayout(const Layout& layout) {
    if (!DialogViewM::init()) return false;
    ce::TabTitleList titles;
    // The order of the keys is the order of the tabs, and so of the tags by which a screen tells
    // them apart.
    for (const std::string& key : layout.tabs) titles.push_back(LOC_TEXT(key));
    tabBar_ = ce::createVerLeftTabBar(titles);
    if (!tabBar_) return false;
    tabBar_->setItemSpace(layout.tabSpace);
    EngineUtil::addChildToParent(tabBar_, this, kTabBarCorner, Point(1, 1));

    // Added before the table, which shares its centre, so that the table is drawn over the frame.
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName(kFrame)) {
        frame->setContentSize(kFrameSize);
        EngineUtil::addChildToParent(frame, this, kListCentre, kCentre);
    } else {
        engine::warn("ShopListView: no frame %s", kFrame);
    }
    tableView_ = ce::CETableView::create(kTableSize);
    if (!tableView_) return false;
    EngineUtil::addChildToParent(tableView_, this, kListCentre, kCentre);

    if (layout.caption) EngineUtil::addChildToParent(layout.caption, this, kCaptionAt, kLowerLeft);
    symbol_ = engine::Sprite::createWithSpriteFrameName(layout.symbolFrame);
    // An empty sprite stands in for a missing picture, so getSymbol still has an object on which a
    // screen can set another frame.
    if (!symbol_) symbol_ = engine::Sprite::create();
    EngineUtil::addChildToParent(symbol_, this, kSymbolAt, kLowerLeft);
    ItemLabel* amount = ItemLabel::createWithSize(kAmountSize);
    if (!amount) return false;
    EngineUtil::addChildToParent(amount, this, kAmountAt, kLowerLeft);
    setAmountIL(amount);
    return true;
}

// A label that could not be made comes back as null, which initWithLayout accepts as no caption.
engine::Node* ShopListView::plainCaption(const std::string& key) {
    engine::TtfLabel* label = GameUtil::createLabelTTF(LOC_TEXT(key), kCaptionSize, control_parts::kFont);
    if (label) label->setColor(control_parts::kCaption);
    return label;
}

engine::Node* ShopListView::strokedCaption(const std::string& key) {
    return GameUtil::createStrokeLabel(LOC_TEXT(key), kCaptionSize, control_parts::kCaption, control_parts::kFont);
}

// Changes only the held reference: placing the new box on the view, and taking the old one off, is
// up to the caller.
void ShopListView::setAmountIL(ItemLabel* label) { engine::assignRetained(amountIL_, label); }
