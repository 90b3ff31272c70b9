// The leading actor with its bags and pack keys, the records of other players, the
// allowance rules and the 64-bit amounts.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "Models/model/ActorActivityRecordCounts.h"
#include "Models/model/ActivityRecordCount.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorAttribute.h"
#include "Models/model/ActorBean.h"
#include "Models/model/ActorInfoVO.h"
#include "Models/model/ActorLevel.h"
#include "Models/model/ActorMeditationRecordVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ActorOnFightSkillsVO.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/ActorPosition.h"
#include "Models/model/ActorSkill.h"
#include "Models/model/ActorTaskVO.h"
#include "Models/model/ActorTreasureMapVO.h"
#include "Models/model/ActorVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/ClanMemberVO.h"
#include "Models/model/Country.h"
#include "Models/model/EffectState.h"
#include "Models/model/EquipmentEnchantResultVO.h"
#include "Models/model/FigureAddition.h"
#include "Models/model/FigureCultivationVO.h"
#include "Models/model/FigureState.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/NoticeVO.h"
#include "Models/model/OnlinePrompt.h"
#include "Models/model/Profession.h"
#include "Models/model/Rank.h"
#include "Models/model/Realm.h"
#include "Models/model/ShowMercenaryVO.h"
#include "Models/model/Skill.h"
#include "Models/model/Title.h"
#include "Models/model/VIP.h"
#include "RecordLookup.h"
#include "RecordTestSupport.h"
#include "database/TestGameDatabase.h"
#include "engine/base/AutoreleasePool.h"

using database_test::TestGameDatabase;
using records_test::at;
using records_test::entry;
using records_test::fixtureResult;
using records_test::joined;
using records_test::keys;
using records_test::parse;
using Allowance = ActorVIPRecordVO::Allowance;

