/*
 * Checks GameDB, which turns rows of an SQLite game database into article, equipment, recipe and
 * enhancement objects. Most tests build a TestGameDatabase, optionally altered by extra SQL, and
 * compare what its reader() returns with known rows such as 1001 (a sword), 2001 (a potion) and
 * 501 (an ore). The query and prepare counters show what came from the cache, while captured
 * standard output and LogSink show how failures are reported. LogSink is shared by the whole
 * process, so a test that counts its lines clears it first. A PoolScope opened before the look-ups
 * bounds how long their results live without an owner.
 */
#include <gtest/gtest.h>

#include <pthread.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <typeinfo>

#include "Models/model/AcquisitionVO.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/EquipmentEnhancementVO.h"
#include "Models/model/EquipmentUpgradeVO.h"
#include "TestGameDatabase.h"
#include "database/DBCache.h"
#include "database/GameDB.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "engine/platform/Files.h"
#include "engine/scheduler/Scheduler.h"

using database_test::TestGameDatabase;

namespace {

std::string textAt(engine::Array* texts, unsigned index) {
    auto* text = texts ? dynamic_cast<engine::String*>(texts->objectAtIndex(index)) : nullptr;
    return text ? text->str() : "<none>";
}

// Null covers several cases: no upgrade, no list, a count other than one, or an entry of another
// type. A non-null result therefore proves that there is exactly one material. A test that must
// tell an empty list from a missing recipe looks at getMaterials() itself.
AcquisitionVO* onlyMaterial(EquipmentUpgradeVO* upgrade) {
    if (!upgrade || !upgrade->getMaterials() || upgrade->getMaterials()->count() != 1) return nullptr;
    return dynamic_cast<AcquisitionVO*>(upgrade->getMaterials()->objectAtIndex(0));
}

// Moves the shared scheduler on by a whole sweep interval in one step, so the cache's sweep falls
// due without any waiting.
void sweep() {
    engine::Scheduler::getInstance()->update(DBCache::kSweepInterval);
}

// Runs `work` on a thread of its own with a stack of `bytes`, and waits for it;
// that thread is the GL thread meanwhile.
template <class Work>
void onStackOf(size_t bytes, Work work) {
    // Kept so that the caller's thread can become the GL thread again once the worker has ended.
    const std::thread::id glThread = std::this_thread::get_id();
    // Holds `work` by reference, and the new thread gets a pointer to this local closure. Both
    // stay valid because the function joins the thread before it returns.
    auto onGlThread = [&work] {
        engine::setGlThread(std::this_thread::get_id());
        work();
    };
    // std::thread has no way to choose a stack size, so the thread is made through pthreads.
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, bytes);
    pthread_t thread;
    // A lambda without captures converts to the plain function pointer that pthread_create takes;
    // the closure itself travels through the void* argument.
    auto run = [](void* w) -> void* {
        (*static_cast<decltype(onGlThread)*>(w))();
        return nullptr;
    };
    // A failed ASSERT returns from this helper and not from the calling test, so the caller must
    // still check that `work` has left its result.
    ASSERT_EQ(pthread_create(&thread, &attributes, run, &onGlThread), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    // Comes after the join, since until then the worker has to count as the GL thread.
    engine::setGlThread(glThread);
}

// Equipment pieces first .. last, each upgraded with the next one as its material.
std::string upgradeChainSql(int first, int last) {
    // A subquery that yields the ids: 5000 and 5002 give 5000, 5001, 5002. The `where` tests an id
    // before adding one to it, so `last` is the final row.
    const std::string ids = "(with recursive c(id) as (select " + std::to_string(first) +
                            " union all select id + 1 from c where id < " + std::to_string(last) + ") select id from c)";
    // The fourth value of an article row is its article type, 1 for equipment. All pieces get an
    // upgrade row, but the last gets no material row, and this ends the chain: with 5000 .. 5002,
    // 5000 needs 5001, 5001 needs 5002, and 5002 has a recipe that needs nothing.
    return "insert into sys_article select id, 'Link ' || id, '', 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', '', 0, 0, "
           "'' from " + ids + ";"
           "insert into sys_equipment select id, 1, 1, 0, 0, 0, 1, '', 0, 0 from " + ids + ";"
           "insert into sys_equipment_upgrade select id, id + 1, 10 from " + ids + ";"
           "insert into sys_equipment_upgrade_material select id, id + 1, 1 from " + ids + " where id < " +
           std::to_string(last) + ";";
}

// The equipment pieces that the recipes of `piece` lead through, `piece` first.
int chainLength(EquipmentBasicVO* piece) {
    // Null counts as 0 and a piece without a material as 1, because a piece is counted before its
    // recipe is followed. The loop relies on the chain having an end.
    int length = 0;
    while (piece) {
        ++length;
        // onlyMaterial() accepts a null upgrade, so a missing recipe, an empty one and a material
        // that is not equipment all end the loop in the same way.
        AcquisitionVO* material = onlyMaterial(piece->getUpgrade());
        piece = material ? dynamic_cast<EquipmentBasicVO*>(material->getArticle()) : nullptr;
    }
    return length;
}

// ASSERT guards pointers and counts that later lines depend on; plain columns use EXPECT, so one
// run reports all the wrong ones together.
TEST(GameDBDefinitions, EquipmentRowFillsEveryColumnItReads) {
    engine::PoolScope pool;
    TestGameDatabase db;
    EquipmentVO* sword = db.reader().getEquipmentById(1001);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->getId(), 1001);
    EXPECT_EQ(sword->getName(), "Iron Sword");
    EXPECT_EQ(sword->getDescription(), "A plain blade.");
    EXPECT_EQ(sword->getArticleType(), 1);
    EXPECT_EQ(sword->getPackType(), 1);
    EXPECT_FALSE(sword->getDisposable());
    EXPECT_TRUE(sword->getSellable());
    EXPECT_TRUE(sword->getTradable());
    EXPECT_TRUE(sword->getBankable());
    EXPECT_FALSE(sword->getProducable());
    // Both amounts are too large for a signed 32-bit integer: cut to 32 bits, 5000000000 would
    // read 705032704 and 2500000000 would read -1794967296.
    EXPECT_EQ(sword->getValue(), 5000000000LL) << "values keep 64 bits";
    EXPECT_EQ(sword->getReturnValue(), 2500000000LL);
    EXPECT_EQ(sword->getMinActorLevel(), 10);
    EXPECT_EQ(sword->getSingularity(), 2);
    EXPECT_EQ(sword->getSmallIcon(), "sword_01");
    EXPECT_EQ(sword->getSfx(), "slash");
    EXPECT_EQ(sword->getLocality(), "forge");
    EXPECT_EQ(sword->getGrade(), 2);
    EXPECT_EQ(sword->getLevel(), 10);
    EXPECT_EQ(sword->getMinMagicAttack(), 15);
    EXPECT_EQ(sword->getMaxMagicAttack(), 30);
    EXPECT_EQ(sword->getMagicDefense(), 4);
    EXPECT_EQ(sword->getPosition(), 1);
    EXPECT_EQ(sword->getHP(), 25);
    ASSERT_NE(sword->getProfession(), nullptr);
    ASSERT_EQ(sword->getProfession()->count(), 1u) << "the profession column is one entry, not split";
    EXPECT_EQ(textAt(sword->getProfession(), 0), "1,3");
    // Nothing in the file fills these.
    EXPECT_EQ(sword->getMP(), 0);
    EXPECT_EQ(sword->getPackMax(), 0);
    EXPECT_EQ(sword->getSexRestrict(), 0);
    EXPECT_FALSE(sword->getLockable());
    EXPECT_FALSE(sword->getDroppable());

