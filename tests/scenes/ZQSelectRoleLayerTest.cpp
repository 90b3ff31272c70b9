// The role list as a player meets it: the account's roles in their slots with the
// role played last first, choosing, entering and deleting roles against the master
// server on loopback, the empty slots that start a new role, and going back to the
// login scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoleSceneFixture.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CEMenuItem.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "engine/base/Array.h"
#include "engine/control/EditBox.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "scenes/login/HelloViewScene.h"
#include "scenes/login/SelectRoleItem.h"
#include "scenes/login/ZQCreateRoleScene.h"
#include "scenes/login/ZQLoadingScene.h"
#include "scenes/login/ZQSelectRoleLayer.h"
#include "scenes/login/ZQSelectServerLayer.h"
#include "services/MasterService.h"

using engine::Point;
using role_testing::accepted;
using role_testing::refused;
using role_testing::RoleSceneFixture;
using testing_support::findByClass;
using testing_support::StandInReply;

namespace {

// Tests share one path: open() installs an account and opens role selection, the helpers tap
// buttons as a touch would, and the checks read the slots, the GameData singleton and the requests
// the loopback server received. Slots are addressed from 0 here, while the layer's own selected
// index counts from 1. Nothing of the layer is kept in members; it is looked up through the scene
// at each use, because open() runs repeatedly within a test and replaces the scene.
class ZQSelectRoleLayerTest : public RoleSceneFixture {
protected:
    ZQCreateRoleScene* scene() const { return ZQCreateRoleScene::instance(); }
    // Null both without a scene and while the scene shows another of its pages, so a null result
    // also serves to tell that the role page has been left.
    ZQSelectRoleLayer* page() const { return scene() ? scene()->getRoleLayer() : nullptr; }

    // Role selection for an account of these roles; its entrance done.
    void open(const std::vector<std::string>& roles, int lastPlayerId) {
        // The account goes in before the scene opens, since the scene picks its first page from
        // the account's roles: without a role it would start on the server list and page() would
        // be null.
        setAccount(accountJson(roles, lastPlayerId));
        openRoleSelection("");
        // A fatal assertion needs a void function and leaves just this helper, not the test that
        // called it.
        ASSERT_NE(page(), nullptr);
        stepSeconds(0.2f);
    }
    SelectRoleItem* slot(int index) const {
        // The cast is unchecked: the list must hold SelectRoleItem objects, and index runs from 0
        // to kSlots - 1.
        return static_cast<SelectRoleItem*>(page()->getItemList()->objectAtIndex(static_cast<unsigned>(index)));
    }
    void tapSlot(int index) { tapButton(slot(index)->getBackgroundButton()); }
    std::vector<std::string> slotNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < ZQSelectRoleLayer::kSlots; ++i) {
            // A hidden name label marks an empty slot and is written as "-", so the result has
            // kSlots entries whatever the number of roles.
            names.push_back(slot(i)->getNameLabel()->isVisible() ? slot(i)->getNameLabel()->getString() : "-");
        }
        return names;
    }
    static std::vector<int> accountRoleIds() {
        std::vector<int> ids;
        // Each element is dereferenced, so this relies on null entries of the account having been
        // dropped from the list by the time it is called.
        for (engine::Object* element : *GameData::getInstance()->getGameUserData()->getPlayers()) {
            ids.push_back(static_cast<MSPlayerVO*>(element)->getId());
        }
        return ids;
    }
    static bool shownSelected(SelectRoleItem* item) {
        return item->getBackgroundButton()->getMenuItem()->isSelected();
    }
    bool loadingSceneFollows() {
        // The tap merely requests the scene change; one frame has to pass before the running scene
        // can be the new one.
        step();
        return findByClass<ZQLoadingScene>(runningScene()) != nullptr;
    }

    // Taps delete, types `word` into the alert and answers with button `index`.
    void deleteWith(const std::string& word, int index = 1) {
        tapButton(page()->getDeleteButton());
        // The alert is found by its text key, which ties this helper to the delete question and
        // not to some other message.
        engine::Node* alert = alertShowing("L_ZQSELECTROLELAYER_006");
        ASSERT_NE(alert, nullptr);
        engine::EditBox* box = static_cast<ce::CEAlertPrompt*>(alert)->getEditBox();
        ASSERT_NE(box, nullptr);
        // The touch on the box comes before the typing, and editing is ended before the button is
        // tapped, in the order a player would do it.
        tap(ces_test::worldCentre(box));
        box->typeText(word);
        box->endEditing();
        tapAlertButton(alert, index);
    }
    void waitForTheMasterServer() {
        // The condition also holds when nothing was sent, so cases that expect no request can call
        // this too.
        ASSERT_TRUE(waitFor([] { return MasterService::getInstance()->getParkedCount() == 0; }));
    }
};