namespace {

// Joins the five keys with bars, so one comparison covers them all and a failure shows which slot
// differs. An unset key leaves nothing between its bars: with only the first key set to 4 the
// result is "4||||".
std::string packKeys(const LeadingActorVO* actor) {
    return actor->packKey1 + "|" + actor->packKey2 + "|" + actor->packKey3 + "|" + actor->packKey4 + "|" +
           actor->packKey5;
}

// Reads one reply that fills the actor's plain values, its lists and its single records, and
// follows each kind down to a leaf value. The nested getters are chained without a check in
// between, so the fixture has to keep every part that is named here.
TEST(LeadingActorRecords, ReadsTheWholeCharacter) {
    engine::PoolScope pool;
    TestGameDatabase db;
    LeadingActorVO* actor = LeadingActorVO::createWithJsonValue(fixtureResult("leading_actor.json"));
    ASSERT_NE(actor, nullptr);

    // The figure's part, read first.
    EXPECT_EQ(actor->getId(), 3);
    EXPECT_EQ(actor->getHP(), 820);
    EXPECT_EQ(actor->getMP(), 310);
    EXPECT_EQ(actor->getAddition()->getFitnessMax(), 15);
    // Mounted equipment is looked up by its text key, not by position, so "1" names a dictionary
    // entry and says nothing about order.
    EXPECT_EQ(entry<ActorEquipmentVO>(actor->getMountedEquipments(), "1")->getEnhancementLevel(), 3);

    EXPECT_EQ(actor->getName(), "Yang Jian");
    EXPECT_EQ(actor->getGender(), 1);
    EXPECT_EQ(actor->getImage(), "head_3");
    EXPECT_EQ(actor->getExp(), 5000000000LL) << "experience is 64-bit";
    EXPECT_EQ(actor->getExploit(), 4200);
    EXPECT_EQ(actor->getFitness(), 80);
    EXPECT_EQ(actor->getResource(), "role_3");
    EXPECT_EQ(actor->getDaohang(), 77);
    // 1700000000000 is far above INT_MAX (2147483647), so the two times need 64 bits just as the
    // experience does.
    EXPECT_EQ(actor->getLastLoginTime(), 1700000000000LL);
    EXPECT_EQ(actor->getLastUpdateTime(), 1700000100000LL);
    EXPECT_EQ(actor->getNovice(), 0);
    EXPECT_EQ(actor->getRos(), 2);
    EXPECT_EQ(actor->getHonor(), 1200);
    EXPECT_EQ(actor->getFightStatus(), 1);
    EXPECT_EQ(actor->getFightId(), 90);
    EXPECT_EQ(actor->getMercenarySize(), 3);
    EXPECT_EQ(actor->getOriginalImage(), "head_3_big");
    EXPECT_EQ(actor->getApprenticeStatus(), 2);
    // The follower is a plain number here, equal to the id of the first mercenary checked below.
    // ActorVO has a getter of the same name that returns a record, so code cannot be moved between
    // the two types unchanged.
    EXPECT_EQ(actor->getShowMercenary(), 31);

    EXPECT_EQ(keys(actor->getAttributes()), "ATK,MTC");
    EXPECT_EQ(entry<ActorAttribute>(actor->getAttributes(), "MTC")->getValue(), "12");
    EXPECT_EQ(actor->getBonusAttrs()->count(), 1u);
    // Asserted rather than expected, because the next lines take the element at index 0 and
    // dereference it.
    ASSERT_EQ(actor->getMercenaries()->count(), 2u);
    ActorMercenaryVO* fox = at<ActorMercenaryVO>(actor->getMercenaries(), 0);
    EXPECT_EQ(fox->getId(), 31);
    EXPECT_EQ(fox->getMercenary()->getMonster()->getName(), "Fire Fox");
    EXPECT_EQ(entry<ActorEquipmentVO>(fox->getMountedEquipments(), "2")->getArticle()->getName(), "Leather Cap");
    EXPECT_EQ(entry<ActorLearningSkill>(actor->getLearningSkills(), "77")->getFinishTime(), 1700003600000LL);
    EXPECT_EQ(keys(actor->getSkills()), "70,71");
    EXPECT_EQ(entry<ActorSkill>(actor->getSkills(), "70")->getSkill()->getName(), "Slash");
    // The default skill is the bare id 70, which is also a key of the skills dictionary above; the
    // skill's own data has to be looked up there.
    EXPECT_EQ(actor->getOnFightSkills()->getDefaultSkill(), 70);
    EXPECT_EQ(joined(actor->getOnFightSkills()->getActiveSkills()), "70,71");
    EXPECT_EQ(at<ActorState>(actor->getStates(), 0)->getState()->getEffect(), "poison");
    ASSERT_EQ(actor->getTasks()->count(), 2u);
    EXPECT_EQ(at<ActorTaskVO>(actor->getTasks(), 0)->getId(), 601);

    EXPECT_EQ(actor->getUser()->getId(), 100);
    EXPECT_EQ(actor->getUser()->getUsername(), "yangjian");
    EXPECT_EQ(actor->getUser()->getLoginTime(), 1700000000000LL);
    EXPECT_EQ(actor->getUser()->getLoginIP(), "10.0.0.2");
    EXPECT_EQ(actor->getLevel()->getLevel(), 40);
    EXPECT_EQ(actor->getLevel()->getExp(), 6000000000LL);
    EXPECT_EQ(actor->getTitle()->getTitle()->getImage(), "title_hero");
    EXPECT_EQ(actor->getTitle()->getGrantTime(), 1699000000000LL);
    EXPECT_EQ(actor->getProfession()->getName(), "Warrior");
    EXPECT_EQ(actor->getVipRecord()->getVip()->getLevel(), 3);
    EXPECT_EQ(actor->getVipRecord()->getFitnessPurchaseCount()->getCount(), 2);
    // A counter that the VIP state does not carry is null, not a record holding 0. Code that reads
    // a count must allow for that, as the allowance rules below do when nothing has been used.
    EXPECT_EQ(actor->getVipRecord()->getSkipFightPlaybackCount(), nullptr);
    EXPECT_EQ(actor->getVipRecord()->getRemainTime(), 86400000);
    EXPECT_EQ(actor->getRank()->getName(), "Captain") << "a record here, a text for other players";
    EXPECT_EQ(actor->getRealm()->getMercenarySize(), 3);
    EXPECT_EQ(actor->getPosition()->getMapId(), "M101");
    EXPECT_EQ(actor->getCountry()->getName(), "Zhou");
    EXPECT_EQ(actor->getClanMemberShip()->getClanName(), "Lotus");
    EXPECT_EQ(actor->getPrompt()->getRoutine(), "Hunt wolves.");
    // This id is larger than a 32-bit integer can hold, unlike the other ids in this test.
    EXPECT_EQ(actor->getMeditation()->getId(), 8000000000LL);
    EXPECT_EQ(actor->getCultivation()->getCooldown(), 7200000);
    EXPECT_EQ(actor->getActivityCounts()->getDailyCompoundCount()->getCount(), 4);
    EXPECT_EQ(actor->getActorTreasuerMap()->getFreeTimes(), 1);

    // The bags and their keys.
    EXPECT_EQ(keys(actor->getPacks()), "4,5,6,7,8");
    // The n-th key names the bag of type n, so the dictionary's keys 4 to 8 belong to the types 1
    // to 5 in that order.
    EXPECT_EQ(packKeys(actor), "4|5|6|7|8");
    // The argument is the bag's type and not its key: type 1 leads to the bag stored under "4". In
    // the same way type 5 gives the bag with id 8 further down.
    ActorPackVO* bag = actor->getPackOfType(1);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->getPack()->getSize(), 48);
    EXPECT_EQ(entry<ActorEquipmentVO>(bag->getEquipments(), "702")->getArticle()->getName(), "Iron Sword");
    EXPECT_EQ(entry<ActorPropertyVO>(actor->getPackOfType(2)->getProperties(), "701")->getCount(), 3);
    EXPECT_EQ(actor->getPackOfType(5)->getId(), 8);
    // The valid types run from 1 to 5. The values just outside both ends, 0 and 6, give null
    // instead of a neighbouring bag.
    EXPECT_EQ(actor->getPackOfType(0), nullptr);
    EXPECT_EQ(actor->getPackOfType(6), nullptr);
}

