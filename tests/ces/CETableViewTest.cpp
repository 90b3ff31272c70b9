#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ces/CEScrollView/CESelTableView.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEScrollView/CETableViewCell.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/Texture.h"
#include "support/ClaimingLayer.h"
#include "support/EngineFixture.h"

using namespace engine;
using ce::CESelTableView;
using ce::CETableView;
using ce::CETableViewCell;
using testing_support::EngineFixture;

namespace {

constexpr float kRowHeight = 20;
// Five rows show at a time; the view's rectangle on the screen is (380, 270) to
// (580, 370), anchored at its centre.
const Size kViewSize(200, 100);
const Point kTableCentre(480, 320);
constexpr float kViewTop = 370;

// The screen's controller: the rows' data source and the table's delegate. It
// makes CETableViewCells (or plain engine cells) and writes down what it hears.
class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    explicit Rows(unsigned count, bool ceCells = true) : count(count), ceCells(ceCells) {}

    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override {
        ++made;
        if (TableViewCell* reused = table->dequeueCell()) return reused;
        ++created;
        if (!ceCells) return TableViewCell::create();
        Node* normal = Node::create();
        Node* selected = Node::create();
        return CETableViewCell::createWithNode(normal, selected);
    }
    unsigned numberOfCellsInTableView(TableView*) override { return count; }
    Size cellSizeForTable(TableView*) override { return Size(kViewSize.width, kRowHeight); }

    void tableCellTouched(TableView*, TableViewCell* cell) override {
        touched.push_back(cell->getIdx());
        effectsAtTouch = Audio::getInstance()->getJournal().size();
        events.push_back("touched " + std::to_string(cell->getIdx()));
    }
    void tableCellHighlight(TableView*, TableViewCell* cell) override {
        events.push_back("highlight " + std::to_string(cell->getIdx()));
    }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override {
        events.push_back("unhighlight " + std::to_string(cell->getIdx()));
    }

    unsigned count;
    bool ceCells;
    unsigned made = 0;
    unsigned created = 0;
    std::vector<unsigned> touched;
    std::vector<std::string> events;
    size_t effectsAtTouch = 0;
};

class CETableViewTest : public EngineFixture {
protected:
    void TearDown() override {
        CETableView::playSoundEffect = true;
        EngineFixture::TearDown();
    }

    template <class Table>
    Table* show(Table* table, Rows& rows, Node* parent = nullptr) {
        table->setDataSource(&rows);
        table->setDelegate(&rows);
        table->setPosition(kTableCentre);
        (parent ? parent : runningScene())->addChild(table);
        table->reloadData();
        return table;
    }
    CETableView* addTable(Rows& rows, Node* parent = nullptr) { return show(CETableView::create(kViewSize), rows, parent); }

    // The middle of a row's cell on the screen, wherever the table has scrolled.
    static Point rowCentre(TableView* table, unsigned idx) {
        TableViewCell* cell = table->cellAtIndex(idx);
        EXPECT_NE(cell, nullptr) << "row " << idx << " is not displayed";
        return cell ? cell->convertToWorldSpace(Point(kViewSize.width / 2, kRowHeight / 2)) : Point();
    }
    // The touched flags of the displayed rows, by row.
    static std::set<unsigned> touchedRows(TableView* table) {
        std::set<unsigned> rows;
        for (unsigned idx = 0; idx < table->numberOfCells(); ++idx) {
            auto* cell = dynamic_cast<CETableViewCell*>(table->cellAtIndex(idx));
            if (cell && cell->isTouched()) rows.insert(idx);
        }
        return rows;
    }
    static unsigned clicks() {
        unsigned count = 0;
        for (const std::string& line : Audio::getInstance()->getJournal()) count += line == "playEffect sound/click.mp3";
        return count;
    }
};

