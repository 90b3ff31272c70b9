// Task texts: the highlight tags and the targets tags filled from a task's
// monsters or articles, in one pass that never reads what it put in.

#include <gtest/gtest.h>

#include <string>

#include "Models/JsonAdapter.h"
#include "Models/model/ActorTaskVO.h"
#include "Models/model/TaskVO.h"
#include "engine/base/Dictionary.h"
#include "session/ZQPublicCtrl.h"
#include "support/EngineFixture.h"

namespace {

// A parse failure marks the test as failed, with the text, but does not stop it; the value is
// still returned.
Json::Value parsed(const std::string& text) {
    Json::Value value;
    EXPECT_TRUE(json::parse(text, value)) << text;
    return value;
}

// The player's progress on an accepted task ("monsters" or "articles" of it).
engine::Dictionary* progress(const char* kind, const std::string& members) {
    // The members are wrapped under the given kind, so progress("monsters", "") parses
    // {"monsters":{}}. That is a task with an empty set, as opposed to the null dictionaries other
    // rows pass.
    ActorTaskVO* task = ActorTaskVO::createWithJsonValue(parsed("{\"" + std::string(kind) + "\":{" + members + "}}"));
    return std::string(kind) == "monsters" ? task->getMonsters() : task->getArticles();
}

// A task definition's requirements.
engine::Dictionary* requirements(const std::string& members) {
    // In a definition each key holds an array of targets, where progress holds one object per key.
    return TaskVO::createWithJsonValue(parsed("{\"monsters\":{" + members + "}}"))->getMonsters();
}

class ZQPublicCtrlTagsTest : public testing_support::EngineFixture {
protected:
    ZQPublicCtrl* hub() const { return ZQPublicCtrl::getInstance(); }
};

// Each row formats one text and compares the whole result, spaces and commas included, since the
// separators belong to the behaviour.
TEST_F(ZQPublicCtrlTagsTest, TagsBecomeTheWordsAndTheTargetsTheyStandFor) {
    const std::string wolfAndBoar = R"("1":{"monsterName":"Wolf","finishedAmount":3,"requiredAmount":10},)"
                                    R"("2":{"monsterName":"Boar","finishedAmount":0,"requiredAmount":5})";
    struct Case {
        const char* name;
        std::string text;
        engine::Dictionary* monsters;
        engine::Dictionary* articles;
        int kind;
        std::string shown;
    };
    // A highlight brings one space on each side, so "Ask {$hl:Old Wang$} twice." gains a second
    // space at both ends of the name. A missing finishedAmount shows as 0. The row whose monster
    // name is itself made of tags shows that inserted text is left alone, while the real highlight
    // after it is still replaced.
    const Case cases[] = {
        {"progress of two monsters", "Hunt {$task_monsters$}.", progress("monsters", wolfAndBoar), nullptr, 1,
         "Hunt Wolf (3/10), Boar (0/5)."},
        {"a definition's list begins with a comma",
         "Hunt{$task_monsters$}",
         requirements(R"("1":[{"monster":{"name":"Wolf"},"requiredAmount":10},)"
                      R"({"monster":{"name":"Boar"},"requiredAmount":5}])"),
         nullptr, 0, "Hunt, Wolf (0/10), Boar (0/5)"},
        {"a highlight after a space keeps both spaces", "Ask {$hl:Old Wang$} twice.", nullptr, nullptr, 1,
         "Ask  Old Wang  twice."},
        {"every highlight", "{$hl:a$}{$hl:b$}", nullptr, nullptr, 1, " a  b "},
        {"no monsters: the articles fill both tags", "{$task_monsters$}|{$task_articles$}",
         progress("monsters", ""),
         progress("articles", R"("4":{"articleName":"Herb","finishedAmount":1,"requiredAmount":2})"), 1,
         "Herb (1/2)|Herb (1/2)"},
        {"no tags", "Nothing to fill {in} here.", nullptr, nullptr, 1, "Nothing to fill {in} here."},
        {"a tag without targets goes", "Hunt {$task_monsters$}!", nullptr, nullptr, 1, "Hunt !"},
        {"a name that is a tag stays text", "{$task_monsters$} and {$hl:x$}",
         progress("monsters", R"("1":{"monsterName":"{$task_articles$}{$hl:y$}","requiredAmount":1})"), nullptr,
         1, "{$task_articles$}{$hl:y$} (0/1) and  x "},
        {"an empty or broken highlight stays", "{$hl:$} {$hl:a{b$}", nullptr, nullptr, 1, "{$hl:$} {$hl:a{b$}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hub()->doFormatTaskTarget(c.text, c.monsters, c.articles, c.kind), c.shown);
    }
}

// Each function touches its own tag only and replaces every occurrence of it: two monsters tags
// filled with "W" give "WW" and the articles tag stays.
TEST_F(ZQPublicCtrlTagsTest, EachTagKindIsReplacedOnItsOwn) {
    EXPECT_EQ(hub()->doFormatTag_HL("{$hl:Li$} {$task_monsters$}"), " Li  {$task_monsters$}");
    EXPECT_EQ(hub()->doFormatTag_Monsters("{$task_monsters$}{$task_monsters$}{$task_articles$}", "W"),
              "WW{$task_articles$}");
    // The replacement equals the tag, so a search that restarted at the inserted text would find
    // it again without end. It has to continue behind what it put in.
    EXPECT_EQ(hub()->doFormatTag_Articles("{$task_articles$}", "{$task_articles$}"), "{$task_articles$}")
        << "what is put in is not searched again";
}

}  // namespace
