// The records of the pushed messages: the notice with its change semantics, the
// fight, bulletin, event and invitation records, and a body of every topic read
// end to end.

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <typeinfo>
#include <vector>

#include "Models/model/AchievementVO.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/ActorPosition.h"
#include "Models/model/ActorVO.h"
#include "Models/model/BattleReportVO.h"
#include "Models/model/BulletinVO.h"
#include "Models/model/ClanMemberVO.h"
#include "Models/model/EventNoticeVO.h"
#include "Models/model/FightGroupMessage.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/FightMessageVO.h"
#include "Models/model/FightNoticeVO.h"
#include "Models/model/FigureAddition.h"
#include "Models/model/InvitationMessage.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/MapPositionVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/NoticeVO.h"
#include "Models/model/OnlinePrompt.h"
#include "Models/model/PackArticleChangesVO.h"
#include "Models/model/Rank.h"
#include "Models/model/ShowMercenaryVO.h"
#include "Models/model/Title.h"
#include "RecordLookup.h"
#include "RecordTestSupport.h"
#include "database/TestGameDatabase.h"
#include "engine/base/AutoreleasePool.h"

using database_test::TestGameDatabase;
using records_test::at;
using records_test::entry;
using records_test::fixture;
using records_test::joined;
using records_test::keys;
using records_test::parse;
using Change = NoticeVO::Change;