    EquipmentVO* cap = db.reader().getEquipmentById(1003);
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(cap->getDescription(), "") << "a NULL text reads empty";
    EXPECT_EQ(cap->getSfx(), "");
    EquipmentVO* boots = db.reader().getEquipmentById(1004);
    ASSERT_NE(boots, nullptr);
    // An empty profession still gives a list of one entry, an empty text, and not an empty list.
    ASSERT_EQ(boots->getProfession()->count(), 1u);
    EXPECT_EQ(textAt(boots->getProfession(), 0), "");
}

// Runs the same ids through the general and the typed look-ups. An id whose article is of the
// other type must give null, just like an id that has no row.
TEST(GameDBDefinitions, EachLookupGoesByTheArticleType) {
    engine::PoolScope pool;
    TestGameDatabase db;
    GameDB& reader = db.reader();

    PropertyVO* potion = reader.getPropertyById(2001);
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->getArticleType(), 2);
    EXPECT_EQ(potion->getType(), 1);
    EXPECT_TRUE(potion->getConfirm());
    EXPECT_EQ(potion->getGroupId(), 1);
    EXPECT_EQ(potion->getPriority(), 2);

    struct Case {
        int id;
        const std::type_info* definition;
        const std::type_info* basic;
    };
    // Null types mean that all six look-ups are expected to give null.
    const Case cases[] = {
        {1001, &typeid(EquipmentVO), &typeid(EquipmentBasicVO)},
        {2001, &typeid(PropertyVO), &typeid(PropertyBasicVO)},
        {3001, nullptr, nullptr},  // a plain article has no definition
        {9999, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ArticleVO* definition = reader.getArticleById(c.id);
        ArticleBasicVO* basic = reader.getArticleBasicById(c.id);
        const bool equipment = c.definition == &typeid(EquipmentVO);
        const bool property = c.definition == &typeid(PropertyVO);
        if (c.definition) {
            ASSERT_NE(definition, nullptr);
            // typeid on the object itself compares its exact class, so an object of a base or
            // derived class would fail here, where a dynamic_cast might accept it.
            EXPECT_EQ(typeid(*definition), *c.definition);
            ASSERT_NE(basic, nullptr);
            EXPECT_EQ(typeid(*basic), *c.basic);
            EXPECT_EQ(basic->getId(), c.id);
            EXPECT_EQ(basic->getIcon(), definition->getSmallIcon());
        } else {
            EXPECT_EQ(definition, nullptr);
            EXPECT_EQ(basic, nullptr);
        }
        // By now getArticleById() has cached the definition, so this also checks that a cached
        // article of the wrong type is refused: 1001 must not come back as a property.
        EXPECT_EQ(reader.getEquipmentById(c.id) != nullptr, equipment);
        EXPECT_EQ(reader.getEquipmentBasicById(c.id) != nullptr, equipment);
        EXPECT_EQ(reader.getPropertyById(c.id) != nullptr, property);
        EXPECT_EQ(reader.getPropertyBasicById(c.id) != nullptr, property);
    }
}

