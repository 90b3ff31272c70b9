// The game commands of clans, mentors, friends, mail, chat, items, mercenaries,
// look-ups, activities, rewards, mini-games, maps, the offline group and the
// session: every command's exact body and the result kind of its reply.

#include <gtest/gtest.h>
#include <json/value.h>

#include <string>
#include <vector>

#include "Models/JsonAdapter.h"
#include "Models/model/AchievementVO.h"
#include "Models/model/ActorAcquisitionVO.h"
#include "Models/model/ActorApprenticesVO.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorAwardDetailVO.h"
#include "Models/model/ActorMeditationRecordVO.h"
#include "Models/model/ActorMercenaryChangesVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/ActorPosition.h"
#include "Models/model/ActorSignInRewardDashboard.h"
#include "Models/model/ActorTreasureMapVO.h"
#include "Models/model/AperiodicityEventVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/BuddyVO.h"
#include "Models/model/ChatMessageVO.h"
#include "Models/model/ClanMemberVO.h"
#include "Models/model/ClanVO.h"
#include "Models/model/ClanWaitingListVO.h"
#include "Models/model/CreditEventVO.h"
#include "Models/model/DiceGameConfig.h"
#include "Models/model/DiceGameResult.h"
#include "Models/model/EmailInboxVO.h"
#include "Models/model/EmailVO.h"
#include "Models/model/EnemyDetailVO.h"
#include "Models/model/EventNoticeVO.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/FormulaVO.h"
#include "Models/model/GraberMeditationPositionResult.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/MapPositionVO.h"
#include "Models/model/MercenaryEvolutionVO.h"
#include "Models/model/MercenaryResult.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/OfflineGroupRefreshBean.h"
#include "Models/model/OnlineRewardResult.h"
#include "Models/model/RewardVO.h"
#include "Models/model/RouletteItem.h"
#include "Models/model/SoulBeadConfig.h"
#include "Models/model/Title.h"
#include "Models/model/TopupOption.h"
#include "Models/model/VictimVO.h"
#include "database/TestGameDatabase.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "engine/platform/Files.h"
#include "platform/MyUtilities.h"
#include "services/GameCommandTable.h"

