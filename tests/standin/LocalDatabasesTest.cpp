// The local databases the build writes into the game package, read as the client
// reads them: every article, skill, item look and fighter model of the world is
// found, with the values of the world's data files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Models/model/AcquisitionVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/EquipmentEnhancementVO.h"
#include "Models/model/EquipmentUpgradeVO.h"
#include "database/BDEquipment.h"
#include "database/BDRoleAction.h"
#include "database/BDSfx.h"
#include "database/BDSkill.h"
#include "database/BattleDB.h"
#include "database/GameDB.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Values.h"
#include "generator/LocalDatabases.h"
#include "server/World.h"
#include "standin/StandinTesting.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;

namespace {

using standin_testing::BuiltDatabase;

// Compares two sides: the world's data files, loaded into world, give the expected values, and a
// database built for the test gives the actual ones through the client's own lookups. The records
// the lookups hand out are held by a pool that lives as long as the test.
class LocalDatabasesTest : public testing_support::EngineFixture {
protected:
    // False because the tests here only read databases and touch no scene.
    bool startsScene() const override { return false; }
    void SetUp() override {
        EngineFixture::SetUp();
        // Opened after the base's set-up and closed before its tear-down, so the records are let
        // go while the engine is still up.
        pool_ = std::make_unique<engine::PoolScope>();
    }
    void TearDown() override {
        pool_.reset();
        EngineFixture::TearDown();
    }

    // Holds the records of one test until it ends.
    std::unique_ptr<engine::PoolScope> pool_;
    standin::World world = standin::World::load(STANDIN_WORLD_DIR);
};

TEST_F(LocalDatabasesTest, EveryArticleOfTheWorldIsFoundWithItsValues) {
    // Stays in scope for the whole test, because the lookups below go through
    // GameDB::getInstance() and not through this object.
    BuiltDatabase<GameDB> db("game.db");
    ASSERT_TRUE(db.reader().isOpen());
    const Json::Value& articles = world.gameDb.rows("sys_article");
    // Without a lower bound an empty table would pass, since the loop would check nothing.
    ASSERT_GE(articles.size(), 5u);
    for (const Json::Value& row : articles) {
        const int id = row["id"].asInt();
        // Puts the article's id into the message of a failure below, which would otherwise not
        // tell which row it was.
        SCOPED_TRACE(id);
        ArticleVO* article = GameDB::getInstance()->getArticleById(id);
        ASSERT_NE(article, nullptr);
        EXPECT_EQ(article->getName(), row["name"].asString());
        EXPECT_EQ(article->getDescription(), row["description"].asString());
        EXPECT_EQ(article->getArticleType(), row["article_type"].asInt());
        EXPECT_EQ(article->getValue(), row["value"].asInt64());
        EXPECT_EQ(article->getSmallIcon(), row["small_icon"].asString());
        EXPECT_EQ(article->getUsingOccasion(), row["using_occasion"].asInt());
        // An article is spread over two tables under one id: sys_article has the common values,
        // and sys_equipment or sys_property the rest. The class of the record found decides which
        // second table is compared.
        if (auto* equipment = dynamic_cast<EquipmentVO*>(article)) {
            const Json::Value& piece = *world.gameDb.row("sys_equipment", id);
            EXPECT_EQ(equipment->getLevel(), piece["level"].asInt());
            EXPECT_EQ(equipment->getPosition(), piece["position"].asInt());
            ASSERT_NE(equipment->getProfession(), nullptr);
            // The table holds one profession as a string while the record gives a list, so the
            // string is expected as the list's first entry.
            EXPECT_EQ(static_cast<engine::String*>(equipment->getProfession()->objectAtIndex(0))->str(),
                      piece["profession"].asString());
        } else {
            // What is not equipment has to be a property; a record of another class stops the test
            // here.
            auto* property = dynamic_cast<PropertyVO*>(article);
            ASSERT_NE(property, nullptr);
            EXPECT_EQ(property->getType(), (*world.gameDb.row("sys_property", id))["type"].asInt());
        }
    }
    // The sword's recipe, the top enhancement level, the talisman's next level.
    EquipmentUpgradeVO* upgrade = GameDB::getInstance()->getEquipmentUpgradeByEquipmentId(1001);
    ASSERT_NE(upgrade, nullptr);
    // Unlike the loop above, these numbers are written out: 1001 becomes 1002 for 300 money and
    // four of article 501. A change of the recipe in the world's data has to be repeated here.
    EXPECT_EQ(upgrade->getNextEquipmentId(), 1002);
    EXPECT_EQ(upgrade->getMoneyCost(), 300);
    ASSERT_EQ(upgrade->getMaterials()->count(), 1u);
    auto* material = static_cast<AcquisitionVO*>(upgrade->getMaterials()->objectAtIndex(0));
    EXPECT_EQ(material->getTargetId(), 501);
    EXPECT_EQ(material->getAmount()->getBaseValue(), 4);
    // A middle level carries its own attack and that of the next one, here 14 and 20.
    EquipmentEnhancementVO* third = GameDB::getInstance()->getEnhancementByLevel(3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->getAttack(), 14);
    EXPECT_EQ(third->getNextAttack(), 20);
    ASSERT_NE(third->getMaterial(), nullptr);
    EXPECT_EQ(third->getMaterial()->getId(), 501);
    // Nothing follows level 5, so the next attack and the step are 0 and the material is null,
    // while its own attack of 26 is still there.
    EquipmentEnhancementVO* top = GameDB::getInstance()->getEnhancementByLevel(5);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getAttack(), 26);
    EXPECT_EQ(top->getNextAttack(), 0);
    EXPECT_EQ(top->getStep(), 0);
    EXPECT_EQ(top->getMaterial(), nullptr) << "the last levels name no material";
    EXPECT_EQ(GameDB::getInstance()->getTrumpNextLevelDescription("trump_fire", 1), "Burns more.");
}

