/*
 * Implements the boxes: each create makes an object with new and hands it out autoreleased, while
 * the copies come back without autorelease. Text is parsed by the C library when asked for, with
 * no result kept. The four number boxes share one macro body, so a change there changes them all.
 */
#include "engine/base/Values.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/base/StringFormat.h"

namespace engine {

String* String::create(const std::string& value) {
    String* s = new String(value);
    s->autorelease();
    return s;
}

// The moved string's buffer goes on into value_, which is how createWithFormat avoids a second
// copy of its text.
String* String::create(std::string&& value) {
    String* s = new String(std::move(value));
    s->autorelease();
    return s;
}

String* String::createWithFormat(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    String* s = create(formatStringV(fmt, args));
    va_end(args);
    return s;
}

int String::intValue() const { return std::atoi(value_.c_str()); }
float String::floatValue() const { return static_cast<float>(std::atof(value_.c_str())); }
double String::doubleValue() const { return std::atof(value_.c_str()); }

bool String::boolValue() const {
    return !(value_.empty() || value_ == "0" || value_ == "false");
}

// Compares bytes and takes null as empty text. It stops at the first zero byte, whereas isEqual
// compares the whole string.
int String::compare(const char* other) const {
    return std::strcmp(value_.c_str(), other ? other : "");
}

Object* String::copyWithZone(Zone*) { return new String(value_); }

// The cast gives null for a null or for another type, so both compare unequal.
bool String::isEqual(const Object* other) const {
    const String* s = dynamic_cast<const String*>(other);
    return s && s->value_ == value_;
}

// Equality needs the same box type as well as the same value: an Integer of 1 never equals a
// Double of 1. Float and Double compare exactly, so a NaN box does not even equal itself.
#define ENGINE_BOXED_COMMON(Class, Type)                              \
    Class* Class::create(Type v) {                                    \
        Class* o = new Class(v);                                      \
        o->autorelease();                                             \
        return o;                                                     \
    }                                                                 \
    Object* Class::copyWithZone(Zone*) { return new Class(value_); }  \
    bool Class::isEqual(const Object* other) const {                  \
        const Class* o = dynamic_cast<const Class*>(other);           \
        return o && o->value_ == value_;                              \
    }

ENGINE_BOXED_COMMON(Integer, int64_t)
ENGINE_BOXED_COMMON(Float, float)
ENGINE_BOXED_COMMON(Double, double)
ENGINE_BOXED_COMMON(Boolean, bool)

#undef ENGINE_BOXED_COMMON

}  // namespace engine
