// The ranking page as a player meets it: tab 1005 of the social tab bar, the board
// list on the left and the chosen board on the right, its pages answered by a
// loopback stand-in server, taps on the boards and on the "more" row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlowTestSupport.h"
#include "PictureTestSupport.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEScrollView/CETableViewCell.h"
#include "game/controller/RankController.h"
#include "game/controller/RankOptionController.h"
#include "game/util/ViewManager.h"
#include "game/view/RankOptionViewCell.h"
#include "game/view/RankViewCell.h"
#include "game/view/control/LabelCell.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/TMView.h"
#include "engine/scene/Layer.h"
#include "support/Frames.h"

using flow_test::gameReply;
using testing_support::StandInReply;

namespace {

// Writes one player ranking record as JSON text. The name goes in unescaped, so it must hold no
// quote or backslash. player(2, "Bo", 20, nullptr) gives {"id":2,"name":"Bo","level":20}. The
// record carries no rank of its own.
std::string player(int id, const std::string& name, int level, const char* profession) {
    std::string row = R"({"id":)" + std::to_string(id) + R"(,"name":")" + name + R"(","level":)" +
                      std::to_string(level);
    // A null profession leaves the key out of the record altogether, and the check also keeps
    // std::string from being built from a null pointer. The profession id stays 1 whatever the
    // name is.
    if (profession) row += R"(,"profession":{"id":1,"name":")" + std::string(profession) + R"("})";
    return row + "}";
}

// Unlike player(), this record brings its ranking with it, so a test can give two rows the same
// rank or leave gaps between them.
std::string credit(int id, const std::string& name, int ranking, int points) {
    return R"({"actorId":)" + std::to_string(id) + R"(,"actorName":")" + name + R"(","ranking":)" +
           std::to_string(ranking) + R"(,"credit":)" + std::to_string(points) + "}";
}

// A board of `rows` as page `current` of `pages`, the player at `ranking`.
std::string board(const std::vector<std::string>& rows, int current, int pages, int total, int ranking) {
    // The rows are joined as raw JSON with a comma before each one but the first. A test can
    // therefore pass the text null as a row, and an empty list gives "items":[].
    std::string items;
    for (const std::string& row : rows) items += (items.empty() ? "" : ",") + row;
    // The page numbers and the total are written as given and are not derived from the rows:
    // board({}, 1, 3, 25, 9) is an empty page 1 of 3 that still claims 25 records.
    return R"({"ranking":)" + std::to_string(ranking) + R"(,"rankingList":{"items":[)" + items +
           R"(],"currentPage":)" + std::to_string(current) + R"(,"pageCount":)" + std::to_string(pages) +
           R"(,"totalCount":)" + std::to_string(total) + "}}";
}

// Fixture for the two lists that work together: the boards on the left and the rows of the chosen
// board on the right. A test first sets the reply, then opens the page or taps, waits for the
// request, steps frames, and reads the rows back as text.
class RankScreenTest : public flow_test::FlowFixture {
protected:
    // The base fixture is set up first, then the frames are registered, and the session is opened
    // last, so the frames are in place before a test shows a screen.
    void SetUp() override {
        FlowFixture::SetUp();
        testing_support::addScreenFrames();
        for (const char* frame : {"item_bg_005_normal.png", "item_bg_005_hl.png"}) {
            testing_support::addFrame(frame, 178, 36);
        }
        openPlayersSession();
    }

    // Undoes SetUp in reverse: the screens are closed while the base fixture still stands.
    void TearDown() override {
        closeScreens();
        FlowFixture::TearDown();
    }

    // Each key has its own wording, so an expected text such as "My arena place 4" also proves
    // which key was used.
    std::string languageFile() const override {
        return R"({"VC_RANKOPTION_001": "My place", "VC_RANKOPTION_002": "Level", "VC_RANKOPTION_003": "My arena place",)"
               R"("VC_RANKOPTION_004": "Credit", "VC_RANKOPTION_005": "Players", "VC_RANKOPTION_006": "Arena",)"
               R"("U_GAME_OPERATE_FAIL": "Failed", "U_GAME_001": "No connection"})";
    }

