/*
 * Makes, copies and lists the keys of the two dictionary types, and keeps a set of objects in a
 * vector. The create functions give autoreleased objects, while copyWithZone gives a reference
 * that the caller must release. The set holds one reference to each member and finds it by
 * pointer, with a linear search.
 */
#include "engine/base/Dictionary.h"

#include <algorithm>


namespace engine {

Dictionary* Dictionary::create() {
    Dictionary* d = new Dictionary();
    d->autorelease();
    return d;
}

Array* Dictionary::allKeys() const {
    Array* keys = Array::createWithCapacity(count());
    for (const Entry& e : *this) keys->addObject(String::create(e.key));
    return keys;
}

Object* Dictionary::copyWithZone(Zone*) {
    Dictionary* copy = new Dictionary();
    copyInto(copy);
    return copy;
}

IntDictionary* IntDictionary::create() {
    IntDictionary* d = new IntDictionary();
    d->autorelease();
    return d;
}

Array* IntDictionary::allKeys() const {
    Array* keys = Array::createWithCapacity(count());
    for (const Entry& e : *this) keys->addObject(Integer::create(e.key));
    return keys;
}

Object* IntDictionary::copyWithZone(Zone*) {
    IntDictionary* copy = new IntDictionary();
    copyInto(copy);
    return copy;
}

ObjectSet* ObjectSet::create() {
    ObjectSet* s = new ObjectSet();
    s->autorelease();
    return s;
}

void ObjectSet::addObject(Object* object) {
    // Ignoring duplicates keeps one retain per member, which the single release on removal
    // balances.
    if (!object || containsObject(object)) return;
    object->retain();
    items_.push_back(object);
}

void ObjectSet::removeObject(Object* object) {
    auto it = std::find(items_.begin(), items_.end(), object);
    if (it == items_.end()) return;
    // Erased before the release, which may delete the object and run code that comes back to this
    // set.
    items_.erase(it);
    object->release();
}

void ObjectSet::removeAllObjects() {
    std::vector<Object*> items;
    items.swap(items_);
    for (Object* o : items) o->release();
}

bool ObjectSet::containsObject(const Object* object) const {
    return std::find(items_.begin(), items_.end(), object) != items_.end();
}

}  // namespace engine