TEST_F(CETableViewTest, ReleasingOnARowMarksItPlaysTheClickThenTellsTheDelegate) {
    Rows rows(20);
    CETableView* table = addTable(rows);
    tap(rowCentre(table, 3));

    EXPECT_EQ(table->getTouchedIdx(), 3u);
    EXPECT_EQ(touchedRows(table), std::set<unsigned>{3});
    auto* cell = dynamic_cast<CETableViewCell*>(table->cellAtIndex(3));
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->getNormalBg()->isVisible());
    EXPECT_TRUE(cell->getSelectedBg()->isVisible());
    EXPECT_EQ(rows.events, (std::vector<std::string>{"highlight 3", "unhighlight 3", "touched 3"}));
    EXPECT_EQ(clicks(), 1u);
    // The sound came before the delegate heard of the row.
    EXPECT_EQ(rows.effectsAtTouch, Audio::getInstance()->getJournal().size());

    // Another row takes the mark over.
    tap(rowCentre(table, 1));
    EXPECT_EQ(touchedRows(table), std::set<unsigned>{1});
    EXPECT_TRUE(cell->getNormalBg()->isVisible());
}

TEST_F(CETableViewTest, ReleasingOutsideTheTableOnlyUnhighlights) {
    Rows rows(20);
    CETableView* table = addTable(rows);
    touchDown(rowCentre(table, 3));
    step();
    touchUp(Point(kTableCentre.x, kViewTop + 40));
    step();
    EXPECT_EQ(rows.events, (std::vector<std::string>{"highlight 3", "unhighlight 3"}));
    EXPECT_EQ(table->getTouchedIdx(), CETableView::kNoRow);
    EXPECT_EQ(clicks(), 0u);
}

TEST_F(CETableViewTest, TheClickSoundNeedsTheSwitchAndATableViewCell) {
    struct Case {
        bool switchOn;
        bool ceCells;
        unsigned clicks;
    };
    const Case cases[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "switch " << c.switchOn << " ce cells " << c.ceCells);
        Audio::getInstance()->clearJournal();
        ce::setCEcomponentSoundEffect(c.switchOn);
        Rows rows(20, c.ceCells);
        CETableView* table = addTable(rows);
        tap(rowCentre(table, 2));
        EXPECT_EQ(clicks(), c.clicks);
        EXPECT_EQ(rows.touched, std::vector<unsigned>{2});
        table->removeFromParent();
    }
}

TEST_F(CETableViewTest, TheTouchedRowSurvivesReloadsAndScrolling) {
    Rows rows(40);
    CETableView* table = addTable(rows);
    tap(rowCentre(table, 1));

    table->reloadData();
    EXPECT_EQ(touchedRows(table), std::set<unsigned>{1});

    // Far down: every cell is a recycled one, the old touched cell among them.
    table->scrollCellToTop(20, false);
    EXPECT_EQ(table->cellAtIndex(1), nullptr);
    EXPECT_TRUE(touchedRows(table).empty());
    table->reloadData();
    EXPECT_TRUE(touchedRows(table).empty());

    table->scrollToTop(false);
    EXPECT_EQ(touchedRows(table), std::set<unsigned>{1});
    EXPECT_EQ(table->getTouchedIdx(), 1u);
    // Cells were reused, not made anew for every row that came into view.
    EXPECT_LE(rows.created, 7u);
}

TEST_F(CETableViewTest, ARowOfAnotherCellClassClearsTheTouchedRow) {
    Rows rows(20, false);
    CETableView* table = addTable(rows);
    table->setTouchedIdx(2, false);
    EXPECT_EQ(table->getTouchedIdx(), 2u);
    table->reloadData();
    EXPECT_EQ(table->getTouchedIdx(), CETableView::kNoRow);
}

