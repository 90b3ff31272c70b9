// The chat as a player meets it, against the stand-in game server and its long
// poll: lines typed into the panel and what the server answers, lines of another
// player pushed on their topics, the panel's filter, its opening and closing over
// the map, the table following the newest line, touches on rows and the mini chat's
// last three notices. Drawn with the resources of a run (its picture sheet and texts).

#include <gtest/gtest.h>
#include <json/value.h>

#include <cctype>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Models/model/ChatMessageVO.h"
#include "Models/model/ClanMemberVO.h"
#include "Models/model/Country.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CEMenuItem.h"
#include "ces/CEButton/CEToggleBtn.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Clock.h"
#include "engine/control/EditBox.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "game/controller/ChatController.h"
#include "game/controller/MainUIController.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "game/view/ChatItem.h"
#include "game/view/MainMenu.h"
#include "game/view/MainUIView.h"
#include "game/view/MiniChatView.h"
#include "platform/GameLocalize.h"
#include "platform/VisibleRect.h"
#include "scenes/map/MultiLayerScene.h"
#include "services/GameService.h"
#include "services/MessageUtil.h"
#include "session/ZQAI.h"
#include "game/JsonText.h"
#include "game/PictureTestSupport.h"
#include "standin/StandinTesting.h"
#include "support/FrameSteps.h"
#include "support/PngFiles.h"
#include "support/StandInServer.h"

using standin_testing::ClientRoadFixture;
using standin_testing::ScriptedPlayer;
using testing_support::worldCentre;

namespace {

const char* const kClientMac = "02:00:00:00:00:58";
const char* const kHan = "\xe6\xb1\x89";  // three UTF-8 bytes

ChatController* chat() { return ViewManager::getInstance()->getChatController(); }
// The view exists whether or not it is open; being open shows in its having a parent.
ChatView* panel() { return viewOf(chat()); }
MiniChatView* mini() { return ViewManager::getInstance()->getMiniChatView(); }
LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Works byte by byte, so a character of several bytes becomes several codes: a space gives %20 and
// kHan gives %E6%B1%89. The loop variable is unsigned because std::isalnum must not get a negative
// value and %02X would print a negative one with more than two digits.
std::string formEncoded(const std::string& text) {
    std::string out;
    for (unsigned char ch : text) {
        if (std::isalnum(ch) || ch == '-' || ch == '_' || ch == '.' || ch == '~') {
            out += static_cast<char>(ch);
        } else {
            // Exactly enough for the percent sign, two hex digits and the closing zero.
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", ch);
            out += code;
        }
    }
    return out;
}

// Gives null past the end. This also covers callers who count back from the end of a short list:
// with one line, count() - 2 wraps to a huge unsigned index and fails the comparison.
ChatMessageVO* lineAt(engine::Array* lines, unsigned i) {
    return i < lines->count() ? static_cast<ChatMessageVO*>(lines->objectAtIndex(i)) : nullptr;
}

ChatMessageVO* lastLine() {
    engine::Array* lines = chat()->getChatMessages();
    return lines->count() ? lineAt(lines, lines->count() - 1) : nullptr;
}

// The text as the controller words it for a row, with channel and sender in front; getMessage()
// gives the bare words. An empty list gives an empty text.
std::string lastText() {
    ChatMessageVO* line = lastLine();
    return line ? chat()->lineText(line) : std::string();
}

// Each test starts with Mira in the town, the map scene running and the server holding her topics.
// What she types goes through the panel or the controller; what others say comes back through the
// long poll, so a test has to wait with waitFor or settle before it judges. The line list keeps
// what the channel filter hides, while the rows hold what it lets through.
class ChatRoadTest : public ClientRoadFixture {
protected:
    // The order matters: the player stands on the map before its scene is built, and listening
    // starts once loading is over. The last wait holds the test back until the server knows both
    // topics, since a line published earlier would find no listener.
    void SetUp() override {
        ClientRoadFixture::SetUp();
        engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
        VisibleRect::reset();
        ASSERT_TRUE(useRunResources());
        role = enterAsNewGuest(kClientMac, "Mira");
        ASSERT_NE(role, 0);
        ASSERT_NE(standOnMap("chaoge"), nullptr);
        runScene(MultiLayerScene::scene());
        ASSERT_TRUE(testing_support::runWhileLoading());
        MessageUtil::getInstance()->listenMyMessage();
        ASSERT_TRUE(waitFor([this] { return polled("chat.world.world") && polled("chat.map.chaoge"); }));
    }
    void TearDown() override {
        ZQAI::getAI()->ai_doStartByCode("");
        // The group lives in the shared GameData, so it is taken out here for whichever test set
        // one.
        GameData::getInstance()->setFightGroup(nullptr);
        runScene(engine::Scene::create());
        ClientRoadFixture::TearDown();
    }

