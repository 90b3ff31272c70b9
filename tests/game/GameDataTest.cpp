// The session state: the configuration read from "data/cfg.plist", the lookup
// tables, record ownership, resource versions and suggestion codes.

#include <json/value.h>

#include <cstdlib>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "Models/JsonObject.h"
#include "Models/model/ActorLevel.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MSPlayerVO.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "game/controller/MainUIController.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "platform/GameLocalize.h"
#include "engine/event/NotificationCenter.h"
#include "services/GameService.h"

namespace {

const std::string kGameFixtures = std::string(TEST_FIXTURE_DIR) + "/game";

// Runs each test against the fixture folder as the resource root. GameData is a singleton, so a
// test that depends on a starting value sets or loads it first.
class GameDataTest : public testing_support::EngineFixture {
protected:
    std::string resourceRoot() const override { return kGameFixtures; }

    // Reads the configuration again from the fixture folder `folder`.
    void loadFrom(const std::string& folder) {
        // The root is moved just for the load, so "slash" reads the configuration under
        // game/slash, and whatever is looked up afterwards comes from the common folder again.
        engine::Files::getInstance()->setResourceRoot(kGameFixtures + "/" + folder);
        data_->loadConfiguration();
        engine::Files::getInstance()->setResourceRoot(kGameFixtures);
    }

    // Builds the engine array that updateSuggestions takes, keeping the order of the values, which
    // matters because the codes are applied one after another.
    static engine::Array* texts(const std::vector<const char*>& values) {
        engine::Array* array = engine::Array::create();
        for (const char* v : values) array->addObject(engine::String::create(v));
        return array;
    }

