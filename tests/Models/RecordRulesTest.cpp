// The rules every record follows, on records of every field kind declared here
// with the same form as the game's records.

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <string>

#include "Models/CEObject.h"
#include "Models/JsonRecordDefine.h"
#include "Models/JsonValue.h"
#include "Models/model/PaginationSupport.h"
#include "RecordLookup.h"
#include "RecordTestSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Values.h"

using records_test::parse;
using records_test::textAt;

// A sample record is built in steps: its declaration here, a field list macro, a class body that
// hands the list to JSON_RECORD, and a JSON_RECORD_DEFINE line further down. The list named in the
// class and in the DEFINE line must be the same macro, because both are made from its lines.
JSON_RECORD_DECLARE(SampleItem)
JSON_RECORD_DECLARE(SampleRecord)
JSON_RECORD_DECLARE(SampleChild)
JSON_RECORD_DECLARE(SampleSent)
JSON_RECORD_DECLARE(SampleNames)

#define SAMPLE_ITEM_FIELDS(F) \
    F(Int, Id, "id")          \
    F(Text, Name, "name")

class SampleItem : public JsonObject {
    // The second argument repeats the base class, and for SampleChild it is another record. The
    // proxyForJson override has its body in the JSON_RECORD_DEFINE_PROXY line below, so the two
    // must be added or removed together.
    JSON_RECORD(SampleItem, JsonObject, SAMPLE_ITEM_FIELDS)
    Json::Value proxyForJson() override;
};

// A line gives the kind of the field, the name its getter and setter carry, and its JSON key.
// Result has no key, so JSON can't fill it. Local and Attached do have keys, yet their NotRead
// kinds keep reading away from them: "local": 77 in the JSON leaves getLocal() at 0.
#define SAMPLE_RECORD_FIELDS(F)                          \
    F(Int, Count, "count")                               \
    F(Int64, Amount, "amount")                           \
    F(Bool, Flag, "flag")                                \
    F(Float, Ratio, "ratio")                             \
    F(Double, Weight, "weight")                          \
    F(Text, Name, "name")                                \
    F(TextCopy, Label, "label")                          \
    F(Record<SampleItem>, Item, "item")                  \
    F(Records<SampleItem>, Items, "items")               \
    F(RecordMap<SampleItem>, ItemsByKey, "itemsByKey")   \
    F(Texts, Tags, "tags")                               \
    F(TextMap, Notes, "notes")                           \
    F(Page<SampleItem>, Page, "page")                    \
    F(Payload, Result, nullptr)                          \
    F(IntNotRead, Local, "local")                        \
    F(RecordNotRead<SampleItem>, Attached, "attached")

// It has no proxyForJson of its own, which makes it the received-only record of these tests: it
// can be read, but it writes as null.
class SampleRecord : public JsonObject {
    JSON_RECORD(SampleRecord, JsonObject, SAMPLE_RECORD_FIELDS)
};

#define SAMPLE_CHILD_FIELDS(F) F(Int, Extra, "extra")

// A record on top of another record. Its list holds just its own key; the base keys are read
// through SampleRecord, so they must not be repeated here.
class SampleChild : public SampleRecord {
    JSON_RECORD(SampleChild, SampleRecord, SAMPLE_CHILD_FIELDS)
};

// The list order (Id, Time, Title, Item, Items) differs from the alphabetical order of the keys on
// purpose of the writing test, which expects the latter. Local is here to show that a NotRead
// field is left out of the written JSON as well.
#define SAMPLE_SENT_FIELDS(F)                    \
    F(Int, Id, "id")                             \
    F(Int64, Time, "time")                       \
    F(Text, Title, "title")                      \
    F(Record<SampleItem>, Item, "item")          \
    F(Records<SampleItem>, Items, "items")       \
    F(IntNotRead, Local, "local")

class SampleSent : public JsonObject {
    JSON_RECORD(SampleSent, JsonObject, SAMPLE_SENT_FIELDS)
    Json::Value proxyForJson() override;
};