// Follows the query counter through the steps: 0 at the start, 3 after the sword, still 3 for
// repeats, 5 after two misses and 6 after the cache is cleared.
TEST(GameDBCache, RepeatedLookupsAreAnsweredWithoutAQuery) {
    engine::PoolScope pool;
    TestGameDatabase db;
    GameDB& reader = db.reader();
    ASSERT_EQ(reader.getQueryCount(), 0u);

    ArticleVO* sword = reader.getArticleById(1001);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(reader.getQueryCount(), 3u) << "the article, its recipe and the recipe's material";
    EXPECT_EQ(reader.getArticleById(1001), sword);
    EXPECT_EQ(reader.getArticleById(501), reader.getArticleById(501)) << "the material was cached on the way";
    // The basic form of an article that is already cached costs no query either.
    EXPECT_NE(reader.getArticleBasicById(1001), nullptr);
    EXPECT_EQ(reader.getQueryCount(), 3u);

    // Ids that give no definition are asked again every time.
    EXPECT_EQ(reader.getArticleById(3001), nullptr);
    EXPECT_EQ(reader.getArticleById(3001), nullptr);
    // Two look-ups of 3001 add two queries, 3 + 2 = 5, since a miss leaves nothing in the cache.
    EXPECT_EQ(reader.getQueryCount(), 5u);

    reader.clearCache();
    EXPECT_EQ(reader.getCache()->getArticles()->count(), 0u);
    EXPECT_NE(reader.getArticleById(2001), nullptr);
    // Clearing the cache does not reset the counter. A property has no recipe to read, so the
    // potion adds a single query: 5 + 1 = 6.
    EXPECT_EQ(reader.getQueryCount(), 6u);
}