// Shows how setting the bags derives the five keys from the types found in the dictionary. The
// bags in these cases have no id, so the expected keys can only come from the dictionary's member
// names.
TEST(LeadingActorRecords, PackKeysFollowTheBagDictionary) {
    engine::PoolScope pool;
    const struct {
        const char* packs;
        const char* keys;  // after a start from the keys "a" to "e"
        const char* why;
    } cases[] = {
        {R"({"10": {"type": 1}, "11": {"type": 2}, "12": {"type": 3}, "13": {"type": 4}, "14": {"type": 5}})",
         "10|11|12|13|14", "one bag of each type"},
        {R"({"10": {"type": 0}, "11": {"type": 6}, "12": {"type": -1}})", "a|b|c|d|e", "no bag of a known type"},
        {R"({"21": {"type": 2}, "9": {"type": 2}})", "a|9|c|d|e", "the bag met last wins"},
        {R"({"30": {"type": 3}})", "a|b|30|d|e", "a type that no bag carries keeps its key"},
        {R"({})", "a|b|c|d|e", "an empty dictionary"},
        {R"({"31": null, "32": 5, "33": {"type": 4}})", "a|b|c|33|e", "members that give no bag"},
    };
    // In the case with two bags of type 2, the texts "21" and "9" are compared as text by JsonCpp,
    // which puts "21" first. Bag 9 is therefore met last and takes the key, although its number is
    // the smaller one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // An empty object is enough to get a record; the bags are set separately below, once the
        // keys have known values.
        LeadingActorVO* actor = LeadingActorVO::createWithJsonValue(parse("{}"));
        // The letters mark the old state. A key that still shows its letter was left alone, which
        // an empty start could not tell apart from a key that was cleared.
        actor->packKey1 = "a";
        actor->packKey2 = "b";
        actor->packKey3 = "c";
        actor->packKey4 = "d";
        actor->packKey5 = "e";
        // This call is the step under test: the keys change as a side effect of the setter. It has
        // to come after the letters are written, or they would overwrite its result.
        actor->setPacks(JsonObject::getJsonMapWithJsonValues<ActorPackVO>(parse(c.packs)));
        EXPECT_EQ(packKeys(actor), c.keys);
    }
}

