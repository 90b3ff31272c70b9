// The award dialog as the mail reader fills and opens it: currency lines in list
// order, the items in one grid after them, the walk's end at a stranger, the grid's
// rows, the tiles' numbers, 64-bit amounts, escaped texts and the column's scroll
// offset; confirming closes it and the next opening starts empty.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DetailTestSupport.h"
#include "Models/model/AcquisitionVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELayouter/CELayouter.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "game/controller/AwardController.h"
#include "game/util/ViewManager.h"
#include "game/view/AwardView.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/RTLabel.h"

using detail_test::Lines;
using detail_test::linesOf;

namespace {

// The fixture reads the dialog back through the controller's layouter: column() names the kinds of
// its children in order, while lineAt() and grid() return the children themselves. The tests fill
// the controller while its view is off stage, and the looping ones then call openAndClose(),
// because leaving the stage is what empties the column for the next case.
class AwardDialogTest : public detail_test::DetailFixture {
protected:
    void SetUp() override {
        DetailFixture::SetUp();
        // The second text carries markup characters on purpose. A line of type 8 shows it whole
        // only if the name is escaped before the line's markup is parsed.
        useTexts(R"({"VC_AWARD_001": "Exp", "VC_AWARD_002": "Fame <&> more", "VC_AWARD_003": "Stars"})");
        testing_support::addFrame("button_002s_normal.png", 80, 28);
        for (const char* frame : {"icon_gold.png", "icon_token.png", "icon_honour.png", "icon_brew.png",
                                  "icon_nectar.png"}) {
            testing_support::addFrame(frame, 14, 14);
        }
        award = ViewManager::getInstance()->getAwardController();
        ASSERT_NE(award, nullptr);
    }

    // A currency or attribute gain of that target id, or an item (target type 2).
    static AcquisitionVO* gain(int targetId, long long amount) {
        // The amount goes into the JSON as a plain number printed from a long long, so 1LL << 40
        // reaches the record undiminished.
        return record<AcquisitionVO>(R"({"targetType": 3, "targetId": )" + std::to_string(targetId) +
                                     R"(, "amount": {"baseValue": )" + std::to_string(amount) + "}}");
    }
    static AcquisitionVO* item(int articleId, long long amount) {
        return record<AcquisitionVO>(R"({"targetType": 2, "targetId": )" + std::to_string(articleId) +
                                     R"(, "amount": {"baseValue": )" + std::to_string(amount) + "}}");
    }
    static engine::Array* listOf(std::initializer_list<engine::Object*> entries) {
        engine::Array* list = engine::Array::create();
        for (engine::Object* entry : entries) list->addObject(entry);
        return list;
    }
    // What the column holds, top down: "line" or "grid RxC".
    std::vector<std::string> column() const {
        std::vector<std::string> kinds;
        // Children are listed in layout order, and a child that is neither a line nor a grid adds
        // nothing.
        for (engine::Object* child : *award->getLayouter()->getChildren()) {
            if (dynamic_cast<RTLabel*>(child)) kinds.push_back("line");
            if (auto* grid = dynamic_cast<GridTile*>(child)) {
                kinds.push_back("grid " + std::to_string(grid->getRows()) + "x" + std::to_string(grid->getColumns()));
            }
        }
        return kinds;
    }
    RTLabel* lineAt(unsigned index) const {
        // The cast is unchecked, so the caller must already know that this child is a line. The
        // test of the single lines asserts a column of one entry first.
        return static_cast<RTLabel*>(award->getLayouter()->getChildren()->objectAtIndex(index));
    }
    GridTile* grid() const {
        for (engine::Object* child : *award->getLayouter()->getChildren()) {
            if (auto* found = dynamic_cast<GridTile*>(child)) return found;
        }
        return nullptr;
    }
    // Both calls are followed by ten frames, so entering and leaving the stage are done before the
    // caller looks at the column again.
    void openAndClose() {
        showDialog(award->getView(), false);
        stepFrames(10);
        closeDialog(award->getView(), false);
        stepFrames(10);
    }