// Keys of every length and shape that the member look-up tells apart: prefixes
// of each other, names that share their first eight bytes, and two lines on one
// key.
#define SAMPLE_NAMES_FIELDS(F)                       \
    F(Int, A, "a")                                   \
    F(Int, Ab, "ab")                                 \
    F(Int, Abc, "abc")                               \
    F(Int, Five, "fives")                            \
    F(Int, Seven, "sevenes")                         \
    F(Int, Eight, "eightchr")                        \
    F(Int, Enhancement, "enhancement")               \
    F(Int, EnhancementLevel, "enhancementLevel")     \
    F(Int, EnhancementStep, "enhancementStep")       \
    F(Int, AgainA, "a")                              \
    F(Text, Empty, "")

// A and AgainA both take the key "a", and Empty takes the empty name, so neither a repeated key
// nor a zero-length one may upset the look-up.
class SampleNames : public JsonObject {
    JSON_RECORD(SampleNames, JsonObject, SAMPLE_NAMES_FIELDS)
};

// The PROXY lines go with the classes that override proxyForJson, SampleItem and SampleSent.
// SampleSent needs SampleItem to have one too, since its nested items are written as objects with
// their own members.
JSON_RECORD_DEFINE(SampleItem, SAMPLE_ITEM_FIELDS)
JSON_RECORD_DEFINE(SampleNames, SAMPLE_NAMES_FIELDS)
JSON_RECORD_DEFINE_PROXY(SampleItem, SAMPLE_ITEM_FIELDS)
JSON_RECORD_DEFINE(SampleRecord, SAMPLE_RECORD_FIELDS)
JSON_RECORD_DEFINE(SampleChild, SAMPLE_CHILD_FIELDS)
JSON_RECORD_DEFINE(SampleSent, SAMPLE_SENT_FIELDS)
JSON_RECORD_DEFINE_PROXY(SampleSent, SAMPLE_SENT_FIELDS)

