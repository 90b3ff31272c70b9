// The local battle database: every query against "battle.db" built in the download
// folder from tests/fixtures/database/battle.sql, the defaults without a row, a
// missing, damaged or partly broken file, and the effects the records hold.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "database/BDBuff.h"
#include "database/BDEquipment.h"
#include "database/BDRoleAction.h"
#include "database/BDSfx.h"
#include "database/BDSkill.h"
#include "database/BDSkillSound.h"
#include "database/BattleDB.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "support/EngineFixture.h"

namespace {

// Read in binary so that the text arrives byte for byte. A missing file is reported with EXPECT
// because the fatal ASSERT forms only work in functions that return nothing; the caller then goes
// on with empty text.
std::string fixtureSql() {
    std::ifstream in(std::string(TEST_FIXTURE_DIR) + "/database/battle.sql", std::ios::binary);
    EXPECT_TRUE(in.good()) << "missing fixture database/battle.sql";
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The fields of an effect, for one comparison.
struct Sfx {
    std::string key;
    // The order matters: the braced values in the tests are matched to these by position.
    int frames, interval, background, direction, startFrame;
    bool operator==(const Sfx& o) const {
        return key == o.key && frames == o.frames && interval == o.interval && background == o.background &&
               direction == o.direction && startFrame == o.startFrame;
    }
};

// Lets a failed comparison print both effects, for example "slash_swing 8/100/0/1/0".
std::ostream& operator<<(std::ostream& out, const Sfx& s) {
    return out << s.key << " " << s.frames << "/" << s.interval << "/" << s.background << "/" << s.direction << "/"
               << s.startFrame;
}

// A null effect becomes a value of its own, so a missing one fails the comparison with readable
// text instead of being dereferenced.
Sfx fieldsOf(const BDSfx* sfx) {
    if (!sfx) return {"<none>", 0, 0, 0, 0, 0};
    return {sfx->getSfx(), sfx->getFrames(), sfx->getInterval(), sfx->getBackground(), sfx->getDirection(),
            sfx->getStartFrame()};
}

std::string keyOf(const BDSfx* sfx) {
    return sfx ? sfx->getSfx() : "<none>";
}

// A fresh writable folder whose download folder holds "battle.db", made from the
// fixture (and `extraSql` after it, to change the file for a case), opened by a
// reader that stands in for the shared one meanwhile.
class BattleDBTest : public testing_support::EngineFixture {
protected:
    bool startsScene() const override { return false; }

    void SetUp() override {
        EngineFixture::SetUp();
        // Opened after the engine is set up and closed before it is torn down, so this pool lies
        // inside the fixture's lifetime.
        pool_ = std::make_unique<engine::PoolScope>();
    }

    void TearDown() override {
        // The shared pointer is cleared first, so it never points to a reader that has been
        // destroyed.
        BattleDB::setInstance(nullptr);
        reader_.reset();
        pool_.reset();
        EngineFixture::TearDown();
    }

    // Builds the file and makes its reader the shared one. The returned reference is valid until
    // the next call or TearDown. A test that calls this more than once removes the file in
    // between, so that each call starts from an empty database.
    BattleDB& open(const std::string& extraSql = std::string()) {
        const std::string path = BattleDB::databasePath();
        // SQLite creates a missing file but not the folders that lead to it.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        {
            // The writer lives only in this block, so its connection is closed before the reader
            // opens the same file.
            SQLite::Database writer(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            // One transaction: one write to the disk instead of one per statement.
            SQLite::Transaction transaction(writer);
            writer.exec(fixtureSql());
            // Runs after the fixture and inside the same transaction, so it can drop or replace
            // tables that were just made.
            if (!extraSql.empty()) writer.exec(extraSql);
            // Without the commit the transaction would be rolled back when it goes out of scope,
            // and the file would have no tables.
            transaction.commit();
        }
        reader_ = std::make_unique<BattleDB>(path);
        BattleDB::setInstance(reader_.get());
        return *reader_;
    }

    // Holds the records of one test until it ends.
    std::unique_ptr<engine::PoolScope> pool_;
    std::unique_ptr<BattleDB> reader_;
};

TEST_F(BattleDBTest, TheFileIsBattleDbInTheDownloadFolder) {
    EXPECT_EQ(BattleDB::databasePath(), writablePath() + "vadazu/battle.db");
    BattleDB& db = open();
    EXPECT_TRUE(db.isOpen());
    EXPECT_EQ(BattleDB::getInstance(), &db);
    // A successful open leaves no log line; the damaged-file test expects exactly one for a
    // failure.
    EXPECT_TRUE(engine::LogSink::lines().empty());
}

// The skill row stores only the keys of its effects, and the reader turns each key into a full
// record with a statement of its own.
TEST_F(BattleDBTest, ASkillRowResolvesItsThreeEffects) {
    BattleDB& db = open();
    BDSkill* slash = db.getBDSkillByCode("SLASH");
    ASSERT_NE(slash, nullptr);
    EXPECT_EQ(slash->getCode(), "SLASH");
    EXPECT_EQ(slash->getName(), "Slash");
    EXPECT_EQ(slash->getAction(), "attack");
    EXPECT_EQ(slash->getGap(), 3);
    EXPECT_EQ(fieldsOf(slash->getAttackerSfx()), (Sfx{"slash_swing", 8, 100, 0, 1, 0}));
    EXPECT_EQ(fieldsOf(slash->getTargetSfx()), (Sfx{"slash_hit", 6, 80, 1, 2, 3}));
    EXPECT_EQ(fieldsOf(slash->getTakerSfx()), (Sfx{"flame_burst", 10, 50, 0, 0, 1}));
    EXPECT_EQ(slash->getSoundSfx(), "") << "the sound comes from bd_skill_sound";
    // One statement for the skill and three for "slash_swing", "slash_hit" and "flame_burst" make
    // 4. The count belongs to the reader, and open made a new one for this test.
    EXPECT_EQ(db.getQueryCount(), 4u) << "the skill and one statement per effect key";
}

TEST_F(BattleDBTest, SkillsWithoutRowOrEffectsKeepTheBattlePlayable) {
    BattleDB& db = open();
    struct Case {
        const char* code;
        const char* name;
        const char* action;
        // The gap tells the cases apart: a row whose columns are NULL reads as 0, while a code
        // without a row gets the default of 2.
        int gap;
        const char* target;  // the only effect that any of these has
    };
    const Case cases[] = {
        {"GHOST", "Ghost Step", "cast", 1, "<none>"},  // keys that name no effect
        {"BLANK", "", "", 0, "<none>"},                // NULL columns read as "" and 0
        {"NOPE", "", "", 2, "<none>"},                 // no row: the default
        {"slash", "", "", 2, "<none>"},                // codes are compared exactly
        {"", "", "", 2, "<none>"},
        {"O'BRIEN", "Brien's Cut", "special", 4, "slash_hit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        BDSkill* skill = db.getBDSkillByCode(c.code);
        ASSERT_NE(skill, nullptr);
        // The record carries the code that was asked for even when no row was found.
        EXPECT_EQ(skill->getCode(), c.code);
        EXPECT_EQ(skill->getName(), c.name);
        EXPECT_EQ(skill->getAction(), c.action);
        EXPECT_EQ(skill->getGap(), c.gap);
        EXPECT_EQ(skill->getAttackerSfx(), nullptr);
        // Only the last case has a target effect, which also shows that a code with a quote mark
        // reaches its row.
        EXPECT_EQ(keyOf(skill->getTargetSfx()), c.target);
        EXPECT_EQ(skill->getTakerSfx(), nullptr);
        EXPECT_EQ(skill->getSoundSfx(), "");
    }
}

TEST_F(BattleDBTest, EffectsSoundsAndRoleActions) {
    BattleDB& db = open();
    EXPECT_EQ(fieldsOf(db.getBDSfxBySfx("poison_sting")), (Sfx{"poison_sting", 4, 40, 0, 3, 2}));
    // A row whose numbers are all 0 is still a record. Only a key without a row gives null, as the
    // next two lines check.
    EXPECT_EQ(fieldsOf(db.getBDSfxBySfx("dim")), (Sfx{"dim", 0, 0, 0, 0, 0}));
    EXPECT_EQ(db.getBDSfxBySfx("no_such_fx"), nullptr);
    EXPECT_EQ(db.getBDSfxBySfx(""), nullptr);

    // Unlike an effect, a sound is never null: a pair without a row gives a record with the two
    // keys asked for and an empty sound.
    struct SoundCase {
        const char* model;
        const char* skill;
        const char* sound;
    };
    const SoundCase sounds[] = {
        {"m01", "SLASH", "slash.ogg"}, {"m'02", "SLASH", "quoted.ogg"}, {"m01", "GHOST", ""},
        {"m01", "NOPE", ""},           {"m02", "SLASH", ""},            {"SLASH", "m01", ""},
    };
    // Both keys have to match. "SLASH" with "m01" is a real pair the wrong way round and finds
    // nothing, and "m02" must not be taken for "m'02".
    for (const SoundCase& c : sounds) {
        SCOPED_TRACE(std::string(c.model) + " " + c.skill);
        BDSkillSound* sound = db.getBDSkillSound(c.model, c.skill);
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->getModel(), c.model);
        EXPECT_EQ(sound->getSkill(), c.skill);
        EXPECT_EQ(sound->getSound(), c.sound);
    }

    struct ActionCase {
        const char* model;
        // The values in the table follow this order, and so do the checks in the loop below.
        int normal, cast, special, move, struck, die, idle;
    };
    const ActionCase actions[] = {
        {"m01", 3, 4, 5, 7, 2, 6, 8},
        {"m'02", 1, 1, 1, 1, 1, 1, 1},
        {"stub", 0, 0, 0, 0, 0, 0, 0},  // a row of NULLs is a row: zeros, not the default
        {"m99", 2, 2, 2, 6, 4, 5, 1},   // no row: the default frame counts
    };
    for (const ActionCase& c : actions) {
        SCOPED_TRACE(c.model);
        BDRoleAction* action = db.getBDRoleActionByModel(c.model);
        ASSERT_NE(action, nullptr);
        // A row of NULLs and a missing row both keep the model name, so only the frame counts show
        // which of the two was met.
        EXPECT_EQ(action->getModel(), c.model);
        EXPECT_EQ(action->getNormal(), c.normal);
        EXPECT_EQ(action->getCast(), c.cast);
        EXPECT_EQ(action->getSpecial(), c.special);
        EXPECT_EQ(action->getMove(), c.move);
        EXPECT_EQ(action->getStruck(), c.struck);
        EXPECT_EQ(action->getDie(), c.die);
        EXPECT_EQ(action->getIdle(), c.idle);
    }
}

// The counts of m01 are all different, so a name that led to the wrong column would show. The
// fallback record goes through the same names to show that the defaults are looked up in the same
// way.
TEST_F(BattleDBTest, AnActionNameGivesItsRowAndAnyOtherNameTheIdleRow) {
    BattleDB& db = open();
    BDRoleAction* m01 = db.getBDRoleActionByModel("m01");
    BDRoleAction* fallback = db.getBDRoleActionByModel("m99");
    const struct {
        const char* name;
        int m01, fallback;
    } names[] = {
        {"normal", 3, 2}, {"cast", 4, 2},    {"special", 5, 2}, {"move", 7, 6}, {"struck", 2, 4},
        {"die", 6, 5},    {"attack", 8, 1},  {"", 8, 1},        {"Normal", 8, 1},
    };
    for (const auto& n : names) {
        // Names are compared exactly. "Normal" with a capital, the empty name and "attack",
        // although a skill uses it as its action, all end at idle: 8 for m01 and 1 for the
        // default.
        EXPECT_EQ(m01->getValueByAction(n.name), n.m01) << n.name;
        EXPECT_EQ(fallback->getValueByAction(n.name), n.fallback) << n.name;
    }
}

TEST_F(BattleDBTest, ItemsCarryTheirEffectOrTheDefault) {
    BattleDB& db = open();
    BDEquipment* potion = db.getBDEquipmentById(2001);
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->getId(), 2001);
    EXPECT_EQ(potion->getName(), "Healing Potion");
    EXPECT_EQ(fieldsOf(potion->getSfx()), (Sfx{"potion_glow", 5, 60, 1, 0, 0}));
    EXPECT_EQ(potion->getIcon(), "potion_icon");
    EXPECT_EQ(potion->getText(), "+50");
    EXPECT_EQ(potion->getAction(), "drink");
    // This is a plain string from the row, not an effect record, which is why the item costs two
    // statements and not three.
    EXPECT_EQ(potion->getTextSfx(), "float_green");
    EXPECT_EQ(db.getQueryCount(), 2u);

    BDEquipment* bomb = db.getBDEquipmentById(2002);
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->getName(), "Smoke Bomb");
    // The row itself was found, so the other fields are filled in; only the effect stays null.
    EXPECT_EQ(bomb->getSfx(), nullptr) << "its key names no effect";
    EXPECT_EQ(bomb->getTextSfx(), "float_grey");