TEST_F(CETableViewTest, NotifyingATouchedRowHandsTheDelegateItsCell) {
    Rows rows(20);
    CETableView* table = addTable(rows);
    struct Case {
        unsigned idx;
        std::vector<unsigned> heard;
    };
    // Row 2 is displayed; row 15 is not, so the data source makes a cell for it;
    // row 25 does not exist.
    const Case cases[] = {{2, {2}}, {15, {15}}, {25, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idx);
        rows.touched.clear();
        table->setTouchedIdx(c.idx, true);
        EXPECT_EQ(rows.touched, c.heard);
        EXPECT_EQ(table->getTouchedIdx(), c.idx);
    }
    rows.touched.clear();
    table->setTouchedIdx(4, false);
    EXPECT_TRUE(rows.touched.empty());
    EXPECT_EQ(touchedRows(table), std::set<unsigned>{4});
}

TEST_F(CETableViewTest, ReloadDataAndFixKeepsTheFirstVisibleRowInPlace) {
    struct Case {
        unsigned before, after;
    };
    // Rows added below, rows taken away below.
    const Case cases[] = {{20, 30}, {20, 12}, {20, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " rows to " << c.after);
        Rows rows(c.before);
        CETableView* table = addTable(rows);
        table->scrollCellToTop(4, false);
        const Point where = rowCentre(table, 4);
        EXPECT_FLOAT_EQ(where.y, kViewTop - kRowHeight / 2);

        rows.count = c.after;
        table->reloadDataAndFix();
        EXPECT_EQ(rowCentre(table, 4), where);
        table->removeFromParent();
    }

    // A plain reload keeps the offset value, so rows added below push the top rows up.
    Rows rows(20);
    CETableView* table = addTable(rows);
    table->scrollCellToTop(4, false);
    rows.count = 30;
    table->reloadData();
    EXPECT_EQ(table->cellAtIndex(4), nullptr);
}

// Row-wise changes make only the cells of the rows that changed or came into view;
// the other rows keep their cells, and the touched row follows its row.
TEST_F(CETableViewTest, RowWiseChangesKeepTheOtherCellsAndTheTouchedRowFollowsItsRow) {
    Rows rows(40);
    CETableView* table = addTable(rows);
    table->scrollCellToTop(4, false);
    table->setTouchedIdx(6, false);
    struct Step {
        const char* what;
        int counted;                           // rows added (1) or taken (-1)
        std::function<void(CETableView*)> change;
        unsigned made;                         // cells the data source was asked for
        unsigned touched;                      // the touched row after it, still on its cell
    };
    const Step steps[] = {
        {"row 5 changed", 0, [](CETableView* t) { t->reloadRows(5, 6); }, 1, 6},
        // Filled from the top, rows below the view move the rows above them: the
        // lists keep their top rows in place.
        {"a row below the view inserted", 1,
         [](CETableView* t) { t->changeRowsAndFix([t] { t->insertCellAtIndex(30); }); }, 0, 6},
        {"a row below the view removed", -1,
         [](CETableView* t) { t->changeRowsAndFix([t] { t->removeCellAtIndex(30); }); }, 0, 6},
        {"a row above the view inserted", 1, [](CETableView* t) { t->insertCellAtIndex(1); }, 0, 7},
        {"a row above the view removed", -1, [](CETableView* t) { t->removeCellAtIndex(0); }, 0, 6},
        {"rows from 20 on changed, five more", 5,
         [](CETableView* t) { t->changeRowsAndFix([t] { t->reloadRows(20); }); }, 0, 6},
        {"one row removed and one added below, in one change", 0,
         [](CETableView* t) {
             t->changeRowsAndFix([t] {
                 t->removeCellAtIndex(25);
                 t->insertCellAtIndex(40);
             });
         },
         0, 6},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        TableViewCell* touchedCell = table->cellAtIndex(table->getTouchedIdx());
        ASSERT_NE(touchedCell, nullptr);
        const Point touchedAt = touchedCell->convertToWorldSpace(Point());
        rows.count = static_cast<unsigned>(static_cast<int>(rows.count) + step.counted);
        rows.made = 0;
        step.change(table);
        EXPECT_EQ(rows.made, step.made);
        EXPECT_EQ(table->getTouchedIdx(), step.touched);
        EXPECT_EQ(touchedCell->getIdx(), step.touched);
        EXPECT_EQ(touchedRows(table), std::set<unsigned>{step.touched});
        EXPECT_EQ(table->numberOfCells(), rows.count);
        EXPECT_EQ(touchedCell->convertToWorldSpace(Point()), touchedAt) << "the touched row stays in place";
    }
    // The touched row removed: none is touched; a row comes into view at the top.
    rows.count -= 1;
    rows.made = 0;
    table->removeCellAtIndex(6);
    EXPECT_EQ(table->getTouchedIdx(), CETableView::kNoRow);
    EXPECT_TRUE(touchedRows(table).empty());
    EXPECT_EQ(rows.made, 1u);
}

