// The displays that many screens share, as they reach the player: the reward
// effect's tiles and lines (amounts, what is left out, names that hold markup), the
// attribute tooltips and the short item message with their localized patterns,
// the achievement toast and the page its touch opens, the daily check-in by the
// stored date, the unread-mail count and its button, the mail and chat shortcuts,
// and the small helpers for dialogs, the page's role bar and the use target.

#include <climits>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "DetailTestSupport.h"
#include "Models/model/AchievementVO.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/AcquisitionVO.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/MercenaryBasicVO.h"
#include "Models/model/SimpleAwardVO.h"
#include "ces/CEParticle/CEToolTip.h"
#include "ces/CEUtil/CEUtil.h"
#include "common/extensions/CalendarDate.h"
#include "engine/base/Array.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/control/EditBox.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/text/TtfLabel.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/NineSlice.h"
#include "game/controller/AchievementController.h"
#include "Models/model/ChatMessageVO.h"
#include "game/controller/ChatController.h"
#include "game/controller/CheckInController.h"
#include "game/controller/CheckInDetailController.h"
#include "game/controller/EquipmentController.h"
#include "game/controller/MailWriteController.h"
#include "game/controller/MainUIController.h"
#include "game/controller/ScreenMsgController.h"
#include "game/model_addition/FigureAddition.h"
#include "game/model_addition/RoleAddition.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/util/ViewManagerScreenClasses.h"
#include "game/view/AchievementNotificationItem.h"
#include "game/view/MainUISmallBtn.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/RTLabel.h"
#include "game/view/control/RoleBar.h"
#include "game/view/control/TMView.h"
#include "support/ScreenMessages.h"

using detail_test::Lines;
using detail_test::linesOf;
using engine::Point;
using testing_support::findByText;
using testing_support::localTime;
using testing_support::worldCentre;

namespace {

class SharedDisplaysTest : public detail_test::DetailFixture {
protected:
    void SetUp() override {
        DetailFixture::SetUp();
        // The frames the displays below are drawn from, put in by name at one size. Some names are
        // checked later, such as tile_glow_bg.png behind a tile and icon_gold2.png in a line, so
        // they must stay in step with those checks.
        for (const char* frame : {"tile_glow_bg.png", "bg_rect_002.png", "bg_rect_002_9scale.png", "hud_info.png",
                                  "icon_remind_mail.png", "icon_remind_hl.png", "input_bg_001.png", "bg_rect_003.png",
                                  "tile_bg_mercenary.png", "icon_gold2.png", "bg_rect_007_hl.png"}) {
            testing_support::addFrame(frame, 30, 30);
        }
    }

