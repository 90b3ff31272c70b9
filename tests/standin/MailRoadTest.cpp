// Mail and flowers as a player meets them, against the stand-in game server: the
// inbox's pages, short dates and read marks, the unread count, the reader's
// buttons, the writer's checks and its ways of opening, and the flower dialog's
// offers. Drawn with the resources of a run (its picture sheet and texts).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <future>
#include <string>

#include "Models/model/EmailInboxVO.h"
#include "Models/model/EmailVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CECheckBox.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEScrollView/CETextScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "game/JsonText.h"
#include "game/PictureTestSupport.h"
#include "game/controller/AwardController.h"
#include "game/controller/MailListController.h"
#include "game/controller/MailReadController.h"
#include "game/controller/MailWriteController.h"
#include "game/controller/PresentFlowerController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/MailListViewCell.h"
#include "game/view/control/ItemLabel.h"
#include "game/view/control/LabelCell.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "platform/VisibleRect.h"
#include "standin/StandinTesting.h"
#include "support/PngFiles.h"
#include "support/ScreenMessages.h"

using standin_testing::ClientRoadFixture;
using testing_support::localTime;
using testing_support::worldCentre;

namespace {

const char* const kClientMac = "02:00:00:00:00:62";
// Page one brings four of them and page two the other three.
constexpr int kInboxMails = 7;  // mails.json and mail.json, four a page
constexpr int kPlayerMail = 511;      // Dorian's, yesterday 23:59
constexpr int kAttachmentMail = 512;  // the arena prize: 20 gold and two potions, today 09:05
constexpr int kSystemMail = 513;      // no attachments, 14 March
constexpr int kHerbMail = 515;        // three herbs
constexpr int kDorian = standin_testing::kWorldBystanderRole;

// These shortcuts ask the singletons anew at each call, so no pointer is carried from one test
// into the next.
ViewManager* screens() { return ViewManager::getInstance(); }
MailListController* inbox() { return screens()->getMailListController(); }
MailReadController* reader() { return screens()->getMailReadController(); }
MailWriteController* writer() { return screens()->getMailWriteController(); }
PresentFlowerController* flowers() { return screens()->getPresentFlowerController(); }
LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }
// This is the client's own count, which can differ from what the server would count.
int unreadCount() { return GameData::getInstance()->getInitialBean()->getUnreadEmails(); }

class MailRoadTest : public ClientRoadFixture {
protected:
    void SetUp() override {
        ClientRoadFixture::SetUp();
        engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
        VisibleRect::reset();
        role = enterAsNewGuest(kClientMac, "Mira");
        // Role 0 means the entering failed. A fatal failure in SetUp keeps the test's body from
        // running, so the tests can rely on a valid role.
        ASSERT_NE(role, 0);
        ASSERT_TRUE(useRunResources());
        // Noon of the day the world's mail was written around.
        engine::Clock::getInstance().setNow(localTime(2026, 12, 27, 12, 0));
    }
    // Messages and the main view go first, then an empty scene replaces the test's own, all before
    // the base takes down what they stand on.
    void TearDown() override {
        clearMessages();
        TMView::getInstance()->dismiss();
        runScene(engine::Scene::create());
        ClientRoadFixture::TearDown();
    }

public:
    // Goes straight to the server's state, past the client, both to prepare a case and to check
    // its result. The role has to exist there, and its reference is meant for use inside the
    // callback only.
    void serverRole(int id, const std::function<void(standin::Role&)>& look) {
        server->inspect([&](standin::State& state) { look(*state.role(id)); });
    }
    // Sets the two balances apart from each other, so a test can let the client believe in another
    // amount than the server holds.
    void setGold(long long local, long long atServer) {
        actor()->setGold(local);
        serverRole(role, [=](standin::Role& r) { r.gold = atServer; });
    }
    // A request counts as answered when the loading node has left the scene; the 30 frames after
    // it let dialogs finish coming or going. Where nothing was sent there is no such node and only
    // the frames pass, so it also fits taps that are refused without a request.
    void waitForReplies() {
        // A timeout is recorded as a failure but does not stop the caller, which goes on to its
        // own checks.
        EXPECT_TRUE(waitFor([this] { return !runningScene()->getChildByTag(ce::kLoadingTag); }));
        stepFrames(30);
    }
    // Shows the inbox under a newly made tab bar and returns once its first page is answered.
    MailListView* openInbox() {
        TMView::getInstance()->showView(screens()->createTabbar(kTabbarMail), viewOf(inbox()));
        waitForReplies();
        return viewOf(inbox());
    }
    ce::CETableView* table() { return viewOf(inbox())->getTableView(); }
    // Scrolls the row to the top of the table (as far as the table goes).
    void scrollTo(unsigned row) {
        table()->scrollCellToTop(row, false);
        step();
    }
    // Scrolls the row into view, then taps it.
    void tapRow(unsigned row) {
        // The scroll comes first because the table can answer null for a row that is out of sight,
        // and because the tap needs the place where the cell ends up.
        scrollTo(row);
        engine::TableViewCell* cell = table()->cellAtIndex(row);
        ASSERT_NE(cell, nullptr) << "row " << row;
        tap(worldCentre(cell));
        step();
    }
    // Looks through the loaded lines only, so -1 can also mean that the mail lies on a page not
    // fetched yet.
    int rowOf(int inboxId) {
        engine::Array* lines = inbox()->getEmailInboxLineVOs();
        // The list is null before the first page arrives and after the inbox is left; both count
        // as not found.
        for (unsigned i = 0; lines && i < lines->count(); ++i) {
            if (static_cast<EmailInboxLineVO*>(lines->objectAtIndex(i))->getId() == inboxId) return static_cast<int>(i);
        }
        return -1;
    }
    // Null when the mail is not among the loaded lines.
    EmailInboxLineVO* lineOf(int inboxId) {
        const int row = rowOf(inboxId);
        return row < 0 ? nullptr
                       : static_cast<EmailInboxLineVO*>(inbox()->getEmailInboxLineVOs()->objectAtIndex(row));
    }
    // Opens the mail from the inbox (loading the second page when it lies there).
    MailReadView* openMail(int inboxId) {
        // At most one further page is fetched. That is enough here: seven mails at four a page end
        // on page two, and so do eight.
        if (rowOf(inboxId) < 0 && inbox()->getHasMore()) tapMore();
        const int row = rowOf(inboxId);
        // Not an ASSERT, because the fatal checks of googletest work only in functions that return
        // nothing; the return below does the stopping.
        EXPECT_GE(row, 0) << "mail " << inboxId;
        if (row < 0) return nullptr;
        tapRow(static_cast<unsigned>(row));
        waitForReplies();
        // The view comes back even when the server refused the opening, so a caller that needs the
        // dialog open checks onScreen() as well.
        return viewOf(reader());
    }
    // Sends each open dialog its own close event instead of taking it off the scene, so what the
    // controllers do on leaving takes place, such as dropping the reader's record.
    void closeDialogs() {
        for (DialogView* view : std::initializer_list<DialogView*>{viewOf(reader()), viewOf(writer()),
                                                                  viewOf(screens()->getAwardController()),
                                                                  viewOf(flowers())}) {
            // A dialog without a parent is not open and gets no event.
            if (view->getParent()) view->dispatchEvent(CEEvent::create(CEEvent::EVENT_CLOSE));
        }
        stepFrames(30);
    }
    void tapMore() {
        // The more row stands right behind the last line, so its index is the number of lines:
        // with 4 lines, in rows 0 to 3, it is row 4. It has to be there, so getHasMore() must be
        // true.
        tapRow(inbox()->getEmailInboxLineVOs()->count());
        waitForReplies();
    }
    // Searches the whole running scene, dialogs and messages included. A text left from an earlier
    // step would be found too, which is why tests clear the messages between cases.
    bool showing(const std::string& text) const { return testing_support::findByText(runningScene(), text) != nullptr; }
    // Null when no alert is open, which tests use to check that nothing was asked.
    ce::CEAlertPrompt* alert() const {
        return dynamic_cast<ce::CEAlertPrompt*>(runningScene()->getChildByTag(ce::kAlertTag));
    }
    // A dialog's view outlives its closing, so having a parent is what tells an open one from a
    // closed one.
    bool onScreen(DialogView* view) const { return view->getParent() != nullptr; }
    // Taps the middle of a button or box, with a frame after it.
    void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        tap(worldCentre(node));
        step();
    }

    int role = 0;
};