    // Zero and negative ids are treated like any other id without a row: the record keeps the id
    // and everything else is empty.
    for (int id : {0, -1, 9999}) {
        SCOPED_TRACE(id);
        BDEquipment* unknown = db.getBDEquipmentById(id);
        ASSERT_NE(unknown, nullptr);
        EXPECT_EQ(unknown->getId(), id);
        EXPECT_EQ(unknown->getName(), "");
        EXPECT_EQ(unknown->getSfx(), nullptr);
        EXPECT_EQ(unknown->getIcon(), "");
        EXPECT_EQ(unknown->getText(), "");
        EXPECT_EQ(unknown->getAction(), "");
        EXPECT_EQ(unknown->getTextSfx(), "");
    }
}

// A buff has no default record, so callers have to expect null for a name without a row.
TEST_F(BattleDBTest, BuffsComeWithTheirEffectsOrNotAtAll) {
    BattleDB& db = open();
    BDBuff* poison = db.getBDBuffByName("poison");
    ASSERT_NE(poison, nullptr);
    EXPECT_EQ(poison->getName(), "poison");
    EXPECT_EQ(poison->getIndex(), 2);
    EXPECT_EQ(fieldsOf(poison->getLoopSfx()), (Sfx{"poison_cloud", 12, 90, 1, 0, 0}));
    EXPECT_EQ(fieldsOf(poison->getActiveSfx()), (Sfx{"poison_sting", 4, 40, 0, 3, 2}));
    // One statement for the buff and one for each of its two effects.
    EXPECT_EQ(db.getQueryCount(), 3u);

    BDBuff* rage = db.getBDBuffByName(std::string("Ogre's Rage"));
    ASSERT_NE(rage, nullptr);
    EXPECT_EQ(rage->getIndex(), 1);
    // A buff may lack one of its effects and still be returned with the other.
    EXPECT_EQ(rage->getLoopSfx(), nullptr);
    EXPECT_EQ(keyOf(rage->getActiveSfx()), "poison_sting");

    // Names are compared with their case, so "Poison" is not "poison".
    EXPECT_EQ(db.getBDBuffByName("Poison"), nullptr);
    // Taken after the lookups above, so that only the three empty names below could change it.
    const unsigned long before = db.getQueryCount();
    EXPECT_EQ(db.getBDBuffByName(""), nullptr);
    EXPECT_EQ(db.getBDBuffByName(std::string()), nullptr);
    // The cast passes a null character pointer, which is answered like an empty name, before any
    // statement is run.
    EXPECT_EQ(db.getBDBuffByName(static_cast<const char*>(nullptr)), nullptr);
    EXPECT_EQ(db.getQueryCount(), before) << "an empty or null name asks nothing";
}

