/*
 * Reads NPC, dialog, monster and drop records from fixtures and inline JSON, then walks the object
 * trees they form. Much of the checking concerns what stands in for missing data: null for some
 * nested records, an empty list for others, and a CENull entry inside a dialog list. Lookups go
 * through a helper that gives null for a wrong index or class, which is why many results are
 * asserted before use. The records live in the PoolScope opened at the top of each test, except
 * for copies, which the test releases itself.
 */
#include <gtest/gtest.h>

#include "Models/model/ArticleVO.h"
#include "Models/model/Country.h"
#include "Models/model/DialogLineVO.h"
#include "Models/model/FigureAddition.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/NPCTaskVO.h"
#include "Models/model/NPCVO.h"
#include "Models/model/Race.h"
#include "Models/model/Skill.h"
#include "Models/model/TaskVO.h"
#include "RecordLookup.h"
#include "RecordTestSupport.h"
#include "database/TestGameDatabase.h"
#include "engine/base/AutoreleasePool.h"

using database_test::TestGameDatabase;
using records_test::at;
using records_test::fixtureResult;
using records_test::parse;

namespace {

TEST(NpcRecords, NpcWithItsDialogTreeAndTasks) {
    engine::PoolScope pool;
    NPCVO* npc = NPCVO::createWithJsonValue(fixtureResult("npc.json"));
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->getId(), 11);
    EXPECT_EQ(npc->getName(), "Jiang Ziya");
    EXPECT_EQ(npc->getMapName(), "Xiqi");
    EXPECT_EQ(npc->getDescription(), "A sage with a fishing rod.");
    EXPECT_EQ(npc->getImage(), "npc_jiang_img");
    EXPECT_EQ(npc->getPortrait(), "3");
    EXPECT_EQ(npc->getResource(), "npc_jiang");
    EXPECT_EQ(npc->getWelcomeMsg(), "Welcome, {$playername$}.");
    EXPECT_EQ(npc->getBitmap(), 6u);
    EXPECT_EQ(npc->getType(), 1);
    ASSERT_NE(npc->getCountry(), nullptr);
    EXPECT_EQ(npc->getCountry()->getDescription(), "The west.");

    engine::Array* dialogs = npc->getDialogs();
    // The middle entry is held as a CENull placeholder, so the last topic stays at index 2. Code
    // that walks this list must check an entry's class before using it as a dialog line.
    ASSERT_EQ(dialogs->count(), 3u);
    EXPECT_NE(dynamic_cast<CENull*>(dialogs->objectAtIndex(1)), nullptr);
    DialogLineVO* war = at<DialogLineVO>(dialogs, 0);
    ASSERT_NE(war, nullptr);
    EXPECT_EQ(war->getId(), 61);
    EXPECT_EQ(war->getTopic(), "About the war");
    // The condition is kept as plain text and not evaluated; the level is a number of its own
    // beside it.
    EXPECT_EQ(war->getCondition(), "level>10");
    EXPECT_EQ(war->getLevel(), 10);
    EXPECT_EQ(war->getIndex(), 0);
    EXPECT_FALSE(war->getAutoDialog());
    EXPECT_FALSE(war->getFight());
    EXPECT_TRUE(war->getTask());
    EXPECT_TRUE(war->getRecord());
    // A topic at the top of the tree belongs to 0, whereas a follow-up holds the id of its parent
    // line, as the 61 below shows.
    EXPECT_EQ(war->getBelongTo(), 0);
    // A line without a monster group gives null here, unlike the missing sub-lines further down,
    // which give an empty list.
    EXPECT_EQ(war->getMonsters(), nullptr);

    ASSERT_EQ(war->getDialogDetails()->count(), 2u);
    DialogDetailVO* spoken = at<DialogDetailVO>(war->getDialogDetails(), 0);
    EXPECT_EQ(spoken->getId(), 1);
    EXPECT_EQ(spoken->getLineId(), 61);
    EXPECT_EQ(spoken->getContent(), "The war is coming.");
    EXPECT_EQ(spoken->getSpeakerType(), 1);
    EXPECT_EQ(spoken->getSpeakerId(), 11);
    EXPECT_FALSE(spoken->getControl());
    // With the control flag set, the content is a command word and not a sentence to show. The
    // flag is what tells the two apart, since both use the same content field.
    DialogDetailVO* command = at<DialogDetailVO>(war->getDialogDetails(), 1);
    EXPECT_EQ(command->getIndex(), 1);
    EXPECT_TRUE(command->getControl());
    EXPECT_EQ(command->getContent(), "accept");

