// The inbox's pages as a player meets them: the mail tab bar's page, its pages
// answered by a loopback stand-in server, taps on the "more" row. A "more" page
// that fails keeps nothing in place: the next first page starts at its top.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlowTestSupport.h"
#include "ces/CEScrollView/CETableView.h"
#include "engine/scene/GlView.h"
#include "game/controller/MailListController.h"
#include "game/util/ViewManager.h"
#include "game/view/control/LabelCell.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/TMView.h"
#include "platform/VisibleRect.h"
#include "support/Frames.h"

using flow_test::gameReply;
using testing_support::StandInReply;

namespace {

// Page `current` of `pages` holding `lines` unread mails.
std::string inboxPage(int lines, int current, int pages) {
    std::string items;
    for (int i = 0; i < lines; ++i) {
        const int id = current * 100 + i;
        items += (items.empty() ? "" : ",") + std::string(R"({"id":)") + std::to_string(id) +
                 R"(,"status":1,"email":{"id":)" + std::to_string(id) + R"(,"title":"Mail )" + std::to_string(id) +
                 R"(","createTime":1700000000000}})";
    }
    return R"({"items":[)" + items + R"(],"currentPage":)" + std::to_string(current) + R"(,"pageCount":)" +
           std::to_string(pages) + R"(,"totalCount":)" + std::to_string(lines * pages) + "}";
}

class MailListPagesTest : public flow_test::FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
        VisibleRect::reset();
        for (const char* frame : {"item_bg_006_normal.png", "icon_mail_unread.png", "icon_mail_read.png"}) {
            testing_support::addFrame(frame, 30, 30);
        }
        openPlayersSession();
    }
    void TearDown() override {
        closeScreens();
        FlowFixture::TearDown();
    }

    std::string languageFile() const override {
        return R"({"U_GAME_OPERATE_FAIL": "Failed", "U_GAME_001": "No connection"})";
    }

    static MailListController* inbox() { return ViewManager::getInstance()->getMailListController(); }
    static ce::CETableView* table() { return viewOf(inbox())->getTableView(); }
    void replyPage(StandInReply reply) { replyGame("myEmailList", std::move(reply)); }

    // Opens the page as the main screen's mail button does; its first page comes in.
    void openInbox() {
        const size_t before = gameRequests("myEmailList").size();
        TMView::getInstance()->showView(ViewManager::getInstance()->createTabbar(kTabbarMail), viewOf(inbox()));
        ASSERT_TRUE(untilGameRequests("myEmailList", before + 1));
        stepFrames(30);  // the page has slid in
    }
    void leave() {
        clearMessages();
        TMView::getInstance()->dismiss();
        stepFrames(2);
    }
    void clearMessages() {
        for (int tag : {ce::kAlertTag, ce::kResultMsgTag, ce::kLoadingTag}) {
            while (engine::Node* shown = runningScene()->getChildByTag(tag)) shown->removeFromParentAndCleanup(true);
        }
    }
    // Whether the table shows its first row at its top.
    static bool atTop() {
        return table()->getContentOffset().y == table()->getViewSize().height - table()->getContentSize().height;
    }
};

TEST_F(MailListPagesTest, AFailedMorePageLeavesTheNextFirstPageStartingAtItsTop) {
    const flow_test::FailedReply cases[] = {
        {"a refusal", StandInReply::ok(gameReply(8002)), "8002\nFailed"},
        {"a transport fault", StandInReply::dropped(), "No connection"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Eight lines and the "more" row: more than the table's height.
        replyPage(StandInReply::ok(gameReply(0, inboxPage(8, 1, 2))));
        openInbox();
        ASSERT_EQ(table()->numberOfCells(), 9u);
        ASSERT_GT(table()->getContentSize().height, table()->getViewSize().height);
        EXPECT_TRUE(atTop());

        // Scrolled down to the "more" row, which fails.
        table()->scrollToBottom(false);
        step();
        replyPage(c.reply);
        const size_t sent = gameRequests("myEmailList").size();
        engine::TableViewCell* more = table()->cellAtIndex(8);
        ASSERT_NE(dynamic_cast<MoreCell*>(more), nullptr);
        tap(testing_support::worldCentre(more));
        ASSERT_TRUE(untilGameRequests("myEmailList", sent + 1));
        stepFrames(2);
        EXPECT_EQ(gameRequests("myEmailList").back().field("pageNum"), "2");
        EXPECT_TRUE(messageShows(c.message)) << testing_support::shownMessage();
        EXPECT_FALSE(loadingShown()) << "the wait ended";
        EXPECT_EQ(table()->numberOfCells(), 9u) << "the lines shown stay";

        // Back on the inbox: its first page, now the only one, from the top.
        leave();
        replyPage(StandInReply::ok(gameReply(0, inboxPage(8, 1, 1))));
        openInbox();
        EXPECT_EQ(table()->numberOfCells(), 8u);
        EXPECT_TRUE(atTop()) << "offset " << table()->getContentOffset().y;
        leave();
    }
}

}  // namespace
