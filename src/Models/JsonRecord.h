#pragma once
// The declarative form of a record. A record's header lists its fields as a table,
// one line per property: kind, property name, JSON key.
//
//     #define BUDDY_VO_FIELDS(F)  F(Int, Id, "id")  F(Text, BuddyName, "buddyName")
//
//     class BuddyVO : public JsonObject {
//         JSON_RECORD(BuddyVO, JsonObject, BUDDY_VO_FIELDS)
//     };
//
// and its source file says JSON_RECORD_DEFINE(BuddyVO, BUDDY_VO_FIELDS) (see
// Models/JsonRecordDefine.h). Each line yields:
//  - the member, starting at 0, false, empty text or none;
//  - the virtual pair getId() / setId(), in table order after the base's pairs;
//    object setters keep the new object and let go of the old one, and do nothing
//    when handed the object they hold;
//  - the release of held objects when the record goes;
//  - the reading in initWithJsonValue: nothing for a JSON null, then the base
//    class's keys, then each key of the table in order, converted by its kind and
//    handed to the setter, with no test of presence or kind. The members are
//    found in one walk over the object (field::MemberTable) before the setters
//    run.
// The macro leaves the class body in its public section.
//
// The rules live in the kinds below, so that a fix to one is made once:
//   Int, Int64, Bool, Float, Double   numbers and flags (json::asInt and the like)
//   Text, TextCopy                    text; TextCopy's getter and setter pass by value
//   Record<T>                         a nested record: T::createWithJsonValue
//   Records<T>, RecordMap<T>          records by element or by member name
//   Texts, TextMap                    plain values as the engine's strings
//   Page<T>                           a page of T records (PaginationSupport)
//   Payload                           any engine object that the reader's caller
//                                     stores; reading the record clears it
//   ArticleBasic, ActorArticle,       articles whose class the reader picks
//   ActorArticles                     (ModelUtil): a short form by its own type, an
//                                     owned article (or a list of them) by the type
//                                     of its local definition
//   MapOf<K>                          a dictionary by member name whose values are
//                                     read as kind K; members that give nothing are
//                                     left out. Named shapes: ActorArticleMap,
//                                     TextListMap (lists of plain values),
//                                     NestedTextListMap, RecordListMap<T>,
//                                     NestedRecordMap<T> (maps of record maps)
//   Definition                        the local definition of the article whose id
//                                     the record reads under the key of this line,
//                                     attached after every other key of the table
//   Int64FromInt                      a 64-bit property read as 32 bits, widened
//   Bits                              a bit mask: the number's low 32 bits, unsigned,
//                                     so that bit 31 reads as itself whether the
//                                     server writes it signed or unsigned
//   IntNotRead, BoolNotRead,          kept out of the reading; set by code
//   RecordNotRead<T>, ArrayNotRead,
//   DictionaryNotRead
//   WhenPresent<K>                    kind K, read only when the body carries the
//                                     key: without it (or with null) the property
//                                     stays as it is. Named shape:
//                                     RecordsWhenPresent<T>
//   ChangedInt, ChangedInt64          a number that changes send as −1 for "no
//                                     change": it starts at −1 and is read only
//                                     when present
//
// DATA_RECORD gives the members and accessors of a table to a data object that is
// not read from JSON.

#include <json/value.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "Models/JsonAdapter.h"
#include "Models/JsonObject.h"
#include "Models/ModelUtil.h"
#include "Models/model/ModelForward.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

// Engine objects reach themselves; records only declared here go through their
// own asEngineObject (Models/model/ModelForward.h).
inline engine::Object* asEngineObject(engine::Object* object) { return object; }