// changeRowsAndFix keeps the rows at the top where they were, as a reload in place does.
TEST_F(CETableViewTest, RowsChangedInPlaceKeepTheFirstVisibleRowWhereItWas) {
    Rows rows(20);
    CETableView* table = addTable(rows);
    table->scrollCellToTop(4, false);
    const Point where = rowCentre(table, 4);
    rows.made = 0;
    rows.count = 21;
    table->changeRowsAndFix([table] { table->insertCellAtIndex(20); });
    EXPECT_EQ(rowCentre(table, 4), where);
    rows.count = 20;
    table->changeRowsAndFix([table] { table->removeCellAtIndex(12); });
    EXPECT_EQ(rowCentre(table, 4), where);
    EXPECT_EQ(rows.made, 0u) << "no row came into view";
}

TEST_F(CETableViewTest, ScrollCellToTopStopsAtTheEnds) {
    struct Case {
        unsigned rows, idx;
        float offsetY;
    };
    // 20 rows: minimum offset 100 − 400 = −300, maximum 0.
    const Case cases[] = {
        {20, 0, -300},
        {20, 4, -220},
        {20, 15, 0},   // the last five rows: exactly the bottom
        {20, 18, 0},   // past it: stops at the maximum
        {20, 20, -300},  // no such row: the top
        // Fewer rows than the view holds: always the top.
        {3, 2, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, row " << c.idx);
        Rows rows(c.rows);
        CETableView* table = addTable(rows);
        table->scrollCellToTop(c.idx, false);
        EXPECT_FLOAT_EQ(table->getContentOffset().y, c.offsetY);
        table->removeFromParent();
    }

    Rows rows(20);
    CETableView* table = addTable(rows);
    table->scrollToBottom(false);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, 0);
    table->scrollToTop(true);
    stepFrames(20);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -300);
}

