/*
 * Drives the GameUtil calls that act on the game's state, and checks what they leave behind: the
 * message on the running scene, the log, the session flags and the subscriptions. Server answers
 * are stood in for by envelopes that carry only a status. GameUtil, GameData and MessageManager
 * are shared instances, so a test sets the state it needs first and the service is destroyed after
 * each one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Models/model/GameServiceVO.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "platform/GameLocalize.h"
#include "scenes/login/ZQCreateRoleScene.h"
#include "services/GameService.h"
#include "services/MessageManager.h"
#include "support/EngineFixture.h"

using testing_support::EngineFixture;
using testing_support::findByText;

namespace {

GameServiceVO* envelopeWithStatus(int status) {
    GameServiceVO* envelope = GameServiceVO::createWithJsonValue(Json::Value(Json::objectValue));
    envelope->setStatus(status);
    return envelope;
}

class GameUtilStatusTest : public EngineFixture {
protected:
    void TearDown() override {
        GameService::destroyInstance();
        EngineFixture::TearDown();
    }

    GameUtil* util() { return GameUtil::getInstance(); }

    // True when the result message on the running scene shows `text`.
    bool shows(const std::string& text) {
        // The message is found by its tag and only then searched for the text, so the same words
        // elsewhere on the scene do not count.
        engine::Node* message = runningScene()->getChildByTag(ce::kResultMsgTag);
        return message && findByText(message, text);
    }
};

TEST_F(GameUtilStatusTest, CheckStatusPassesOnlyZeroAndShowsNothing) {
    EXPECT_FALSE(util()->checkStatus(nullptr));
    for (int status : {0, 1, -5, 500, 8001, 9000}) {
        SCOPED_TRACE(status);
        // Checking a status only reports: a null envelope or a non-zero status gives false, and
        // the scene still has no message after the whole loop.
        EXPECT_EQ(util()->checkStatus(envelopeWithStatus(status)), status == 0);
    }
    EXPECT_EQ(runningScene()->getChildByTag(ce::kResultMsgTag), nullptr);
}

// Status 8001 still fails the check, but without a token the map flag must stay set.
TEST_F(GameUtilStatusTest, LoginLostEndsTheSessionOnlyWhileOneIsHeld) {
    GameData::getInstance()->setMapEntered(true);
    // No token: nothing to leave.
    EXPECT_FALSE(util()->checkStatus(envelopeWithStatus(8001)));
    EXPECT_TRUE(GameData::getInstance()->getMapEntered());
}

// The number goes on its own line above the text, sign included, as in "-5\n". 8001 is the
// exception and shows the text of U_GAME_001 without a number.
TEST_F(GameUtilStatusTest, OperateFailShowsTheStatusBeforeTheText) {
    util()->alertViewForOperateFail(1);
    EXPECT_TRUE(shows("1\n" + LOC_TEXT("U_GAME_OPERATE_FAIL")));
    util()->alertViewForOperateFail(-5);
    EXPECT_TRUE(shows("-5\n" + LOC_TEXT("U_GAME_OPERATE_FAIL")));
    util()->alertViewForOperateFail(8001);
    EXPECT_TRUE(shows(LOC_TEXT("U_GAME_001")));
}

TEST_F(GameUtilStatusTest, NetworkErrorLogsTheFaultAndReplacesTheLoadingMessage) {
    ce::showLoadingMsg("Loading");
    engine::LogSink::clear();
    util()->alertViewForNetworkError(nullptr);
    EXPECT_TRUE(engine::LogSink::contains("NetworkError: unknown"));
    EXPECT_EQ(findByText(nullptr, "Loading"), nullptr);
    EXPECT_TRUE(shows(LOC_TEXT("U_GAME_001")));
    util()->alertViewForNetworkError("timed out");
    EXPECT_TRUE(engine::LogSink::contains("NetworkError: timed out"));
}

// A name is accepted by width, not by length in bytes: "a" plus one Han character is 1 + 2 = 3 and
// passes, six Han characters reach 12 and pass, seven make 14 and fail. In "ab\xE4" the cut-off
// byte counts one, giving 3 + 1 = 4.
TEST_F(GameUtilStatusTest, NameWidthCountsWideCharactersTwice) {
    const std::string han = "\xE4\xB8\xAD";  // one CJK character
    auto repeat = [](const std::string& piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += piece;
        return text;
    };
    struct Case {
        std::string name;
        int width;
        bool legitimate;
    } cases[] = {
        {"", 0, false},          {"ab", 2, false},         {"abc", 3, true},
        {repeat(han, 2), 4, true}, {repeat(han, 6), 12, true}, {repeat(han, 7), 14, false},
        {"a" + han, 3, true},
        // A stray continuation byte, and a lead byte cut off at the end, count alone.
        {"\x80", 1, false},      {"ab\xE4", 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GameUtil::string_len(c.name), c.width);
        EXPECT_EQ(util()->nameIsLegitimacy(c.name), c.legitimate);
    }
}

TEST_F(GameUtilStatusTest, LogAppendsOneLinePerCall) {
    util()->log("first");
    util()->log("second");
    // The exact comparison below also requires that log.txt held nothing before the first call.
    std::ifstream file(engine::Files::getInstance()->getWritablePath() + "log.txt");
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), "first\nsecond\n");
}

}  // namespace

namespace {

// Subscribes and enters the map first, so that there is something to clear. The scene is searched
// only after step(), since the role selection fades in.
TEST_F(GameUtilStatusTest, LeavingForRoleSelectionClearsTheSessionAndDropsEveryTopic) {
    MessageManager::getInstance()->subscribe("bulletin", util(), nullptr);
    GameData::getInstance()->setMapEntered(true);
    util()->switchToSelectRoleView();
    EXPECT_FALSE(MessageManager::getInstance()->isSubscribe("bulletin"));
    EXPECT_FALSE(GameData::getInstance()->getMapEntered());
    // Role selection fades in, without a message.
    step();
    ZQCreateRoleScene* roles = testing_support::findByClass<ZQCreateRoleScene>(runningScene());
    ASSERT_NE(roles, nullptr);
    EXPECT_EQ(roles->getInfo(), "");
    BaseService::removeListenerEverywhere(MessageManager::getInstance());
}

}  // namespace