// Guards the refresh that belongs to setting the dictionary, and what remains when the dictionary
// is taken away. The steps build on each other, so their order matters.
TEST(LeadingActorRecords, PackKeysRefreshOnEverySet) {
    engine::PoolScope pool;
    // Reading a reply fills the keys as well: the single bag of type 1 sets the first key and the
    // other four stay empty.
    LeadingActorVO* actor = LeadingActorVO::createWithJsonValue(parse(R"({"packs": {"4": {"id": 4, "type": 1}}})"));
    EXPECT_EQ(packKeys(actor), "4||||");
    engine::Dictionary* packs = actor->getPacks();

    // The same dictionary again, after its entries changed.
    packs->setObject(ActorPackVO::createWithJsonValue(parse(R"({"id": 9, "type": 1})")), "9");
    packs->setObject(ActorPackVO::createWithJsonValue(parse(R"({"id": 8, "type": 5})")), "8");
    EXPECT_EQ(packKeys(actor), "4||||") << "nothing refreshes without a set";
    // The pointer is the one the actor already holds. A setter that returned early for an
    // unchanged pointer would leave the keys at "4||||" and fail the next check.
    actor->setPacks(packs);
    EXPECT_EQ(actor->getPacks(), packs);
    // Bags 4 and 9 both have type 1, and the one added later, 9, takes the first key. Bag 8 has
    // type 5 and fills the last.
    EXPECT_EQ(packKeys(actor), "9||||8");
    EXPECT_EQ(actor->getPackOfType(1)->getId(), 9);

    // No dictionary: the keys stay, the bags are gone.
    actor->setPacks(nullptr);
    EXPECT_EQ(actor->getPacks(), nullptr);
    EXPECT_EQ(packKeys(actor), "9||||8");
    // The first key still says "9", but a bag can only be found through the dictionary, so a key
    // that is set does not prove that its bag exists.
    EXPECT_EQ(actor->getPackOfType(1), nullptr);

    // A record read without "packs" holds an empty dictionary and empty keys.
    LeadingActorVO* bare = LeadingActorVO::createWithJsonValue(parse(R"({"name": "x"})"));
    ASSERT_NE(bare->getPacks(), nullptr);
    EXPECT_EQ(bare->getPacks()->count(), 0u);
    EXPECT_EQ(packKeys(bare), "||||");
    EXPECT_EQ(bare->getPackOfType(1), nullptr);
    // A list where an object is expected gives no dictionary at all, unlike an absent member,
    // which gives an empty one. Callers of getPacks therefore have to reckon with null.
    EXPECT_EQ(LeadingActorVO::createWithJsonValue(parse(R"({"packs": [1]})"))->getPacks(), nullptr);
    // A null JSON value produces no actor, whereas the empty object used above produces one with
    // default values.
    EXPECT_EQ(LeadingActorVO::createWithJsonValue(Json::Value()), nullptr);
}