TEST_F(CETableViewTest, HiddenTablesAcceptNoTouches) {
    struct Case {
        const char* name;
        bool hideTable, hideParent;
    };
    const Case cases[] = {{"hidden table", true, false}, {"hidden parent", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* parent = Node::create();
        runningScene()->addChild(parent);
        Rows rows(20);
        CETableView* table = addTable(rows, parent);
        const Point row = rowCentre(table, 2);
        table->setVisible(!c.hideTable);
        parent->setVisible(!c.hideParent);

        tap(row);
        EXPECT_TRUE(rows.events.empty());
        EXPECT_EQ(table->getTouchedIdx(), CETableView::kNoRow);
        parent->removeFromParent();
    }
}

TEST_F(CETableViewTest, ATableHiddenDuringATouchReportsNothingAndTakesTheNextTouch) {
    Rows rows(20);
    CETableView* table = addTable(rows);
    const Point row = rowCentre(table, 2);
    touchDown(row);
    step();
    table->setVisible(false);
    touchUp(row);
    step();
    EXPECT_EQ(rows.events, std::vector<std::string>{"highlight 2"});
    EXPECT_EQ(table->getTouchedIdx(), CETableView::kNoRow);

    table->setVisible(true);
    tap(row);
    EXPECT_EQ(rows.touched, std::vector<unsigned>{2});
}

// Claims every touch behind the table (priority 1) and counts them.
TEST_F(CETableViewTest, TouchSwallowingHidesTheTouchFromLayersBehind) {
    testing_support::ClaimingLayer* behind = testing_support::ClaimingLayer::create(1);
    runningScene()->addChild(behind);
    Rows rows(20);
    CETableView* table = addTable(rows);
    const Point row = rowCentre(table, 2);
    EXPECT_FALSE(table->isTouchSwallow());

    tap(row);
    EXPECT_EQ(behind->began, 1);
    table->setTouchSwallow(true);
    tap(row);
    EXPECT_EQ(behind->began, 1);
    EXPECT_EQ(rows.touched, (std::vector<unsigned>{2, 2}));
    table->setTouchSwallow(false);
    tap(row);
    EXPECT_EQ(behind->began, 2);
}

TEST_F(CETableViewTest, ASelTableMarksRowsUpToItsMaximum) {
    Rows rows(20);
    CESelTableView* table = show(CESelTableView::create(kViewSize, 2), rows);
    EXPECT_EQ(table->getMaxTouchedAmount(), 2u);

    tap(rowCentre(table, 0));
    tap(rowCentre(table, 1));
    tap(rowCentre(table, 2));  // at the maximum: ignored
    EXPECT_EQ(table->getTouchedIndexSet(), (std::set<unsigned>{0, 1}));
    EXPECT_EQ(touchedRows(table), (std::set<unsigned>{0, 1}));
    EXPECT_EQ(table->getTouchedIdx(), CETableView::kNoRow);
    // The delegate hears of every touched row, marked or not.
    EXPECT_EQ(rows.touched, (std::vector<unsigned>{0, 1, 2}));

    tap(rowCentre(table, 1));  // unmarks
    tap(rowCentre(table, 2));
    EXPECT_EQ(table->getTouchedIndexSet(), (std::set<unsigned>{0, 2}));

    // The marks survive reloads and scrolling.
    table->reloadData();
    table->scrollCellToTop(12, false);
    EXPECT_TRUE(touchedRows(table).empty());
    table->scrollToTop(false);
    EXPECT_EQ(touchedRows(table), (std::set<unsigned>{0, 2}));

    table->setTouchedIndexSet({3});
    EXPECT_EQ(touchedRows(table), std::set<unsigned>{3});
    table->setMaxTouchedAmount(1);
    EXPECT_TRUE(table->getTouchedIndexSet().empty());
    EXPECT_TRUE(touchedRows(table).empty());
}

TEST_F(CETableViewTest, ACellShowsOneBackgroundAtATime) {
    Texture* texture = Texture::createWithPixelSize(10, 5);
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(0, 0, 10, 5)),
                                                    "row_normal.png");
    CETableViewCell* cell = CETableViewCell::createWithFrameName("row_normal.png", "no_such_frame.png",
                                                                 Size(200, 20));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getSelectedBg(), nullptr);
    Node* normal = cell->getNormalBg();
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->getContentSize(), Size(200, 20));
    // The frame's sprite covers the size exactly.
    Node* sprite = normal->getChildAtIndex(0);
    EXPECT_EQ(sprite->boundingBox(), Rect(0, 0, 200, 20));

    cell->setTouched(true);
    EXPECT_FALSE(normal->isVisible());
    cell->setTouched(false);
    EXPECT_TRUE(normal->isVisible());
}

TEST_F(CETableViewTest, AControllerThatUnloadedIsNeverCalled) {
    auto* rows = new Rows(20);
    CETableView* table = addTable(*rows);
    const Point row = rowCentre(table, 2);
    // The controller unloads: it takes itself off the table, then goes.
    table->setDataSource(nullptr);
    table->setDelegate(nullptr);
    delete rows;

    tap(row);
    table->reloadDataAndFix();
    table->setTouchedIdx(1, true);
    table->scrollCellToTop(3, true);
    stepFrames(20);
    EXPECT_EQ(table->numberOfCells(), 0u);
}

}  // namespace