TEST_F(LocalDatabasesTest, EverySkillItemLookAndFighterModelOfTheWorldIsFound) {
    BuiltDatabase<BattleDB> db("battle.db");
    ASSERT_TRUE(db.reader().isOpen());
    BattleDB* battle = BattleDB::getInstance();
    for (const Json::Value& row : world.battleDb.rows("bd_skill")) {
        const BDSkill* skill = battle->getBDSkillByCode(row["code"].asString());
        EXPECT_EQ(skill->getName(), row["name"].asString());
        EXPECT_EQ(skill->getAction(), row["action"].asString());
        EXPECT_EQ(skill->getGap(), row["gap"].asInt());
    }
    // One skill is checked deeper than its row: the effect on the taker comes as a record of its
    // own, here with 4 frames at an interval of 80.
    const BDSkill* strike = battle->getBDSkillByCode(standin::kStrikeSkill);
    ASSERT_NE(strike->getTakerSfx(), nullptr);
    EXPECT_EQ(strike->getTakerSfx()->getFrames(), 4);
    EXPECT_EQ(strike->getTakerSfx()->getInterval(), 80);
    for (const Json::Value& row : world.battleDb.rows("bd_equipment")) {
        const BDEquipment* item = battle->getBDEquipmentById(row["id"].asInt());
        EXPECT_EQ(item->getName(), row["name"].asString());
        EXPECT_EQ(item->getAction(), row["action"].asString());
    }
    for (const Json::Value& row : world.battleDb.rows("bd_role_action")) {
        const BDRoleAction* actions = battle->getBDRoleActionByModel(row["model"].asString());
        SCOPED_TRACE(row["model"].asString());
        // Four of the model's actions are compared with the row; the move action is checked in the
        // last loop.
        EXPECT_EQ(actions->getNormal(), row["normal"].asInt());
        EXPECT_EQ(actions->getCast(), row["cast"].asInt());
        EXPECT_EQ(actions->getDie(), row["die"].asInt());
        EXPECT_EQ(actions->getIdle(), row["idle"].asInt());
    }
    // The fighters of the world's battles by the models the playback asks for.
    for (const standin::Profession& profession : world.professions) {
        // The key is built from the profession's id by the same helper for each profession, so a
        // model named differently in the database shows up here.
        EXPECT_EQ(battle->getBDRoleActionByModel(standin::professionModel(profession.id))->getMove(), 5);
    }
}

// A database that cannot be written leaves the file before it, and nothing beside it.
TEST(LocalDatabaseWriting, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryOne) {
    // An array and not a pointer to a literal, because mkdtemp writes the directory's real name
    // over the X letters.
    char pattern[] = "/tmp/standin-db-XXXXXX";
    const fs::path dir = mkdtemp(pattern);
    const fs::path path = dir / "game.db";
    // The stream is a temporary, so it is closed and its text written out at the end of this
    // statement, before the database is written.
    std::ofstream(path) << "the old file";
    // The table's name, with its space and semicolon, is what makes the write fail.
    const standin::DatabaseSchema broken{"game.db", "gamedb.json", {{"no such; table", {{"id", standin::ColumnKind::kInteger}}}}};
    standin::LocalDatabase database;
    // Only the address is kept, so the schema has to outlive the database object.
    database.schema = &broken;
    std::string error;
    EXPECT_FALSE(standin_resources::writeLocalDatabase(database, path.string(), error));
    EXPECT_NE(error.find("game.db"), std::string::npos) << error;
    // Counts the entries of the directory: 1 is the old file alone, and a temporary file left
    // behind would make it 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    std::ifstream in(path);
    // The extra parentheses around the first argument keep the line from being read as the
    // declaration of a function.
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "the old file");
    fs::remove_all(dir);
}

}  // namespace
