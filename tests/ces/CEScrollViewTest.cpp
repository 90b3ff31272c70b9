/*
 * Checks scroll views that hold a node or a text, and an accordion of section buttons with tables
 * beneath them. Most expectations are vertical offsets: the content's origin is at its bottom, so
 * offset 0 shows the bottom and view height minus content height shows the top. The first fixture
 * swaps and resizes content and checks which part stays in view. The second feeds an accordion
 * from a Sections object, which supplies the rows and records the touched ones, and checks layout,
 * toggling, scrolling and touches. The data source has to be set before reloadData, since the row
 * counts decide which sections appear.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CEButtonTestSupport.h"
#include "ces/CEButton/CEToggleBtn.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEScrollView/CETabScrollView.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEScrollView/CETableViewCell.h"
#include "ces/CEScrollView/CETextScrollView.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/Texture.h"
#include "support/EngineFixture.h"

using namespace engine;
using ce::CENodeScrollView;
using ce::CETabScrollView;
using ce::CETableView;
using ce::CETextScrollView;
using ce::CEToggleBtn;
using testing_support::EngineFixture;

namespace {

// With this height, content of height h is at its top when the offset's y is 100 - h: -200 for a
// panel of 300.
const Size kViewSize(100, 100);

Node* panel(float height) {
    Node* node = Node::create();
    node->setContentSize(Size(kViewSize.width, height));
    return node;
}

// How far the top of the view lies below the top of the content: the reading position.
float readingPosition(const CENodeScrollView* view) {
    // For content of 300 at offset -150 this gives 300 - 150 - 100 = 50, so 50 points are hidden
    // above the view. At the top, -200, it gives 0.
    return view->getContentSize().height + view->getContentOffset().y - kViewSize.height;
}

class CENodeScrollViewTest : public EngineFixture {
protected:
    template <class View>
    View* add(View* view) {
        view->setPosition(Point(480, 320));
        runningScene()->addChild(view);
        return view;
    }
};

TEST_F(CENodeScrollViewTest, ANewNodeShowsFromTheTop) {
    CENodeScrollView* view = add(CENodeScrollView::createWithNode(panel(300), kViewSize));
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -200);
    EXPECT_EQ(view->getDirection(), ScrollView::kDirectionVertical);
    EXPECT_FALSE(view->isIgnoreAnchorPointForPosition());

    view->setContentOffset(Point(0, -50));
    view->setNode(panel(500), false);
    // Passing false drops the old position: the offset is 100 - 500 = -400, whatever it was
    // before.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -400);

    // No node: an empty one.
    CENodeScrollView* empty = CENodeScrollView::createWithNode(kViewSize);
    ASSERT_NE(empty->getNode(), nullptr);
    EXPECT_EQ(empty->getContainer(), empty->getNode());
    EXPECT_EQ(empty->getContentSize(), Size());
}

TEST_F(CENodeScrollViewTest, KeepingTheOffsetKeepsTheReadingPosition) {
    struct Case {
        float oldHeight, startY, newHeight;
        float offsetY;
    };
    // The kept offset is startY + oldHeight - newHeight, limited to what the new content allows.
    // Row one: -150 + 300 - 500 = -350. Row three gives 30, which would leave a gap below, so it
    // becomes 0. Row four gives 40, which is also the top for content of 60 in a view of 100.
    const Case cases[] = {
        {300, -150, 500, -350},  // grows below the line in view
        {500, -300, 300, -100},  // shrinks below it
        {300, -150, 120, 0},     // shrinks past it: the bottom
        {300, -200, 60, 40},     // shorter than the view: the top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.oldHeight << " to " << c.newHeight);
        CENodeScrollView* view = add(CENodeScrollView::createWithNode(panel(c.oldHeight), kViewSize));
        view->setContentOffset(Point(0, c.startY));
        const float before = readingPosition(view);
        view->setNode(panel(c.newHeight), true);
        EXPECT_FLOAT_EQ(view->getContentOffset().y, c.offsetY);
        // A shorter node can force the offset to a limit and so move the reading position. For
        // shrinking nodes only offsetY is compared.
        if (c.newHeight >= c.oldHeight) {
            EXPECT_FLOAT_EQ(readingPosition(view), before);
        }
        // The views share one position, so each has to go before the next case adds its own.
        view->removeFromParent();
    }
}

TEST_F(CENodeScrollViewTest, ViewAndContentSizesGoBackToTheTop) {
    CENodeScrollView* view = add(CENodeScrollView::createWithNode(panel(300), kViewSize));
    // Offset 0 is the bottom. Starting there makes the jump to the top visible: 150 - 300 = -150,
    // and with the taller content below 150 - 400 = -250.
    view->setContentOffset(Point(0, 0));
    view->setViewSize(Size(100, 150));
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -150);
    view->setContentOffset(Point(0, 0));
    view->setContentSize(Size(100, 400));
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -250);
}

TEST_F(CENodeScrollViewTest, ATopBandLiesAboveTheNodeOnce) {
    Node* node = panel(300);
    CENodeScrollView* view = add(CENodeScrollView::createWithNode(node, kViewSize));
    view->setTopPadding(30);
    EXPECT_FLOAT_EQ(view->getTopPadding(), 30);
    EXPECT_FLOAT_EQ(view->getContentSize().height, 330);
    // With a band, the node is no longer the container itself but a child of a taller one, so code
    // that needs the node must use getNode and not getContainer.
    EXPECT_NE(view->getContainer(), node);
    EXPECT_EQ(node->getParent(), view->getContainer());
    // The node's top is the band's height below the content's top.
    const Point contentTop = view->getContainer()->convertToWorldSpace(Point(0, 330));
    const Point nodeTop = node->convertToWorldSpace(Point(0, 300));
    EXPECT_FLOAT_EQ(contentTop.y - nodeTop.y, 30);
    // The top now includes the band: 100 - 330 = -230.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -230);

    // A replaced node gets the band too; without it the node is the container again.
    Node* longer = panel(400);
    view->setNode(longer, false);
    // 400 + 30: the band is applied to the new node once and does not add up with the old one.
    EXPECT_FLOAT_EQ(view->getContentSize().height, 430);
    view->setTopPadding(0);
    EXPECT_EQ(view->getContainer(), longer);
    EXPECT_FLOAT_EQ(view->getContentSize().height, 400);
}

TEST_F(CENodeScrollViewTest, HiddenViewsAcceptNoTouches) {
    struct Case {
        const char* name;
        bool hideView, hideParent;
        bool scrolls;
    };
    // In the last case the view's own visible flag is still true, so the view has to look at its
    // ancestors as well before it takes a touch.
    const Case cases[] = {{"shown", false, false, true}, {"hidden view", true, false, false},
                          {"hidden parent", false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* parent = Node::create();
        runningScene()->addChild(parent);
        CENodeScrollView* view = CENodeScrollView::createWithNode(panel(300), kViewSize);
        view->setPosition(Point(480, 320));
        parent->addChild(view);
        view->setVisible(!c.hideView);
        parent->setVisible(!c.hideParent);
        const float top = view->getContentOffset().y;
        // The view starts at the top, so only an upward drag can scroll it; a downward one would
        // prove nothing.
        drag(Point(480, 300), Point(480, 340));
        EXPECT_EQ(view->getContentOffset().y != top, c.scrolls);
        parent->removeFromParent();
    }
}

TEST_F(CENodeScrollViewTest, ATextViewWrapsAtItsWidthAndANewTextShowsFromTheTop) {
    const std::string text = "one two three four five six seven eight nine ten eleven twelve";
    CETextScrollView* view = add(CETextScrollView::createWithText(text, kViewSize, 12, Rgb(255, 255, 0)));
    ASSERT_NE(view, nullptr);
    auto* label = dynamic_cast<ce::CELabelTTFStroke*>(view->getNode());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), text);
    EXPECT_EQ(label->getFontName(), "Arial");
    // Height 0 leaves the label free to grow downwards, while the width of 100 makes the text
    // wrap.
    EXPECT_EQ(label->getDimensions(), Size(kViewSize.width, 0));
    EXPECT_EQ(label->getColor(), Rgb(255, 255, 0));
    // More than two lines' worth of a 12-point font, so the text really was wrapped.
    EXPECT_GT(view->getContentSize().height, 12 * 2);

    // The same text changes nothing.
    view->setContentOffset(Point(0, 0));
    // The offset was moved away from the top first. If the view rebuilt the label for an equal
    // text, it would jump back to the top and lose the reader's place.
    view->setText(text);
    EXPECT_EQ(view->getNode(), label);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 0);

    // A longer text: a new label, back at the top.
    view->setText(text + " " + text + " " + text);
    EXPECT_NE(view->getNode(), label);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->minContainerOffset().y);
    EXPECT_FLOAT_EQ(readingPosition(view), 0);
}

// ---- the accordion

constexpr float kSectionRow = 20;
// Section buttons are 200 × 30 points; the view is 200 × 200, centred on (480, 320).
const Size kButtonFrame(200, 30);
const Size kAccordionSize(200, 200);

// The screen's controller: rows per section (by the table's tag), and the
// accordion's target.
class Sections : public Object, public TableViewDataSource {
public:
    explicit Sections(std::vector<unsigned> rows) : rows(std::move(rows)) {}

    TableViewCell* tableCellAtIndex(TableView* table, unsigned) override {
        // Takes a cell the table no longer displays before making a new one. The index is ignored
        // because the rows carry no content of their own.
        if (TableViewCell* reused = table->dequeueCell()) return reused;
        return ce::CETableViewCell::createWithNode(Node::create(), Node::create());
    }
    unsigned numberOfCellsInTableView(TableView* table) override {
        const unsigned tag = static_cast<unsigned>(table->getTag());
        // The tag is the section's index. A tag outside the list gives no rows, and a negative one
        // turns into a very large unsigned number and ends up there too.
        return tag < rows.size() ? rows[tag] : 0;
    }
    // One height for all sections, so an open table is as tall as its row count × 20: 3 rows give
    // 60.
    Size cellSizeForTable(TableView*) override { return Size(kAccordionSize.width, kSectionRow); }

    void rowTouched(CETabScrollView*, CETableView* table, TableViewCell* cell) {
        // Written as section:row, so "0:1" is the second row of the first section.
        touched.push_back(std::to_string(table->getTag()) + ":" + std::to_string(cell->getIdx()));
    }

    std::vector<unsigned> rows;
    std::vector<std::string> touched;
};

class CETabScrollViewTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Wide enough for the two 200-point button frames side by side. The arrows reuse a corner
        // of the same texture, since only frame names and sizes matter here.
        Texture* texture = Texture::createWithPixelSize(400, 30);
        SpriteFrameCache* frames = SpriteFrameCache::getInstance();
        frames->addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(Point(), kButtonFrame)), "tab_normal.png");
        frames->addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(Point(200, 0), kButtonFrame)),
                               "tab_selected.png");
        frames->addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(0, 0, 8, 8)), "arrow_closed.png");
        frames->addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(8, 0, 8, 8)), "arrow_open.png");
    }

    // An empty buttonSize leaves the buttons at the size of their frame, 200 × 30, which the
    // layout numbers in the tests rely on.
    CETabScrollView* addAccordion(Sections& sections, const Size& buttonSize = Size(),
                                  const std::string& icon1 = "", const std::string& icon2 = "") {
        std::vector<std::string> titles;
        for (unsigned i = 0; i < sections.rows.size(); ++i) titles.push_back("Section " + std::to_string(i));
        CETabScrollView* view = CETabScrollView::createWithTitles(kAccordionSize, buttonSize, "tab_normal.png",
                                                                  "tab_selected.png", icon1, icon2, titles);
        view->setDataSource(&sections);
        view->setTarget(&sections, TABSCROLL_FN(Sections::rowTouched));
        view->reloadData();
        view->setPosition(Point(480, 320));
        runningScene()->addChild(view);
        return view;
    }
    // Flips a section's button as a tap would, without the touch.
    static void toggle(CETabScrollView* view, unsigned tag) {
        CEToggleBtn* button = view->getSectionButton(tag);
        // The state has to change first: clickToggle does not flip the button but opens or closes
        // the table to match the state it finds.
        button->setSelected(!button->isSelected());
        view->clickToggle(button);
    }
    static Point rowOf(CETableView* table, unsigned idx) {
        TableViewCell* cell = table->cellAtIndex(idx);
        // EXPECT and not ASSERT, because a gtest ASSERT can only be used in a function that
        // returns void. After the failure the origin is returned, so the test goes on without
        // using a null cell.
        EXPECT_NE(cell, nullptr) << "row " << idx << " is not displayed";
        return cell ? cell->convertToWorldSpace(Point(kAccordionSize.width / 2, kSectionRow / 2)) : Point();
    }
    static float scrolledFromTop(CETabScrollView* view) {
        // 0 at the top and growing as the content moves up. It also holds for content shorter than
        // the view, where the top offset is positive.
        return view->getContentOffset().y - view->minContainerOffset().y;
    }
};

TEST_F(CETabScrollViewTest, SectionsStackFromTheBottomAndEmptyOnesAreHidden) {
    Sections sections({3, 0, 2});
    CETabScrollView* view = addAccordion(sections);
    ASSERT_EQ(view->getSectionCount(), 3u);
    // Each section adds its button and then its table, so section i is at 2i and 2i + 1. Empty
    // sections keep their places, which is why 3 sections give 6.
    ASSERT_EQ(view->getItemArrays()->count(), 6u);
    EXPECT_EQ(view->getItemArrays()->objectAtIndex(0), view->getSectionButton(0));
    EXPECT_EQ(view->getItemArrays()->objectAtIndex(1), view->getSectionTable(0));

    // All closed: the buttons of the sections with rows, 2 points apart.
    EXPECT_TRUE(view->getSectionButton(0)->isVisible());
    EXPECT_FALSE(view->getSectionButton(1)->isVisible());
    EXPECT_TRUE(view->getSectionButton(2)->isVisible());
    // Positions are centres, counted from the bottom. Section 2 takes 30 + 2 = 32 points, so the
    // button of section 0 is at 32 + 15 = 47 and the content is 2 × 32 = 64 high. The hidden
    // section takes no space.
    EXPECT_EQ(view->getSectionButton(2)->getPosition(), Point(100, 15));
    EXPECT_EQ(view->getSectionButton(0)->getPosition(), Point(100, 47));
    EXPECT_FLOAT_EQ(view->getContentSize().height, 64);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->minContainerOffset().y);

    // Open, a table shows all its rows below its button.
    toggle(view, 0);
    CETableView* table = view->getSectionTable(0);
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(table->getViewSize(), Size(200, 60));
    // Section 2 fills the lowest 32 points and the table's 60 come next, with its centre at 32 +
    // 30, less 2. The button then stands above 32 + 60 = 92, and the content grows from 64 to 124.
    EXPECT_EQ(table->getPosition(), Point(100, 32 + 30 - 2));
    EXPECT_EQ(view->getSectionButton(0)->getPosition(), Point(100, 92 + 15));
    EXPECT_FLOAT_EQ(view->getContentSize().height, 124);
    // The table is as tall as its rows, so they are all displayed and it is the accordion that
    // scrolls.
    for (unsigned idx = 0; idx < 3; ++idx) EXPECT_NE(table->cellAtIndex(idx), nullptr) << idx;
}

TEST_F(CETabScrollViewTest, TappingASectionButtonOpensAndClosesItsTable) {
    Sections sections({3, 2});
    CETabScrollView* view = addAccordion(sections);
    tap(ces_test::worldCentre(view->getSectionButton(1)));
    EXPECT_TRUE(view->getSectionButton(1)->isSelected());
    EXPECT_TRUE(view->getSectionTable(1)->isVisible());
    EXPECT_FALSE(view->getSectionTable(0)->isVisible());
    // The centre is read again because opening the table put 40 points of rows under the button
    // and moved it.
    tap(ces_test::worldCentre(view->getSectionButton(1)));
    EXPECT_FALSE(view->getSectionTable(1)->isVisible());
    EXPECT_FLOAT_EQ(view->getContentSize().height, 64);
}

TEST_F(CETabScrollViewTest, ADragOnASectionButtonScrollsInsteadOfToggling) {
    Sections sections({8, 8, 8});
    CETabScrollView* view = addAccordion(sections);
    view->reloadDataAndOpenAll();  // 3 × 32 + 3 × 160: taller than the view
    const float top = view->getContentOffset().y;
    const Point from = ces_test::worldCentre(view->getSectionButton(0));
    drag(from, from + Point(0, 40), 4);
    stepFrames(30);
    // Opening all sections selected this button, so a drag taken for a tap would have closed it.
    EXPECT_TRUE(view->getSectionButton(0)->isSelected());
    EXPECT_GT(view->getContentOffset().y, top);

    // Within 10 points the drag is still a tap on the button.
    view->reloadData();
    const Point again = ces_test::worldCentre(view->getSectionButton(0));
    drag(again, again + Point(0, 4), 4);
    // reloadData left the section open, so the tap closes it.
    EXPECT_FALSE(view->getSectionButton(0)->isSelected());
    EXPECT_FALSE(view->getSectionTable(0)->isVisible());
}

TEST_F(CETabScrollViewTest, TogglingKeepsTheDistanceFromTheTop) {
    Sections sections({8, 8, 8});
    CETabScrollView* view = addAccordion(sections);
    toggle(view, 0);  // 3 × 32 + 160 = 256 high
    // The content is 256 high, so the top is 200 - 256 = -56 and this offset is -26. Opening
    // section 1 makes it 416 high with the top at -216, and keeping the distance of 30 means -186.
    view->setContentOffset(Point(0, view->minContainerOffset().y + 30));
    toggle(view, 1);
    EXPECT_FLOAT_EQ(view->getContentSize().height, 416);
    EXPECT_FLOAT_EQ(scrolledFromTop(view), 30);

    // Closing near the end would leave empty space below: back to the bottom.
    view->setContentOffset(Point(0, 0));
    toggle(view, 0);
    // At the bottom of 416 the distance from the top is 216. Kept in content of 256, it would give
    // -56 + 216 = 160, far above the limit of 0. The frames let the view settle before it is read.
    stepFrames(20);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 0);
    EXPECT_FLOAT_EQ(view->getContentSize().height, 256);

    // Shorter than the view after closing: the top.
    view->setContentOffset(Point(0, 0));
    toggle(view, 1);
    stepFrames(20);
    // With all sections closed the content is 96 high, less than the view's 200, so its top is at
    // offset 200 - 96 = 104 and not at 0.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->minContainerOffset().y);
}

TEST_F(CETabScrollViewTest, OneRowIsTouchedAcrossAllSections) {
    Sections sections({3, 2});
    CETabScrollView* view = addAccordion(sections);
    view->reloadDataAndOpenAll();
    CETableView* first = view->getSectionTable(0);
    CETableView* second = view->getSectionTable(1);

    tap(rowOf(first, 1));
    EXPECT_EQ(first->getTouchedIdx(), 1u);
    tap(rowOf(second, 0));
    // Each table keeps its own touched row, so the accordion has to clear the other tables when
    // one is touched.
    EXPECT_EQ(first->getTouchedIdx(), CETableView::kNoRow);
    EXPECT_EQ(second->getTouchedIdx(), 0u);
    EXPECT_EQ(sections.touched, (std::vector<std::string>{"0:1", "1:0"}));

    // Opening a section at a row moves the touched row there and tells the target.
    view->reloadDataAndOpen(0, 2, true);
    EXPECT_EQ(first->getTouchedIdx(), 2u);
    EXPECT_EQ(second->getTouchedIdx(), CETableView::kNoRow);
    // Opening section 0 does not close section 1: sections open independently of each other.
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(sections.touched.back(), "0:2");
}

TEST_F(CETabScrollViewTest, ButtonsTakeTheSizeTitleAndIconsAsked) {
    Sections sections({1});
    CETabScrollView* view = addAccordion(sections, Size(150, 24), "arrow_closed.png", "arrow_open.png");
    CEToggleBtn* button = view->getSectionButton(0);
    EXPECT_EQ(button->getContentSize(), Size(150, 24));
    // The button has a separate item for each state, so title and icon must be set up on both.
    for (unsigned look : {CEToggleBtn::kOff, CEToggleBtn::kOn}) {
        SCOPED_TRACE(look);
        ce::CEMenuItem* item = button->getLook(look);
        ASSERT_NE(item, nullptr);
        ce::CELabelTTFStroke* title = item->getTitleByState(ce::kCEItemStateNormal);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), "Section 0");
        // Title size and margins scale with the button: 0.4 × 24 = 9.6 for the font, 0.06 × 150 =
        // 9 for the title's x, and 150 - 9 = 141 for the icon.
        EXPECT_FLOAT_EQ(title->getFontSize(), 0.4f * 24);
        EXPECT_FLOAT_EQ(title->getPositionX(), 0.06f * 150);
        Sprite* icon = item->getIconByState(ce::kCEItemStateNormal);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getFrameName(), look == CEToggleBtn::kOff ? "arrow_closed.png" : "arrow_open.png");
        EXPECT_FLOAT_EQ(icon->getPositionX(), 150 - 0.06f * 150);
    }

    view->setTouchPriority(-40);
    EXPECT_EQ(view->getTouchPriority(), -40);
    // Buttons and tables follow the view's priority at one more than its value: -40 + 1 = -39.
    EXPECT_EQ(button->getTouchPriority(), -39);
    EXPECT_EQ(view->getSectionTable(0)->getTouchPriority(), -39);
}

TEST_F(CETabScrollViewTest, AControllerThatUnloadedIsNeverCalled) {
    // Created with new, unlike the stack objects in the other tests, because it has to be
    // destroyed in the middle of the test.
    auto* gone = new Sections({3, 2});
    CETabScrollView* view = addAccordion(*gone);
    view->reloadDataAndOpenAll();
    // Worked out while the rows are still displayed; the tap further down uses the stored point.
    const Point row = rowOf(view->getSectionTable(1), 0);
    // The controller unloads: it takes itself off the accordion, then goes.
    view->setDataSource(nullptr);
    view->setTarget(nullptr, nullptr);
    gone->release();

    // Nothing reaches it, not even through a table that has not been reloaded yet
    // asked for a row it does not show.
    view->reloadDataAndOpen(0, 7, true);
    tap(row);
    view->reloadData();
    // Without a data source each section counts as empty: its button is hidden and the content
    // shrinks to nothing, but the button itself still exists.
    EXPECT_FALSE(view->getSectionButton(0)->isVisible());
    EXPECT_FLOAT_EQ(view->getContentSize().height, 0);
}

}  // namespace
