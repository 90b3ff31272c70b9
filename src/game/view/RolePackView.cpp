/*
 * Builds the fixed layout of the inventory page and leaves its contents to be filled through the
 * getters. The page's init makes the tabs, background, scroll view and the three bottom bars in
 * turn, and returns false as soon as a part it checks is missing. The two choosing bars share one
 * builder and differ only in their text keys. The page holds a reference to each bar, released in
 * the destructor, while the tab bar and the scroll view are plain pointers to children.
 */
#include "game/view/RolePackView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CETabBar.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Create.h"
#include "engine/sprite/Sprite.h"
#include "game/util/GameUtil.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/ItemLabel.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using engine::Point;

namespace {

const engine::Size kBarSize(210, 44);
const engine::Size kValueSize(100, 16);
const engine::Size kScrollSize(164, 172);
// The grid's lower edge at 52 leaves 8 points above the 44 point high bottom bar.
const Point kScrollCorner(16, 52);
constexpr int kTabSpace = -4;
constexpr float kBackgroundScaleY = 0.8f;
constexpr float kCaptionSize = 11;
constexpr const char* kButtonFrame = "button_002_normal.png";

// Takes a text key, not the text itself. The result may be null, so both callers check it before
// they place the button.
ce::CEButton* barButton(const std::string& titleKey) {
    ce::CEButton* button = ce::CEButton::create(EngineUtil::spriteOrEmpty(kButtonFrame), ce::kCEButtonTypeDarken);
    if (button) button->setTitleForState(LOC_TEXT(titleKey), ce::kCEItemStateAll);
    return button;
}

}  // namespace

bool RolePackView::NormalNode::init() {
    if (!engine::Node::init()) return false;
    setContentSize(kBarSize);
    engine::Sprite* moneyIcon = EngineUtil::spriteOrEmpty("icon_money.png");
    engine::Sprite* goldIcon = EngineUtil::spriteOrEmpty("icon_gold.png");
    EngineUtil::addChildToParent(moneyIcon, this, Point(10, 28), control_parts::kBottomLeft);
    EngineUtil::addChildToParent(goldIcon, this, Point(10, 8), control_parts::kBottomLeft);
    moneyItem_ = ItemLabel::createWithSize(kValueSize);
    goldItem_ = ItemLabel::createWithSize(kValueSize);
    button1_ = barButton("BTN_057");
    button2_ = barButton("BTN_058");
    if (!moneyItem_ || !goldItem_ || !button1_ || !button2_) return false;
    // Each value takes its height from its icon, so the icons must be placed first. The money
    // value at 28 with its height of 16 ends exactly at the bar's top, 44.
    EngineUtil::addChildToParent(moneyItem_, this, Point(30, moneyIcon->getPositionY()), control_parts::kBottomLeft);
    EngineUtil::addChildToParent(goldItem_, this, Point(30, goldIcon->getPositionY()), control_parts::kBottomLeft);
    EngineUtil::addChildToParent(button1_, this, Point(136, 26), control_parts::kBottomLeft);
    EngineUtil::addChildToParent(button2_, this, Point(136, 5), control_parts::kBottomLeft);
    return true;
}

// Both arguments are text keys. This calls Node::init itself, so the derived init methods only
// have to pass their keys on.
bool RolePackView::ChoiceNode::initWithTexts(const std::string& caption, const std::string& confirm) {
    if (!engine::Node::init()) return false;
    setContentSize(kBarSize);
    label_ = GameUtil::createStrokeLabel(LOC_TEXT(caption), kCaptionSize, control_parts::kWhite, control_parts::kFont);
    button1_ = barButton("BTN_053");
    button2_ = barButton(confirm);
    if (!label_ || !button1_ || !button2_) return false;
    // For a width of 210 the middle is 105, so the two buttons are centred at 65 and 145.
    const float middle = kBarSize.width * 0.5f;
    EngineUtil::addChildToParent(label_, this, Point(12, 26), control_parts::kBottomLeft);
    EngineUtil::addChildToParent(button1_, this, Point(middle - 40, 6), Point(0.5f, 0));
    EngineUtil::addChildToParent(button2_, this, Point(middle + 40, 6), Point(0.5f, 0));
    return true;
}

bool RolePackView::SellNode::init() { return initWithTexts("V_ROLEPACK_001", "BTN_044"); }

bool RolePackView::StoreNode::init() { return initWithTexts("V_ROLEPACK_002", "BTN_006"); }

RolePackView::~RolePackView() {
    engine::safeRelease(normalNode_);
    engine::safeRelease(sellNode_);
    engine::safeRelease(storeNode_);
}

// The setters only change the held reference. They neither add the new bar to the page nor take
// the old one off it; init does the adding.
void RolePackView::setNormalNode(NormalNode* node) { engine::assignRetained(normalNode_, node); }
void RolePackView::setSellNode(SellNode* node) { engine::assignRetained(sellNode_, node); }
void RolePackView::setStoreNode(StoreNode* node) { engine::assignRetained(storeNode_, node); }

bool RolePackView::init() {
    if (!DialogViewM::init()) return false;
    const engine::Size size = getContentSize();
    // The order of the titles gives the tabs their tags, so moving a title changes which pack its
    // tab stands for.
    tabBar_ = ce::createVerRightTabBar(ce::TabTitleList{LOC_TEXT("TABBAR_009"), LOC_TEXT("TABBAR_007"),
                                                        LOC_TEXT("TABBAR_012"), LOC_TEXT("TABBAR_017")});
    if (!tabBar_) return false;
    tabBar_->setItemSpace(kTabSpace);
    // On a 210 x 256 page the tab bar's top right corner lands at (214, 220), 4 points beyond the
    // right edge.
    EngineUtil::addChildToParent(tabBar_, this, Point(size.width + 4, size.height - 36), Point(1, 1));

    engine::Sprite* background = EngineUtil::spriteOrEmpty("bg_rect_001.png");
    background->setScaleY(kBackgroundScaleY);
    EngineUtil::addChildToParent(background, this, Point(size.width * 0.5f - 10, size.height * 0.5f + 10),
                                 control_parts::kCentre);

    scrollView_ = ce::CENodeScrollView::createWithNode(kScrollSize);
    if (!scrollView_) return false;
    // Makes the position count from the anchor passed below, so that the lower left corner lands
    // on kScrollCorner.
    scrollView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(scrollView_, this, kScrollCorner, control_parts::kBottomLeft);

    // The bars are stored before the null check, so when one fails the destructor still releases
    // the others.
    setNormalNode(NormalNode::create());
    setSellNode(SellNode::create());
    setStoreNode(StoreNode::create());
    if (!normalNode_ || !sellNode_ || !storeNode_) return false;
    // The casts give the braced list one element type; the three bar classes alone would not let
    // it be deduced.
    for (engine::Node* bar : {static_cast<engine::Node*>(normalNode_), static_cast<engine::Node*>(sellNode_),
                              static_cast<engine::Node*>(storeNode_)}) {
        EngineUtil::addChildToParent(bar, this, Point(0, 0), control_parts::kBottomLeft);
    }
    // The bars lie on top of each other at (0, 0), so whoever shows one of these must hide the
    // normal bar.
    sellNode_->setVisible(false);
    storeNode_->setVisible(false);
    return true;
}