    // The helpers fetch the controllers from the ViewManager at each call and keep no pointer of
    // their own between page openings.
    static RankController* rows() { return ViewManager::getInstance()->getRankController(); }
    static RankOptionController* boards() { return ViewManager::getInstance()->getRankOptionController(); }
    static ce::CETableView* rowTable() { return viewOf(rows())->getTableView(); }

    // Wraps the board in a game reply with code 0, the successful case. It must be called before
    // the action that sends the request, since the server answers with what is set by then.
    void replyPlayers(const std::string& result) {
        replyGame("actorRankingList", StandInReply::ok(gameReply(0, result)));
    }
    void replyArena(const std::string& result) {
        replyGame("arenaRankingList", StandInReply::ok(gameReply(0, result)));
    }

    // Opens the page as the social tab bar's tab 1005 does; page 1 of the player
    // ranking comes in.
    void openPage() {
        // Some tests open the page several times, so the wait is for one request more than were
        // already counted. A fixed count of 1 would be met at once by an earlier opening.
        const size_t before = gameRequests("actorRankingList").size();
        TMView::getInstance()->showView(ViewManager::getInstance()->createTabbar(kTabbarSocial, 1005),
                                        viewOf(boards()), viewOf(rows()));
        // ASSERT macros return from this helper only and need a void function; the calling test
        // carries on after a failure here.
        ASSERT_TRUE(untilGameRequests("actorRankingList", before + 1));
        // The wait above covers the request alone; these frames let the page take in the reply and
        // build its rows.
        stepFrames(2);
    }

    // What each shown row says: "rank name number [profession]", or "more".
    static std::vector<std::string> shownRows() {
        std::vector<std::string> shown;
        const unsigned count = rowTable()->numberOfCells();
        for (unsigned i = 0; i < count; ++i) {
            engine::TableViewCell* cell = rows()->tableCellAtIndex(rowTable(), i);
            if (auto* row = dynamic_cast<RankViewCell*>(cell)) {
                std::string line = row->getRankTL()->getString() + " " + row->getNameTL()->getString() + " " +
                                   row->getNumberTL()->getString();
                // The label's visibility decides, not its text. A player without a profession has
                // a visible but empty label and reads "2 Bo 20 []", while an arena row hides the
                // label and has no brackets.
                if (row->getProfeTL()->isVisible()) line += " [" + row->getProfeTL()->getString() + "]";
                shown.push_back(line);
            } else if (dynamic_cast<MoreCell*>(cell)) {
                shown.push_back("more");
            }
        }
        return shown;
    }

