// The chat of the world's seasoned role, Fenna: the lines others said on her
// channels a few minutes before she comes (seasoned.json) reach each of her
// sessions as it first listens to their topic, and her chat panel, opened from the
// mini chat, shows them with their senders, each channel's box filtering its own.

#include <gtest/gtest.h>
#include <json/value.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Models/model/FightGroupVO.h"
#include "Models/model/InitialBean.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CEToggleBtn.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "engine/base/Array.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "game/controller/ChatController.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "game/view/ChatView.h"
#include "game/view/MiniChatView.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "platform/VisibleRect.h"
#include "scenes/map/MultiLayerScene.h"
#include "services/MessageUtil.h"
#include "standin/StandinTesting.h"
#include "support/FrameSteps.h"

using standin_testing::ClientRoadFixture;
using standin_testing::ScriptedPlayer;
using testing_support::worldCentre;

namespace {

constexpr int kFenna = standin_testing::kSeasonedRole;
constexpr int kLinesSaid = 6;  // seasoned.json's chatLines

// ---- the servers: who hears which line, and how often

class SeasonedChatServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.reset(new standin::StandinServer(standin_testing::testOptions()));
        fenna_.reset(new ScriptedPlayer(*server_));
        ASSERT_TRUE(fenna_->enterGame(standin_testing::kSeasonedMac, kFenna));
    }

    static std::string topicList(const std::vector<std::string>& topics) {
        Json::Value list(Json::arrayValue);
        for (const std::string& topic : topics) list.append(Json::Value(Json::objectValue))["stTopic"] = topic;
        return MyUtilities::UrlEncode(list.toStyledString());
    }
    // One poll carrying `topics`: the messages it brings (none after the poll's
    // hold when nothing is queued).
    static Json::Value poll(ScriptedPlayer& player, const std::vector<std::string>& topics = {}) {
        const Json::Value reply =
            player.post("/session/jsonPoll", "token=" + player.token + "&topics=" + topicList(topics));
        EXPECT_EQ(reply["status"].asInt(), 0) << reply.toStyledString();
        return reply["resultData"];
    }
    // What the messages say: "<topic> <channelId> <sender id> <sender>: <text>".
    static std::vector<std::string> said(const Json::Value& messages) {
        std::vector<std::string> lines;
        for (const Json::Value& m : messages) {
            const Json::Value& body = m["body"];
            lines.push_back(m["topic"]["stTopic"].asString() + " " + body["channelId"].asString() + " " +
                            std::to_string(body["senderId"].asInt()) + " " + body["senderName"].asString() + ": " +
                            body["message"].asString());
        }
        return lines;
    }

    std::unique_ptr<standin::StandinServer> server_;
    std::unique_ptr<ScriptedPlayer> fenna_;
};

TEST_F(SeasonedChatServerTest, EachOfHerChannelsGivesItsEarlierLinesOnceASessionAndNoOtherTopicDoes) {
    const int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const struct Case {
        const char* topic;
        std::vector<std::string> heard;
        std::vector<int> minutesAgo;
    } cases[] = {
        {"chat.world.world",
         {"chat.world.world world 101 Aldric: Wolf den tonight, who comes?",
          "chat.world.world world 103 Cato: Two iron ores, cheap, by the well"},
         {18, 12}},
        {"chat.country.1", {"chat.country.1 1 107 Gideon: Our banner flies again!"}, {9}},
        {"chat.clan.608", {"chat.clan.608 608 9023 Dunya: Ember meets at dusk"}, {7}},
        {"chat.group.106", {"chat.group.106 106 108 Hollis: Ready when you are"}, {4}},
        {"chat.private.106", {"chat.private.106 106 107 Gideon: Master, may I join your hunt?"}, {2}},
        // Channels that are not hers, of her kind or of another kind.
        {"chat.country.2", {}, {}},
        {"chat.group.108", {}, {}},
        {"chat.map.chaoge", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        ASSERT_TRUE(fenna_->listen(c.topic));
        const Json::Value messages = poll(*fenna_);
        EXPECT_EQ(said(messages), c.heard);
        for (Json::ArrayIndex i = 0; i < messages.size() && i < c.minutesAgo.size(); ++i) {
            const Json::Value& line = messages[i]["body"];
            EXPECT_GT(line["id"].asInt(), 0);
            EXPECT_EQ(line["messageType"].asInt(), 1);
            EXPECT_FALSE(line["channelName"].asString().empty());
            const int64_t ago = now - line["createtime"].asInt64();
            EXPECT_GE(ago, c.minutesAgo[i] * 60000 - 60000);
            EXPECT_LE(ago, c.minutesAgo[i] * 60000 + 60000);
        }
    }

    // Left and listened to again, by the add command and by a poll carrying the
    // topic: the session has them already.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        const std::string topics = topicList({c.topic});
        ASSERT_EQ(fenna_->command("removeTopic", "topics=" + topics)["status"].asInt(), 0);
        ASSERT_TRUE(fenna_->listen(c.topic));
        EXPECT_EQ(said(poll(*fenna_, {c.topic})), std::vector<std::string>());
    }

    // Her next session hears them again, here from the topics its first poll carries.
    ASSERT_TRUE(fenna_->enterGame(standin_testing::kSeasonedMac, kFenna));
    EXPECT_EQ(said(poll(*fenna_, {"chat.world.world", "chat.clan.608"})).size(), 3u);
}