    // The reward effect handed to the screen messages: its tiles and its lines.
    static ScreenMsgController* messages() { return ViewManager::getInstance()->cachedScreenMsgController(); }
    // Collected from the screen messages anew at each call, so the result shows the state of that
    // moment. Tiles and lines are told apart by their tag and class.
    static std::vector<GridTileItem*> tiles() {
        return testing_support::screenMessageItems<GridTileItem>(ScreenMsgController::kGridTileTag);
    }
    static std::vector<RTLabel*> lines() {
        return testing_support::screenMessageItems<RTLabel>(ScreenMsgController::kFightReportTag);
    }
    // at() throws when the index is out of range, so a missing tile fails the test instead of
    // reading past the list.
    static GridTileItem* tileAt(unsigned index) { return tiles().at(index); }
    static RTLabel* lineAt(unsigned index) { return lines().at(index); }
    // Joins the text of all labels inside the tooltip. It returns an empty string when there is no
    // tooltip, which the table of tooltips below uses as its sign for "none shown".
    static std::string tooltipText() {
        auto* tip = dynamic_cast<ce::CEToolTip*>(
            engine::Director::getInstance()->getRunningScene()->getChildByTag(ce::kToolTipTag));
        std::string text;
        if (tip) {
            tip->walk([&text](engine::Node* node) {
                if (auto* label = dynamic_cast<engine::TtfLabel*>(node)) text += label->getString();
            });
        }
        return text;
    }
};

// ---- the reward effect

TEST_F(SharedDisplaysTest, AwardsBecomeTilesOfArticlesAndMercenariesAndLinesOfAmounts) {
    auto* sword = record<EquipmentBasicVO>(R"({"id": 1001, "name": "Iron Sword", "icon": "sword_01"})");
    auto* wolf = record<MercenaryBasicVO>(R"({"id": 4, "name": "Wolf", "image": "wolf", "grade": 3})");
    // Builds one award line; the type is set after creation because create() does not take it. The
    // amount is 64 bits wide so that the gold line can exceed what an int holds.
    auto award = [](int type, ArticleBasicVO* article, const std::string& name, const std::string& icon,
                    long long amount) {
        SimpleAwardVO* line = SimpleAwardVO::create(article, name, icon, amount);
        line->setTargetType(type);
        return line;
    };
    // Nine entries give three tiles and two lines. The two swords and the mercenary become tiles,
    // gold and brew become lines. The potion without its article, the type that shows nothing, the
    // foreign object and the award behind it add neither.
    engine::Array* awards = engine::Array::create();
    awards->addObject(award(1, sword, "Iron Sword", "sword_01", 1));
    awards->addObject(award(1, sword, "Iron Sword", "sword_01", 2));
    awards->addObject(award(2, nullptr, "Lost Potion", "", 3));  // an article line without its article
    // Made from the mercenary alone, without name, icon or amount; the type set next makes it a
    // mercenary line.
    SimpleAwardVO* drawn = SimpleAwardVO::create(wolf);
    drawn->setTargetType(6);
    awards->addObject(drawn);
    awards->addObject(award(4, nullptr, "Gold <b>& more", "", 5000000000LL));
    awards->addObject(award(15, nullptr, "Brew", "icon_gold.png", 7));
    awards->addObject(award(7, nullptr, "Skipped", "", 1));  // a type that shows no line
    // An object that is no award stops the walk rather than being skipped, so the award added
    // after it must not show up.
    awards->addObject(sword);                                // ends the walk
    awards->addObject(award(4, nullptr, "After the end", "", 1));
    GameUtil::showScreenAwardEffectWithSimpleAwards(awards);

    ASSERT_NE(messages(), nullptr);
    // Asserted before the tiles are read by index.
    ASSERT_EQ(tiles().size(), 3u);
    EXPECT_EQ(tileAt(0)->getLabel()->getString(), "") << "an amount of 1 shows no number";
    EXPECT_EQ(tileAt(1)->getLabel()->getString(), "2");
    // The tile's tag carries the award's target type: 1 for the article here, 6 for the mercenary
    // below.
    EXPECT_EQ(tileAt(0)->getTag(), 1);
    EXPECT_EQ(tileAt(0)->getBgSprite()->getFrameName(), "tile_glow_bg.png");
    EXPECT_EQ(tileAt(2)->getTag(), 6);
    EXPECT_NE(tileAt(2)->getContentSprite(), nullptr);

    ASSERT_EQ(lines().size(), 2u);
    // A name that holds markup shows as written, the 64-bit amount in full.
    EXPECT_FALSE(lineAt(0)->isPlain());
    // Expected lines are written as text@colour, with | between the parts. The < and & of the name
    // must come through as text and not be read as markup. The amount is above 2147483647, so a
    // 32-bit step on the way would spoil it.
    EXPECT_EQ(linesOf(lineAt(0)), Lines{"Gold <b>& more @ffff00|+5000000000@ffff00"});
    EXPECT_NE(lineAt(0)->getString().find("size='14.200000'"), std::string::npos);
    // With an icon: the icon's second form before the amount.
    EXPECT_EQ(linesOf(lineAt(1)), Lines{"[icon_gold2.png]|+7@ffff00"});
}

TEST_F(SharedDisplaysTest, AcquisitionsOfAttributesTakeTheirNameAndIconFromTheirCode) {
    // The names are asked from the code under the current language rather than written out. Gold's
    // must not be empty, or the comparison below would prove nothing.
    const std::string gold = GameUtil::getTargetNameByTargetId(4);
    const std::string reputation = GameUtil::getTargetNameByTargetId(3);
    ASSERT_FALSE(gold.empty());
    engine::Array* gains = engine::Array::create();
    // With target type 3 the targetId is an attribute code, 4 or 3 here, and the gain becomes a
    // line. With type 1 it is an article's id, and the gain becomes the single tile expected
    // below.
    for (const char* json : {R"({"targetType": 3, "targetId": 4, "amount": {"baseValue": 20}})",
                             R"({"targetType": 3, "targetId": 3, "amount": {"baseValue": 9}})",
                             R"({"targetType": 1, "targetId": 1001, "amount": {"baseValue": 2}})"}) {
        gains->addObject(record<AcquisitionVO>(json));
    }
    // The record carries neither name nor icon, so both can only come from the code 4 in it.
    SimpleAwardVO* line = SimpleAwardVO::create()->transformFromAcquisitionVO(record<AcquisitionVO>(
        R"({"targetType": 3, "targetId": 4, "amount": {"baseValue": 20}})"));
    EXPECT_EQ(line->getName(), gold);
    EXPECT_EQ(line->getIcon(), GameUtil::getTargetIconByTargetId(4));

    GameUtil::showScreenAwardEffectWithAcquisitions(gains);
    // Gold has an icon; code 3 has a name only.
    ASSERT_EQ(lines().size(), 2u);
    EXPECT_EQ(linesOf(lineAt(0)), Lines{"[icon_gold2.png]|+20@ffff00"});
    EXPECT_EQ(linesOf(lineAt(1)), Lines{reputation + " @ffff00|+9@ffff00"});
    EXPECT_EQ(tiles().size(), 1u);

    // No list adds nothing to the effect on its way.
    GameUtil::showScreenAwardEffectWithAcquisitions(nullptr);
    EXPECT_EQ(lines().size(), 2u);
    EXPECT_EQ(tiles().size(), 1u);
}

// ---- tooltips and the short item message

TEST_F(SharedDisplaysTest, AttributeTooltipsFillTheirPatterns) {
    // Both experience values lie beyond 32 bits, so the first case also shows that they are
    // printed in full.
    holdActor(R"({"id": 1, "exp": 6000000000, "fitness": 7, "level": {"level": 3, "exp": 9000000000, "fitness": 20}})");
    FigureVO* actor = GameData::getInstance()->getLeadingActor();
    FigureVO* monster = record<MonsterVO>(R"({"hp": 40, "mp": 5, "minMagic": 11, "maxMagic": 20, "magicDefense": 8})");
    struct Case {
        FigureVO* figure;
        int kind;
        std::string text;  // empty: no tooltip
    };
    // Kinds 1 and 2 give a text for the leading actor and none for a monster. Kinds 0 and 8 lie
    // just outside the range 1 to 7 and show nothing. The monster's single hp of 40 serves as
    // current and full value. For kind 5, 15 is the whole part of 15.5, the middle of 11 and 20.
    const Case cases[] = {
        {actor, 1, "U_GAME_003 6000000000/9000000000"},
        {actor, 2, "U_GAME_004 7/20"},
        {monster, 1, ""},
        {monster, 2, ""},
        {monster, 3, "U_GAME_005 40/40"},
        {monster, 4, "U_GAME_006 5/5"},
        {monster, 5, "Attack 11 - 20 (15)"},
        {monster, 6,
         "Defense 8, relief " + engine::formatString("%.1f", double(addition::role::getDefenseRelief(monster))) + "%"},
        {monster, 7, "Itd 0% + 0"},
        {monster, 0, ""},
        {monster, 8, ""},
    };
    for (const Case& c : cases) {
        // Without this the tooltip of the case before could still be up, and a kind that shows
        // none would be judged by that old text.
        ce::removeToolTip();
        GameUtil::showFigureDataTooltip(c.figure, c.kind, Point(100, 100));
        EXPECT_EQ(tooltipText(), c.text) << "kind " << c.kind;
    }

    // A translation that does not fit its arguments shows as written, logged.
    useTexts(R"json({"U_GAME_007": "Attack %s"})json");
    ce::removeToolTip();
    GameUtil::showFigureDataTooltip(monster, 5, Point(100, 100));
    EXPECT_EQ(tooltipText(), "Attack %s");
    // The log names the key of the pattern, so a bad translation can be found.
    EXPECT_TRUE(engine::LogSink::contains("U_GAME_007"));
}

TEST_F(SharedDisplaysTest, TheShortItemMessageNamesAnEquipmentsProfessionOrAPropertysUse) {
    // Finds a line by its text and gives null when none shows it. It serves for any line of the
    // message, not just the third.
    auto third = [](const std::string& text) { return dynamic_cast<engine::Node*>(findByText(nullptr, text)); };
    ArticleVO* sword = record<ActorEquipmentVO>(R"({"id": 1, "articleId": 1001})")->getArticle();
    GameUtil::showSimpleArticleInfo(sword);
    EXPECT_NE(third("Iron Sword"), nullptr);
    EXPECT_NE(third("U_WEAPON_MEL"), nullptr);
    // Asserted because the next check reads the colour of this line.
    ASSERT_NE(third("For Melee of Metal"), nullptr);
    EXPECT_EQ(third("For Melee of Metal")->getColor(), engine::Rgb(255, 215, 0));

    GameUtil::showSimpleArticleInfo(record<ActorPropertyVO>(R"({"id": 2, "articleId": 501})")->getArticle());
    EXPECT_NE(third("Smelts into iron."), nullptr);
    EXPECT_EQ(third("Iron Sword"), nullptr) << "the message replaces the one shown";

    // A piece for anybody has no third line; a plain article no message.
    GameUtil::showSimpleArticleInfo(record<ActorEquipmentVO>(R"({"id": 3, "articleId": 1303})")->getArticle());
    EXPECT_NE(third("Copper Band"), nullptr);
    // Clears what the messages before left behind, so the check at the end speaks for the two
    // calls below alone. Neither the plain article nor null may put up a message.
    ce::removeMsg();
    engine::Director::getInstance()->getRunningScene()->removeChildByTag(ce::kArticleDetailTag);
    auto* letter = record<EquipmentVO>(R"({"id": 3001, "articleType": 0, "name": "Old Letter"})");
    GameUtil::showSimpleArticleInfo(letter);
    GameUtil::showSimpleArticleInfo(nullptr);
    EXPECT_EQ(third("Old Letter"), nullptr);
}

// ---- the achievement toast

TEST_F(SharedDisplaysTest, TouchingTheAchievementToastOpensItsCategoryAndTakesItAway) {
    holdActor(R"({"id": 42, "level": {"level": 20}})");
    ViewManager* screens = ViewManager::getInstance();
    // The toast is shown by the screen messages, so their view has to be in the running scene
    // before one is handed over.
    runningScene()->addChild(viewOf(screens->getScreenMsgController()));
    auto* reached = record<ActorAchievementVO>(
        R"({"id": 1, "status": 1, "achievement": {"id": 9, "categoryId": 33, "name": "First Blood", "credit": 15}})");
    AchievementVO* achievement = reached->getAchievement();  // the toast holds it
    GameUtil::showAchievementAchievedView(reached);
    // The screen messages show it at their next check.
    auto toastShown = [this] { return testing_support::findByClass<AchievementNotificationItem>(runningScene()); };
    // Waits for at most 64 frames and goes on as soon as the toast is there, so the test does not
    // hang on the exact frame of the check.
    ASSERT_TRUE(runUntil([&] { return toastShown() != nullptr; }, 64));
    auto* toast = toastShown();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->getAchievementName()->getString(), "First Blood");
    EXPECT_EQ(toast->getAchievementPoint()->getString(), "15");
    EXPECT_EQ(toast->getUserObject(), achievement);
    // The touch goes to the shared GameUtil object, which reads the achievement from the toast's
    // user object to know which category to open.
    EXPECT_EQ(toast->getTouchTarget(), GameUtil::getInstance());

