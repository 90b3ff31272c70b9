#pragma once
// The property pattern of the battle presentation records: a field with a virtual
// getter and setter, declared in the order the record lists its fields. Effects
// (BDSfx) are retained by their record: the setter retains the new one and
// releases the old one, and the record's destructor releases what it holds.

#include <string>

#include "engine/base/Object.h"

#define BD_TEXT_PROPERTY(Name)                                               \
public:                                                                      \
    virtual const std::string& get##Name() const { return Name##_; }         \
    virtual void set##Name(const std::string& value) { Name##_ = value; }    \
                                                                             \
private:                                                                     \
    std::string Name##_;

#define BD_INT_PROPERTY(Name)                                                \
public:                                                                      \
    virtual int get##Name() const { return Name##_; }                        \
    virtual void set##Name(int value) { Name##_ = value; }                   \
                                                                             \
private:                                                                     \
    int Name##_ = 0;

#define BD_SFX_PROPERTY(Name)                                                \
public:                                                                      \
    virtual BDSfx* get##Name() const { return Name##_; }                     \
    virtual void set##Name(BDSfx* value) { ::engine::assignRetained(Name##_, value); } \
                                                                             \
private:                                                                     \
    BDSfx* Name##_ = nullptr;