    // Taps the cell where it stands on screen, so the touch takes the same way as a player's. The
    // page must be open and the board's cell in existence.
    void tapBoard(unsigned idx) {
        engine::TableViewCell* cell = viewOf(boards())->getTableView()->cellAtIndex(idx);
        ASSERT_NE(cell, nullptr);
        tap(testing_support::worldCentre(cell));
    }
    void tapMore() {
        // Needs at least one cell in the table, because the unsigned subtraction would wrap round
        // at 0.
        const unsigned last = rowTable()->numberOfCells() - 1;
        // Scrolling moves the rows, so the cell and its centre are looked up only afterwards. The
        // cast below then confirms that the last row really is the "more" row.
        rowTable()->scrollCellToTop(last, false);
        engine::TableViewCell* cell = rowTable()->cellAtIndex(last);
        ASSERT_NE(dynamic_cast<MoreCell*>(cell), nullptr);
        tap(testing_support::worldCentre(cell));
    }
};

// One reply and the rows expected from it, in the wording of shownRows(); what names the case in a
// failure.
struct PageCase {
    const char* what;
    std::string reply;
    std::vector<std::string> rows;
};

TEST_F(RankScreenTest, ThePlayerRankingPageShowsItsRowsAndAMoreRowWhilePagesRemain) {
    // The page numbers decide about the "more" row, not the total: page 2 of 2 has none, although
    // only 2 of 12 records are shown. The rank is the row's place in the loaded list, so Aldric is
    // 1 even when page 2 is the first to arrive.
    const PageCase cases[] = {
        {"the last page", board({player(1, "Aldric", 30, "Mage"), player(2, "Bo", 20, nullptr)}, 2, 2, 12, 5),
         {"1 Aldric 30 [Mage]", "2 Bo 20 []"}},
        {"a first page that is the last", board({player(1, "Aldric", 30, "Mage")}, 1, 1, 1, 1),
         {"1 Aldric 30 [Mage]"}},
        {"an empty page with more", board({}, 1, 3, 25, 9), {"more"}},
        {"a row that is no record is left out", board({player(1, "Aldric", 30, "Mage"), "null"}, 1, 2, 12, 2),
         {"1 Aldric 30 [Mage]", "more"}},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.what);
        replyPlayers(c.reply);
        openPage();
        EXPECT_EQ(shownRows(), c.rows);
        EXPECT_NE(rowTable()->cellAtIndex(0), nullptr) << "the first row is in sight";
        EXPECT_EQ(viewOf(rows())->getLastTL()->getString(), "Level");
        // Each opening starts afresh: it asks for page 1 with a total of 0, even when the case
        // before it had received a total of 12.
        EXPECT_EQ(gameRequests("actorRankingList").back().field("pageNum"), "1");
        EXPECT_EQ(gameRequests("actorRankingList").back().field("totalCount"), "0");
        TMView::getInstance()->dismiss();
        step();
        // The rows are gone one frame after the page is dismissed, so the next case cannot pass on
        // rows left by this one.
        EXPECT_EQ(rows()->getItems(), nullptr) << "leaving clears the rows";
    }
}

TEST_F(RankScreenTest, MoreAppendsInPlaceAndAnotherBoardReplacesEverything) {
    replyPlayers(board({player(1, "A", 9, "Mage"), player(2, "B", 8, "Mage")}, 1, 2, 3, 3));
    openPage();
    EXPECT_EQ(viewOf(rows())->getInfoTL()->getString(), "My place 3");
    ASSERT_EQ(shownRows(), (std::vector<std::string>{"1 A 9 [Mage]", "2 B 8 [Mage]", "more"}));

    // "more" asks for page 2 with the total and appends it.
    replyPlayers(board({player(3, "C", 7, "Monk")}, 2, 2, 3, 3));
    tapMore();
    // The first request came from openPage, the second from the tap.
    ASSERT_TRUE(untilGameRequests("actorRankingList", 2));
    step();
    EXPECT_EQ(gameRequests("actorRankingList").back().field("pageNum"), "2");
    EXPECT_EQ(gameRequests("actorRankingList").back().field("totalCount"), "3");
    // The numbering runs on across pages: C is the first record of page 2 but the third in the
    // list, so it reads 3.
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"1 A 9 [Mage]", "2 B 8 [Mage]", "3 C 7 [Monk]"}));
    // The flag marks the coming reply as one to append. It has to be down again by now, or the
    // next board's rows would be added below these.
    EXPECT_FALSE(rows()->getTouchedMoreCell());

    // Board 1: its page 1 replaces the rows and the headers; no profession column.
    // Its rank column is the server's ranking (tied and with gaps), not the row.
    replyArena(board({credit(7, "Dorian", 3, 1320), credit(8, "Brina", 3, 1320), credit(9, "Cato", 12, 980)}, 1,
                     1, 3, 4));
    tapBoard(1);
    ASSERT_TRUE(untilGameRequests("arenaRankingList", 1));
    step();
    // The ranks 3, 3 and 12 come from the records, where counting rows would give 1, 2 and 3.
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"3 Dorian 1320", "3 Brina 1320", "12 Cato 980"}));
    EXPECT_EQ(viewOf(rows())->getLastTL()->getString(), "Credit");
    EXPECT_EQ(viewOf(rows())->getInfoTL()->getString(), "My arena place 4");
}