TEST_F(BattleDBTest, KeysAreBoundNeverWrittenIntoTheStatement) {
    BattleDB& db = open();
    // A failing statement prints its message to standard output, so empty output at the end shows
    // that every statement in between was accepted.
    testing::internal::CaptureStdout();
    // Quote marks, comment signs, a second statement, printf codes and a line break. A bound key
    // is only ever compared as text, so each of these is simply a key without a row.
    const char* hostile[] = {"x' or '1'='1", "SLASH' --", "'); drop table bd_skill; --", "poison\" or \"1\"=\"1",
                             "%s%n", "SLASH\n"};
    for (const char* key : hostile) {
        SCOPED_TRACE(key);
        EXPECT_EQ(db.getBDSkillByCode(key)->getName(), "");
        EXPECT_EQ(db.getBDSfxBySfx(key), nullptr);
        EXPECT_EQ(db.getBDSkillSound(key, key)->getSound(), "");
        EXPECT_EQ(db.getBDSkillSound("m01", key)->getSound(), "");
        // 6 is the default move count, so no row was found.
        EXPECT_EQ(db.getBDRoleActionByModel(key)->getMove(), 6);
        EXPECT_EQ(db.getBDBuffByName(key), nullptr);
    }
    // Quote characters in real keys find their rows.
    EXPECT_EQ(db.getBDSkillByCode("O'BRIEN")->getName(), "Brien's Cut");
    EXPECT_EQ(db.getBDSkillSound("m'02", "SLASH")->getSound(), "quoted.ogg");
    EXPECT_EQ(db.getBDBuffByName("Ogre's Rage")->getIndex(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "no statement failed";
    // Had the drop in one of the keys been run, this lookup would give the default record with an
    // empty name.
    EXPECT_EQ(db.getBDSkillByCode("SLASH")->getName(), "Slash") << "the tables are all still there";
}

// Every query of a reader that has no database gives its default, silently.
void expectDefaultsEverywhere(BattleDB& db) {
    BDSkill* skill = db.getBDSkillByCode("SLASH");
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->getCode(), "SLASH");
    EXPECT_EQ(skill->getName(), "");
    EXPECT_EQ(skill->getGap(), 2);
    EXPECT_EQ(skill->getTargetSfx(), nullptr);
    EXPECT_EQ(db.getBDSfxBySfx("slash_hit"), nullptr);
    BDSkillSound* sound = db.getBDSkillSound("m01", "SLASH");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->getModel(), "m01");
    EXPECT_EQ(sound->getSkill(), "SLASH");
    EXPECT_EQ(sound->getSound(), "");
    BDEquipment* item = db.getBDEquipmentById(2001);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getId(), 2001);
    EXPECT_EQ(item->getName(), "");
    BDRoleAction* action = db.getBDRoleActionByModel("m01");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->getModel(), "m01");
    EXPECT_EQ(action->getNormal(), 2);
    EXPECT_EQ(action->getIdle(), 1);
    EXPECT_EQ(db.getBDBuffByName("poison"), nullptr);
    // Without a database no statement is even counted.
    EXPECT_EQ(db.getQueryCount(), 0u);
}

