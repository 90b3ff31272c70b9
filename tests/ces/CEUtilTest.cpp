/*
 * Checks the ce helper functions against small node trees, touches and files whose right answers
 * follow from the numbers set up here. The tree tests go from the simple case to the failing one:
 * one level hidden at a time, a point beyond an edge, then null. Some of them end by reading the
 * assertion count, which covers the calls made earlier in the same test as well.
 */
#include <gtest/gtest.h>

#include "ces/CEButton/CEMenu.h"
#include "ces/CEButton/CETabBar.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/event/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/scroll/ScrollView.h"
#include "support/EngineFixture.h"

using namespace engine;
using testing_support::EngineFixture;

namespace {

class CEUtilTest : public EngineFixture {
protected:
    // A touch that began and stays at `at`.
    static Touch* touchAt(const Point& at) {
        // The pool takes over the reference that new gives, so a caller can pass the touch inline
        // and release nothing.
        Touch* touch = new Touch(0);
        touch->setTouchInfo(at, at);
        touch->autorelease();
        return touch;
    }
};

TEST_F(CEUtilTest, TheSoundSwitchSetsButtonsTabBarsAndTables) {
    // Going through both values means that at least one pass has to change each flag, whatever it
    // held before. The flags are static, and the last pass leaves them on.
    for (bool on : {false, true}) {
        ce::setCEcomponentSoundEffect(on);
        EXPECT_EQ(ce::CEMenu::playSoundEffect, on);
        EXPECT_EQ(ce::CETabBar::playSoundEffect, on);
        EXPECT_EQ(ce::CETableView::playSoundEffect, on);
    }
}

TEST_F(CEUtilTest, VisibleMeansTheNodeAndEveryAncestor) {
    Node* grandparent = Node::create();
    Node* parent = Node::create();
    Node* node = Node::create();
    grandparent->addChild(parent);
    parent->addChild(node);
    EXPECT_TRUE(ce::isVisibleAndHasVisibleParents(node));
    // Each level is shown again before the next is hidden, so every false answer comes from one
    // hidden node alone.
    for (Node* hidden : {node, parent, grandparent}) {
        hidden->setVisible(false);
        EXPECT_FALSE(ce::isVisibleAndHasVisibleParents(node));
        hidden->setVisible(true);
    }
    EXPECT_FALSE(ce::isVisibleAndHasVisibleParents(nullptr));
    // A count of one also shows that the calls on real nodes raised no assertion.
    EXPECT_EQ(AssertState::count(), 1);
}

TEST_F(CEUtilTest, WrappingCentresTheNodeInAContainerOfItsScaledSize) {
    Node* node = Node::create();
    node->setContentSize(Size(10, 20));
    node->setAnchorPoint(Point(0.5f, 0.5f));
    node->setScale(2);
    Node* container = ce::createWithNode(node);
    ASSERT_NE(container, nullptr);
    // The scale counts: 10 × 20 at scale 2 takes up 20 × 40.
    EXPECT_EQ(container->getContentSize(), Size(20, 40));
    EXPECT_EQ(container->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_FALSE(container->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(node->getParent(), container);
    EXPECT_EQ(node->getAnchorPoint(), Point());
    EXPECT_EQ(container->getChildrenCount(), 1u);
    EXPECT_EQ(ce::createWithNode(nullptr), nullptr);
}

TEST_F(CEUtilTest, ATouchCountsInsideTheNearestScrollViewOnly) {
    ScrollView* outer = ScrollView::create(Size(400, 300));
    runningScene()->addChild(outer);
    ScrollView* inner = ScrollView::create(Size(100, 50));
    // The inner view covers x 50 to 150 and y 60 to 110, so (150, 110) is its far corner and (200,
    // 70) lies 50 points beyond its right edge.
    inner->setPosition(Point(50, 60));
    outer->getContainer()->addChild(inner);
    Node* holder = Node::create();
    inner->getContainer()->addChild(holder);
    Node* node = Node::create();
    holder->addChild(node);

    EXPECT_TRUE(ce::touchInScrollView(touchAt(Point(60, 70)), node));
    EXPECT_TRUE(ce::touchInScrollView(touchAt(Point(150, 110)), node));  // the corner counts
    EXPECT_FALSE(ce::touchInScrollView(touchAt(Point(200, 70)), node));   // inside the outer one only
    EXPECT_TRUE(ce::touchInScrollView(touchAt(Point(200, 70)), inner));   // the view's own parent is the outer

    // The content moving does not move the visible rectangle.
    inner->setContentOffset(Point(-30, 0));
    EXPECT_TRUE(ce::touchInScrollView(touchAt(Point(60, 70)), node));

    EXPECT_FALSE(ce::touchInScrollView(touchAt(Point(60, 70)), Node::create()));
    EXPECT_FALSE(ce::touchInScrollView(touchAt(Point(60, 70)), nullptr));
    EXPECT_EQ(AssertState::count(), 1);
}

}  // namespace

TEST_F(CEUtilTest, NodeFilesGiveNoneWhenMissingAndAnEmptyNodeWhenPresent) {
    EXPECT_EQ(ce::getNodeWithCcbiFileName("ui/absent.ccbi"), nullptr);
    EXPECT_EQ(ce::getNodeWithCcbiFileName(nullptr), nullptr);

    // The content is plain text, so the file being there is enough to get a node.
    std::string path = writeFile("ui/panel.ccbi", "binary node data");
    Node* root = ce::getNodeWithCcbiFileName(path.c_str());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getChildrenCount(), 0u);
}