namespace field {

// What every kind has unless it says otherwise: it is read from its key, and it
// is not attached after the reading.
struct Defaults {
    static constexpr bool kRead = true;
    static constexpr bool kAttached = false;
    static constexpr bool kWhenPresent = false;
    // Whether a missing member reads as the empty stored value (0, false, empty
    // text), as the kind's conversion of a null gives it (json::asInt and the
    // like), so that the reading skips the conversion.
    static constexpr bool kMissingReadsEmpty = false;
};

template <class V>
struct Plain : Defaults {
    using Stored = V;
    using Get = V;
    using Set = V;
    static void assign(V& slot, V value) { slot = std::move(value); }
    static void release(V&) {}
};

// An object property whose class is complete here (the engine's containers).
template <class C>
struct EngineObject : Defaults {
    using Stored = C*;
    using Get = C*;
    using Set = C*;
    static void assign(C*& slot, C* value) { engine::assignRetained(slot, value); }
    static void release(C*& slot) { engine::safeRelease(slot); }
};

// An object property holding a record, which may be only declared here: it reaches
// the engine object through asEngineObject (Models/model/ModelForward.h).
template <class T>
struct RecordObject : Defaults {
    using Stored = T*;
    using Get = T*;
    using Set = T*;
    static void assign(T*& slot, T* value) {
        if (slot == value) return;
        if (value) asEngineObject(value)->retain();
        if (slot) asEngineObject(slot)->release();
        slot = value;
    }
    static void release(T*& slot) {
        if (slot) asEngineObject(slot)->release();
        slot = nullptr;
    }
};

struct Int : Plain<int> {
    static constexpr bool kMissingReadsEmpty = true;
    static int read(const Json::Value& v) { return json::asInt(v); }
    static Json::Value write(int v) { return Json::Value(v); }
};

struct Int64 : Plain<long long> {
    static constexpr bool kMissingReadsEmpty = true;
    static long long read(const Json::Value& v) { return json::asInt64(v); }
    static Json::Value write(long long v) { return Json::Value(static_cast<Json::Int64>(v)); }
};

// A 64-bit property that the reply's reader takes through the 32-bit conversion:
// the value is widened with its sign, and one outside 32 bits saturates.
struct Int64FromInt : Plain<long long> {
    static constexpr bool kMissingReadsEmpty = true;
    static long long read(const Json::Value& v) { return json::asInt(v); }
    static Json::Value write(long long v) { return Json::Value(static_cast<Json::Int64>(v)); }
};

struct Bits : Plain<uint32_t> {
    static constexpr bool kMissingReadsEmpty = true;
    static uint32_t read(const Json::Value& v) { return static_cast<uint32_t>(json::asInt64(v)); }
    static Json::Value write(uint32_t v) { return Json::Value(static_cast<Json::UInt>(v)); }
};

struct Bool : Plain<bool> {
    static constexpr bool kMissingReadsEmpty = true;
    static bool read(const Json::Value& v) { return json::asBool(v); }
};

struct Float : Plain<float> {
    static constexpr bool kMissingReadsEmpty = true;
    static float read(const Json::Value& v) { return json::asFloat(v); }
};

struct Double : Plain<double> {
    static constexpr bool kMissingReadsEmpty = true;
    static double read(const Json::Value& v) { return json::asDouble(v); }
};

struct Text : Defaults {
    static constexpr bool kMissingReadsEmpty = true;
    using Stored = std::string;
    using Get = const std::string&;
    using Set = const std::string&;
    static void assign(std::string& slot, const std::string& value) { slot = value; }
    static void release(std::string&) {}
    static std::string read(const Json::Value& v) { return json::asString(v); }
    static Json::Value write(const std::string& v) { return Json::Value(v); }
};

struct TextCopy : Plain<std::string> {
    static constexpr bool kMissingReadsEmpty = true;
    static std::string read(const Json::Value& v) { return json::asString(v); }
    static Json::Value write(const std::string& v) { return Json::Value(v); }
};

template <class T>
struct Record : RecordObject<T> {
    static T* read(const Json::Value& v) { return T::createWithJsonValue(v); }
    static Json::Value write(T* v) { return v ? v->proxyForJson() : Json::Value(); }
};

template <class T>
struct Records : EngineObject<engine::Array> {
    static engine::Array* read(const Json::Value& v) { return JsonObject::getJsonArrayWithJsonValues<T>(v); }
    // Each element of class T through its own proxy; an empty list is sent as null.
    static Json::Value write(engine::Array* records) {
        Json::Value list;
        for (T* record : engine::each<T>(records)) list.append(record->proxyForJson());
        return list;
    }
};

template <class T>
struct RecordMap : EngineObject<engine::Dictionary> {
    static engine::Dictionary* read(const Json::Value& v) { return JsonObject::getJsonMapWithJsonValues<T>(v); }
    // An object with each record of class T under its key, through its own proxy;
    // an empty dictionary is sent as null.
    static Json::Value write(engine::Dictionary* records) {
        Json::Value object;
        if (!records) return object;
        for (const auto& entry : *records) {
            if (T* record = dynamic_cast<T*>(entry.object)) object[entry.key] = record->proxyForJson();
        }
        return object;
    }
};

struct Texts : EngineObject<engine::Array> {
    static engine::Array* read(const Json::Value& v) { return JsonObject::getBasicArrayWithJsonValues(v); }
};

struct TextMap : EngineObject<engine::Dictionary> {
    static engine::Dictionary* read(const Json::Value& v) { return JsonObject::getBasicMapWithJsonValues(v); }
};

// Needs Models/model/PaginationSupport.h where the record is read.
template <class T>
struct Page : RecordObject<PaginationSupport> {
    template <class P = PaginationSupport>
    static P* read(const Json::Value& v) { return P::template createWithTemplate<T>(v); }
};

struct Payload : EngineObject<engine::Object> {
    static engine::Object* read(const Json::Value&) { return nullptr; }
};

struct ArticleBasic : RecordObject<ArticleBasicVO> {
    static ArticleBasicVO* read(const Json::Value& v) { return ModelUtil::getArticleBasicVOWithJsonValue(v); }
};

struct ActorArticle : RecordObject<ActorArticleVO> {
    static ActorArticleVO* read(const Json::Value& v) { return ModelUtil::getActorArticleWithJsonValue(v); }
};

struct ActorArticles : EngineObject<engine::Array> {
    static engine::Array* read(const Json::Value& v) { return ModelUtil::getActorArticlesWithJsonArray(v); }
};

// None when `v` is not an object (null counts as an empty one).
template <class Element>
struct MapOf : EngineObject<engine::Dictionary> {
    static engine::Dictionary* read(const Json::Value& v) {
        if (!json::isObject(v)) return nullptr;
        engine::Dictionary* map = engine::Dictionary::create();
        json::forEachMember(v, [map](const std::string& name, const Json::Value& member) {
            if (auto* element = Element::read(member)) map->setObject(asEngineObject(element), name);
        });
        return map;
    }
};

using ActorArticleMap = MapOf<ActorArticle>;
using TextListMap = MapOf<Texts>;
using NestedTextListMap = MapOf<TextListMap>;
template <class T>
using RecordListMap = MapOf<Records<T>>;
template <class T>
using NestedRecordMap = MapOf<RecordMap<T>>;

// The line's key names the member that holds the article id; the definition is
// looked up once the table's other keys are read, none when the local database
// does not know the id.
struct Definition : RecordObject<ArticleVO> {
    static constexpr bool kRead = false;
    static constexpr bool kAttached = true;
    static ArticleVO* attach(const Json::Value& idMember);
};

template <class Kind>
struct NotRead : Kind {
    static constexpr bool kRead = false;
};
using IntNotRead = NotRead<Int>;
using BoolNotRead = NotRead<Bool>;
using ArrayNotRead = NotRead<EngineObject<engine::Array>>;
using DictionaryNotRead = NotRead<EngineObject<engine::Dictionary>>;
template <class T>
using RecordNotRead = NotRead<RecordObject<T>>;

template <class Kind>
struct WhenPresent : Kind {
    static constexpr bool kWhenPresent = true;
};

// The stored form of a Changed number: −1 until a value arrives.
template <class V>
struct ChangedSlot {
    V value = -1;
    operator V() const { return value; }
};

template <class Number>
struct Changed : WhenPresent<Number> {
    using Value = typename Number::Stored;
    using Stored = ChangedSlot<Value>;
    static constexpr Value kNoChange = -1;
    static void assign(Stored& slot, Value value) { slot.value = value; }
    static void release(Stored&) {}
};

using ChangedInt = Changed<Int>;
using ChangedInt64 = Changed<Int64>;
template <class T>
using RecordsWhenPresent = WhenPresent<Records<T>>;

// The read keys of a record's table, sorted once per record class in the order in
// which jsoncpp keeps an object's members (ascending bytes, a prefix before the
// longer key), so that one walk over an object's members finds every key.
class MemberTable {
public:
    // `keys` holds the key of each of the table's `lines`, or none for a line
    // that is not read.
    MemberTable(const char* const* keys, unsigned lines);