namespace {

// Holds the values shared by a record that was never read and one read from JSON without usable
// members. The containers are left out because the two cases differ there: null before reading,
// empty after it.
void expectDefaults(SampleRecord* r) {
    EXPECT_EQ(r->getCount(), 0);
    EXPECT_EQ(r->getAmount(), 0);
    EXPECT_FALSE(r->getFlag());
    EXPECT_EQ(r->getRatio(), 0.0f);
    EXPECT_EQ(r->getWeight(), 0.0);
    EXPECT_EQ(r->getName(), "");
    EXPECT_EQ(r->getLabel(), "");
    EXPECT_EQ(r->getItem(), nullptr);
    EXPECT_EQ(r->getPage(), nullptr);
    EXPECT_EQ(r->getResult(), nullptr);
    EXPECT_EQ(r->getLocal(), 0);
    EXPECT_EQ(r->getAttached(), nullptr);
}

// The ASSERT lines keep a null container from being dereferenced. A failing ASSERT leaves this
// helper alone, so the calling test carries on after it.
void expectEmptyContainers(SampleRecord* r) {
    ASSERT_NE(r->getItems(), nullptr);
    EXPECT_EQ(r->getItems()->count(), 0u);
    ASSERT_NE(r->getItemsByKey(), nullptr);
    EXPECT_EQ(r->getItemsByKey()->count(), 0u);
    ASSERT_NE(r->getTags(), nullptr);
    EXPECT_EQ(r->getTags()->count(), 0u);
    ASSERT_NE(r->getNotes(), nullptr);
    EXPECT_EQ(r->getNotes()->count(), 0u);
}

// A null value is told apart from an empty object: null gives no record at all, while {} gives one
// full of defaults. Callers can thus take a null result as "nothing was sent".
TEST(RecordCreate, NullGivesNoRecord) {
    engine::PoolScope pool;
    EXPECT_EQ(SampleRecord::createWithJsonValue(Json::Value()), nullptr);
}

// createEmpty reads nothing, so the container fields stay null. Code that fills such a record by
// hand has to set a list before it uses the getter's result.
TEST(RecordCreate, FreshRecordHoldsZerosAndNothing) {
    engine::PoolScope pool;
    SampleRecord* r = JsonObject::createEmpty<SampleRecord>();
    expectDefaults(r);
    EXPECT_EQ(r->getItems(), nullptr);
    EXPECT_EQ(r->getTags(), nullptr);
}

// Reading {} is not the same as reading nothing: a missing container key makes an empty container,
// whereas a missing "item" or "page" stays null, as expectDefaults checks.
TEST(RecordCreate, EmptyObjectGivesZerosEmptyTextsAndEmptyContainers) {
    engine::PoolScope pool;
    SampleRecord* r = SampleRecord::createWithJsonValue(parse("{}"));
    ASSERT_NE(r, nullptr);
    expectDefaults(r);
    expectEmptyContainers(r);
}

TEST(RecordCreate, AnyOtherKindStillGivesARecord) {
    engine::PoolScope pool;
    for (const char* other : {"5", "\"text\"", "[1, 2]", "false"}) {
        SCOPED_TRACE(other);
        // The value under test is wrapped in a list and taken out again, so the parsed text has an
        // array at its root whatever the kind: "5" is parsed as [5], and element 0 is the number
        // 5. Such a value has no members to find, hence the same result as for {}.
        SampleRecord* r = SampleRecord::createWithJsonValue(parse(std::string("[") + other + "]")[0]);
        ASSERT_NE(r, nullptr);
        expectDefaults(r);
        expectEmptyContainers(r);
    }
}

// The input is chosen so that a wrong type shows. The amount 6000000000 lies above the 32-bit
// limit of 2147483647, and "tags" mixes a text with a number. "local" and "attached" are present
// in the JSON, so their default values prove that they were skipped, not that they were missing.
TEST(RecordRead, EveryKindFromItsKey) {
    engine::PoolScope pool;
    SampleRecord* r = SampleRecord::createWithJsonValue(parse(R"({
        "count": 3, "amount": 6000000000, "flag": true, "ratio": 0.5, "weight": 2.25,
        "name": "n", "label": "l",
        "item": {"id": 9, "name": "nine"},
        "items": [{"id": 1}, {"id": 2}],
        "itemsByKey": {"k": {"id": 4}},
        "tags": ["t", 2],
        "notes": {"x": 1.5},
        "page": {"totalCount": 30, "items": [{"id": 5}]},
        "local": 77,
        "attached": {"id": 1}
    })"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getCount(), 3);
    EXPECT_EQ(r->getAmount(), 6000000000LL);
    EXPECT_TRUE(r->getFlag());
    EXPECT_FLOAT_EQ(r->getRatio(), 0.5f);
    EXPECT_DOUBLE_EQ(r->getWeight(), 2.25);
    EXPECT_EQ(r->getName(), "n");
    EXPECT_EQ(r->getLabel(), "l");
    ASSERT_NE(r->getItem(), nullptr);
    EXPECT_EQ(r->getItem()->getName(), "nine");
    ASSERT_EQ(r->getItems()->count(), 2u);
    EXPECT_EQ(static_cast<SampleItem*>(r->getItems()->objectAtIndex(1))->getId(), 2);
    // The map hands back a general object pointer; the dynamic_cast checks that a SampleItem was
    // stored under "k" before its id is read.
    auto* keyed = dynamic_cast<SampleItem*>(r->getItemsByKey()->objectForKey("k"));
    ASSERT_NE(keyed, nullptr);
    EXPECT_EQ(keyed->getId(), 4);
    ASSERT_EQ(r->getTags()->count(), 2u);
    // The number 2 in the list has become the text "2". In the same way 1.5 in "notes" becomes
    // "1.500000", with six decimals, so a text made from a fraction doesn't match its spelling in
    // the JSON.
    EXPECT_EQ(textAt(r->getTags(), 1), "2");
    EXPECT_EQ(r->getNotes()->valueForKey("x")->str(), "1.500000");
    ASSERT_NE(r->getPage(), nullptr);
    EXPECT_EQ(r->getPage()->getTotalCount(), 30);
    ASSERT_EQ(r->getPage()->getItems()->count(), 1u);
    EXPECT_EQ(r->getLocal(), 0) << "fields kept out of the reading are not read";
    EXPECT_EQ(r->getAttached(), nullptr);
}

// Three rules meet here. A scalar of the wrong kind falls back or converts, a container of the
// wrong kind becomes null, and a nested record is made from anything but null. None of them may
// throw, since one bad member would otherwise lose the whole record.
TEST(RecordRead, WrongKindsAndOutOfRangeReadWithoutException) {
    engine::PoolScope pool;
    SampleRecord* r = nullptr;
    EXPECT_NO_THROW(r = SampleRecord::createWithJsonValue(parse(R"({
        "count": "12", "amount": [1], "flag": "yes", "ratio": {}, "weight": "2",
        "name": 5, "label": true,
        "item": 5, "items": {"id": 1}, "itemsByKey": [{"id": 1}], "tags": 5, "notes": "x",
        "page": [1]
    })")));
    ASSERT_NE(r, nullptr);
    // Digits inside a text are not parsed: "12" reads as 0, and "2" for the weight as 0.0. The
    // flag is more lenient, for the text "yes" reads as true.
    EXPECT_EQ(r->getCount(), 0);
    EXPECT_EQ(r->getAmount(), 0);
    EXPECT_TRUE(r->getFlag());
    EXPECT_EQ(r->getRatio(), 0.0f);
    EXPECT_EQ(r->getWeight(), 0.0);
    EXPECT_EQ(r->getName(), "");
    // A boolean reaches this text field as "true", while the number 5 leaves the name empty. In
    // the plain lists and maps of texts the outcome is different: there true becomes "1" and 7
    // becomes "7".
    EXPECT_EQ(r->getLabel(), "true");
    ASSERT_NE(r->getItem(), nullptr) << "a number still gives a record";
    EXPECT_EQ(r->getItem()->getId(), 0);
    // Null here means "present, but of the wrong kind", and an empty container means "missing". An
    // object doesn't pass for a list of one, nor a list for a map, so code that walks these fields
    // must expect null.
    EXPECT_EQ(r->getItems(), nullptr);
    EXPECT_EQ(r->getItemsByKey(), nullptr);
    EXPECT_EQ(r->getTags(), nullptr);
    EXPECT_EQ(r->getNotes(), nullptr);
    ASSERT_NE(r->getPage(), nullptr);
    ASSERT_NE(r->getPage()->getItems(), nullptr) << "an array has no \"items\": they read as missing";
    EXPECT_EQ(r->getPage()->getItems()->count(), 0u);

    // Numbers that don't fit are clamped to the nearest limit of the field's type. 1e20 becomes
    // INT_MAX, 18446744073709551615 becomes LLONG_MAX instead of wrapping to -1, and -1e300
    // becomes -FLT_MAX instead of minus infinity.
    SampleRecord* big = SampleRecord::createWithJsonValue(
        parse(R"({"count": 1e20, "amount": 18446744073709551615, "ratio": -1e300})"));
    EXPECT_EQ(big->getCount(), INT_MAX);
    EXPECT_EQ(big->getAmount(), LLONG_MAX);
    EXPECT_EQ(big->getRatio(), -FLT_MAX);
}

// Separates the two ways of reading into an existing record. A null value returns with the fields
// untouched, the payload included. An object is a complete new reading, not a merge: keyed fields
// missing from it go back to their defaults.
TEST(RecordRead, NullChangesNothingAndReadingClearsThePayload) {
    engine::PoolScope pool;
    SampleRecord* r = SampleRecord::createWithJsonValue(parse(R"({"count": 4, "name": "kept"})"));
    SampleItem* attached = JsonObject::createEmpty<SampleItem>();
    r->setResult(engine::String::create("result"));
    r->setLocal(8);
    r->setAttached(attached);
    r->initWithJsonValue(Json::Value());
    EXPECT_EQ(r->getCount(), 4);
    EXPECT_EQ(r->getName(), "kept");
    EXPECT_NE(r->getResult(), nullptr);

    // Only "count" is given, so the name falls back from "kept" to an empty text and the payload
    // is dropped. The NotRead fields keep what the setters stored, which lets code attach its own
    // data to a record that is read repeatedly.
    r->initWithJsonValue(parse(R"({"count": 5})"));
    EXPECT_EQ(r->getCount(), 5);
    EXPECT_EQ(r->getName(), "") << "a missing key reads as empty";
    EXPECT_EQ(r->getResult(), nullptr);
    EXPECT_EQ(r->getLocal(), 8);
    EXPECT_EQ(r->getAttached(), attached);
}

// One JSON object serves both levels: "count" and "items" belong to the base list, "extra" to the
// child's. The single {} in "items" also counts as an element, because an empty object still makes
// a record.
TEST(RecordRead, SubclassReadsItsBaseKeysAndItsOwn) {
    engine::PoolScope pool;
    SampleChild* child = SampleChild::createWithJsonValue(parse(R"({"count": 2, "extra": 3, "items": [{}]})"));
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->getCount(), 2);
    EXPECT_EQ(child->getExtra(), 3);
    EXPECT_EQ(child->getItems()->count(), 1u);
}

TEST(RecordRead, EveryKeyIsFoundAmongMembersOfEveryShape) {
    engine::PoolScope pool;
    // Members that are not keys sit before, between and after the keys: names
    // one byte longer or shorter (a zero byte too), sharing a key's head, or of
    // another case.
    const std::string others =
        R"("": "none", "A": 90, "a\u0000": 89, "aa": 91, "abcd": 92, "b": 93, "eightchr0": 94, "eightch": 95, )"
        R"("enhancementLevel2": 96, "enhancementLeve": 97, "enhancements": 98, "five": 99, "zz": 100)";
    // The value of a key is its length in bytes, such as 3 for "abc" and 16 for
    // "enhancementLevel", while the members that are not keys hold 89 and up or a text. A field
    // filled from the wrong member therefore shows at once which one it took.
    const std::string keys =
        R"("a": 1, "ab": 2, "abc": 3, "fives": 5, "sevenes": 7, "eightchr": 8, "enhancement": 11, )"
        R"("enhancementLevel": 16, "enhancementStep": 15)";
    // Makes the object much larger than the field list: 60 fillers and 9 keys give 69 members
    // against 11 fields. Every piece starts with a comma, so the string can follow the keys
    // directly.
    std::string many;
    for (int i = 0; i < 60; ++i) many += ", \"filler" + std::to_string(i) + "\": 0";
    struct Case {
        const char* what;
        std::string json;
    } cases[] = {
        {"keys alone", "{" + keys + "}"},
        {"keys among other members", "{" + others + ", " + keys + "}"},
        {"keys among many other members", "{" + keys + many + "}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SampleNames* r = SampleNames::createWithJsonValue(parse(c.json));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->getA(), 1);
        // Both fields on the key "a" must be filled. A look-up that moves on for good after its
        // first match would leave this one at 0.
        EXPECT_EQ(r->getAgainA(), 1);
        EXPECT_EQ(r->getAb(), 2);
        EXPECT_EQ(r->getAbc(), 3);
        EXPECT_EQ(r->getFive(), 5);
        EXPECT_EQ(r->getSeven(), 7);
        EXPECT_EQ(r->getEight(), 8);
        EXPECT_EQ(r->getEnhancement(), 11);
        EXPECT_EQ(r->getEnhancementLevel(), 16);
        EXPECT_EQ(r->getEnhancementStep(), 15);
    }
    // The empty name is a key like any other; keys missing read as missing.
    SampleNames* r = SampleNames::createWithJsonValue(parse("{" + others + "}"));
    ASSERT_NE(r, nullptr);
    // With the real keys gone, their near matches must not step in. "A", "aa" and the two-byte
    // name starting with "a" leave getA() at 0, and "eightch" and "eightchr0" do the same for
    // "eightchr".
    EXPECT_EQ(r->getEmpty(), "none");
    EXPECT_EQ(r->getA(), 0);
    EXPECT_EQ(r->getEnhancementLevel(), 0);
    EXPECT_EQ(r->getEight(), 0);
}

// Follows the reference counts through the setters. An object from create or createEmpty starts at
// 1, and the record adds one while it holds the object. An extra or a lost count would end in a
// leak or in a use of freed memory.
TEST(RecordSetters, RetainTheNewReleaseTheOldAndIgnoreTheSame) {
    engine::PoolScope pool;
    SampleItem* first = JsonObject::createEmpty<SampleItem>();
    SampleItem* second = JsonObject::createEmpty<SampleItem>();
    engine::Array* list = engine::Array::create();
    // Made with new instead of a create method, so the pool has no share in it and the release
    // below destroys it at once. That makes the counts after its destruction visible inside the
    // test.
    SampleRecord* r = new SampleRecord();

    r->setItem(first);
    EXPECT_EQ(first->getReferenceCount(), 2u);
    // Setting the object already held must leave the count at 2. A setter that released before it
    // retained could destroy an object whose last reference was the record's own.
    r->setItem(first);
    EXPECT_EQ(first->getReferenceCount(), 2u);
    r->setItem(second);
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(second->getReferenceCount(), 2u);
    r->setItems(list);
    EXPECT_EQ(list->getReferenceCount(), 2u);

    // Destroys the record, which gives back its references to the item and to the list. r must not
    // be used after this line.
    r->release();
    EXPECT_EQ(second->getReferenceCount(), 1u);
    EXPECT_EQ(list->getReferenceCount(), 1u);
}

TEST(RecordSetters, NoneClearsAnObjectProperty) {
    engine::PoolScope pool;
    SampleItem* item = JsonObject::createEmpty<SampleItem>();
    SampleRecord* r = JsonObject::createEmpty<SampleRecord>();
    r->setItem(item);
    // Passing null is the way to empty an object field: the reference is given back, so the count
    // drops from 2 to 1, and the getter returns null.
    r->setItem(nullptr);
    EXPECT_EQ(r->getItem(), nullptr);
    EXPECT_EQ(item->getReferenceCount(), 1u);
}

// Without an override proxyForJson gives a null value, and toJsonString writes that as the word
// null and a line break. A record meant to be sent needs the proxy, or its data is silently absent
// from the text.
TEST(RecordSendSide, ReceivedOnlyRecordWritesNull) {
    engine::PoolScope pool;
    SampleRecord* r = SampleRecord::createWithJsonValue(parse(R"({"count": 1})"));
    EXPECT_TRUE(r->proxyForJson().isNull());
    EXPECT_EQ(r->toJsonString(), "null\n");
}

// Compares the whole text, because the spacing, the final line break and the member order are part
// of the result. Json::Value keeps members sorted by name, so "item" comes before "time" although
// the field list has them the other way round. Unset records and lists are written as null, not
// left out.
TEST(RecordSendSide, WritesEveryReadFieldInKeyOrder) {
    engine::PoolScope pool;
    SampleSent* sent = JsonObject::createEmpty<SampleSent>();
    sent->setId(3);
    sent->setTime(1700000000123LL);
    sent->setTitle("hi");
    sent->setLocal(5);
    EXPECT_EQ(sent->toJsonString(),
              "{\n"
              "   \"id\" : 3,\n"
              "   \"item\" : null,\n"
              "   \"items\" : null,\n"
              "   \"time\" : 1700000000123,\n"
              "   \"title\" : \"hi\"\n"
              "}\n");

    SampleItem* item = SampleItem::createWithJsonValue(parse(R"({"id": 1, "name": "a"})"));
    engine::Array* items = engine::Array::create();
    // A CENull placed between two records is dropped on writing, so the third element moves from
    // index 2 to index 1. Reading keeps nulls in place, which means that a list with nulls doesn't
    // come back with the same positions after being sent.
    items->addObject(item);
    items->addObject(CENull::create());
    items->addObject(SampleItem::createWithJsonValue(parse(R"({"id": 2, "name": "b"})")));
    sent->setItem(item);
    sent->setItems(items);
    const Json::Value proxy = sent->proxyForJson();
    EXPECT_EQ(proxy["item"]["name"].asString(), "a");
    ASSERT_EQ(proxy["items"].size(), 2u) << "elements of another class are not sent";
    EXPECT_EQ(proxy["items"][1]["id"].asInt(), 2);
    // The key must be absent altogether, not present with a null, although setLocal(5) gave the
    // field a value.
    EXPECT_FALSE(proxy.isMember("local"));
}

// A null keeps its place as a CENull, but the number 5 is dropped, so the record with id 2 moves
// from index 3 to index 2. This is stricter than a single record field, where a number does give a
// record. Code that walks such a list has to check for CENull before a cast.
TEST(RecordArrays, ObjectsNullsAndOtherElements) {
    engine::PoolScope pool;
    engine::Array* a = JsonObject::getJsonArrayWithJsonValues<SampleItem>(parse(R"([{"id": 1}, null, 5, {"id": 2}])"));
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->count(), 3u);
    EXPECT_EQ(static_cast<SampleItem*>(a->objectAtIndex(0))->getId(), 1);
    EXPECT_NE(dynamic_cast<CENull*>(a->objectAtIndex(1)), nullptr);
    EXPECT_EQ(static_cast<SampleItem*>(a->objectAtIndex(2))->getId(), 2);
}

TEST(RecordArrays, AnArrayBuiltWithGapsReadsNullsInThem) {
    engine::PoolScope pool;
    Json::Value items(Json::arrayValue);
    // Assigning to index 1 and index 4 makes an array of size 5 in which 0, 2 and 3 were never
    // set. The reading has to go by index up to that size; walking just the stored elements would
    // give 2 entries and lose their places.
    items[1]["id"] = 1;
    items[4]["id"] = 4;
    engine::Array* a = JsonObject::getJsonArrayWithJsonValues<SampleItem>(items);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->count(), 5u);
    for (unsigned i : {0u, 2u, 3u}) EXPECT_NE(dynamic_cast<CENull*>(a->objectAtIndex(i)), nullptr) << i;
    EXPECT_EQ(static_cast<SampleItem*>(a->objectAtIndex(1))->getId(), 1);
    EXPECT_EQ(static_cast<SampleItem*>(a->objectAtIndex(4))->getId(), 4);
}