TEST_F(RankScreenTest, AFailedPageKeepsTheRowsAndTheNextReplyReplacesThem) {
    const flow_test::FailedReply cases[] = {
        {"refused", StandInReply::ok(gameReply(8002)), "8002\nFailed"},
        {"a success without its board", StandInReply::ok(gameReply(0)), "Failed"},
        {"a transport fault", StandInReply::dropped(), "No connection"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Page 1 of 2, so that there is a "more" row to tap.
        replyPlayers(board({player(1, "A", 9, "Mage")}, 1, 2, 2, 1));
        openPage();
        // Counted after the page has opened and before the failing reply is set, so the opening
        // succeeds and only the tap on "more" meets the fault.
        const size_t sent = gameRequests("actorRankingList").size();
        replyGame("actorRankingList", c.reply);
        tapMore();
        ASSERT_TRUE(untilGameRequests("actorRankingList", sent + 1));
        // A dropped connection brings no reply to wait for, so the test waits until the request is
        // settled before it looks at the message.
        ASSERT_TRUE(untilAnswered());
        step();
        EXPECT_TRUE(messageShows(c.message)) << testing_support::shownMessage();
        EXPECT_FALSE(loadingShown()) << "the wait ended";
        // The "more" row stays as well, so the player can ask for the page again.
        EXPECT_EQ(shownRows(), (std::vector<std::string>{"1 A 9 [Mage]", "more"}));
        EXPECT_FALSE(rows()->getTouchedMoreCell()) << "the next reply replaces";

        replyPlayers(board({player(5, "E", 3, "Mage")}, 1, 1, 1, 1));
        tapBoard(0);
        // Two requests since the count was taken: the failed "more" and this tap on board 0, which
        // loads page 1 again although that board is already shown.
        ASSERT_TRUE(untilGameRequests("actorRankingList", sent + 2));
        step();
        // Had the append flag outlived the failure, the list would read A, then E with rank 2.
        EXPECT_EQ(shownRows(), (std::vector<std::string>{"1 E 3 [Mage]"}));
        TMView::getInstance()->dismiss();
        step();
    }
}

// A board whose first page fails keeps what was shown, and the highlight goes back
// to the board of those rows; with no rows no board is marked.
TEST_F(RankScreenTest, AFaultOfABoardsFirstPageKeepsWhatWasShown) {
    const flow_test::FailedReply failures[] = {
        {"refused", StandInReply::ok(gameReply(8002)), "8002\nFailed"},
        {"a success without its board", StandInReply::ok(gameReply(0)), "Failed"},
        {"a transport fault", StandInReply::dropped(), "No connection"},
    };
    const struct {
        const char* what;
        const char* command;
        unsigned board;                  // touched after the player board came in; 0: the entry itself
        std::vector<std::string> rows;   // shown after the fault
        unsigned highlighted;            // the board list's marked row
    } cases[] = {
        {"the player ranking on entry", "actorRankingList", 0, {}, ce::CETableView::kNoRow},
        {"the arena ranking touched", "arenaRankingList", 1, {"1 A 9 [Mage]"}, 0},
    };
    // Fetched once and used in all six runs, which relies on the board list outliving each
    // dismissal of the page.
    ce::CETableView* boardList = viewOf(boards())->getTableView();
    for (const flow_test::FailedReply& failure : failures) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(failure.what) + ", " + c.what);
            // Counted before openPage, because for the player ranking the opening itself sends the
            // request under test. For the arena ranking it is the tap.
            const size_t sent = gameRequests(c.command).size();
            replyPlayers(board({player(1, "A", 9, "Mage")}, 1, 1, 1, 1));
            // Replaces the good reply set just above for the same command, so the order of the two
            // calls matters. In the arena case the good reply stands and fills the rows that must
            // survive.
            if (c.board == 0) replyGame(c.command, failure.reply);
            openPage();
            if (c.board == 1) {
                replyGame(c.command, failure.reply);
                tapBoard(1);
            }
            ASSERT_TRUE(untilGameRequests(c.command, sent + 1));
            step();
            EXPECT_TRUE(messageShows(failure.message)) << testing_support::shownMessage();
            EXPECT_FALSE(loadingShown()) << "the wait ended";
            EXPECT_EQ(shownRows(), c.rows);
            EXPECT_EQ(boardList->getTouchedIdx(), c.highlighted);
            // kNoRow is no index of a cell, so the cell is looked up only when a board should be
            // marked. The cell's own state is checked besides the table's index, as the two are
            // held separately.
            if (c.highlighted != ce::CETableView::kNoRow) {
                auto* shown = dynamic_cast<ce::CETableViewCell*>(boardList->cellAtIndex(c.highlighted));
                ASSERT_NE(shown, nullptr);
                EXPECT_TRUE(shown->isTouched());
            }
            TMView::getInstance()->dismiss();
            step();
        }
    }
}

