/*
 * Checks that actor states, mercenary states and attributes are built correctly from one shared
 * JSON sample, including the records nested inside them. Each test picks one or two members of
 * that sample, converts them to an array or dictionary of records, and follows the getters down
 * from state to effect to attribute. Besides plain values, the tests fix what a reader gets for an
 * absent nested record, a key spelled for another class and a value of the wrong JSON type.
 */
#include <gtest/gtest.h>

#include "Models/model/ActorAttribute.h"
#include "Models/model/ActorBonusAttribute.h"
#include "Models/model/Attribute.h"
#include "Models/model/EffectState.h"
#include "Models/model/FigureState.h"
#include "RecordTestSupport.h"
#include "engine/base/AutoreleasePool.h"

using records_test::fixture;

namespace {

// GoogleTest builds a new fixture object for each test, so the sample is read afresh and no test
// sees another's records. Members are destroyed in reverse order, so the pool, declared first,
// outlives the JSON value.
class StateRecords : public testing::Test {
protected:
    engine::PoolScope pool_;
    Json::Value states_ = fixture("states.json");
};

TEST_F(StateRecords, ActorStateWithItsEffect) {
    engine::Array* list = JsonObject::getJsonArrayWithJsonValues<ActorState>(json::member(states_, "actorStates"));
    ASSERT_EQ(list->count(), 2u);
    // dynamic_cast proves that the array really holds ActorState objects; a wrong class gives null
    // and fails on the next line. The static_cast at the end of this test has no such check.
    auto* state = dynamic_cast<ActorState*>(list->objectAtIndex(0));
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->getId(), 11);
    EXPECT_EQ(state->getFigureId(), 3);

    EffectState* effect = state->getState();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getId(), 101);
    EXPECT_EQ(effect->getAttributeId(), 55);
    EXPECT_EQ(effect->getFightId(), 0);
    EXPECT_EQ(effect->getEffect(), "HP_REGEN");
    EXPECT_EQ(effect->getPriority(), 2);
    EXPECT_TRUE(effect->getStaticFlag());
    EXPECT_EQ(effect->getDurationType(), 4);
    // The remaining time is 3600000 while the duration below is 3600, a factor of 1000, so the two
    // fields must not be compared directly.
    EXPECT_EQ(effect->getRemain(), 3600000);
    EXPECT_EQ(effect->getGroupId(), 9);
    EXPECT_EQ(effect->getErval(), 1000);
    EXPECT_EQ(effect->getEffectPo(), 15);
    EXPECT_EQ(effect->getStartTime(), 1700000000123LL) << "times keep 64 bits";
    EXPECT_EQ(effect->getLastCheckTime(), 1700000060123LL);
    EXPECT_EQ(effect->getInitiator(), "potion");
    EXPECT_EQ(effect->getImage(), "buff_regen");
    EXPECT_EQ(effect->getDuration(), 3600);
    EXPECT_EQ(effect->getDescription(), "Regeneration");

    // The nested attribute is a record of its own: its id 55 equals the effect's attribute id, and
    // it repeats several of the effect's values under other names, such as 1000 for both getErval
    // and getInterval.
    Attribute* attribute = effect->getGenerateAttribute();
    ASSERT_NE(attribute, nullptr);
    EXPECT_EQ(attribute->getId(), 55);
    EXPECT_EQ(attribute->getKey(), "REGEN");
    EXPECT_EQ(attribute->getEffect(), "HP_REGEN");
    EXPECT_EQ(attribute->getDuration(), 3600);
    EXPECT_EQ(attribute->getDurationType(), 4);
    EXPECT_EQ(attribute->getInterval(), 1000);
    EXPECT_EQ(attribute->getProbability(), 100);
    EXPECT_EQ(attribute->getEffectPoint(), 15);
    EXPECT_TRUE(attribute->getStaticFlag());
    EXPECT_EQ(attribute->getDescription(), "Restores hit points");
    EXPECT_EQ(attribute->getImage(), "buff_regen");

    EXPECT_EQ(static_cast<ActorState*>(list->objectAtIndex(1))->getState(), nullptr) << "a state without \"state\"";
}

TEST_F(StateRecords, MercenaryStateReadsItsOwnSpellingsOnly) {
    engine::Array* list = JsonObject::getJsonArrayWithJsonValues<MercenaryState>(json::member(states_, "mercenaryStates"));
    ASSERT_EQ(list->count(), 1u);
    auto* state = static_cast<MercenaryState*>(list->objectAtIndex(0));
    EXPECT_EQ(state->getMercenaryId(), 12);
    // Writing through the mercenary setter and reading through getFigureId shows that both names
    // reach the same value: 12 becomes 14 under either.
    state->setMercenaryId(14);
    EXPECT_EQ(state->getFigureId(), 14);
    ASSERT_NE(state->getState(), nullptr);
    EXPECT_EQ(state->getState()->getErval(), 0) << "\"interval\" is the attribute's key, not the effect's";
    // The effect points also fall back to 0 here, whereas the actor's effect above reads 15.
    EXPECT_EQ(state->getState()->getEffectPo(), 0);
}

TEST_F(StateRecords, AttributesByNameAndBonuses) {
    // The JSON member names become the dictionary keys, so an attribute is looked up by name
    // instead of by position.
    engine::Dictionary* attributes = JsonObject::getJsonMapWithJsonValues<ActorAttribute>(json::member(states_, "attributes"));
    auto* transformations = dynamic_cast<ActorAttribute*>(attributes->objectForKey("MTC"));
    ASSERT_NE(transformations, nullptr);
    EXPECT_EQ(transformations->getId(), 1);
    EXPECT_EQ(transformations->getActorId(), 3);
    EXPECT_EQ(transformations->getName(), "MTC");
    // Attribute values are held as text, so the 4 is compared as a string and a caller that needs
    // a number has to convert it.
    EXPECT_EQ(transformations->getValue(), "4");
    EXPECT_EQ(static_cast<ActorAttribute*>(attributes->objectForKey("FLW"))->getValue(), "")
        << "a number is not read as text";

    engine::Array* bonuses = JsonObject::getJsonArrayWithJsonValues<ActorBonusAttribute>(json::member(states_, "bonuses"));
    ASSERT_EQ(bonuses->count(), 2u);
    auto* bonus = static_cast<ActorBonusAttribute*>(bonuses->objectAtIndex(0));
    EXPECT_EQ(bonus->getId(), 5);
    EXPECT_EQ(bonus->getActorId(), 3);
    ASSERT_NE(bonus->getAttribute(), nullptr);
    EXPECT_EQ(bonus->getAttribute()->getKey(), "VIP_EXP");
    EXPECT_EQ(bonus->getAttribute()->getProbability(), 50);
    // The second bonus is expected to have no attribute, so getAttribute can return null for an
    // element that itself exists.
    EXPECT_EQ(static_cast<ActorBonusAttribute*>(bonuses->objectAtIndex(1))->getAttribute(), nullptr);
}

}  // namespace