    GameData* data_ = GameData::getInstance();
};

TEST_F(GameDataTest, ReadsEveryConfigurationKey) {
    // Each address in the fixture has its own port, 18081 to 18086, so two keys mixed up in the
    // reader would show as a wrong port here.
    data_->loadConfiguration();
    EXPECT_EQ(data_->getGameId(), 1042);
    EXPECT_EQ(data_->getGameName(), "Test Realm");
    EXPECT_EQ(data_->getGameVersion(), "1.4.2");
    EXPECT_EQ(data_->getShowVersion(), "v1.4.2 test");
    EXPECT_EQ(data_->getChannelSource(), "loopback");
    EXPECT_EQ(data_->getMasterServer(), "http://127.0.0.1:18081/master");
    EXPECT_EQ(data_->getUserServer(), "http://127.0.0.1:18082/user");
    EXPECT_EQ(data_->getResourceServerUrl(), "http://127.0.0.1:18083/res/");
    EXPECT_EQ(data_->getServerStatusUrl(), "http://127.0.0.1:18084/status/servers_status.html");
    EXPECT_EQ(data_->getForumUrl(), "http://127.0.0.1:18085/forum.php?FORUMLIST=1&MOBILE=2");
    EXPECT_EQ(data_->getGame6ForumUrl(), "http://127.0.0.1:18086/forum.php?FORUMLIST=1&MOBILE=2");
}

TEST_F(GameDataTest, ResourceUrlGetsOneSlashWhateverItEndsIn) {
    // The slash fixture's URL already ends in "/", and its game id has trailing junk.
    loadFrom("slash");
    // The slash is appended without a look at what is there: "res/" becomes "res//". The id is
    // read from its leading digits, which leaves 12.
    EXPECT_EQ(data_->getResourceServerUrl(), "http://127.0.0.1:18083/res//");
    EXPECT_EQ(data_->getGameId(), 12);
}

TEST_F(GameDataTest, MissingKeysAreEmptyAndLogged) {
    // Cleared first, so that a line logged by an earlier load cannot satisfy the checks below.
    engine::LogSink::clear();
    loadFrom("slash");
    for (const char* key : {"GAME_NAME", "GAME_VERSION", "SHOW_VERSION", "CHANNEL_SOURCE", "MASTER_SERVER",
                            "USER_SERVER"}) {
        // The key is searched with its quotes, so a longer key that contains this one does not
        // count as a match.
        EXPECT_TRUE(engine::LogSink::contains(std::string("\"") + key + "\"")) << key;
    }
    // The slash fixture does have a game id, so its key must not be reported; this shows that the
    // log names the missing keys and not simply each key read.
    EXPECT_FALSE(engine::LogSink::contains("\"GAME_ID\""));
    EXPECT_EQ(data_->getGameName(), "");
    EXPECT_EQ(data_->getMasterServer(), "");
}

TEST_F(GameDataTest, MissingOrDamagedFileGivesDefaultsAndLogLines) {
    for (const char* folder : {"missing", "broken"}) {
        SCOPED_TRACE(folder);
        // A good configuration is loaded before each damaged one. Without it the defaults below
        // could be values that were never set; with it, a game id still at 1042 would show that a
        // failed load keeps old data.
        data_->loadConfiguration();
        engine::LogSink::clear();
        loadFrom(folder);
        EXPECT_TRUE(engine::LogSink::contains("cfg.plist"));
        EXPECT_EQ(data_->getGameId(), 0);
        EXPECT_EQ(data_->getGameVersion(), "");
        EXPECT_EQ(data_->getUserServer(), "");
        // An absent address is read as empty and still gets its slash, so the result is "/" and
        // not an empty text. Code that tests for a missing resource server has to allow for that.
        EXPECT_EQ(data_->getResourceServerUrl(), "/");
    }
}

TEST_F(GameDataTest, LookupTablesAndInitialValues) {
    const std::map<int, int> takes{{1, 1}, {2, 3}, {3, 5}, {4, 7}};
    EXPECT_EQ(data_->getMercenaryTakeConfig(), takes);
    const std::map<int, std::string> icons{{4, "icon_gold.png"},   {5, "icon_token.png"},  {6, "icon_money.png"},
                                           {10, "icon_honour.png"}, {15, "icon_brew.png"}, {16, "icon_nectar.png"}};
    EXPECT_EQ(data_->getTargetIdIconMap(), icons);
    const auto& names = data_->getTargetIdNameMap();
    // Sixteen distinct integer keys with 1 as the lowest and 16 as the highest leave no gap, so
    // these three checks together prove that each id from 1 to 16 has a name.
    ASSERT_EQ(names.size(), 16u);
    EXPECT_EQ(names.begin()->first, 1);
    EXPECT_EQ(names.rbegin()->first, 16);
    // The expected text goes through the same lookup as the table, so the check holds whatever
    // language file is loaded.
    EXPECT_EQ(names.at(7), LOC_TEXT("U_GAMEDATA_007"));

    const auto& tasks = data_->getDailyTaskCodeName();
    ASSERT_EQ(tasks.size(), 9u);
    EXPECT_EQ(tasks.at("ARENA"), LOC_TEXT("U_GAMEDATA_019"));
    EXPECT_EQ(tasks.at("PRACTICE"), LOC_TEXT("U_GAMEDATA_039"));
    // Compares addresses: the getter hands out one lasting table by reference, and a caller may
    // keep that reference.
    EXPECT_EQ(&data_->getDailyTaskCodeName(), &tasks);
}

TEST_F(GameDataTest, RecordSettersRetainAndRelease) {
    EXPECT_EQ(data_->getLeadingActor(), nullptr);
    Json::Value json;
    json["actor"]["id"] = 77;
    InitialBean* bean = InitialBean::createWithJsonValue(json);
    ASSERT_NE(bean, nullptr);
    ASSERT_NE(bean->getActor(), nullptr);
    // Counts are compared with this starting value, because the bean already has a reference from
    // its creation; that one also keeps it alive for the reads after the setter lets go.
    const unsigned before = bean->getReferenceCount();
    data_->setInitialBean(bean);
    EXPECT_EQ(bean->getReferenceCount(), before + 1);
    data_->setInitialBean(bean);  // the record already held: nothing changes
    EXPECT_EQ(bean->getReferenceCount(), before + 1);
    // The leading actor has no setter of its own here: it is reached through the initial bean, so
    // it appears and disappears with the bean.
    EXPECT_EQ(data_->getLeadingActor(), bean->getActor());
    data_->setInitialBean(nullptr);
    EXPECT_EQ(bean->getReferenceCount(), before);
    EXPECT_EQ(data_->getLeadingActor(), nullptr);

    MSPlayerVO* player = JsonObject::createEmpty<MSPlayerVO>();
    data_->setCurrentPlayer(player);
    EXPECT_EQ(data_->getCurrentPlayer(), player);
}

TEST_F(GameDataTest, ResourceVersions) {
    EXPECT_EQ(data_->getResourceVersion("ui"), "");
    EXPECT_TRUE(data_->getAllResourcesName().empty());

    data_->setResourcesVersion(R"({"ui": "1.2.0", "maps": "3.0.1"})");
    EXPECT_EQ(data_->getResourceVersion("maps"), "3.0.1");
    // Two names at this point; the lookup of "sounds" below raises the count to 3, so reading a
    // version has a side effect on the list of names.
    EXPECT_EQ(data_->getAllResourcesName().size(), 2u);
    // An unknown name reads empty and is listed from then on.
    EXPECT_EQ(data_->getResourceVersion("sounds"), "");
    const std::vector<std::string> names = data_->getAllResourcesName();
    EXPECT_EQ(names.size(), 3u);
    EXPECT_NE(std::find(names.begin(), names.end(), "sounds"), names.end());

    // Text that cannot be parsed replaces the table with an empty one instead of leaving the old
    // versions, and the name added by the lookup goes too.
    data_->setResourcesVersion("not json");
    EXPECT_EQ(data_->getResourceVersion("ui"), "");
    EXPECT_TRUE(data_->getAllResourcesName().empty());
}

TEST_F(GameDataTest, UpdateSuggestions) {
    data_->setSuggestionData({5});
    // Neither a null array nor an empty one touches the codes held, so 5 is still there.
    data_->updateSuggestions(nullptr);
    data_->updateSuggestions(engine::Array::create());
    EXPECT_EQ(data_->getSuggestionData(), std::set<int>{5});

    // A positive code is added, its negative removes it and 0 does nothing. From {5}: 3 gives {3,
    // 5}, -3 gives {5}, 0 leaves it, 8 gives {5, 8} and -5 leaves {8}.
    data_->updateSuggestions(texts({"3", "-3", "0", "8", "-5"}));
    EXPECT_EQ(data_->getSuggestionData(), std::set<int>{8});

    // An element that is not a text ends the walk.
    engine::Array* mixed = texts({"11"});
    // The integer 12 stops the walk after 11 was added. What came before it is kept, and "13",
    // though a valid text, is not reached.
    mixed->addObject(engine::Integer::create(12));
    mixed->addObject(engine::String::create("13"));
    data_->updateSuggestions(mixed);
    EXPECT_EQ(data_->getSuggestionData(), (std::set<int>{8, 11}));
}

// A level of 0 leaves the level record out, and a negative rank id leaves out the rank record. A
// rank id of 0 still writes a record, so "ranked as 0" and "no rank at all" can be told apart.
Json::Value actorJson(int level, int rankId) {
    Json::Value actor;
    actor["id"] = 1;
    if (level > 0) actor["level"]["level"] = level;
    if (rankId >= 0) actor["rank"]["id"] = rankId;
    return actor;
}

// Whether the local-notification table built for `actor` holds exactly `fixed` plus,
// when `fixed` leaves 64800 out, one of the three evening texts there; and whether
// a second call, after another actor came, gives the same table.
bool notificationsMatch(const Json::Value& actor, const std::map<long long, const char*>& fixed) {
    GameData* data = GameData::getInstance();
    // Asking without an actor must give an empty table and must not count as the one build;
    // otherwise the call after the bean is set would return nothing.
    if (!data->getLocalNotifications().empty()) return false;  // no leading actor yet
    Json::Value bean;
    bean["actor"] = actor;
    data->setInitialBean(InitialBean::createWithJsonValue(bean));
    const std::map<long long, std::string> first = data->getLocalNotifications();
    // The size catches surplus entries. A fixed list of five that names 64800 must match exactly
    // five; one of two without it must give three, the third being the evening text.
    bool ok = first.size() == fixed.size() + (fixed.count(64800) ? 0 : 1);
    // The count is tested before at(), so a missing time makes the result false instead of
    // throwing.
    for (const auto& [seconds, key] : fixed) ok = ok && first.count(seconds) && first.at(seconds) == LOC_TEXT(key);
    if (!fixed.count(64800)) {
        const std::set<std::string> evening{LOC_TEXT("U_GAMEDATA_030"), LOC_TEXT("U_GAMEDATA_031"),
                                            LOC_TEXT("U_GAMEDATA_032")};
        ok = ok && first.count(64800) && evening.count(first.at(64800));
    }
    // An actor of level 60 and rank 9 would get other entries than the low-level cases, so an
    // equal table shows that the first build is kept.
    Json::Value other;
    other["actor"] = actorJson(60, 9);
    data->setInitialBean(InitialBean::createWithJsonValue(other));
    ok = ok && data->getLocalNotifications() == first;
    data->setInitialBean(nullptr);
    return ok;
}

using LocalNotificationsDeathTest = GameDataTest;

// The table is built once per process, so each case builds it in a child process
// (left through _Exit: the child's engine state is not torn down).
TEST_F(LocalNotificationsDeathTest, BuiltOnceFromTheLeadingActorsLevelAndRank) {
    // Holds text keys, not texts: they are looked up in the process that does the comparing. This
    // list applies up to level 20 and also when the actor has no level record.
    const std::map<long long, const char*> low{{32400, "U_GAMEDATA_029"},
                                               {45000, "U_GAMEDATA_030"},
                                               {64800, "U_GAMEDATA_031"},
                                               {72000, "U_GAMEDATA_032"},
                                               {78600, "U_GAMEDATA_033"}};
    // Level 21 is where the second table starts. Its entry at 39600 depends on the rank: an id
    // above 0 takes one text, while id 0 and a missing record share the other.
    const struct {
        const char* name;
        Json::Value actor;
        std::map<long long, const char*> fixed;
    } cases[] = {
        {"level 20", actorJson(20, 3), low},
        {"no level record", actorJson(0, 3), low},
        {"level 21, ranked", actorJson(21, 1), {{39600, "U_GAMEDATA_034"}, {78600, "U_GAMEDATA_036"}}},
        {"level 21, rank id 0", actorJson(21, 0), {{39600, "U_GAMEDATA_035"}, {78600, "U_GAMEDATA_036"}}},
        {"level 30, no rank record", actorJson(30, -1), {{39600, "U_GAMEDATA_035"}, {78600, "U_GAMEDATA_036"}}},
    };
    // The threadsafe style starts the test program anew for each case instead of forking it, so
    // the child begins with no table built. The flag is global to the test program, hence it is
    // saved here and put back after the loop.
    const std::string style = ::testing::FLAGS_gtest_death_test_style;
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The child can report back just through its exit code, so 0 stands for a match; the
        // scoped trace tells which case failed.
        EXPECT_EXIT(std::_Exit(notificationsMatch(c.actor, c.fixed) ? 0 : 1), ::testing::ExitedWithCode(0), "");
    }
    ::testing::FLAGS_gtest_death_test_style = style;
}

}  // namespace