// ---- the page drawn ----------------------------------------------------------------

using engine::Rgba;
using picture_test::picture;

// Puts drawing on top of the same fixture, so the page is opened with the helpers above and then
// judged by its pixels.
class RankPictureTest : public picture_test::Drawing<RankScreenTest> {
protected:
    void SetUp() override {
        Drawing::SetUp();
        // These flat pictures take the names of frames used by the page, so they are set after the
        // base SetUp has registered its own. The first colour fills the inside and differs between
        // the normal and the lit board, which lets one pixel tell them apart.
        frame("bg_rect_001_9scale.png", picture(30, 30, Rgba(40, 34, 30, 255), Rgba(120, 100, 70, 255), 2));
        frame("item_bg_005_normal.png", picture(178, 36, Rgba(60, 52, 44, 255), Rgba(100, 90, 70, 255), 1));
        frame("item_bg_005_hl.png", picture(178, 36, Rgba(110, 90, 50, 255), Rgba(200, 160, 60, 255), 1));
        runningScene()->addChild(engine::ColorLayer::create(Rgba(20, 24, 32, 255)));
    }
};

TEST_F(RankPictureTest, TheBoardListAndTheRowsDrawSideBySide) {
    replyPlayers(board({player(1, "Aldric", 30, "Mage"), player(2, "Brina", 28, "Monk"),
                        player(3, "Cato", 25, "Mage")},
                       1, 2, 12, 7));
    openPage();
    stepFrames(60);  // the page has come in
    const testing_support::PngPixels shot = this->shot("ranking.png");
    // The touched board is lit; the rows stand right of the board list.
    engine::TableViewCell* first = viewOf(boards())->getTableView()->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    const engine::Point board = testing_support::worldCentre(first);
    // The picture is 178 wide, so 80 left of the centre is 9 inside its left edge: past the border
    // of 1, on the plain fill.
    EXPECT_EQ(picture_test::at(shot, board + engine::Point(-80, 0)), Rgba(110, 90, 50, 255));
    engine::TableViewCell* row = rowTable()->cellAtIndex(0);
    ASSERT_NE(row, nullptr) << "the first row is in sight";
    EXPECT_GT(testing_support::worldCentre(row).x, board.x + 150);
    // The board's texts in their colours: the row's in pale blue, the third header in
    // tan, the own ranking in gold; the other board not lit.
    auto* firstRow = dynamic_cast<RankViewCell*>(row);
    ASSERT_NE(firstRow, nullptr);
    // Glyph edges blend with the background, so the test counts pixels near the colour within the
    // label's box and does not probe a single point.
    EXPECT_GT(picture_test::pixelsLike(shot, picture_test::worldBox(firstRow->getNameTL()), Rgba(180, 200, 230, 255)),
              5);
    EXPECT_GT(picture_test::pixelsLike(shot, picture_test::worldBox(viewOf(rows())->getLastTL()), Rgba(210, 180, 140, 255)),
              5);
    EXPECT_GT(picture_test::pixelsLike(shot, picture_test::worldBox(viewOf(rows())->getInfoTL()), Rgba(255, 215, 0, 255),
                                       40),
              3);
    engine::TableViewCell* second = viewOf(boards())->getTableView()->cellAtIndex(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(picture_test::at(shot, testing_support::worldCentre(second) + engine::Point(-80, 0)),
              Rgba(60, 52, 44, 255)) << "the arena board is not lit";
}

}  // namespace