    tap(worldCentre(toast));
    // It fades away.
    EXPECT_TRUE(runUntil([&] { return toastShown() == nullptr; }, 64));
    ComplexView* page = TMView::getInstance()->topComplexView();
    ASSERT_NE(page, nullptr);
    // The cached getter makes no screen, so a non-null result shows that the touch itself created
    // it.
    AchievementController* screen = screens->cachedAchievementController();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(page->currentCenterView(), screen->getView());
    EXPECT_EQ(page->getTabbar()->getState(), kTabbarAchievement);
    // The values travel from the records: 33 is the achievement's category, 42 the id of the
    // leading actor held at the start.
    EXPECT_EQ(screen->getInitSelecteCategoryId(), 33);
    EXPECT_EQ(screen->getActorId(), 42);

    // A toast without its achievement only goes away; none shows nothing.
    TMView::getInstance()->dismiss();
    // The screen asked for its tree on entering; without servers that ends in the
    // network error, which is not what this toast is about.
    ce::removeMsg();
    if (engine::Node* result = runningScene()->getChildByTag(ce::kResultMsgTag)) result->removeFromParent();
    GameUtil::showAchievementAchievedView(record<ActorAchievementVO>(R"({"id": 2})"));
    GameUtil::showAchievementAchievedView(nullptr);
    ASSERT_TRUE(runUntil([&] { return toastShown() != nullptr; }, 64));
    // Two calls were made, but the one with null must not add a toast.
    ASSERT_EQ(testing_support::findAllByClass<AchievementNotificationItem>(runningScene()).size(), 1u);
    stepFrames(40);
    tap(worldCentre(toastShown()));
    EXPECT_TRUE(runUntil([&] { return toastShown() == nullptr; }, 64));
    // Without an achievement there is no category to open, so the tap leaves no page behind.
    EXPECT_EQ(TMView::getInstance()->topComplexView(), nullptr);
}