namespace {

// Remembers the notifications it hears, in order.
class NoticeRecorder : public engine::Object {
public:
    // Pointers are kept without a reference. They serve to count notices and to compare identity,
    // and must not be followed once the sender's object may be gone.
    void heard(engine::Object* object) { notices.push_back(object); }
    std::vector<engine::Object*> notices;
};

// Gold is written as a 64-bit value because one test uses 5000000000, which does not fit into 32
// bits.
LeadingActorVO* actorAtLevel(int id, int level, long long gold) {
    Json::Value json;
    json["id"] = id;
    json["gold"] = Json::Int64(gold);
    json["level"]["level"] = level;
    return LeadingActorVO::createWithJsonValue(json);
}

TEST_F(GameDataTest, UpdateLeadingActorKeepsTheHeldRecordAndTellsOfALevelRise) {
    Json::Value json;
    json["actor"]["id"] = 5;
    json["actor"]["level"]["level"] = 20;
    data_->setInitialBean(InitialBean::createWithJsonValue(json));
    LeadingActorVO* held = data_->getLeadingActor();

    auto* levelUps = new NoticeRecorder();
    auto* updates = new NoticeRecorder();
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(levelUps, OBSERVER_FN(NoticeRecorder::heard), "NFN_LEADINGACTOR_LEVEL_UP");
    center->addObserver(updates, OBSERVER_FN(NoticeRecorder::heard), "NFN_LEADINGACTOR_UPDATED");

    // Passing in the record already held returns early, so not even the update notice is sent.
    data_->updateLeadingActor(held);  // the held record itself: nothing happens
    EXPECT_TRUE(updates->notices.empty());

    data_->updateLeadingActor(actorAtLevel(5, 20, 300));
    // The new values are copied into the held record, so pointers that screens keep to it stay
    // valid and show the new gold.
    EXPECT_EQ(data_->getLeadingActor(), held);
    EXPECT_EQ(held->getGold(), 300);
    EXPECT_TRUE(levelUps->notices.empty());
    ASSERT_EQ(updates->notices.size(), 1u);
    EXPECT_EQ(updates->notices[0], held);

    data_->updateLeadingActor(actorAtLevel(5, 21, 5000000000LL));
    EXPECT_EQ(held->getLevel()->getLevel(), 21);
    EXPECT_EQ(held->getGold(), 5000000000LL);
    // The rise from 20 to 21 sends the level notice once, while the earlier update from 20 to 20
    // sent none. The update notice comes with both, hence 2.
    EXPECT_EQ(levelUps->notices.size(), 1u);
    EXPECT_EQ(updates->notices.size(), 2u);

    // The observers are taken off before their last reference goes, so no later notice can reach a
    // deleted recorder.
    center->removeAllObservers(levelUps);
    center->removeAllObservers(updates);
    levelUps->release();
    updates->release();
}

TEST_F(GameDataTest, ClearDataEmptiesThePerLoginPartOnly) {
    data_->loadConfiguration();
    Json::Value json;
    json["actor"]["id"] = 5;
    data_->setInitialBean(InitialBean::createWithJsonValue(json));
    data_->setCurrentPlayer(JsonObject::createEmpty<MSPlayerVO>());
    data_->setSuggestionData({3, 4});
    data_->setMapEntered(true);
    data_->setGameServerUrl("http://127.0.0.1:1/game");
    data_->setLoginToken("login");

    data_->clearData();
    EXPECT_EQ(data_->getInitialBean(), nullptr);
    EXPECT_EQ(data_->getCurrentPlayer(), nullptr);
    EXPECT_TRUE(data_->getSuggestionData().empty());
    EXPECT_FALSE(data_->getMapEntered());
    // Clearing also drops the session token held by the game service, not just the fields of
    // GameData.
    EXPECT_STREQ(GameService::getInstance()->getToken(), "");
    // What the next login needs stays.
    EXPECT_EQ(data_->getGameServerUrl(), "http://127.0.0.1:1/game");
    EXPECT_EQ(data_->getLoginToken(), "login");
    EXPECT_EQ(data_->getGameVersion(), "1.4.2");
    // Reading the token goes through the service's singleton, so it is destroyed here rather than
    // left to the next test.
    GameService::destroyInstance();
}

}  // namespace

