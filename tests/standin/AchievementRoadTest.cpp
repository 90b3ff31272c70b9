// The achievements screen against the stand-in world: the tree of the player and
// of another player, the header counted over the whole tree, the accordion and
// the rows of the sub-category touched, the category an achievement toast names,
// and the replies the screen cannot show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Models/JsonValue.h"
#include "Models/model/AchievementVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEScrollView/CETabScrollView.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "game/JsonText.h"
#include "game/controller/AchievementController.h"
#include "ces/CEButton/CEToggleBtn.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/AchievementTitleCell.h"
#include "game/view/AchievementViewCell.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/RTLabel.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "platform/VisibleRect.h"
#include "scenes/map/MultiLayerScene.h"
#include "services/GameService.h"
#include "standin/StandinTesting.h"
#include "support/FrameSteps.h"
#include "support/Frames.h"
#include "support/PngFiles.h"
#include "support/ScreenMessages.h"

using standin_testing::ClientRoadFixture;
using testing_support::worldCentre;

namespace {

// SetUp hands this address to the guest entry before each test, so every test of the fixture
// starts from a role entered under it.
const char* const kClientMac = "02:00:00:00:00:51";

// The helpers below look their object up at each call and keep nothing, so a test that closes and
// reopens the screen never works on a pointer from before.
ViewManager* screens() { return ViewManager::getInstance(); }
AchievementController* screen() { return screens()->getAchievementController(); }
// Tests open the screen through actorAchievementController(id) but read it through
// getAchievementController(), so these helpers hold only while both lead to the same controller
// and view.
AchievementView* view() { return viewOf(screen()); }
ce::CETabScrollView* accordion() { return view()->getTabScrollView(); }
LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }

// A test calls open() to show the screen and wait for its reply, then compares header(),
// sections() and rows(), which turn what the screen holds into plain strings. The cells come from
// the controller as the tables' data source, so rows scrolled out of sight are compared as well.
class AchievementRoadTest : public ClientRoadFixture {
protected:
    void SetUp() override {
        ClientRoadFixture::SetUp();
        role = enterTheTownAsNewGuest(kClientMac, "Tamsin", [] {
            for (const char* frame : {"item_bg_005_normal.png", "item_bg_005_hl.png"}) {
                testing_support::addFrame(frame, 100, 32);
            }
            for (const char* frame : {"tile_fg_001.png", "tile_fg_005.png"}) testing_support::addFrame(frame, 36, 36);
        });
        // A role of 0 means that the entry failed; the assertion ends SetUp there, and the test
        // body does not run.
        ASSERT_NE(role, 0);
        // Messages left by the entry must go, since showing() searches the whole running scene and
        // would find them too.
        clearMessages();
    }
    // The screen is dismissed before its controllers are purged, and an empty scene takes the
    // place of the old one before the base fixture shuts down what lies beneath.
    void TearDown() override {
        // The first test turns drawing on and leaves it on; turning it off here also covers a test
        // that a fatal assertion ended early.
        engine::Renderer::getInstance()->setDrawingEnabled(false);
        TMView::getInstance()->dismiss();
        screens()->purgeControllers(false);
        runScene(engine::Scene::create());
        ClientRoadFixture::TearDown();
    }

    // Waits in three stages: no request is parked in the service, loading has run out, and thirty
    // more frames have passed for the screen to settle. A failed assertion only leaves this
    // helper, so tests wrap open() in ASSERT_NO_FATAL_FAILURE to stop as well.
    void wait() {
        ASSERT_TRUE(waitFor([] { return GameService::getInstance()->getParkedCount() == 0; }));
        ASSERT_TRUE(testing_support::runWhileLoading());
        stepFrames(30);
    }
    bool showing(const std::string& text) const { return testing_support::findByText(runningScene(), text) != nullptr; }
    // Messages come in two forms, the one removeMsg() takes away and the result node found by its
    // tag. Both must go between cases, or showing() could pass on the text of the case before.
    void clearMessages() {
        ce::removeMsg();
        if (engine::Node* result = runningScene()->getChildByTag(ce::kResultMsgTag)) result->removeFromParent();
    }
    // The screen for `actorId`, as the main menu and the role options open it.
    void open(int actorId) {
        TMView::getInstance()->showView(screens()->createTabbar(kTabbarAchievement),
                                        viewOf(screens()->actorAchievementController(actorId)));
        // The view has to be running before wait() starts: a parked count of zero also holds when
        // nothing has been asked yet, and would pass for an answer.
        ASSERT_TRUE(waitFor([] { return view()->isRunning(); }));
        wait();
    }
    void close() {
        // The frames let the dismissal run its course before a test looks at what is left or opens
        // the screen again.
        TMView::getInstance()->dismiss();
        stepFrames(2);
    }