TEST(GameDBCache, EachStatementIsPreparedOnceAndReused) {
    engine::PoolScope pool;
    TestGameDatabase db;
    GameDB& reader = db.reader();
    ASSERT_NE(reader.getEquipmentById(1001), nullptr);
    EXPECT_EQ(reader.getPrepareCount(), 3u) << "the article, its recipe, and the article again for the material";

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Without this the second round would be answered from the cache and the statements would
        // not run again. The prepared statements themselves outlive the clearing, as the unchanged
        // count at the end of the round shows.
        reader.clearCache();
        // Each use binds its own parameters: nothing of an earlier use is left over.
        EXPECT_EQ(reader.getArticleById(9999), nullptr);
        // Uses the article statement right after the miss on 9999; if that id were still bound,
        // the potion would not be found.
        ASSERT_NE(reader.getPropertyById(2001), nullptr);
        EXPECT_EQ(reader.getPropertyById(2001)->getName(), "Red Potion");
        EXPECT_EQ(reader.getEquipmentById(1002)->getUpgrade()->getNextEquipmentId(), 1003);
        EXPECT_EQ(reader.getEquipmentUpgradeByEquipmentId(1004), nullptr);
        EXPECT_EQ(reader.getEnhancementByLevel(1)->getMaterial()->getId(), 501);
        EXPECT_EQ(reader.getTrumpNextLevelDescription("trump_fire", 1), "Burns more.");
        EXPECT_EQ(reader.getTrumpNextLevelDescription("moon's", 1), "Glows brighter.");
        // The sword accounts for 3, and the enhancement and talisman look-ups add one each. The
        // sum is 5 after the first round and must still be 5 after the second.
        EXPECT_EQ(reader.getPrepareCount(), 5u) << "and the enhancement and talisman statements";
    }
}

// An inner pool ends before the sweep, so of the two articles read in it, the potion is kept by
// its own retain and the boots by nothing but the cache.
TEST(GameDBCache, TheSweepDropsWhatOnlyTheCacheHolds) {
    engine::PoolScope outer;
    TestGameDatabase db;
    GameDB& reader = db.reader();
    ArticleVO* held = nullptr;
    {
        engine::PoolScope pool;
        held = reader.getArticleById(2001);
        ASSERT_NE(held, nullptr);
        held->retain();
        ASSERT_NE(reader.getArticleById(1004), nullptr);
    }
    // Taken after the first reads, so the later differences count just what the sweep causes.
    const unsigned long before = reader.getQueryCount();
    // Has to run after the inner pool has closed; before that, the pool could still be keeping the
    // boots alive.
    sweep();
    engine::IntDictionary* cached = reader.getCache()->getArticles();
    EXPECT_EQ(cached->count(), 1u);
    EXPECT_EQ(cached->objectForKey(2001), held);
    {
        engine::PoolScope pool;
        EXPECT_EQ(reader.getArticleById(2001), held) << "a held definition stays";
        EXPECT_EQ(reader.getQueryCount(), before);
        EXPECT_NE(reader.getArticleById(1004), nullptr);
        // 1004 has no recipe, yet finding that out takes a query: one for the article and one for
        // the recipe give 2.
        EXPECT_EQ(reader.getQueryCount(), before + 2) << "a dropped one is read again, with its recipe";
    }
    // Balances the retain above, once the last comparison with `held` is done.
    held->release();
}

