// The initial bean: session, constants, configuration lists and the rules that
// read them; the configuration records; the country written for sending; and a
// whole "initialCall" reply of realistic size read end to end.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "InitialCallReply.h"
#include "Models/JsonObject.h"
#include "Models/model/ActivityRecordCount.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorLevel.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/ActorSkill.h"
#include "Models/model/ActorTaskVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/ChestOpenCost.h"
#include "Models/model/Country.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/FiveElementsMatrix.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/InvitationMessage.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MSPlayerVO.h"
#include "Models/model/MSServerVO.h"
#include "Models/model/MeditationPlace.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/NPCTaskVO.h"
#include "Models/model/Profession.h"
#include "Models/model/Rank.h"
#include "Models/model/Realm.h"
#include "Models/model/Skill.h"
#include "Models/model/SkillCategory.h"
#include "Models/model/SoulBeadConfig.h"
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
using records_test::fixtureText;
using records_test::joined;
using records_test::keys;
using records_test::parse;

namespace {

// Reads the fixture anew on each call, so a test that changes its bean, as the countdown test
// does, cannot affect another. Call it with a PoolScope already open.
InitialBean* fixtureBean() { return InitialBean::createWithJsonValue(fixtureResult("initial_bean.json")); }

// Keeps the order of the vector and does not sort, so the text shows the order vipLevels() gave.
// An empty vector gives "".
std::string levelsOf(const std::vector<VIP*>& vips) {
    std::string all;
    for (const VIP* vip : vips) all += (all.empty() ? "" : ",") + std::to_string(vip->getLevel());
    return all;
}

TEST(InitialBeanRecords, SessionConstantsAndLists) {
    engine::PoolScope pool;
    InitialBean* bean = fixtureBean();
    ASSERT_NE(bean, nullptr);
    EXPECT_TRUE(bean->getClanChallengeCupActived());
    EXPECT_EQ(bean->getSourceToken(), "store-token");
    EXPECT_EQ(bean->getSessionId(), "c2Vzc2lvbg");
    EXPECT_EQ(bean->getGameId(), 7);
    EXPECT_EQ(bean->getSourceId(), 2);
    EXPECT_EQ(bean->getServerId(), 12);
    EXPECT_EQ(bean->getSourceType(), 1);
    EXPECT_EQ(bean->getUserId(), 100);
    EXPECT_EQ(bean->getFbzbyPurchaseCost(), 20);
    EXPECT_EQ(bean->getWaitting(), 3);
    // This value is above the 32-bit range, so it also checks that the cooldown time is kept in 64
    // bits.
    EXPECT_EQ(bean->getCultivationCooldownTime(), 7200000000LL);
    EXPECT_EQ(bean->getCultivationCooldownCost(), 10);
    EXPECT_EQ(bean->getJoukLimit(), 60);
    EXPECT_EQ(bean->getDefenseDamageReduceLimit(), 75);
    EXPECT_EQ(bean->getDynamicConfig(), "{\"x\":1}");
    EXPECT_EQ(bean->getActor(), nullptr) << "no leading actor without \"actor\"";
    EXPECT_EQ(bean->getFightGroup()->getId(), 55);
    EXPECT_EQ(at<Profession>(bean->getProfessions(), 1)->getName(), "Warrior");
    EXPECT_EQ(at<FiveElementsMatrix>(bean->getFeMatrix(), 0)->getDefencePlus(), 3);
    EXPECT_EQ(joined(bean->getCompletedTaskIds()), "1024,1025");
    // The bean holds the categories as a flat list; the tree is a separate helper built over that
    // list, and it finds a category by its code.
    SkillCategoryTree tree(bean->getSkillCategories());
    ASSERT_NE(tree.categoryByCode("MEL"), nullptr);
    EXPECT_EQ(tree.categoryByCode("MEL")->getBelongTo(), 1);
    ASSERT_EQ(bean->getActorList()->count(), 2u);
    EXPECT_EQ(at<MSPlayerVO>(bean->getActorList(), 0)->getServer()->getName(), "Kunlun");
    // An entry that is no player stays in the list as a CENull, which is why the count above is 2.
    // Code that walks the list must check the type of each entry before using it as a player.
    EXPECT_NE(dynamic_cast<CENull*>(bean->getActorList()->objectAtIndex(1)), nullptr);
    EXPECT_EQ(at<Rank>(bean->getRanks(), 0)->getName(), "Private");
    EXPECT_EQ(at<Realm>(bean->getRealms(), 0)->getName(), "Qi");
    EXPECT_EQ(at<InvitationMessage>(bean->getInvitationMessages(), 0)->getInviterName(), "Nezha");
    EXPECT_EQ(joined(bean->getTreasureLotteryCost()), "5,10");
    EXPECT_EQ(joined(bean->getFitnessPrices()), "10,20,50");
    // Prices are kept as texts whose form follows the number: a fraction gets six decimals, while
    // the whole number on the next line has none.
    EXPECT_EQ(joined(bean->getBrewPrice()), "1.500000");
    EXPECT_EQ(joined(bean->getNectarPrice()), "9000000000");
    EXPECT_EQ(entry<SoulBeadConfig>(bean->getSoulBeadConfig(), "1")->getUsingCost(), 5);
    EXPECT_EQ(entry<MeditationPlace>(bean->getMeditationPlaces(), "1")->getAmount(), 3);
    EXPECT_EQ(bean->getMyTask()->getId(), 601);
    EXPECT_EQ(bean->getTask()->getNpcId(), 5);
    EXPECT_EQ(joined(bean->getSuggestions()), "12,-12,7,-7") << "numbers become decimal texts, texts stay";
    EXPECT_TRUE(bean->getFirstTopup());
    EXPECT_EQ(bean->getUnreadEmails(), 4);
    EXPECT_TRUE(bean->getSigninReward());
    EXPECT_EQ(bean->getAperiodicityEvent(), 2);
    EXPECT_EQ(bean->getCreditEventRemainTime(), 1500);
    // A remaining time below zero is kept as it was read and is not raised to 0.
    EXPECT_EQ(bean->getOnlineRewardRemainTime(), -20);
    EXPECT_EQ(bean->getSpecialMallItemCount(), 6);

    ChestOpenCost* chest = bean->chestOpenCostOf(2001);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->getAmount(), 50);
    // An article without an opening cost gives null and not a record with amount 0, so callers
    // must check before reading the amount.
    EXPECT_EQ(bean->chestOpenCostOf(501), nullptr);
}

