/*
 * Builds the strings a task screen shows: it fills the placeholder tags of a text, turns a
 * definition's requirements into the list that goes into those tags, and words the currency
 * awards. The list has to exist before the format functions run, as they take it as finished text
 * and combine small rules for one TextPattern::replaceAll call. Nothing is kept between calls
 * except the tag patterns, and a missing record yields an empty text, an empty name or a zero
 * amount.
 */
#include "game/util/TaskText.h"

#include "Models/model/ArticleInfoVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/TaskVO.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/StringFormat.h"
#include "platform/GameLocalize.h"
#include "platform/TextPattern.h"

namespace task_text {

namespace {

constexpr int kCurrencyTarget = 3;
constexpr int kMercenaryTarget = 6;

// Built on the first call and kept until the program ends, so a rule may hold its address. The
// backslashes make the braces, dollar signs and colon literal.
const TextPattern& highlightTag() {
    static const TextPattern pattern("\\{\\$hl\\:[^\\{\\}]+\\$\\}");
    return pattern;
}
const TextPattern& monstersTag() {
    static const TextPattern pattern("\\{\\$task_monsters\\$\\}");
    return pattern;
}
const TextPattern& articlesTag() {
    static const TextPattern pattern("\\{\\$task_articles\\$\\}");
    return pattern;
}

// The tag's inner text lies between "{$hl:" and its closing "$}": the pattern
// holds no brace in between, so that is exactly what "(?<=\{\$hl\:)[^\{\}]+(?=\$\})"
// finds in it.
constexpr size_t kHighlightOpen = 5;
// For "{$hl:word$}" the tag has 11 characters: 5 open it and 2 close it, so substr takes 11 - 5 -
// 2 = 4 from position 5, which is "word".
constexpr size_t kHighlightClose = 2;

TextPattern::Rule highlightRule() {
    return {&highlightTag(), [](const std::string& tag) {
                // The sizes are unsigned: without this test a tag of fewer than 7 characters would
                // wrap the length below to a huge number.
                if (tag.size() <= kHighlightOpen + kHighlightClose) return std::string();
                return " " + tag.substr(kHighlightOpen, tag.size() - kHighlightOpen - kHighlightClose) + " ";
            }};
}
// The rule refers to both arguments instead of copying them, so they must outlive it. The callers
// here build it inside the replaceAll call, where `targets` is still alive.
TextPattern::Rule listRule(const TextPattern& tag, const std::string& targets) {
    return {&tag, [&targets](const std::string&) { return targets; }};
}

// The two families of award texts share their target ids: the task screens'
// and the daily activities'.
struct FixedAwardText {
    int targetId;
    const char* taskKey;
    const char* dailyKey;
};
const FixedAwardText kFixedAwardTexts[] = {
    {1, "VC_STUDY_SKILL_007", "VC_DAILYTASK_007"},  {2, "VC_STUDY_SKILL_008", "VC_DAILYTASK_008"},
    {3, "VC_STUDY_SKILL_009", "VC_DAILYTASK_009"},  {4, "VC_STUDY_SKILL_010", "VC_DAILYTASK_010"},
    {5, "VC_STUDY_SKILL_011", "VC_DAILYTASK_011"},  {6, "VC_STUDY_SKILL_012", "VC_DAILYTASK_012"},
    {7, "VC_STUDY_SKILL_013", "VC_DAILYTASK_013"},  {10, "VC_STUDY_SKILL_015", "VC_DAILYTASK_015"},
    {11, "VC_STUDY_SKILL_016", "VC_DAILYTASK_016"}, {12, "VC_STUDY_SKILL_017", "VC_DAILYTASK_017"},
    {14, "VC_STUDY_SKILL_019", "VC_DAILYTASK_019"}, {15, "VC_STUDY_SKILL_020", "VC_DAILYTASK_020"},
    {16, "VC_STUDY_SKILL_021", "VC_DAILYTASK_021"},
};

}  // namespace

std::string formatHighlights(const std::string& text) { return TextPattern::replaceAll(text, {highlightRule()}); }

std::string formatMonsters(const std::string& text, const std::string& targets) {
    return TextPattern::replaceAll(text, {listRule(monstersTag(), targets)});
}

std::string formatArticles(const std::string& text, const std::string& targets) {
    return TextPattern::replaceAll(text, {listRule(articlesTag(), targets)});
}

std::string formatTags(const std::string& text, const std::string& targets) {
    return TextPattern::replaceAll(
        text, {highlightRule(), listRule(monstersTag(), targets), listRule(articlesTag(), targets)});
}

std::string targetEntry(const std::string& name, int done, int required) {
    return engine::formatString("%s (%d/%d)", name.c_str(), done, required);
}

bool requirementEntry(engine::Object* requirement, bool reached, std::string& entry) {
    if (auto* monster = dynamic_cast<TaskMonsterVO*>(requirement)) {
        const int required = monster->getRequiredAmount();
        // A requirement without its monster record still gives an entry, with an empty name: 5
        // required and not reached reads " (0/5)".
        entry = targetEntry(monster->getMonster() ? monster->getMonster()->getName() : std::string(),
                            reached ? required : 0, required);
        return true;
    }
    if (auto* article = dynamic_cast<TaskArticleVO*>(requirement)) {
        const int required = article->getRequiredAmount();
        entry = targetEntry(article->getArticle() ? article->getArticle()->getName() : std::string(),
                            reached ? required : 0, required);
        return true;
    }
    return false;
}

std::string requirementList(engine::Dictionary* monsters, engine::Dictionary* articles, bool reached) {
    // Counts the groups and not what is in them: a monster dictionary holding one empty list still
    // wins over the articles, and the result is then empty.
    engine::Dictionary* source = monsters && monsters->count() > 0 ? monsters
                                 : articles && articles->count() > 0 ? articles
                                                                     : nullptr;
    std::string list;
    if (!source) return list;
    for (const auto& group : *source) {
        auto* requirements = dynamic_cast<engine::Array*>(group.object);
        if (!requirements) break;
        for (engine::Object* element : *requirements) {
            std::string entry;
            if (!requirementEntry(element, reached, entry)) break;
            // Tests the text so far and not an index, so the separator is also right between two
            // groups.
            if (!list.empty()) list += ", ";
            list += entry;
        }
    }
    return list;
}

const char* fixedAwardKey(int targetId, AwardTexts texts) {
    for (const FixedAwardText& text : kFixedAwardTexts) {
        if (text.targetId == targetId) return texts == AwardTexts::kDaily ? text.dailyKey : text.taskKey;
    }
    return nullptr;
}

std::string fixedAwardText(engine::Array* awards, engine::Array* tiles, AwardTexts texts) {
    // The daily activities show no mercenary tiles.
    const bool mercenaryTiles = texts == AwardTexts::kTask;
    std::string text;
    if (!awards) return text;
    for (engine::Object* element : *awards) {
        auto* award = dynamic_cast<TaskAwardVO*>(element);
        if (!award) break;
        const int type = award->getTargetType();
        if (AcquisitionVO::isArticleTarget(type) || (mercenaryTiles && type == kMercenaryTarget)) {
            if (tiles) tiles->addObject(award);
            continue;
        }
        // On the daily activities this also drops the mercenary awards, which the test above does
        // not catch there.
        if (type != kCurrencyTarget) continue;
        const char* key = fixedAwardKey(award->getTargetId(), texts);
        if (!key) continue;
        const AcquisitionValueBean* amount = award->getAmount();
        // The cast gives the format argument one fixed width whatever type getBaseValue returns;
        // an award without an amount reads as 0.
        text += LOC_FORMAT(key, static_cast<long long>(amount ? amount->getBaseValue() : 0));
    }
    return text;
}

}  // namespace task_text