    // Points and bar title are joined by one space, as in "15 2/6". When both labels are empty the
    // result is therefore " " and not an empty string, which is what the tests compare with.
    std::string header() const {
        return view()->getAchievementPointTL()->getString() + " " + view()->getAchievementBar()->getTitle();
    }
    // Gives one string per section, the titles of its sub-categories joined by commas: a section
    // with rows Battles and Travels becomes "Battles,Travels". The names on the section buttons
    // are not part of it.
    std::vector<std::string> sections() const {
        std::vector<std::string> titles;
        for (unsigned i = 0; i < accordion()->getSectionCount(); ++i) {
            ce::CETableView* table = accordion()->getSectionTable(i);
            std::string section;
            for (unsigned j = 0; j < screen()->numberOfCellsInTableView(table); ++j) {
                auto* cell = dynamic_cast<AchievementTitleCell*>(screen()->tableCellAtIndex(table, j));
                // A cell of another type becomes "?", so it shows up as a difference in the
                // comparison instead of a null access.
                section += (j ? "," : "") + (cell ? cell->getAchievemenTitle() : std::string("?"));
            }
            titles.push_back(section);
        }
        return titles;
    }
    // "name|progress|points|finished" of each row, as painted.
    std::vector<std::string> rows() const {
        std::vector<std::string> shown;
        ce::CETableView* table = view()->getTableView();
        for (unsigned i = 0; i < screen()->numberOfCellsInTableView(table); ++i) {
            auto* cell = dynamic_cast<AchievementViewCell*>(screen()->tableCellAtIndex(table, i));
            // Unlike sections(), this passes over cells of another type, so the size of the result
            // counts achievement rows alone.
            if (!cell) continue;
            // The suffix is there only for a finished row: First Blood gives "First
            // Blood|Finished|finished", while Wolf Hunter at 3 of 10 gives "Wolf Hunter|3/10".
            shown.push_back(cell->getAchievementName()->getString() + "|" +
                            cell->getAchievementProgress()->getString() + (cell->isFinished() ? "|finished" : ""));
        }
        return shown;
    }
    // Returns the label's markup as text, font tags and escapes included, because the tests check
    // colour and escaping and not just the words.
    std::string awardOf(unsigned idx) const {
        auto* cell = dynamic_cast<AchievementViewCell*>(screen()->tableCellAtIndex(view()->getTableView(), idx));
        return cell ? cell->getAchievementAward()->getString() : "no row";
    }
    void tapSectionRow(unsigned section, unsigned row) {
        // A tap needs a cell with a place on the screen, so this one comes from the table itself
        // and not from the controller as in sections(). The section has to be open first.
        engine::TableViewCell* cell = accordion()->getSectionTable(section)->cellAtIndex(row);
        ASSERT_NE(cell, nullptr) << "no row " << row << " in section " << section;
        tap(worldCentre(cell));
        stepFrames(2);
    }

    int role = 0;
};

// The first sub-category of a new guest's tree, with one achievement finished, one under way and
// one not begun. It is what the screen shows when nothing else has been chosen, so several tests
// expect it.
const std::vector<std::string> kBattles{"First Blood|Finished|finished", "Wolf Hunter|3/10", "Golem Breaker|Not yet"};

TEST_F(AchievementRoadTest, OwnAndAnotherPlayersTreeWithTheHeaderOverTheWholeTree) {
    struct Case {
        const char* what;
        int actorId;  // 0: the player's own
        std::string header;
        std::vector<std::string> battles;
    };
    // The header covers more than the rows shown. The guest's tree has three achievements in
    // Battles, two in Travels, one in Money and none in Gold, six in all; First Blood and Wanderer
    // are finished, hence "2/6". The other player has three finished, of which Battles shows two.
    const Case cases[] = {
        {"the player's own tree, asked as targetId 0", 0, "15 2/6", kBattles},
        {"another player's tree, asked by that player's id", standin_testing::kWorldBystanderRole, "35 3/6",
         {"First Blood|Finished|finished", "Wolf Hunter|Finished|finished", "Golem Breaker|Not yet"}},
    };
    // The pictures kept below need real drawing; TearDown turns it off again.
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(open(c.actorId == 0 ? actor()->getId() : c.actorId));
        EXPECT_EQ(header(), c.header);
        EXPECT_EQ(sections(), (std::vector<std::string>{"Battles,Travels", "Money,Gold"}));
        EXPECT_EQ(rows(), c.battles) << "the first section opens on its first row";
        stepFrames(2);
        testing_support::keepFrame(c.actorId == 0 ? "achievements.png" : "achievements-other.png");
        close();
    }
    // The player's own id goes out as 0: with the client's own id set to the
    // bystander's, the server still answers the sender's tree.
    const int ownId = actor()->getId();
    // Only the client's copy of the id changes; the session stays the guest's. The expected header
    // tells the two trees apart: "35 3/6" here would mean that the bystander's id had been sent.
    actor()->setId(standin_testing::kWorldBystanderRole);
    ASSERT_NO_FATAL_FAILURE(open(standin_testing::kWorldBystanderRole));
    EXPECT_EQ(header(), "15 2/6");
    // The actor belongs to the GameData singleton, which outlives this test's screen, so its own
    // id is put back.
    actor()->setId(ownId);
}

