/*
 * Builds cultivation and meditation records from JSON fixtures and compares their getters with the
 * expected values. One fixture holds several bodies, so a test keeps the parsed document in a
 * local and picks each body with json::member. A player or mercenary state holds a step record per
 * attribute, and an absent step is a null pointer. Each test opens its own PoolScope before
 * creating records, and the tests share no objects.
 */
#include <gtest/gtest.h>

#include "Models/model/ActorMeditationRecordVO.h"
#include "Models/model/BattleReportVO.h"
#include "Models/model/CultivationVO.h"
#include "Models/model/FigureCultivationVO.h"
#include "Models/model/GraberMeditationPositionResult.h"
#include "Models/model/MeditationPlace.h"
#include "RecordTestSupport.h"
#include "engine/base/AutoreleasePool.h"

using records_test::fixture;

namespace {

TEST(CultivationRecords, PlayersStateWithoutOneStep) {
    engine::PoolScope pool;
    const Json::Value reply = fixture("cultivation.json");
    ActorCultivationVO* state = ActorCultivationVO::createWithJsonValue(json::member(reply, "resultData"));
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->getFigureId(), 3);
    // A signed 32-bit field ends at 2147483647, so 3000000000 needs a 64-bit read and a 64-bit
    // field.
    EXPECT_EQ(state->getCooldown(), 3000000000LL) << "a cooldown above the 32-bit range";

    CultivationVO* attack = state->getAttack();
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->getLevel(), 4);
    EXPECT_EQ(attack->getValue(), 120);
    EXPECT_EQ(attack->getMoneyCost(), 5000);
    EXPECT_EQ(attack->getHonorCost(), 30);
    EXPECT_EQ(attack->getNectarCost(), 2);
    EXPECT_EQ(attack->getCooldown(), 600000);
    EXPECT_EQ(attack->getNextActorRealm(), 2);
    EXPECT_EQ(attack->getType(), "ATTACK");
    // The absent defence step must not keep the HP and MP steps from being read, which the next
    // checks confirm.
    EXPECT_EQ(state->getDefence(), nullptr);
    ASSERT_NE(state->getHP(), nullptr);
    EXPECT_EQ(state->getHP()->getType(), "HP");
    ASSERT_NE(state->getMP(), nullptr);
    EXPECT_EQ(state->getMP()->getLevel(), 1);
}

TEST(CultivationRecords, MercenaryStateParsesAsItsBase) {
    engine::PoolScope pool;
    const Json::Value reply = fixture("cultivation.json");
    ActorMercenaryCultivationVO* state = ActorMercenaryCultivationVO::createWithJsonValue(json::member(reply, "mercenary"));
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->getFigureId(), 77);
    EXPECT_EQ(state->getAttack()->getType(), "ATTACK");
    EXPECT_EQ(state->getDefence()->getLevel(), 5);
    EXPECT_EQ(state->getHP(), nullptr);
    // Both states derive from FigureCultivationVO, yet a mercenary state is not a player state.
    // Code that holds just the base pointer can therefore tell them apart with dynamic_cast.
    EXPECT_EQ(dynamic_cast<ActorCultivationVO*>(static_cast<FigureCultivationVO*>(state)), nullptr);
}

TEST(MeditationRecords, SeatsPlacesAndAGrab) {
    engine::PoolScope pool;
    const Json::Value data = fixture("meditation.json");
    engine::Array* seats = JsonObject::getJsonArrayWithJsonValues<ActorMeditationRecordVO>(json::member(data, "seats"));
    // The unchecked cast of element 0 below relies on this count and on the type given to the
    // array reader.
    ASSERT_EQ(seats->count(), 2u);
    auto* seat = static_cast<ActorMeditationRecordVO*>(seats->objectAtIndex(0));
    EXPECT_EQ(seat->getId(), 5000000001LL);
    EXPECT_EQ(seat->getActorId(), 3);
    EXPECT_EQ(seat->getActorName(), "Yang Jian");
    EXPECT_EQ(seat->getActorImage(), "head_01");
    EXPECT_EQ(seat->getActorLevel(), 45);
    EXPECT_EQ(seat->getActorProfession(), "MEL");
    EXPECT_EQ(seat->getPlaceId(), 2);
    EXPECT_EQ(seat->getStartTime(), 1700000000000LL);
    EXPECT_EQ(seat->getEndTime(), 1700003600000LL);
    EXPECT_EQ(seat->getStatus(), 1);
    // A seat without a grabber gives 0 and empty text, so these getters need no null check.
    EXPECT_EQ(seat->getGrabberId(), 0);
    EXPECT_EQ(seat->getGrabberName(), "");
    EXPECT_EQ(seat->getGrabberLevel(), 0);
    EXPECT_EQ(seat->getGrabberProfession(), "");
    EXPECT_EQ(seat->getPosition(), 4);
    // The end lies 3600000 after the start, but the span is 2400000, so it is a value of its own
    // and not the difference of the two times.
    EXPECT_EQ(seat->getSpanTime(), 2400000);
    EXPECT_EQ(seat->getExpStep(), 35);
    EXPECT_EQ(seat->getExp(), 4200);

    GraberMeditationPositionResult* grab = GraberMeditationPositionResult::createWithJsonValue(json::member(data, "grab"));
    ASSERT_NE(grab, nullptr);
    EXPECT_NE(grab->getFightReport(), nullptr);
    ASSERT_NE(grab->getRecord(), nullptr);
    EXPECT_EQ(grab->getRecord()->getGrabberId(), 3);
    EXPECT_EQ(grab->getRecord()->getGrabberName(), "Yang Jian");
    EXPECT_EQ(grab->getRecord()->getGrabberLevel(), 45);
    EXPECT_EQ(grab->getRecord()->getGrabberProfession(), "MEL");
    // A lost grab still yields a result object; its report and its record are null, and a caller
    // must test them before use.
    GraberMeditationPositionResult* lost = GraberMeditationPositionResult::createWithJsonValue(json::member(data, "lostGrab"));
    EXPECT_EQ(lost->getFightReport(), nullptr);
    EXPECT_EQ(lost->getRecord(), nullptr);

    engine::Dictionary* places = JsonObject::getJsonMapWithJsonValues<MeditationPlace>(json::member(data, "meditationPlaces"));
    ASSERT_EQ(places->count(), 2u);
    // The map is keyed by text, so the lookup takes "2" and not the number 2.
    auto* place = static_cast<MeditationPlace*>(places->objectForKey("2"));
    EXPECT_EQ(place->getActorLevel(), 40);
    EXPECT_EQ(place->getAmount(), 4);
}

}  // namespace