TEST_F(ZQSelectRoleLayerTest, TheRolePlayedLastComesFirstAndIsSelected) {
    struct Case {
        const char* name;
        int lastPlayerId;
        std::vector<std::string> expected;
    };
    // Only the role played last moves; the others keep their order. With 3 as last player the list
    // 1, 2, 3 is shown as 3, 1, 2. Id 99 matches no role, so the list stays as it came.
    const Case cases[] = {
        {"played last, listed last", 3, {"Yang Jian", "Nezha", "Li Jing", "-", "-"}},
        {"played last, listed first", 1, {"Nezha", "Li Jing", "Yang Jian", "-", "-"}},
        {"no such role", 99, {"Nezha", "Li Jing", "Yang Jian", "-", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bare null between the roles checks that a hole takes up no slot: four entries give
        // three names and two "-".
        open({role(1, "Nezha"), "null", role(2, "Li Jing"), role(3, "Yang Jian")}, c.lastPlayerId);
        EXPECT_EQ(slotNames(), c.expected);
        EXPECT_EQ(page()->getSelectedIndex(), 1);
        // Selected index 1 and slot 0 are the same slot; exactly one button may look selected.
        for (int i = 0; i < ZQSelectRoleLayer::kSlots; ++i) EXPECT_EQ(shownSelected(slot(i)), i == 0) << i;
        // The account's own list, without the null, in the order shown.
        std::vector<int> ids = accountRoleIds();
        EXPECT_EQ(ids.size(), 3u);
        // A filled slot carries its position counted from 1 and an empty one carries -1. With
        // three roles slot 3 is the first empty one.
        EXPECT_EQ(slot(0)->getSelectIndex(), 1);
        EXPECT_EQ(slot(3)->getSelectIndex(), -1);
        EXPECT_TRUE(page()->getJoinButton()->isVisible());
        EXPECT_TRUE(page()->getDeleteButton()->getMenuItem()->isEnabled());
    }
}

TEST_F(ZQSelectRoleLayerTest, ASlotShowsItsRolesLevelProfessionServerAndFigure) {
    // The second role leaves out profession and server and has an image that does not parse as a
    // number, so it exercises the fallback of each field.
    open({role(1, "Nezha"), R"({"id":7,"name":"Plain","level":3,"image":"x9"})"}, 1);
    // Texts appear as their keys in these tests, so the label reads as the level 11 followed
    // directly by the key S_LEVEL.
    EXPECT_EQ(slot(0)->getLevelLabel()->getString(), "11S_LEVEL  U_GAME_PT_REM");
    EXPECT_EQ(slot(0)->getServerLabel()->getString(), "L_HELLOVIEWSCENE_004 <Kunlun 1>");
    // Without profession and server; an image that is no number shows portrait 1.
    EXPECT_EQ(slot(1)->getLevelLabel()->getString(), "3S_LEVEL  U_GAME_NO_CHOOSE");
    EXPECT_EQ(slot(1)->getServerLabel()->getString(), "L_HELLOVIEWSCENE_004 <>");
    EXPECT_FALSE(slot(4)->getNameLabel()->isVisible());
    EXPECT_EQ(slot(4)->getLevelLabel()->getString(), "SELECTROLEITEM_BIN_001");
    EXPECT_FALSE(slot(4)->getPortrait()->isVisible());

    std::vector<SelectRoleTile*> figures = testing_support::findAllByClass<SelectRoleTile>(page()->getScrollView());
    // There is one tile per slot, empty ones included, which lets figures[i] be compared with slot
    // i.
    ASSERT_EQ(figures.size(), 5u);
    EXPECT_EQ(figures[0]->getPortrait(), 2);
    EXPECT_EQ(figures[1]->getPortrait(), 1);
    EXPECT_NE(figures[1]->getFigure(), nullptr);
    EXPECT_EQ(figures[4]->getFigure(), nullptr) << "an empty slot's stand";
}

TEST_F(ZQSelectRoleLayerTest, TheFigureRunsItsEightStandbyFrames) {
    open({role(1, "Nezha")}, 1);
    SelectRoleTile* figure = findByClass<SelectRoleTile>(page()->getScrollView());
    ASSERT_NE(figure, nullptr);
    // Frames longer than the 0.1 s interval: one standby frame each.
    const int start = figure->getFrameCounter();
    // Eight steps bring the counter round to its starting value, so this alone would also pass
    // with a figure that stands still; the three further steps below rule that out.
    stepFrames(8, 0.125f);
    EXPECT_EQ(figure->getFrameCounter(), start) << "eight frames a cycle";
    stepFrames(3, 0.125f);
    EXPECT_EQ(figure->getFrameCounter(), (start + 3) % 8);
    // The displayed frame is one behind the counter, which already points to the next. Starting
    // from 0, the counter reads 3 after the last steps and zqcs_role2_2.png is on display.
    const std::string shown = engine::formatString("zqcs_role2_%d.png", (start + 2) % 8);
    EXPECT_TRUE(figure->getFigure()->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->spriteFrameByName(shown)))
        << shown;
}

TEST_F(ZQSelectRoleLayerTest, ATapShowsAnotherRolesFigureAndASecondTapEntersIt) {
    open({role(1, "Nezha"), role(2, "Li Jing")}, 1);
    tapSlot(1);
    EXPECT_EQ(page()->getSelectedIndex(), 2);
    EXPECT_TRUE(shownSelected(slot(1)));
    EXPECT_FALSE(shownSelected(slot(0)));
    // The figures are scrolled by whole widths: the second slot lies one width along, so the
    // offset is minus one figure width.
    EXPECT_FLOAT_EQ(page()->getScrollView()->getContentOffset().x, -page()->getFigureWidth());
    // The first tap just selects. No role may be stored as current until the slot that is already
    // selected is tapped again.
    EXPECT_EQ(GameData::getInstance()->getCurrentPlayer(), nullptr);

    tapSlot(1);
    ASSERT_TRUE(loadingSceneFollows());
    MSPlayerVO* current = GameData::getInstance()->getCurrentPlayer();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->getId(), 2);
    EXPECT_EQ(GameData::getInstance()->getGameServerUrl(), gameServer());
    EXPECT_EQ(ZQPublicCtrl::getInstance()->getLoadingType(), 0);
}