TEST_F(BattleDBTest, AMissingOrDamagedFileGivesDefaultsAndOneLogLine) {
    const std::string folder = writablePath() + "vadazu/";
    const std::string damaged =
        writeFile("vadazu/damaged.db", "this is not a database file, only some bytes that fill the header and more");
    // A file that does not exist, a folder that does not exist, and a file that is there but is no
    // database.
    for (const std::string& path : {folder + "battle.db", folder + "no/such/folder/battle.db", damaged}) {
        SCOPED_TRACE(path);
        // Cleared in each round, so the single line expected below belongs to this reader.
        engine::LogSink::clear();
        testing::internal::CaptureStdout();
        // A local reader, not the shared one; it is queried directly and goes at the end of the
        // round.
        BattleDB db(path);
        EXPECT_FALSE(db.isOpen());
        expectDefaultsEverywhere(db);
        // The failure is reported through the log only, once and at opening. The queries after it
        // print nothing.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        // ASSERT, because the next lines read the first entry.
        ASSERT_EQ(engine::LogSink::lines().size(), 1u);
        EXPECT_EQ(engine::LogSink::lines()[0].level, engine::kLogError);
        // rfind with position 0 finds the text only at the very start, so the SQLite wording after
        // the prefix is left open.
        EXPECT_EQ(engine::LogSink::lines()[0].text.rfind("[init]SQLite exception:", 0), 0u)
            << engine::LogSink::lines()[0].text;
    }
    EXPECT_FALSE(std::filesystem::exists(folder + "battle.db")) << "read-only: nothing is created";
}