// ---- check-in

TEST_F(SharedDisplaysTest, TheCheckInScreenOpensOnceADay) {
    // Fixes today as 10 March 2026, noon. Days are compared by the calendar, not by 24 hours:
    // 23:59 the day before is barely twelve hours ago and opens the screen, 00:01 today is almost
    // as long ago and does not. The same day a year earlier opens it too, so the year counts.
    engine::Clock::getInstance().setNow(localTime(2026, 3, 10, 12, 0));
    struct Case {
        const char* what;
        int novice;
        int64_t stored;  // 0: nothing stored
        bool opens;
    };
    const Case cases[] = {
        {"never checked in", 0, 0, true},
        {"yesterday at 23:59", 0, localTime(2026, 3, 9, 23, 59), true},
        {"a year ago today", 0, localTime(2025, 3, 10, 9, 0), true},
        {"today just after midnight", 0, localTime(2026, 3, 10, 0, 1), false},
        {"still a novice", 1, 0, false},
    };
    for (const Case& c : cases) {
        holdActor("{\"id\": 7, \"novice\": " + std::to_string(c.novice) + "}");
        // The key ends in the player's id, 7 here, and the time is stored as a double. Zero stands
        // for a player who never checked in, and it is also what reading an unknown id gives
        // below.
        engine::Settings::getInstance()->setDoubleForKey("lastCheckInDate-7", static_cast<double>(c.stored));
        // Takes away the page of the case before, which would otherwise count as opened by this
        // one.
        TMView::getInstance()->dismiss();
        GameUtil::showCheckInView();
        ComplexView* page = TMView::getInstance()->topComplexView();
        EXPECT_EQ(page != nullptr, c.opens) << c.what;
        // The closed cases end here; it also keeps a page that failed to open from being read.
        if (!page) continue;
        ViewManager* screens = ViewManager::getInstance();
        EXPECT_EQ(page->currentLeftView(), viewOf(screens->getCheckInController())) << c.what;
        EXPECT_EQ(page->currentRightView(), viewOf(screens->getCheckInDetailController())) << c.what;
        EXPECT_EQ(page->getTabbar()->getState(), kTabbarCheckIn);
    }

    // A check-in stores now under the player's id, and the screen stays shut today.
    GameUtil::saveCheckInDateByActorId(7);
    // The stored time is the fixed noon from above. Id 8 still reads 0, so saving for one player
    // leaves the others alone.
    EXPECT_DOUBLE_EQ(GameUtil::getLastCheckInDateByActorId(7)->getTime(), double(localTime(2026, 3, 10, 12, 0)));
    EXPECT_DOUBLE_EQ(GameUtil::getLastCheckInDateByActorId(8)->getTime(), 0);
    // This player is no novice, so just the date saved a moment ago can keep the screen shut.
    holdActor(R"({"id": 7})");
    TMView::getInstance()->dismiss();
    GameUtil::showCheckInView();
    EXPECT_EQ(TMView::getInstance()->topComplexView(), nullptr);
}