// A missing row or cell comes back as words instead of a failure, so the caller's comparison
// prints them next to the date it expected. It stands outside the fixture, which is why the
// fixture's helpers are public.
std::string dateShown(MailRoadTest& t, int inboxId) {
    const int row = t.rowOf(inboxId);
    if (row < 0) return "no row";
    t.scrollTo(static_cast<unsigned>(row));
    auto* cell = dynamic_cast<MailListViewCell*>(t.table()->cellAtIndex(static_cast<unsigned>(row)));
    return cell ? cell->getDateTL()->getString() : "no cell";
}

}  // namespace

// ---- the list

TEST_F(MailRoadTest, TheInboxComesInPagesOfFourAndTheMoreRowAppendsTheRest) {
    openInbox();
    EXPECT_EQ(inbox()->getEmailInboxLineVOs()->count(), 4u);
    EXPECT_TRUE(inbox()->getHasMore());
    // Four lines and the more row behind them.
    EXPECT_EQ(table()->numberOfCells(), 5u);
    EXPECT_NE(dynamic_cast<MoreCell*>(table()->cellAtIndex(4)), nullptr);
    EXPECT_EQ(inbox()->getTotalCount(), kInboxMails);
    // The more row scrolled to, tapped: the rows at the top of the view stay there.
    table()->scrollToBottom(false);
    step();
    // Taken before the second page arrives, to tell below whether the first page alone filled the
    // view.
    const float firstHeight = table()->getContentSize().height;
    tap(worldCentre(table()->cellAtIndex(4)));
    waitForReplies();
    EXPECT_EQ(inbox()->getCurrentPage(), 2);
    EXPECT_EQ(inbox()->getEmailInboxLineVOs()->count(), static_cast<unsigned>(kInboxMails));
    EXPECT_FALSE(inbox()->getHasMore());
    // Seven lines and no extra row: the table counts one more cell only while a further page
    // exists.
    EXPECT_EQ(table()->numberOfCells(), static_cast<unsigned>(kInboxMails)) << "no more row after the last page";
    // The first page fitted the view: its first row stays at the top.
    ASSERT_LT(firstHeight, table()->getViewSize().height);
    // The offset at which the content's top meets the view's top, with y growing upwards. Content
    // 238 high in a view 200 high would stand at -38.
    EXPECT_FLOAT_EQ(table()->getContentOffset().y, table()->getViewSize().height - table()->getContentSize().height);
    // Leaving drops the list; coming back asks for page 1 again.
    TMView::getInstance()->dismiss();
    stepFrames(30);
    // The null list is what makes the next opening start from page 1 with four lines instead of
    // seven.
    EXPECT_EQ(inbox()->getEmailInboxLineVOs(), nullptr);
    openInbox();
    EXPECT_EQ(inbox()->getEmailInboxLineVOs()->count(), 4u);
}