// Sets the rule for the four container readers side by side: a missing or null value gives an
// empty container, and a value of another kind gives null. A caller can tell "none sent" from
// "something unusable sent".
TEST(RecordArrays, MissingGivesEmptyOtherKindsGiveNone) {
    engine::PoolScope pool;
    const Json::Value holder = parse(R"({"n": 5, "o": {"id": 1}, "s": "x"})");
    engine::Array* missing = JsonObject::getJsonArrayWithJsonValues<SampleItem>(json::member(holder, "items"));
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->count(), 0u);
    for (const char* key : {"n", "o", "s"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(JsonObject::getJsonArrayWithJsonValues<SampleItem>(json::member(holder, key)), nullptr);
        EXPECT_EQ(JsonObject::getBasicArrayWithJsonValues(json::member(holder, key)), nullptr);
    }
    EXPECT_EQ(JsonObject::getJsonMapWithJsonValues<SampleItem>(parse("[{}]")), nullptr);
    EXPECT_EQ(JsonObject::getJsonMapWithJsonValues<SampleItem>(parse("[5]")[0]), nullptr);
    EXPECT_EQ(JsonObject::getBasicMapWithJsonValues(parse("[\"x\"]")[0]), nullptr);
    engine::Dictionary* emptyMap = JsonObject::getJsonMapWithJsonValues<SampleItem>(Json::Value());
    ASSERT_NE(emptyMap, nullptr);
    EXPECT_EQ(emptyMap->count(), 0u);
}