// ---- mail and chat

TEST_F(SharedDisplaysTest, TheUnreadMailCountNeverGoesBelowNoneAndDrivesTheMailButton) {
    InitialBean* bean = JsonObject::createEmpty<InitialBean>();
    bean->setUnreadEmails(2);
    GameData::getInstance()->setInitialBean(bean);
    // Without the main screen nothing is made for it.
    GameUtil::addUnreadEmailNum(1);
    // The count itself grows from 2 to 3 even though there is no main screen to show it.
    EXPECT_EQ(bean->getUnreadEmails(), 3);
    EXPECT_EQ(ViewManager::getInstance()->cachedMainUIController(), nullptr);

    // This getter makes the main screen, so from here on each change of the count has a button to
    // drive.
    MainUISmallBtn* button = viewOf(ViewManager::getInstance()->getMainUIController())->getMailSmallBtn();
    ASSERT_NE(button, nullptr);
    struct Step {
        bool add;
        int count;
        int unread;
        bool animating;
    };
    // The steps build on each other from a count of 3. Taking 2 leaves 1, taking 5 stops at 0
    // instead of -4, adding 1 gives 1, taking 1 gives 0, and taking 0 changes nothing. The button
    // moves just while the count is above 0.
    for (const Step& s : {Step{false, 2, 1, true}, Step{false, 5, 0, false}, Step{true, 1, 1, true},
                          Step{false, 1, 0, false}, Step{false, 0, 0, false}}) {
        if (s.add) {
            GameUtil::addUnreadEmailNum(s.count);
        } else {
            GameUtil::subUnreadEmailNum(s.count);
        }
        EXPECT_EQ(bean->getUnreadEmails(), s.unread);
        EXPECT_EQ(button->isAnimate(), s.animating) << s.unread;
    }
    // The count stays within what the record holds.
    bean->setUnreadEmails(INT_MAX - 1);
    // INT_MAX - 1 plus 5 does not fit an int, and signed overflow is undefined in C++, so the sum
    // has to stop at the largest value.
    GameUtil::addUnreadEmailNum(5);
    EXPECT_EQ(bean->getUnreadEmails(), INT_MAX);
}

