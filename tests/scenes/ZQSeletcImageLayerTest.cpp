// The creation page as a player meets it: the profession and portrait strips with
// their arrows and swipes, the figure, the random names, the name rules, and the
// new role asked of the master server on loopback, entered through the loading
// scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoleSceneFixture.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CEMenuItem.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/control/EditBox.h"
#include "scenes/login/SelectRoleItem.h"
#include "scenes/login/ZQCreateRoleScene.h"
#include "scenes/login/ZQItemScrollView.h"
#include "scenes/login/ZQLoadingScene.h"
#include "scenes/login/ZQSelectServerLayer.h"
#include "scenes/login/ZQSeletcImageLayer.h"
#include "services/MasterService.h"

using engine::Point;
using role_testing::accepted;
using role_testing::refused;
using role_testing::RoleSceneFixture;
using testing_support::findByClass;
using testing_support::StandInReply;

namespace {

// Server 12 stands second in this list, and openCreationPage taps the second tile, so a creation
// request is expected to carry "server" 12.
const char* const kTwoServers = R"({"ok":true,"message":{"servers":[{"id":11,"name":"S1"},{"id":12,"name":"S2"}]}})";

// Drives the creation page through taps, drags and typed text, with the master server's replies
// scripted per command. The helpers below openCreationPage work on page(), so a test calls
// openCreationPage first.
class ZQSeletcImageLayerTest : public RoleSceneFixture {
protected:
    // The server list gets the same answer in each test here. A test that sends a creation request
    // adds its own "createPlayer" reply before it taps create.
    void SetUp() override {
        RoleSceneFixture::SetUp();
        replyMaster("serverList", StandInReply::ok(kTwoServers));
    }

    ZQCreateRoleScene* scene() const { return ZQCreateRoleScene::instance(); }
    // Looked up afresh on each call rather than kept, because the layer comes and goes with the
    // player's taps: it is null before a server is chosen and again after the back button.
    ZQSeletcImageLayer* page() const { return scene() ? scene()->getImageLayer() : nullptr; }

    // The creation page after choosing the second server; its entrance done.
    void openCreationPage() {
        setAccount(accountJson({}, 0));
        openRoleSelection("");
        ZQSelectServerLayer* servers = scene()->getServerLayer();
        // The list arrives over loopback some frames later, so the tiles can't be looked up before
        // it is there. The second wait lets the loading overlay go before anything is tapped.
        ASSERT_TRUE(waitFor([servers] { return servers->getServerList() != nullptr; }));
        ASSERT_TRUE(waitFor([this] { return !runningScene()->getChildByTag(ce::kLoadingTag); }));
        std::vector<ce::CEButton*> tiles = testing_support::findAllByClass<ce::CEButton>(servers->getContainer());
        // Picks the second server, and the default button then opens the creation page for it.
        // Without this tap the request would not be sure to name server 12.
        tapButton(tiles[1]);
        tapButton(servers->getDefaultButton());
        ASSERT_NE(page(), nullptr);
        stepSeconds(1.2f);
    }

    // A horizontal swipe of `dx` points across the middle of a strip.
    void swipe(ZQItemScrollView* strip, float dx) {
        // A page of the strip is 86 points wide, as the expected offsets show, so x = 43 is its
        // middle. The drag works in world coordinates, hence the conversion. The frames stepped
        // afterwards let the strip settle before a test reads its page and offset.
        const Point middle = strip->convertToWorldSpace(Point(43, 35));
        drag(middle, middle + Point(dx, 0));
        stepSeconds(0.3f);
    }