    // Follow-up topics, two levels down, with the monster group of the last one.
    DialogLineVO* who = at<DialogLineVO>(war->getSubLines(), 0);
    ASSERT_NE(who, nullptr);
    EXPECT_EQ(who->getBelongTo(), 61);
    DialogLineVO* king = at<DialogLineVO>(who->getSubLines(), 0);
    ASSERT_NE(king, nullptr);
    EXPECT_TRUE(king->getFight());
    ASSERT_NE(king->getMonsters(), nullptr);
    EXPECT_EQ(king->getMonsters()->getName(), "Guards");
    EXPECT_EQ(at<MonsterVO>(king->getMonsters()->getMonsters(), 0)->getName(), "Guard");
    // The deepest line has an empty list and not null, so a recursive walk can end on the count
    // alone.
    EXPECT_EQ(king->getSubLines()->count(), 0u);

    DialogLineVO* bye = at<DialogLineVO>(dialogs, 2);
    ASSERT_NE(bye->getSubLines(), nullptr) << "no \"subLines\" gives an empty list";
    EXPECT_EQ(bye->getSubLines()->count(), 0u);
    EXPECT_EQ(bye->getDialogDetails()->count(), 0u);

    NPCTaskVO* offer = at<NPCTaskVO>(npc->getAcceptableTasks(), 0);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getNpcLocation(), "xiqi_1");
    EXPECT_EQ(offer->getTask()->getId(), 1001);
    // A task entry can arrive without its task record. This one carries an operation and a status
    // while getTask() is null, so code that handles both lists must check before using the task.
    NPCTaskVO* handIn = at<NPCTaskVO>(npc->getHandinTasks(), 0);
    ASSERT_NE(handIn, nullptr);
    EXPECT_EQ(handIn->getOperation(), 2);
    EXPECT_EQ(handIn->getStatus(), 3);
    EXPECT_EQ(handIn->getTask(), nullptr);
}

TEST(NpcRecords, DialogListReplyAndReadDialog) {
    engine::PoolScope pool;
    // The same dialogs member is read here as a bare list, without the NPC around it. The count is
    // again 3, so the placeholder is kept on this path too.
    engine::Array* topics = JsonObject::getJsonArrayWithJsonValues<DialogLineVO>(
        json::member(fixtureResult("npc.json"), "dialogs"));
    ASSERT_EQ(topics->count(), 3u);

    ReadDialogVO* read = ReadDialogVO::createWithJsonValue(fixtureResult("read_dialog.json"));
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->getActor(), nullptr);
    EXPECT_EQ(read->getActor()->getId(), 3);
    EXPECT_EQ(read->getActor()->getName(), "Yang Jian");
    ASSERT_EQ(read->getDialogs()->count(), 1u);
    EXPECT_EQ(at<DialogDetailVO>(at<DialogLineVO>(read->getDialogs(), 0)->getDialogDetails(), 0)->getContent(),
              "Go on.");
    // An empty object still gives a record, with a null actor inside; it does not make the whole
    // reading fail.
    EXPECT_EQ(ReadDialogVO::createWithJsonValue(parse("{}"))->getActor(), nullptr);
}

