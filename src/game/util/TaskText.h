#pragma once
// What task texts are made of, for every screen that shows a task: the server
// writes them with placeholder tags. "{$hl:word$}" is a highlighted word and
// becomes " word "; "{$task_monsters$}" and "{$task_articles$}" become the task's
// target list. The tags are replaced in one pass from left to right, and what a
// replacement puts in is never searched again, so a monster or item name that
// reads like a tag stays text.
//
// A target list entry is "name (done/required)". Fixed awards of the currency and
// attribute kind (target type 3) read as localized texts by target id, each a
// pattern for the award's 64-bit amount.

#include <cstdint>
#include <string>

namespace engine {
class Array;
class Dictionary;
class Object;
}  // namespace engine

namespace task_text {

// Each tag rule on its own.
std::string formatHighlights(const std::string& text);
std::string formatMonsters(const std::string& text, const std::string& targets);
std::string formatArticles(const std::string& text, const std::string& targets);
// The three rules in one pass, both list tags becoming `targets`.
std::string formatTags(const std::string& text, const std::string& targets);

std::string targetEntry(const std::string& name, int done, int required);
// The entry of one requirement of a task definition (TaskMonsterVO or
// TaskArticleVO): done is the required amount when `reached`, else 0. False for
// any other record.
bool requirementEntry(engine::Object* requirement, bool reached, std::string& entry);
// The requirements of a definition: the monster lists when there are any, else
// the article lists; every entry of every list joined by ", ". A list ends at its
// first element that is no requirement, the walk at the first value that is no
// list.
std::string requirementList(engine::Dictionary* monsters, engine::Dictionary* articles, bool reached);

// The award texts of the task screens and those of the daily activities.
enum class AwardTexts { kTask, kDaily };
// The text key of a fixed award of target type 3 by its target id; none for the
// ids without a text (8, 9, 13 and those outside 1 to 16).
const char* fixedAwardKey(int targetId, AwardTexts texts = AwardTexts::kTask);
// The texts of the fixed awards of target type 3 in order, without separators;
// `tiles` (when given) gains the item awards (target types 1 and 2) and, on the
// task screens, the mercenary awards (6). The walk ends at the first element that
// is no TaskAwardVO.
std::string fixedAwardText(engine::Array* awards, engine::Array* tiles, AwardTexts texts = AwardTexts::kTask);

}  // namespace task_text
