// What every task screen makes of a task's texts and awards: the three tag rules
// and their one pass, the target list of a task definition, the fixed-award texts
// by target id, and the column the awards and texts make at both screens' widths.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Models/model/TaskVO.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "engine/base/Array.h"
#include "engine/base/Values.h"
#include "engine/platform/Files.h"
#include "game/JsonText.h"
#include "game/controller/AcceptTaskController.h"
#include "game/controller/TaskDetailController.h"
#include "game/util/TaskText.h"
#include "game/util/ViewManager.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/TaskColumn.h"
#include "platform/GameLocalize.h"
#include "support/EngineFixture.h"

namespace {

// Builds a task from just the JSON fields a case is about; the other fields are absent, as in the
// case "{}" with neither monsters nor articles.
TaskVO* taskOf(const std::string& json) { return TaskVO::createWithJsonValue(game_test::parsed(json)); }

class TaskTextTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Three texts take a 64-bit %lld and the Gold text takes %d. The difference is deliberate
        // input for the award test, where the Gold text does not fit the amount and is expected
        // back unformatted.
        writeFile("root/data/LANGUAGE_sc",
                  R"({"VC_STUDY_SKILL_007": "Money %lld;", "VC_STUDY_SKILL_010": "Exp %lld;",)"
                  R"( "VC_STUDY_SKILL_021": "Growth %lld;", "VC_STUDY_SKILL_008": "Gold %d;"})");
        // The order matters: the file is written, its folder becomes the resource root, and then
        // init() reads the language table from there. With init() first, the award texts would not
        // come from this table.
        engine::Files::getInstance()->setResourceRoot(writablePath() + "root");
        ASSERT_TRUE(GameLocalize::getInstance()->init());
    }
};

