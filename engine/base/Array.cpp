/*
 * Keeps an ordered list of object pointers and owns one reference for each slot, so an object
 * added twice is retained twice. Adding and inserting retain before the pointer is stored; the
 * removing methods take the pointer out first and release it afterwards, so a destructor run by
 * that release finds the array already consistent. Bad indexes and null objects are logged and
 * leave the contents unchanged.
 */
#include "engine/base/Array.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

Array::~Array() {
    removeAllObjects();
}

Array* Array::create() {
    Array* a = new Array();
    // The pool takes over the creating reference, so a caller that keeps the array past the next
    // drain must retain it.
    a->autorelease();
    return a;
}

Array* Array::createWithCapacity(unsigned capacity) {
    Array* a = create();
    a->initWithCapacity(capacity);
    return a;
}

Array* Array::createWithObject(Object* object) {
    Array* a = create();
    a->addObject(object);
    return a;
}

Array* Array::createWithArray(const Array* other) {
    Array* a = create();
    a->addObjectsFromArray(other);
    return a;
}

bool Array::initWithCapacity(unsigned capacity) {
    data_.reserve(capacity);
    return true;
}

Object* Array::objectAtIndex(unsigned index) const {
    if (index >= data_.size()) {
        warn("Array::objectAtIndex: index %u out of range (count %u)", index, count());
        return nullptr;
    }
    return data_[index];
}

unsigned Array::indexOfObject(const Object* object) const {
    for (size_t i = 0; i < data_.size(); ++i) {
        // Compares addresses, not contents: an equal but separate object is not found.
        if (data_[i] == object) return static_cast<unsigned>(i);
    }
    return npos;
}

void Array::addObject(Object* object) {
    if (!object) {
        warn("Array::addObject: an array cannot hold none");
        return;
    }
    object->retain();
    data_.push_back(object);
}

void Array::addObjectsFromArray(const Array* other) {
    if (!other) return;
    // Copy first: `other` may be this array.
    std::vector<Object*> items(other->data_);
    data_.reserve(data_.size() + items.size());
    for (Object* o : items) addObject(o);
}

void Array::insertObject(Object* object, unsigned index) {
    if (!object) {
        warn("Array::insertObject: an array cannot hold none");
        return;
    }
    // An index equal to the count is allowed and appends: with 3 elements, 3 is accepted and 4 is
    // refused.
    if (index > data_.size()) {
        warn("Array::insertObject: index %u out of range (count %u)", index, count());
        return;
    }
    object->retain();
    data_.insert(data_.begin() + index, object);
}

void Array::removeObject(Object* object) {
    auto it = std::find(data_.begin(), data_.end(), object);
    if (it == data_.end()) return;
    Object* o = *it;
    // Erases just this slot; later duplicates keep their places and their references.
    data_.erase(it);
    o->release();
}

void Array::removeObjectAtIndex(unsigned index) {
    if (index >= data_.size()) {
        warn("Array::removeObjectAtIndex: index %u out of range (count %u)", index, count());
        return;
    }
    Object* o = data_[index];
    data_.erase(data_.begin() + index);
    o->release();
}

void Array::removeLastObject() {
    if (data_.empty()) return;
    Object* o = data_.back();
    data_.pop_back();
    o->release();
}

void Array::removeAllObjects() {
    // Releasing can run destructors that look at this array; empty it first.
    std::vector<Object*> items;
    items.swap(data_);
    for (Object* o : items) o->release();
}

void Array::exchangeObjectAtIndex(unsigned a, unsigned b) {
    if (a >= data_.size() || b >= data_.size()) {
        warn("Array::exchangeObjectAtIndex: index out of range (%u, %u; count %u)", a, b, count());
        return;
    }
    // Both pointers stay in the array, so no reference counts change.
    std::swap(data_[a], data_[b]);
}

void Array::replaceObjectAtIndex(unsigned index, Object* object) {
    if (!object || index >= data_.size()) {
        warn("Array::replaceObjectAtIndex: bad index %u or none", index);
        return;
    }
    // Retained before the old element is released, so that replacing an element with itself cannot
    // destroy it.
    object->retain();
    data_[index]->release();
    data_[index] = object;
}

void Array::reverseObjects() {
    std::reverse(data_.begin(), data_.end());
}

Object* Array::copyWithZone(Zone*) {
    Array* copy = new Array();
    copy->data_.reserve(data_.size());
    // Pushed without a retain: the slot takes over the reference that comes with copyOrShare's
    // result, which removal or the destructor later releases.
    for (Object* o : data_) copy->data_.push_back(copyOrShare(o));
    return copy;
}

}  // namespace engine