TEST_F(BattleDBTest, AFailingStatementIsReportedAndGivesTheDefault) {
    struct Case {
        // SQL run after the fixture, so each case breaks one part of an otherwise complete file.
        const char* damage;
        // Runs the query and tells whether the result is what the reader should give in spite of
        // the damage.
        std::function<bool(BattleDB&)> givesDefault;
        // The start of the expected output, not all of it: for the short row only the prefix is
        // fixed.
        const char* output;
    };
    const Case cases[] = {
        {"drop table bd_skill;",
         [](BattleDB& db) {
             // The row for "SLASH" has a name and a gap of 3, so an empty name with gap 2 can only
             // be the default.
             BDSkill* skill = db.getBDSkillByCode("SLASH");
             return skill && skill->getCode() == "SLASH" && skill->getName().empty() && skill->getGap() == 2;
         },
         "[getBDSkillByCode]SQLite exception: no such table: bd_skill\n"},
        {"drop table bd_skill_sound;",
         [](BattleDB& db) {
             BDSkillSound* sound = db.getBDSkillSound("m01", "SLASH");
             return sound && sound->getModel() == "m01" && sound->getSkill() == "SLASH" && sound->getSound().empty();
         },
         "[getBDSkillSound]SQLite exception: no such table: bd_skill_sound\n"},
        {"drop table bd_equipment;",
         [](BattleDB& db) {
             BDEquipment* item = db.getBDEquipmentById(2001);
             return item && item->getId() == 2001 && item->getName().empty();
         },
         "[getBDEquipmentById]SQLite exception: no such table: bd_equipment\n"},
        {"drop table bd_role_action;",
         [](BattleDB& db) {
             BDRoleAction* action = db.getBDRoleActionByModel("m01");
             return action && action->getModel() == "m01" && action->getNormal() == 2 && action->getMove() == 6;
         },
         "[getBDRoleActionByModel]SQLite exception: no such table: bd_role_action\n"},
        {"drop table bd_buff;", [](BattleDB& db) { return db.getBDBuffByName("poison") == nullptr; },
         "[getBDBuffByName]SQLite exception: no such table: bd_buff\n"},
        // A row shorter than the format: the error comes while the row is read.
        {"drop table bd_role_action; create table bd_role_action (model text, normal integer);"
         "insert into bd_role_action values ('m01', 9);",
         [](BattleDB& db) { return db.getBDRoleActionByModel("m01")->getNormal() == 2; },
         "[getBDRoleActionByModel]SQLite exception: "},
        // Without effects a skill still has its row; each failed key is reported.
        {"drop table bd_sfx;",
         [](BattleDB& db) {
             // The name comes from the row, so this is not the default skill. The three messages
             // expected below belong to its three effect keys, each of which is tried although the
             // one before it failed.
             BDSkill* skill = db.getBDSkillByCode("SLASH");
             return skill && skill->getName() == "Slash" && !skill->getAttackerSfx() && !skill->getTargetSfx() &&
                    !skill->getTakerSfx();
         },
         "[getBDSfxBySfx]SQLite exception: no such table: bd_sfx\n"
         "[getBDSfxBySfx]SQLite exception: no such table: bd_sfx\n"
         "[getBDSfxBySfx]SQLite exception: no such table: bd_sfx\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        BattleDB& db = open(c.damage);
        testing::internal::CaptureStdout();
        const bool isDefault = c.givesDefault(db);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(isDefault);
        EXPECT_EQ(out.rfind(c.output, 0), 0u) << out;
        // Whatever SQLite adds after the prefix, the message has to end its line.
        EXPECT_EQ(out.back(), '\n');
        // Captured again and thrown away, because in the case without the sound table the next
        // query fails too and prints.
        testing::internal::CaptureStdout();
        // Holds in that case as well, since the default sound record carries the model it was
        // asked for.
        EXPECT_EQ(db.getBDSkillSound("m'02", "SLASH")->getModel(), "m'02") << "the reader goes on";
        testing::internal::GetCapturedStdout();
        // The next round builds its database anew, from an empty file and with its own damage
        // only.
        std::filesystem::remove(BattleDB::databasePath());
    }
}

TEST(BDRecords, EffectsAreRetainedWhileARecordHoldsThem) {
    engine::PoolScope pool;
    BDSfx* first = BDSfx::create("a", 1, 2, 3, 4, 5);
    BDSfx* second = BDSfx::create("b", 1, 1, 1, 1, 1);
    // The test's own references keep both effects countable whatever the records do, and are given
    // back at the end.
    first->retain();
    second->retain();
    ASSERT_EQ(first->getReferenceCount(), 2u);
    {
        // The records go into this inner pool and are released when it closes, while the effects
        // stay in the outer one.
        engine::PoolScope inner;
        BDSkill* skill = BDSkill::create("S", "n", "a", 1, first, first, nullptr);
        BDBuff* buff = BDBuff::create("b", 0, first, second);
        BDEquipment* item = BDEquipment::create(1);
        item->setSfx(first);
        // The pool and the test hold 2; the skill adds 2 for attacker and target, the buff 1 and
        // the item 1, which makes 6.
        EXPECT_EQ(first->getReferenceCount(), 6u);
        skill->setTargetSfx(first);  // the same effect again changes nothing
        EXPECT_EQ(first->getReferenceCount(), 6u);
        // The skill lets go of first as target but keeps it as attacker: first goes from 6 to 5.
        // For second, the pool, the test, the buff and now the skill make 4.
        skill->setTargetSfx(second);
        EXPECT_EQ(first->getReferenceCount(), 5u);
        EXPECT_EQ(second->getReferenceCount(), 4u);
        // Setting null only gives back the old effect, so first drops to 4.
        item->setSfx(nullptr);
        EXPECT_EQ(first->getReferenceCount(), 4u);
        EXPECT_EQ(skill->getTargetSfx(), second);
        EXPECT_EQ(buff->getLoopSfx(), first);
    }
    EXPECT_EQ(first->getReferenceCount(), 2u) << "the records let go of their effects when they go";
    EXPECT_EQ(second->getReferenceCount(), 2u);
    // Gives back only the test's references; the remaining one of each effect belongs to the outer
    // pool.
    first->release();
    second->release();
}

TEST(BDRecords, DefaultsOfTheCreateFunctions) {
    engine::PoolScope pool;
    BDSkill* skill = BDSkill::create("CODE");
    EXPECT_EQ(skill->getCode(), "CODE");
    // Compared with the constant, so this check follows if the default changes, while the database
    // tests expect the number 2.
    EXPECT_EQ(skill->getGap(), BDSkill::kDefaultGap);
    EXPECT_EQ(skill->getAttackerSfx(), nullptr);
    BDSkillSound* sound = BDSkillSound::create("m", "s", "x.ogg");
    // Joined into one string so that swapped arguments show up in a single comparison.
    EXPECT_EQ(sound->getModel() + sound->getSkill() + sound->getSound(), "msx.ogg");
    // Five different numbers, so two parameters stored in each other's place would be noticed.
    EXPECT_EQ(fieldsOf(BDSfx::create("k", 1, 2, 3, 4, 5)), (Sfx{"k", 1, 2, 3, 4, 5}));
}

}  // namespace