// Compares the record types that describe other players. They share member names but not member
// types: the profession is a number in ActorInfoVO and a record in ActorVO, while the level is a
// record in the first and a plain number in the JSON of the second.
TEST(ActorRecords, OtherPlayersCardsAndPlaces) {
    engine::PoolScope pool;
    ActorInfoVO* info = ActorInfoVO::createWithJsonValue(parse(R"({"id": 8, "hp": 900, "name": "Nezha",
        "image": "head_2", "rank": "General", "country": "Zhou", "clan": "Lotus", "clanRole": "Shaikh",
        "leader": true, "profession": 2, "daohang": 5, "exploit": 70, "honor": 300, "ros": 1,
        "exp": 5000000000, "fightGroupId": 55, "vip": 4,
        "mercenaries": [{"id": 31}], "cultivation": {"cooldown": 5}, "skills": [{"id": 1100, "type": 2}],
        "level": {"level": 61}, "realm": {"id": 3}})"));
    EXPECT_EQ(info->getId(), 8);
    EXPECT_EQ(info->getHP(), 900);
    EXPECT_EQ(info->getName(), "Nezha");
    EXPECT_EQ(info->getImage(), "head_2");
    EXPECT_EQ(info->getRank(), "General") << "a text here";
    EXPECT_EQ(info->getCountry(), "Zhou");
    EXPECT_EQ(info->getClan(), "Lotus");
    EXPECT_EQ(info->getClanRole(), "Shaikh");
    EXPECT_TRUE(info->getLeader());
    EXPECT_EQ(info->getProfession(), 2);
    EXPECT_EQ(info->getDaohang(), 5);
    EXPECT_EQ(info->getExploit(), 70);
    EXPECT_EQ(info->getHonor(), 300);
    EXPECT_EQ(info->getRos(), 1);
    // The reply says 5000000000, and the result is 2147483647. LeadingActorVO keeps the same
    // member in 64 bits, so the two values may differ for one player.
    EXPECT_EQ(info->getExp(), INT_MAX) << "32-bit here: a larger value saturates";
    EXPECT_EQ(info->getFightGroupId(), 55);
    EXPECT_EQ(info->getVip(), 4);
    EXPECT_EQ(info->getMercenaries()->count(), 1u);
    EXPECT_EQ(info->getCultivation()->getCooldown(), 5);
    EXPECT_EQ(at<Skill>(info->getSkills(), 0)->getType(), 2);
    EXPECT_EQ(info->getLevel()->getLevel(), 61);
    EXPECT_EQ(info->getRealm()->getId(), 3);

    ActorVO* onMap = ActorVO::createWithJsonValue(parse(R"({"id": 8, "name": "Nezha", "image": "head_2",
        "daohang": 5, "hp": 900, "hpMax": 1000, "mp": 100, "mpMax": 200, "exploit": 70, "level": 61,
        "title": {"id": 2, "name": "Hero"}, "rank": "General", "realm": "Golden Core", "clanName": "Lotus",
        "countryId": 3, "countryName": "Zhou", "top": 1, "ranking": 4, "online": true, "gender": 1,
        "action": 2, "fightGroupId": 55, "leader": true, "vip": 4, "profession": {"id": 2, "name": "Warrior"}})"));
    EXPECT_EQ(onMap->getHpMax(), 1000);
    EXPECT_EQ(onMap->getMpMax(), 200);
    EXPECT_EQ(onMap->getTitle()->getName(), "Hero");
    EXPECT_EQ(onMap->getRank(), "General");
    EXPECT_EQ(onMap->getRealm(), "Golden Core");
    EXPECT_EQ(onMap->getClanName(), "Lotus");
    EXPECT_EQ(onMap->getCountryId(), 3);
    EXPECT_EQ(onMap->getCountryName(), "Zhou");
    EXPECT_EQ(onMap->getTop(), 1);
    EXPECT_EQ(onMap->getRanking(), 4);
    EXPECT_TRUE(onMap->getOnline());
    EXPECT_EQ(onMap->getAction(), 2);
    EXPECT_TRUE(onMap->getLeader());
    EXPECT_EQ(onMap->getProfession()->getName(), "Warrior");
    EXPECT_EQ(onMap->getShowMercenary(), nullptr) << "no follower record without \"showMercenary\"";
    // Without the member, the leading actor reports the number 0 where ActorVO reports a null
    // record, so each type needs its own test for "no follower".
    EXPECT_EQ(LeadingActorVO::createWithJsonValue(parse("{}"))->getShowMercenary(), 0);
    EXPECT_EQ(ActorVO::createWithJsonValue(parse(R"({"showMercenary": {"id": 40}})"))->getShowMercenary()->getId(), 40);

    ActorPosition* place = ActorPosition::createWithJsonValue(parse(R"({"actorId": 8, "mapId": "M101",
        "baseMapId": "B101", "x": 12, "y": 7})"));
    EXPECT_EQ(place->getActorId(), 8);
    EXPECT_EQ(place->getMapId(), "M101");
    EXPECT_EQ(place->getBaseMapId(), "B101");
    EXPECT_EQ(place->getX(), 12);
    EXPECT_EQ(place->getY(), 7);
}