TEST_F(MailRoadTest, EachLineShowsItsShortDateAgainstTheCurrentDay) {
    openInbox();
    // The cases below lie on both pages, so the second one is loaded first.
    tapMore();
    // The expected texts hold for the fixture's clock, noon of 27 December 2026. The nearest form
    // wins: an hour for today, a word for yesterday, month and day within the year, and the year
    // in front for older mail.
    const struct {
        const char* what;
        int inboxId;
        std::string shown;
    } cases[] = {
        {"yesterday at 23:59", kPlayerMail, LOC_TEXT("VC_MAILLIST_001")},
        {"today at 09:05: the hour without a leading zero", kAttachmentMail, "9:05"},
        {"two days ago, this year", 516, LOC_FORMAT("VC_MAILLIST_003", 12, 25)},
        {"in March", kSystemMail, LOC_FORMAT("VC_MAILLIST_003", 3, 14)},
        {"this month", 501, LOC_FORMAT("VC_MAILLIST_003", 12, 1)},
        {"last year", 514, LOC_FORMAT("VC_MAILLIST_002", 2025, 6, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(dateShown(*this, c.inboxId), c.shown);
    }
    // If the text had no places for numbers, the formatted and the raw one would be equal and the
    // cases above would prove little.
    EXPECT_NE(LOC_TEXT("VC_MAILLIST_003"), LOC_FORMAT("VC_MAILLIST_003", 3, 14)) << "the run's text is a pattern";
}

TEST_F(MailRoadTest, ShortDatesAtTheDayBoundaries) {
    // Days are counted by the calendar and not in steps of 24 hours. At noon of the 27th, midnight
    // of the 26th is 36 hours back and still yesterday, while one minute earlier is already shown
    // as a date.
    const struct {
        const char* what;
        int64_t sent;
        std::string shown;
    } cases[] = {
        {"today at midnight", localTime(2026, 12, 27, 0, 0), "0:00"},
        {"a minute before", localTime(2026, 12, 26, 23, 59), LOC_TEXT("VC_MAILLIST_001")},
        {"yesterday at midnight", localTime(2026, 12, 26, 0, 0), LOC_TEXT("VC_MAILLIST_001")},
        {"a minute before that", localTime(2026, 12, 25, 23, 59), LOC_FORMAT("VC_MAILLIST_003", 12, 25)},
        {"new year's day", localTime(2026, 1, 1, 8, 0), LOC_FORMAT("VC_MAILLIST_003", 1, 1)},
        {"new year's eve before", localTime(2025, 12, 31, 8, 0), LOC_FORMAT("VC_MAILLIST_002", 2025, 12, 31)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The function takes milliseconds. The added 999 checks that a part of a second changes
        // nothing: 23:59:00.999 still belongs to the 26th.
        EXPECT_EQ(MailListController::shortDate(c.sent * 1000 + 999), c.shown);
    }
}

// ---- opening a mail, the unread count

TEST_F(MailRoadTest, OpeningAnUnreadMailLowersTheCountOnceAndGreysItsLineInPlace) {
    EXPECT_EQ(unreadCount(), kInboxMails) << "the initial call's count";
    openInbox();
    MailReadView* view = openMail(kPlayerMail);
    ASSERT_TRUE(view && onScreen(view)) << testing_support::shownMessage();
    EXPECT_EQ(reader()->getEmailInboxVO()->getId(), kPlayerMail);
    // From 7 to 6, on the client's own count.
    EXPECT_EQ(unreadCount(), kInboxMails - 1);
    // Status 2 marks a read line and 1 an unread one.
    EXPECT_EQ(lineOf(kPlayerMail)->getStatus(), 2);
    // The cell is asked for again after the opening, since the table may have given the row
    // another one than the one tapped.
    auto* cell = dynamic_cast<MailListViewCell*>(table()->cellAtIndex(static_cast<unsigned>(rowOf(kPlayerMail))));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->getIsReaded());
    EXPECT_EQ(cell->getTitleTL()->getColor(), engine::Rgb(155, 155, 155));

    closeDialogs();
    // The line now has status 2, so this second opening has nothing to lower.
    openMail(kPlayerMail);
    EXPECT_EQ(unreadCount(), kInboxMails - 1) << "a read mail opened again";
    closeDialogs();
    // The server has to know the mail as read as well, or it would come back unread with the next
    // loading.
    serverRole(role, [](standin::Role& r) { EXPECT_TRUE(r.readMails.count(kPlayerMail)); });
}

TEST_F(MailRoadTest, AReadMailOpenedFirstLowersNothingAndTheInboxKeepsItsOffsetAfterEachOpening) {
    // Read on another device before: the inbox shows it read (status 2).
    serverRole(role, [](standin::Role& r) { r.readMails.insert(kSystemMail); });
    openInbox();
    // Both pages are needed to make the content higher than the view, which is checked below;
    // without that there would be no offset to keep.
    tapMore();
    ASSERT_EQ(inbox()->getEmailInboxLineVOs()->count(), static_cast<unsigned>(kInboxMails));
    ASSERT_EQ(lineOf(kSystemMail)->getStatus(), 2);
    ASSERT_GT(table()->getContentSize().height, table()->getViewSize().height) << "the table scrolls";
    const struct {
        const char* what;
        int inboxId;
        int unreadAfter;
    } openings[] = {
        {"the read mail", kSystemMail, kInboxMails},
        {"an unread one", kPlayerMail, kInboxMails - 1},
    };
    for (const auto& o : openings) {
        SCOPED_TRACE(o.what);
        // Scrolled partly down, the mail's row in sight, tapped where it stands.
        const unsigned row = static_cast<unsigned>(rowOf(o.inboxId));
        // The offset with the first row at the top of the view; it is negative when the content is
        // higher than the view.
        const float top = table()->getViewSize().height - table()->getContentSize().height;
        // Adds 34 for each row above the mail, less 20 so that a strip stays visible over it, and
        // stops at 0, the lower end of the content. With a top of -38, row 1 gives -38 + 34 - 20 =
        // -24, and row 5 would give 112 and is cut to 0.
        const float offset = std::min(0.0f, top + 34.0f * row - 20.0f);
        table()->setContentOffset(engine::Point(0, offset), false);
        step();
        // Taken without tapRow(), which would scroll the row to the top and spoil the offset under
        // test.
        engine::TableViewCell* cell = table()->cellAtIndex(row);
        ASSERT_NE(cell, nullptr);
        tap(worldCentre(cell));
        waitForReplies();
        ASSERT_TRUE(onScreen(viewOf(reader()))) << testing_support::shownMessage();
        EXPECT_EQ(reader()->getEmailInboxVO()->getId(), o.inboxId);
        EXPECT_EQ(unreadCount(), o.unreadAfter);
        EXPECT_EQ(lineOf(o.inboxId)->getStatus(), 2);
        // A reload of the whole table could move the rows; the offset has to be the one set before
        // the tap.
        EXPECT_FLOAT_EQ(table()->getContentOffset().y, offset) << "the rows stay where they were";
        auto* opened = dynamic_cast<MailListViewCell*>(table()->cellAtIndex(row));
        ASSERT_NE(opened, nullptr) << "its row still in sight";
        EXPECT_TRUE(opened->getIsReaded()) << "grey in place";
        closeDialogs();
    }
}

TEST_F(MailRoadTest, TheUnreadCountDropsAlsoWhenOpeningFailsButNeverBelowNone) {
    openInbox();
    // The mail went from the inbox at the server meanwhile: the opening is refused.
    serverRole(role, [](standin::Role& r) { r.deletedMails.insert(kSystemMail); });
    openMail(kSystemMail);
    // The count went down with the touch, although the server then refused the mail.
    EXPECT_EQ(unreadCount(), kInboxMails - 1);
    EXPECT_FALSE(onScreen(viewOf(reader())));
    // The refusal is shown with its code, 8002.
    EXPECT_NE(testing_support::shownMessage().find("8002"), std::string::npos) << testing_support::shownMessage();
    EXPECT_EQ(lineOf(kSystemMail)->getStatus(), 1) << "still unread";
    clearMessages();
    // Tapped again, the same mail lowers nothing more.
    openMail(kSystemMail);
    // The line still has status 1, so the status alone cannot be what keeps the count from falling
    // a second time.
    EXPECT_EQ(unreadCount(), kInboxMails - 1);
    clearMessages();

    // Sets the client's count to none while an unread mail is still in the list. Opening that mail
    // has to leave 0 and not -1.
    GameData::getInstance()->getInitialBean()->setUnreadEmails(0);
    openMail(kPlayerMail);
    EXPECT_EQ(unreadCount(), 0);
    EXPECT_TRUE(onScreen(viewOf(reader())));
    closeDialogs();
}

// ---- the reader

TEST_F(MailRoadTest, TheReaderShowsTheButtonsOfItsMail) {
    // Done before the inbox is opened, so the client learns from the server's reply that the herbs
    // are gone.
    serverRole(role, [](standin::Role& r) { r.pickedMails.insert(kHerbMail); });
    openInbox();
    // The reply button belongs to a player's mail and the take button to attachments. Attachments
    // already taken keep the button visible but disabled.
    const struct {
        const char* what;
        int inboxId;
        bool reply;
        bool take;
        bool takeEnabled;
    } cases[] = {
        {"a player's mail", kPlayerMail, true, false, false},
        {"a system mail with attachments", kAttachmentMail, false, true, true},
        {"a system mail without", kSystemMail, false, false, false},
        {"attachments taken before", kHerbMail, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MailReadView* view = openMail(c.inboxId);
        ASSERT_TRUE(view && onScreen(view)) << testing_support::shownMessage();
        // Read while the dialog is open, because closing it drops the record this belongs to.
        EmailVO* email = reader()->getEmailInboxVO()->getEmail();
        EXPECT_EQ(view->getTitleIL()->getLabel()->getString(), email->getTitle());
        EXPECT_EQ(view->getSenderIL()->getLabel()->getString(), email->getSenderName());
        EXPECT_EQ(view->getTextScrollView()->getText(), email->getContent());
        EXPECT_EQ(view->getReplyBtn()->isVisible(), c.reply);
        EXPECT_EQ(view->getExtractAttachmentBtn()->isVisible(), c.take);
        // The enabled state is compared only where the button shows.
        if (c.take) {
            EXPECT_EQ(view->getExtractAttachmentBtn()->isEnabled(), c.takeEnabled);
        }
        closeDialogs();
        EXPECT_EQ(reader()->getEmailInboxVO(), nullptr) << "the record goes with the dialog";
        EXPECT_EQ(view->getTitleIL()->getLabel()->getString(), "");
    }
}

TEST_F(MailRoadTest, DeletingAMailWithoutAttachmentsLeftDeletesAtOnceAndReloadsTheInbox) {
    openInbox();
    MailReadView* view = openMail(kPlayerMail);
    ASSERT_NE(view, nullptr);
    tap(worldCentre(view->getDeleteBtn()));
    // Checked right after the touch, before waiting: a question would have come up instead of the
    // request.
    EXPECT_EQ(alert(), nullptr) << "nothing asked";
    waitForReplies();
    EXPECT_FALSE(onScreen(view));
    EXPECT_TRUE(showing(LOC_TEXT("VC_MAILREAD_003")));
    serverRole(role, [](standin::Role& r) { EXPECT_TRUE(r.deletedMails.count(kPlayerMail)); });
    // The inbox was loaded again from page 1, so the mail is missing from the lines and the total
    // has gone from 7 to 6.
    EXPECT_EQ(rowOf(kPlayerMail), -1);
    EXPECT_EQ(inbox()->getTotalCount(), kInboxMails - 1);
    EXPECT_EQ(inbox()->getCurrentPage(), 1);
}

TEST_F(MailRoadTest, DeletingAMailWithAttachmentsAsksFirstAndTheFirstButtonKeepsIt) {
    openInbox();
    MailReadView* view = openMail(kAttachmentMail);
    ASSERT_NE(view, nullptr);
    tap(worldCentre(view->getDeleteBtn()));
    step();
    ASSERT_NE(alert(), nullptr);
    EXPECT_TRUE(showing(LOC_TEXT("VC_MAILREAD_001")));
    // Button 0 keeps the mail and button 1, tapped further down, deletes it.
    tapAlertButton(0);
    EXPECT_EQ(alert(), nullptr);
    // Some frames pass first, so a dialog that was on its way out would be gone by the check.
    stepFrames(10);
    EXPECT_TRUE(onScreen(view));
    serverRole(role, [](standin::Role& r) { EXPECT_FALSE(r.deletedMails.count(kAttachmentMail)); });

    // Keeping the mail changed nothing, so the same button has to ask again.
    tap(worldCentre(view->getDeleteBtn()));
    step();
    ASSERT_NE(alert(), nullptr);
    tapAlertButton(1);
    waitForReplies();
    serverRole(role, [](standin::Role& r) { EXPECT_TRUE(r.deletedMails.count(kAttachmentMail)); });
    EXPECT_FALSE(onScreen(view));
}

TEST_F(MailRoadTest, TakingAttachmentsGivesThemShowsTheAwardAndDisablesTheButton) {
    // Both balances start equal, so the mail's 20 gold has to bring the client and the server to
    // the same 120.
    setGold(100, 100);
    openInbox();
    MailReadView* view = openMail(kAttachmentMail);
    ASSERT_NE(view, nullptr);
    tap(worldCentre(view->getExtractAttachmentBtn()));
    waitForReplies();
    EXPECT_TRUE(showing(LOC_TEXT("VC_MAILREAD_004"))) << testing_support::shownMessage();
    EXPECT_EQ(actor()->getGold(), 120);
    // The button is switched off in the open dialog, without the mail being opened again.
    EXPECT_FALSE(view->getExtractAttachmentBtn()->isEnabled());
    AwardView* award = viewOf(screens()->getAwardController());
    EXPECT_TRUE(onScreen(award));
    EXPECT_EQ(award->getAwardTL()->getString(), LOC_TEXT("VC_MAILREAD_005"));
    serverRole(role, [](standin::Role& r) {
        EXPECT_EQ(r.gold, 120);
        EXPECT_TRUE(r.pickedMails.count(kAttachmentMail));
    });
    // Taken, the mail deletes without asking.
    closeDialogs();
    // Opened anew, the dialog has to show the attachments as taken too, this time from what the
    // client reads back.
    view = openMail(kAttachmentMail);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->getExtractAttachmentBtn()->isEnabled());
    tap(worldCentre(view->getDeleteBtn()));
    EXPECT_EQ(alert(), nullptr);
    waitForReplies();
    serverRole(role, [](standin::Role& r) { EXPECT_TRUE(r.deletedMails.count(kAttachmentMail)); });
}

TEST_F(MailRoadTest, RefusedTakingsLeaveTheButtonEnabled) {
    openInbox();
    // Each case has a change to make at the server and the message that the refusal then brings.
    const struct {
        const char* what;
        std::function<void(standin::Role&)> atServer;
        std::string message;
    } cases[] = {
        {"a full bag",
         [](standin::Role& r) {
             // Fills the bag without adding anything: the size of a pack of type 1 becomes the
             // number of entries it holds. Three pieces of equipment and two properties make it 5,
             // which leaves no free place for the herbs.
             for (const std::string& key : r.packs.getMemberNames()) {
                 Json::Value& pack = r.packs[key];
                 if (pack["type"].asInt() == 1) {
                     pack["pack"]["size"] = static_cast<int>(pack["equipments"].size() + pack["properties"].size());
                 }
             }
         },
         LOC_TEXT("S_NOSPACE_PACK")},
        {"taken on another device", [](standin::Role& r) { r.pickedMails.insert(kHerbMail); },
         LOC_TEXT("VC_MAILREAD_006")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same mail serves both cases, because the first refusal leaves its attachments where
        // they are. The order matters: the second case marks them as taken at the server.
        MailReadView* view = openMail(kHerbMail);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->getExtractAttachmentBtn()->isEnabled());
        // Made after the mail was opened, so the client still believes the taking is possible and
        // sends the request.
        serverRole(role, c.atServer);
        tap(worldCentre(view->getExtractAttachmentBtn()));
        waitForReplies();
        EXPECT_TRUE(showing(c.message)) << testing_support::shownMessage();
        EXPECT_TRUE(view->getExtractAttachmentBtn()->isEnabled());
        EXPECT_FALSE(onScreen(viewOf(screens()->getAwardController())));
        // Clears the first refusal's text, so it cannot be taken for the second one's.
        clearMessages();
        closeDialogs();
    }
}

// A server may answer a success without what the screen goes on with: each such
// reply is the operation's failure, without the success's status, and leaves
// everything as it was.
TEST_F(MailRoadTest, SuccessesWithoutTheirRecordAreFailuresThatChangeNothing) {
    // A reply with status 0 and nothing else. It is handed straight to the methods that receive
    // the results, so no request is sent for it.
    const auto bare = [] { return GameServiceVO::createWithJsonValue(game_test::parsed(R"({"status":0})")); };
    // The failure text alone, with no status before it.
    const auto failed = [this] { return showing(LOC_TEXT("U_GAME_OPERATE_FAIL")); };
    openInbox();
    const unsigned lines = inbox()->getEmailInboxLineVOs()->count();
    inbox()->getMailListResult(bare());
    EXPECT_TRUE(failed()) << testing_support::shownMessage();
    // The old page must not be dropped before the new one is known to be there.
    EXPECT_EQ(inbox()->getEmailInboxLineVOs()->count(), lines) << "the page shown stays";
    clearMessages();

    inbox()->readEmailResult(kAttachmentMail, bare());
    EXPECT_TRUE(failed()) << testing_support::shownMessage();
    EXPECT_FALSE(onScreen(viewOf(reader())));
    clearMessages();

    // A real opening this time, as the reader needs its record for the call below.
    MailReadView* view = openMail(kAttachmentMail);
    ASSERT_NE(view, nullptr);
    const long long gold = actor()->getGold();
    // Passes the reader's own record, as a reply to its request would, so the only thing missing
    // is the content of the answer.
    reader()->extractResult(reader()->getEmailInboxVO(), bare());
    EXPECT_TRUE(failed()) << testing_support::shownMessage();
    EXPECT_FALSE(showing(LOC_TEXT("VC_MAILREAD_004")));
    EXPECT_TRUE(view->getExtractAttachmentBtn()->isEnabled()) << "the attachments can be taken again";
    EXPECT_FALSE(onScreen(viewOf(screens()->getAwardController()))) << "no empty award dialog";
    // The client's gold may change only by what the reply names, and this one names nothing.
    EXPECT_EQ(actor()->getGold(), gold);
}

TEST_F(MailRoadTest, AnAnswerGoesToTheSenderWithThePrefixedTitle) {
    openInbox();
    MailReadView* view = openMail(kPlayerMail);
    ASSERT_NE(view, nullptr);
    tap(worldCentre(view->getReplyBtn()));
    stepFrames(30);
    // The reader closes as the writer opens, so the two dialogs are not on the screen together.
    EXPECT_FALSE(onScreen(view));
    MailWriteView* compose = viewOf(writer());
    ASSERT_TRUE(onScreen(compose));
    EXPECT_EQ(compose->getTitleEditBox()->getText(), LOC_TEXT("VC_MAILREAD_002") + "See you at the gate");
    EXPECT_EQ(compose->getReceiverEditBox()->getText(), "Dorian");
    // The title and the receiver are filled in already, so the text is all the player has to add.
    compose->getMailDetailEditBox()->setText("On my way.");
    tap(worldCentre(compose->getSendBtn()));
    waitForReplies();
    EXPECT_FALSE(onScreen(compose));
    serverRole(kDorian, [](standin::Role& r) {
        // A fatal check inside a lambda leaves only the lambda. Here that is enough, as it guards
        // the index 0 used below.
        ASSERT_EQ(r.receivedMails.size(), 1u);
        EXPECT_EQ(r.receivedMails[0].email["title"].asString(), LOC_TEXT("VC_MAILREAD_002") + "See you at the gate");
        EXPECT_EQ(r.receivedMails[0].email["senderName"].asString(), "Mira");
    });
}

// ---- the writer

TEST_F(MailRoadTest, TheWriterChecksTitleReceiverAndTextInThatOrder) {
    openInbox();
    tap(worldCentre(viewOf(inbox())->getWriteMailBtn()));
    stepFrames(30);
    MailWriteView* compose = viewOf(writer());
    ASSERT_TRUE(onScreen(compose));
    // Every row but the last is refused. Where several fields are wrong, the message tells which
    // check runs first: with title and receiver both empty, it is the one about the title.
    const struct {
        const char* what;
        const char* title;
        const char* receiver;
        const char* text;
        std::string message;
        // A running total over the cases, so it stays at 0 until the last one sends.
        int dorianMails;  // what Dorian then holds
    } cases[] = {
        {"both empty: the title first", "", "", "Hello", LOC_TEXT("VC_MAILWRITE_001"), 0},
        {"a receiver of only spaces", "Hi", "   \t", "Hello", LOC_TEXT("VC_MAILWRITE_002"), 0},
        {"no text", "Hi", "Dorian", "", LOC_TEXT("VC_MAILWRITE_003"), 0},
        {"nobody of that name", "Hi", "Dorianna", "Hello", LOC_TEXT("VC_MAILWRITE_005"), 0},
        {"spaces around the name", "Hi", "  Dorian ", "Hello", LOC_TEXT("VC_MAILWRITE_004"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The message of the case before would otherwise still be found by showing().
        clearMessages();
        // The writer stays open after a refusal and closes after a sending. As the table stands
        // only its last case sends, so this serves a case added behind it.
        if (!onScreen(compose)) {
            tap(worldCentre(viewOf(inbox())->getWriteMailBtn()));
            stepFrames(30);
        }
        compose->getTitleEditBox()->setText(c.title);
        compose->getReceiverEditBox()->setText(c.receiver);
        compose->getMailDetailEditBox()->setText(c.text);
        tap(worldCentre(compose->getSendBtn()));
        waitForReplies();
        EXPECT_TRUE(showing(c.message)) << testing_support::shownMessage();
        // The success text is the mark of a sent mail; the other messages are refusals that have
        // to leave the dialog open with its texts.
        const bool sent = c.message == LOC_TEXT("VC_MAILWRITE_004");
        EXPECT_EQ(onScreen(compose), !sent);
        if (!sent) {
            EXPECT_EQ(compose->getTitleEditBox()->getText(), c.title) << "the texts stay";
        }
        serverRole(kDorian, [&](standin::Role& r) {
            ASSERT_EQ(r.receivedMails.size(), static_cast<size_t>(c.dorianMails));
            if (c.dorianMails) {
                // The spaces are gone by the time the mail is delivered: "  Dorian " has become
                // "Dorian".
                EXPECT_EQ(r.receivedMails[0].email["receivers"][0]["indentity"].asString(), "Dorian");
            }
        });
    }
    EXPECT_EQ(compose->getTitleEditBox()->getText(), "") << "cleared on leaving";
}

TEST_F(MailRoadTest, TheGameMastersMailKeepsItsReceiverUntilTheDialogLeaves) {
    openInbox();
    // This way of opening fills in the title and the receiver and locks the receiver's box.
    tap(worldCentre(viewOf(inbox())->getContactGMBtn()));
    stepFrames(30);
    MailWriteView* compose = viewOf(writer());
    ASSERT_TRUE(onScreen(compose));
    EXPECT_EQ(compose->getTitleEditBox()->getText(), LOC_TEXT("VC_MAILLIST_004"));
    EXPECT_EQ(compose->getReceiverEditBox()->getText(), "GM");
    EXPECT_FALSE(compose->getReceiverEditBox()->isEnabled());
    compose->getMailDetailEditBox()->setText("My horse is stuck in a wall.");
    tap(worldCentre(compose->getSendBtn()));
    waitForReplies();
    EXPECT_FALSE(onScreen(compose));
    server->inspect([](standin::State& state) {
        // Such a mail is held in a list of its own at the server and not in a role's mails.
        ASSERT_EQ(state.gameMasterMails().size(), 1u);
        EXPECT_EQ(state.gameMasterMails()[0]["senderName"].asString(), "Mira");
    });
    // The next opening has the receiver enabled and empty; empty, it is refused.
    tap(worldCentre(viewOf(inbox())->getWriteMailBtn()));
    stepFrames(30);
    ASSERT_TRUE(onScreen(compose));
    // The lock and the name must not last beyond the dialog they were set for, or the next mail
    // would go to the game master as well.
    EXPECT_TRUE(compose->getReceiverEditBox()->isEnabled());
    EXPECT_EQ(compose->getReceiverEditBox()->getText(), "");
    compose->getTitleEditBox()->setText("Again");
    compose->getMailDetailEditBox()->setText("Still stuck.");
    tap(worldCentre(compose->getSendBtn()));
    // One frame is enough, since the empty receiver is refused before anything is sent.
    step();
    EXPECT_TRUE(showing(LOC_TEXT("VC_MAILWRITE_002")));
    closeDialogs();
}

TEST_F(MailRoadTest, AMailToOneselfArrivesFirstInTheInboxAsAPlayersMail) {
    // Opens the writer from outside the inbox, with the receiver already given.
    GameUtil::showWriteMailView("Mira");
    stepFrames(30);
    MailWriteView* compose = viewOf(writer());
    ASSERT_TRUE(onScreen(compose));
    compose->getTitleEditBox()->setText("Note to self");
    compose->getMailDetailEditBox()->setText("Buy potions.");
    tap(worldCentre(compose->getSendBtn()));
    waitForReplies();
    // Opened only after the sending, so the page fetched already contains the new mail.
    openInbox();
    EXPECT_EQ(inbox()->getTotalCount(), kInboxMails + 1);
    // Index 0 is the top line, where the newest mail is expected.
    auto* first = static_cast<EmailInboxLineVO*>(inbox()->getEmailInboxLineVOs()->objectAtIndex(0));
    EXPECT_EQ(first->getEmail()->getTitle(), "Note to self");
    EXPECT_EQ(first->getStatus(), 1);
    MailReadView* view = openMail(first->getId());
    ASSERT_NE(view, nullptr);
    // The reply button is what marks it as a player's mail and not one of the system's.
    EXPECT_TRUE(view->getReplyBtn()->isVisible());
    closeDialogs();
}

// ---- flowers

TEST_F(MailRoadTest, TheOfferBoxesBehaveAsRadioButtons) {
    // The dialog takes its receiver from the controller, so the target is set before it is shown.
    flowers()->setTargetId(kDorian);
    showDialog(viewOf(flowers()), true);
    stepFrames(30);
    PresentFlowerView* view = viewOf(flowers());
    // Writes the three boxes as one word: a box's number where it is selected and a dash where it
    // is not. The number is the length so far plus one, so with only the second box selected the
    // word grows from "-" to "-2" to "-2-".
    auto selected = [view] {
        std::string marks;
        for (ce::CECheckBox* box : {view->getOption1(), view->getOption2(), view->getOption3()}) {
            marks += box->isSelected() ? std::to_string(marks.size() + 1) : "-";
        }
        return marks;
    };
    EXPECT_EQ(selected(), "---");
    // Option 2 is tapped twice on purpose: a plain check box would go off at the second tap, while
    // a radio button stays on.
    const struct {
        ce::CECheckBox* box;
        const char* after;
    } taps[] = {{view->getOption2(), "-2-"}, {view->getOption2(), "-2-"}, {view->getOption3(), "--3"},
                {view->getOption1(), "1--"}};
    for (const auto& t : taps) {
        tap(worldCentre(t.box));
        step();
        EXPECT_EQ(selected(), t.after);
    }
    // Cancelled with option 1 still selected, so the next opening has a choice to forget.
    tap(worldCentre(view->getCancelButton()));
    stepFrames(30);
    EXPECT_FALSE(onScreen(view));
    showDialog(view, true);
    stepFrames(30);
    EXPECT_EQ(selected(), "---") << "each opening starts without a choice";
    closeDialogs();
}

TEST_F(MailRoadTest, FlowersTakeTheOffersGoldOnlyOnSuccess) {
    // A second player who hears the server's bulletins. It has to be listening before the first
    // flowers are given, or their bulletin would be missed.
    standin_testing::ScriptedPlayer watcher(*server);
    ASSERT_TRUE(watcher.enterGame(standin_testing::kWorldGuestMac, standin_testing::kWorldGuestRole));
    ASSERT_TRUE(watcher.listen("bulletin"));
    const struct {
        const char* what;
        int target;
        // A pointer to the view's getter, because the table is written before the view is at hand;
        // null leaves the boxes untouched.
        ce::CECheckBox* (PresentFlowerView::*box)() const;  // none: no choice
        // Set anew in each case, so no case depends on what the one before has spent. The third
        // offer costs 50, which takes 60 down to 10 and is refused at 49.
        long long gold;          // the player's, locally and at the server
        long long serverGold;
        std::string message;
        // Never below zero: the second offer costs 8, and a local 3 ends at 0 and not at -5.
        long long goldAfter;     // locally
        const char* sfx;         // the bulletin heard, "" for none
    } cases[] = {
        {"no choice", kDorian, nullptr, 60, 60, LOC_TEXT("VC_PRESENTFLOWER_001"), 60, ""},
        {"the third offer", kDorian, &PresentFlowerView::getOption3, 60, 60, LOC_TEXT("VC_PRESENTFLOWER_002"), 10,
         "FLOWER3"},
        {"too little gold", kDorian, &PresentFlowerView::getOption3, 49, 49, LOC_TEXT("VC_PRESENTFLOWER_003"), 49,
         ""},
        {"flowers to oneself", 0, &PresentFlowerView::getOption1, 60, 60, LOC_TEXT("VC_PRESENTFLOWER_004"), 60, ""},
        {"a local balance short of the cost", kDorian, &PresentFlowerView::getOption2, 3, 60,
         LOC_TEXT("VC_PRESENTFLOWER_002"), 0, "FLOWER2"},
    };
    PresentFlowerView* view = viewOf(flowers());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearMessages();
        setGold(c.gold, c.serverGold);
        // A target of 0 in the table stands for the player, whose role id is known only once the
        // guest has entered. The target is set in each case, as a success clears it.
        flowers()->setTargetId(c.target ? c.target : role);
        // The dialog closes after a success and stays after a refusal, so it is shown again only
        // where needed.
        if (!onScreen(view)) {
            showDialog(view, true);
            stepFrames(30);
        }
        // After a refusal the earlier choice is still there; the tap moves it to the box of this
        // case.
        if (c.box) tap(worldCentre((view->*c.box)()));
        step();
        tap(worldCentre(view->getPresentButton()));
        waitForReplies();
        EXPECT_TRUE(showing(c.message)) << testing_support::shownMessage();
        EXPECT_EQ(actor()->getGold(), c.goldAfter);
        // A bulletin is expected exactly where the flowers were given, so the sfx column also
        // tells success from refusal.
        const bool given = c.sfx[0] != '\0';
        EXPECT_EQ(onScreen(view), !given);
        if (given) {
            EXPECT_EQ(flowers()->getTargetId(), 0);
            // Passes over bulletins that carry no sfx until the wanted one comes or the limit of 5
            // is reached.
            const Json::Value heard = watcher.pollFor(
                [](const Json::Value& m) { return m["body"].isMember("sfx"); }, 5);
            EXPECT_EQ(heard["body"]["sfx"].asString(), c.sfx) << heard.toStyledString();
        } else if (c.box) {
            EXPECT_TRUE(((view->*c.box)())->isSelected()) << "the choice stays after a refusal";
        }
    }
    // What the last case leaves at the server: 60 less the 8 of the second offer. The server takes
    // the full cost although the client's own balance was short.
    serverRole(role, [](standin::Role& r) { EXPECT_EQ(r.gold, 52); });
    closeDialogs();
}

// ---- transport faults

TEST_F(MailRoadTest, ATransportFaultOfEachRequestShowsTheNetworkErrorAndLeavesWhatItWouldChange) {
    // Set once for all entries, because a failed request must not change the gold. The entries
    // that compare it expect 60 again.
    setGold(60, 60);
    // Each entry gives a label, the request to disturb, the steps leading up to it, the step that
    // sends it, and the checks after the fault. The last argument brings the screens back to the
    // start, so the next round does not meet an open dialog.
    expectEachTransportFault({
        {"the inbox's first page", "myEmailList", [this] {},
         [this] {
             TMView::getInstance()->showView(screens()->createTabbar(kTabbarMail), viewOf(inbox()));
         },
         [this] {
             EXPECT_EQ(inbox()->getEmailInboxLineVOs(), nullptr);
             EXPECT_EQ(table()->numberOfCells(), 0u);
         }},
        {"the inbox's next page", "myEmailList", [this] { openInbox(); },
         [this] { tapRow(inbox()->getEmailInboxLineVOs()->count()); },
         [this] {
             // The page number stays at 1 with the more row in place, so the same page can be
             // asked for again.
             EXPECT_EQ(inbox()->getEmailInboxLineVOs()->count(), 4u);
             EXPECT_EQ(inbox()->getCurrentPage(), 1);
             EXPECT_TRUE(inbox()->getHasMore());
             EXPECT_EQ(table()->numberOfCells(), 5u);
         }},
        {"opening a mail", "readEmail", [this] { openInbox(); },
         [this] { tapRow(static_cast<unsigned>(rowOf(kPlayerMail))); },
         [this] {
             EXPECT_FALSE(onScreen(viewOf(reader())));
             // The line turns grey with a successful reply, not with the touch.
             EXPECT_EQ(lineOf(kPlayerMail)->getStatus(), 1) << "still unread";
             // The count was lowered when the mail was touched, before any reply.
             EXPECT_EQ(unreadCount(), kInboxMails - 1);
         }},
        {"deleting a mail", "deleteEmailInboxes", [this] { openInbox(); openMail(kPlayerMail); },
         [this] { tapNode(viewOf(reader())->getDeleteBtn()); },
         [this] {
             // The dialog and its mail stay, so the player can try again.
             EXPECT_TRUE(onScreen(viewOf(reader()))) << "the reader stays";
             EXPECT_NE(rowOf(kPlayerMail), -1);
             serverRole(role, [](standin::Role& r) { EXPECT_FALSE(r.deletedMails.count(kPlayerMail)); });
         }},
        {"taking attachments", "pickAttachments", [this] { openInbox(); openMail(kAttachmentMail); },
         [this] { tapNode(viewOf(reader())->getExtractAttachmentBtn()); },
         [this] {
             // Neither the button nor the gold may run ahead of the server's answer.
             EXPECT_TRUE(viewOf(reader())->getExtractAttachmentBtn()->isEnabled());
             EXPECT_FALSE(onScreen(viewOf(screens()->getAwardController())));
             EXPECT_EQ(actor()->getGold(), 60);
         }},
        {"sending a mail", "sendEmail",
         [this] {
             // The whole mail is written in the preparation, so the tap on the send button is the
             // only thing left for the step under test.
             openInbox();
             tapNode(viewOf(inbox())->getWriteMailBtn());
             stepFrames(30);
             viewOf(writer())->getTitleEditBox()->setText("Hi");
             viewOf(writer())->getReceiverEditBox()->setText("Dorian");
             viewOf(writer())->getMailDetailEditBox()->setText("Hello");
         },
         [this] { tapNode(viewOf(writer())->getSendBtn()); },
         [this] {
             EXPECT_TRUE(onScreen(viewOf(writer()))) << "the writer stays open";
             // The typed text has to survive, or the player would have to write the mail again.
             EXPECT_EQ(viewOf(writer())->getMailDetailEditBox()->getText(), "Hello");
             serverRole(kDorian, [](standin::Role& r) { EXPECT_TRUE(r.receivedMails.empty()); });
         }},
        {"presenting flowers", "presentFlowers",
         [this] {
             flowers()->setTargetId(kDorian);
             showDialog(viewOf(flowers()), true);
             stepFrames(30);
             // The choice is made beforehand, because without one the dialog refuses before
             // sending anything.
             tapNode(viewOf(flowers())->getOption2());
         },
         [this] { tapNode(viewOf(flowers())->getPresentButton()); },
         [this] {
             EXPECT_TRUE(onScreen(viewOf(flowers())));
             EXPECT_TRUE(viewOf(flowers())->getOption2()->isSelected());
             EXPECT_EQ(actor()->getGold(), 60);
             // The target is cleared only by a success; here it has to stay for a second try.
             EXPECT_EQ(flowers()->getTargetId(), kDorian);
         }},
    }, [this] {
        // Dialogs go first, as they close through their own events, and the inbox under them after
        // that.
        closeDialogs();
        TMView::getInstance()->dismiss();
        stepFrames(30);
    });
}

// ---- pictures

// Each screen drawn (with ZELK_SCREENSHOT_DIR set, also written there): what the
// frame shows of its own texts and marks.
TEST_F(MailRoadTest, TheMailScreensAndTheFlowerDialogDraw) {
    // The checks below read pixels, so the renderer has to draw during this test.
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    // Positions of nodes are in design units and the pictures in pixels; this factor leads from
    // one to the other.
    const float scale = engine::GlView::getInstance()->getScaleX();
    const engine::Rgba white(255, 255, 255, 255);
    // Counts the pixels inside a node's box whose colour is within 10 of the wanted one, so slight
    // differences from drawing do not matter.
    auto pixels = [&](const testing_support::PngPixels& frame, const engine::Node* node, engine::Rgba colour) {
        return picture_test::pixelsLike(frame, picture_test::worldBox(node), colour, 10, scale);
    };

    // The inbox: the mail opened greys its title, an unread one stays white.
    openInbox();
    openMail(kPlayerMail);
    closeDialogs();
    const testing_support::PngPixels inboxShot = drawnFrame("mail-inbox.png");
    const struct {
        int inboxId;
        bool read;
    } rows[] = {{kPlayerMail, true}, {kAttachmentMail, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.inboxId);
        auto* cell = dynamic_cast<MailListViewCell*>(table()->cellAtIndex(static_cast<unsigned>(rowOf(r.inboxId))));
        ASSERT_NE(cell, nullptr);
        const int grey = pixels(inboxShot, cell->getTitleTL(), engine::Rgba(155, 155, 155, 255));
        const int bright = pixels(inboxShot, cell->getTitleTL(), white);
        // Compares the two counts instead of asking for no grey at all, since the soft edges of
        // white letters can come out grey as well.
        EXPECT_EQ(grey > bright, r.read) << grey << " grey, " << bright << " white";
        // Works in both directions: a read title has no white pixel, and an unread one has at
        // least one.
        EXPECT_EQ(bright == 0, r.read) << "no white letter on a read line";
    }

    // The reader: its heading in pale cyan, the mail's text in white.
    MailReadView* read = openMail(kAttachmentMail);
    ASSERT_NE(read, nullptr);
    const testing_support::PngPixels readShot = drawnFrame("mail-read.png");
    engine::Node* heading = testing_support::findByText(read, LOC_TEXT("V_MAILREAD_001"));
    ASSERT_NE(heading, nullptr);
    // A small minimum is enough to show that letters were drawn, without tying the test to the
    // exact shapes of a font.
    EXPECT_GT(pixels(readShot, heading, engine::Rgba(200, 250, 250, 255)), 10);
    EXPECT_GT(pixels(readShot, read->getTextScrollView(), white), 10);
    closeDialogs();

    // The writer to the game master: the typed text drawn in its box.
    tap(worldCentre(viewOf(inbox())->getContactGMBtn()));
    viewOf(writer())->getMailDetailEditBox()->setText("My horse is stuck in the wall by the east gate.");
    const testing_support::PngPixels writeShot = drawnFrame("mail-write.png");
    EXPECT_GT(pixels(writeShot, viewOf(writer())->getMailDetailEditBox(), white), 10);
    closeDialogs();
    // The inbox is taken away, so the picture that follows shows the flower dialog without it.
    TMView::getInstance()->dismiss();
    stepFrames(30);

    // The flower dialog: its description in white under the heading, inside the
    // frame and above the first offer.
    flowers()->setTargetId(kDorian);
    showDialog(viewOf(flowers()), true);
    stepFrames(30);
    PresentFlowerView* dialog = viewOf(flowers());
    // Selects an offer before the picture is taken, so the drawing contains a marked box.
    tap(worldCentre(dialog->getOption2()));
    const testing_support::PngPixels flowerShot = drawnFrame("present-flowers.png");
    engine::Node* description = testing_support::findByText(dialog, LOC_TEXT("V_PRESENTFLOWER_002"));
    ASSERT_NE(description, nullptr);
    // The text's box in world coordinates; the middle of its upper edge is then turned into the
    // dialog's own coordinates, so the check does not depend on where the dialog stands on the
    // screen.
    const engine::Rect box = picture_test::worldBox(description);
    const engine::Point top = dialog->convertToNodeSpace(engine::Point(box.getMidX(), box.getMaxY()));
    EXPECT_NEAR(top.x, 180, 1);
    EXPECT_NEAR(top.y, 160, 1);
    EXPECT_LE(box.size.width, 320);
    // With y growing upwards, the lower edge of the text has to lie above the upper edge of the
    // first offer's box, or the two would overlap.
    EXPECT_GT(box.getMinY(), picture_test::worldBox(dialog->getOption1()).getMaxY());
    EXPECT_GT(pixels(flowerShot, description, white), 20);
    closeDialogs();
}