// Six elements give four texts. The null and the nested list are left out, so unlike in a list of
// records a null does not hold its place here. The boolean true turns into "1".
TEST(RecordArrays, PlainValuesAsTexts) {
    engine::PoolScope pool;
    engine::Array* texts = JsonObject::getBasicArrayWithJsonValues(parse(R"(["a", 1.5, 7, true, null, [1]])"));
    ASSERT_EQ(texts->count(), 4u);
    EXPECT_EQ(textAt(texts, 0), "a");
    EXPECT_EQ(textAt(texts, 1), "1.500000");
    EXPECT_EQ(textAt(texts, 2), "7");
    EXPECT_EQ(textAt(texts, 3), "1");
}

// The member "w" is an object, which has no plain text form, so it gets no entry: the count is 2
// and looking it up gives null.
TEST(RecordMaps, PlainValuesLeaveOutOtherKinds) {
    engine::PoolScope pool;
    engine::Dictionary* map = JsonObject::getBasicMapWithJsonValues(parse(R"({"x": 3, "y": "z", "w": {}})"));
    ASSERT_EQ(map->count(), 2u);
    EXPECT_EQ(map->valueForKey("x")->str(), "3");
    EXPECT_EQ(map->valueForKey("y")->str(), "z");
    EXPECT_EQ(map->objectForKey("w"), nullptr);
}