namespace {

// Reads a notice from JSON text. The record is left to the pool of the calling test, so a
// PoolScope must already be open.
NoticeVO* notice(const std::string& body) { return NoticeVO::createWithJsonValue(parse(body)); }

// For these two fields -1 means "not sent", because 0 is a real value: no money left, or status 0.
TEST(NoticeRecords, MoneyAndApprenticeStatusChangeOnlyWhenSent) {
    engine::PoolScope pool;
    // A missing key, an explicit -1 and a JSON null all end as -1. The amount 9000000000 is above
    // 4294967295, the largest 32-bit value, so the money has to stay a 64-bit number all the way
    // through.
    const struct {
        const char* body;
        long long money;
        int apprentice;
    } cases[] = {
        {R"({"email": 1})", -1, -1},
        {R"({"actorMoney": 0, "apprenticeStatus": 0})", 0, 0},
        {R"({"actorMoney": -1, "apprenticeStatus": -1})", -1, -1},
        {R"({"actorMoney": null, "apprenticeStatus": null})", -1, -1},
        {R"({"actorMoney": 9000000000, "apprenticeStatus": 2})", 9000000000LL, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        NoticeVO* record = notice(c.body);
        EXPECT_EQ(record->getActorMoney(), c.money);
        EXPECT_EQ(record->getApprenticeStatus(), c.apprentice);
    }

    // A record read again from a body without the keys keeps what it held.
    NoticeVO* held = notice(R"({"actorMoney": 500, "apprenticeStatus": 1})");
    // Since a second reading leaves missing keys alone, the -1 of a fresh notice must be in place
    // before its first reading and cannot be a default applied by the reading itself.
    held->initWithJsonValue(parse(R"({"email": 1})"));
    EXPECT_EQ(held->getActorMoney(), 500);
    EXPECT_EQ(held->getApprenticeStatus(), 1);
    EXPECT_EQ(held->getEmail(), 1);
}

// What counts as present depends on the field. Email, recover, fitness, updateExp and
// showMercenary need a value above zero, so updateExp -5 changes nothing. The money and the
// apprentice status count from 0 upwards, because only -1 stands for no change there.
TEST(NoticeRecords, EveryPresentPropertyIsOneChange) {
    engine::PoolScope pool;
    // Containers follow rules of their own. An empty list, or an empty additions object, is no
    // change, but an empty actor, rank or transmitTo object is one. A packs list holding just null
    // counts, while taskMonsters holding just an empty object does not. Some keys, such as
    // buddyName, tasks or failedTaskIds, never add a change in these cases, even when filled.
    const struct {
        const char* body;
        // Listed in the order the changes apply, not in the order of the keys. The body with
        // fitness, updateExp, recover and showMercenary gives ShowMercenary, Recover, Fitness,
        // UpdateExp.
        std::vector<Change> changes;
    } cases[] = {
        {R"({"email": 1})", {Change::Email}},
        {R"({})", {}},
        {R"({"actorMoney": 0})", {Change::ActorMoney}},
        {R"({"actorMoney": -1, "apprenticeStatus": -1})", {}},
        {R"({"apprenticeStatus": 0})", {Change::ApprenticeStatus}},
        {R"({"fitness": 0, "updateExp": -5, "recover": -30, "showMercenary": 0, "email": 0})", {}},
        {R"({"fitness": 1, "updateExp": 1, "recover": 1, "showMercenary": 1})",
         {Change::ShowMercenary, Change::Recover, Change::Fitness, Change::UpdateExp}},
        {R"({"skipFightPlayback": false, "packs": [], "additions": {}, "suggestions": [], "completedTaskIds": []})", {}},
        {R"({"skipFightPlayback": true, "suggestions": [0]})", {Change::SkipFightPlayback, Change::Suggestions}},
        {R"({"packs": [null], "taskArticles": ["a"], "taskMonsters": [{}]})", {Change::Packs, Change::TaskArticles}},
        {R"({"buddyName": "Nezha", "displayImage": "x", "tasks": [{}], "realm": {}, "hasAcceptableTask": true,
            "completedDailyTaskIds": ["1"], "failedTaskIds": ["2"], "xinAcceptedTaskIds": ["3"]})",
         {}},
        {R"({"rank": {}, "actor": {}, "transmitTo": {}, "mapInfo": null})", {Change::Actor, Change::TransmitTo, Change::Rank}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(notice(c.body)->changes(), c.changes);
    }
}

TEST(NoticeRecords, ChangesComeInTheOrderTheyApply) {
    engine::PoolScope pool;
    // Opened before the body is read, since the articles inside it are matched with local
    // definitions during the reading.
    TestGameDatabase db;
    const Json::Value bodies = fixture("push_bodies.json");
    // Element 2 of the fixture is the notice that fills every kind of change listed below.
    NoticeVO* everything = NoticeVO::createWithJsonValue(json::member(json::element(bodies, 2), "body"));
    // The order matters where two changes touch the same data. Actor comes first and ActorMoney
    // thirteenth, so the single amount of 120 lands after the 100 inside the whole actor; the
    // other way round the actor would overwrite it.
    const std::vector<Change> expected = {
        Change::Actor,         Change::CompletedTaskIds, Change::MapInfo,       Change::TransmitTo,
        Change::ShowMercenary, Change::FightGroup,       Change::InvitationMessage, Change::Email,
        Change::Recover,       Change::ApprenticeStatus, Change::Fitness,       Change::UpdateExp,
        Change::ActorMoney,    Change::Additions,        Change::ArticleChanges, Change::Packs,
        Change::TaskArticles,  Change::TaskMonsters,     Change::SkipFightPlayback, Change::Rank,
        Change::ClanMemberShip, Change::Achievement,     Change::Suggestions,
    };
    EXPECT_EQ(everything->changes(), expected);
    EXPECT_EQ(everything->getActor()->getMoney(), 100);
    EXPECT_EQ(everything->getActorMoney(), 120) << "applied after the whole actor, so it wins";
}

TEST(NoticeRecords, RecoveryFlags) {
    engine::PoolScope pool;
    using Recovery = NoticeVO::Recovery;
    // The number works as a product of primes and not as a bit mask: 4 restores the actor's HP,
    // yet 7, which has that same bit set, does not. Even numbers restore the actor's HP and
    // multiples of 7 the mercenaries' MP, with the factors 3 and 5 covering the other two. So 30 =
    // 2 * 3 * 5 sets all but the last, and 210 = 30 * 7 sets all four.
    const struct {
        int recover;
        // Zero is divisible by every factor and -30 by three of them, yet neither may restore
        // anything, so a test for a positive number has to go with the divisibility.
        bool actorHp, actorMp, mercenariesHp, mercenariesMp;
    } cases[] = {
        {30, true, true, true, false}, {7, false, false, false, true}, {1, false, false, false, false},
        {0, false, false, false, false}, {-30, false, false, false, false}, {210, true, true, true, true},
        {4, true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recover);
        NoticeVO* record = notice("{\"recover\": " + std::to_string(c.recover) + "}");
        EXPECT_EQ(record->restores(Recovery::ActorHp), c.actorHp);
        EXPECT_EQ(record->restores(Recovery::ActorMp), c.actorMp);
        EXPECT_EQ(record->restores(Recovery::MercenariesHp), c.mercenariesHp);
        EXPECT_EQ(record->restores(Recovery::MercenariesMp), c.mercenariesMp);
    }
}

// Only the first element counts, so "1025" is ignored, and "1024;done" is cut to "1024". A number
// is turned into text first, which makes 5 into "5". When nothing stands before the semicolon, the
// list is empty, or the value is not a list, the result is empty text and not a failure.
TEST(NoticeRecords, CompletedTaskIdIsTheFirstTextCutAtItsSemicolon) {
    engine::PoolScope pool;
    const struct {
        const char* body;
        const char* id;
    } cases[] = {
        {R"({"completedTaskIds": ["1024;done", "1025"]})", "1024"},
        {R"({"completedTaskIds": ["77"]})", "77"},
        {R"({"completedTaskIds": [5]})", "5"},
        {R"({"completedTaskIds": [";x"]})", ""},
        {R"({"completedTaskIds": []})", ""},
        {R"({"completedTaskIds": 5})", ""},
        {R"({})", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(notice(c.body)->completedTaskId(), c.id);
    }
}

TEST(PushRecords, BulletinShowsTheFlowerItNames) {
    engine::PoolScope pool;
    // The match is exact and case-sensitive, with 0 for no flower. Taking the digit after the
    // prefix would be wrong, as FLOWER4 must give 0 and not 4.
    const struct {
        const char* sfx;
        int flower;
    } cases[] = {{"FLOWER1", 1}, {"FLOWER2", 2}, {"FLOWER3", 3}, {"FLOWER4", 0}, {"flower1", 0}, {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sfx);
        Json::Value body;
        body["sfx"] = c.sfx;
        EXPECT_EQ(BulletinVO::createWithJsonValue(body)->flowerEffect(), c.flower);
    }
    BulletinVO* alert = BulletinVO::createWithJsonValue(parse(R"({"message": "Hello", "messageType": 2})"));
    EXPECT_EQ(alert->getMessage(), "Hello");
    EXPECT_EQ(alert->getMessageType(), 2);
    // A missing sfx reads as empty text, which the table above maps to no flower.
    EXPECT_EQ(alert->getSfx(), "");
}

TEST(PushRecords, InvitationPromptAndFightMessage) {
    engine::PoolScope pool;
    InvitationMessage* invitation = InvitationMessage::createWithJsonValue(parse(R"({"inviterId": 8,
        "inviterName": "Nezha", "targetId": 55, "targetName": "Lotus Band", "type": 3, "time": 1700000000123})"));
    EXPECT_EQ(invitation->getInviterId(), 8);
    EXPECT_EQ(invitation->getInviterName(), "Nezha");
    EXPECT_EQ(invitation->getTargetId(), 55);
    EXPECT_EQ(invitation->getTargetName(), "Lotus Band");
    EXPECT_EQ(invitation->getType(), 3);
    // This time is far above the 32-bit range, so it would be damaged if it were read as an int.
    EXPECT_EQ(invitation->getTime(), 1700000000123LL);

    OnlinePrompt* prompt = OnlinePrompt::createWithJsonValue(parse(R"({"level": 30, "routine": "r",
        "functionality": "f", "elite": "e", "cave": "c", "event": "v"})"));
    EXPECT_EQ(prompt->getLevel(), 30);
    // Each text is a different letter, so joining them in a fixed order checks five fields at
    // once: two swapped keys would change "rfecv".
    EXPECT_EQ(prompt->getRoutine() + prompt->getFunctionality() + prompt->getElite() + prompt->getCave() +
                  prompt->getEvent(),
              "rfecv");

    // Started empty, not created from JSON, so that a message can be set before the reading and
    // seen to disappear.
    FightMessageVO* message = JsonObject::createEmpty<FightMessageVO>();
    message->setMessage(engine::String::create("kept until read"));
    message->initWithJsonValue(parse(R"({"messageType": "attack", "fightId": 9, "fightType": 2,
        "defensers": [3, "8"], "excludes": ["12"], "message": "ignored"})"));
    EXPECT_EQ(message->getMessageType(), "attack");
    EXPECT_EQ(message->getFightId(), 9);
    EXPECT_EQ(message->getFightType(), 2);
    // The message text in the body is not stored either: the field is null afterwards, whatever
    // the JSON says. Code that wants a message object has to set it after the reading.
    EXPECT_EQ(message->getMessage(), nullptr) << "the reading clears the message object";
    // The list mixes the number 3 with the text "8", and both become engine strings. An element of
    // another class would show as "?" in the joined text.
    EXPECT_EQ(joined(message->getDefensers()), "3,8");
    EXPECT_EQ(joined(message->getExcludes()), "12");
}

// The record each topic's body becomes, as the subscribers read it.
struct TopicReader {
    // Has to describe the whole topic name, since it is used with a full match.
    std::regex topic;
    // Returns the common base class, so readers of different record types fit in one table; the
    // concrete class is recovered later through typeid.
    std::function<JsonObject*(const Json::Value&)> read;
};

// The table is a function-local static, so the expressions are compiled on the first call and
// reused for every later message.
const std::vector<TopicReader>& topicReaders() {
    static const std::vector<TopicReader> readers = {
        {std::regex(R"(notice\.\d+)"), [](const Json::Value& v) { return NoticeVO::createWithJsonValue(v); }},
        {std::regex(R"(notice\.\d+-.+)"), [](const Json::Value& v) { return MapInfoVO::createWithJsonValue(v); }},
        {std::regex(R"(fight\.\d+)"), [](const Json::Value& v) { return FightNoticeVO::createWithJsonValue(v); }},
        {std::regex(R"(map\..+)"), [](const Json::Value& v) { return MapPositionVO::createWithJsonValue(v); }},
        {std::regex(R"(bulletin(\.\d+)?)"), [](const Json::Value& v) { return BulletinVO::createWithJsonValue(v); }},
        {std::regex(R"(event)"), [](const Json::Value& v) { return EventNoticeVO::createWithJsonValue(v); }},
        {std::regex(R"(fightGroup\.\d+)"), [](const Json::Value& v) { return FightGroupVO::createWithJsonValue(v); }},
        {std::regex(R"(battle\.start-\d+)"),
         [](const Json::Value& v) { return BattleReportVO::createWithJsonValue(v); }},
    };
    return readers;
}

// Gives the body to the first reader whose pattern fits the topic. Null means that no pattern did.
JsonObject* readPush(const std::string& topic, const Json::Value& body) {
    for (const TopicReader& reader : topicReaders()) {
        // regex_match must cover the whole text, so the plain notice pattern cannot take a topic
        // with a "-" part after the number. With a search instead, such a map body would be read
        // as a NoticeVO, because that entry comes first.
        if (std::regex_match(topic, reader.topic)) return reader.read(body);
    }
    // Records the failure without leaving the function, so null still has to be returned; the
    // caller's assertion then ends the test.
    ADD_FAILURE() << "no reader for the topic " << topic;
    return nullptr;
}

template <class T>
std::vector<T*> ofClass(const std::vector<JsonObject*>& records) {
    // Keeps the order of the input, so index 0 is the first message of that class in the fixture.
    std::vector<T*> found;
    for (JsonObject* record : records) {
        // The exact class is compared, which puts a record in one list at most and makes the
        // static_cast valid. The pointers must not be null, since typeid on a dereferenced null
        // pointer throws.
        if (typeid(*record) == typeid(T)) found.push_back(static_cast<T*>(record));
    }
    return found;
}

TEST(PushBodies, EveryTopicReadEndToEnd) {
    engine::PoolScope pool;
    TestGameDatabase db;
    const Json::Value messages = fixture("push_bodies.json");
    std::vector<JsonObject*> records;
    for (unsigned i = 0; i < json::size(messages); ++i) {
        const Json::Value& message = json::element(messages, i);
        JsonObject* record = readPush(json::asString(json::member(message, "topic")), json::member(message, "body"));
        // Checked before the record is stored, because ofClass dereferences every pointer it is
        // given.
        ASSERT_NE(record, nullptr) << i;
        records.push_back(record);
    }
    // The counts per class below add up to this total, 3 + 1 + 3 + 1 + 2 + 2 + 1 + 1 = 14, so no
    // message was read as some other type. They are expectations and not assertions, so the
    // indexing further down relies on the fixture keeping these numbers.
    ASSERT_EQ(records.size(), 14u);
    const auto notices = ofClass<NoticeVO>(records);
    const auto fights = ofClass<FightNoticeVO>(records);
    const auto positions = ofClass<MapPositionVO>(records);
    const auto maps = ofClass<MapInfoVO>(records);
    const auto bulletins = ofClass<BulletinVO>(records);
    const auto events = ofClass<EventNoticeVO>(records);
    const auto groups = ofClass<FightGroupVO>(records);
    EXPECT_EQ(notices.size(), 3u);
    EXPECT_EQ(fights.size(), 1u);
    EXPECT_EQ(positions.size(), 3u);
    EXPECT_EQ(maps.size(), 1u);
    EXPECT_EQ(bulletins.size(), 2u);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(groups.size(), 1u);
    EXPECT_EQ(ofClass<BattleReportVO>(records).size(), 1u);

    // Notices: the mail alone, the amounts, and everything at once.
    EXPECT_EQ(notices[0]->changes(), std::vector<Change>{Change::Email});
    EXPECT_EQ(notices[1]->getActorMoney(), 9000000000LL);
    EXPECT_EQ(notices[1]->getApprenticeStatus(), 0);
    // The apprentice status is 0 here and still listed, as only -1 would leave it out.
    EXPECT_EQ(notices[1]->changes(),
              (std::vector<Change>{Change::ApprenticeStatus, Change::Fitness, Change::UpdateExp, Change::ActorMoney}));
    NoticeVO* full = notices[2];
    LeadingActorVO* actor = full->getActor();
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->packKey1, "4");
    EXPECT_EQ(actor->packKey2, "5");
    EXPECT_EQ(full->completedTaskId(), "1024");
    ASSERT_NE(full->getMapInfo(), nullptr);
    EXPECT_EQ(full->getMapInfo()->getMapId(), "M101");
    MapMonsterVO* wolves = at<MapMonsterVO>(full->getMapInfo()->getMonsters(), 0);
    ASSERT_NE(wolves, nullptr);
    EXPECT_EQ(at<MonsterVO>(wolves->getMonsters(), 0)->getName(), "Grey Wolf");
    EXPECT_EQ(full->getMapInfo()->getNpcs()->count(), 1u);
    EXPECT_EQ(full->getTransmitTo()->getBaseMapId(), "B102");
    EXPECT_EQ(full->getTransmitTo()->getX(), 10);
    // Actor 3 stays in this group; the group pushed under its own topic, checked at the end, drops
    // the same actor.
    EXPECT_TRUE(full->getFightGroup()->keepsActor(3));
    EXPECT_EQ(full->getInvitationMessage()->getType(), 2);
    // Additions are keyed by number written as text, and the keys come in the dictionary's own
    // order.
    EXPECT_EQ(keys(full->getAdditions()), "0,31");
    EXPECT_EQ(entry<FigureAddition>(full->getAdditions(), "0")->getHpMax()->getPercentValue(), 5);
    PackArticleChangesVO* changes = full->getArticleChanges();
    ASSERT_NE(changes, nullptr);
    // Modified articles are stored under their own id, and each has the class of its kind: 701 is
    // a property, 702 equipment. Removed articles are different: the key "5" leads to a list of
    // ids, with no records behind them.
    EXPECT_NE(entry<ActorPropertyVO>(changes->getModified(), "701"), nullptr);
    EXPECT_NE(entry<ActorEquipmentVO>(changes->getModified(), "702"), nullptr);
    EXPECT_EQ(joined(entry<engine::Array>(changes->getRemoved(), "5")), "690,691");
    ActorPackVO* pack = at<ActorPackVO>(full->getPacks(), 0);
    ASSERT_NE(pack, nullptr);
    // The name comes from the attached definition, so this line also depends on the database
    // opened at the start of the test.
    EXPECT_EQ(entry<ActorPropertyVO>(pack->getProperties(), "701")->getArticle()->getName(), "Red Potion");
    // Each monster entry has become one ready text with its progress, so the array holds strings
    // and not monster records.
    EXPECT_EQ(joined(full->getTaskMonsters()), "Grey Wolf 2/10,Wolf King 0/1");
    EXPECT_EQ(full->getRank()->getName(), "General");
    EXPECT_EQ(full->getClanMemberShip()->getRole()->getRights(), 4);
    EXPECT_EQ(full->getAchievement()->getAchieveAmount(), 10);
    // Suggestions are kept as text, and the minus sign of -7 survives the reading.
    EXPECT_EQ(joined(full->getSuggestions()), "12,-7");
    EXPECT_TRUE(full->restores(NoticeVO::Recovery::ActorHp));
    EXPECT_FALSE(full->restores(NoticeVO::Recovery::MercenariesMp));

    // A monster attack, the players on the map, the map's NPC marks.
    ASSERT_NE(fights[0]->getMonsters(), nullptr);
    EXPECT_EQ(fights[0]->getMonsters()->getId(), 71);
    EXPECT_EQ(fights[0]->getMonsters()->getMonsters()->count(), 2u);
    EXPECT_EQ(positions[0]->getAction(), 1);
    ASSERT_NE(positions[0]->getActor(), nullptr);
    EXPECT_EQ(positions[0]->getActor()->getTitle()->getName(), "Hero");
    EXPECT_EQ(positions[0]->getActor()->getShowMercenary()->getName(), "Fire Fox");
    // A position message may come without an actor, so subscribers have to check before using it.
    EXPECT_EQ(positions[1]->getActor(), nullptr);
    // A missing count and a count of zero are different: the constant says that no number was
    // given, while the next message really reports 0 monsters left.
    EXPECT_EQ(positions[1]->getMonsterRemains(), MapPositionVO::kNoMonsterCount);
    EXPECT_EQ(positions[2]->getMonsterRemains(), 0);
    EXPECT_EQ(maps[0]->getNpcs()->count(), 2u);

    // Bulletins, the two kinds of event notice, the group that let the player go.
    EXPECT_EQ(bulletins[0]->flowerEffect(), 2);
    // This bulletin carries an effect but no text, so its message is empty while flowerEffect()
    // still gives 2.
    EXPECT_EQ(bulletins[0]->getMessage(), "");
    EXPECT_EQ(bulletins[1]->getMessageType(), 2);
    EXPECT_EQ(events[0]->getType(), 1);
    EXPECT_EQ(events[0]->getName(), "Dragon Boat");
    EXPECT_EQ(events[0]->getIcon(), "boat");
    EXPECT_EQ(events[0]->getCountDown(), 3600000);
    EXPECT_EQ(events[1]->getType(), 4);
    EXPECT_EQ(events[1]->getCountDown(), 60000);
    EXPECT_FALSE(groups[0]->keepsActor(3)) << "kicked out while still listed";
}

}  // namespace