TEST_F(SeasonedChatServerTest, NoOtherPlayerHearsTheLinesSaidToHer) {
    ScriptedPlayer cato(*server_);
    ASSERT_TRUE(cato.enterGame(standin_testing::kWorldGuestMac, standin_testing::kWorldGuestRole));
    ASSERT_TRUE(cato.listen("chat.world.world"));
    EXPECT_EQ(said(poll(cato)), std::vector<std::string>());
    // Her world topic still gives them to her.
    ASSERT_TRUE(fenna_->listen("chat.world.world"));
    EXPECT_EQ(said(poll(*fenna_)).size(), 2u);
}

// ---- the client: her chat panel as she opens it from the mini chat

ChatController* chat() { return ViewManager::getInstance()->getChatController(); }
ChatView* panel() { return viewOf(chat()); }

class SeasonedChatRoadTest : public ClientRoadFixture {
protected:
    void SetUp() override {
        ClientRoadFixture::SetUp();
        engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
        VisibleRect::reset();
        ASSERT_EQ(enterAsKnownGuest(standin_testing::kSeasonedMac), kFenna);
        ASSERT_TRUE(useRunResources());
        // As entering the game does: her fight group from the initial call, then
        // the chat topics and the group's; the lines come before the map scene and
        // its mini chat.
        GameData* data = GameData::getInstance();
        data->setFightGroup(data->getInitialBean()->getFightGroup());
        ASSERT_NE(data->getFightGroup(), nullptr);
        MessageUtil::getInstance()->listenMyMessage();
        ASSERT_TRUE(waitFor([] { return chat()->getChatMessages()->count() >= kLinesSaid; }))
            << chat()->getChatMessages()->count() << " lines came";
        ASSERT_EQ(ViewManager::getInstance()->cachedMiniChatView(), nullptr);
        ASSERT_NE(standOnMap("chaoge"), nullptr);
        runScene(MultiLayerScene::scene());
        ASSERT_TRUE(testing_support::runWhileLoading());
        stepFrames(4);
    }
    void TearDown() override {
        GameData::getInstance()->setFightGroup(nullptr);
        runScene(engine::Scene::create());
        ClientRoadFixture::TearDown();
    }

    // The texts of the table's rows, top to bottom.
    static std::vector<std::string> shownRows() {
        std::vector<std::string> rows;
        ce::CETableView* table = panel()->getTableView();
        for (unsigned i = 0; i < table->numberOfCells(); ++i) {
            engine::TableViewCell* cell = table->cellAtIndex(i);
            auto* label = cell ? testing_support::findByClass<ce::CELabelTTFStroke>(cell) : nullptr;
            rows.push_back(label ? label->getString() : "(row " + std::to_string(i) + " not shown)");
        }
        return rows;
    }
};

TEST_F(SeasonedChatRoadTest, HerPanelShowsTheLinesSaidOnHerChannelsAndEachBoxFiltersItsOwn) {
    MiniChatView* mini = ViewManager::getInstance()->cachedMiniChatView();
    ASSERT_NE(mini, nullptr);
    tap(worldCentre(mini->getToggleButton()));
    stepFrames(20);
    ASSERT_TRUE(isOpen(chat()));

    // "[channel][sender]:text", the channel's name by its key.
    const auto row = [](const char* channel, const std::string& sender, const std::string& text) {
        return "[" + LOC_TEXT(channel) + "][" + sender + "]:" + text;
    };
    const std::string aldric = row("VC_CHAT_WORLD", "Aldric", "Wolf den tonight, who comes?");
    const std::string cato = row("VC_CHAT_WORLD", "Cato", "Two iron ores, cheap, by the well");
    const std::string whisper = LOC_FORMAT("VC_CHAT_010", LOC_TEXT("VC_CHAT_PRIVATE"), std::string("Gideon"),
                                           std::string("Master, may I join your hunt?"));
    const std::string country = row("VC_CHAT_COUNTRY", "Gideon", "Our banner flies again!");
    const std::string clan = row("VC_CHAT_CLAN", "Dunya", "Ember meets at dusk");
    const std::string group = row("VC_CHAT_GROUP", "Hollis", "Ready when you are");
    // In the order her topics were listened to: the entry's, then her fight group's.
    EXPECT_EQ(shownRows(), (std::vector<std::string>{aldric, cato, whisper, country, clan, group}));
    // The mini chat, made after they came: the last three, under the channels'
    // short names.
    EXPECT_EQ(mini->getNoticeLabel(0)->getString(), row("V_MINICHAT_003", "Gideon", "Our banner flies again!"));
    EXPECT_EQ(mini->getNoticeLabel(1)->getString(), row("V_MINICHAT_004", "Dunya", "Ember meets at dusk"));
    EXPECT_EQ(mini->getNoticeLabel(2)->getString(), row("V_MINICHAT_005", "Hollis", "Ready when you are"));

    // One box of a channel left on: its lines, and those of the channels without a
    // box (her group, the whisper).
    ce::CEToggleBtn* boxes[] = {panel()->getChannelCB1(), panel()->getChannelCB2(), panel()->getChannelCB3(),
                                panel()->getChannelCB4()};
    const struct Case {
        const char* what;
        bool on[4];  // world, map, country, clan
        std::vector<std::string> rows;
    } cases[] = {
        {"the world", {true, false, false, false}, {aldric, cato, whisper, group}},
        {"her country", {false, false, true, false}, {whisper, country, group}},
        {"her clan", {false, false, false, true}, {whisper, clan, group}},
        {"the map, where nobody spoke", {false, true, false, false}, {whisper, group}},
        {"every box again", {true, true, true, true}, {aldric, cato, whisper, country, clan, group}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 4; ++i) {
            if (boxes[i]->isSelected() != c.on[i]) tap(worldCentre(boxes[i]));
        }
        stepFrames(2);
        EXPECT_EQ(shownRows(), c.rows);
    }
}

}  // namespace