    // Uses page() without a null check, so it is valid just while the creation page is open.
    engine::EditBox* nameBox() const { return page()->getNameBox(); }
    void typeName(const std::string& name) {
        // The tap starts the editing. The box already holds a drawn name, which is deleted
        // character by character before the new text goes in. Ending the editing is part of the
        // helper because the page strips blanks at that point.
        tap(ces_test::worldCentre(nameBox()));
        while (!nameBox()->getText().empty()) nameBox()->deleteBackward();
        nameBox()->typeText(name);
        nameBox()->endEditing();
    }
    // Taps create and waits for the master server when a request went out.
    void create() {
        // The count is taken before the tap so that a new request can be told from earlier ones. A
        // name refused by the page itself sends nothing: the count stays and nothing is parked, so
        // there is no reply to wait for. A request the server has not yet recorded is still seen
        // through the parked count.
        const size_t before = masterCalls("createPlayer");
        tapButton(page()->getCreateButton());
        if (masterCalls("createPlayer") == before && MasterService::getInstance()->getParkedCount() == 0) return;
        ASSERT_TRUE(waitFor([] { return MasterService::getInstance()->getParkedCount() == 0; }));
    }
    bool loadingSceneFollows() {
        // One frame is stepped first, so that a change of scene asked for by the reply has taken
        // place before the running scene is searched.
        step();
        return findByClass<ZQLoadingScene>(runningScene()) != nullptr;
    }
};

// Five professions, counted from 1: the previous arrow leads from 1 to 5 and the next arrow from 5
// to 1, while a swipe past either end leaves the page where it is.
TEST_F(ZQSeletcImageLayerTest, ArrowsWrapRoundWhileSwipesStopAtTheEnds) {
    openCreationPage();
    ZQItemScrollView* professions = page()->getProfessionStrip();
    EXPECT_EQ(page()->getProfessionIndex(), 1);
    // The text key runs two ahead of the index: profession 1 shows 003 and profession 5 shows 007.
    EXPECT_EQ(page()->getDescriptionLabel()->getString(), "SELECTIMAGE_BIN_003");

    tapButton(page()->getProfessionPreviousButton());
    EXPECT_EQ(page()->getProfessionIndex(), 5);
    // The strip, the page and the scene each report the profession, and the three must agree after
    // an arrow as well as after a swipe.
    EXPECT_EQ(professions->getCurrentPage(), 5);
    EXPECT_EQ(scene()->getProfessionIndex(), 5);
    EXPECT_EQ(page()->getDescriptionLabel()->getString(), "SELECTIMAGE_BIN_007");
    // A negative distance pulls the strip left, towards the next page.
    swipe(professions, -40);
    EXPECT_EQ(page()->getProfessionIndex(), 5) << "no page after the last";
    tapButton(page()->getProfessionNextButton());
    EXPECT_EQ(page()->getProfessionIndex(), 1);
    EXPECT_FLOAT_EQ(professions->getScrollView()->getContentOffset().x, 0);

    struct Swipe {
        float dx;
        int page;
    };
    // The swipes build on one another, starting from page 1. A drag of -30 is too short and stays
    // on 1, -31 turns to 2, +30 is again too short, +45 goes back to 1, and the last +45 finds no
    // page before the first. The offset follows as -86 * (page - 1), so page 2 rests at -86.
    for (const Swipe& s : {Swipe{-30, 1}, Swipe{-31, 2}, Swipe{30, 2}, Swipe{45, 1}, Swipe{45, 1}}) {
        SCOPED_TRACE(s.dx);
        swipe(professions, s.dx);
        EXPECT_EQ(page()->getProfessionIndex(), s.page);
        EXPECT_EQ(scene()->getProfessionIndex(), s.page);
        EXPECT_FLOAT_EQ(professions->getScrollView()->getContentOffset().x, -86.0f * (s.page - 1));
    }

    // The portraits: six, and the figure follows.
    tapButton(page()->getPortraitPreviousButton());
    EXPECT_EQ(page()->getRoleIndex(), 6);
    EXPECT_EQ(scene()->getRoleIndex(), 6);
    EXPECT_EQ(page()->getFigure()->getPortrait(), 6);
    tapButton(page()->getPortraitNextButton());
    EXPECT_EQ(page()->getRoleIndex(), 1);
    // The same swipe that the last profession ignored turns the portrait strip from 1 to 2.
    swipe(page()->getPortraitStrip(), -40);
    EXPECT_EQ(page()->getRoleIndex(), 2);
    EXPECT_EQ(page()->getFigure()->getPortrait(), 2);
}

TEST_F(ZQSeletcImageLayerTest, APortraitDrawsANewRandomNameAndAProfessionKeepsIt) {
    openCreationPage();
    // A drawn name is a first name directly followed by a second name, so the check tries each
    // pair from the page's two lists. With either list empty it is false for any text.
    auto isRandomName = [this](const std::string& name) {
        for (const std::string& first : page()->getFirstNames()) {
            for (const std::string& second : page()->getSecondNames()) {
                if (name == first + second) return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(isRandomName(nameBox()->getText())) << nameBox()->getText();
    // The drawn name serves as the placeholder too, so both must match when the page opens.
    EXPECT_EQ(nameBox()->getPlaceHolder(), nameBox()->getText());

    // A typed name makes the difference visible: changing the profession leaves it alone, changing
    // the portrait replaces it with a drawn one.
    typeName("Mine");
    tapButton(page()->getProfessionNextButton());
    EXPECT_EQ(nameBox()->getText(), "Mine");
    tapButton(page()->getPortraitNextButton());
    EXPECT_TRUE(isRandomName(nameBox()->getText())) << nameBox()->getText();

    // The name button draws anew; over a few draws more than one name comes up.
    std::vector<std::string> drawn;
    for (int i = 0; i < 6; ++i) {
        tapButton(page()->getRandomNameButton());
        drawn.push_back(nameBox()->getText());
        EXPECT_TRUE(isRandomName(drawn.back())) << drawn.back();
    }
    // Repeats are allowed, since the draws are random. The check fails just when all six names
    // equal the first.
    EXPECT_NE(std::count(drawn.begin(), drawn.end(), drawn[0]), 6);
}

TEST_F(ZQSeletcImageLayerTest, WithoutNamesThePagePicksNone) {
    // The list is replaced before the page opens, so that the page finds the empty one. One empty
    // list is enough: without a first or a second part no pair can be formed, and the page logs
    // that instead.
    writeFile("packaged/data/name1.plist", role_testing::arrayPlist({}));
    openCreationPage();
    EXPECT_EQ(nameBox()->getText(), "");
    tapButton(page()->getRandomNameButton());
    EXPECT_EQ(nameBox()->getText(), "");
    EXPECT_TRUE(engine::LogSink::contains("no random name"));
}

TEST_F(ZQSeletcImageLayerTest, BlanksGoWhenTheEditingEnds) {
    openCreationPage();
    // Blanks inside the name go as well as those at its ends: space, tab, carriage return and line
    // feed.
    typeName(" Li\tFeng \r\n");
    EXPECT_EQ(nameBox()->getText(), "LiFeng");
}

TEST_F(ZQSeletcImageLayerTest, OnlyNamesThreeToTwelveWideAreSent) {
    // A refusal is enough here, because the test looks at whether a request went out. It also
    // keeps the creation page open for the next case.
    replyMaster("createPlayer", StandInReply::ok(refused(1500)));
    struct Case {
        const char* name;
        std::string text;
        bool sent;
        const char* message;
    };
    // Width is neither bytes nor characters. Six two-byte characters count 2 each and just fit
    // with 12. Seven three-byte characters also count 2 each, which gives 14 and is too wide,
    // though they are 21 bytes and seven characters.
    const Case cases[] = {
        {"empty", "", false, "M_ZQSELECTPROFESSIONLAYER_001"},
        {"width 2", "ab", false, "M_ZQSELECTPROFESSIONLAYER_002"},
        {"width 3", "abc", true, nullptr},
        {"six two-byte characters, width 12", "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", true, nullptr},
        {"seven three-byte characters, width 14", "\u6768\u6768\u6768\u6768\u6768\u6768\u6768", false,
         "M_ZQSELECTPROFESSIONLAYER_003"},
    };
    openCreationPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = masterCalls("createPlayer");
        typeName(c.text);
        create();
        EXPECT_EQ(masterCalls("createPlayer"), before + (c.sent ? 1 : 0));
        if (c.message) { EXPECT_TRUE(messageShows(c.message)); }
        // Read just for names that were sent, since the last request would otherwise belong to an
        // earlier case.
        if (c.sent) { EXPECT_EQ(requestsWith(role_testing::kMasterPath, "createPlayer").back().field("name"), c.text); }
    }
}

TEST_F(ZQSeletcImageLayerTest, ACreatedRoleIsEnteredThroughTheLoadingScene) {
    replyMaster("createPlayer", StandInReply::ok(accepted(role(42, "Yang Jian"))));
    openCreationPage();
    // Two steps from profession 1 give 3, and one step back from portrait 1 wraps to 6. The
    // portrait number travels three times, as sex, image and avatar.
    tapButton(page()->getProfessionNextButton());
    tapButton(page()->getProfessionNextButton());
    tapButton(page()->getPortraitPreviousButton());
    // Typed with a blank but sent as "YangJian", because the blank is dropped when the editing
    // ends.
    typeName("Yang Jian");
    create();
    const testing_support::ReceivedRequest request = requestsWith(role_testing::kMasterPath, "createPlayer").back();
    const std::vector<std::pair<const char*, const char*>> fields = {
        {"msid", "ms-77"}, {"name", "YangJian"}, {"sex", "6"},         {"server", "12"},
        {"image", "6"},    {"avatar", "6"},      {"language", "zh_CN"}, {"src", "4"},
        {"g", "1042"},     {"profession", "3"},  {"mac", login_testing::kMac},
    };
    for (const auto& field : fields) EXPECT_EQ(request.field(field.first), field.second) << field.first;

    ASSERT_TRUE(loadingSceneFollows());
    // The current player comes from the reply, whose role has id 42, and must be set by the time
    // the loading scene shows.
    MSPlayerVO* current = GameData::getInstance()->getCurrentPlayer();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->getId(), 42);
    EXPECT_EQ(ZQPublicCtrl::getInstance()->getLoadingType(), 0);
}

TEST_F(ZQSeletcImageLayerTest, ARefusedCreationSaysWhyAndKeepsThePage) {
    struct Case {
        const char* name;
        StandInReply reply;
        const char* message;  // none: no message
    };
    // Codes 1062 and 1012 share one message. An unknown code, a reply without an error record and
    // an acceptance without a role all fall back to 004. A transport fault shows no result message
    // of the page.
    const Case cases[] = {
        {"1008", StandInReply::ok(refused(1008)), "M_ZQSELECTPROFESSIONLAYER_005"},
        {"1062", StandInReply::ok(refused(1062)), "M_ZQSELECTPROFESSIONLAYER_006"},
        {"1012", StandInReply::ok(refused(1012)), "M_ZQSELECTPROFESSIONLAYER_006"},
        {"another code", StandInReply::ok(refused(77)), "M_ZQSELECTPROFESSIONLAYER_004"},
        {"no error record", StandInReply::ok(R"({"ok":false})"), "M_ZQSELECTPROFESSIONLAYER_004"},
        {"accepted without the role", StandInReply::ok(R"({"ok":true})"), "M_ZQSELECTPROFESSIONLAYER_004"},
        {"transport fault", StandInReply::withStatus(500), nullptr},
    };
    openCreationPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replyMaster("createPlayer", c.reply);
        typeName("Nezha");
        create();
        EXPECT_FALSE(loadingSceneFollows());
        EXPECT_EQ(GameData::getInstance()->getCurrentPlayer(), nullptr);
        if (c.message) {
            EXPECT_TRUE(messageShows(c.message));
        } else {
            EXPECT_EQ(runningScene()->getChildByTag(ce::kResultMsgTag), nullptr);
        }
        // The overlay must be gone and the button enabled again, so that the player can try once
        // more; the next case of this loop depends on it too.
        EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
        EXPECT_TRUE(page()->getCreateButton()->getMenuItem()->isEnabled());
        // Gives the message time to go. The last case expects none on the scene, so one left over
        // from the case before would make it fail.
        stepSeconds(2.0f);
    }
}

TEST_F(ZQSeletcImageLayerTest, BackReturnsToTheServerList) {
    openCreationPage();
    tapButton(page()->getBackButton());
    // The page is taken out of the scene, so page() is null from here on and the helpers that use
    // it no longer apply.
    EXPECT_EQ(scene()->getImageLayer(), nullptr);
    EXPECT_NE(scene()->getServerLayer(), nullptr);
}

}  // namespace