// The danger is a name that itself looks like a tag. If the rules ran one after another over the
// whole text, a later rule would rewrite what an earlier one had put in.
TEST_F(TaskTextTest, TagsAreReplacedInOnePassThatNeverReadsWhatItPutIn) {
    struct Case {
        const char* name;
        std::string text;
        std::string targets;
        std::string shown;
    };
    // The last case shows the rule best. In "{$task_monsters$}{$hl:b$}" the first tag becomes the
    // name "{$hl:a$}", which stays as it is, while the template's own highlight becomes " b ". The
    // result is "{$hl:a$} b ".
    const Case cases[] = {
        {"a highlight gets a blank on each side", "Ask {$hl:Old Wang$} now", "", "Ask  Old Wang  now"},
        {"both list tags become the list", "{$task_monsters$}|{$task_articles$}", "Wolf (0/2)", "Wolf (0/2)|Wolf (0/2)"},
        {"no goals: the list tags vanish", "Go{$task_monsters$}{$task_articles$}!", "", "Go!"},
        {"an unclosed highlight stays", "Ask {$hl:Old Wang now", "", "Ask {$hl:Old Wang now"},
        {"an empty highlight stays", "{$hl:$}", "", "{$hl:$}"},
        {"a name holding a highlight stays text", "{$task_monsters$}", "{$hl:x$}", "{$hl:x$}"},
        {"a name holding the monsters tag stays text", "{$task_monsters$}", "{$task_monsters$}", "{$task_monsters$}"},
        {"a name holding the articles tag stays text", "{$task_articles$}.", "{$task_articles$}", "{$task_articles$}."},
        {"a monster list holding the articles tag stays text", "{$task_monsters$}", "A{$task_articles$}",
         "A{$task_articles$}"},
        {"a list holding a highlight before one stays text", "{$task_monsters$}{$hl:b$}", "{$hl:a$}", "{$hl:a$} b "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(task_text::formatTags(c.text, c.targets), c.shown) << c.name;
    }
    // Each rule alone leaves the other tags.
    EXPECT_EQ(task_text::formatHighlights("{$hl:a$}{$task_monsters$}"), " a {$task_monsters$}");
    // The monsters rule is given "W" and leaves the articles tag, and the next line checks the
    // reverse, so a caller can fill the two tags with different lists.
    EXPECT_EQ(task_text::formatMonsters("{$task_monsters$}{$task_articles$}", "W"), "W{$task_articles$}");
    EXPECT_EQ(task_text::formatArticles("{$task_monsters$}{$task_articles$}", "A"), "{$task_monsters$}A");
}

// Goals are grouped under keys such as "1" and "2", and the list runs through the groups, joined
// by a comma and a blank. Articles count only when the task has no monsters.
TEST_F(TaskTextTest, TheTargetListNamesEveryGoalOfTheMonstersElseOfTheArticles) {
    // This and the next string are members without the outer braces, so a case can put either one,
    // or both with a comma between them, into one JSON object.
    const std::string twoMonsterGroups = R"("monsters":{"1":[{"monster":{"name":"Wolf"},"requiredAmount":2}],)"
                                         R"("2":[{"monster":{"name":"Boar"},"requiredAmount":5}]})";
    const std::string twoArticleGroups = R"("articles":{"1":[{"article":{"name":"Ore"},"requiredAmount":3}],)"
                                         R"("2":[{"article":{"name":"Herb"},"requiredAmount":1}]})";
    struct Case {
        const char* name;
        std::string task;
        bool reached;
        std::string list;
    };
    const Case cases[] = {
        {"no goals", "{}", false, ""},
        {"two monster groups to accept", "{" + twoMonsterGroups + "}", false, "Wolf (0/2), Boar (0/5)"},
        {"two article groups to accept", "{" + twoArticleGroups + "}", false, "Ore (0/3), Herb (0/1)"},
        {"handed in: done as required", "{" + twoArticleGroups + "}", true, "Ore (3/3), Herb (1/1)"},
        {"both kinds: only the monsters", "{" + twoMonsterGroups + "," + twoArticleGroups + "}", false,
         "Wolf (0/2), Boar (0/5)"},
    };
    for (const Case& c : cases) {
        // With reached false the done count is 0, as in "Ore (0/3)"; with true it equals the
        // requirement, as in "Ore (3/3)". No actual progress enters the list.
        TaskVO* task = taskOf(c.task);
        EXPECT_EQ(task_text::requirementList(task->getMonsters(), task->getArticles(), c.reached), c.list) << c.name;
    }
}

// The amount 5000000000 is above the 32-bit range; cut to 32 bits it would read 705032704. The
// expected "Money 5000000000;" therefore proves that the full value reaches the text.
TEST_F(TaskTextTest, FixedAwardTextsGoByTargetIdWithTheir64BitAmount) {
    struct Case {
        const char* name;
        std::string awards;
        std::string text;
        unsigned tiles;
    };
    // Texts are joined without a separator; the semicolons come from the language texts. In the
    // tile case, target types 1, 2 and 6 give one tile each and type 4 gives none, hence 3 tiles
    // and an empty text.
    const Case cases[] = {
        {"money and experience in order",
         R"([{"targetType":3,"targetId":1,"amount":{"baseValue":5000000000}},)"
         R"({"targetType":3,"targetId":4,"amount":{"baseValue":7}}])",
         "Money 5000000000;Exp 7;", 0},
        {"ids 8, 9 and 13 and those outside 1 to 16 give nothing",
         R"([{"targetType":3,"targetId":8},{"targetType":3,"targetId":9},{"targetType":3,"targetId":13},)"
         R"({"targetType":3,"targetId":17},{"targetType":3,"targetId":0}])",
         "", 0},
        {"the last id of the table", R"([{"targetType":3,"targetId":16,"amount":{"baseValue":2}}])", "Growth 2;", 0},
        {"a text that does not fit shows unformatted",
         R"([{"targetType":3,"targetId":2,"amount":{"baseValue":3}}])", "Gold %d;", 0},
        {"items and mercenaries become tiles, other kinds nothing",
         R"([{"targetType":1,"targetId":1001},{"targetType":2,"targetId":2001},{"targetType":6,"targetId":5},)"
         R"({"targetType":4,"targetId":1}])",
         "", 3},
    };
    for (const Case& c : cases) {
        TaskVO* task = taskOf(R"({"fixedAwards":)" + c.awards + "}");
        // A fresh array for each case, because fixedAwardText adds its tiles to the array it is
        // given.
        engine::Array* tiles = engine::Array::create();
        EXPECT_EQ(task_text::fixedAwardText(task->getFixedAwards(), tiles), c.text) << c.name;
        EXPECT_EQ(tiles->count(), c.tiles) << c.name;
    }
    // The walk ends at an element that is no award.
    engine::Array* awards = taskOf(R"({"fixedAwards":[{"targetType":3,"targetId":1,"amount":{"baseValue":1}},)"
                                   R"({"targetType":3,"targetId":4,"amount":{"baseValue":2}}]})")
                                ->getFixedAwards();
    // The string goes between the two awards. The result "Money 1;" without the experience text
    // shows that the walk stops there and does not skip the element and go on. The list holds no
    // item, so a null tile array is enough.
    awards->insertObject(engine::String::create("no award"), 1);
    EXPECT_EQ(task_text::fixedAwardText(awards, nullptr), "Money 1;");
}

TEST_F(TaskTextTest, TheColumnGrowsUpwardsFromTheAwardsAtBothWidths) {
    struct Case {
        const char* name;
        float width;
        bool optional;
        bool fixed;
    };
    // The order counts: entries 0 and 2 have the same sections and differ in width, and their
    // heights are compared after the loop.
    const Case cases[] = {
        {"dialog, all sections", 336, true, true},
        {"dialog, texts only", 336, false, false},
        {"detail, all sections", 196, true, true},
        {"detail, fixed tiles only", 196, false, true},
    };
    // 60 times "word " makes 300 characters, long enough to wrap at both widths, so that the width
    // shows in the height.
    std::string description;
    for (int i = 0; i < 60; ++i) description += "word ";
    std::vector<float> heights;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TaskColumnStyle style = {c.width, engine::Size(c.width, 136), engine::Point(180, 105), {"A", "B", "C", "D"}};
        // A section without tiles is passed as null. The column must then leave out its grid, and
        // for the optional tiles their title too.
        GridTile* optional = c.optional ? GridTile::create(nullptr, 1, 2, 4, 4) : nullptr;
        GridTile* fixed = c.fixed ? GridTile::create(nullptr, 1, 3, 2, 4) : nullptr;
        ce::CENodeScrollView* column =
            task_column::create(style, description, "targets", "fixed", optional, fixed, engine::Rgb(0, 255, 0));
        ASSERT_NE(column, nullptr);
        engine::Node* content = column->getNode();
        // Every child lies inside the content, the texts within the text width.
        float top = 0;
        // Starts far above any real position so that the first child replaces it; an empty column
        // would fail the check for 6 below.
        float lowest = 1e9f;
        for (engine::Node* child : engine::each<engine::Node>(content->getChildren())) {
            const engine::Rect box = child->boundingBox();
            EXPECT_GE(box.getMinX(), 0);
            EXPECT_LE(box.getMaxX(), c.width);
            top = std::max(top, box.getMaxY());
            lowest = std::min(lowest, box.getMinY());
        }
        EXPECT_FLOAT_EQ(lowest, 6) << "the first section stands 6 above the origin";
        // The same margin of 6 stands above the highest child as below the lowest one, so the
        // content height follows from the sections and is no fixed number.
        EXPECT_FLOAT_EQ(content->getContentSize().height, top + 6);
        // The child count checked next works out as 9 with all sections (6 + 2 + 1), 6 with texts
        // alone and 7 with just the fixed tiles.
        EXPECT_FLOAT_EQ(content->getContentSize().width, c.width);
        // Three texts, a title each and one more over optional tiles, and the grids.
        EXPECT_EQ(content->getChildrenCount(), 6u + (c.optional ? 2u : 0u) + (c.fixed ? 1u : 0u));
        // Kept in the order of the cases, as the comparison after the loop picks heights by index.
        heights.push_back(content->getContentSize().height);
    }
    // The narrower detail wraps the same description into more lines.
    EXPECT_GT(heights[2], heights[0]);
}

}  // namespace