TEST_F(SharedDisplaysTest, MailAndChatShortcuts) {
    ViewManager* screens = ViewManager::getInstance();
    GameUtil::mailToGM();
    // Read after the call, since mailToGM is what makes the screen; the cached getter would give
    // null before it.
    MailWriteView* mail = viewOf(screens->cachedMailWriteController());
    ASSERT_NE(mail, nullptr);
    ASSERT_NE(mail->getReceiverEditBox(), nullptr);
    EXPECT_EQ(mail->getParent(), runningScene());
    EXPECT_EQ(mail->getTitleEditBox()->getText(), "VC_MAILLIST_004");
    EXPECT_EQ(mail->getReceiverEditBox()->getText(), "GM");
    // The receiver of this mail is fixed, so the player cannot type another one.
    EXPECT_FALSE(mail->getReceiverEditBox()->isEnabled());
    closeDialog(mail, false);

    GameUtil::showWriteMailView("Bob");
    // The pointer from the first mail still serves: the same view is shown again, with its
    // receiver replaced.
    EXPECT_EQ(mail->getParent(), runningScene());
    EXPECT_EQ(mail->getReceiverEditBox()->getText(), "Bob");

    GameUtil::showChatViewForPrivate(17, "Bob");
    GameUtil::sendSystemMessage("Welcome");
    ChatController* chat = screens->cachedChatController();
    ASSERT_NE(chat, nullptr);
    // Still the private channel: the system message sent in between joins the list without
    // switching the channel or the receiver. It is also the only entry, so opening the private
    // chat adds no message.
    EXPECT_EQ(chat->getCurrentChannel(), ChatController::kPrivate);
    EXPECT_EQ(chat->getPrivateReceiverId(), 17);
    EXPECT_EQ(chat->getPrivateReceiverName(), "Bob");
    ASSERT_EQ(chat->getChatMessages()->count(), 1u);
    auto* line = static_cast<ChatMessageVO*>(chat->getChatMessages()->objectAtIndex(0));
    EXPECT_EQ(line->getChannelType(), "system");
    EXPECT_EQ(line->getMessage(), "Welcome");
}

