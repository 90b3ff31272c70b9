#pragma once
// The source-file half of the declarative form (Models/JsonRecord.h). A record's
// .cpp includes the headers of the records it nests, then says
//
//     JSON_RECORD_DEFINE(BuddyVO, BUDDY_VO_FIELDS)
//
// A record that reads a key in its own way writes its initWithJsonValue by hand
// after JSON_RECORD_DEFINE_MEMBERS, using JSON_RECORD_READ_FIELDS for the table; a
// record that is sent adds JSON_RECORD_DEFINE_PROXY, which writes every field that
// is read, under its key, from its getter.

#include "Models/JsonRecord.h"

#define JSON_RECORD_RELEASE_(Kind, Name, Key) ::field::Kind::release(Name##_);

#define JSON_RECORD_KEY_(Kind, Name, Key) (::field::Kind::kRead || ::field::Kind::kAttached ? Key : nullptr),

#define JSON_RECORD_READ_(Kind, Name, Key) \
    ::field::load<::field::Kind>(found_[line_++], [this](::field::Kind::Set v) { set##Name(v); });

#define JSON_RECORD_WRITE_(Kind, Name, Key) ::field::save<::field::Kind>(object, Key, get##Name());

#define JSON_RECORD_ATTACH_(Kind, Name, Key) \
    ::field::attach<::field::Kind>(found_[line_++], [this](::field::Kind::Set v) { set##Name(v); });

// Hands every field of the table from this record's getters to the setters of
// `copy` (a record of the same class), for a copyWithZone. Object properties are
// shared, not copied.
#define JSON_RECORD_COPY_TO_(Kind, Name, Key) copy_->set##Name(get##Name());
#define JSON_RECORD_COPY_FIELDS(FIELDS, copy) \
    do {                                      \
        auto* const copy_ = (copy);           \
        FIELDS(JSON_RECORD_COPY_TO_)          \
    } while (0)

// Reads the table's keys from `value`, in order, then attaches what the table looks
// up (definitions); for a hand-written initWithJsonValue. The table's keys are
// sorted once, on the first reading of the class.
#define JSON_RECORD_READ_FIELDS(FIELDS)                                                     \
    {                                                                                        \
        static constexpr const char* keys_[] = {FIELDS(JSON_RECORD_KEY_) nullptr};          \
        static const ::field::MemberTable table_(keys_, std::size(keys_) - 1);               \
        const Json::Value* found_[std::size(keys_)] = {};                                    \
        table_.find(value, found_);                                                          \
        unsigned line_ = 0;                                                                  \
        FIELDS(JSON_RECORD_READ_)                                                            \
        line_ = 0;                                                                           \
        FIELDS(JSON_RECORD_ATTACH_)                                                          \
        (void)line_;                                                                         \
        (void)found_;                                                                        \
    }

#define JSON_RECORD_DEFINE_MEMBERS(Class, FIELDS)                     \
    ::engine::Object* asEngineObject(Class* record) { return record; } \
    Class::~Class() { FIELDS(JSON_RECORD_RELEASE_) }

#define JSON_RECORD_DEFINE(Class, FIELDS)                         \
    JSON_RECORD_DEFINE_MEMBERS(Class, FIELDS)                     \
    void Class::initWithJsonValue(const Json::Value& value) {     \
        if (::json::isNull(value)) return;                        \
        RecordBase::initWithJsonValue(value);                     \
        JSON_RECORD_READ_FIELDS(FIELDS)                           \
    }

#define JSON_RECORD_DEFINE_PROXY(Class, FIELDS)   \
    Json::Value Class::proxyForJson() {           \
        Json::Value object(Json::objectValue);    \
        FIELDS(JSON_RECORD_WRITE_)                \
        return object;                            \
    }