TEST(InitialBeanRecords, FitnessPriceByPurchasesMade) {
    engine::PoolScope pool;
    // The purchases already made pick the price by position, so 0 gives the first price and 2 the
    // third. A count past the end, or below zero, gives the last price: after 4 purchases with
    // three prices the answer is 50. INT_MAX guards against a position that overflows when
    // something is added to it. A price may also be sent as a text, and a list that is empty, null
    // or not an array costs 0.
    const struct {
        const char* prices;
        int made;
        long long price;
    } cases[] = {
        {"[10, 20, 50]", 0, 10}, {"[10, 20, 50]", 2, 50}, {"[10, 20, 50]", 4, 50},
        {"[10, 20, 50]", -1, 50}, {"[10, 20, 50]", INT_MAX, 50}, {"[\"9000000000\"]", 3, 9000000000LL},
        {"[]", 0, 0}, {"null", 1, 0}, {"{}", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.prices) + " after " + std::to_string(c.made));
        // Puts the case's list into a one-member object, for example {"fitnessPrices": [10, 20,
        // 50]}, so that it is read the same way as a full bean.
        InitialBean* bean = InitialBean::createWithJsonValue(parse(std::string("{\"fitnessPrices\": ") + c.prices + "}"));
        EXPECT_EQ(bean->fitnessPrice(c.made), c.price);
    }
}

TEST(InitialBeanRecords, VipLevelsInLevelOrderWhateverTheMembers) {
    engine::PoolScope pool;
    EXPECT_EQ(levelsOf(fixtureBean()->vipLevels()), "0,1,2");
    // The member names run against the levels: a to d hold 5, 1, 3 and 1. Sorting by level gives
    // b, d, c, a. As b and d are equal, the record named "second" must stay behind b, so the sort
    // has to be stable.
    InitialBean* shuffled = InitialBean::createWithJsonValue(parse(R"({"vips": {"a": {"level": 5}, "b": {"level": 1},
        "c": {"level": 3}, "d": {"level": 1, "name": "second"}}})"));
    const std::vector<VIP*> levels = shuffled->vipLevels();
    EXPECT_EQ(levelsOf(levels), "1,1,3,5");
    EXPECT_EQ(levels[1]->getName(), "second") << "equal levels keep their order";
    // An array where an object is expected gives no levels and no failure.
    EXPECT_TRUE(InitialBean::createWithJsonValue(parse(R"({"vips": []})"))->vipLevels().empty());
}