TEST_F(AchievementRoadTest, TouchedRowsShowTheirSubCategoryAndTheAwardLine) {
    ASSERT_NO_FATAL_FAILURE(open(actor()->getId()));
    // "prize" absent: an empty award line; a prize's name is escaped and coloured
    // by its level.
    EXPECT_NE(awardOf(0).find("<font color='0x00ff00'>Title-</font>"), std::string::npos) << awardOf(0);
    // The prize's name holds angle brackets, which must arrive as entities so that the label does
    // not take them for markup.
    EXPECT_NE(awardOf(1).find("Wolfbane &lt;Pack&gt;</font>"), std::string::npos) << awardOf(1);
    const engine::Rgb level3 = GameUtil::getGradeColor(3);
    char colour[16];
    // Writes the colour as the label's markup has it, two hex digits to a channel: red 0, green
    // 255, blue 0 would give 0x00ff00. With the end mark that is nine characters, well within the
    // buffer.
    std::snprintf(colour, sizeof colour, "0x%02x%02x%02x", level3.r, level3.g, level3.b);
    EXPECT_NE(awardOf(1).find(std::string("color='") + colour + "'"), std::string::npos) << awardOf(1);
    EXPECT_EQ(awardOf(2).find("<font"), std::string::npos) << "no prize: " << awardOf(2);

    tapSectionRow(0, 1);
    EXPECT_EQ(rows(), (std::vector<std::string>{"Wanderer|Finished|finished", "Explorer|2/20"}));
    // The second section must be unfolded before its row can be touched.
    tap(worldCentre(accordion()->getSectionButton(1)));
    stepFrames(2);
    tapSectionRow(1, 0);
    // 4294967296 is 2 to the power of 32, the first value that no longer fits in 32 bits; cut to
    // that width it would read 0.
    EXPECT_EQ(rows(), (std::vector<std::string>{"Hoarder|4294967296/10000000000"})) << "64-bit progress";
    // Section 1 has two sub-categories, so row 5 is past its end, and there are two sections, so
    // section 7 is too. Hoarder must stay, which makes one row the sign that neither call changed
    // the table.
    screen()->setAchievementTableViewData(1, 5);
    screen()->setAchievementTableViewData(7, 0);
    EXPECT_EQ(rows().size(), 1u) << "indexes out of range change nothing";
    // This index is valid and names Gold, which has no achievements: the table empties here, where
    // the calls before left it alone.
    screen()->setAchievementTableViewData(1, 1);
    EXPECT_TRUE(rows().empty()) << "a sub-category without achievements";
}

TEST_F(AchievementRoadTest, TheToastsCategoryOpensItsSectionOnceAndAnUnmatchedOneTheFirstRow) {
    struct Case {
        const char* what;
        int category;
        std::vector<std::string> rows;
    };
    // Category 12 is the second row of the first section and 21 the first row of the second. Both
    // 99, which matches nothing, and 0, which stands for no wish, fall back to the first row.
    const Case cases[] = {
        {"the second sub-category of the first category", 12, {"Wanderer|Finished|finished", "Explorer|2/20"}},
        {"the first of the second category", 21, {"Hoarder|4294967296/10000000000"}},
        {"a category of no sub-category", 99, kBattles},
        {"none", 0, kBattles},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The wish has to be set before opening, because the arriving tree reads it and sets it
        // back to 0. Left in place, it would also steer the next opening.
        screen()->setInitSelecteCategoryId(c.category);
        ASSERT_NO_FATAL_FAILURE(open(actor()->getId()));
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(screen()->getInitSelecteCategoryId(), 0) << "used by one tree";
        close();
    }
}