    // Points found[line] at the member of each line's key when `object` has it;
    // leaves the others as they are. `found` has a place for every line.
    void find(const Json::Value& object, const Json::Value** found) const;

private:
    struct Key {
        unsigned long long head;
        const char* text;
        unsigned length;
        unsigned line;
    };
    std::vector<Key> sorted_;
};

// Reads a line's member (none when the object lacks it, which reads as a null
// member) into `set`, when the kind is read at all (and, for kinds read only when
// present, when the member is there and not null).
template <class Kind, class Setter>
void load(const Json::Value* found, Setter&& set) {
    if constexpr (Kind::kRead) {
        if constexpr (Kind::kWhenPresent) {
            if (!found || json::isNull(*found)) return;
            set(Kind::read(*found));
        } else if (found) {
            set(Kind::read(*found));
        } else if constexpr (Kind::kMissingReadsEmpty) {
            set(typename Kind::Stored{});
        } else {
            set(Kind::read(Json::Value::nullSingleton()));
        }
    }
}

// Attaches what a kind looks up from its line's member once the keys are read
// (Definition).
template <class Kind, class Setter>
void attach(const Json::Value* found, Setter&& set) {
    if constexpr (Kind::kAttached) set(Kind::attach(found ? *found : Json::Value::nullSingleton()));
}

// Sets the member `key` of `object` from a field's value, when the kind is read at all.
template <class Kind, class V>
void save(Json::Value& object, const char* key, const V& value) {
    if constexpr (Kind::kRead) object[key] = Kind::write(value);
}

}  // namespace field