TEST(InitialBeanRecords, RemainingTimesCountDownToZero) {
    engine::PoolScope pool;
    InitialBean* bean = fixtureBean();
    // Replaces the -20 of the fixture, so the loop below checks that a time already at 0 stays at
    // 0.
    bean->setOnlineRewardRemainTime(0);
    // Each tick takes 1000 off, so the times are in milliseconds. The fixture starts at 1500: the
    // first tick leaves 500, the second would give -500 and stops at 0, and the third changes
    // nothing.
    const long long credit[] = {500, 0, 0};
    for (long long expected : credit) {
        bean->tickSecond();
        EXPECT_EQ(bean->getCreditEventRemainTime(), expected);
        EXPECT_EQ(bean->getOnlineRewardRemainTime(), 0);
    }
    bean->setCreditEventRemainTime(-20);
    bean->setOnlineRewardRemainTime(9000000000LL);
    bean->tickSecond();
    EXPECT_EQ(bean->getCreditEventRemainTime(), -20) << "a time below 0 is left alone";
    EXPECT_EQ(bean->getOnlineRewardRemainTime(), 8999999000LL);
}

TEST(InitialBeanRecords, BuiltWhateverTheStatus) {
    engine::PoolScope pool;
    const Json::Value failed = parse(R"({"name": "initialCall", "status": 3, "resultData": {"gameId": 7}})");
    GameServiceVO* envelope = GameServiceVO::createWithJsonValue(failed);
    EXPECT_EQ(envelope->getStatus(), 3);
    // The bean is built from "resultData" alone and the status plays no part in it, so a caller
    // that cares about a failed call has to look at the envelope.
    InitialBean* bean = InitialBean::createWithJsonValue(json::member(failed, "resultData"));
    ASSERT_NE(bean, nullptr);
    EXPECT_EQ(bean->getGameId(), 7);
    EXPECT_EQ(bean->getSessionId(), "");
    EXPECT_EQ(bean->getVIPs()->count(), 0u);
    // Without a "fitnessPrices" member the price is 0, the same as for an empty list.
    EXPECT_EQ(bean->fitnessPrice(0), 0);
    // With no "resultData" there is no bean at all, in contrast to the nearly empty bean above.
    // The parsed reply is a temporary, but it lives until the end of this full expression, so the
    // member taken from it can be read here.
    EXPECT_EQ(InitialBean::createWithJsonValue(json::member(parse(R"({"status": 3})"), "resultData")), nullptr);
}

