// The award pop-up of a battle's outcome: which lines a list of gains or losses
// makes, in which order and with which amounts.

#include <gtest/gtest.h>

#include <string>

#include "JsonText.h"
#include "Models/model/AcquisitionVO.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/SimpleAwardVO.h"
#include "database/TestGameDatabase.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "game/util/BattleUtil.h"
#include "game/util/GameUtil.h"

namespace {

// The entries of a battle report's "awards" as the record reads them.
engine::Array* entries(const std::string& json) {
    const Json::Value list = game_test::parsed(json);
    engine::Array* read = engine::Array::create();
    for (const Json::Value& entry : list) {
        // A null in the JSON becomes a string object, which is no acquisition. The case with the
        // placeholder uses it to end the walk, so the attribute after it gives no line.
        if (entry.isNull()) {
            read->addObject(engine::String::create("placeholder"));
        } else {
            read->addObject(AcquisitionVO::createWithJsonValue(entry));
        }
    }
    return read;
}

// The lines last shown, each "type/id name icon amount", joined by " | ".
std::string shownLines() {
    // An empty icon still leaves its two blanks, which is why an expected line such as "3/1
    // VC_BATTLEREPORT_001  120" has a double space before the amount.
    std::string all;
    for (SimpleAwardVO* line : engine::each<SimpleAwardVO>(GameUtil::getInstance()->getLastScreenAwards())) {
        all += (all.empty() ? "" : " | ") + std::to_string(line->getTargetType()) + "/" +
               std::to_string(line->getTargetId()) + " " + line->getName() + " " + line->getIcon() + " " +
               std::to_string(line->getAmount());
    }
    return all;
}

// The base value is written as a JSON number and the apprentice's share as a quoted string, and
// without a share "catValues" is left out altogether. So attribute(6, "500") holds nothing but a
// base value of 500.
std::string attribute(int id, const std::string& base, const std::string& apprentice = "") {
    return R"({"targetType": 3, "targetId": )" + std::to_string(id) + R"(, "amount": {"baseValue": )" + base +
           (apprentice.empty() ? "" : R"(, "catValues": {"APPRENTICE": ")" + apprentice + R"("})") + "}}";
}

// Lines follow the order 1, 3, 1000, 6, 16, 10 whatever the order of the list, and the other kinds
// come after them with a target id of 0. The share is added to the base, 100 + 20 = 120, except
// for id 1000, which stays at 50. Two entries of one id do not add up: 500 and then 200 gives 200.
TEST(BattleUtilTest, TheAwardLinesOfAListOfGains) {
    engine::PoolScope pool;
    // The names and icons of the article lines, such as Iron Sword for 1001, are looked up and not
    // part of the entries, so the database must exist before the first list is shown.
    database_test::TestGameDatabase db;
    const struct {
        const char* what;
        std::string entries;
        const char* lines;
    } cases[] = {
        {"a later entry of an id replaces the earlier one, articles after the attributes",
         "[" + attribute(6, "500") + R"(, {"targetType": 1, "targetId": 1001, "amount": {"baseValue": 1}}, )" +
             attribute(6, "200") + "]",
         "3/6 VC_BATTLEREPORT_004 icon_money.png 200 | 1/0 Iron Sword sword_01 1"},
        {"the apprentice's share, but not for 1000",
         "[" + attribute(1, "100", "20") + ", " + attribute(1000, "50", "20") + "]",
         "3/1 VC_BATTLEREPORT_001  120 | 3/1000 VC_BATTLEREPORT_003  50"},
        {"the fixed order of the attributes",
         "[" + attribute(10, "6") + ", " + attribute(16, "5") + ", " + attribute(6, "4") + ", " + attribute(1000, "3") +
             ", " + attribute(3, "2") + ", " + attribute(1, "1") + "]",
         "3/1 VC_BATTLEREPORT_001  1 | 3/3 VC_BATTLEREPORT_002  2 | 3/1000 VC_BATTLEREPORT_003  3 | "
         "3/6 VC_BATTLEREPORT_004 icon_money.png 4 | 3/16 VC_BATTLEREPORT_006 icon_nectar.png 5 | "
         "3/10 VC_BATTLEREPORT_007 icon_honour.png 6"},
        {"64-bit amounts stay whole",
         "[" + attribute(6, "5000000000", "3000000000") +
             R"(, {"targetType": 2, "targetId": 2001, "amount": {"baseValue": 4294967297}}])",
         "3/6 VC_BATTLEREPORT_004 icon_money.png 8000000000 | 2/0 Red Potion potion_red 4294967297"},
        {"a mercenary is one line whatever its amount",
         R"([{"targetType": 6, "targetId": 3, "amount": {"baseValue": 3},
             "mercenary": {"name": "Yun", "image": "m_yun"}}])",
         "6/0 Yun m_yun 1"},
        {"zero values, other ids and types give no line",
         "[" + attribute(6, "0") + ", " + attribute(4, "30") +
             R"(, {"targetType": 5, "targetId": 1, "amount": {"baseValue": 9}},
                {"targetType": 1, "targetId": 4242, "amount": {"baseValue": 1}}])",
         ""},
        {"the walk ends at a placeholder", "[" + attribute(1, "7") + ", null, " + attribute(3, "8") + "]",
         "3/1 VC_BATTLEREPORT_001  7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter keeps rising over the cases, so each one compares with the value just before
        // its own call.
        const unsigned before = GameUtil::getInstance()->getScreenAwardEffects();
        BattleUtil::showBattleReportPopupEffect(entries(c.entries));
        // Shown also when no line was made.
        EXPECT_EQ(GameUtil::getInstance()->getScreenAwardEffects(), before + 1);
        EXPECT_EQ(shownLines(), c.lines);
    }

    // No list, or an empty one: no pop-up at all.
    const unsigned before = GameUtil::getInstance()->getScreenAwardEffects();
    // This differs from the case above whose entries all give no line: there the pop-up is still
    // counted, here the counter must not move.
    BattleUtil::showBattleReportPopupEffect(nullptr);
    BattleUtil::showBattleReportPopupEffect(engine::Array::create());
    EXPECT_EQ(GameUtil::getInstance()->getScreenAwardEffects(), before);
}

}  // namespace