    // Whether the servers hold `topic` for the client's session.
    bool polled(const std::string& topic) {
        // Stays false when the server knows no session for the token, so a missing session reads
        // as not listening.
        bool held = false;
        const std::string token = GameService::getInstance()->getToken();
        server->inspect([&](standin::State& state) {
            const standin::GameSession* session = state.findSession(token);
            held = session && session->topics.count(topic);
        });
        return held;
    }
    // Whether every message queued for the client has been polled.
    bool drained() {
        // Starts as false so that a missing session keeps the caller waiting instead of passing
        // for an empty queue.
        bool empty = false;
        const std::string token = GameService::getInstance()->getToken();
        server->inspect([&](standin::State& state) {
            const standin::GameSession* session = state.findSession(token);
            empty = session && session->queued.empty();
        });
        return empty;
    }
    // The order is needed: a line still on its way to the server has queued nothing yet, so an
    // empty queue would prove nothing before the requests are answered. The last four frames let
    // the client handle what it polled.
    void settle() {
        ASSERT_TRUE(waitFor([] { return GameService::getInstance()->getParkedCount() == 0; }));
        ASSERT_TRUE(waitFor([this] { return drained(); }));
        stepFrames(4);
    }

    // Twenty frames outlast the slide, which is at rest after sixteen, so the buttons stand still
    // when they are tapped.
    void openPanel() {
        chat()->showView();
        stepFrames(20);
    }
    // Puts the text straight into the box and taps the send button, so the panel must be open. It
    // does not wait for the answer; the caller settles, or waits in its own way when the send is
    // meant to fail.
    void type(const std::string& text) {
        panel()->getInputEB()->setText(text);
        tap(worldCentre(panel()->getSendButton()));
    }
    void sendOn(int channel, const std::string& text) {
        chat()->switchChannel(channel);
        type(text);
        // A failed ASSERT leaves just the function it stands in. The wrapper makes a failure
        // inside settle() end this helper too.
        ASSERT_NO_FATAL_FAILURE(settle());
    }

    // Cato, the world's guest, in the town on a second device.
    void catoEnters() {
        cato.reset(new ScriptedPlayer(*server));
        ASSERT_TRUE(cato->enterGame(standin_testing::kWorldGuestMac, standin_testing::kWorldGuestRole));
        // He enters the town where Mira stands, so both are on the map whose channel the tests
        // use.
        ASSERT_EQ(0, cato->command("enterMap", "baseMapId=chaoge")["status"].asInt());
    }
    // Returns the server's status, 0 when the line was accepted. The styled JSON text holds
    // spaces, quotes and line breaks, so it is encoded before it goes into a form field.
    // catoEnters() must have run, as the session is null until then.
    int catoSays(const std::string& channelType, const std::string& channelId, const std::string& text,
                 int messageType = 1) {
        Json::Value line;
        line["channelType"] = channelType;
        line["channelId"] = channelId;
        line["channelName"] = channelType;
        line["message"] = text;
        line["messageType"] = messageType;
        line["senderId"] = standin_testing::kWorldGuestRole;
        line["senderName"] = "Cato";
        return cato->command("chatMessage", "cmvo=" + formEncoded(line.toStyledString()))["status"].asInt();
    }

    // Counts every line kept, including those of a hidden channel; rowCount() counts what the
    // filter lets into the table.
    unsigned lineCount() const { return chat()->getChatMessages()->count(); }
    unsigned rowCount() const { return chat()->getChatItems()->count(); }
    std::string noticeText(unsigned i) const { return mini()->getNoticeLabel(i)->getString(); }
    bool optionsOpen() const { return runningScene()->getChildByTag(ce::kOptionTag) != nullptr; }
    ce::CETableView* table() const { return panel()->getTableView(); }