TEST(GameDBUpgrades, ARecipeCarriesOneMaterialAtMost) {
    engine::PoolScope pool;
    TestGameDatabase db;
    GameDB& reader = db.reader();

    EquipmentUpgradeVO* upgrade = reader.getEquipmentUpgradeByEquipmentId(1001);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->getNextEquipmentId(), 1002);
    EXPECT_EQ(upgrade->getMoneyCost(), 300);
    AcquisitionVO* material = onlyMaterial(upgrade);
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->getTargetType(), 2);
    EXPECT_EQ(material->getTargetId(), 501);
    ASSERT_NE(dynamic_cast<PropertyBasicVO*>(material->getArticle()), nullptr);
    EXPECT_EQ(material->getArticle()->getName(), "Iron Ore");
    ASSERT_NE(material->getAmount(), nullptr);
    EXPECT_EQ(material->getAmount()->getBaseValue(), 4);
    // Null here means that the amount is just its base value.
    EXPECT_EQ(material->getAmount()->getCatValues(), nullptr);

    EXPECT_NE(onlyMaterial(reader.getEquipmentUpgradeByEquipmentId(1002)), nullptr)
        << "three material rows give one material";
    // 1003 has a recipe without materials, which gives an object with an empty list. 1004 has no
    // recipe at all, which gives null.
    EquipmentUpgradeVO* bare = reader.getEquipmentUpgradeByEquipmentId(1003);
    ASSERT_NE(bare, nullptr);
    ASSERT_NE(bare->getMaterials(), nullptr);
    EXPECT_EQ(bare->getMaterials()->count(), 0u);
    EXPECT_EQ(reader.getEquipmentUpgradeByEquipmentId(1004), nullptr);

    // The recipe must also arrive attached to the equipment, with the same next piece as the
    // direct look-up gave.
    EXPECT_EQ(reader.getEquipmentById(1001)->getUpgrade()->getNextEquipmentId(), 1002);
    EXPECT_EQ(reader.getEquipmentById(1004)->getUpgrade(), nullptr);
}

// 1101 needs 1102, and 1102 needs 1101. The walk goes from 1101 to 1102 and stops before entering
// 1101 again, so the inner recipe keeps its next piece but loses its material.
TEST(GameDBUpgrades, RecipesThatNeedEachOtherStop) {
    engine::PoolScope pool;
    engine::LogSink::clear();
    TestGameDatabase db;
    EquipmentVO* sun = db.reader().getEquipmentById(1101);
    ASSERT_NE(sun, nullptr);
    AcquisitionVO* moonMaterial = onlyMaterial(sun->getUpgrade());
    ASSERT_NE(moonMaterial, nullptr);
    EXPECT_EQ(moonMaterial->getTargetId(), 1102);
    auto* moon = dynamic_cast<EquipmentBasicVO*>(moonMaterial->getArticle());
    ASSERT_NE(moon, nullptr);
    ASSERT_NE(moon->getUpgrade(), nullptr);
    EXPECT_EQ(moon->getUpgrade()->getNextEquipmentId(), 1101);
    EXPECT_EQ(moon->getUpgrade()->getMaterials()->count(), 0u) << "the walk stops where it began";
    EXPECT_TRUE(engine::LogSink::contains("article 1101 leads back to itself", "GameDB"));
    // 1102 was cut short as a material of 1101; asked for by itself, it must still be found.
    EXPECT_NE(db.reader().getEquipmentById(1102), nullptr);
}