TEST(ConfigurationRecords, WideValuesAndMissingRecords) {
    engine::PoolScope pool;
    VIP* vip = VIP::createWithJsonValue(parse(R"({"level": 3, "name": "VIP 3", "minTopupGold": 500,
        "skipFightPlaybackTimes": 3, "autoSkipFightPlayback": true, "mercenaryRefreshTimes": 4,
        "offlineGroupRefreshTimes": 2, "fitnessPurchaseTimes": 5, "fbzbyPurchaseTimes": 6, "buddyLimit": 20,
        "admireTimes": 7, "masterLimit": 1, "apprenticeLimit": 3, "meditationTime": 9000000000,
        "mercenaryDepotSize": 30})"));
    EXPECT_EQ(vip->getMinTopupGold(), 500);
    EXPECT_TRUE(vip->getAutoSkipFightPlayback());
    EXPECT_EQ(vip->getAdmireTimes(), 7);
    EXPECT_EQ(vip->getMasterLimit(), 1);
    EXPECT_EQ(vip->getApprenticeLimit(), 3);
    EXPECT_EQ(vip->getMeditationTime(), 9000000000LL);
    EXPECT_EQ(vip->getMercenaryDepotSize(), 30);
    // An absent number reads as 0, so a level sent without the member cannot be told from one sent
    // with 0.
    EXPECT_EQ(VIP::createWithJsonValue(parse("{}"))->getMeditationTime(), 0);

    // Covers the three states of a nested record: "vip" is sent as null, "fitnessPurchaseCount" is
    // absent, and "admireCount" is present. The first two both give a null pointer, and the plain
    // fields beside them are still read.
    ActorVIPRecordVO* record = ActorVIPRecordVO::createWithJsonValue(parse(R"({"actorId": 3, "vip": null,
        "admireCount": {"time": 1700000000000, "count": 2}, "autoSkipFightPlaybackSetup": true,
        "totalTopup": 500, "upgradeTopup": 1000})"));
    EXPECT_EQ(record->getVip(), nullptr);
    EXPECT_EQ(record->getFitnessPurchaseCount(), nullptr) << "no used-count record without its key";
    EXPECT_EQ(record->getAdmireCount()->getTime(), 1700000000000LL);
    EXPECT_TRUE(record->getAutoSkipFightPlaybackSetup());
    EXPECT_EQ(record->getTotalTopup(), 500);
    EXPECT_EQ(record->getUpgradeTopup(), 1000);

    ActorLevel* level = ActorLevel::createWithJsonValue(parse(R"({"level": 40, "professionId": 2, "hp": 800,
        "minMelee": 10, "maxMelee": 20, "magicJouk": 7, "fitnessRecoveryRate": 3, "exp": 6000000000})"));
    EXPECT_EQ(level->getProfessionId(), 2);
    EXPECT_EQ(level->getMaxMelee(), 20);
    EXPECT_EQ(level->getMagicJouk(), 7);
    EXPECT_EQ(level->getFitnessRecoveryRate(), 3);
    EXPECT_EQ(level->getExp(), 6000000000LL);
    // ActorLevel and ActorLevelVO are separate records that both have an "exp", so each is checked
    // for keeping more than 32 bits.
    EXPECT_EQ(ActorLevelVO::createWithJsonValue(parse(R"({"level": 2, "exp": 6000000000})"))->getExp(), 6000000000LL);

    ActorTitle* held = ActorTitle::createWithJsonValue(parse(R"({"id": 7, "grantTime": 1699000000000})"));
    // The title definition is missing from the JSON, so it is null, yet the grant time that
    // belongs to the holding itself is kept.
    EXPECT_EQ(held->getTitle(), nullptr);
    EXPECT_EQ(held->getGrantTime(), 1699000000000LL);
}

TEST(CountryRecords, WrittenForSendingByteForByte) {
    engine::PoolScope pool;
    Country* country = Country::createWithJsonValue(parse(R"({"id": 3, "name": "Zhou",
        "description": "The western land.", "capital": "Xiqi"})"));
    // Compares the whole text, so a change in member order, spacing or escaping fails here even
    // when the JSON would mean the same.
    EXPECT_EQ(country->toJsonString(), fixtureText("country_sent.txt"));
    const Json::Value sent = country->proxyForJson();
    // Four members are read but three are sent: "capital" is not written. Reading the result back
    // below confirms that id, name and description are the ones that are.
    EXPECT_EQ(json::size(sent), 3u) << "exactly the three members";
    Country* back = Country::createWithJsonValue(sent);
    EXPECT_EQ(back->getId(), 3);
    EXPECT_EQ(back->getName(), "Zhou");
    EXPECT_EQ(back->getDescription(), "The western land.");
    // A country that was never filled can be written too, and its text is fixed just as exactly.
    EXPECT_EQ(JsonObject::createEmpty<Country>()->toJsonString(), fixtureText("country_empty_sent.txt"));
}

// Counts the articles of one kind over all of the actor's packs; the member pointer picks which
// dictionary of a pack is walked. An article counts only when its definition was found, so a total
// equal to the number sent proves that not one of them lacks its definition.
unsigned ownedArticles(LeadingActorVO* actor, engine::Dictionary* (ActorPackVO::*bag)() const) {
    unsigned count = 0;
    for (const auto& item : *actor->getPacks()) {
        engine::Dictionary* articles = (static_cast<ActorPackVO*>(item.object)->*bag)();
        for (const auto& owned : *articles) {
            auto* article = dynamic_cast<ActorArticleVO*>(owned.object);
            if (article && article->getArticle()) ++count;
        }
    }
    return count;
}

