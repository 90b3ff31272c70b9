/*
 * Checks a scroll view's offsets, touches and glides, then a table view that builds on them to
 * show many rows with few cells. An offset is the position of the content's container in the view:
 * at view size minus content size the content's top shows, at 0 its bottom. The tests set offsets
 * or send touches, step frames by hand and read the offset back. In the table tests Rows is both
 * data source and delegate and logs cell requests and notices in one list, so their order can be
 * checked too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scroll/ScrollView.h"
#include "engine/scroll/TableView.h"
#include "support/ClaimingLayer.h"
#include "support/EngineFixture.h"

using namespace engine;
using testing_support::EngineFixture;
using testing_support::ClaimingLayer;

namespace {

using Log = std::vector<std::string>;

class ScrollCounter : public ScrollViewDelegate {
public:
    void scrollViewDidScroll(ScrollView* view) override { offsets.push_back(view->getContentOffset()); }
    std::vector<Point> offsets;
};

// The view's rectangle on the screen: (100, 100) to (300, 200).
const Point kViewOrigin(100, 100);
const Size kViewSize(200, 100);

class ScrollViewTest : public EngineFixture {
protected:
    ScrollView* addView(const Size& content, bool bounceable = true) {
        ScrollView* view = ScrollView::create(kViewSize);
        view->setPosition(kViewOrigin);
        view->setContentSize(content);
        view->setBounceable(bounceable);
        view->setDelegate(&counter);
        runningScene()->addChild(view);
        return view;
    }
    // Offsets seen over `frames` frames.
    std::vector<float> offsetsY(ScrollView* view, int frames) {
        // ys[i] is the offset after i + 1 frames; what the view held before the first step is not
        // in the list.
        std::vector<float> ys;
        for (int i = 0; i < frames; ++i) {
            step();
            ys.push_back(view->getContentOffset().y);
        }
        return ys;
    }

    ScrollCounter counter;
};

TEST_F(ScrollViewTest, TheNodeIsTheViewAndTheContentIsTheContainers) {
    ScrollView* view = addView(Size(300, 400));
    Node* asNode = view;
    EXPECT_EQ(asNode->getContentSize(), kViewSize);
    EXPECT_EQ(view->getContentSize(), Size(300, 400));
    EXPECT_EQ(view->getContainer()->getContentSize(), Size(300, 400));
    EXPECT_EQ(view->boundingBox(), Rect(kViewOrigin, kViewSize));
    // View size minus content size on each axis: 200 - 300 and 100 - 400.
    EXPECT_EQ(view->minContainerOffset(), Point(-100, -300));
    EXPECT_EQ(view->maxContainerOffset(), Point());
    EXPECT_EQ(view->getContainer()->getAnchorPoint(), Point());
    EXPECT_FALSE(view->getContainer()->isIgnoreAnchorPointForPosition());

    view->getContainer()->setScale(2);
    // The container's scale counts: 200 - 2 × 300 = -400 and 100 - 2 × 400 = -700.
    EXPECT_EQ(view->minContainerOffset(), Point(-400, -700));
    // The offset is the container's position.
    view->setContentOffset(Point(-10, -20));
    EXPECT_EQ(view->getContainer()->getPosition(), Point(-10, -20));
}

TEST_F(ScrollViewTest, OffsetsClampOnlyWithoutBounce) {
    struct Case {
        bool bounceable;
        Size content;
        Point asked, got;
    };
    // For the small content the lower bound, view minus content, is (100, 50) and lies above the
    // upper bound of 0. The lower bound wins on both axes, which puts the content at the view's
    // top and also at its right.
    const Case cases[] = {
        {false, Size(300, 400), Point(50, 50), Point(0, 0)},
        {false, Size(300, 400), Point(-500, -500), Point(-100, -300)},
        {false, Size(300, 400), Point(-50, -120), Point(-50, -120)},
        // A content smaller than the view keeps its top at the view's top.
        {false, Size(100, 50), Point(0, 0), Point(100, 50)},
        {true, Size(300, 400), Point(50, 50), Point(50, 50)},
        {true, Size(300, 400), Point(-500, -500), Point(-500, -500)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bounce " << c.bounceable << " asked (" << c.asked.x << "," << c.asked.y << ")");
        ScrollView* view = addView(c.content, c.bounceable);
        counter.offsets.clear();
        view->setContentOffset(c.asked);
        EXPECT_EQ(view->getContentOffset(), c.got);
        EXPECT_EQ(counter.offsets, std::vector<Point>{c.got});
        view->removeFromParent();
    }
}

TEST_F(ScrollViewTest, AnimatedOffsetsMoveIn015SecondsUnclamped) {
    ScrollView* view = addView(Size(200, 1000), false);
    counter.offsets.clear();
    // 64 lies past the upper bound of 0 and the view does not bounce, so arriving there shows that
    // the animated path skips the clamping.
    view->setContentOffset(Point(0, 64), true);
    EXPECT_EQ(view->getContentOffset(), Point());
    // 0.15 s at 1/64 s a frame: nine steps on the way, the tenth arrives.
    const std::vector<float> ys = offsetsY(view, 12);
    // The movement is linear: each frame of 1/64 s covers about 6.67 points. Nine frames are 0.141
    // s; the tenth makes 0.156 s and lands exactly on the target instead of overshooting.
    for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(ys[i], 64 * (i + 1) / 64.0f / 0.15f) << "frame " << i;
    EXPECT_EQ(ys[9], 64);
    EXPECT_EQ(ys[11], 64);
    EXPECT_EQ(counter.offsets.size(), 10u);

    // A later plain offset wins over an animation under way.
    view->setContentOffset(Point(0, -500), true);
    step();
    view->setContentOffset(Point(0, -20));
    // Twelve frames outlast the whole animation, so one still running would have reached -500 by
    // now.
    stepFrames(12);
    EXPECT_EQ(view->getContentOffset(), Point(0, -20));
}

TEST_F(ScrollViewTest, TouchesAreSharedWithALayerBehind) {
    // A paging layer behind the view.
    ClaimingLayer* pager = ClaimingLayer::create(1);
    runningScene()->addChild(pager);
    ScrollView* view = addView(Size(200, 1000));
    view->setDirection(ScrollView::kDirectionVertical);
    EXPECT_FALSE(Director::getInstance()->getTouchDispatcher()->isSwallowing(view));

    touchDown(Point(150, 150));
    touchMove(Point(150, 170));
    touchUp(Point(150, 170));
    // Read before a frame passes, so the bounce has not yet brought the offset back to 0.
    EXPECT_EQ(view->getContentOffset(), Point(0, 20));
    EXPECT_EQ(pager->began, 1);
    EXPECT_EQ(pager->moved, 1);
}

TEST_F(ScrollViewTest, TheFingerMovesTheContentAfterFivePoints) {
    ScrollView* view = addView(Size(200, 1000));
    view->setDirection(ScrollView::kDirectionVertical);
    view->setContentOffset(Point(0, -500));

    touchDown(Point(150, 150));
    touchMove(Point(190, 154));  // sideways travel does not count in a vertical view
    EXPECT_FALSE(view->isTouchMoved());
    EXPECT_EQ(view->getContentOffset(), Point(0, -500));
    touchMove(Point(150, 156));
    EXPECT_TRUE(view->isTouchMoved());
    // The content stays under the finger: the whole travel, the x part dropped.
    EXPECT_EQ(view->getContentOffset(), Point(0, -494));
    touchMove(Point(120, 146));
    EXPECT_EQ(view->getContentOffset(), Point(0, -504));
    touchCancel(Point(120, 146));
}

TEST_F(ScrollViewTest, ClaimsOneTouchInsideAVisibleView) {
    ScrollView* view = addView(Size(200, 1000));
    view->setContentOffset(Point(0, -500));

    touchDown(Point(150, 150), 0);
    touchDown(Point(160, 150), 1);
    // The second finger moves 40 points, far beyond the limit for a drag, while the first is still
    // held; the view follows only the touch it claimed first.
    touchMove(Point(160, 190), 1);
    EXPECT_EQ(view->getContentOffset(), Point(0, -500)) << "the second finger is not the view's";
    touchMove(Point(150, 190), 0);
    EXPECT_EQ(view->getContentOffset(), Point(0, -460));
    // Both touches are ended here, since one still held would make the view refuse the next ones
    // for the wrong reason.
    touchCancel(Point(150, 190), 0);
    touchCancel(Point(160, 190), 1);

    struct Case {
        const char* name;
        Point at;
        bool hideParent;
    };
    // The first point is just right of the view's edge at 300; the second is inside a view whose
    // parent, the scene, is hidden.
    const Case refused[] = {{"outside", Point(301, 150), false}, {"hidden parent", Point(150, 150), true}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        runningScene()->setVisible(!c.hideParent);
        touchDown(c.at);
        touchMove(c.at + Point(0, 40));
        touchUp(c.at + Point(0, 40));
        EXPECT_EQ(view->getContentOffset(), Point(0, -460));
    }
}

TEST_F(ScrollViewTest, AReleasedDragGlidesSlowerEachFrameAndStops) {
    ScrollView* view = addView(Size(200, 1000), false);
    view->setDirection(ScrollView::kDirectionVertical);
    // -900 is the lowest offset. The drag adds 30 and the glide about 381 more, ending near -489,
    // so the falling speed stops it and not an edge.
    view->setContentOffset(Point(0, -900));
    touchDown(Point(150, 150));
    touchMove(Point(150, 160));
    touchMove(Point(150, 180));  // the last move, 20 points, is the speed
    touchUp(Point(150, 180));
    ASSERT_EQ(view->getContentOffset(), Point(0, -870));

    const std::vector<float> ys = offsetsY(view, 80);
    // The first frame moves by the full 20 points of the last move, and each later one by 0.95 of
    // the one before: 20, 19, 18.05.
    EXPECT_FLOAT_EQ(ys[0], -850);
    EXPECT_FLOAT_EQ(ys[1], -831);
    EXPECT_FLOAT_EQ(ys[2], -831 + 18.05f);
    // Stops once the speed is below a point a frame (20 × 0.95^59 < 1).
    EXPECT_FLOAT_EQ(ys[58], ys[79]);
    // The step into ys[58] is the last one, 20 × 0.95^58, about 1.02 points.
    EXPECT_LT(ys[57], ys[58]);

    // The game stops a glide by unscheduling the view's selectors.
    touchDown(Point(150, 150));
    touchMove(Point(150, 170));
    touchUp(Point(150, 170));
    step();
    const float afterOne = view->getContentOffset().y;
    view->unscheduleAllSelectors();
    stepFrames(5);
    EXPECT_EQ(view->getContentOffset().y, afterOne);
}

TEST_F(ScrollViewTest, ABouncingViewGlidesBackIntoRange) {
    ScrollView* view = addView(Size(200, 1000), true);
    view->setDirection(ScrollView::kDirectionVertical);
    view->setContentOffset(Point(0, -10));
    touchDown(Point(150, 120));
    touchMove(Point(150, 150));
    touchUp(Point(150, 150));
    EXPECT_EQ(view->getContentOffset(), Point(0, 20)) << "past the top edge while dragged";
    stepFrames(20);
    EXPECT_EQ(view->getContentOffset(), Point(0, 0));

    // A cancelled drag goes back into range too.
    touchDown(Point(150, 120));
    // The drag starts from 0 this time, so the offset is 30 when the cancel comes, and it must
    // start the same way back as a release does.
    touchMove(Point(150, 150));
    touchCancel(Point(150, 150));
    stepFrames(20);
    EXPECT_EQ(view->getContentOffset(), Point(0, 0));
}

TEST_F(ScrollViewTest, ClippingRecordsTheViewRectangle) {
    ScrollView* view = addView(Size(200, 1000));
    step();
    EXPECT_EQ(view->getScissorRect(), Rect(kViewOrigin, kViewSize));
}

// ---- table view

// 20-point rows; a log of what the table asks and tells.
class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override {
        // Takes a pooled cell first and makes one only if the pool is empty, so created tells how
        // many cells the table needed, not how many rows were shown.
        TableViewCell* cell = table->dequeueCell();
        if (cell) {
            ++dequeued;
        } else {
            cell = TableViewCell::create();
            ++created;
        }
        note("cell", idx);
        return cell;
    }
    unsigned numberOfCellsInTableView(TableView*) override { return count; }
    Size tableCellSizeForIndex(TableView*, unsigned idx) override {
        return Size(200, idx < heights.size() ? heights[idx] : 20);
    }
    void scrollViewDidScroll(ScrollView*) override { log.push_back("scroll"); }
    void tableCellTouched(TableView*, TableViewCell* cell) override { note("touched", cell->getIdx()); }
    void tableCellHighlight(TableView*, TableViewCell* cell) override { note("highlight", cell->getIdx()); }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override { note("unhighlight", cell->getIdx()); }
    void tableCellWillReuse(TableView*, TableViewCell* cell) override { note("reuse", cell->getIdx()); }

    void note(const char* what, unsigned idx) { log.push_back(std::string(what) + " " + std::to_string(idx)); }
    // Only the entries of one kind, in order.
    Log only(const std::string& what) const {
        Log picked;
        for (const std::string& line : log) {
            // The match is made from the line's start, so "highlight" does not pick "unhighlight".
            // The added space leaves out entries without an index, such as "scroll".
            if (line.compare(0, what.size() + 1, what + " ") == 0) picked.push_back(line);
        }
        return picked;
    }

    unsigned count = 1000;
    std::vector<float> heights;  // rows past these are 20 high
    unsigned created = 0;
    unsigned dequeued = 0;
    Log log;
};

class TableViewTest : public EngineFixture {
protected:
    // 200 x 100 at (100, 100): five rows of 20 show at a time.
    TableView* addTable(unsigned rows) {
        source.count = rows;
        TableView* table = TableView::create(&source, kViewSize);
        table->setPosition(kViewOrigin);
        table->setDelegate(&source);
        runningScene()->addChild(table);
        return table;
    }
    static std::vector<unsigned> shownRows(TableView* table) {
        std::vector<unsigned> rows;
        // Reuse means that the children need not be in row order, hence the sort below; children
        // that are not cells are skipped.
        for (Node* child : each<Node>(table->getContainer()->getChildren())) {
            if (TableViewCell* cell = dynamic_cast<TableViewCell*>(child)) rows.push_back(cell->getIdx());
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    static std::vector<unsigned> range(unsigned first, unsigned last) {
        std::vector<unsigned> rows;
        for (unsigned i = first; i <= last; ++i) rows.push_back(i);
        return rows;
    }

    Rows source;
};

TEST_F(TableViewTest, RowsFillFromTheTopOrFromTheBottom) {
    TableView* table = addTable(10);
    table->reloadData();
    EXPECT_EQ(table->getContentSize(), Size(200, 200));
    EXPECT_EQ(table->getContentOffset(), Point(0, -100)) << "the first reload shows the top";
    EXPECT_EQ(shownRows(table), range(0, 4));
    TableViewCell* top = table->cellAtIndex(0);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getAnchorPoint(), Point());
    // Positions are lower left corners measured from the container's bottom: row 0 ends at 200 and
    // starts at 200 - 20 = 180, row 4 starts at 200 - 100.
    EXPECT_EQ(top->getPosition(), Point(0, 180));
    EXPECT_EQ(table->cellAtIndex(4)->getPosition(), Point(0, 100));
    EXPECT_EQ(table->cellAtIndex(5), nullptr);

    // The offset stays at -100, so the view still covers the upper half of the content, which now
    // holds rows 5 to 9. The test needs no reloadData() call for the new layout.
    table->setVerticalFillOrder(TableView::kFillBottomUp);
    EXPECT_EQ(table->cellAtIndex(0), nullptr) << "row 0 is now at the bottom, out of sight";
    EXPECT_EQ(shownRows(table), range(5, 9));
    EXPECT_EQ(table->cellAtIndex(9)->getPosition(), Point(0, 180));
}

TEST_F(TableViewTest, CellsAreReusedWhileAThousandRowsScrollBy) {
    TableView* table = addTable(1000);
    table->reloadData();
    const float top = table->minContainerOffset().y;
    unsigned mostShown = 0;
    // 7-point steps leave rows half in view: six rows show at those offsets.
    for (float y = top; y <= 0; y += 7) {
        table->setContentOffset(Point(0, y));
        mostShown = std::max(mostShown, static_cast<unsigned>(shownRows(table).size()));
    }
    table->setContentOffset(Point(0, 0));
    EXPECT_EQ(mostShown, 6u);
    // This holds only if rows that leave are pooled before new ones are asked for. Going from 14
    // to 21 points down, row 0 leaves and row 6 enters while six rows show both times; the other
    // order would need a seventh cell.
    EXPECT_LE(source.created, 6u) << "visible rows + 1";
    EXPECT_GT(source.dequeued, 990u);
    EXPECT_EQ(shownRows(table), range(995, 999));
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
    EXPECT_EQ(table->cellAtIndex(994), nullptr);
    EXPECT_NE(table->cellAtIndex(999), nullptr);
    EXPECT_EQ(table->cellAtIndex(999)->getPosition(), Point(0, 0));
}

TEST_F(TableViewTest, RowsOutOfSightGoToThePoolOldestFirst) {
    TableView* table = addTable(10);
    table->reloadData();
    TableViewCell* first = table->cellAtIndex(0);
    Director::getInstance()->getScheduler()->scheduleUpdate(first, 0, false);
    source.log.clear();

    // The view now covers 80 to 180 in the container. Row 0, at 180 to 200, only touches it and
    // leaves; row 5, at 80 to 100, comes in. Row 0 is pooled before row 5 is asked for, so its
    // cell can return at once.
    table->setContentOffset(Point(0, -80));
    EXPECT_EQ(source.log, (Log{"scroll", "reuse 0", "cell 5"}));
    // Row 0's cell came back for row 5: cleaned up when it left, index given anew.
    EXPECT_EQ(table->cellAtIndex(5), first);
    EXPECT_EQ(first->getIdx(), 5u);
    EXPECT_FALSE(Director::getInstance()->getScheduler()->hasUpdate(first));

    // Scrolled past the end, every cell leaves: without index or parent, pooled in
    // the order they left, until a data source takes them.
    TableViewCell* row1 = table->cellAtIndex(1);
    // The view now covers -500 to -400 in the container, where there is no content.
    table->setContentOffset(Point(0, 500));
    EXPECT_TRUE(shownRows(table).empty());
    TableViewCell* pooled = table->dequeueCell();
    EXPECT_EQ(pooled, row1);
    EXPECT_EQ(pooled->getIdx(), TableViewCell::kInvalidIndex);
    EXPECT_EQ(pooled->getParent(), nullptr);
    // Five cells were in sight, rows 1 to 5: one was taken above, four are taken here, and then
    // the pool is empty.
    for (int i = 0; i < 4; ++i) EXPECT_NE(table->dequeueCell(), nullptr);
    EXPECT_EQ(table->dequeueCell(), nullptr);
}

// A cell of another class for one row.
class SpecialCell : public TableViewCell {
public:
    ENGINE_CREATE_FUNC(SpecialCell)
};

class MixedRows : public Rows {
public:
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override {
        // The first request for row 2 makes the special cell, which is not counted in created;
        // later requests go through the pool like the others.
        if (idx == 2 && !special) return special = SpecialCell::create();
        return Rows::tableCellAtIndex(table, idx);
    }
    SpecialCell* special = nullptr;
};

TEST_F(TableViewTest, DequeueGivesTheOldestPooledCellOfAnyClass) {
    MixedRows mixed;
    TableView* table = TableView::create(&mixed, kViewSize);
    runningScene()->addChild(table);
    table->reloadData();
    ASSERT_NE(mixed.special, nullptr);
    ASSERT_EQ(table->cellAtIndex(2), mixed.special);

    // Rows 0 to 4 leave in row order; rows 500 to 504 take the pool in that order.
    table->setContentOffset(Point(0, table->minContainerOffset().y + 500 * 20));
    // The third cell in the pool goes to the third new row. The class is not matched to the row,
    // so a source with several classes has to check what dequeueCell() gives it.
    EXPECT_EQ(table->cellAtIndex(502), mixed.special);
    EXPECT_EQ(mixed.created, 4u);
}

TEST_F(TableViewTest, LaterReloadsKeepTheOffsetValue) {
    TableView* table = addTable(10);
    table->reloadData();
    table->setContentOffset(Point(0, -60));
    EXPECT_EQ(shownRows(table), range(2, 6));

    // Ten rows more: the content grows, the offset stays, other rows show.
    source.count = 20;
    source.log.clear();
    table->reloadData();
    EXPECT_EQ(table->getContentSize(), Size(200, 400));
    EXPECT_EQ(table->getContentOffset(), Point(0, -60));
    // Offsets count from the bottom: the view still covers 60 to 160 in the container, which is
    // 240 to 340 from the top of the 400 points, where it was 40 to 140 before.
    EXPECT_EQ(shownRows(table), range(12, 16));
    EXPECT_EQ(source.only("reuse").size(), 5u) << "a reload puts every cell out of sight";
}

TEST_F(TableViewTest, RowsOfDifferentHeights) {
    source.heights = {50, 10, 10, 40, 30};
    TableView* table = addTable(8);
    table->reloadData();
    // Row starts 0, 50, 60, 70, 110: the view's first 100 points hold rows 0 to 3.
    EXPECT_EQ(table->getContentSize(), Size(200, 200));
    EXPECT_EQ(shownRows(table), range(0, 3));
    EXPECT_EQ(table->cellAtIndex(3)->getPosition(), Point(0, 200 - 110));
    // 55 to 155 from the top: rows 1 (50 to 60) to 5 (140 to 160).
    table->setContentOffset(Point(0, -100 + 55));
    EXPECT_EQ(shownRows(table), range(1, 5));
}

TEST_F(TableViewTest, NothingHappensWithoutRowsAndTheDelegateHearsFirst) {
    TableView* table = addTable(0);
    table->reloadData();
    table->setContentOffset(Point(0, -10));
    EXPECT_TRUE(source.log.empty());

    source.count = 3;
    table->reloadData();
    ASSERT_FALSE(source.log.empty());
    // Three rows are 60 points in a view of 100, so all of them are made, and the scroll notice
    // still comes before the first request.
    EXPECT_EQ(source.log.front(), "scroll");
    EXPECT_EQ(source.only("cell"), (Log{"cell 0", "cell 1", "cell 2"}));
}

TEST_F(TableViewTest, TouchesHighlightAndReportTheRowUnderTheFinger) {
    TableView* table = addTable(10);
    table->reloadData();
    // With the offset at -100 the container starts at y 0 on the screen, so row 0 is at 180 to 200
    // and row 1 at 160 to 180.
    const Point row0(150, 190), row1(150, 170);
    struct Case {
        const char* name;
        Point down, up;
        bool cancel;
        Log seen;
    };
    const Case cases[] = {
        {"tap", row1, row1, false, {"highlight 1", "unhighlight 1", "touched 1"}},
        // 4 points of travel do not count as a move, but the end is above the table.
        {"released outside the table", Point(150, 198), Point(150, 202), false, {"highlight 0", "unhighlight 0"}},
        {"cancelled", row0, row0, true, {"highlight 0", "unhighlight 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        source.log.clear();
        touchDown(c.down);
        touchMove(c.up);
        if (c.cancel) touchCancel(c.up);
        else touchUp(c.up);
        source.log.erase(std::remove(source.log.begin(), source.log.end(), "scroll"), source.log.end());
        EXPECT_EQ(source.log, c.seen);
    }

    // A drag scrolls: the row is let go at the move, and nothing is touched.
    source.log.clear();
    touchDown(row1);
    // 3 points stay below the limit and keep the row lit; 10 points pass it. The finger is then at
    // 180, still inside the table, so it is the drag and not the place that prevents the touch.
    touchMove(row1 + Point(0, 3));
    EXPECT_EQ(source.only("unhighlight"), Log{});
    touchMove(row1 + Point(0, 10));
    EXPECT_EQ(source.only("unhighlight"), Log{"unhighlight 1"});
    touchUp(row1 + Point(0, 10));
    EXPECT_EQ(source.only("touched"), Log{});
    EXPECT_EQ(table->getContentOffset(), Point(0, -90));
}

TEST_F(TableViewTest, InsertAndRemoveShiftTheRowsAfter) {
    TableView* table = addTable(10);
    table->reloadData();
    std::vector<TableViewCell*> before;
    for (unsigned i = 0; i < 5; ++i) before.push_back(table->cellAtIndex(i));

    // A row above: the content grows upwards, what shows stays, one index further.
    source.count = 11;
    // The source already reports the new count when the table is told, as for the removal below.
    // The content is now 220 high with the new row above the view, so old cells keep their places:
    // old row 0 was at 200 - 20 and is now at 220 - 40.
    table->insertCellAtIndex(0);
    EXPECT_EQ(shownRows(table), range(1, 5));
    for (unsigned i = 0; i < 5; ++i) {
        EXPECT_EQ(table->cellAtIndex(i + 1), before[i]);
        EXPECT_EQ(before[i]->getPosition(), Point(0, 180 - 20.0f * i));
    }

    source.log.clear();
    source.count = 10;
    // Since the insertion before[1] is row 2, so it is the cell that leaves, and before[2] takes
    // over its index. The content shrinks to 200, which brings row 0 into view.
    table->removeCellAtIndex(2);
    EXPECT_EQ(source.only("reuse").front(), "reuse 2");
    EXPECT_EQ(table->cellAtIndex(2), before[2]) << "old row 3 moved up";
    EXPECT_EQ(shownRows(table), range(0, 4));

    LogSink::clear();
    table->removeCellAtIndex(10);
    table->insertCellAtIndex(11);
    EXPECT_EQ(LogSink::count("out of range"), 2u);
}

TEST_F(TableViewTest, UpdateReplacesTheDisplayedCellOfARow) {
    TableView* table = addTable(10);
    table->reloadData();
    source.log.clear();
    table->updateCellAtIndex(2);
    // The old cell is pooled before the request, so it can serve the same row again. The offset
    // does not change, and no scroll notice appears.
    EXPECT_EQ(source.log, (Log{"reuse 2", "cell 2"}));
    ASSERT_NE(table->cellAtIndex(2), nullptr);
    EXPECT_EQ(table->cellAtIndex(2)->getPosition(), Point(0, 140));

    LogSink::clear();
    table->updateCellAtIndex(10);
    EXPECT_TRUE(LogSink::contains("out of range"));
}

// The game re-implements the visible-range update from the table's protected
// pieces and makes every row through updateCellAtIndex.
class OwnRangeTable : public TableView {
public:
    static OwnRangeTable* create(TableViewDataSource* source, const Size& size) {
        OwnRangeTable* table = new OwnRangeTable();
        const bool ok = table->initWithViewSize(size);
        table->setDataSource(source);
        return autoreleased(table, ok);
    }
    void updateCellAtIndex(unsigned idx) override {
        made.push_back(idx);
        TableView::updateCellAtIndex(idx);
    }
    std::vector<unsigned> made;

protected:
    // Cells outside the range leave first, so that the second loop finds them in the pool and
    // fewer have to be made. When no row is visible all displayed cells leave, and first and last
    // are not read.
    void didScroll() override {
        if (numberOfCells() == 0) return;
        unsigned first = 0, last = 0;
        const bool any = visibleRange(first, last);
        for (unsigned idx : displayedIndices()) {
            if (!any || idx < first || idx > last) moveCellOutOfSight(cellAtIndex(idx));
        }
        if (!any) return;
        for (unsigned idx = first; idx <= last; ++idx) {
            // A row that is still shown keeps its cell; without this check each scroll would
            // remake the whole range.
            if (!cellAtIndex(idx)) updateCellAtIndex(idx);
        }
    }
};

TEST_F(TableViewTest, SubclassesCanRebuildTheVisibleRange) {
    OwnRangeTable* table = OwnRangeTable::create(&source, kViewSize);
    runningScene()->addChild(table);
    table->reloadData();
    EXPECT_EQ(table->made, range(0, 4));
    // From -19900 in steps of 20 the loop ends exactly at 0, and each of its 995 moves brings in
    // one row. With the first five that makes 1000 calls, so no row is made twice.
    for (float y = table->minContainerOffset().y; y <= 0; y += 20) table->setContentOffset(Point(0, y));
    EXPECT_EQ(table->made.size(), 1000u);
    EXPECT_LE(source.created, 6u);
}

}  // namespace