TEST(GameDBUpgrades, LongChainsOfRecipesStopAtAFixedDepth) {
    engine::PoolScope pool;
    engine::LogSink::clear();
    // The first chain has 3,000 pieces, the second exactly kMaxUpgradeDepth. They do not join: the
    // upgrade row of 7999 names 8000 as its next piece, but 7999 has no material, and it is
    // materials that the walk follows.
    TestGameDatabase db(upgradeChainSql(5000, 7999) + upgradeChainSql(8000, 8000 + GameDB::kMaxUpgradeDepth - 1));
    GameDB& reader = db.reader();
    struct Case {
        int head;
        int length;  // pieces reached through the recipes
        bool warned;
    };
    const Case cases[] = {
        {8000, GameDB::kMaxUpgradeDepth, false},  // as deep as a chain may go: all of it
        {5000, GameDB::kMaxUpgradeDepth, true},   // 3,000 pieces
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        // Cleared for each case, so that the count below belongs to this head alone.
        engine::LogSink::clear();
        const unsigned long queriesBefore = reader.getQueryCount();
        // Written by the worker, which has a stack of 1 MiB, and read here after the join. It
        // stays null if the thread could not start.
        EquipmentVO* head = nullptr;
        // The walk through the recipes must not need a deep stack.
        onStackOf(1 << 20, [&] { head = reader.getEquipmentById(c.head); });
        ASSERT_NE(head, nullptr);
        EquipmentBasicVO* basic = dynamic_cast<EquipmentBasicVO*>(reader.getArticleBasicById(c.head));
        EXPECT_EQ(chainLength(basic), c.length);
        // Bounds the cost by the depth limit, at three queries per piece, so a chain of 3,000 must
        // not cost more than one that just fits.
        EXPECT_LE(reader.getQueryCount() - queriesBefore, 3u * GameDB::kMaxUpgradeDepth);
        // A walk that is cut warns once, not once for each piece above the cut.
        EXPECT_EQ(engine::LogSink::count("upgrade recipes nest deeper than", "GameDB"), c.warned ? 1u : 0u);
    }
    // The piece where the walk stopped is read whole when it is asked for itself.
    const int cut = 5000 + GameDB::kMaxUpgradeDepth;
    // Drops the shortened pieces of the earlier walks, so `cut` is read afresh. That walk covered
    // 5000 up to 5000 + kMaxUpgradeDepth - 1, which makes `cut` the first piece it left out.
    reader.clearCache();
    EquipmentBasicVO* rest = dynamic_cast<EquipmentBasicVO*>(reader.getArticleBasicById(cut));
    // From `cut` to 7999 there are 3,000 - kMaxUpgradeDepth pieces. The expected length therefore
    // holds only while the limit is 1,500 or less.
    EXPECT_EQ(chainLength(rest), GameDB::kMaxUpgradeDepth);
}

TEST(GameDBEnhancements, ALevelCarriesTheNextLevelsValues) {
    engine::PoolScope pool;
    TestGameDatabase db;
    GameDB& reader = db.reader();

    EquipmentEnhancementVO* first = reader.getEnhancementByLevel(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getLevel(), 1);
    EXPECT_EQ(first->getGrade(), 1);
    EXPECT_EQ(first->getStar(), 1);
    EXPECT_EQ(first->getHp(), 10);
    EXPECT_EQ(first->getAttack(), 5);
    EXPECT_EQ(first->getDefence(), 3);
    EXPECT_EQ(first->getMoneyCost(), 100);
    ASSERT_NE(first->getMaterial(), nullptr);
    EXPECT_EQ(first->getMaterial()->getId(), 501);
    EXPECT_EQ(first->getMaterialAmount(), 1);
    EXPECT_EQ(first->getStep(), 10);
    // These are the values of level 2, next to level 1's own 5, 3 and 10.
    EXPECT_EQ(first->getNextAttack(), 9);
    EXPECT_EQ(first->getNextDefence(), 6);
    EXPECT_EQ(first->getNextHp(), 20);

    EquipmentEnhancementVO* second = reader.getEnhancementByLevel(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getMaterial(), nullptr) << "its material id names an equipment, not a property";

    EquipmentEnhancementVO* top = reader.getEnhancementByLevel(3);
    ASSERT_NE(top, nullptr);
    // Level 3 is the last one, as the null for level 4 below confirms. The next values are then 0,
    // and the level itself is still returned.
    EXPECT_EQ(top->getNextAttack(), 0);
    EXPECT_EQ(top->getNextDefence(), 0);
    EXPECT_EQ(top->getNextHp(), 0);
    EXPECT_EQ(reader.getEnhancementByLevel(4), nullptr);
}