// Names are ordered as texts, not as numbers: "12" comes before "7" because '1' sorts before '7'.
// Code that shows such a map by numeric id has to sort it itself.
TEST(RecordMaps, RecordsByMemberNameInNameOrder) {
    engine::PoolScope pool;
    engine::Dictionary* map =
        JsonObject::getJsonMapWithJsonValues<SampleItem>(parse(R"({"7": {"id": 7}, "12": {"id": 12}, "gone": null})"));
    ASSERT_EQ(map->count(), 2u) << "a null member gives no record and is left out";
    auto it = map->begin();
    EXPECT_EQ(it->key, "12");
    EXPECT_EQ((++it)->key, "7");
    EXPECT_EQ(static_cast<SampleItem*>(map->objectForKey("7"))->getId(), 7);
}

// A failed parse prints the length of the text and never its content, because a server reply may
// carry secrets. Standard output is captured around the calls, so that an exact comparison also
// catches any extra print. A successful parse prints nothing.
TEST(JsonToValue, ParsesOrReportsOnlyTheLength) {
    Json::Value value;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(JsonObject::JsonToValue(R"({"status": 0})", value));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(json::asInt(json::member(value, "status")), 0);

    testing::internal::CaptureStdout();
    Json::Value empty;
    EXPECT_FALSE(JsonObject::JsonToValue("", empty));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "parse json failed!\n<redacted> (0 bytes)\n");
    EXPECT_TRUE(empty.isNull());

    testing::internal::CaptureStdout();
    Json::Value broken;
    // The text lacks its closing brace. It has 18 bytes: 1 for the opening brace, 7 for the quoted
    // name, 2 for the colon and the space, and 8 for the quoted value.
    EXPECT_FALSE(JsonObject::JsonToValue("{\"token\": \"s3cret\"", broken));
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "parse json failed!\n<redacted> (18 bytes)\n");

    testing::internal::CaptureStdout();
    // A null pointer must report failure like any broken text. The capture is then ended without
    // looking at the output; GoogleTest allows a single capture of standard output at a time, so
    // it can't be left open.
    EXPECT_FALSE(JsonObject::JsonToValue(nullptr, broken));
    testing::internal::GetCapturedStdout();
}

// Changing the source afterwards must not reach the holder, so it stores a copy and not a
// reference. The pool check shows who owns the new object: create hands it to the current pool,
// and a caller who wants to keep it longer has to retain it.
TEST(JsonValueHolder, KeepsItsOwnCopy) {
    engine::PoolScope pool;
    Json::Value body = parse(R"({"a": 1})");
    JsonValue* holder = JsonValue::create(body);
    body["a"] = 2;
    EXPECT_EQ(holder->value["a"].asInt(), 1);
    EXPECT_TRUE(engine::PoolManager::getInstance().current().contains(holder));
}

}  // namespace