#define JSON_RECORD_ACCESSORS_(Kind, Name, Key)                                  \
    virtual ::field::Kind::Get get##Name() const { return Name##_; }             \
    virtual void set##Name(::field::Kind::Set value) { ::field::Kind::assign(Name##_, value); }

#define JSON_RECORD_MEMBER_(Kind, Name, Key) ::field::Kind::Stored Name##_{};

// The members and accessors of a table, for a data object that is not read from
// JSON; its source file says JSON_RECORD_DEFINE_MEMBERS.
#define DATA_RECORD(Class, FIELDS)                                  \
public:                                                             \
    Class() = default;                                              \
    ~Class() override;                                              \
    FIELDS(JSON_RECORD_ACCESSORS_)                                  \
                                                                    \
private:                                                            \
    FIELDS(JSON_RECORD_MEMBER_)                                     \
                                                                    \
public:

// A record without a createWithJsonValue of its own (read only through a subclass
// or as part of another record).
#define JSON_RECORD_NO_CREATE(Class, Base, FIELDS)                  \
public:                                                             \
    using RecordBase = Base;                                        \
    void initWithJsonValue(const Json::Value& value) override;      \
    DATA_RECORD(Class, FIELDS)

#define JSON_RECORD(Class, Base, FIELDS)                            \
    JSON_RECORD_NO_CREATE(Class, Base, FIELDS)                      \
    static Class* createWithJsonValue(const Json::Value& value) {   \
        return JsonObject::createRecord<Class>(value);              \
    }

// A table without fields, for records that only add behaviour to their base.
#define JSON_NO_FIELDS(F)
