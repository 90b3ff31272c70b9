#pragma once
// The orders in which screens list records. Each function is the "comes first"
// test of a sort over an engine array's storage:
//
//     std::sort(items->begin(), items->end(), sortActorProperty);
//
// or, reading each element once, sortObjects(items, sortActorProperty). A test
// takes two elements, a and b, and is true when a comes before b: a strict
// less-than by keys taken in turn, the first key that differs deciding. Elements
// equal in every key keep no defined order (the sorts are unstable). The tests
// read only the records' getters and change nothing.
//
// An element of another kind (the placeholder of a JSON null, say), or a record
// without the nested record a key comes from, sorts with 0 (false, an empty text)
// for each key it lacks, so a mixed list still sorts by one consistent order.

namespace engine {
class Array;
class Object;
}

using ComesFirst = bool (*)(const engine::Object* a, const engine::Object* b);

// Owned equipment (ActorEquipmentVO) of the role pack: talismans first, then the
// definition's grade, its level, the owned piece's enhancement level and its id,
// each higher first.
bool sortActorEquipment(const engine::Object* a, const engine::Object* b);
// Owned items (ActorArticleVO) of the other packs: owned id, higher first.
bool sortActorProperty(const engine::Object* a, const engine::Object* b);
// Owned items (ActorArticleVO) of the warehouse: equipment (article type 1) before
// every other type, then the definition's id, higher first.
bool sortActorWarehouse(const engine::Object* a, const engine::Object* b);
// Store products (IAPItem): price, lower first.
bool sortGoldPrice(const engine::Object* a, const engine::Object* b);
// Top-up options (TopupOption): money, lower first.
bool sortTopupGoldPrice(const engine::Object* a, const engine::Object* b);
// State effects of a battle fighter (BDBuff): index, lower first.
bool sortBattleStateSfx(const engine::Object* a, const engine::Object* b);
// Depot mercenaries (ActorMercenaryVO): the race id of the mercenary's monster,
// higher first; then the monster's name in ascending byte order (of two names one
// of which continues the other, the shorter first); then the monster's id, higher
// first.
bool sortStockedMercenaries(const engine::Object* a, const engine::Object* b);
// Optional task awards (AcquisitionVO): the id of the award's article short form,
// lower first.
bool sortOptAwards(const engine::Object* a, const engine::Object* b);
// Skill definitions (Skill): id, lower first.
bool sortSkill(const engine::Object* a, const engine::Object* b);
// Skill list entries (ActorSkillVO): id, lower first.
bool sortActorSkillVO(const engine::Object* a, const engine::Object* b);
// Top-up bonus rewards (ActorRewardVO): the id of the reward, lower first.
bool sortActorReward(const engine::Object* a, const engine::Object* b);
// Path-search entries (Entry): cost so far plus estimate (g + h), lower first.
bool sortEntry(const engine::Object* a, const engine::Object* b);

// Sorts `items` in place in the order of `comesFirst`, as std::sort with the test
// would. For the tests above, each element is read as its record class and its
// keys are taken once before sorting, not twice at every comparison; any other
// test is handed to std::sort as it is.
void sortObjects(engine::Array* items, ComesFirst comesFirst);
