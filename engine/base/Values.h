/*
 * Declares mutable boxes that each hold one plain value and add copying and typed equality on top
 * of Object. Callers normally get one from create, already autoreleased, and must retain it to
 * keep it past the pool. Equality looks at the present value, so a setter also changes which boxes
 * this one equals.
 */
#pragma once
// Boxed values: text and numbers as objects, for containers, payloads and keys.

#include <cstdint>
#include <string>

#include "engine/base/Object.h"

namespace engine {

class String : public Object {
public:
    String() = default;
    // Taken by value and moved on, so a temporary costs no copy while a named string is copied
    // once.
    explicit String(std::string value) : value_(std::move(value)) {}

    static String* create(const std::string& value = std::string());
    // Takes the text over without copying it.
    static String* create(std::string&& value);
    static String* createWithFormat(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

    // The pointer is into value_ and holds only until setString or the end of this object.
    const char* getCString() const { return value_.c_str(); }
    const std::string& str() const { return value_; }
    void setString(const std::string& value) { value_ = value; }
    // Counts bytes, not characters: a two-byte UTF-8 letter adds 2.
    unsigned length() const { return static_cast<unsigned>(value_.size()); }

    // Reading stops at the first character that does not belong to a number, so "12abc" gives 12.
    int intValue() const;        // atoi rules: leading number, 0 when none
    float floatValue() const;
    double doubleValue() const;
    // The match is exact: "False", "0.0" and " " are all true.
    bool boolValue() const;      // false exactly for "", "0" and "false"
    int compare(const char* other) const;

    Object* copyWithZone(Zone* zone) override;
    bool isEqual(const Object* other) const override;

private:
    std::string value_;
};

class Integer : public Object {
public:
    explicit Integer(int64_t v = 0) : value_(v) {}
    static Integer* create(int64_t v);
    // Narrows to int, so a value beyond 32 bits does not come through whole: 4294967301 (2^32 + 5)
    // reads as 5. Use getValue64 where large numbers can occur.
    int getValue() const { return static_cast<int>(value_); }
    int64_t getValue64() const { return value_; }
    void setValue(int64_t v) { value_ = v; }
    Object* copyWithZone(Zone* zone) override;
    bool isEqual(const Object* other) const override;

private:
    int64_t value_;
};

class Float : public Object {
public:
    explicit Float(float v = 0) : value_(v) {}
    static Float* create(float v);
    float getValue() const { return value_; }
    void setValue(float v) { value_ = v; }
    Object* copyWithZone(Zone* zone) override;
    bool isEqual(const Object* other) const override;

private:
    float value_;
};

class Double : public Object {
public:
    explicit Double(double v = 0) : value_(v) {}
    static Double* create(double v);
    double getValue() const { return value_; }
    void setValue(double v) { value_ = v; }
    Object* copyWithZone(Zone* zone) override;
    bool isEqual(const Object* other) const override;

private:
    double value_;
};

class Boolean : public Object {
public:
    explicit Boolean(bool v = false) : value_(v) {}
    static Boolean* create(bool v);
    bool getValue() const { return value_; }
    void setValue(bool v) { value_ = v; }
    Object* copyWithZone(Zone* zone) override;
    bool isEqual(const Object* other) const override;

private:
    bool value_;
};

}  // namespace engine