namespace {

TEST_F(GameDataTest, SoundSwitchesStoreOnlyChangesButAlwaysActOnTheMusic) {
    engine::Settings* settings = engine::Settings::getInstance();
    engine::Audio* audio = engine::Audio::getInstance();
    // Brings the flag to a known false; the next line then changes the stored value behind its
    // back, so any write by the setter would be visible.
    data_->setBackgroundMusicFlag(false);
    settings->setBoolForKey("BackgroundMusic", true);  // a stored value that must stay
    audio->playBackgroundMusic("sound/city.mp3", true);
    audio->clearJournal();

    data_->setBackgroundMusicFlag(false);  // unchanged: nothing stored, music still stopped
    // The default passed to each read is the opposite of the expected value, so a key that was not
    // stored fails the check too.
    EXPECT_TRUE(settings->getBoolForKey("BackgroundMusic", false));
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());

    // Switching on and then off guarantees a real change to false, whichever value was stored
    // before.
    data_->setBackgroundMusicFlag(true);
    data_->setBackgroundMusicFlag(false);
    EXPECT_FALSE(settings->getBoolForKey("BackgroundMusic", true));
    data_->setSoundEffectFlag(true);
    data_->setSoundEffectFlag(false);
    EXPECT_FALSE(settings->getBoolForKey("SoundEffect", true));
    // What was stored is on disk at once.
    engine::Settings::destroyInstance();
    EXPECT_FALSE(engine::Settings::getInstance()->getBoolForKey("SoundEffect", true));
}

}  // namespace

namespace {

TEST_F(GameDataTest, ANewFightGroupReloadsTheTeamPanelAndLogoutPurgesTheMainScreen) {
    MainUIController* main = ViewManager::getInstance()->getMainUIController();
    // The count is compared with its starting value, so reloads from before this test do not
    // matter.
    const unsigned before = main->getTeamInfoReloadCount();
    FightGroupVO* group = JsonObject::createEmpty<FightGroupVO>();
    data_->setFightGroup(group);
    data_->setFightGroup(group);  // the same group: nothing to reload
    EXPECT_EQ(main->getTeamInfoReloadCount(), before + 1);

    // The extra reference keeps the old controller readable after the purge. It also keeps its
    // address taken, so a fresh controller cannot land on the same one and make the last
    // comparison fail.
    main->retain();
    data_->clearData();
    EXPECT_EQ(data_->getFightGroup(), nullptr);
    // Clearing the group from a value to null is a change as well, so the panel is reloaded a
    // second time.
    EXPECT_EQ(main->getTeamInfoReloadCount(), before + 2);
    // The main screen was not on the stage, so the next login makes a fresh one.
    EXPECT_NE(ViewManager::getInstance()->getMainUIController(), main);
    main->release();
    GameService::destroyInstance();
}

}  // namespace