TEST(GameDBParameters, TextsAreBoundNeverWrittenIntoTheStatement) {
    engine::PoolScope pool;
    TestGameDatabase db;
    GameDB& reader = db.reader();
    // A failed statement prints to standard output, while the look-up gives an empty text both for
    // a failure and for no match. The captured output is what tells the two apart.
    testing::internal::CaptureStdout();
    struct Case {
        std::string sfx;
        int level;
        const char* description;
    };
    // The key "moon's" exists, so its quote has to reach the comparison unchanged. The other texts
    // with quotes would change the statement if they were pasted into it; as bound values they
    // match no row. INT_MAX has no next int and must simply give an empty text.
    const Case cases[] = {
        {"trump_fire", 1, "Burns more."},
        {"trump_fire", 2, ""},
        {"moon's", 1, "Glows brighter."},
        {"x' or '1'='1", 1, ""},
        {"trump_fire' --", 1, ""},
        {"'); drop table sys_article; --", 1, ""},
        {"trump_fire", INT_MAX, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sfx);
        EXPECT_EQ(reader.getTrumpNextLevelDescription(c.sfx, c.level), c.description);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "no statement failed";
    EXPECT_NE(reader.getArticleById(1001), nullptr) << "the tables are all still there";
}

TEST(GameDBFailures, AMissingOrDamagedFileGivesNothingAndOneLogLine) {
    // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/zelk-gamedb-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    const std::string damaged = folder + "/damaged.db";
    {
        // The enclosing block closes the stream, so the bytes are on file before a reader opens
        // it.
        std::ofstream out(damaged, std::ios::binary);
        out << "this is not a database file, only some bytes that fill the header and more of it";
    }
    for (const std::string& path : {folder + "/missing.db", damaged}) {
        SCOPED_TRACE(path);
        engine::PoolScope pool;
        engine::LogSink::clear();
        // Starts before the reader is built, so that output from its constructor is caught too.
        testing::internal::CaptureStdout();
        GameDB reader(path);
        // SQLite notices bad content when it first reads a file, not when it opens it. For the
        // damaged file, false therefore means that the content has been read by this point.
        EXPECT_FALSE(reader.isOpen());
        EXPECT_EQ(reader.getArticleById(1001), nullptr);
        EXPECT_EQ(reader.getArticleBasicById(2001), nullptr);
        EXPECT_EQ(reader.getEquipmentUpgradeByEquipmentId(1001), nullptr);
        EXPECT_EQ(reader.getEnhancementByLevel(1), nullptr);
        EXPECT_EQ(reader.getTrumpNextLevelDescription("trump_fire", 1), "");
        EXPECT_EQ(reader.getQueryCount(), 0u);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        // One line stands for the failed opening and the five look-ups together: a reader that is
        // not open stays silent. ASSERT is used because the next lines index the first entry.
        ASSERT_EQ(engine::LogSink::lines().size(), 1u);
        EXPECT_EQ(engine::LogSink::lines()[0].level, engine::kLogError);
        // Searching backwards from position 0 can match only at the start, so this is a test for a
        // prefix.
        EXPECT_EQ(engine::LogSink::lines()[0].text.rfind("[init]SQLite exception:", 0), 0u)
            << engine::LogSink::lines()[0].text;
    }
    std::error_code ignored;
    // The overload with an error code does not throw, so a failed clean-up cannot fail the test.
    std::filesystem::remove_all(folder, ignored);
}

TEST(GameDBFailures, AFailingStatementIsReportedAndTheRestGoesOn) {
    engine::PoolScope pool;
    {
        TestGameDatabase db("drop table sys_equipment_upgrade;");
        testing::internal::CaptureStdout();
        EquipmentVO* sword = db.reader().getEquipmentById(1001);
        // Ends the capture before the first ASSERT; an early return from there would leave
        // standard output redirected for later tests.
        const std::string out = testing::internal::GetCapturedStdout();
        ASSERT_NE(sword, nullptr) << "a failing recipe leaves the piece without one";
        EXPECT_EQ(sword->getUpgrade(), nullptr);
        EXPECT_EQ(out, "SQLite exception: no such table: sys_equipment_upgrade\n");
    }
    {
        TestGameDatabase db("drop table sys_property;");
        testing::internal::CaptureStdout();
        // The sword is no property, but the article statement names sys_property as well, so it
        // cannot be prepared and the whole look-up gives null. In the block above just the recipe
        // was lost.
        EXPECT_EQ(db.reader().getArticleById(1001), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "[getArticleById]SQLite exception: no such table: sys_property\n");
    }
}

TEST(GameDBFailures, AHostileSchemaGivesNothingAndTheReaderGoesOn) {
    // The columns of sys_article from a view whose recursion never ends (and whose
    // ids never match, so that no row ends the step).
    const char* endlessView =
        "drop table sys_article; create view sys_article as with recursive r(n) as (select 1 union all "
        "select n + 1 from r) select -n as id, '' as name, '' as description, 1 as article_type, 1, 0, 0, 0, 0, 0, "
        "0, 0, 0, 0, 0, '', '' as sfx, 0, 0, '' from r;";
    // An untrusted schema may not call functions that are not harmless.
    const char* unsafeView =
        "alter table sys_article rename to plain_article; create view sys_article as select id, "
        "json(name) as name, description, article_type, pack_type, disposable, sellable, tradable, bankable, "
        "producable, value, return_value, min_actor_level, min_actor_realm, singularity, small_icon, sfx, target, "
        "using_occasion, locality from plain_article;";
    struct Case {
        const char* damage;
        const char* output;  // on standard output
        const char* logged;  // in the log
    };
    // The two failures are reported in different places: the look-up that was stopped goes to the
    // log and prints nothing, while the refused function is printed and leaves the log empty.
    const Case cases[] = {
        {endlessView, "", "[getArticleById]SQLite exception: interrupted (look-up stopped after"},
        {unsafeView, "[getArticleById]SQLite exception: unsafe use of json()\n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        engine::PoolScope pool;
        TestGameDatabase db(c.damage);
        // Cleared after the database is built, so lines from the set-up do not count.
        engine::LogSink::clear();
        testing::internal::CaptureStdout();
        EXPECT_EQ(db.reader().getArticleById(1001), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.output);
        EXPECT_EQ(engine::LogSink::lines().size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_TRUE(engine::LogSink::contains(c.logged, "GameDB"));
        }
        // The recipe of 1003 has no material, so it needs nothing from the damaged sys_article. It
        // shows that the connection still answers after an interrupted or refused statement.
        EquipmentUpgradeVO* bare = db.reader().getEquipmentUpgradeByEquipmentId(1003);
        ASSERT_NE(bare, nullptr) << "the reader goes on";
        EXPECT_EQ(bare->getNextEquipmentId(), 1004);
    }
}

TEST(GameDBFile, TheSharedReaderOpensGameDbInTheDownloadFolder) {
    // Files is shared by the process, so this path stays set for tests that run later. The
    // expected result is this folder, with its closing slash, followed by "vadazu/game.db".
    engine::Files::getInstance()->setWritablePath("/tmp/zelk-writable/");
    EXPECT_EQ(GameDB::databasePath(), "/tmp/zelk-writable/vadazu/game.db");
}

}  // namespace