// An actor whose VIP state holds the level `vip` and the used counts `counts`, and
// whose rank is `rank` (object texts; none leaves the part out).
LeadingActorVO* actorWith(const char* vip, const char* rank, const char* counts) {
    Json::Value actor(Json::objectValue);
    // The VIP state is created when either text is given, so used counts can exist without a
    // level. With both texts null the member is left out entirely, which is the "no VIP state"
    // case of the rules below.
    if (vip || counts) {
        Json::Value record = counts ? parse(counts) : Json::Value(Json::objectValue);
        // The level is added to the object that already holds the counts, because both are members
        // of the same VIP state.
        if (vip) record["vip"] = parse(vip);
        actor["vipRecord"] = record;
    }
    if (rank) actor["rank"] = parse(rank);
    return LeadingActorVO::createWithJsonValue(actor);
}

// An allowance is the VIP level's number plus the rank's number minus the used count, with 0 as
// the floor. For skipped playbacks that is 3 + 1 - 5 = -1, reported as 0, and 3 + 1 - 1 = 3 in the
// second case.
TEST(AllowanceRules, VipPlusRankMinusUsedNeverBelowZero) {
    engine::PoolScope pool;
    const char* vip = R"({"skipFightPlaybackTimes": 3, "mercenaryRefreshTimes": 5, "offlineGroupRefreshTimes": 2,
        "fitnessPurchaseTimes": 4, "fbzbyPurchaseTimes": 6, "buddyLimit": 20})";
    // The rank names only some of the allowances, and an absent one adds 0: mercenary refreshes
    // come to 5 + 0 - 2 = 3.
    const char* rank = R"({"skipFightPlaybackTimes": 1, "fitnessPurchaseTimes": 2, "followLimit": 6})";
    const struct {
        Allowance allowance;
        const char* counts;
        int left;
    } cases[] = {
        {Allowance::SkipFightPlayback, R"({"skipFightPlaybackCount": {"count": 5}})", 0},
        {Allowance::SkipFightPlayback, R"({"skipFightPlaybackCount": {"count": 1}})", 3},
        {Allowance::SkipFightPlayback, nullptr, 4},
        {Allowance::MercenaryRefresh, R"({"mercenaryRefreshCount": {"count": 2}})", 3},
        {Allowance::OfflineGroupRefresh, R"({"offlineGroupRefreshCount": {"count": 0}})", 2},
        {Allowance::FitnessPurchase, R"({"fitnessPurchaseCount": {"count": 1}})", 5},
        {Allowance::FbzbyPurchase, R"({"fbzbyPurchaseCount": {"count": 6}})", 0},
        {Allowance::FbzbyPurchase, R"({"admireCount": {"count": 6}})", 6},  // another allowance's count
    };
    // A new actor is built for each case, so no used count carries over to the next one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counts ? c.counts : "nothing used");
        EXPECT_EQ(actorWith(vip, rank, c.counts)->remainingAllowance(c.allowance), c.left);
    }
    EXPECT_EQ(actorWith(nullptr, rank, nullptr)->remainingAllowance(Allowance::FitnessPurchase), 2) << "no VIP state";
    EXPECT_EQ(actorWith(vip, nullptr, nullptr)->remainingAllowance(Allowance::FitnessPurchase), 4) << "no rank";
    // With neither source present the result is 0, so callers need not check for the VIP state or
    // the rank first.
    EXPECT_EQ(actorWith(nullptr, nullptr, nullptr)->remainingAllowance(Allowance::MercenaryRefresh), 0);
    // The two numbers add up to 4294967294, which does not fit in an int. The sum has to be formed
    // in a wider type and then cut to INT_MAX; a plain int addition would overflow.
    EXPECT_EQ(actorWith(R"({"fitnessPurchaseTimes": 2147483647})", R"({"fitnessPurchaseTimes": 2147483647})", nullptr)
                  ->remainingAllowance(Allowance::FitnessPurchase),
              INT_MAX)
        << "server numbers are added without overflow";

    // The limit adds two members with different names, the VIP level's buddyLimit of 20 and the
    // rank's followLimit of 6. It also works with one of them or with none, as the next two lines
    // show.
    EXPECT_EQ(actorWith(vip, rank, nullptr)->followLimit(), 26);
    EXPECT_EQ(actorWith(vip, nullptr, nullptr)->followLimit(), 20);
    EXPECT_EQ(actorWith(nullptr, nullptr, nullptr)->followLimit(), 0);
}