// ---- dialogs, the page's role bar, the use target

TEST_F(SharedDisplaysTest, ADialogsOwnChildrenAreShownOrHiddenButItsFrame) {
    DialogView* dialog = viewOf(ViewManager::getInstance()->getArenaController());
    engine::Node* content = engine::Node::create();
    dialog->addChild(content);
    GameUtil::setDialogViewChildrenVisible(dialog, false);
    EXPECT_FALSE(content->isVisible());
    // The background and the close button are children of the dialog as well, but they are left
    // out, so a dialog with hidden content can still be seen and closed.
    EXPECT_TRUE(dialog->getBackground()->isVisible());
    EXPECT_TRUE(dialog->getCloseButton()->isVisible());
    GameUtil::setDialogViewChildrenVisible(dialog, true);
    EXPECT_TRUE(content->isVisible());
    // A null dialog is allowed and does nothing.
    GameUtil::setDialogViewChildrenVisible(nullptr, true);
}

TEST_F(SharedDisplaysTest, TheRoleBarIndexBelongsToTheTopPage) {
    // The index is kept on the top page. With no page the set is dropped and reading gives 0, and
    // dismissing the page below loses the 3 in the same way.
    GameUtil::setRoleBarIndex(3);
    EXPECT_EQ(GameUtil::getRoleBarIndex(), 0) << "no page";
    ViewManager* screens = ViewManager::getInstance();
    TMView::getInstance()->showView(screens->createTabbar(kTabbarTopup), viewOf(screens->getPaymentController()));
    GameUtil::setRoleBarIndex(3);
    EXPECT_EQ(GameUtil::getRoleBarIndex(), 3);
    EXPECT_EQ(TMView::getInstance()->topComplexView()->getRoleBarIndex(), 3);
    TMView::getInstance()->dismiss();
    EXPECT_EQ(GameUtil::getRoleBarIndex(), 0);
}

TEST_F(SharedDisplaysTest, TheUseTargetIsTheFigureChosenOnTheEquipmentScreen) {
    // Asked before the equipment screen exists: the answer is null, and the question must not
    // create the screen as a side effect.
    EXPECT_EQ(GameUtil::getArticleUseTarget(), nullptr);
    EXPECT_EQ(ViewManager::getInstance()->cachedEquipmentController(), nullptr) << "asking made no screen";

    LeadingActorVO* actor = holdActor(R"({"id": 1, "mercenarySize": 1, "mercenaries": [
        {"id": 11, "mercenary": {"monster": {"name": "Wolf", "grade": 2}}}]})");
    RoleBar* bar = viewOf(ViewManager::getInstance()->getEquipmentController())->getRoleBar();
    ASSERT_NE(bar, nullptr);
    // The team's list puts the leading actor at index 0 and the first mercenary at index 1, as the
    // checks below show. Filling the bar selects nobody, so the target stays null until an index
    // is set.
    bar->setData(addition::role::teamRoles(actor));
    EXPECT_EQ(GameUtil::getArticleUseTarget(), nullptr) << "nothing chosen yet";
    bar->setSelectedIndex(1, false);
    EXPECT_EQ(GameUtil::getArticleUseTarget(), actor->getMercenaries()->objectAtIndex(0));
    bar->setSelectedIndex(0, false);
    EXPECT_EQ(GameUtil::getArticleUseTarget(), actor);
}

}  // namespace
