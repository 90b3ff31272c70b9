// The arrays that request bodies carry as JSON: records, texts and numbers, in list
// order; nothing at all is JSON null, and an element of the wrong kind is reported
// and left out.

#include <gtest/gtest.h>
#include <json/value.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "Models/JsonAdapter.h"
#include "Models/model/MessageTopic.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "services/JsonUtil.h"

namespace {

// The container takes any engine::Object, which is what lets a row put a text among records or a
// number among texts.
engine::Array* arrayOf(std::initializer_list<engine::Object*> elements) {
    engine::Array* array = engine::Array::create();
    for (engine::Object* element : elements) array->addObject(element);
    return array;
}

TEST(JsonUtil, ArraysKeepTheirOrderAndLeaveOutWhatIsOfTheWrongKind) {
    // Opened before the first object is made, because nothing below is released by hand.
    engine::PoolScope pool;
    engine::Object* map = MessageTopic::createWithStringTopic("map.3");
    engine::Object* chat = MessageTopic::createWithStringTopic("chat.world");
    engine::Object* text = engine::String::create("a");
    engine::Object* number = engine::Integer::create(3);
    struct Case {
        const char* name;
        // The conversion is deferred to the loop, so that it runs after the reset there and its
        // reports count for its own row.
        std::function<Json::Value()> write;
        const char* json;  // the compact text written
        // In the records row the one text is reported; in the texts row the number and the topic
        // record are, which makes 2.
        int reported;      // elements of the wrong kind
    };
    const Case cases[] = {
        {"records", [&] { return JsonUtil::arrayToJsonValue(arrayOf({map, text, chat})); },
         R"([{"ATopic":["map","3"],"stTopic":"map.3"},{"ATopic":["chat","world"],"stTopic":"chat.world"}])", 1},
        {"no records", [] { return JsonUtil::arrayToJsonValue(engine::Array::create()); }, "null", 0},
        {"no array of records", [] { return JsonUtil::arrayToJsonValue(nullptr); }, "null", 0},
        {"texts", [&] { return JsonUtil::stringArrayToJsonValue(arrayOf({text, number, map, text})); },
         R"(["a","a"])", 2},
        {"no texts", [] { return JsonUtil::stringArrayToJsonValue(nullptr); }, "null", 0},
        {"numbers", [] { return JsonUtil::arrayToJsonValue(std::vector<int>{3, -1, INT_MAX, INT_MIN}); },
         "[3,-1,2147483647,-2147483648]", 0},
        {"no numbers", [] { return JsonUtil::arrayToJsonValue(std::vector<int>()); }, "null", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::AssertState::reset();
        // An empty list and a null pointer both give "null" and not "[]", and neither counts as an
        // error.
        EXPECT_EQ(json::compactText(c.write()), c.json);
        // The count is compared first, since the loop over the messages would pass unnoticed if
        // there were none.
        EXPECT_EQ(engine::AssertState::count(), c.reported);
        for (const std::string& message : engine::AssertState::messages()) {
            EXPECT_EQ(message, "element type is wrong!");
        }
    }
}

}  // namespace