// Sends one large amount through every reader listed and expects it back unchanged. An int
// anywhere on the way would alter it, and so would a float, which cannot keep the final 123.
TEST(Amounts, StayIn64BitsFromReplyToRecord) {
    engine::PoolScope pool;
    const long long big = 9000000000123LL;
    const std::string amount = std::to_string(big);
    const struct {
        const char* name;
        std::string body;
        // The common signature lets getters of different record types share one table. Its long
        // long result matters, since a narrower one would cut the amount inside the test itself.
        std::function<long long(const Json::Value&)> read;
    } cases[] = {
        {"money", "{\"money\": " + amount + "}",
         [](const Json::Value& v) { return LeadingActorVO::createWithJsonValue(v)->getMoney(); }},
        {"gold", "{\"gold\": " + amount + "}",
         [](const Json::Value& v) { return LeadingActorVO::createWithJsonValue(v)->getGold(); }},
        {"token", "{\"token\": " + amount + "}",
         [](const Json::Value& v) { return LeadingActorVO::createWithJsonValue(v)->getToken(); }},
        {"brew", "{\"brew\": " + amount + "}",
         [](const Json::Value& v) { return LeadingActorVO::createWithJsonValue(v)->getBrew(); }},
        {"nectar", "{\"nectar\": " + amount + "}",
         [](const Json::Value& v) { return LeadingActorVO::createWithJsonValue(v)->getNectar(); }},
        {"notice money", "{\"actorMoney\": " + amount + "}",
         [](const Json::Value& v) { return NoticeVO::createWithJsonValue(v)->getActorMoney(); }},
        {"enchant gold", "{\"gold\": " + amount + "}",
         [](const Json::Value& v) { return EquipmentEnchantResultVO::createWithJsonValue(v)->getGold(); }},
        {"enchant token", "{\"token\": " + amount + "}",
         [](const Json::Value& v) { return EquipmentEnchantResultVO::createWithJsonValue(v)->getToken(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.read(parse(c.body)), big);
    }
    // Honour takes the same input but stops at INT_MAX instead of wrapping round to some unrelated
    // number.
    EXPECT_EQ(LeadingActorVO::createWithJsonValue(parse("{\"honor\": " + amount + "}"))->getHonor(), INT_MAX)
        << "honour is the one 32-bit currency";
}

}  // namespace