namespace {

using namespace game_command_table;

// Builds the JSON tree that the fixture records below are read from. The parse is checked with
// EXPECT_TRUE because an ASSERT_ macro returns from a void function and this one returns a value,
// so after bad text the helper still goes on and hands back whatever the value holds; the failure
// then shows the offending text.
Json::Value parsed(const char* text) {
    Json::Value value;
    EXPECT_TRUE(json::parse(text, value)) << text;
    return value;
}

// A reply whose "resultData" is `resultData` gives a record of exactly class T.
template <class T>
ResultKind recordFrom(const char* resultData) {
    // Pairs the reply's payload with the check of what comes out of it, for commands whose record
    // class depends on the data. For splitActorArticle, articleId 1001 has to give an
    // ActorEquipmentVO and 2001 an ActorPropertyVO from the same request body.
    return {resultData, &isExactly<T>};
}

// A reply whose "resultData" is `resultData` gives the envelope without a result.
ResultKind nothingFrom(const char* resultData) {
    // Serves the rows whose payload is well formed but gives no record: articleId 4040 without a
    // definition, articleType 0, an array where a map belongs and an object where a list belongs.
    return {resultData, [](engine::Object* result) {
                // A null result passes and any object fails, whatever its class.
                return result ? ::testing::AssertionFailure() << "a result where none belongs"
                              : ::testing::AssertionSuccess();
            }};
}

// The contributors' points as texts: an integer as its digits, a real by "%lf".
ResultKind contributorPoints() {
    // One integer and one real cover both ways a number becomes text: 12 has to arrive as "12",
    // while 1.5 goes through "%lf" with its six decimals and has to arrive as "1.500000".
    return {R"({"Zed":12,"Li":1.5})", [](engine::Object* result) {
                // A null result also lands in the failure below, because dynamic_cast of a null
                // pointer gives null.
                auto* points = dynamic_cast<engine::Dictionary*>(result);
                if (!points) return ::testing::AssertionFailure() << "no engine dictionary";
                // Entries are fetched by key, so the order of the dictionary does not matter. An
                // entry that is missing or is not an engine::String becomes null here and is
                // caught by the combined test below.
                auto* whole = dynamic_cast<engine::String*>(points->objectForKey("Zed"));
                auto* real = dynamic_cast<engine::String*>(points->objectForKey("Li"));
                // Has to come before the comparisons, which dereference both pointers. The count
                // of 2 also rejects a dictionary that holds the right two entries plus a stray
                // one.
                if (points->count() != 2 || !whole || !real) return ::testing::AssertionFailure() << "not two texts";
                if (whole->str() != "12") return ::testing::AssertionFailure() << "Zed has " << whole->str();
                // The comparison is on the text, so "1.5" would fail although it is the same
                // number.
                if (real->str() != "1.500000") return ::testing::AssertionFailure() << "Li has " << real->str();
                return ::testing::AssertionSuccess();
            }};
}

// The record behind the sendEmail row. Its styled text has to match SocialEmail.json byte for
// byte, so a change to a value here needs the same change in that fixture.
EmailVO* mailToLiNa() {
    // The & in the title and the = in the content are separators of a form body; sent raw, the &
    // would cut the emailVO field short after "Hi ". The createTime of 1700000000000 is above
    // 4294967295, so it does not fit a 32-bit integer.
    return EmailVO::createWithJsonValue(parsed(R"({"id":0,"type":1,"title":"Hi & bye","content":"Meet at 5 = ok?",
        "senderId":7,"senderName":"Zed","createTime":1700000000000,
        "receivers":[{"type":"actor","identityType":"name","indentity":"Li Na"}]})"));
}

// A message whose text holds the form's own separators.
ChatMessageVO* worldLine() {
    // Unencoded, the & in "a&b=c 100%" would end the cmvo field after the "a", and "b" would look
    // like a key of its own. The % matters too, since it starts an escape in encoded text.
    // SocialChatMessage.json holds the expected styled text and has to change together with these
    // values.
    return ChatMessageVO::createWithJsonValue(parsed(R"({"id":0,"channelType":"world","channelId":"1",
        "channelName":"World","message":"a&b=c 100%","messageType":1,"senderId":7,"senderName":"Zed",
        "createtime":0})"));
}

// Mercenary 31 evolves by sacrificing mercenaries 41 and 42.
MercenaryEvolutionVO* evolutionOf31() {
    // Filled through setters, unlike the mail and the chat line, which are read from JSON whole;
    // just the inner victim record comes from JSON. The result has to match
    // SocialMercenaryEvolution.json when written as styled text.
    MercenaryEvolutionVO* evolution = MercenaryEvolutionVO::create();
    evolution->setEvolverId(31);
    engine::Dictionary* victims = engine::Dictionary::create();
    // The victim ids are JSON texts, "41" and "42", whereas the sacrificeMercenaries rows send the
    // same ids as bare numbers. The dictionary key is the text "1", next to a victimType of 1
    // inside the record.
    victims->setObject(VictimVO::createWithJsonValue(parsed(R"({"victimType":1,"victimIds":["41","42"]})")), "1");
    evolution->setVictims(victims);
    return evolution;
}

// Adds article definitions to the command table's fixture. GoogleTest builds a new fixture object
// for each test, so the database is made anew each time: after the base class is constructed and
// before the test body runs, and it is destroyed before the base.
class GameServiceSocialCommandsTest : public GameCommandTable {
protected:
    // The styled JSON text that a record goes out as, byte for byte.
    static std::string sentText(const char* fixture) {
        // The name is taken relative to "services/". A failed read is not reported here, so the
        // caller has to check for an empty text, as the big test does before it uses the three
        // fixtures.
        return engine::Files::getInstance()->getStringFromFile(std::string("services/") + fixture);
    }