    std::unique_ptr<ScriptedPlayer> cato;
    int role = 0;
};

// ---- sending

TEST_F(ChatRoadTest, TypedLinesAreCheckedInTheirOrderSentOnTheChannelAndAnsweredByTheServer) {
    openPanel();
    // One byte over the limit of 300. The next text is over it as well: 101 characters of three
    // bytes are 303 bytes, though far fewer than 300 characters.
    const std::string refusedBytes = repeated("a", 301);
    const std::string refusedHan = repeated(kHan, 101);
    struct Case {
        const char* what;
        int channel;
        std::string text;
        std::string line;   // the newest line's text after the send; "" when no line was added
        // Tells the two kinds of refusal apart. A line stopped by the client's own check stays in
        // the box to be mended; one that went out has left the box, even when the server then
        // refuses it.
        std::string boxAfter;
    };
    const std::string mapLine = "[" + LOC_TEXT("VC_CHAT_MAP") + "][Mira]:";
    // System lines carry no sender, so the prefix ends after the channel's name.
    const std::string system = "[" + LOC_TEXT("VC_CHAT_SYSTEM") + "]:";
    // The cases share one session and their order counts: the second world line is refused because
    // the first was accepted just before. The cases about country, clan, group and partner depend
    // on a new guest having none of them.
    const Case cases[] = {
        {"an empty box", ChatController::kMap, "", "", ""},
        {"the hidden word", ChatController::kMap, "TORQWEN",
         system + "GAME:" + std::to_string(GameData::getInstance()->getGameId()) + "\nCHANNEL:" +
             GameData::getInstance()->getChannelSource() + "\nVERSION:" + GameData::getInstance()->getGameVersion() +
             "\nMASTER:" + GameData::getInstance()->getMasterServer() + "\nUSER:" +
             GameData::getInstance()->getUserServer() + "/siteuser/user\nRES:" +
             GameData::getInstance()->getResourceServerUrl() + "\n",
         ""},
        {"the word in lower case", ChatController::kMap, "torqwen", mapLine + "torqwen", ""},
        {"the word between spaces", ChatController::kMap, " TORQWEN ", mapLine + " TORQWEN ", ""},
        {"300 bytes", ChatController::kMap, repeated("a", 300), mapLine + repeated("a", 300), ""},
        {"301 bytes", ChatController::kMap, refusedBytes, system + LOC_TEXT("VC_CHAT_001"), refusedBytes},
        {"100 three-byte characters", ChatController::kMap, repeated(kHan, 100), mapLine + repeated(kHan, 100), ""},
        {"101 three-byte characters", ChatController::kMap, refusedHan, system + LOC_TEXT("VC_CHAT_001"), refusedHan},
        {"no country", ChatController::kCountry, "hi", system + LOC_TEXT("VC_CHAT_005"), "hi"},
        {"no clan", ChatController::kClan, "hi", system + LOC_TEXT("VC_CHAT_006"), "hi"},
        {"no fight group", ChatController::kGroup, "hi", system + LOC_TEXT("VC_CHAT_007"), "hi"},
        {"no partner", ChatController::kPrivate, "hi", system + LOC_TEXT("VC_CHAT_008"), "hi"},
        {"a blocked word: 8000", ChatController::kMap, "cheap GOLD4SALE here", system + LOC_TEXT("VC_CHAT_002"), ""},
        {"a world line", ChatController::kWorld, "first", "[" + LOC_TEXT("VC_CHAT_WORLD") + "][Mira]:first", ""},
        {"another world line at once: 8051", ChatController::kWorld, "second", system + LOC_TEXT("VC_CHAT_003"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const unsigned before = lineCount();
        sendOn(c.channel, c.text);
        if (c.line.empty()) {
            EXPECT_EQ(lineCount(), before);
        } else {
            // For a line the server refuses, the newest text is the refusal, since it is added
            // below the player's own line.
            EXPECT_EQ(lastText(), c.line);
        }
        EXPECT_EQ(panel()->getInputEB()->getText(), c.boxAfter);
    }
    // A refused line stays in the list, below it the refusal.
    engine::Array* lines = chat()->getChatMessages();
    EXPECT_EQ(lineAt(lines, lines->count() - 2)->getMessage(), "second");
}

// The client checks whether the player has a country, clan or group at all; whether she belongs
// there is for the server to say. So a membership known just to the client passes the first check
// and fails at the second.
TEST_F(ChatRoadTest, EachChannelsCheckPassesWithWhatItNeedsAndTheServerJudgesTheRest) {
    openPanel();
    // The country is set on both sides, so its line is accepted. Clan 601 and group 103 are given
    // to the client alone below, which is what brings the 8002 replies.
    server->inspect([&](standin::State& state) { state.role(role)->country = 2; });
    actor()->setCountry(Country::createWithJsonValue(game_test::parsed(R"({"id": 2, "name": "Shu"})")));
    actor()->setClanMemberShip(ClanMemberVO::createWithJsonValue(game_test::parsed(R"({"clanId": 601})")));
    GameData::getInstance()->setFightGroup(FightGroupVO::createWithJsonValue(game_test::parsed(R"({"id": 103})")));
    const std::string refused8002 = "[" + LOC_TEXT("VC_CHAT_SYSTEM") + "]:" + LOC_FORMAT("VC_CHAT_004", 8002);
    struct Case {
        const char* what;
        int channel;
        std::string channelType;
        std::string channelId;    // of the own line
        const char* channelName;  // its name's key
        std::string reply;        // the system line after it; "" when accepted
    };
    // The world comes up once in this list, because a second world line at once would be refused
    // with 8051.
    const Case cases[] = {
        {"her country, which the server knows", ChatController::kCountry, "country", "2", "VC_CHAT_COUNTRY", ""},
        {"a clan the server does not count her in", ChatController::kClan, "clan", "601", "VC_CHAT_CLAN",
         refused8002},
        {"a fight group the server does not count her in", ChatController::kGroup, "group", "103", "VC_CHAT_GROUP",
         refused8002},
        {"the world", ChatController::kWorld, "world", "world", "VC_CHAT_WORLD", ""},
        {"the map", ChatController::kMap, "map", "chaoge", "VC_CHAT_MAP", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the send, as the lower end of the span in which the line's time must fall.
        // A second of slack is allowed on both sides.
        const int64_t before = engine::Clock::getInstance().nowMilliseconds();
        sendOn(c.channel, "hello");
        engine::Array* lines = chat()->getChatMessages();
        // A refusal adds a system line below the player's own, so her line is then second from the
        // end; without one it is the last.
        ChatMessageVO* own = lineAt(lines, lines->count() - (c.reply.empty() ? 1 : 2));
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->getChannelType(), c.channelType);
        EXPECT_EQ(own->getChannelId(), c.channelId);
        EXPECT_EQ(own->getChannelName(), LOC_TEXT(c.channelName));
        EXPECT_EQ(own->getSenderId(), role);
        if (!c.reply.empty()) EXPECT_EQ(lastText(), c.reply);
        // The record as the server got it: all nine keys.
        ASSERT_FALSE(sentFields("chatMessage", "cmvo").empty());
        // The newest record sent; back() is allowed because the line above has ruled out an empty
        // list.
        const Json::Value sent = game_test::parsed(sentFields("chatMessage", "cmvo").back());
        EXPECT_EQ(sent["id"].asInt(), 0);
        EXPECT_EQ(sent["channelType"].asString(), c.channelType);
        EXPECT_EQ(sent["channelId"].asString(), c.channelId);
        EXPECT_EQ(sent["channelName"].asString(), LOC_TEXT(c.channelName));
        EXPECT_EQ(sent["message"].asString(), "hello");
        EXPECT_EQ(sent["messageType"].asInt(), 1);
        EXPECT_EQ(sent["senderId"].asInt(), role);
        EXPECT_EQ(sent["senderName"].asString(), "Mira");
        EXPECT_GE(sent["createtime"].asInt64(), before - 1000);
        EXPECT_LE(sent["createtime"].asInt64(), engine::Clock::getInstance().nowMilliseconds() + 1000);
    }
}

TEST_F(ChatRoadTest, APrivateLineKeepsItsPartnerAnAbsentOneIs8052AndAFailedSendSaysSo) {
    openPanel();
    // Dorian stands in the town without a session: nobody hears him.
    chat()->switchToPrivateChat(standin_testing::kWorldBystanderRole, "Dorian");
    // Typed directly and not through sendOn(), because switchToPrivateChat() has already chosen
    // both the channel and the partner.
    type("are you there?");
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_EQ(lastText(), "[" + LOC_TEXT("VC_CHAT_SYSTEM") + "]:" + LOC_FORMAT("VC_CHAT_004", 8052));
    engine::Array* lines = chat()->getChatMessages();
    ChatMessageVO* own = lineAt(lines, lines->count() - 2);
    // The channel id of a private line is the partner's role id as text, so the line itself
    // remembers whom it was for.
    EXPECT_EQ(own->getChannelId(), std::to_string(standin_testing::kWorldBystanderRole));
    const std::string toDorian =
        LOC_FORMAT("VC_CHAT_009", LOC_TEXT("VC_CHAT_PRIVATE"), std::string("Dorian"), std::string("are you there?"));
    EXPECT_EQ(chat()->lineText(own), toDorian);

    // Another partner and a filter rebuild later, the line still went to Dorian.
    chat()->switchToPrivateChat(standin_testing::kWorldGuestRole, "Cato");
    // Two taps clear the box and set it again. The rows are rebuilt each time and the filter ends
    // as it began.
    tap(worldCentre(panel()->getChannelCB1()));
    tap(worldCentre(panel()->getChannelCB1()));
    stepFrames(2);
    // The text is worded anew at each call. Were the name taken from the current partner, this old
    // line would now name Cato.
    EXPECT_EQ(chat()->lineText(own), toDorian);

    // The transport fails: a system line says so.
    testing_support::RefusingPort refusing;
    // Kept so that the real address can be put back right after the tap, leaving the refusing port
    // to this one send.
    const std::string url = GameData::getInstance()->getGameServerUrl();
    GameData::getInstance()->setGameServerUrl(refusing.url(""));
    type("lost");
    GameData::getInstance()->setGameServerUrl(url);
    // The parked count is enough here: a line that did not reach the server leaves no push to wait
    // for.
    ASSERT_TRUE(waitFor([] { return GameService::getInstance()->getParkedCount() == 0; }));
    EXPECT_EQ(lastText(), "[" + LOC_TEXT("VC_CHAT_SYSTEM") + "]:" + LOC_TEXT("U_GAME_001"));
}

// ---- pushes

TEST_F(ChatRoadTest, PushedLinesShowButTheEchoAndOtherTypesAndTheHundredAndFirstPushesTheOldestOut) {
    // The panel stays closed in this test, which shows that pushed lines are kept and reach the
    // mini chat without it.
    ASSERT_NO_FATAL_FAILURE(catoEnters());
    ASSERT_EQ(catoSays("map", "chaoge", "hello Mira"), 0);
    ASSERT_TRUE(waitFor([this] { return lineCount() == 1; }));
    EXPECT_EQ(lastText(), "[" + LOC_TEXT("VC_CHAT_MAP") + "][Cato]:hello Mira");
    // The mini chat has its own texts for the channels' names, so its prefix comes from another
    // key than the panel's line.
    EXPECT_EQ(noticeText(0), "[" + LOC_TEXT("V_MINICHAT_002") + "][Cato]:hello Mira");
    EXPECT_EQ(mini()->getNoticeLabel(0)->getColor(), engine::Rgb(170, 250, 250));

    struct Case {
        const char* what;
        bool own;
        int messageType;
    };
    const Case ignored[] = {{"the echo of her own line", true, 1}, {"a line of type 2", false, 2}};
    for (const Case& c : ignored) {
        SCOPED_TRACE(c.what);
        // An own line shows once, when it is sent.
        const unsigned expected = lineCount() + (c.own ? 1 : 0);
        // Sending adds the line at once, and the server then pushes it back on the map's topic. A
        // count one higher, and not two, shows that the echo was dropped.
        if (c.own) {
            chat()->switchChannel(ChatController::kMap);
            chat()->sendTextMessage("my own");
        } else {
            ASSERT_EQ(catoSays("map", "chaoge", "not a chat line", c.messageType), 0);
        }
        // Nothing visible marks an ignored push. An unchanged count means something once the
        // server's queue is empty and the client has had frames to handle the last message.
        ASSERT_NO_FATAL_FAILURE(settle());
        EXPECT_EQ(lineCount(), expected);
    }

    for (int i = 1; i <= 101; ++i) ASSERT_EQ(catoSays("map", "chaoge", "line " + std::to_string(i)), 0);
    ASSERT_TRUE(waitFor([] { return lastLine() && lastLine()->getMessage() == "line 101"; }));
    EXPECT_EQ(lineCount(), ChatController::kLineLimit);
    // The rows are trimmed along with the lines; a row left over would shift every later row
    // against its line.
    EXPECT_EQ(rowCount(), ChatController::kLineLimit);
    EXPECT_EQ(lineAt(chat()->getChatMessages(), 0)->getMessage(), "line 2");
    EXPECT_EQ(static_cast<ChatItem*>(chat()->getChatItems()->objectAtIndex(0))->getMessage()->getMessage(), "line 2");
}

// A server may push a line of any length; the client shows it no longer than a
// player may send one (300 bytes), cut at a character's start before an ellipsis,
// so that its row is no taller than that of the longest line a player can type.
TEST_F(ChatRoadTest, PushedLinesLongerThanASentOneAreShortenedAtACharacterWithAnEllipsis) {
    // The ellipsis takes three bytes, so 297 bytes of text stay within the 300. When byte 297
    // falls inside a character the cut moves back: "a" and 98 characters are 295 bytes, and a 99th
    // would end at 298.
    const std::string ellipsis = ChatController::kEllipsis;
    const struct Case {
        const char* what;
        std::string pushed;
        std::string shown;
    } cases[] = {
        // First: the row of the longest line a player may type, the measure of the others.
        {"300 bytes: whole", std::string(300, 'x'), std::string(300, 'x')},
        {"301 bytes: 297 and the ellipsis", std::string(301, 'x'), std::string(297, 'x') + ellipsis},
        {"30 kB", std::string(30 * 1024, 'x'), std::string(297, 'x') + ellipsis},
        {"300 kB", std::string(300 * 1024, 'x'), std::string(297, 'x') + ellipsis},
        {"101 three-byte characters: 99 of them", repeated(kHan, 101), repeated(kHan, 99) + ellipsis},
        {"a cut inside a character ends before it", "a" + repeated(kHan, 101), "a" + repeated(kHan, 98) + ellipsis},
    };
    openPanel();
    // Zero means not measured yet. The first case, the longest line a player can type, sets it for
    // the cases after it.
    float typedRow = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The record is built here and published on the topic directly, past the chat command, so
        // its text reaches the client at whatever length the case asks for.
        Json::Value line;
        line["channelType"] = "world";
        line["channelId"] = "world";
        line["messageType"] = 1;
        line["senderId"] = standin_testing::kWorldGuestRole;
        line["senderName"] = "Cato";
        line["message"] = c.pushed;
        const unsigned before = lineCount();
        server->inspect([&](standin::State& state) { state.publish("chat.world.world", line, {}); });
        ASSERT_TRUE(waitFor([this, before] { return lineCount() == before + 1; }));
        EXPECT_EQ(lastLine()->getMessage(), c.shown);
        // Notices fill up from index 0 and stop at three, so the newest is at count - 1 and not at
        // a fixed place.
        EXPECT_EQ(noticeText(mini()->getNotices()->count() - 1), "[" + LOC_TEXT("V_MINICHAT_001") + "][Cato]:" + c.shown)
            << "the newest notice";
        stepFrames(4);
        // Taken after the four frames, because a row gets its label when the table lays it out and
        // has none before.
        auto* item = static_cast<ChatItem*>(chat()->getChatItems()->lastObject());
        ASSERT_NE(item->getLabel(), nullptr) << "the row was laid out";
        EXPECT_EQ(item->getLabel()->getString(), "[" + LOC_TEXT("VC_CHAT_WORLD") + "][Cato]:" + c.shown);
        const float height = item->getLabel()->getContentSize().height;
        if (typedRow == 0) typedRow = height;
        // The height is compared for rows of the same letter. The other cases use wider characters
        // that wrap differently, so the first row is no measure for them.
        if (c.pushed[0] == 'x') {
            EXPECT_LE(height, typedRow);
        }
        EXPECT_GT(height, 0);
    }
}

TEST_F(ChatRoadTest, AClearedBoxHidesItsChannelFromTheTableAndTheMiniChatUntilSelectedAgain) {
    ASSERT_NO_FATAL_FAILURE(catoEnters());
    openPanel();
    ASSERT_EQ(catoSays("map", "chaoge", "on the map"), 0);
    ASSERT_TRUE(waitFor([this] { return lineCount() == 1; }));

    // The second check box belongs to the map's channel. Each channel is one bit of the filter, so
    // clearing the box takes out that bit and leaves the others.
    tap(worldCentre(panel()->getChannelCB2()));
    EXPECT_FALSE(panel()->getChannelCB2()->isSelected());
    EXPECT_EQ(chat()->getChannelFilter(), ChatController::kAllChannels & ~ChatController::kMap);
    EXPECT_EQ(rowCount(), 0u);
    ASSERT_EQ(catoSays("map", "chaoge", "unseen"), 0);
    // The hidden line is still stored. Waiting for the line count proves that it arrived, so the
    // zero rows below are the filter's doing and not a late push.
    ASSERT_TRUE(waitFor([this] { return lineCount() == 2; }));
    EXPECT_EQ(rowCount(), 0u);
    EXPECT_EQ(table()->numberOfCells(), 0u);
    // The filter works on notices as they arrive: the one already shown stays, and the unseen one
    // is not added, which leaves the second label empty.
    EXPECT_EQ(noticeText(0), "[" + LOC_TEXT("V_MINICHAT_002") + "][Cato]:on the map");
    EXPECT_EQ(noticeText(1), "");

    tap(worldCentre(panel()->getChannelCB2()));
    EXPECT_EQ(chat()->getChannelFilter(), ChatController::kAllChannels);
    // The rows are rebuilt from the whole list, so the line that came while the channel was hidden
    // appears as well.
    EXPECT_EQ(rowCount(), 2u);
    EXPECT_EQ(table()->numberOfCells(), 2u);
}

TEST_F(ChatRoadTest, TopicsMoveWithTheMapTheClanAndTheGroupInThePolledTopics) {
    // Each move is followed by the topics the server must then hold and those it must have
    // dropped. The cases run in order, each starting from what the one before left behind.
    struct Case {
        const char* what;
        std::function<void()> move;
        std::vector<std::string> held;
        std::vector<std::string> gone;
    };
    const Case cases[] = {
        {"the same base map", [] { chat()->updateMapMessageListen("chaoge", "chaoge"); }, {"chat.map.chaoge"}, {}},
        {"another map", [] { chat()->updateMapMessageListen("chaoge", "field01"); }, {"chat.map.field01"},
         {"chat.map.chaoge"}},
        {"back", [] { chat()->updateMapMessageListen("field01", "chaoge"); }, {"chat.map.chaoge"},
         {"chat.map.field01"}},
        // A clan's chat is heard by its members only.
        {"clan 0 to 601",
         [this] {
             // She joins at the server before the client asks for the topic, since the server lets
             // only members listen to a clan.
             server->inspect([this](standin::State& state) { state.joinClan(*state.clan(601), role); });
             chat()->updateClanMessageListen(0, 601);
         },
         {"chat.clan.601"},
         {}},
        {"clan 601 to 0",
         [this] {
             server->inspect([this](standin::State& state) { state.leaveClan(*state.clan(601), role); });
             chat()->updateClanMessageListen(601, 0);
         },
         {},
         {"chat.clan.601"}},
        {"a fight group joined", [] { MessageUtil::getInstance()->listenFightGroup(9); }, {"chat.group.9"}, {}},
        {"the fight group left", [] { MessageUtil::getInstance()->removeListenFightGroup(9); }, {}, {"chat.group.9"}},
        {"country 0 to 2", [] { chat()->updateCountryMessageListen(0, 2); }, {"chat.country.2"}, {}},
        {"country 2 to 0", [] { chat()->updateCountryMessageListen(2, 0); }, {}, {"chat.country.2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.move();
        // Waits for the whole picture at once, the new topics held and the old ones gone, because
        // the server learns of a change through the client's requests and not at the moment of the
        // call.
        EXPECT_TRUE(waitFor([&] {
            for (const std::string& topic : c.held) {
                if (!polled(topic)) return false;
            }
            for (const std::string& topic : c.gone) {
                if (polled(topic)) return false;
            }
            return true;
        }));
        // The world and her private topic belong to no map, clan or group, so no move may drop
        // them.
        EXPECT_TRUE(polled("chat.world.world"));
        EXPECT_TRUE(polled("chat.private." + std::to_string(role)));
    }
    // An id of 0 stands for having no clan or country. The moves from and to 0 must not turn it
    // into a topic of its own.
    EXPECT_FALSE(polled("chat.clan.0"));
    EXPECT_FALSE(polled("chat.country.0"));
}

// ---- the panel and the mini chat

TEST_F(ChatRoadTest, ThePanelSlidesUpOverTheMapAndAwayTwiceFromEachOfItsButtons) {
    MainUIView* main = viewOf(ViewManager::getInstance()->cachedMainUIController());
    ASSERT_NE(main, nullptr);
    // The panel is hung beside the map layer, under the same parent, and its z-order places it
    // above the map.
    engine::Node* host = MultiLayerScene::instance()->getParent();
    // Functions and not nodes, so that each button is looked up when its turn comes. Lambdas
    // without captures convert to these pointers, and the casts give them all the return type the
    // pointers ask for.
    struct Case {
        const char* what;
        engine::Node* (*opener)();
        engine::Node* (*closer)();
    };
    const Case cases[] = {
        {"the mini chat's icon, then the close button", [] { return static_cast<engine::Node*>(mini()->getToggleButton()); },
         [] { return static_cast<engine::Node*>(panel()->getCloseButton()); }},
        {"again, then the panel's own chat icon", [] { return static_cast<engine::Node*>(mini()->getToggleButton()); },
         [] { return static_cast<engine::Node*>(panel()->getToggleButton()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tap(worldCentre(c.opener()));
        ASSERT_EQ(panel()->getParent(), host);
        EXPECT_EQ(panel()->getZOrder(), ChatController::kPanelZOrder);
        EXPECT_FALSE(main->getMainMenu()->isVisible());
        // Six frames catch the panel on its way, strictly between its hidden place at -kHeight and
        // its resting place at 0.
        stepFrames(6);
        EXPECT_GT(panel()->getPosition().y, -ChatView::kHeight);
        EXPECT_LT(panel()->getPosition().y, 0);
        // Opening an open panel does nothing.
        chat()->showView();
        // These ten frames and the six before make sixteen, enough for one slide. The second
        // showView() came in mid-slide, so this also shows that it did not disturb the movement.
        stepFrames(10);
        EXPECT_EQ(panel()->getPosition(), engine::Point(0, 0));

        EXPECT_NE(dump().find(LOC_TEXT("V_CHAT_005")), std::string::npos) << "the text box's placeholder";

        tap(worldCentre(c.closer()));
        // The main menu is back as soon as the button is tapped, while the panel is still sliding
        // away.
        EXPECT_TRUE(main->getMainMenu()->isVisible());
        stepFrames(16);
        EXPECT_EQ(panel()->getParent(), nullptr);
        EXPECT_EQ(dump().find(LOC_TEXT("V_CHAT_005")), std::string::npos);
        // The closed panel waits at its hidden place, from which the next opening slides it up;
        // the second round of the loop depends on that.
        EXPECT_EQ(panel()->getPosition(), engine::Point(0, -ChatView::kHeight));
        // Hiding a panel that is already closed must change nothing, just as opening an open one
        // does not.
        chat()->hideView();
        EXPECT_EQ(panel()->getParent(), nullptr);
    }
}

TEST_F(ChatRoadTest, NewLinesPullTheTableToTheNewestUnlessScrolledBackOverTwentyPoints) {
    openPanel();
    for (int i = 0; i < 30; ++i) chat()->sendSystemMessage("filler " + std::to_string(i));
    // The lines must overflow the view, or there would be nothing to scroll back over and the
    // cases below would prove nothing.
    ASSERT_GT(table()->getContentSize().height, table()->getViewSize().height);
    // At offset 0 the newest line stands at the foot of the view. Scrolling back to older lines
    // makes the offset negative, hence the signs in the cases.
    EXPECT_EQ(table()->getContentOffset().y, 0);
    struct Case {
        const char* what;
        float scrolledTo;
        bool follows;
    };
    // The limit itself still follows: at -20 the table jumps to the newest line, at -21 it stays
    // with the reader.
    const Case cases[] = {{"19 points back", -19, true}, {"20 points back", -20, true}, {"21 points back", -21, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table()->setContentOffset(engine::Point(0, c.scrolledTo), false);
        // Measured on an old one-line row, whose height the new one-line row shares. It is read
        // before the new line arrives.
        const float rowHeight = chat()->tableCellSizeForIndex(table(), 0).height;
        chat()->sendSystemMessage("newest");
        if (c.follows) {
            EXPECT_EQ(table()->getContentOffset().y, 0);
        } else {
            // The new row is added below what the reader sees, so the offset grows by its height
            // to keep the same lines in place: with a row of 16 points, -21 becomes -37.
            EXPECT_EQ(table()->getContentOffset().y, c.scrolledTo - rowHeight);
        }
    }
}

TEST_F(ChatRoadTest, TouchingAnotherPlayersLineOpensHisMenuOwnAndSystemLinesNone) {
    ASSERT_NO_FATAL_FAILURE(catoEnters());
    openPanel();
    chat()->sendSystemMessage("a system line");
    chat()->switchChannel(ChatController::kMap);
    chat()->sendTextMessage("my line");
    ASSERT_EQ(catoSays("map", "chaoge", "Cato's line"), 0);
    // All three lines must be in before the rows are addressed by number: the system line is 0,
    // her own 1 and Cato's 2.
    ASSERT_TRUE(waitFor([this] { return lineCount() == 3; }));
    ASSERT_NO_FATAL_FAILURE(settle());
    struct Case {
        const char* what;
        unsigned row;
        bool menu;
    };
    const Case cases[] = {{"a system line", 0, false}, {"her own line", 1, false}, {"Cato's line", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::TableViewCell* cell = table()->cellAtIndex(c.row);
        ASSERT_NE(cell, nullptr);
        tap(worldCentre(cell));
        // The menu is found by its tag on the running scene, so its absence is as easy to check as
        // its presence.
        EXPECT_EQ(optionsOpen(), c.menu);
        // An open menu is taken away so that it can neither catch the next tap nor be mistaken for
        // that row's menu. For the rows that open none, the lookup gives null and nothing happens.
        if (engine::Node* options = runningScene()->getChildByTag(ce::kOptionTag)) options->removeFromParent();
    }
}

TEST_F(ChatRoadTest, TheMiniChatKeepsTheLastThreeNoticesTheNewestLowest) {
    ASSERT_NO_FATAL_FAILURE(catoEnters());
    const std::string world = "[" + LOC_TEXT("V_MINICHAT_001") + "][Cato]:";
    for (const char* line : {"one", "two", "three"}) {
        // The lines are handed straight to the controller without the server, so their order is
        // fixed and there is no push to wait for.
        chat()->appendChatMessage(ChatMessageVO::createWithJsonValue(game_test::parsed(
            std::string(R"({"channelType": "world", "channelId": "world", "messageType": 1, "senderId": 103,)") +
            R"( "senderName": "Cato", "message": ")" + line + "\"}")));
    }
    EXPECT_EQ(noticeText(2), world + "three");
    chat()->sendSystemMessage("four");
    // The fourth notice pushes out "one" and the rest move up a place: "two" goes from index 1 to
    // 0 and "three" from 2 to 1.
    EXPECT_EQ(mini()->getNotices()->count(), 3u);
    EXPECT_EQ(noticeText(0), world + "two");
    EXPECT_EQ(noticeText(1), world + "three");
    EXPECT_EQ(noticeText(2), "[" + LOC_TEXT("VC_CHAT_SYSTEM") + "]:four");
    EXPECT_EQ(mini()->getNoticeLabel(2)->getColor(), engine::Rgb(255, 255, 0));
}

// ---- pictures

// The open panel drawn with a line of every channel (with ZELK_SCREENSHOT_DIR set,
// also written there): each line in its channel's colour.
TEST_F(ChatRoadTest, ThePanelDrawsALineOfEveryChannel) {
    // Switched on before the panel opens, since this test reads pixels and not just the state of
    // the nodes.
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    openPanel();
    // Channel type, channel id and text for each line. The private line has her own role as its
    // channel id, as a line addressed to her.
    const std::vector<std::vector<std::string>> lines = {
        {"world", "world", "Anyone for the arena tonight?"},
        {"map", "chaoge", "Wolves by the east gate again."},
        {"country", "2", "Shu gathers at the fort at nine."},
        {"clan", "601", "Clan tasks are out, grab yours."},
        {"group", "103", "Ready when you are."},
        {"private", std::to_string(role), "Meet me at the smith."},
    };
    for (const std::vector<std::string>& line : lines) {
        Json::Value record;
        record["channelType"] = line[0];
        record["channelId"] = line[1];
        record["messageType"] = 1;
        record["senderId"] = standin_testing::kWorldGuestRole;
        record["senderName"] = "Cato";
        record["message"] = line[2];
        chat()->appendChatMessage(ChatMessageVO::createWithJsonValue(record));
    }
    chat()->switchToPrivateChat(standin_testing::kWorldGuestRole, "Cato");
    chat()->sendSystemMessage("You entered the town.");
    // The town of this test has no description file: the map's failure message goes.
    if (engine::Node* message = runningScene()->getChildByTag(ce::kResultMsgTag)) message->removeFromParent();
    stepFrames(30);
    // Taken once the leftover message is gone and the frames have passed, so that the panel stands
    // still and nothing covers it.
    const testing_support::PngPixels shot = picture_test::savedFrame(writablePath(), "chat-panel.png");
    // Listed in the order in which the lines were added, because the loop below uses one index for
    // both the row and its colour.
    const struct {
        const char* channel;
        engine::Rgba colour;
    } colours[] = {
        {"world", {240, 220, 200, 255}}, {"map", {170, 250, 250, 255}},   {"country", {255, 120, 0, 255}},
        {"clan", {0, 190, 80, 255}},     {"group", {0, 180, 255, 255}},   {"private", {255, 100, 255, 255}},
        {"system", {255, 255, 0, 255}},
    };
    // Six channel lines and the system line. Choosing a private partner adds none.
    ASSERT_EQ(chat()->getChatItems()->count(), 7u);
    for (unsigned row = 0; row < 7; ++row) {
        SCOPED_TRACE(colours[row].channel);
        auto* item = static_cast<ChatItem*>(chat()->getChatItems()->objectAtIndex(row));
        ASSERT_EQ(item->getMessage()->getChannelType(), colours[row].channel);
        // Each row is brought to the top of the table before it is judged, so that it is on the
        // screen even when the lines together are taller than the view.
        table()->scrollCellToTop(row, false);
        step();
        // Row 0 is looked for in the picture already taken, so its label must still lie where it
        // was then. The other rows have moved and need a fresh frame.
        const testing_support::PngPixels rowShot =
            row == 0 ? shot : picture_test::savedFrame(writablePath(), "chat-panel-row.png");
        ASSERT_NE(item->getLabel(), nullptr);
        EXPECT_TRUE(picture_test::drawnIn(rowShot, item->getLabel(), colours[row].colour, 20));
        // No other channel's colour on this line.
        for (const auto& other : colours) {
            // The comparison goes through std::string because two const char pointers would
            // compare addresses and not words.
            if (std::string(other.channel) == colours[row].channel) continue;
            // The other half of the check: without it a line drawn in several channels' colours
            // would pass.
            EXPECT_FALSE(picture_test::drawnIn(rowShot, item->getLabel(), other.colour, 20)) << other.channel;
        }
    }
    // Every check box's title and every row's label stays inside its box.
    for (ce::CEToggleBtn* box : {panel()->getChannelCB1(), panel()->getChannelCB2(), panel()->getChannelCB3(),
                                 panel()->getChannelCB4()}) {
        for (auto* title : testing_support::findAllByClass<ce::CELabelTTFStroke>(box)) {
            // Adds the title's place in its box to its drawn width, which gives its right edge; a
            // longer translation of a title would fail here.
            EXPECT_LE(title->getPositionX() + title->boundingBox().size.width, 56) << title->getString();
        }
    }
    for (ChatItem* item : engine::each<ChatItem>(chat()->getChatItems())) {
        ASSERT_NE(item->getLabel(), nullptr);
        // A label wider than the table's view would run out of it at the side, so long lines have
        // to wrap instead.
        EXPECT_LE(item->getLabel()->getContentSize().width, table()->getViewSize().width);
    }
}

}  // namespace