TEST(NpcRecords, TheFunctionMaskKeepsItsTopBitInEitherSpelling) {
    // The server may write bit 31 as a signed or an unsigned number; a signed
    // 32-bit reading would saturate the unsigned spelling into bits 0 to 30.
    engine::PoolScope pool;
    // The signed spellings wrap modulo 2^32: -2147483648 + 4294967296 = 2147483648, which is
    // 0x80000000, and -1 becomes 0xFFFFFFFF. The value 16396 is 16384 + 8 + 4, so bits 14, 3 and 2
    // are set. A missing key gives an empty mask.
    const struct {
        const char* json;
        uint32_t bits;
    } cases[] = {
        {R"({"bitmap": 2147483648})", 0x80000000u},
        {R"({"bitmap": -2147483648})", 0x80000000u},
        {R"({"bitmap": 4294967295})", 0xFFFFFFFFu},
        {R"({"bitmap": -1})", 0xFFFFFFFFu},
        {R"({"bitmap": 16396})", 0x400Cu},
        {R"({})", 0u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(NPCVO::createWithJsonValue(parse(c.json))->getBitmap(), c.bits);
    }
}

TEST(NpcRecords, SpokenLineCopyIsOwnedAndIndependent) {
    engine::PoolScope pool;
    DialogDetailVO* source = DialogDetailVO::createWithJsonValue(parse(
        R"({"id": 2, "lineId": 61, "content": "accept", "index": 1, "speakerType": 4, "speakerId": 9, "control": true})"));
    // The zone is built without an object so that copyWithZone has one to work with; both ways of
    // copying must meet the same expectations.
    engine::Zone zone(nullptr);
    // Both copies are made before the first pass of the loop, so changing the first cannot affect
    // what the second was copied from.
    for (engine::Object* made : {source->copy(), source->copyWithZone(&zone)}) {
        auto* copy = dynamic_cast<DialogDetailVO*>(made);
        ASSERT_NE(copy, nullptr);
        // A count of 1 means the caller holds the only reference. The pool will not free the copy,
        // so the release at the end of the loop body is required.
        EXPECT_EQ(copy->getReferenceCount(), 1u) << "not autoreleased";
        EXPECT_EQ(copy->getId(), 2);
        EXPECT_EQ(copy->getLineId(), 61);
        EXPECT_EQ(copy->getIndex(), 1);
        EXPECT_EQ(copy->getSpeakerType(), 4);
        EXPECT_EQ(copy->getSpeakerId(), 9);
        EXPECT_TRUE(copy->getControl());
        // Changing the copy's text must leave the source at "accept", which shows that the two do
        // not share the content.
        copy->setContent("changed");
        EXPECT_EQ(source->getContent(), "accept");
        copy->release();
    }
}

TEST(NpcRecords, MonsterBodyReadsItsFigureFirst) {
    engine::PoolScope pool;
    MonsterVO* wolf = MonsterVO::createWithJsonValue(fixtureResult("monster_info.json"));
    ASSERT_NE(wolf, nullptr);
    EXPECT_EQ(wolf->getId(), 40);
    EXPECT_EQ(wolf->getHP(), 90);
    EXPECT_EQ(wolf->getMP(), 10);
    // This 120 belongs to the figure's addition; the monster's own speed, checked below, is 110.
    // The two values are stored separately and neither replaces the other.
    EXPECT_EQ(wolf->getAddition()->getSpeed(), 120);
    EXPECT_EQ(wolf->getMountedEquipments()->count(), 0u);
    EXPECT_EQ(wolf->getName(), "Wolf");
    EXPECT_EQ(wolf->getCode(), "WOLF");
    EXPECT_EQ(wolf->getType(), 2);
    EXPECT_EQ(wolf->getRace()->getDescription(), "Four legs.");
    EXPECT_EQ(wolf->getLevel(), 8);
    EXPECT_EQ(wolf->getGrade(), 2);
    EXPECT_EQ(wolf->getAttackType(), 1);
    EXPECT_EQ(wolf->getRate(), 50);
    EXPECT_EQ(wolf->getMinMagic(), 3);
    EXPECT_EQ(wolf->getMaxMagic(), 9);
    EXPECT_EQ(wolf->getMagicDefense(), 4);
    EXPECT_EQ(wolf->getMagicJouk(), 5);
    EXPECT_EQ(wolf->getMagicHit(), 6);
    EXPECT_EQ(wolf->getCriticalHit(), 7);
    EXPECT_EQ(wolf->getItd(), 8);
    EXPECT_EQ(wolf->getSpeed(), 110);
    EXPECT_EQ(wolf->getMove(), 3);
    EXPECT_EQ(wolf->getResource(), "wolf_res");
    EXPECT_EQ(wolf->getImage(), "wolf");
    ASSERT_EQ(wolf->getSkills()->count(), 2u);
    EXPECT_EQ(at<Skill>(wolf->getSkills(), 1)->getName(), "Howl");
    EXPECT_EQ(wolf->getFeCode(), "WOOD");

    // Without a race in the body getRace() is null, while the figure's HP is still read from the
    // same flat object.
    MonsterVO* raceless = MonsterVO::createWithJsonValue(parse(R"({"id": 41, "hp": 5, "name": "Rat"})"));
    EXPECT_EQ(raceless->getRace(), nullptr);
    EXPECT_EQ(raceless->getHP(), 5);
}

TEST(NpcRecords, ShortMonsterRecordsAndDrops) {
    engine::PoolScope pool;
    // The database must exist before a drop is read, because reading attaches the article
    // definition found for the drop's articleId.
    TestGameDatabase db;
    MonsterInfoVO* info = MonsterInfoVO::createWithJsonValue(parse(R"({"id": 40, "name": "Wolf", "level": 8})"));
    EXPECT_EQ(info->getId(), 40);
    EXPECT_EQ(info->getName(), "Wolf");
    EXPECT_EQ(info->getLevel(), 8);

    // One drop to read, with the definition expected to be attached to it.
    struct Case {
        int articleId;
        const char* name;  // of the attached definition; none when not held
    };
    for (const Case& c : {Case{1001, "Iron Sword"}, Case{2001, "Red Potion"}, Case{4242, nullptr}}) {
        // The cases share this body and differ in the articleId set on the next line.
        Json::Value drop = parse(R"({"id": 3, "monsterId": 40, "probability": 25})");
        drop["articleId"] = c.articleId;
        MonsterDropping* dropping = MonsterDropping::createWithJsonValue(drop);
        EXPECT_EQ(dropping->getId(), 3);
        EXPECT_EQ(dropping->getMonsterId(), 40);
        // The id is kept even when no definition is held: 4242 still reads back as 4242, with a
        // null article beside it.
        EXPECT_EQ(dropping->getArticleId(), c.articleId);
        EXPECT_EQ(dropping->getProbability(), 25);
        if (c.name) {
            ASSERT_NE(dropping->getArticle(), nullptr) << c.articleId;
            EXPECT_EQ(dropping->getArticle()->getName(), c.name);
        } else {
            EXPECT_EQ(dropping->getArticle(), nullptr) << c.articleId;
        }
    }
}

}  // namespace