TEST_F(ZQSelectRoleLayerTest, JoinEntersOnlyARoleWithAnOpenServer) {
    struct Case {
        const char* name;
        std::string role;
        bool enters;
        bool failure;
    };
    // The two ways of not entering differ for the player: status 2 brings no failure message,
    // while a role without a server record brings U_GAME_OPERATE_FAIL.
    const Case cases[] = {
        {"status 1", role(1, "Nezha", 1), true, false},
        {"status 2", role(1, "Nezha", 2), false, false},
        {"no server record", R"({"id":1,"name":"Nezha","image":"1"})", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GameData outlives the scene, so the role stored by the first case would otherwise still
        // be there when the later cases expect none.
        GameData::getInstance()->setCurrentPlayer(nullptr);
        open({c.role}, 1);
        tapButton(page()->getJoinButton());
        EXPECT_EQ(loadingSceneFollows(), c.enters);
        EXPECT_EQ(GameData::getInstance()->getCurrentPlayer() != nullptr, c.enters) << "nothing stored otherwise";
        if (!c.enters) { EXPECT_EQ(messageShows("U_GAME_OPERATE_FAIL"), c.failure); }
    }
}

TEST_F(ZQSelectRoleLayerTest, AnEmptySlotStartsANewRoleBelowFiveRoles) {
    // Tapping the empty slot leads to the server page, which asks the master server for its list;
    // the reply is set up beforehand.
    replyMaster("serverList", StandInReply::ok(accepted(R"({"servers":[]})")));
    open({role(1, "A"), role(2, "B"), role(3, "C"), role(4, "D")}, 1);
    EXPECT_EQ(slot(4)->getSelectIndex(), -1);
    tapSlot(4);
    EXPECT_EQ(scene()->getRoleLayer(), nullptr);
    EXPECT_NE(scene()->getServerLayer(), nullptr);

    // Five roles fill the five slots, numbered 1 to 5. No slot with -1 is left, and so none that
    // could start a sixth role.
    open({role(1, "A"), role(2, "B"), role(3, "C"), role(4, "D"), role(5, "E")}, 1);
    for (int i = 0; i < ZQSelectRoleLayer::kSlots; ++i) EXPECT_EQ(slot(i)->getSelectIndex(), i + 1);
}

TEST_F(ZQSelectRoleLayerTest, DeletingAsksForTheWordDeleteInAnyCase) {
    struct Case {
        const char* name;
        const char* word;
        int button;
        bool sent;
        const char* message;
    };
    // The word is compared without regard to case but is not trimmed: " delete" is turned down
    // with a message. Button 0 dismisses the alert silently even though the word is right.
    const Case cases[] = {
        {"capitals", "DELETE", 1, true, nullptr},
        {"mixed case", "Delete", 1, true, nullptr},
        {"a leading space", " delete", 1, false, "L_ZQSELECTROLELAYER_007"},
        {"nothing typed", "", 1, false, "L_ZQSELECTROLELAYER_007"},
        {"the first button", "delete", 0, false, nullptr},
    };
    replyMaster("deletePlayer", StandInReply::ok(R"({"ok":true})"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Role 2 was played last and takes slot 0, which puts role 1 in slot 1. The tap there
        // makes Nezha the one to delete, hence player "1" in the request below.
        open({role(1, "Nezha"), role(2, "Li Jing")}, 2);
        tapSlot(1);
        // Calls add up over the cases of the loop, so each case is measured against the count it
        // started with.
        const size_t before = masterCalls("deletePlayer");
        deleteWith(c.word, c.button);
        waitForTheMasterServer();
        EXPECT_EQ(masterCalls("deletePlayer"), before + (c.sent ? 1 : 0));
        EXPECT_EQ(accountRoleIds().size(), c.sent ? 1u : 2u);
        if (c.message) { EXPECT_TRUE(messageShows(c.message)); }
        EXPECT_TRUE(page()->getDeleteButton()->getMenuItem()->isEnabled());
        if (!c.sent) continue;
        const testing_support::ReceivedRequest request = requestsWith(role_testing::kMasterPath, "deletePlayer").back();
        EXPECT_EQ(request.field("player"), "1");
        EXPECT_EQ(request.field("msid"), "ms-77");
        EXPECT_EQ(request.field("g"), "1042");
        // The slots again, from the first.
        EXPECT_EQ(accountRoleIds(), std::vector<int>({2}));
        EXPECT_EQ(slotNames(), std::vector<std::string>({"Li Jing", "-", "-", "-", "-"}));
        EXPECT_EQ(page()->getSelectedIndex(), 1);
        // The second figure was in view before the deletion; the view has to return to offset 0 to
        // agree with the selected index 1.
        EXPECT_FLOAT_EQ(page()->getScrollView()->getContentOffset().x, 0);
    }
}

TEST_F(ZQSelectRoleLayerTest, ARefusedOrLostDeletionKeepsTheRole) {
    struct Case {
        const char* name;
        StandInReply reply;
        const char* message;
    };
    // The server's own refusal and a failed transport take different messages, but both must leave
    // the role, the button and the screen as they were.
    const Case cases[] = {
        {"refused", StandInReply::ok(refused(2001)), "L_ZQSELECTROLELAYER_008"},
        {"transport fault", StandInReply::withStatus(503), "S_ABORTED_CONNECTION"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replyMaster("deletePlayer", c.reply);
        open({role(1, "Nezha")}, 1);
        deleteWith("delete");
        waitForTheMasterServer();
        EXPECT_TRUE(messageShows(c.message));
        EXPECT_EQ(slotNames()[0], "Nezha");
        // A loading message left standing is modal and would block the page after the failure.
        EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
        EXPECT_TRUE(page()->getDeleteButton()->getMenuItem()->isEnabled());
    }
}

TEST_F(ZQSelectRoleLayerTest, AfterTheLastRoleIsDeletedJoinAndDeleteDoNothing) {
    replyMaster("deletePlayer", StandInReply::ok(R"({"ok":true})"));
    open({role(1, "Nezha")}, 1);
    deleteWith("delete");
    waitForTheMasterServer();
    // The page stays open on five empty slots instead of moving on to the server list.
    EXPECT_EQ(slotNames(), std::vector<std::string>(5, "-"));
    // The join button remains visible without a role, so it is the tap itself that must have no
    // effect.
    EXPECT_TRUE(page()->getJoinButton()->isVisible());
    tapButton(page()->getJoinButton());
    EXPECT_FALSE(loadingSceneFollows());
    tapButton(page()->getDeleteButton());
    EXPECT_EQ(alertShowing("L_ZQSELECTROLELAYER_006"), nullptr);
    // Checked after the tap: with no role to delete, no alert opens and the button ends up
    // disabled.
    EXPECT_FALSE(page()->getDeleteButton()->getMenuItem()->isEnabled());
}

TEST_F(ZQSelectRoleLayerTest, BackReturnsToTheLoginSceneForAChangeOfAccount) {
    open({role(1, "Nezha")}, 1);
    tapButton(page()->getBackButton());
    step();
    EXPECT_NE(findByClass<HelloViewScene>(runningScene()), nullptr);
    // Both values are kept in GameData and not in the scene, so they are still readable once the
    // role scene has been replaced.
    EXPECT_TRUE(GameData::getInstance()->getCAInGameFlag());
    EXPECT_EQ(GameData::getInstance()->getChangeUser(), 1);
}

}  // namespace