    AwardController* award = nullptr;
};

// An item's place in the list does not matter: with item, gold, item, token the two lines come
// first and one grid takes both items. An entry of another class ends the walk, so the token after
// it gives no line, yet the item before it still gets its grid. Six items fill one row of six and
// a seventh starts a second. Of the target ids 9, 2 and 16 just one makes a line.
TEST_F(AwardDialogTest, LinesComeInListOrderAndTheItemsInOneGridAfterThem) {
    const struct {
        const char* name;
        // A function rather than a finished list, so that the records of a case are made when its
        // turn comes and not before the frames that the earlier cases step through.
        std::function<engine::Array*()> list;
        std::vector<std::string> column;
    } cases[] = {
        {"currencies only", [] { return listOf({gain(4, 10), gain(7, 3)}); }, {"line", "line"}},
        {"items only", [] { return listOf({item(601, 1), item(602, 2)}); }, {"grid 1x6"}},
        {"items first", [] { return listOf({item(601, 1), gain(4, 10), item(602, 1), gain(5, 1)}); },
         {"line", "line", "grid 1x6"}},
        {"a stranger third", [] { return listOf({gain(4, 10), item(601, 1), engine::Array::create(), gain(5, 1)}); },
         {"line", "grid 1x6"}},
        {"six items", [] { return listOf({item(601, 1), item(601, 1), item(601, 1), item(601, 1), item(601, 1),
                                          item(601, 1)}); },
         {"grid 1x6"}},
        {"seven items", [] { return listOf({item(601, 1), item(601, 1), item(601, 1), item(601, 1), item(601, 1),
                                            item(601, 1), item(602, 1)}); },
         {"grid 2x6"}},
        {"a target id without a line", [] { return listOf({gain(9, 5), gain(2, 5), gain(16, 5)}); }, {"line"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        award->addAcquisitions(c.list());
        EXPECT_EQ(column(), c.column);
        openAndClose();
        EXPECT_TRUE(column().empty()) << "leaving the stage empties the column";
    }
}

TEST_F(AwardDialogTest, ALineShowsItsNameOrPictureAndTheWhole64BitAmount) {
    // Types 1, 7 and 8 show a name, the others a picture. The case of 1LL << 40 expects
    // 1099511627776, whose low 32 bits are zero, so an amount narrowed to 32 bits on the way would
    // show.
    const struct {
        int type;
        long long amount;
        Lines lines;
    } cases[] = {
        {1, 7, {"Stars@ffffff|7@ffffff"}},
        {4, 1LL << 40, {"[icon_gold.png]|1099511627776@ffffff"}},
        {5, 2, {"[icon_token.png]|2@ffffff"}},
        {6, 3, {"[icon_money.png]|3@ffffff"}},
        {7, 20, {"Exp@ffffff|20@ffffff"}},
        {8, 4, {"Fame <&> more@ffffff|4@ffffff"}},
        {10, 5, {"[icon_honour.png]|5@ffffff"}},
        {15, 6, {"[icon_brew.png]|6@ffffff"}},
        {16, 9, {"[icon_nectar.png]|9@ffffff"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        award->addAwardItem(static_cast<int64_t>(c.amount), c.type);
        ASSERT_EQ(column().size(), 1u);
        EXPECT_FALSE(lineAt(0)->isPlain()) << "the markup parsed";
        Lines seen = linesOf(lineAt(0));
        // Blanks behind a bar are removed one at a time until none is left, so "Exp@ffffff|
        // 20@ffffff" becomes "Exp@ffffff|20@ffffff" and the expected texts need not know the
        // spacing.
        for (std::string& line : seen) {
            // The amount's run starts with its blanks.
            for (size_t at; (at = line.find("| ")) != std::string::npos;) line.erase(at + 1, 1);
            for (size_t at; (at = line.find("|  ")) != std::string::npos;) line.erase(at + 1, 2);
        }
        EXPECT_EQ(seen, c.lines);
        openAndClose();
    }
}

// An amount of 1 still has a label, but an empty one. The three tiles are read in list order, so
// tile i belongs to case i.
TEST_F(AwardDialogTest, AnItemTileShowsItsAmountFromTwoOn) {
    const struct {
        long long amount;
        const char* label;
    } cases[] = {{1, ""}, {2, "2"}, {1LL << 40, "1099511627776"}};
    engine::Array* list = engine::Array::create();
    for (const auto& c : cases) list->addObject(item(601, c.amount));
    award->addAcquisitions(list);
    ASSERT_NE(grid(), nullptr);
    for (unsigned i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].amount);
        EXPECT_EQ(grid()->getTile(static_cast<int>(i))->getLabel()->getString(), cases[i].label);
    }
}

// The offset is the view height less the content height. With a view of 100 and a content of 20 it
// is 80, which lifts the content to the top. Once the content is taller the offset is 0, which
// shows the lower end, where the newest line stands. The dialog never opens here, so the offset
// has to be right after each added line.
TEST_F(AwardDialogTest, ShortContentSitsAtTheTopAndLongContentShowsItsLastLine) {
    ce::CENodeScrollView* scroll = award->getView()->getNodeScrollView();
    award->addAwardItem(5, 4);
    const float view = scroll->getViewSize().height;
    EXPECT_FLOAT_EQ(scroll->getContentOffset().y, view - scroll->getContentSize().height);
    EXPECT_GT(scroll->getContentOffset().y, 0);
    for (int i = 0; i < 12; ++i) award->addAwardItem(5, 4);
    ASSERT_GT(scroll->getContentSize().height, view);
    EXPECT_FLOAT_EQ(scroll->getContentOffset().y, 0);
}

TEST_F(AwardDialogTest, TheSureButtonClosesTheDialog) {
    award->addAcquisitions(listOf({gain(4, 10)}));
    showDialog(award->getView(), false);
    stepFrames(10);
    ASSERT_NE(award->getView()->getParent(), nullptr);
    EXPECT_EQ(award->getView()->getTouchPriority(), AwardView::kTouchPriority);
    ASSERT_NE(award->getView()->getSureBtn(), nullptr);
    tap(testing_support::worldCentre(award->getView()->getSureBtn()));
    // Closing may take several frames, so the test waits up to 120 of them for the view to lose
    // its parent before it checks that the column was emptied.
    EXPECT_TRUE(runUntil([&] { return award->getView()->getParent() == nullptr; }, 120));
    EXPECT_TRUE(column().empty());
}

}  // namespace