    // Owned articles are typed by these definitions: 1001 a piece of equipment,
    // 2001 a property, 3001 neither.
    database_test::TestGameDatabase database;
};

// Each row holds a description, the call, the exact body expected on the wire and the kind of
// result its reply has to give. The kind also supplies the reply's payload, so one command can
// stand in several rows with the same body: creditEventContributors(3) appears with a text map,
// with mixed numbers and with an array that must give no result. The cmd is not always the
// method's name: myTitles sends "titles", splitActorArticle sends "splitProperty" and
// saveDebugInfo sends "debug".
TEST_F(GameServiceSocialCommandsTest, EveryCommandSendsItsExactBodyAndGetsItsResultKind) {
    // These three texts are used twice: encoded inside the expected bodies of the table, then
    // plain in the loop after it. They therefore stay alive to the end of the test.
    const std::string mail = sentText("SocialEmail.json");
    const std::string line = sentText("SocialChatMessage.json");
    const std::string evolution = sentText("SocialMercenaryEvolution.json");
    // A fatal check, because an empty text would turn the expected body into "emailVO=" with
    // nothing behind it, and the rows would then fail for a reason that has nothing to do with the
    // command.
    ASSERT_FALSE(mail.empty());
    ASSERT_FALSE(line.empty());
    ASSERT_FALSE(evolution.empty());
    // Joined into the bodies that are written out in full. In those rows the keys stand in
    // alphabetical order, so the token's place shifts: changeActorName starts with apid before
    // cmd, and creditEventRankingHistory has token before totalCount, since "tok" sorts before
    // "tot". Rows built by commandBody list their parameters in the order given instead, as in
    // "targetId=500&optionId=2". A new row has to follow the order its command really uses,
    // because the bodies are compared exactly.
    const std::string token = kEncodedToken;

    // Arguments within a call mostly differ in value, so that a swap shows: presentFlowers(2, 500)
    // has to give targetId=500 and optionId=2. Lists travel as styled JSON: {300, 301} becomes "[
    // 300, 301 ]" plus a newline, encoded as %5B+300%2C+301+%5D%0A, whereas an empty list is "[]"
    // without spaces or newline, encoded as %5B%5D. Spaces turn into + and & into %26. For
    // articleInfo the class follows the articleType in the reply, while splitActorArticle replies
    // carry just an articleId, which has to be looked up among the fixture's definitions.
    runTable({
        // ---- clans
        {"createClanWithClanName: name, then description, both encoded",
         [](GameService* s) { s->createClanWithClanName("Red & Gold", "We fight"); },
         commandBody("createClan", "clanName=Red+%26+Gold&desc=We+fight"), record<ClanMemberVO>()},
        {"getClansWithPageNum: the first page", [](GameService* s) { s->getClansWithPageNum(1, 0); },
         commandBody("getClans", "pageNum=1&totalCount=0"), pageOf<ClanVO>()},
        {"getClansWithPageNum: a later page", [](GameService* s) { s->getClansWithPageNum(2, 37); },
         commandBody("getClans", "pageNum=2&totalCount=37"), pageOf<ClanVO>()},
        {"getClanMembersWithPageNum: the clan first", [](GameService* s) { s->getClanMembersWithPageNum(5, 2, 30); },
         commandBody("clanMembers", "clanId=5&pageNum=2&totalCount=30"), pageOf<ClanMemberVO>()},
        {"applyJoiningClan", [](GameService* s) { s->applyJoiningClan(5); },
         commandBody("applyJoiningClan", "clanId=5"), basicValue()},
        {"inviteJoiningClan", [](GameService* s) { s->inviteJoiningClan(99); },
         commandBody("inviteJoiningClan", "inviteeId=99"), basicValue()},
        {"myClanInvitationWithPageNum: no envelope", [](GameService* s) { s->myClanInvitationWithPageNum(1, 0); },
         commandBody("myClanInvitation", "pageNum=1&totalCount=0"), noEnvelope()},
        {"pendingClanApplicationWithPageNum", [](GameService* s) { s->pendingClanApplicationWithPageNum(1, 0); },
         commandBody("pendingClanApplication", "pageNum=1&totalCount=0"), pageOf<ClanWaitingListVO>()},
        {"acceptClanInvitation: the founder's record kind", [](GameService* s) { s->acceptClanInvitation(61); },
         commandBody("acceptClanInvitation", "cwlid=61"), record<ClanMemberVO>()},
        {"declineClanInvitation", [](GameService* s) { s->declineClanInvitation(61); },
         commandBody("declineClanInvitation", "cwlid=61"), basicValue()},
        {"approveClanApplication", [](GameService* s) { s->approveClanApplication(62, 99); },
         commandBody("approveClanApplication", "cwlid=62&applicantId=99"), basicValue()},
        {"declineClanApplication", [](GameService* s) { s->declineClanApplication(62); },
         commandBody("declineClanApplication", "cwlid=62"), basicValue()},
        {"quitFromClan", [](GameService* s) { s->quitFromClan(); }, commandBody("quitFromClan"), basicValue()},
        {"appointClanRole", [](GameService* s) { s->appointClanRole(99, 2); },
         commandBody("appointClanRole", "appointeeId=99&roleId=2"), basicValue()},
        {"expelClanMember", [](GameService* s) { s->expelClanMember(99); },
         commandBody("expelClanMember", "memberId=99"), basicValue()},

        // ---- masters and apprentices
        {"myMaster", [](GameService* s) { s->myMaster(); }, commandBody("myMaster"), record<ActorApprenticesVO>()},
        {"myApprentices", [](GameService* s) { s->myApprentices(); }, commandBody("myApprentices"),
         record<ActorApprenticesVO>()},
        {"applyApprentice", [](GameService* s) { s->applyApprentice(77); },
         commandBody("applyApprentice", "masterId=77"), basicValue()},
        {"acceptApprenticeApplication", [](GameService* s) { s->acceptApprenticeApplication(78); },
         commandBody("acceptApprenticeApplication", "applicantId=78"), record<ActorApprenticeship>()},
        {"graduate", [](GameService* s) { s->graduate(78); }, commandBody("graduate", "apprenticeId=78"),
         basicValue()},
        {"expelApprentice", [](GameService* s) { s->expelApprentice(78); },
         commandBody("expelApprentice", "apprenticeId=78"), basicValue()},
        {"desertMaster", [](GameService* s) { s->desertMaster(77); }, commandBody("desertMaster", "masterId=77"),
         basicValue()},
        {"receiveActorApprenticeshipAward", [](GameService* s) { s->receiveActorApprenticeshipAward(); },
         commandBody("receiveActorApprenticeshipAward"), record<ActorApprenticeshipAward>()},

        // ---- buddies, follows and fans, enemies, mail, admiring, flowers and chat
        {"getMyBuddiesWithPageNum: no envelope", [](GameService* s) { s->getMyBuddiesWithPageNum(1, 0); },
         commandBody("myBuddies", "pageNum=1&totalCount=0"), noEnvelope()},
        {"getMyFollows", [](GameService* s) { s->getMyFollows(); }, commandBody("myFollows"), arrayOf<BuddyVO>()},
        {"getMyFansesWithPageNum", [](GameService* s) { s->getMyFansesWithPageNum(2, 25); },
         commandBody("myFanses", "pageNum=2&totalCount=25"), pageOf<BuddyVO>()},
        {"follow", [](GameService* s) { s->follow(99); }, commandBody("follow", "targetId=99"), basicValue()},
        {"unfollow", [](GameService* s) { s->unfollow(99); }, commandBody("unfollow", "targetId=99"), basicValue()},
        {"getMyEnemiesWithPageNum: no envelope", [](GameService* s) { s->getMyEnemiesWithPageNum(1, 0); },
         commandBody("myEnemies", "pageNum=1&totalCount=0"), noEnvelope()},
        {"getEnemyDetailById", [](GameService* s) { s->getEnemyDetailById(88); },
         commandBody("enemyDetail", "enemyId=88"), record<EnemyDetailVO>()},
        {"getMyEmailListWithPageNum", [](GameService* s) { s->getMyEmailListWithPageNum(1, 0); },
         commandBody("myEmailList", "pageNum=1&totalCount=0"), pageOf<EmailInboxLineVO>()},
        {"sendEmail: key order, the mail's styled text encoded", [](GameService* s) { s->sendEmail(mailToLiNa()); },
         "cmd=sendEmail&emailVO=" + MyUtilities::UrlEncode(mail) + "&token=" + token, basicValue()},
        {"readEmailById", [](GameService* s) { s->readEmailById(300); }, commandBody("readEmail", "inboxId=300"),
         record<EmailInboxVO>()},
        {"deleteEmailInboxByIds without ids: []", [](GameService* s) { s->deleteEmailInboxByIds({}); },
         commandBody("deleteEmailInboxes", "inboxId=%5B%5D"), basicValue()},
        {"deleteEmailInboxByIds", [](GameService* s) { s->deleteEmailInboxByIds({300, 301}); },
         commandBody("deleteEmailInboxes", "inboxId=%5B+300%2C+301+%5D%0A"), basicValue()},
        {"pickEmailAttachments", [](GameService* s) { s->pickEmailAttachments(300); },
         commandBody("pickAttachments", "inboxId=300"), record<ActorAcquisitionVO>()},
        {"admire", [](GameService* s) { s->admire(99); }, commandBody("admire", "targetId=99"), basicValue()},
        {"presentFlowers: the receiver before the option", [](GameService* s) { s->presentFlowers(2, 500); },
         commandBody("presentFlowers", "targetId=500&optionId=2"), basicValue()},
        {"sendChatMessage: key order, the line's styled text encoded",
         [](GameService* s) { s->sendChatMessage(worldLine()); },
         "cmd=chatMessage&cmvo=" + MyUtilities::UrlEncode(line) + "&token=" + token, noResult()},

        // ---- forging, merging, treasure maps, splitting, tidying and renaming
        {"formulaInfo", [](GameService* s) { s->formulaInfo(401); }, commandBody("formulaInfo", "actorArticleId=401"),
         record<FormulaVO>()},
        {"makeArticle with insurance", [](GameService* s) { s->makeArticle(401, true); },
         commandBody("makeArticle", "actorArticleId=401&insurance=true"), arrayOf<ActorPackVO>()},
        {"makeArticle without insurance", [](GameService* s) { s->makeArticle(401, false); },
         commandBody("makeArticle", "actorArticleId=401&insurance=false"), arrayOf<ActorPackVO>()},
        {"articleMerge", [](GameService* s) { s->articleMerge(501); }, commandBody("articleMerge", "articleId=501"),
         arrayOf<ActorPackVO>()},
        {"openTreasureMap", [](GameService* s) { s->openTreasureMap(402); },
         commandBody("openTreasureMap", "apid=402"), record<ActorTreasureMapVO>()},
        {"digTreasuer", [](GameService* s) { s->digTreasuer(12, 7, false); },
         commandBody("digTreasuer", "x=12&y=7&gold=false"), record<TreasureHuntResultVO>()},
        {"splitActorArticle: a stack of equipment", [](GameService* s) { s->splitActorArticle(403, 5); },
         commandBody("splitProperty", "actorPropertyId=403&amount=5"),
         recordFrom<ActorEquipmentVO>(R"({"id":1,"articleId":1001})")},
        {"splitActorArticle: a stack of properties", [](GameService* s) { s->splitActorArticle(403, 5); },
         commandBody("splitProperty", "actorPropertyId=403&amount=5"),
         recordFrom<ActorPropertyVO>(R"({"id":1,"articleId":2001})")},
        {"splitActorArticle: an article without a definition", [](GameService* s) { s->splitActorArticle(403, 5); },
         commandBody("splitProperty", "actorPropertyId=403&amount=5"), nothingFrom(R"({"id":1,"articleId":4040})")},
        {"tidyupPack", [](GameService* s) { s->tidyupPack(2); }, commandBody("tidyupPack", "actorPackId=2"),
         record<ActorPackVO>()},
        {"changeActorName: key order, the name encoded", [](GameService* s) { s->changeActorName("Li & Co", 404); },
         "apid=404&cmd=changeActorName&name=Li+%26+Co&token=" + token, basicValue()},

        // ---- look-ups of single records
        {"actorMercenaryInfo: the player before the mercenary",
         [](GameService* s) { s->actorMercenaryInfo(3, 12, 5, 1); },
         commandBody("actorMercenaryInfo", "actorId=12&amid=3&fightId=5&fightType=1"), record<ActorMercenaryVO>()},
        {"monsterInfo", [](GameService* s) { s->monsterInfo(601); }, commandBody("monsterInfo", "monsterId=601"),
         record<MonsterVO>()},
        {"articleInfo: equipment", [](GameService* s) { s->articleInfo(1001); },
         commandBody("articleInfo", "articleId=1001"), recordFrom<EquipmentVO>(R"({"id":1001,"articleType":1})")},
        {"articleInfo: a property", [](GameService* s) { s->articleInfo(2001); },
         commandBody("articleInfo", "articleId=2001"), recordFrom<PropertyVO>(R"({"id":2001,"articleType":2})")},
        {"articleInfo: another type", [](GameService* s) { s->articleInfo(3001); },
         commandBody("articleInfo", "articleId=3001"), nothingFrom(R"({"id":3001,"articleType":0})")},
        {"mercenaryInfo", [](GameService* s) { s->mercenaryInfo(301); },
         commandBody("mercenaryInfo", "mercenaryId=301"), record<MercenaryVO>()},
        {"actorEquipmentInfo: the player before the piece", [](GameService* s) { s->actorEquipmentInfo(7, 12); },
         commandBody("actorEquipmentInfo", "actorId=12&aeid=7"), record<ActorEquipmentVO>()},

        // ---- mercenary promotion, sacrifice, evolution and showing on the map
        {"mercenaryPromotionBoard", [](GameService* s) { s->mercenaryPromotionBoard(21); },
         commandBody("mercenaryPromotionBoard", "amid=21"), record<MonsterAttributeVO>()},
        {"promoteMercenary", [](GameService* s) { s->promoteMercenary(21, true); },
         commandBody("promoteMercenary", "amid=21&gold=true"), record<MercenaryResult>()},
        {"sacrificeMercenaries without victims: []", [](GameService* s) { s->sacrificeMercenaries({}, 21); },
         commandBody("sacrificeMercenary", "amid=21&victimIds=%5B%5D"), record<ActorMercenaryChangesVO>()},
        {"sacrificeMercenaries: the mercenary before its victims",
         [](GameService* s) { s->sacrificeMercenaries({41, 42}, 21); },
         commandBody("sacrificeMercenary", "amid=21&victimIds=%5B+41%2C+42+%5D%0A"),
         record<ActorMercenaryChangesVO>()},
        {"evolveHighGradeMercenary: the request's styled text",
         [](GameService* s) { s->evolveHighGradeMercenary(evolutionOf31()); },
         commandBody("evolveHighGradeMercenary", "mevo=" + MyUtilities::UrlEncode(evolution)),
         record<EvolveMercenaryResult>()},
        {"mercenaryEvolutionConfig", [](GameService* s) { s->mercenaryEvolutionConfig("m 01"); },
         commandBody("mercenaryEvolutionConfig", "code=m+01"), record<MercenaryEvolutionConfig>()},
        {"mercenaryEvolutionConfigs", [](GameService* s) { s->mercenaryEvolutionConfigs(); },
         commandBody("mercenaryEvolutionConfigs"), arrayOf<MercenaryEvolutionConfig>()},
        {"showMercenary on the map", [](GameService* s) { s->showMercenary(21, true); },
         commandBody("showMercenary", "amid=21&show=true"), basicValue()},
        {"showMercenary sent back", [](GameService* s) { s->showMercenary(21, false); },
         commandBody("showMercenary", "amid=21&show=false"), basicValue()},

        // ---- the roulette and the dice game
        {"playRouletteWithGold", [](GameService* s) { s->playRouletteWithGold(true); },
         commandBody("playRoulette", "gold=true"), record<ActorRouletteResultVO>()},
        {"actorDiceGameDashboard", [](GameService* s) { s->actorDiceGameDashboard(); },
         commandBody("actorDiceGameDashboard"), record<ActorDiceGameDashboard>()},
        {"startDiceGame", [](GameService* s) { s->startDiceGame(4); }, commandBody("startDiceGame", "diceGameId=4"),
         record<DiceGameResult>()},
        {"endDiceGame", [](GameService* s) { s->endDiceGame(4); }, commandBody("endDiceGame", "diceGameId=4"),
         record<DiceGameResult>()},
        {"playDiceGame: game, round, choice", [](GameService* s) { s->playDiceGame(4, 2, 1); },
         commandBody("playDiceGame", "diceGameId=4&round=2&choice=1"), record<DiceGameResult>()},

        // ---- soul beads, task status and meditation
        {"pickDailySoulBeadAward", [](GameService* s) { s->pickDailySoulBeadAward(9); },
         commandBody("pickDailySoulBeadAward", "taskId=9"), record<DailySoulBeadAwardResult>()},
        {"getTaskStatus", [](GameService* s) { s->getTaskStatus(9); }, commandBody("taskStatus", "taskId=9"),
         basicValue()},
        {"meditationPlace", [](GameService* s) { s->meditationPlace(); }, commandBody("meditationPlace"),
         arrayOf<ActorMeditationRecordVO>()},
        {"startMeditation", [](GameService* s) { s->startMeditation(); }, commandBody("startMeditation"),
         record<ActorMeditationRecordVO>()},
        {"checkoutMeditation", [](GameService* s) { s->checkoutMeditation(); }, commandBody("checkoutMeditation"),
         basicValue()},
        {"grabberMeditationPosition", [](GameService* s) { s->grabberMeditationPosition(99); },
         commandBody("grabberMeditationPosition", "targetId=99"), record<GraberMeditationPositionResult>()},

        // ---- rewards, sign-in, events, achievements, titles, gift codes and top-up promotions
        {"actorRewards", [](GameService* s) { s->actorRewards(); }, commandBody("actorRewards"),
         mapOf<ActorRewardVO>()},
        {"pickReward without choices: []", [](GameService* s) { s->pickReward("first", {}); },
         commandBody("pickReward", "code=first&rewards=%5B%5D"), record<ActorAcquisitionVO>()},
        {"pickReward", [](GameService* s) { s->pickReward("bonus 2", {3}); },
         commandBody("pickReward", "code=bonus+2&rewards=%5B+3+%5D%0A"), record<ActorAcquisitionVO>()},
        {"signinRewardDashboard", [](GameService* s) { s->signinRewardDashboard(); },
         commandBody("signinRewardDashboard"), record<ActorSignInRewardDashboard>()},
        {"aperiodicityEvents", [](GameService* s) { s->aperiodicityEvents(); }, commandBody("aperiodicityEvents"),
         arrayOf<AperiodicityEventVO>()},
        {"achievements of the player", [](GameService* s) { s->achievements(0); },
         commandBody("achievements", "targetId=0"), arrayOf<AchievementCategoryVO>()},
        {"achievements of another player", [](GameService* s) { s->achievements(99); },
         commandBody("achievements", "targetId=99"), arrayOf<AchievementCategoryVO>()},
        {"myTitles", [](GameService* s) { s->myTitles(); }, commandBody("titles"), arrayOf<ActorTitle>()},
        {"showTitle", [](GameService* s) { s->showTitle(15); }, commandBody("showTitle", "atid=15"), basicValue()},
        {"eventNotice", [](GameService* s) { s->eventNotice(); }, commandBody("eventNotice"),
         record<EventNoticeVO>()},
        {"aperiodicityEventNotice", [](GameService* s) { s->aperiodicityEventNotice(); },
         commandBody("aperiodicityEventNotice"), basicValue()},
        {"pickCheckCodeAward: the code as typed, encoded", [](GameService* s) { s->pickCheckCodeAward("AB-12 3&4"); },
         commandBody("pickCheckCodeAward", "checkCode=AB-12+3%264"), record<ActorAwardDetailVO>()},
        {"topupOptionPromotion", [](GameService* s) { s->topupOptionPromotion(); },
         commandBody("topupOptionPromotion"), arrayOf<TopupOptionPromotionVO>()},

        // ---- credit events and the online-time reward
        {"creditEvents", [](GameService* s) { s->creditEvents(); }, commandBody("creditEvents"),
         arrayOf<CreditEventVO>()},
        {"creditEventContributors", [](GameService* s) { s->creditEventContributors(3); },
         commandBody("creditEventContributors", "eventId=3"), textMap()},
        {"creditEventContributors: integer and real points", [](GameService* s) { s->creditEventContributors(3); },
         commandBody("creditEventContributors", "eventId=3"), contributorPoints()},
        {"creditEventContributors: an array is no map", [](GameService* s) { s->creditEventContributors(3); },
         commandBody("creditEventContributors", "eventId=3"), nothingFrom(R"([{"Zed":12}])")},
        {"creditEventRankingHistory: key order", [](GameService* s) { s->creditEventRankingHistory(3, 2, 45); },
         "cmd=creditEventRankingHistory&eventId=3&pageNum=2&token=" + token + "&totalCount=45",
         pageOf<CreditEventWinnerListVO>()},
        {"pickOnlineReward: cmd and token only", [](GameService* s) { s->pickOnlineReward(); },
         "cmd=pickOnlineReward&token=" + token, record<OnlineRewardResult>()},

        // ---- map entry and transmission
        {"transmission", [](GameService* s) { s->transmission(); }, commandBody("transmission"), noResult()},
        {"transmissionRoute", [](GameService* s) { s->transmissionRoute("1 02"); },
         commandBody("transmissionRoute", "targetMapId=1+02"), arrayOf<MapLinkVO>()},
        {"actorPosition", [](GameService* s) { s->actorPosition(); }, commandBody("actorPosition"),
         record<ActorPosition>()},
        {"enterMap", [](GameService* s) { s->enterMap("101"); }, commandBody("enterMap", "baseMapId=101"),
         arrayOf<MapPositionVO>()},
        {"enterMap without a map id", [](GameService* s) { s->enterMap(""); }, commandBody("enterMap", "baseMapId="),
         arrayOf<MapPositionVO>()},
        {"enterMap: an object is no list", [](GameService* s) { s->enterMap("101"); },
         commandBody("enterMap", "baseMapId=101"), nothingFrom(R"({"id":1})")},
        {"refreshPrivateMap", [](GameService* s) { s->refreshPrivateMap("p 7"); },
         commandBody("refreshPrivateMap", "baseMapId=p+7"), basicValue()},

        // ---- the offline group
        {"getOfflineGroupActorList", [](GameService* s) { s->getOfflineGroupActorList(); },
         commandBody("offlineGroupActorList"), record<OfflineGroupRefreshBean>()},
        {"refreshGroupActorList free", [](GameService* s) { s->refreshGroupActorList(false); },
         commandBody("refreshGroupActorList", "gold=false"), record<OfflineGroupRefreshBean>()},
        {"refreshGroupActorList paid with gold", [](GameService* s) { s->refreshGroupActorList(true); },
         commandBody("refreshGroupActorList", "gold=true"), record<OfflineGroupRefreshBean>()},
        {"addActorIntoOfflineGroup", [](GameService* s) { s->addActorIntoOfflineGroup(99); },
         commandBody("addActorIntoOfflineGroup", "actorId=99"), record<FightGroupVO>()},

        // ---- the session
        {"checkOnline", [](GameService* s) { s->checkOnline(); }, commandBody("checkOnline"), noResult()},
        {"syncGold", [](GameService* s) { s->syncGold(); }, commandBody("syncGold"), basicValue()},
        {"signout", [](GameService* s) { s->signout(); }, commandBody("signout"), noResult()},
        {"saveDebugInfo: the text encoded", [](GameService* s) { s->saveDebugInfo("a=1&b=2"); },
         commandBody("debug", "data=a%3D1%26b%3D2"), noResult()},
    });

    // The records arrive as their own styled text, byte for byte, separators and all.
    struct SentRecord {
        // The cmd as it goes over the wire, not the method's name: sendChatMessage is found under
        // "chatMessage".
        const char* cmd;
        // The form key that carries the record's text. It differs from command to command, so it
        // cannot be derived from cmd.
        const char* field;
        // A reference, not a copy; it is bound to one of the three strings at the top of the test,
        // which outlive this struct.
        const std::string& text;
    };
    // The three commands in the table that take a whole record as their argument. Another command
    // of that sort needs an entry here as well as its row above.
    const SentRecord sentRecords[] = {
        {"sendEmail", "emailVO", mail},
        {"chatMessage", "cmvo", line},
        {"evolveHighGradeMercenary", "mevo", evolution},
    };
    // Taken after runTable, since the requests have to be sent before they can be looked at. The
    // copy is made once and searched for each of the three records.
    const std::vector<testing_support::ReceivedRequest> requests = server.requests();
    for (const SentRecord& sent : sentRecords) {
        // Names the command in any failure below; without it a mismatch in the count would read as
        // bare numbers such as 0 and 1.
        SCOPED_TRACE(sent.cmd);
        // Starts again at zero for each record, so a request of one command cannot make up for a
        // missing one of another.
        int seen = 0;
        for (const testing_support::ReceivedRequest& request : requests) {
            // The list holds the requests of the whole table, so those of other commands are
            // passed over.
            if (request.field("cmd") != sent.cmd) continue;
            // The rows above build their expected bodies with MyUtilities::UrlEncode. This
            // comparison does without that function: the field as the server reads it has to equal
            // the plain fixture text, including its &, = and % characters and its line breaks.
            EXPECT_EQ(request.field(sent.field), sent.text);
            ++seen;
        }
        // Without the count, a command that never arrived would pass, because the comparison
        // inside the loop would not run. It also means that each of these commands may have just
        // one row in the table; a second sendEmail row would make the count 2.
        EXPECT_EQ(seen, 1);
    }
}

// A null record does not stop the command. The service reports it in the log and still sends the
// request with JSON null in the record's field, and the reply is converted to the same kind of
// result as for a real record.
TEST_F(GameServiceSocialCommandsTest, AMissingRecordIsReportedAndSentAsNull) {
    const std::string token = kEncodedToken;
    // Ties a table row to the log text it has to leave behind, because a row by itself describes
    // just the request and the result.
    struct Case {
        CommandCase command;
        // Names the method that was called, so sendChatMessage appears here although its cmd is
        // "chatMessage".
        const char* report;
    };
    // Null as styled text is "null" plus a newline, hence null%0A in each body. The key stays in
    // place with that value; it is neither dropped nor left empty. The first two bodies are
    // written out in full with the token last, as in the big table, and the third is built by
    // commandBody.
    const std::vector<Case> cases = {
        {{"sendEmail", [](GameService* s) { s->sendEmail(nullptr); },
          "cmd=sendEmail&emailVO=null%0A&token=" + token, basicValue()},
         "[GameService::sendEmail] no record"},
        {{"sendChatMessage", [](GameService* s) { s->sendChatMessage(nullptr); },
          "cmd=chatMessage&cmvo=null%0A&token=" + token, noResult()},
         "[GameService::sendChatMessage] no record"},
        {{"evolveHighGradeMercenary", [](GameService* s) { s->evolveHighGradeMercenary(nullptr); },
          commandBody("evolveHighGradeMercenary", "mevo=null%0A"), record<EvolveMercenaryResult>()},
         "[GameService::evolveHighGradeMercenary] no record"},
    };
    // Each case goes through runTable as a table of one row, so that the log can be checked
    // between the calls.
    for (const Case& c : cases) {
        // Has to come before the call: the log is emptied so that the report found afterwards
        // stems from this case and not from an earlier one.
        engine::LogSink::clear();
        runTable({c.command});
        // Checked after runTable, when the method has had its chance to report. The description is
        // added to the failure because the loop sets no trace of its own.
        EXPECT_TRUE(engine::LogSink::contains(c.report)) << c.command.description;
    }
}

// Calls the converter directly with reply texts, so no command is sent. The table's rows for
// myBuddies and myEnemies expect no envelope as well; here the outcome is pinned down for good and
// bad replies alike.
TEST_F(GameServiceSocialCommandsTest, UnreadListsGiveNoEnvelopeWhateverTheReply) {
    // The four kinds of reply are a success with one item, a status of 8001 without resultData, a
    // text that is not JSON and an empty text. The first matters most: even a well-formed list
    // with an item must not produce an envelope.
    const char* replies[] = {
        R"({"name":"myBuddies","status":0,"resultData":{"currentPage":1,"pageCount":1,"items":[{"id":1}]}})",
        R"({"name":"myEnemies","status":8001})",
        "not json",
        "",
    };
    for (const char* reply : replies) {
        // Puts the reply into the failure message, since the checks below read the same for all
        // four.
        SCOPED_TRACE(reply);
        // Without this, the log line left by the first reply would satisfy the check for the other
        // three.
        engine::LogSink::clear();
        // The null is the envelope itself, not an envelope without a result, which is what
        // nothingFrom stands for in the big table.
        EXPECT_EQ(service()->unreadListResultConvertor(reply), nullptr);
        // Dropping the reply has to leave a trace in the log, also for the text that is not JSON
        // and the empty one, so that null is never returned silently.
        EXPECT_TRUE(engine::LogSink::contains("a list that no screen reads"));
    }
}

}  // namespace