TEST(WholeTree, InitialCallReadEndToEnd) {
    engine::PoolScope pool;
    // The reply names owned articles by "articleId" alone, so this database must hold the ids
    // listed in fixtureShape(). Without them the article counts and the sword's name below could
    // not match.
    TestGameDatabase db;
    const initial_call::Shape shape = initial_call::fixtureShape();
    const std::string text = initial_call::replyText(shape);
    // Keeps the test meaningful: if the shape shrank a lot, the counts below would still agree
    // with it, but the reply would no longer be large.
    EXPECT_GT(text.size(), 100000u) << "a reply of realistic size";

    Json::Value value;
    ASSERT_TRUE(JsonObject::JsonToValue(text.c_str(), value));
    GameServiceVO* envelope = GameServiceVO::createWithJsonValue(value);
    ASSERT_NE(envelope, nullptr);
    EXPECT_EQ(envelope->getName(), "initialCall");
    EXPECT_EQ(envelope->getStatus(), 0);
    // The bean is built separately and then handed to the envelope. The getter gives it back as a
    // general object, hence the dynamic_cast on the next line.
    envelope->setResultData(InitialBean::createWithJsonValue(json::member(value, "resultData")));
    auto* bean = dynamic_cast<InitialBean*>(envelope->getResultData());
    ASSERT_NE(bean, nullptr);
    EXPECT_EQ(bean->getSessionId(), "c2Vzc2lvbi1vZi15YW5namlhbg");

    // The leading actor, its bags and everything it carries.
    LeadingActorVO* actor = bean->getActor();
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->getMoney(), 9000000001LL);
    ASSERT_EQ(actor->getPacks()->count(), 5u);
    // The keys are texts, so adding them joins them: bags 40 to 44 in order give "4041424344". A
    // missing or swapped key changes the text.
    EXPECT_EQ(actor->packKey1 + actor->packKey2 + actor->packKey3 + actor->packKey4 + actor->packKey5, "4041424344");
    EXPECT_EQ(ownedArticles(actor, &ActorPackVO::getEquipments), static_cast<unsigned>(shape.bagEquipments));
    EXPECT_EQ(ownedArticles(actor, &ActorPackVO::getProperties), static_cast<unsigned>(shape.bagProperties));
    ActorPackVO* bag = actor->getPackOfType(1);
    ASSERT_NE(bag, nullptr);
    // Articles are dealt to the bags in turn, so each bag holds a fifth: 240 / 5 = 48 pieces of
    // equipment and 160 / 5 = 32 properties, 80 in all.
    EXPECT_EQ(bag->getEquipments()->count() + bag->getProperties()->count(),
              static_cast<unsigned>(shape.bagArticles() / 5));
    // The first owned article has index 0, so it lies in bag 40 of type 1 and has the first
    // equipment id, 1001. Its energy is 5000000000 + 100000 = 5000100000.
    auto* sword = entry<ActorEquipmentVO>(bag->getEquipments(), std::to_string(initial_call::kFirstOwnedId));
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->getArticle()->getName(), "Iron Sword");
    EXPECT_EQ(sword->getEnergy(), 5000000000LL + initial_call::kFirstOwnedId);
    EXPECT_EQ(sword->getEnchantAttributes()->count(), 2u);

    // Starts with the two pieces the actor wears, and the loop adds two for each of the 12
    // mercenaries, so the total compared below is 26.
    unsigned mounted = actor->getMountedEquipments()->count();
    ASSERT_EQ(actor->getMercenaries()->count(), static_cast<unsigned>(shape.mercenaries));
    for (ActorMercenaryVO* mercenary : engine::each<ActorMercenaryVO>(actor->getMercenaries())) {
        mounted += mercenary->getMountedEquipments()->count();
        EXPECT_EQ(mercenary->getStates()->count(), 2u);
        ASSERT_NE(mercenary->getMercenary(), nullptr);
        EXPECT_EQ(mercenary->getMercenary()->getMonster()->getSkills()->count(), 3u);
    }
    EXPECT_EQ(mounted, static_cast<unsigned>(shape.mountedPieces()));
    EXPECT_EQ(actor->getSkills()->count(), static_cast<unsigned>(shape.skills));
    EXPECT_EQ(actor->getLearningSkills()->count(), static_cast<unsigned>(shape.learningSkills));
    // "700" is the id of the learned record, and 1000 is the id of the skill definition inside it.
    // They are numbered apart so that a mix-up shows.
    EXPECT_EQ(entry<ActorSkill>(actor->getSkills(), "700")->getSkill()->getId(), 1000);
    ASSERT_EQ(actor->getTasks()->count(), static_cast<unsigned>(shape.tasks));
    for (ActorTaskVO* task : engine::each<ActorTaskVO>(actor->getTasks())) {
        EXPECT_EQ(task->getMonsters()->count(), 2u);
        EXPECT_EQ(task->getArticles()->count(), 1u);
    }
    EXPECT_EQ(actor->getAttributes()->count(), 4u);
    EXPECT_EQ(actor->getStates()->count(), 2u);
    // The reply gives the VIP record a level but no number of fitness purchases, and says that 2
    // were used. The allowance left is then 0 and not -2.
    EXPECT_EQ(actor->remainingAllowance(ActorVIPRecordVO::Allowance::FitnessPurchase), 0);

    // The configuration lists.
    ASSERT_EQ(bean->getSkillCategories()->count(), static_cast<unsigned>(shape.categories()));
    SkillCategoryTree tree(bean->getSkillCategories());
    unsigned depth = 0;
    // The lambda uses the comma operator to count the category and then return true, which asks
    // the walk to go on. It visits "B7C7", then its branch "B7", then "ALL", where it ends because
    // no category has the parent id 0.
    tree.walkUp(tree.categoryByCode("B7C7"), [&depth](SkillCategory*) { return ++depth, true; });
    EXPECT_EQ(depth, 3u) << "a leaf, its branch and the root";
    const std::vector<VIP*> vips = bean->vipLevels();
    ASSERT_EQ(vips.size(), static_cast<size_t>(shape.vipLevels));
    EXPECT_EQ(vips.front()->getLevel(), 0);
    // With 11 levels the last one must be 10. The member names sort as text, which puts "10"
    // before "2", so this fails if the levels are taken in member order.
    EXPECT_EQ(vips.back()->getLevel(), shape.vipLevels - 1);
    EXPECT_EQ(vips.back()->getMeditationTime(), 3600000LL * (shape.vipLevels - 1));
    for (engine::Array* list : {bean->getFitnessPrices(), bean->getBrewPrice(), bean->getNectarPrice(),
                                bean->getTreasureLotteryCost()}) {
        EXPECT_EQ(list->count(), static_cast<unsigned>(shape.priceEntries));
    }
    // The price lists rise in steps of 10, so the last of 50 prices is 500. Asking after 60
    // purchases goes past the end and must give that last price.
    EXPECT_EQ(bean->fitnessPrice(shape.priceEntries + 10), 10LL * shape.priceEntries);
    EXPECT_EQ(bean->getProfessions()->count(), static_cast<unsigned>(shape.professions));
    EXPECT_EQ(bean->getRanks()->count(), static_cast<unsigned>(shape.ranks));
    EXPECT_EQ(bean->getRealms()->count(), static_cast<unsigned>(shape.realms));
    EXPECT_EQ(bean->getActorList()->count(), static_cast<unsigned>(shape.roles));
    EXPECT_EQ(bean->getCompletedTaskIds()->count(), static_cast<unsigned>(shape.completedTasks));
    EXPECT_EQ(bean->getFeMatrix()->count(), 5u);
    EXPECT_EQ(bean->getSoulBeadConfig()->count(), 4u);
    EXPECT_EQ(bean->getMeditationPlaces()->count(), 6u);
    // The order is that of texts, not numbers: "2001" comes before "501" because '2' sorts before
    // '5'.
    EXPECT_EQ(keys(bean->getChestOpenCost()), "2001,501");
    EXPECT_EQ(bean->getMyTask()->getMonsters()->count(), 2u);
    EXPECT_EQ(bean->getTask()->getNpcId(), 5);
    EXPECT_TRUE(bean->getFightGroup()->keepsActor(initial_call::kActorId));
}

}  // namespace