TEST_F(AchievementRoadTest, LeavingClearsTheTreeSoThatAReopeningShowsNothingOfItBeforeItsReply) {
    ASSERT_NO_FATAL_FAILURE(open(actor()->getId()));
    ASSERT_EQ(rows(), kBattles);
    close();
    EXPECT_EQ(screen()->getDashboardData(), nullptr);
    EXPECT_EQ(screen()->getAchievements(), nullptr);
    EXPECT_EQ(screen()->getCategories(), nullptr);
    // Opened for another player: before the reply, nothing of the player's tree.
    TMView::getInstance()->showView(screens()->createTabbar(kTabbarAchievement),
                                    viewOf(screens()->actorAchievementController(standin_testing::kWorldBystanderRole)));
    // No frame is stepped between showView() and these checks, so they see the screen as it stands
    // before the reply for the other player is handled. A tree kept from the first opening would
    // show here.
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(sections().empty());
    EXPECT_EQ(header(), " ");
    wait();
    EXPECT_EQ(header(), "35 3/6");
}

TEST_F(AchievementRoadTest, RepliesTheScreenCannotShow) {
    // A player the server does not know.
    ASSERT_NO_FATAL_FAILURE(open(4242));
    EXPECT_TRUE(showing("No such player")) << testing_support::shownMessage();
    EXPECT_TRUE(sections().empty());
    EXPECT_EQ(header(), " ");
    // The last case below expects this same text, so a message left here would let it pass
    // unearned.
    clearMessages();

    struct Case {
        const char* what;
        const char* envelope;
        std::string message;
    };
    const Case cases[] = {
        // The operation's failure, without the status of a success.
        {"an accepted reply without its tree", R"({"name":"achievements","status":0})", LOC_TEXT("U_GAME_OPERATE_FAIL")},
        {"a refused status", R"({"name":"achievements","status":8002})", "8002\n" + LOC_TEXT("U_GAME_OPERATE_FAIL")},
        {"a player not there", R"({"name":"achievements","status":8032})", "No such player"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The envelope goes straight to the reply handler without the server, which allows replies
        // such as a success that lacks its tree. A status of 0 adds no number to the message, 8002
        // is put on a line before the general text, and 8032 has a text of its own.
        screen()->getAchievementsResult(GameServiceVO::createWithJsonValue(game_test::parsed(c.envelope)));
        EXPECT_TRUE(showing(c.message)) << testing_support::shownMessage();
        EXPECT_EQ(screen()->getDashboardData(), nullptr);
        clearMessages();
    }
}

TEST_F(AchievementRoadTest, TheHeaderCountsTheWholeTreeIn64Bits) {
    ASSERT_NO_FATAL_FAILURE(open(actor()->getId()));
    struct Case {
        const char* what;
        std::string tree;
        std::string header;
    };
    // A finished achievement worth 2147483647 points, the largest signed 32-bit value. Two of them
    // make 4294967294, which a signed 32-bit sum cannot hold; the third in the case below is
    // unfinished, so it adds one to the total of 3 but none of its 5 points.
    const std::string big = R"({"status":1,"achievement":{"credit":2147483647}})";
    const Case cases[] = {
        {"no categories", "[]", "0 0/0"},
        {"a sub-category without an achievement array counts none", R"([{"name":"A","subCategories":[{"id":1}]}])",
         "0 0/0"},
        {"points beyond 32 bits", R"([{"name":"A","subCategories":[{"id":1,"achievements":[)" + big + "," + big +
                                   R"(,{"status":0,"achievement":{"credit":5}}]}]}])",
         "4294967294 2/3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tree is put into the controller directly, and refreshView() must follow for the
        // header to be counted anew.
        screen()->setDashboardData(JsonObject::getJsonArrayWithJsonValues<AchievementCategoryVO>(game_test::parsed(c.tree)));
        screen()->refreshView();
        EXPECT_EQ(header(), c.header);
    }
    // The case before left a tree with one section and three achievements, so this empty one has
    // something to clear away.
    screen()->setDashboardData(JsonObject::getJsonArrayWithJsonValues<AchievementCategoryVO>(game_test::parsed("[]")));
    screen()->refreshView();
    EXPECT_TRUE(sections().empty());
    EXPECT_TRUE(rows().empty()) << "an empty tree leaves no row of the earlier one";
}

TEST_F(AchievementRoadTest, ALostTreeShowsTheNetworkErrorAndNothingOfIt) {
    // The screen is opened with showView() and not with open(), whose assertions expect a request
    // that runs its normal course. The second callback checks what is left on the screen, and
    // close() is handed over so that the screen can be taken down again.
    expectEachTransportFault({
        {"the tree", "achievements", nullptr,
         [this] {
             TMView::getInstance()->showView(screens()->createTabbar(kTabbarAchievement),
                                             viewOf(screens()->actorAchievementController(actor()->getId())));
         },
         [this] {
             EXPECT_TRUE(sections().empty());
             EXPECT_TRUE(rows().empty());
         }},
    }, [this] { close(); });
}

}  // namespace
